// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in full screen on a TV, a 4K screen and a handheld at ratio 1.5 (the offscreen
// platform makes the three from full_screen_screens.json): the keys that toggle it, every
// control zoomed from its 1x box by the zoom's rule and centred, the arena drawn at the screen's
// ratio times the zoom, the dialog and the notices opened from it zoomed and centred, and the 1x
// window given back exactly; every language's captions and widest status texts fit at each zoom.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <map>
#include <ostream>
#include <string>

#include "draw/display.h"
#include "draw/qt_canvas.h"
#include "mainwin/game_windows.h"
#include "mainwin/help_text.h"
#include "mainwin/layout.h"
#include "platform/player_language.h"
#include "platform/player_text.h"
#include "platform/colours.h"
#include "tests/support/modal_script.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/wait.h"

namespace {

// One screen the parameterised tests run on. The name has to match a screen the offscreen platform
// reports, since screenNamed looks it up by that name, and the size and ratio are checked against
// that screen before anything else is measured.
struct Screen {
    const char* name;
    QSize logical;  // the screen's size as the game sees it
    double ratio;   // device pixels to each logical one
};

// Lets gtest print a parameter by its name alone in failure messages, instead of dumping the
// struct's bytes.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

// Linear search over the application's screens by exact name. A null result is the caller's to
// assert on, which every test here does before using the screen.
QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    return nullptr;
}

// The paused arena as a canvas made at the ratio draws it.
QImage pausedArena(TFrmmain& window, double ratio) {
    // A fresh canvas is given the same device pixel ratio as the window's arena, so the two images
    // can be compared pixel for pixel with ==.
    QtCanvas canvas;
    canvas.setDevicePixelRatio(ratio);
    // The arena is drawn from the window's own game state, followed by the yellow "Game Paused"
    // text the window adds while a game is paused. A difference in either the state or the text
    // breaks the equality.
    display(window.state(), canvas);
    canvas.setBrushColour(Colour::yellow);
    canvas.textOut(50, 100, "Game Paused", "msserif", 50,
                   toColourValue(window.palette().color(QPalette::WindowText)));
    // copy() detaches the image from the canvas, which is destroyed on return.
    return canvas.image().copy();
}

// A button's caption, with its picture, within the room its style gives it.
void expectCaptionFits(QPushButton* button) {
    // The option is filled the way the style would fill it for painting, so subElementRect returns
    // the same contents rectangle the caption is really drawn into.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // An icon takes its icon size's width out of the caption's room. Spacing between icon and text
    // is not counted, so the check is a lower bound on the room needed.
    const int iconRoom = button->icon().isNull() ? 0 : button->iconSize().width();
    EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()) + iconRoom,
              contents.width())
        << button->text().toStdString() << " is cut";
}

using Boxes = std::map<std::string, QRect>;

// Snapshots every control the layout table names, keyed by that name. Two snapshots compare equal
// only if every box is identical, which is how the tests prove the 1x window came back unchanged.
Boxes boxesOf(TFrmmain& window) {
    Boxes boxes;
    for (const ControlLayout& row : mainWindowLayout()) {
        boxes[row.name] = row.control(window)->geometry();
    }
    return boxes;
}

class FullScreenTest : public ::testing::Test {
protected:
    // Each test starts with the main window shown and active, because the key clicks below are
    // delivered to it and the toggle is read back from its window state.
    FullScreenTest() {
        Frmmain.show();
        Frmmain.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Frmmain));
    }

    // The handle's screen is set first, then the window is moved inside that screen's geometry.
    // The test waits until the widget reports the new screen, since that change arrives through
    // the event loop.
    void placeOn(QScreen* screen) {
        Frmmain.windowHandle()->setScreen(screen);
        Frmmain.move(screen->geometry().topLeft() + QPoint(117, 77));
        ASSERT_TRUE(waitUntil([&] { return Frmmain.screen() == screen; }));
    }

    // Both conditions are needed: the full-screen flag can be set before the resize reaches the
    // widget, and the zoom is only meaningful once the window covers the screen.
    bool fullScreenNow() {
        const bool full = waitUntil([&] {
            return Frmmain.isFullScreen() && Frmmain.size() == Frmmain.screen()->size();
        });
        if (!full) {
            ADD_FAILURE() << "full " << Frmmain.isFullScreen() << " size " << Frmmain.width() << "x"
                          << Frmmain.height() << " screen " << Frmmain.screen()->name().toStdString();
        }
        return full;
    }
    // An exact geometry match, not only a cleared flag, so leaving full screen must restore the
    // window's position and size to the pixel.
    bool normalNow(const QRect& geometry) {
        return waitUntil([&] { return !Frmmain.isFullScreen() && Frmmain.geometry() == geometry; });
    }

    // Keys go to the main window itself, the widget whose key handling the tests exercise.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&Frmmain, k, modifiers);
    }

    // The next tick ends the running game with the given score.
    void endGameWith(std::int32_t score) {
        // The score is written first, so the notice that follows reports it; the second
        // parameterised test reads back "your score was 95" from exactly this.
        TGameState& s = Frmmain.state();
        s.score = score;
        s.lives = 1;
        s.carx = -50.0;
    }

    ScratchDir scratch;
    GameWindows windows;
    TFrmmain& Frmmain = windows.Frmmain;
    TFrmhigh& Frmhigh = windows.Frmhigh;
};

// Combines the fixture with a Screen parameter, so each TEST_P below runs once on each of the
// three screens listed at the end of the file.
class FullScreenOnScreen : public FullScreenTest, public ::testing::WithParamInterface<Screen> {};

}  // namespace

// The window's normal geometry is taken before any toggle, so each return from full screen can be
// compared against it exactly.
TEST_F(FullScreenTest, F11AndCtrlShiftFToggleItAndPlainFDoesNot) {
    const QRect normal = Frmmain.geometry();
    key(Qt::Key_F11);
    ASSERT_TRUE(fullScreenNow());
    key(Qt::Key_F11);
    ASSERT_TRUE(normalNow(normal));

    key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(fullScreenNow());
    key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(normalNow(normal));

    // Plain F, Ctrl+F and Shift+F must all do nothing. Nothing would signal that, so a fixed wait
    // lets any stray toggle land before the state is read.
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
          Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        key(Qt::Key_F, modifiers);
    }
    QTest::qWait(50);
    EXPECT_FALSE(Frmmain.isFullScreen());
    // A factor of 1 shows that no zoom was applied either, not just that the window state stayed
    // normal.
    EXPECT_EQ(Frmmain.fullScreen().zoom().factor, 1);
}

// F3 opens the high-score dialog modally. The script queued before the click runs inside that
// modal loop, because the call does not return until the dialog closes.
TEST_F(FullScreenTest, F11WithTheDialogOrANoticeOpenDoesNothing) {
    key(Qt::Key_F2);
    ModalScript script;
    bool stayedNormal = false;
    script.then([&](QWidget* modal) {
        auto* dialog = qobject_cast<TFrmhigh*>(modal);
        ASSERT_NE(dialog, nullptr);
        QTest::keyClick(dialog, Qt::Key_F11);
        // The chord is sent to the close button as well as the dialog, so neither the dialog nor a
        // focused child inside it may toggle the main window.
        QTest::keyClick(dialog->ui().btnclose, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::qWait(50);
        // The dialog must still be visible, so the keys were not consumed by closing it either.
        stayedNormal = !Frmmain.isFullScreen() && dialog->isVisible();
        QTest::mouseClick(dialog->ui().btnclose, Qt::LeftButton);
    });
    key(Qt::Key_F3);
    // Finished alone is not enough: the test also waits until no modal is active, so the next
    // step's key reaches the main window rather than a closing dialog.
    ASSERT_TRUE(waitUntil([&] { return script.finished() && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(stayedNormal);

    bool stayedNormalInNotice = false;
    script.then([&](QWidget* modal) {
        QTest::keyClick(modal, Qt::Key_F11);
        QTest::qWait(50);
        stayedNormalInNotice = !Frmmain.isFullScreen();
        ModalScript::answer(modal);  // game over; no place in the table, so no dialog
    });
    key(Qt::Key_P);  // the view left the game paused
    // A score of 0 earns no place in the table, so only the game-over notice opens and the script
    // needs just one step.
    endGameWith(0);
    ASSERT_TRUE(waitUntil([&] { return script.finished() && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(stayedNormalInNotice);
}

// The window system's own full-screen request bypasses the key handler. The zoom must follow the
// window's state however it changed. On the tv, 1920/576 is about 3.33 and 1080/424 about 2.55, so
// the height bounds the zoom.
TEST_F(FullScreenTest, AWindowTheWindowSystemPutsInFullScreenIsZoomedTheSame) {
    QScreen* const tv = screenNamed("tv");
    ASSERT_NE(tv, nullptr);
    placeOn(tv);
    Frmmain.windowHandle()->showFullScreen();  // as a compositor's own command would
    ASSERT_TRUE(fullScreenNow());
    EXPECT_DOUBLE_EQ(Frmmain.fullScreen().zoom().factor, 1080.0 / 424);
    Frmmain.windowHandle()->showNormal();
    ASSERT_TRUE(waitUntil([&] { return !Frmmain.isFullScreen(); }));
    EXPECT_EQ(Frmmain.fullScreen().zoom().factor, 1);
    // After leaving full screen the arena is back at its 1x box, so nothing is left offset by the
    // full-screen origin.
    EXPECT_EQ(Frmmain.picarena->geometry(), QRect(30, 110, 500, 300));
}

// Maximising is not full screen: the window grows, but every control keeps its 1x box and no zoom
// is applied.
TEST_F(FullScreenTest, AMaximisedWindowKeepsTheLayoutAt1x) {
    const Boxes before = boxesOf(Frmmain);
    Frmmain.showMaximized();
    // Waiting for width > 576 as well as the flag ensures the resize has actually happened before
    // the boxes are compared.
    ASSERT_TRUE(waitUntil([&] { return Frmmain.isMaximized() && Frmmain.width() > 576; }));
    EXPECT_EQ(boxesOf(Frmmain), before);
    EXPECT_EQ(Frmmain.fullScreen().zoom().factor, 1);
}

TEST_P(FullScreenOnScreen, EveryControlIsZoomedAndCentredAndBackAt1xAfter) {
    const Screen s = GetParam();
    QScreen* const screen = screenNamed(s.name);
    ASSERT_NE(screen, nullptr);
    // Both checks guard against the offscreen platform making different screens, which would make
    // every expected box below wrong.
    ASSERT_EQ(screen->size(), s.logical);
    ASSERT_EQ(screen->devicePixelRatio(), s.ratio);
    placeOn(screen);
    key(Qt::Key_F2);
    key(Qt::Key_P);  // a paused game: the arena stays as it is
    const QRect normal = Frmmain.geometry();
    const Boxes normalBoxes = boxesOf(Frmmain);
    // The arena redraws asynchronously after a screen change, so the test waits for its image to
    // carry the screen's ratio before copying it.
    ASSERT_TRUE(waitUntil([&] { return Frmmain.picarena->image().devicePixelRatio() == s.ratio; }));
    const QImage normalArena = Frmmain.picarena->image().copy();
    ASSERT_TRUE(normalArena == pausedArena(Frmmain, s.ratio));

    key(Qt::Key_F11);
    ASSERT_TRUE(fullScreenNow());
    // The same min-of-two-ratios rule the window uses. On the handheld, 853/576 is about 1.48 and
    // 533/424 about 1.26, so 1.26 is the zoom and the height fills the screen.
    const Zoom zoom{std::min(s.logical.width() / 576.0, s.logical.height() / 424.0)};
    ASSERT_DOUBLE_EQ(Frmmain.fullScreen().zoom().factor, zoom.factor);
    const QSize content = zoom.size(mainWindowContent);
    // Integer halving centres the zoomed content, so any odd leftover pixel ends up on the right
    // or bottom side.
    const QPoint origin((s.logical.width() - content.width()) / 2,
                        (s.logical.height() - content.height()) / 2);
    EXPECT_EQ(Frmmain.fullScreen().origin(), origin);
    // One side fills the screen, the other is centred.
    EXPECT_TRUE(content.width() == s.logical.width() || content.height() == s.logical.height());

    // Fonts are zoomed by the same Zoom::at rule as boxes, checked both on the window and on each
    // control.
    EXPECT_EQ(QFontInfo(Frmmain.font()).pixelSize(), zoom.at(mainWindowFont.pixels));
    for (const ControlLayout& row : mainWindowLayout()) {
        const QWidget* control = row.control(Frmmain);
        const QRect expected = zoom.box(row.box).translated(origin);
        const QRect box = control->geometry();
        EXPECT_EQ(QFontInfo(control->font()).pixelSize(), zoom.at(row.font.pixels)) << row.name;
        // A label keeps its zoomed top-left corner but sizes itself to its text. Its box can
        // therefore differ from the zoomed 1x box, and it is checked against its text instead.
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            EXPECT_EQ(box.topLeft(), expected.topLeft()) << row.name;
            EXPECT_EQ(box.size(), label->sizeHint()) << row.name << ": sized to its text";
            EXPECT_GE(box.width(), QFontMetrics(label->font()).horizontalAdvance(label->text()))
                << row.name << " is cut";
        } else {
            EXPECT_EQ(box, expected) << row.name;
        }
        // rect() is the window in its own coordinates, so every control must lie entirely on the
        // screen.
        EXPECT_TRUE(Frmmain.rect().contains(box)) << row.name << " is cut by the screen";
        // The layout's own overlap: the pause button's bottom row on the status row's top one,
        // which at a zoom is that row zoomed.
        // Where two controls overlap at 1x (the buttons share a column, the pause button's bottom
        // row is the status row's top one), they overlap by that overlap zoomed, and no more.
        for (const ControlLayout& other : mainWindowLayout()) {
            if (other.name == row.name) {
                continue;
            }
            // Each pair is visited twice, once from each side, and the two overlaps are symmetric.
            const QRect overlap = box.intersected(other.control(Frmmain)->geometry());
            const QRect normalOverlap = normalBoxes.at(row.name).intersected(normalBoxes.at(other.name));
            // Controls apart at 1x may not touch at all at the zoom, since the allowed rectangle
            // is empty and so contains no overlap.
            QRect allowed =
                normalOverlap.isEmpty() ? QRect() : zoom.box(normalOverlap).translated(origin);
            // A label's text at the zoomed font may end a pixel or so off its 1x end zoomed.
            const bool labels = qobject_cast<const QLabel*>(control) != nullptr ||
                                qobject_cast<const QLabel*>(other.control(Frmmain)) != nullptr;
            if (labels && !allowed.isEmpty()) {
                // The slack is the zoom rounded up, in pixels, on each side horizontally only. On
                // the tv a factor of about 2.55 gives 3 pixels either way.
                const int slack = static_cast<int>(std::ceil(zoom.factor));
                allowed.adjust(-slack, 0, slack, 0);
            }
            EXPECT_TRUE(overlap.isEmpty() || allowed.contains(overlap))
                << row.name << " overlaps " << other.name << " at " << overlap.x() << ","
                << overlap.y() << " " << overlap.width() << "x" << overlap.height() << ", not in "
                << allowed.x() << "," << allowed.y() << " " << allowed.width() << "x"
                << allowed.height();
        }
        // Only rows with a glyph are push buttons here, which the static_cast relies on.
        if (row.glyph != nullptr) {
            EXPECT_EQ(static_cast<const QPushButton*>(control)->iconSize(),
                      zoom.size(row.glyphSize))
                << row.name;
        }
    }
    // The caption check repeats at the zoom because the font and the box are rounded separately;
    // see the language test's comment.
    for (QPushButton* button :
         {Frmmain.Btnnew, Frmmain.btnhigh, Frmmain.btnnonstop, Frmmain.SpeedButton1}) {
        expectCaptionFits(button);
    }

    // The arena at the screen's ratio times the zoom, exactly as a canvas at that ratio draws it.
    ASSERT_TRUE(waitUntil(
        [&] { return Frmmain.picarena->image().devicePixelRatio() == s.ratio * zoom.factor; }));
    // The arena's image must be drawn at the screen's ratio times the zoom, so it stays sharp
    // rather than being scaled up from 1x.
    EXPECT_TRUE(Frmmain.picarena->image() == pausedArena(Frmmain, s.ratio * zoom.factor));
    // Around the content, the window's own background.
    const QImage shot = Frmmain.grab().toImage();
    const QColor background = Frmmain.palette().color(QPalette::Window);
    // The sample point lies halfway into whichever margin exists: the left margin when the content
    // is centred across, otherwise the top margin.
    const QPoint side = origin.x() > 0 ? QPoint(origin.x() / 2, s.logical.height() / 2)
                                       : QPoint(s.logical.width() / 2, origin.y() / 2);
    EXPECT_EQ(shot.pixelColor(QPointF(side * s.ratio).toPoint()), background);

    key(Qt::Key_F11);
    ASSERT_TRUE(normalNow(normal));
    EXPECT_EQ(boxesOf(Frmmain), normalBoxes);
    // Checking the title font directly catches a zoomed font left behind on a control whose box
    // was restored.
    EXPECT_EQ(QFontInfo(Frmmain.lbltitle->font()).pixelSize(), 32);
    ASSERT_TRUE(waitUntil([&] { return Frmmain.picarena->image().devicePixelRatio() == s.ratio; }));
    EXPECT_TRUE(Frmmain.picarena->image() == normalArena);
    // Toggling full screen must not resume the paused game's timer.
    EXPECT_FALSE(Frmmain.Tmrgo->isActive()) << "the game stays paused throughout";
}

TEST_P(FullScreenOnScreen, TheDialogAndTheNoticesOpenZoomedAndCentredAndANameIsEntered) {
    const Screen s = GetParam();
    QScreen* const screen = screenNamed(s.name);
    ASSERT_NE(screen, nullptr);
    placeOn(screen);
    key(Qt::Key_F11);
    ASSERT_TRUE(fullScreenNow());
    // The factor is read back from the window, so this test checks where things go rather than
    // recomputing the zoom rule.
    const Zoom zoom{Frmmain.fullScreen().zoom()};
    const QPoint centre = screen->geometry().center();
    // To within the window's frame, which is not known before the window is first shown.
    const auto centred = [&](const QWidget* window) {
        // The frame is included in the measurement, since a modal's frame size is unknown before
        // it is first shown; the tolerance is the frame's size plus one pixel.
        const QPoint off = window->frameGeometry().center() - centre;
        const QSize frame = window->frameGeometry().size() - window->size();
        return std::abs(off.x()) <= frame.width() + 1 && std::abs(off.y()) <= frame.height() + 1;
    };

    key(Qt::Key_F2);
    ModalScript script;
    int gameOverFont = 0;
    int highScoreFont = 0;
    bool noticesCentred = false;
    QRect dialogBox;
    bool dialogCentred = false;
    std::map<std::string, QRect> dialogControls;
    int listFont = 0;
    // Three modals in order: the game-over notice, then a second notice, then the high-score
    // dialog. Each step records what it needs and answers, so the next one can open.
    script
        .then([&](QWidget* modal) {
            script.record(modal);
            gameOverFont = QFontInfo(modal->font()).pixelSize();
            noticesCentred = centred(modal);
            ModalScript::answer(modal);
        })
        .then([&](QWidget* modal) {
            script.record(modal);
            highScoreFont = QFontInfo(modal->font()).pixelSize();
            noticesCentred = noticesCentred && centred(modal);
            ModalScript::answer(modal);
        })
        .then([&](QWidget* modal) {
            auto* dialog = qobject_cast<TFrmhigh*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialogBox = dialog->geometry();
            dialogCentred = centred(dialog);
            const FrmhighControls& ui = dialog->ui();
            dialogControls = {{"memscore", ui.memscore->geometry()},
                              {"pnlNewhigh", ui.pnlNewhigh->geometry()},
                              {"Edtname", ui.Edtname->geometry()},
                              {"BtnOk", ui.BtnOk->geometry()},
                              {"btnclose", ui.btnclose->geometry()}};
            listFont = QFontInfo(ui.memscore->font()).pixelSize();
            // Typing the name and pressing Return enters it. Only then is the dialog closed, so
            // the entry is saved before the checks read the table back.
            QTest::keyClicks(ui.Edtname, "Zoe");
            QTest::keyClick(ui.Edtname, Qt::Key_Return);
            QTest::mouseClick(ui.btnclose, Qt::LeftButton);
        });
    // 95 is enough to place, so the dialog follows the two notices, unlike the score of 0 in the
    // earlier test.
    endGameWith(95);
    ASSERT_TRUE(waitUntil([&] { return script.finished() && !QApplication::activeModalWidget(); }));

    // Exactly two message boxes were recorded; the dialog is a TFrmhigh, not a recorded box.
    ASSERT_EQ(script.seenBoxes().size(), 2u);
    EXPECT_EQ(script.seenBoxes()[0].text, "game over\nyour score was 95");
    const int noticePixels = QFontInfo(QApplication::font()).pixelSize();
    EXPECT_EQ(gameOverFont, zoom.at(noticePixels));
    EXPECT_EQ(highScoreFont, zoom.at(noticePixels));
    EXPECT_TRUE(noticesCentred);
    EXPECT_EQ(dialogBox.size(), zoom.size({263, 400}));
    EXPECT_TRUE(dialogCentred) << dialogBox.x() << "," << dialogBox.y();
    EXPECT_EQ(listFont, zoom.at(19));
    EXPECT_EQ(dialogControls["memscore"], zoom.box({30, 20, 201, 261}));
    EXPECT_EQ(dialogControls["pnlNewhigh"], zoom.box({30, 290, 201, 71}));
    EXPECT_EQ(dialogControls["Edtname"], zoom.box({10, 10, 91, 21}));
    EXPECT_EQ(dialogControls["BtnOk"], zoom.box({110, 40, 71, 25}));
    EXPECT_EQ(dialogControls["btnclose"], zoom.box({160, 370, 75, 25}));
    // The entered name and score land at index 9, and the table is written to the scratch folder's
    // working directory.
    EXPECT_EQ(Frmhigh.scores()[9].name(), "Zoe");
    EXPECT_EQ(Frmhigh.scores()[9].score, 95);
    EXPECT_TRUE(QFile::exists("veltrix.score"));
    EXPECT_TRUE(Frmmain.Tmrgo->isActive()) << "the next game has begun";

    // Out of full screen the dialog is its 1x self again, where it was.
    key(Qt::Key_F11);
    ASSERT_TRUE(waitUntil([&] { return !Frmmain.isFullScreen(); }));
    QRect viewed;
    int viewedListFont = 0;
    // A new script is needed because the first one has finished its steps.
    ModalScript view;  // the same dialog again: a script of its own
    view.then([&](QWidget* modal) {
        auto* dialog = qobject_cast<TFrmhigh*>(modal);
        ASSERT_NE(dialog, nullptr);
        viewed = dialog->geometry();
        viewedListFont = QFontInfo(dialog->ui().memscore->font()).pixelSize();
        QTest::mouseClick(dialog->ui().btnclose, Qt::LeftButton);
    });
    key(Qt::Key_F3);
    ASSERT_TRUE(waitUntil([&] { return view.finished() && !QApplication::activeModalWidget(); }));
    // The dialog comes back at its 1x size and position, so no zoomed geometry was kept from the
    // last showing.
    EXPECT_EQ(viewed, QRect(303, 112, 263, 400));
    EXPECT_EQ(viewedListFont, 19);
}

// The score label is sized to the score at the zoom the dialog has when it shows it, however
// many times the window went in and out of full screen since the last entry.
TEST_F(FullScreenTest, TheScoreLabelHoldsEachScoreWholeAfterAnEntryAtTheOtherZoom) {
    QScreen* const tv = screenNamed("tv");
    ASSERT_NE(tv, nullptr);
    placeOn(tv);
    key(Qt::Key_F2);
    const struct {
        bool full;
        std::int32_t score;
    } entries[] = {{true, 95}, {false, 1250}, {true, 12500}, {false, 99999}};
    // The entries alternate between full screen and normal. Each score is shown at a zoom
    // different from the one the previous entry was made at, so a label sized at the earlier zoom
    // would cut the text.
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.score);
        if (Frmmain.isFullScreen() != entry.full) {
            key(Qt::Key_F11);
            ASSERT_TRUE(waitUntil([&] { return Frmmain.isFullScreen() == entry.full; }));
        }
        const Zoom zoom = entry.full ? Zoom{1080.0 / 424} : Zoom{};
        // The zoom changes with the window state, so the test waits until the factor matches
        // before ending the game.
        ASSERT_TRUE(waitUntil([&] { return Frmmain.fullScreen().zoom().factor == zoom.factor; }));
        QString text;
        int labelWidth = 0;
        int textWidth = 0;
        int fontPixels = 0;
        ModalScript script;
        // The two notices are answered without inspection; only the dialog's score label is
        // measured.
        script.thenAnswerMessage().thenAnswerMessage().then([&](QWidget* modal) {
            auto* dialog = qobject_cast<TFrmhigh*>(modal);
            ASSERT_NE(dialog, nullptr);
            const QLabel* label = dialog->ui().lblScore;
            text = label->text();
            labelWidth = label->width();
            textWidth = QFontMetrics(label->font()).horizontalAdvance(label->text());
            fontPixels = QFontInfo(label->font()).pixelSize();
            QTest::keyClick(dialog->ui().Edtname, Qt::Key_Return);
            QTest::mouseClick(dialog->ui().btnclose, Qt::LeftButton);
        });
        endGameWith(entry.score);
        ASSERT_TRUE(
            waitUntil([&] { return script.finished() && !QApplication::activeModalWidget(); }));
        // The label's text is the bare number, and its width must hold that text at the label's
        // own zoomed font.
        EXPECT_EQ(text, QString::number(entry.score));
        EXPECT_EQ(fontPixels, zoom.at(19));
        EXPECT_GE(labelWidth, textWidth) << "the score is cut";
    }
}

// Every language at the zoom: a box and a font are each rounded on their own, so a caption or a
// status text that fits at 1x is checked again at each zoom, with the widest counts it can show.
TEST_P(FullScreenOnScreen, EveryLanguageFitsAtTheZoom) {
    const Screen s = GetParam();
    QScreen* const screen = screenNamed(s.name);
    ASSERT_NE(screen, nullptr);
    // The fixture's window is hidden, so only the translated window created for each language
    // takes keys and modals.
    Frmmain.hide();
    // Every language the game carries, as its resources hold them ("veltrix_de.qm").
    const QStringList carried = QDir(":/i18n").entryList({"veltrix_*.qm"});
    ASSERT_GE(carried.size(), 8);
    for (const QString& file : carried) {
        // The file name minus its 8-character prefix and 3-character ".qm" suffix gives the
        // language code: "veltrix_de.qm", 13 characters long, gives mid(8, 2), which is "de".
        const std::string language = file.mid(8, file.size() - 11).toStdString();
        SCOPED_TRACE(language);
        ASSERT_TRUE(useLanguage(language));
        // The windows are built after the language is switched, so their captions are created
        // already translated.
        GameWindows translated;
        TFrmmain& w = translated.Frmmain;
        w.show();
        w.windowHandle()->setScreen(screen);
        w.move(screen->geometry().topLeft() + QPoint(117, 77));
        ASSERT_TRUE(waitUntil([&] { return w.screen() == screen; }));
        // The toggle is called directly rather than through a key, so only the layout is under
        // test here.
        w.fullScreen().toggle();
        ASSERT_TRUE(waitUntil([&] { return w.isFullScreen() && w.size() == screen->size(); }));
        const Zoom& zoom = w.fullScreen().zoom();
        ASSERT_GT(zoom.factor, 1.0);
        // The texts as the window writes them, at their widest.
        const std::pair<QLabel*, QString> widest[] = {
            {w.lblscore, playerText(PlayerWords(TRANSLATABLE("Game", "score = %1"), 99999))},
            {w.lbllives, playerText(PlayerWords(TRANSLATABLE("Game", "lives = %1"), 2002))},
            {w.lbllevel, playerText(PlayerWords(TRANSLATABLE("Game", "level = %1"), 99))},
            {w.lblhigh, QCoreApplication::translate("TFrmmain", "high score = %1").arg(99999)},
            {w.lblnonstop, QCoreApplication::translate("TFrmmain", "Non Stop")},
        };
        // adjustSize resizes each label to the widest text, just as the window would when it shows
        // those values.
        for (const auto& [label, text] : widest) {
            label->setText(text);
            label->adjustSize();
        }
        for (QPushButton* button : {w.Btnnew, w.btnhigh, w.btnnonstop}) {
            expectCaptionFits(button);
        }
        // Neighbouring status labels must not meet: each one ends strictly before the next one
        // starts.
        EXPECT_LT(w.lblscore->geometry().right(), w.lbllives->x());
        EXPECT_LT(w.lbllives->geometry().right(), w.lbllevel->x());
        EXPECT_LT(w.lbllevel->geometry().right(), w.lblhigh->x());
        EXPECT_LT(w.lblnonstop->geometry().right(), w.SpeedButton1->x());
        const QRect content(w.fullScreen().origin(), zoom.size(mainWindowContent));
        EXPECT_TRUE(content.contains(w.lblhigh->geometry())) << "the best's label is cut";

        // The help, the longest notice: zoomed, every line whole, the box on the screen.
        ModalScript script;
        int helpFont = 0;
        int labelRoom = 0;
        int widestLine = 0;
        QRect helpBox;
        // The help notice's label is found by its text. A label with other text leaves labelRoom
        // at 0, and the check that widestLine is positive shows the help was actually found.
        script.then([&](QWidget* modal) {
            helpFont = QFontInfo(modal->font()).pixelSize();
            helpBox = modal->frameGeometry();
            for (QLabel* label : modal->findChildren<QLabel*>()) {
                if (label->text() == helpText()) {
                    labelRoom = label->width();
                    // Each line is measured on its own, so a line wider than the label means the
                    // help wraps.
                    for (const QString& line : label->text().split(QChar('\n'))) {
                        widestLine = std::max(widestLine,
                                              QFontMetrics(label->font()).horizontalAdvance(line));
                    }
                }
            }
            ModalScript::answer(modal);
        });
        QTest::keyClick(&w, Qt::Key_F1);
        ASSERT_TRUE(waitUntil([&] { return script.finished() && !QApplication::activeModalWidget(); }));
        EXPECT_EQ(helpFont, zoom.at(QFontInfo(QApplication::font()).pixelSize()));
        EXPECT_GT(widestLine, 0) << "the help's text was shown";
        EXPECT_GE(labelRoom, widestLine) << "a line of the help wraps";
        // The help box, frame included, must fit the screen's available area even at the zoom.
        EXPECT_TRUE(screen->availableGeometry().contains(helpBox))
            << helpBox.width() << "x" << helpBox.height();
    }
    useLanguage("");
}

// Each screen's name doubles as the test name suffix. The three are ordinary, very large and
// high-ratio small screens, and each has to exist on the platform under that name.
INSTANTIATE_TEST_SUITE_P(Screens, FullScreenOnScreen,
                         testing::Values(Screen{"tv", {1920, 1080}, 1.0},
                                         Screen{"uhd", {3840, 2160}, 1.0},
                                         Screen{"handheld", {853, 533}, 1.5}),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.name);
                         });
