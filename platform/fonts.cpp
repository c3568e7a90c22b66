#include "platform/fonts.h"

QString installedFamily(const QString& designFamily) {
    const QString key = designFamily.simplified().remove(' ').toLower();
    if (key == "mssansserif") {
        return QStringLiteral("DejaVu Sans");
    }
    if (key == "msserif") {
        return QStringLiteral("DejaVu Serif");
    }
    return designFamily;
}

QFont pixelFont(const QString& designFamily, int pixelHeight, bool bold) {
    QFont font(installedFamily(designFamily));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QFont pointFont(const QString& designFamily, int pointSize, bool bold) {
    QFont font(installedFamily(designFamily));
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}
