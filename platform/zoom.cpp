// SPDX-License-Identifier: GPL-3.0-or-later
// Zooming the windows a full-screen window opens: reading the opener's zoom, and notices.
#include "platform/zoom.h"

#include <QFontInfo>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include "platform/fonts.h"

namespace {

// A font set in points reports a pixel size of -1, so the size it actually resolves to is asked of
// QFontInfo instead.
int pixelSizeOf(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

}  // namespace

QFont Zoom::font(const LaidOutFont& font) const {
    return pixelFont(font.family, std::max(1, at(font.pixels)), font.bold);
}

double Zoom::toFit(QSize content, QSize area) {
    // An empty content would divide by zero and an empty area would give a zoom of 0 or less, so
    // either one leaves the zoom at 1.
    if (content.isEmpty() || area.isEmpty()) {
        return 1;
    }
    // The tighter axis wins: content 400x200 in an area of 1000x600 gives min(2.5, 3) = 2.5.
    return std::min(static_cast<double>(area.width()) / content.width(),
                    static_cast<double>(area.height()) / content.height());
}

Zoom zoomOf(const QWidget* parent) {
    // The walk starts at parent itself, so the nearest zoomed window wins; a null parent ends the
    // loop at once and gives factor 1.
    for (const QWidget* w = parent; w != nullptr; w = w->parentWidget()) {
        if (const auto* zoomed = dynamic_cast<const ZoomedWindow*>(w)) {
            return zoomed->windowZoom();
        }
    }
    return {};
}

void centreOn(QWidget* window, const QScreen* screen) {
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    const QSize outer = window->size() + frame;
    const QRect area = screen->geometry();
    // The outer size is centred: on a 1920-wide screen at x 0, an outer width of 820 puts the
    // frame's left edge at x 550.
    window->move(area.x() + (area.width() - outer.width()) / 2,
                 area.y() + (area.height() - outer.height()) / 2);
}

void zoomLaidOutWindow(QWidget* window, const Zoom& zoom) {
    // Every step below scales the window's current values, so each call compounds the zoom; at
    // factor 1 there is nothing to change.
    if (zoom.factor == 1) {
        return;
    }
    window->setFont(zoom.font(window->font(), pixelSizeOf(window->font())));
    QList<QLayout*> layouts = window->findChildren<QLayout*>();
    for (QLayout* layout : layouts) {
        const QMargins m = layout->contentsMargins();
        layout->setContentsMargins(zoom.at(m.left()), zoom.at(m.top()), zoom.at(m.right()),
                                   zoom.at(m.bottom()));
        // A spacing of -1 means the style's default, which is left to the style.
        if (layout->spacing() > 0) {
            layout->setSpacing(zoom.at(layout->spacing()));
        }
    }
    // A notice's sign is drawn again at its zoomed size, from the style, not enlarged.
    if (auto* box = qobject_cast<QMessageBox*>(window); box != nullptr && !box->iconPixmap().isNull()) {
        // Ordered as QMessageBox::Icon's values 1 to 4, so kind - 1 indexes it; NoIcon (0) keeps
        // the current pixmap.
        const QStyle::StandardPixmap signs[] = {QStyle::SP_MessageBoxInformation,
                                                QStyle::SP_MessageBoxWarning,
                                                QStyle::SP_MessageBoxCritical,
                                                QStyle::SP_MessageBoxQuestion};
        const int kind = static_cast<int>(box->icon());
        if (kind >= 1 && kind <= 4) {
            const int side = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
            box->setIconPixmap(box->style()->standardIcon(signs[kind - 1], nullptr, box)
                                   .pixmap(QSize(zoom.at(side), zoom.at(side)),
                                           box->devicePixelRatioF()));
        }
    }
}
