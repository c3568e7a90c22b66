// The game's icon, read from the program's resources the first time a window system asks for it.
#include "mainwin/game_icon.h"

#include <QString>

#include "platform/lazy_icon.h"

QIcon gameIcon() {
    return lazyIcon([] {
        QIcon icon;
        for (const int size : {16, 32, 48, 64, 128, 256}) {
            icon.addFile(QStringLiteral(":/icons/%1/org.veltrix.Veltrix.png").arg(size),
                         QSize(size, size));
        }
        return icon;
    });
}
