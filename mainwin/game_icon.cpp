#include "mainwin/game_icon.h"

#include <QString>

QIcon gameIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/%1/org.veltrix.Veltrix.png").arg(size), QSize(size, size));
    }
    return icon;
}
