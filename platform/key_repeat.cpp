// SPDX-License-Identifier: GPL-3.0-or-later
// Asking the window system for held keys' repeats without an unflagged release between them.
#include "platform/key_repeat.h"

#include <QGuiApplication>
#include <QString>
#include <QtGui/qguiapplication_platform.h>

// After every Qt header: Xlib defines macros such as Bool and Status.
#if QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#endif

bool askForUnbrokenKeyRepeat() {
    if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
        return true;
    }
#if QT_CONFIG(xcb)
    // Without this the server sends a release before every repeated press, and Qt flags the pair
    // only when the press has already arrived as it looks at the release.
    // Only the xcb platform's connection carries the window's keys (offscreen may also offer a
    // display of its own, or a missing one).
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QStringLiteral("xcb") && x11 != nullptr &&
        x11->display() != nullptr) {
        Bool supported = False;
        return XkbSetDetectableAutoRepeat(x11->display(), True, &supported) && supported;
    }
#endif
    return false;
}
