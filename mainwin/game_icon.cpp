// SPDX-License-Identifier: GPL-3.0-or-later
// The game's icon, read from the program's resources the first time a window system asks for it.
#include "mainwin/game_icon.h"

#include <QDir>
#include <QString>

#include "platform/lazy_icon.h"

QIcon gameIcon() {
    return lazyIcon([] {
        // One folder for each size the build embeds, named by its pixels.
        const QDir icons(QStringLiteral(":/icons"));
        QIcon icon;
        for (const QString& folder : icons.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const int size = folder.toInt();
            icon.addFile(icons.filePath(folder + QStringLiteral("/org.veltrix.Veltrix.png")),
                         QSize(size, size));
        }
        return icon;
    });
}
