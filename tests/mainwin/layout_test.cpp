// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout: its table places every control where the window is laid out at 1x,
// with no overlap but the layout's own, and the speaker is drawn smooth at every zoom. At the
// widest texts a game can show every status label keeps clear of its neighbours and stays in the
// window, every button caption fits its button at the window's own font, and the pause banner
// stays inside the arena's black border.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <QFontInfo>

#include <map>
#include <set>
#include <span>
#include <utility>
#include <string>
#include <vector>

#include "high/frmhigh.h"
#include "mainwin/frmmain.h"
#include "mainwin/layout.h"
#include "mainwin/speaker_glyph.h"
#include "platform/fonts.h"
#include "tests/support/modal_script.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/wait.h"

namespace {

class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() {
        Frmmain.setHighScoreDialog(Frmhigh);
        Frmmain.show();
        Frmmain.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Frmmain));
    }

    // The run's best becomes 99999: a game in Non Stop ends with that score and a name is
    // entered for it.
    void finishAGameWithTheWidestBest() {
        QTest::keyClick(&Frmmain, Qt::Key_F4);
        ModalScript script;
        script.thenAnswerMessage().thenAnswerMessage().then([](QWidget* modal) {
            auto* dialog = qobject_cast<TFrmhigh*>(modal);
            ASSERT_NE(dialog, nullptr);
            QTest::keyClick(dialog->ui().Edtname, Qt::Key_Return);
            QTest::mouseClick(dialog->ui().btnclose, Qt::LeftButton);
        });
        TGameState& s = Frmmain.state();
        s.score = 99999;
        s.lives = 1;
        s.carx = -50.0;  // the next tick drives off the arena
        ASSERT_TRUE(waitUntil([&] { return script.finished() && s.lives == 3; }));
    }

    // One tick puts the ball into the ring: a life is won and the ball's points raise the score
    // to five digits and the level to two.
    void scoreAGoalToTheWidestCounts() {
        TGameState& s = Frmmain.state();
        s.lives = 2001;
        s.score = 99949;
        s.level = 98;
        s.ballpoints = 50;
        s.levelscore = 0;
        s.ballbonus = 0;
        s.holex = 100;
        s.holey = 100;
        s.holesize = 20;
        s.ballon = true;
        s.ballx = 100.0;
        s.bally = 102.0;
        s.ballheading = 0;  // up, into the ring's centre
        s.ballspeed = 1.0;
        ASSERT_TRUE(waitUntil([&] { return Frmmain.lbllives->text() == "lives = 2002"; }));
        QTest::keyClick(&Frmmain, Qt::Key_P);  // no later car changes the score
    }

    ScratchDir scratch;
    TFrmmain Frmmain;
    TFrmhigh Frmhigh;
};

bool borderIsWhole(const QImage& arena) {
    constexpr QRgb black = 0xFF000000;
    for (int x = 0; x < arena.width(); ++x) {
        if (arena.pixel(x, 0) != black || arena.pixel(x, arena.height() - 1) != black) {
            return false;
        }
    }
    for (int y = 0; y < arena.height(); ++y) {
        if (arena.pixel(0, y) != black || arena.pixel(arena.width() - 1, y) != black) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The window as built, at 1x: each control's box (a label's corner only, since it sizes itself to
// its text) and its font, as the window is laid out.
TEST_F(LayoutTest, EveryControlIsWhereTheWindowIsLaidOutAt1x) {
    const struct {
        QWidget* control;
        QRect box;
        const char* family;
        int pixels;
        bool bold;
    } laidOut[] = {
        {Frmmain.picarena, {30, 110, 500, 300}, "MS Sans Serif", 11, false},
        {Frmmain.Btnnew, {30, 50, 91, 22}, "MS Sans Serif", 11, false},
        {Frmmain.btnhigh, {120, 50, 111, 22}, "MS Sans Serif", 11, false},
        {Frmmain.btnnonstop, {230, 50, 91, 22}, "MS Sans Serif", 11, false},
        {Frmmain.lblnonstop, {330, 50, 64, 21}, "MS Serif", 19, true},
        {Frmmain.SpeedButton1, {450, 50, 51, 31}, "MS Sans Serif", 11, false},
        {Frmmain.btnsound, {510, 50, 31, 31}, "MS Sans Serif", 11, false},
        {Frmmain.lblscore, {40, 80, 43, 19}, "MS Serif", 16, true},
        {Frmmain.lbllives, {170, 80, 42, 19}, "MS Serif", 16, true},
        {Frmmain.lbllevel, {250, 80, 44, 19}, "MS Serif", 16, true},
        {Frmmain.lblhigh, {390, 80, 113, 19}, "MS Serif", 16, true},
        {Frmmain.lbltitle, {30, 10, 132, 35}, "MS Serif", 32, true},
    };
    EXPECT_EQ(Frmmain.size(), QSize(576, 424));
    EXPECT_EQ(Frmmain.font().family(), "MS Sans Serif");
    EXPECT_EQ(QFontInfo(Frmmain.font()).pixelSize(), 11);
    for (const auto& c : laidOut) {
        const std::string name = c.control->metaObject()->className();
        if (auto* label = qobject_cast<QLabel*>(c.control)) {
            EXPECT_EQ(label->pos(), c.box.topLeft()) << label->text().toStdString();
            EXPECT_EQ(label->size(), label->sizeHint()) << label->text().toStdString();
        } else {
            EXPECT_EQ(c.control->geometry(), c.box) << name << " at " << c.box.x();
        }
        EXPECT_EQ(c.control->font().family(), c.family) << name << " at " << c.box.x();
        EXPECT_EQ(QFontInfo(c.control->font()).pixelSize(), c.pixels) << name << " at " << c.box.x();
        EXPECT_EQ(c.control->font().bold(), c.bold) << name << " at " << c.box.x();
    }
    for (SpeedButton* button : {Frmmain.SpeedButton1, Frmmain.btnsound}) {
        EXPECT_EQ(button->iconSize(), QSize(20, 20));
        EXPECT_FALSE(button->icon().isNull());
    }

    // The table has one row for each of the window's controls, and no other.
    std::set<QWidget*> placed;
    for (const ControlLayout& row : mainWindowLayout()) {
        EXPECT_TRUE(placed.insert(row.control(Frmmain)).second) << row.name << " placed twice";
    }
    std::set<QWidget*> controls;
    for (QWidget* child : Frmmain.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        controls.insert(child);
    }
    EXPECT_EQ(placed, controls);
    EXPECT_EQ(placed.size(), std::size(laidOut));
}

// Where the table's boxes overlap, they overlap as the window was laid out: the buttons of the
// command row share a column with their neighbours, and the pause button's bottom row is the
// status row's top one. No other two boxes share a pixel.
TEST(LayoutTableTest, BoxesOverlapOnlyWhereTheWindowIsLaidOutSo) {
    const std::map<std::pair<std::string, std::string>, QRect> laidOutOverlaps = {
        {{"Btnnew", "btnhigh"}, {120, 50, 1, 22}},
        {{"btnhigh", "btnnonstop"}, {230, 50, 1, 22}},
        {{"SpeedButton1", "lblhigh"}, {450, 80, 51, 1}},
    };
    std::set<std::pair<std::string, std::string>> seen;
    const std::span<const ControlLayout> rows = mainWindowLayout();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(QRect(QPoint(), mainWindowContent).contains(rows[i].box)) << rows[i].name;
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            const QRect overlap = rows[i].box.intersected(rows[j].box);
            if (overlap.isEmpty()) {
                continue;
            }
            std::pair<std::string, std::string> pair{rows[i].name, rows[j].name};
            if (!laidOutOverlaps.contains(pair)) {
                std::swap(pair.first, pair.second);
            }
            ASSERT_TRUE(laidOutOverlaps.contains(pair))
                << rows[i].name << " overlaps " << rows[j].name;
            EXPECT_EQ(overlap, laidOutOverlaps.at(pair)) << pair.first << " on " << pair.second;
            seen.insert(pair);
        }
    }
    EXPECT_EQ(seen.size(), laidOutOverlaps.size());
}

// The speaker is drawn at each zoom's size, its outline smoothed there, as a curve drawn at that
// size is: along the cone and the waves some pixels are partly covered, where an enlarged picture
// of whole squares has none.
TEST(SpeakerGlyphTest, IsDrawnSmoothAtEveryZoom) {
    for (const double factor : {1.0, 1.5, 1080.0 / 424, 2160.0 / 424}) {
        const Zoom zoom{factor};
        for (const bool on : {true, false}) {
            const QPixmap glyph = speakerGlyph(on, zoom, 1).pixmap(zoom.size({20, 20}));
            ASSERT_EQ(glyph.size(), zoom.size({20, 20})) << factor;
            const QImage image = glyph.toImage().convertToFormat(QImage::Format_ARGB32);
            int partly = 0;
            int whole = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = zoom.at(12); x < image.width(); ++x) {  // the waves, or the cross
                    const int alpha = qAlpha(image.pixel(x, y));
                    partly += alpha > 0 && alpha < 255 ? 1 : 0;
                    whole += alpha == 255 ? 1 : 0;
                }
            }
            EXPECT_GT(whole, 0) << factor << (on ? " on" : " off");
            EXPECT_GE(partly, zoom.at(8)) << factor << (on ? " on" : " off") << ": stepped";
        }
    }
    EXPECT_NE(speakerGlyph(true, {}, 1).pixmap(20).toImage(),
              speakerGlyph(false, {}, 1).pixmap(20).toImage());
}

// Lives have no upper bound, but every life beyond the first three comes with a goal worth at
// least 50 points, so a five-digit score allows at most 3 + 99999 / 50 = 2002 lives. A five-digit
// score reaches level 81 at most, so two digits are the level's widest. Liberation's digits all
// have one width, so these texts are as wide as any the game shows below a six-digit score.
TEST_F(LayoutTest, TheWidestStatusTextsKeepClearOfEachOtherAndStayInTheWindow) {
    finishAGameWithTheWidestBest();
    scoreAGoalToTheWidestCounts();
    ASSERT_EQ(Frmmain.lblscore->text(), "score = 99999");
    ASSERT_EQ(Frmmain.lbllives->text(), "lives = 2002");
    ASSERT_EQ(Frmmain.lbllevel->text(), "level = 99");
    ASSERT_EQ(Frmmain.lblhigh->text(), "high score = 99999");
    ASSERT_EQ(Frmmain.lblnonstop->text(), "Non Stop");

    const std::vector<QLabel*> labels{Frmmain.lbltitle, Frmmain.lblnonstop, Frmmain.lblscore,
                                      Frmmain.lbllives, Frmmain.lbllevel, Frmmain.lblhigh};
    const std::vector<QWidget*> others{Frmmain.Btnnew, Frmmain.btnhigh, Frmmain.btnnonstop,
                                       Frmmain.SpeedButton1, Frmmain.btnsound, Frmmain.picarena};
    for (QLabel* label : labels) {
        const QRect box = label->geometry();
        const int textWidth = QFontMetrics(label->font()).horizontalAdvance(label->text());
        EXPECT_GE(box.width(), textWidth) << label->text().toStdString() << " is cut";
        EXPECT_TRUE(Frmmain.rect().contains(box)) << label->text().toStdString();
        std::vector<QWidget*> neighbours(others);
        neighbours.insert(neighbours.end(), labels.begin(), labels.end());
        for (QWidget* other : neighbours) {
            QRect overlap = box.intersected(other->geometry());
            // The window was laid out with the pause button's bottom row (y = 80) on the status
            // row's top one, whatever the texts: that one row is the layout's, not the text's.
            // The sound button beside it shares the row.
            const bool besidePause = other == Frmmain.SpeedButton1 || other == Frmmain.btnsound;
            if (besidePause && overlap.height() == 1 && overlap.top() == 80) {
                overlap = {};
            }
            if (other != label) {
                EXPECT_TRUE(overlap.isEmpty())
                    << label->text().toStdString() << " overlaps " << other->geometry().x() << ","
                    << other->geometry().y() << " by " << overlap.width() << " px";
            }
        }
    }
    // The status row as laid out: one gap between each label and the next.
    EXPECT_LT(Frmmain.lblscore->geometry().right(), Frmmain.lbllives->x());
    EXPECT_LT(Frmmain.lbllives->geometry().right(), Frmmain.lbllevel->x());
    EXPECT_LT(Frmmain.lbllevel->geometry().right(), Frmmain.lblhigh->x());
}

TEST_F(LayoutTest, EveryButtonCaptionFitsItsButtonAtTheWindowsFont) {
    for (SpeedButton* button :
         {Frmmain.Btnnew, Frmmain.btnhigh, Frmmain.btnnonstop, Frmmain.SpeedButton1}) {
        const std::string caption = button->text().toStdString();
        EXPECT_EQ(button->font(), Frmmain.font()) << caption;
        EXPECT_EQ(button->font().pixelSize(), 11) << caption;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int iconRoom = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const int textWidth = QFontMetrics(button->font()).horizontalAdvance(button->text());
        EXPECT_LE(textWidth + iconRoom, contents.width())
            << caption << ": " << textWidth << " px of text in " << contents.width() - iconRoom;
    }
}

TEST_F(LayoutTest, ThePauseBannerStaysInsideTheArenasBorder) {
    QTest::keyClick(&Frmmain, Qt::Key_F2);
    ASSERT_TRUE(borderIsWhole(Frmmain.picarena->image()));
    QTest::keyClick(&Frmmain, Qt::Key_P);  // before the first tick: no car is on the border yet
    ASSERT_FALSE(Frmmain.Tmrgo->isActive());
    const QImage arena = Frmmain.picarena->image();

    EXPECT_TRUE(borderIsWhole(arena));
    const QFontMetrics banner(pointFont("msserif", 50));
    EXPECT_LT(50 + banner.horizontalAdvance("Game Paused"), arena.width() - 1);
    EXPECT_LT(100 + banner.height(), arena.height() - 1);
    // The text itself is drawn: dark pixels, all of them between the banner's corner and the
    // border.
    int dark = 0;
    int rightmost = 0;
    for (int y = 100; y < arena.height() - 1; ++y) {
        for (int x = 1; x < arena.width() - 1; ++x) {
            if (qGray(arena.pixel(x, y)) < 80 && (x < 240 || x > 260 || y < 140 || y > 160)) {
                ++dark;
                rightmost = std::max(rightmost, x);
            }
        }
    }
    EXPECT_GT(dark, 1000);
    EXPECT_LT(rightmost, 50 + banner.horizontalAdvance("Game Paused"));
}
