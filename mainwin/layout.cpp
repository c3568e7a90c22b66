// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls at 1x, and placing them at a zoom.
#include "mainwin/layout.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "mainwin/frmmain.h"
#include "mainwin/speaker_glyph.h"

namespace {

// Shared by the four status labels below (score, lives, level and high), which differ from the
// window's own font.
constexpr LaidOutFont statusFont{"MS Serif", 16, true};

// The rows follow the window's controls as it lays them out; a new control is one more row.
constexpr ControlLayout rows[] = {
    {"picarena", [](TFrmmain& w) -> QWidget* { return w.picarena; }, {30, 110, 500, 300},
     mainWindowFont},
    {"Btnnew", [](TFrmmain& w) -> QWidget* { return w.Btnnew; }, {30, 50, 91, 22}, mainWindowFont},
    {"btnhigh", [](TFrmmain& w) -> QWidget* { return w.btnhigh; }, {120, 50, 111, 22},
     mainWindowFont},
    {"btnnonstop", [](TFrmmain& w) -> QWidget* { return w.btnnonstop; }, {230, 50, 91, 22},
     mainWindowFont},
    {"lblnonstop", [](TFrmmain& w) -> QWidget* { return w.lblnonstop; }, {330, 50, 64, 21},
     {"MS Serif", 19, true}},
    {"SpeedButton1", [](TFrmmain& w) -> QWidget* { return w.SpeedButton1; }, {450, 50, 51, 31},
     mainWindowFont, {20, 20}, [](TFrmmain&, const Zoom& z, double r) { return pauseGlyph(z, r); }},
    // Beside the pause button.
    {"btnsound", [](TFrmmain& w) -> QWidget* { return w.btnsound; }, {510, 50, 31, 31},
     mainWindowFont, {20, 20},
     [](TFrmmain& w, const Zoom& z, double r) { return speakerGlyph(w.sound().on(), z, r); }},
    {"lblscore", [](TFrmmain& w) -> QWidget* { return w.lblscore; }, {40, 80, 43, 19}, statusFont},
    {"lbllives", [](TFrmmain& w) -> QWidget* { return w.lbllives; }, {170, 80, 42, 19}, statusFont},
    {"lbllevel", [](TFrmmain& w) -> QWidget* { return w.lbllevel; }, {250, 80, 44, 19}, statusFont},
    {"lblhigh", [](TFrmmain& w) -> QWidget* { return w.lblhigh; }, {390, 80, 113, 19}, statusFont},
    {"lbltitle", [](TFrmmain& w) -> QWidget* { return w.lbltitle; }, {30, 10, 132, 35},
     {"MS Serif", 32, true}},
};
// A row written without its control would be placed as nothing.
static_assert(std::ranges::all_of(rows, [](const ControlLayout& row) {
    // Checked when compiling: every row has its control, and a row has a glyph function exactly
    // when it has a glyph size, so a picture without a size or a size without a picture fails the
    // build.
    return row.control != nullptr && (row.glyph == nullptr) == row.glyphSize.isEmpty();
}));

}  // namespace

// The same table that placeControls and drawGlyphs walk, so the tests see exactly the rows that
// get placed.
std::span<const ControlLayout> mainWindowLayout() { return rows; }

QPoint centredOrigin(const Zoom& zoom, QSize area) {
    // Worked example: content zoomed to 1152 x 848 in a 1920 x 1080 area gives the origin (384,
    // 116); an area smaller than the content gives 0 on that axis, so the content's corner never
    // goes above or left of the area.
    const QSize content = zoom.size(mainWindowContent);
    return {std::max(0, (area.width() - content.width()) / 2),
            std::max(0, (area.height() - content.height()) / 2)};
}

void placeControls(TFrmmain& window, const Zoom& zoom, QPoint origin) {
    window.setFont(zoom.font(mainWindowFont));
    for (const ControlLayout& row : rows) {
        QWidget* control = row.control(window);
        control->setFont(zoom.font(row.font));
        // Zoomed by the zoom's rule first, then shifted, so the whole content moves as one block.
        const QRect box = zoom.box(row.box).translated(origin);
        // A label's font is set just above, before adjustSize, so its size comes from its text at
        // the zoomed font; the continue skips setGeometry, which would replace that size with the
        // table's box.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->move(box.topLeft());
            label->adjustSize();  // labels size themselves to their text
            continue;
        }
        // The arena is given the factor and the zoomed box size it draws at, then its geometry
        // like any other control.
        if (control == window.picarena) {
            window.picarena->setZoom(zoom.factor, box.size());
        }
        control->setGeometry(box);
    }
    // The pictures are drawn again at this zoom, since they are drawn at their zoomed device size
    // rather than scaled.
    drawGlyphs(window, zoom);
}

void drawGlyphs(TFrmmain& window, const Zoom& zoom) {
    // Read from the window so each glyph's pixmap is drawn in the screen's own pixels.
    const double deviceRatio = window.devicePixelRatioF();
    for (const ControlLayout& row : rows) {
        // Rows that are not push buttons, or have no glyph function, are left as they are.
        if (auto* button = qobject_cast<QPushButton*>(row.control(window));
            button != nullptr && row.glyph != nullptr) {
            button->setIcon(row.glyph(window, zoom, deviceRatio));
            // The icon's size is the zoomed 1x size; the pixmap's device pixel ratio covers the
            // screen's extra pixels.
            button->setIconSize(zoom.size(row.glyphSize));
        }
    }
}
