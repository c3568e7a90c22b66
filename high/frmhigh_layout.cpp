// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score dialog's controls at 1x, and placing them at a zoom.
#include "high/frmhigh_layout.h"

#include <QAbstractButton>
#include <QLabel>

#include <algorithm>

#include "high/frmhigh.h"

namespace {

constexpr LaidOutFont boldFont{"MS Sans Serif", 19, true};

constexpr DialogControlLayout rows[] = {
    {"memscore", [](const FrmhighControls& c) -> QWidget* { return c.memscore; },
     {30, 20, 201, 261}, boldFont},
    {"pnlNewhigh", [](const FrmhighControls& c) -> QWidget* { return c.pnlNewhigh; },
     {30, 290, 201, 71}, dialogFont},
    // On the panel.
    {"lblScore", [](const FrmhighControls& c) -> QWidget* { return c.lblScore; },
     {110, 10, 45, 24}, boldFont},
    {"Edtname", [](const FrmhighControls& c) -> QWidget* { return c.Edtname; },
     {10, 10, 91, 21}, dialogFont},
    {"BtnOk", [](const FrmhighControls& c) -> QWidget* { return c.BtnOk; }, {110, 40, 71, 25},
     dialogFont},
    // The style's close glyph, at the size the style gives a button's picture.
    {"btnclose", [](const FrmhighControls& c) -> QWidget* { return c.btnclose; },
     {160, 370, 75, 25}, dialogFont, {16, 16}},
};
// A row written without its control would be placed as nothing.
static_assert(std::ranges::all_of(rows, [](const DialogControlLayout& row) {
    return row.control != nullptr;
}));

}  // namespace

std::span<const DialogControlLayout> dialogLayout() { return rows; }

void placeDialogControls(QWidget& dialog, const FrmhighControls& controls, const Zoom& zoom) {
    dialog.setFont(zoom.font(dialogFont));
    dialog.resize(zoom.size(dialogContent));
    for (const DialogControlLayout& row : rows) {
        QWidget* control = row.control(controls);
        control->setFont(zoom.font(row.font));
        const QRect box = zoom.box(row.box);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->move(box.topLeft());
            label->adjustSize();  // sized to its text, as a label sizes itself to its caption
            continue;
        }
        control->setGeometry(box);
        if (auto* button = qobject_cast<QAbstractButton*>(control);
            button != nullptr && !row.iconSize.isEmpty()) {
            button->setIconSize(zoom.size(row.iconSize));
        }
    }
}
