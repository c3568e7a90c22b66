// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the installed families that stand in for the design's fonts.
#include "platform/fonts.h"

#include <QStringList>

void installStandInFonts() {
    // A function-local static: the substitutions go in once, before the first font is resolved.
    static const bool installed = [] {
        const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
        const QStringList serif{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
        QFont::insertSubstitutions(QStringLiteral("MS Serif"), serif);
        QFont::insertSubstitutions(QStringLiteral("msserif"), serif);
        return true;
    }();
    (void)installed;
}

QFont pixelFont(const QString& designFamily, int pixelHeight, bool bold) {
    installStandInFonts();
    QFont font(designFamily);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QFont pointFont(const QString& designFamily, int pointSize, bool bold) {
    installStandInFonts();
    QFont font(designFamily);
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}
