// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog as the player meets it: its window, what each state shows and where, the controls'
// fonts, colours and first settings, and the order Tab takes through them.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QStyle>
#include <QTest>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "frmhigh_test_support.h"
#include "high/frmhigh_layout.h"
#include "platform/fonts.h"
#include "tests/support/modal_script.h"

namespace {

const QColor purple(0x80, 0x00, 0x80);
const QColor navy(0x00, 0x00, 0x80);
const QColor skyBlue(0xA6, 0xCA, 0xF0);

}  // namespace

TEST_F(DialogTest, IsAHiddenTopLevelWindowWithTheUsualFrame) {
    EXPECT_EQ(Frmhigh.parentWidget(), nullptr);
    EXPECT_TRUE(Frmhigh.isWindow());
    EXPECT_FALSE(Frmhigh.isVisible());
    EXPECT_EQ(Frmhigh.windowTitle(), "High Scores");
    EXPECT_EQ(Frmhigh.pos(), QPoint(303, 112));
    // Offscreen windows have no frame: this is the client area of the 271 x 434 window.
    EXPECT_EQ(Frmhigh.size(), QSize(263, 400));
    const Qt::WindowFlags flags = Frmhigh.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
    for (const Qt::WindowType hint : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                      Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint}) {
        EXPECT_TRUE(flags.testFlag(hint)) << hint;
    }
    EXPECT_EQ(Frmhigh.palette().color(QPalette::Window), purple);
    EXPECT_EQ(Frmhigh.font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(Frmhigh.font().pixelSize(), 11);
}

// The game makes the dialog at start; its controls wait for the first use, and a dialog shown
// before anything reached them still comes up with them.
TEST_F(DialogTest, ControlsAreBuiltOnFirstUseAndComeUpWithTheDialog) {
    EXPECT_TRUE(Frmhigh.findChildren<QWidget*>().isEmpty()) << "built while the game starts";
    Frmhigh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frmhigh));
    const FrmhighControls& ui = Frmhigh.ui();
    EXPECT_TRUE(ui.memscore->isVisible());
    EXPECT_TRUE(ui.btnclose->isVisible());
    EXPECT_FALSE(ui.pnlNewhigh->isVisible());
    EXPECT_EQ(&Frmhigh.ui(), &ui);  // built once
    Frmhigh.hide();
}

// What the player sees of the open dialog in each of its states: which controls are on screen,
// where they sit in the window, that each lies inside its window and its panel, and that none
// covers another. The score label sizes itself to the score, so it is checked with the widest
// score the game can send.
TEST_F(DialogTest, EachStateShowsItsControlsWhereDesignedAndNoneOverlap) {
    struct Shown {
        std::vector<std::string> names;
        std::map<std::string, QRect> boxes;  // in the dialog's coordinates
        QRect dialogRect;
        QRect panelRect;
        int scoreTextWidth = 0;
    };
    const auto look = [](TFrmhigh& dialog) {
        const FrmhighControls& ui = dialog.ui();
        const std::pair<const char*, QWidget*> controls[] = {
            {"memscore", ui.memscore}, {"pnlNewhigh", ui.pnlNewhigh}, {"lblScore", ui.lblScore},
            {"Edtname", ui.Edtname},   {"BtnOk", ui.BtnOk},           {"btnclose", ui.btnclose},
        };
        Shown shown;
        for (const auto& [name, control] : controls) {
            if (control->isVisible()) {
                shown.names.emplace_back(name);
                shown.boxes[name] = QRect(control->mapTo(&dialog, QPoint(0, 0)), control->size());
            }
        }
        shown.dialogRect = dialog.rect();
        shown.panelRect = QRect(ui.pnlNewhigh->mapTo(&dialog, QPoint(0, 0)), ui.pnlNewhigh->size());
        shown.scoreTextWidth =
            QFontMetrics(ui.lblScore->font()).horizontalAdvance(ui.lblScore->text());
        return shown;
    };

    Shown viewing;
    Shown entering;
    ModalScript script;
    script
        .then([&](QWidget* modal) {
            TFrmhigh* dialog = asDialog(modal);
            ASSERT_NE(dialog, nullptr);
            viewing = look(*dialog);
            QTest::mouseClick(dialog->ui().btnclose, Qt::LeftButton);
            expectClosed(*dialog);
        })
        .thenAnswerMessage()  // you have a high score
        .then([&](QWidget* modal) {
            TFrmhigh* dialog = asDialog(modal);
            ASSERT_NE(dialog, nullptr);
            entering = look(*dialog);
            QTest::keyClick(dialog->ui().Edtname, Qt::Key_Return);
            QTest::mouseClick(dialog->ui().btnclose, Qt::LeftButton);
            expectClosed(*dialog);
        });
    Frmhigh.viewscores("veltrix");
    Frmhigh.sendscore("veltrix", 99999);  // five digits: the widest score of a game
    ASSERT_TRUE(script.finished());

    EXPECT_EQ(viewing.names, (std::vector<std::string>{"memscore", "btnclose"}));
    EXPECT_EQ(entering.names, (std::vector<std::string>{"memscore", "pnlNewhigh", "lblScore",
                                                        "Edtname", "BtnOk", "btnclose"}));

    // Where the design puts each control in the window; the score label keeps only its corner.
    const std::map<std::string, QRect> designed = {
        {"memscore", {30, 20, 201, 261}},  {"pnlNewhigh", {30, 290, 201, 71}},
        {"Edtname", {40, 300, 91, 21}},    {"BtnOk", {140, 330, 71, 25}},
        {"btnclose", {160, 370, 75, 25}},
    };
    for (const Shown* shown : {&viewing, &entering}) {
        for (const auto& [name, box] : shown->boxes) {
            if (name == "lblScore") {
                EXPECT_EQ(box.topLeft(), QPoint(140, 300));
                EXPECT_GE(box.width(), shown->scoreTextWidth) << "the score is cut";
            } else {
                EXPECT_EQ(box, designed.at(name)) << name;
            }
            EXPECT_TRUE(shown->dialogRect.contains(box)) << name << " leaves the window";
        }
    }
    for (const char* inPanel : {"lblScore", "Edtname", "BtnOk"}) {
        EXPECT_TRUE(entering.panelRect.contains(entering.boxes.at(inPanel)))
            << inPanel << " leaves the panel";
    }
    // The panel holds three of the controls; apart from that, no two controls share a pixel.
    const std::set<std::string> panelAndItsControls = {"pnlNewhigh", "lblScore", "Edtname",
                                                       "BtnOk"};
    for (const auto& [name, box] : entering.boxes) {
        for (const auto& [otherName, other] : entering.boxes) {
            const bool panelHoldsIt = (name == "pnlNewhigh" || otherName == "pnlNewhigh") &&
                                      panelAndItsControls.count(name) != 0 &&
                                      panelAndItsControls.count(otherName) != 0;
            if (name < otherName && !panelHoldsIt) {
                EXPECT_FALSE(box.intersects(other)) << name << " overlaps " << otherName;
            }
        }
    }
}

// The dialog's table has one row for each of its controls, and no other, each in its own parent.
TEST_F(DialogTest, TheLayoutTablePlacesEachControlOnce) {
    const FrmhighControls& ui = Frmhigh.ui();
    const std::set<QWidget*> controls{ui.memscore, ui.pnlNewhigh, ui.lblScore,
                                      ui.Edtname,  ui.BtnOk,      ui.btnclose};
    std::set<QWidget*> placed;
    for (const DialogControlLayout& row : dialogLayout()) {
        QWidget* control = row.control(ui);
        EXPECT_TRUE(placed.insert(control).second) << row.name << " placed twice";
        EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry())) << row.name;
    }
    EXPECT_EQ(placed, controls);
}

TEST_F(DialogTest, ControlsHaveTheirDesignedFontsAndColours) {
    const struct {
        const char* label;
        QWidget* control;
        int pixelSize;
        bool bold;
    } fonts[] = {
        {"memscore", Frmhigh.ui().memscore, 19, true},
        {"lblScore", Frmhigh.ui().lblScore, 19, true},
        {"Edtname", Frmhigh.ui().Edtname, 11, false},
        {"BtnOk", Frmhigh.ui().BtnOk, 11, false},
        {"btnclose", Frmhigh.ui().btnclose, 11, false},
    };
    for (const auto& f : fonts) {
        EXPECT_EQ(f.control->font().family(), QStringLiteral("MS Sans Serif")) << f.label;
        EXPECT_EQ(f.control->font().pixelSize(), f.pixelSize) << f.label;
        EXPECT_EQ(f.control->font().bold(), f.bold) << f.label;
    }

    EXPECT_EQ(Frmhigh.ui().memscore->palette().color(QPalette::Text), navy);
    EXPECT_EQ(Frmhigh.ui().lblScore->palette().color(QPalette::WindowText), navy);
    EXPECT_EQ(Frmhigh.ui().pnlNewhigh->palette().color(QPalette::Window), skyBlue);
    EXPECT_TRUE(Frmhigh.ui().pnlNewhigh->autoFillBackground());
}

TEST_F(DialogTest, ControlsStartWithTheirDesignedSettings) {
    EXPECT_TRUE(Frmhigh.ui().memscore->isReadOnly());
    EXPECT_FALSE(Frmhigh.ui().memscore->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(Frmhigh.ui().pnlNewhigh->isHidden());
    EXPECT_EQ(Frmhigh.ui().Edtname->text(), "Name");
    EXPECT_EQ(Frmhigh.ui().Edtname->maxLength(), 7);
    EXPECT_EQ(Frmhigh.ui().lblScore->text(), "9999");
    EXPECT_EQ(Frmhigh.ui().lblScore->textFormat(), Qt::PlainText);
    EXPECT_EQ(Frmhigh.ui().BtnOk->text(), "OK");
    EXPECT_EQ(Frmhigh.ui().btnclose->text(), "&Close");
    const QImage glyph = Frmhigh.style()->standardIcon(QStyle::SP_DialogCloseButton).pixmap(16).toImage();
    EXPECT_FALSE(glyph.isNull());
    EXPECT_EQ(Frmhigh.ui().btnclose->icon().pixmap(16).toImage(), glyph);
    for (QPushButton* button : {Frmhigh.ui().BtnOk, Frmhigh.ui().btnclose}) {
        EXPECT_FALSE(button->autoDefault()) << button->text().toStdString();
        EXPECT_FALSE(button->isDefault()) << button->text().toStdString();
    }
    // FormCreate filled the table with the default entries.
    EXPECT_EQ(Frmhigh.scores()[1].name(), "aaa");
    EXPECT_EQ(Frmhigh.scores()[1].score, 117);
    EXPECT_EQ(Frmhigh.scores()[10].score, 90);
}

TEST_F(DialogTest, TabGoesNameBoxOkCloseAndPassesTheListBy) {
    ModalScript script;
    std::vector<QWidget*> forward;
    std::vector<QWidget*> backward;
    QString selectedOnReturn;
    QWidget* afterEntry = nullptr;
    script.thenAnswerMessage().then([&](QWidget* modal) {
        TFrmhigh* dialog = asDialog(modal);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(activate(*dialog));
        type(*dialog, "Zo");
        for (int i = 0; i < 3; ++i) {
            press(*dialog, Qt::Key_Tab);
            forward.push_back(dialog->focusWidget());
        }
        selectedOnReturn = dialog->ui().Edtname->selectedText();  // back in the name box by Tab
        for (int i = 0; i < 3; ++i) {
            press(*dialog, Qt::Key_Backtab, Qt::ShiftModifier);
            backward.push_back(dialog->focusWidget());
        }
        press(*dialog, Qt::Key_Return);
        press(*dialog, Qt::Key_Tab);  // the panel has gone: the close button is all there is
        afterEntry = dialog->focusWidget();
        QTest::mouseClick(dialog->ui().btnclose, Qt::LeftButton);
        expectClosed(*dialog);
    });
    Frmhigh.sendscore("veltrix", 95);

    EXPECT_TRUE(script.finished());
    const FrmhighControls& ui = Frmhigh.ui();
    EXPECT_EQ(forward, (std::vector<QWidget*>{ui.BtnOk, ui.btnclose, ui.Edtname}));
    EXPECT_EQ(backward, (std::vector<QWidget*>{ui.btnclose, ui.BtnOk, ui.Edtname}));
    EXPECT_EQ(selectedOnReturn, "Zo");
    EXPECT_EQ(afterEntry, Frmhigh.ui().btnclose);
    EXPECT_EQ(Frmhigh.scores()[9].name(), "Zo");
}
