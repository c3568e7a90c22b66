// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a real X server, started in German as a German desktop starts it
// (LANG=de_DE.UTF-8): the labels, the pause banner and the game-over message are German, and the
// score file it writes is byte for byte the English game's for the same entry. What the screen
// shows is held against the same windows drawn in this process in German and in English.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <X11/keysym.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <thread>

#include "high/frmhigh.h"
#include "mainwin/frmmain.h"
#include "platform/app_title.h"
#include "platform/player_language.h"
#include "tests/e2e/arena_pixels.h"
#include "tests/e2e/play_checks.h"
#include "tests/e2e/progress.h"
#include "tests/e2e/score_table_file.h"
#include "tests/e2e/x_session.h"
#include "tests/support/missing.h"
#include "tests/support/modal_script.h"
#include "tests/support/wait.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Pixels of the part that one picture inks and the other does not: ink is whatever differs from
// the picture's own background, sampled at a spot where nothing is drawn. Pictures of different
// sizes are as far apart as can be.
int inkDistance(const QImage& a, const QImage& b, const QRect& part, const QPoint& background) {
    if (a.size() != b.size()) {
        return INT_MAX;
    }
    const QRgb aBackground = a.pixel(background);
    const QRgb bBackground = b.pixel(background);
    int distance = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            const bool aInk = a.pixel(x, y) != aBackground;
            const bool bInk = b.pixel(x, y) != bBackground;
            distance += aInk != bInk ? 1 : 0;
        }
    }
    return distance;
}

// Dark pixels where the banner writes, outside the player's car; two pictures' differences.
int bannerDistance(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return INT_MAX;
    }
    int distance = 0;
    for (int y = arenaTop + 100; y < arenaTop + 160; ++y) {
        for (int x = arenaLeft + 45; x < arenaLeft + 499; ++x) {
            if (x > arenaLeft + 235 && x < arenaLeft + 265 && y > arenaTop + 135) {
                continue;  // the player's car
            }
            const bool aInk = qGray(a.pixel(x, y)) < 80;
            const bool bInk = qGray(b.pixel(x, y)) < 80;
            distance += aInk != bInk ? 1 : 0;
        }
    }
    return distance;
}

// The main window drawn here in a language, as a new game paused at once shows it.
QImage pausedWindowIn(const std::string& language) {
    useLanguage(language);
    TFrmhigh dialog;
    TFrmmain window;
    window.setHighScoreDialog(dialog);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F2);
    QTest::keyClick(&window, Qt::Key_P);
    QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    useLanguage("");
    return picture;
}

// The game-over message drawn here in a language, for this score.
QImage gameOverBoxIn(const std::string& language, std::int32_t score) {
    useLanguage(language);
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(),
                    QCoreApplication::translate("TFrmmain", "game over\ryour score was %1")
                        .arg(score)
                        .replace('\r', '\n'));
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QCoreApplication::translate("ModalMessage", "OK"),
                                    QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
    QImage picture = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    useLanguage("");
    return picture;
}

std::string germanText(const char* context, const char* english) {
    useLanguage("de");
    const std::string text = QCoreApplication::translate(context, english).toStdString();
    useLanguage("");
    return text;
}

// How far the game's box is from one drawn here: pixel by pixel where the two have one size,
// else by how much their sizes differ (a text of other widths makes a box of another size).
long boxDistance(const QImage& shown, const QImage& drawn) {
    if (shown.size() == drawn.size()) {
        return inkDistance(shown, drawn, QRect(QPoint(0, 0), shown.size()), QPoint(2, 2));
    }
    const QSize d = shown.size() - drawn.size();
    return 1000000L + std::abs(d.width()) + std::abs(d.height());
}

std::int32_t firstScore(const std::vector<unsigned char>& table) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = value << 8 | table.at(8 + static_cast<std::size_t>(i));
    }
    return static_cast<std::int32_t>(value);
}

// The score file the English game writes when "Ada" enters this score over the prepared table.
std::vector<unsigned char> englishGamesFile(const fs::path& folder, std::int32_t score) {
    fs::create_directories(folder);
    writeBeatableTable(folder / "veltrix.score");
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    {
        TFrmhigh dialog;
        ModalScript script;
        script.thenAnswerMessage().then([](QWidget* modal) {
            auto* shown = qobject_cast<TFrmhigh*>(modal);
            ASSERT_NE(shown, nullptr);
            shown->ui().Edtname->setText("Ada");
            QTest::keyClick(shown->ui().Edtname, Qt::Key_Return);
            QTest::mouseClick(shown->ui().btnclose, Qt::LeftButton);
        });
        dialog.sendscore("veltrix", score);
        EXPECT_TRUE(script.finished());
    }
    fs::current_path(before);
    return readFile(folder / "veltrix.score");
}

}  // namespace

TEST(LanguageTest, AGermanDesktopPlaysInGermanAndSavesTheEnglishGamesFile) {
    step("starting Xvfb");
    if (!onPath("Xvfb")) {
        VELTRIX_SKIP_MISSING("Xvfb (package xvfb), the X server the game plays in");
    }
    XSession x;
    ASSERT_TRUE(x.ok()) << "could not start Xvfb";

    const fs::path work =
        fs::temp_directory_path() / ("veltrix-e2e-de-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "de");
    writeBeatableTable(work / "de" / "veltrix.score");

    step("starting the game with LANG=de_DE.UTF-8");
    ChildProcess game({VELTRIX_EXE}, (work / "de").string(),
                      {"DISPLAY=" + x.displayName(), "QT_QPA_PLATFORM=xcb", "LC_ALL",
                       "LC_MESSAGES", "LANGUAGE", "LANG=de_DE.UTF-8"});
    const auto mainWindow = x.waitForWindow("Veltrix", {}, 20s);
    ASSERT_TRUE(mainWindow.has_value()) << "the main window never showed";
    x.focus(*mainWindow);
    const auto grabMain = [&] {
        return x.grab(*mainWindow).convertToFormat(QImage::Format_RGB32);
    };

    step("F2, then P");
    expectNewGameArena(grabMain, [&] { x.tap(XK_F2); });
    x.tap(XK_p);
    const QImage paused = waitForFrame(
        grabMain, [](const QImage& f) { return bannerInkPixels(f) > bannerInkThreshold; }, 3s);
    paused.save(QString::fromUtf8(VELTRIX_GERMAN_SCREENSHOT));
    step(std::string("screenshot ") + VELTRIX_GERMAN_SCREENSHOT);

    const QImage german = pausedWindowIn("de");
    const QImage english = pausedWindowIn("");
    ASSERT_EQ(paused.size(), german.size());
    const QRect statusRow(40, 80, 536, 22);
    const QPoint empty(5, 90);
    const int labelsToGerman = inkDistance(paused, german, statusRow, empty);
    const int labelsToEnglish = inkDistance(paused, english, statusRow, empty);
    step("status row: " + std::to_string(labelsToGerman) + " px from the German window, " +
         std::to_string(labelsToEnglish) + " from the English one");
    EXPECT_LT(labelsToGerman * 4, labelsToEnglish) << "the labels are not the German ones";
    const int bannerToGerman = bannerDistance(paused, german);
    const int bannerToEnglish = bannerDistance(paused, english);
    step("banner: " + std::to_string(bannerToGerman) + " px from the German one, " +
         std::to_string(bannerToEnglish) + " from the English one");
    EXPECT_LT(bannerToGerman * 4, bannerToEnglish) << "the banner is not the German one";

    step("P, then holding Up");
    x.tap(XK_p);
    x.keyDown(XK_Up);
    const auto gameOver = x.waitForWindow("Veltrix", {*mainWindow}, 30s);
    x.keyUp(XK_Up);
    ASSERT_TRUE(gameOver.has_value()) << "no game-over message";
    std::this_thread::sleep_for(300ms);  // drawn
    const QImage gameOverBox = x.grab(*gameOver).convertToFormat(QImage::Format_RGB32);
    gameOverBox.save(
        QString::fromUtf8(VELTRIX_GERMAN_SCREENSHOT).replace(".png", "-game-over.png"));
    enterNameAfterGameOver(x, *mainWindow, *gameOver, "Ada",
                           {[&] { x.tap(XK_Return); },
                            [&](const std::string& name) { x.type(name); },
                            [&] { x.tap(XK_space); }},
                           germanText("TFrmhigh", "High Scores"));
    ASSERT_FALSE(HasFatalFailure());

    const std::vector<unsigned char> saved = readFile(work / "de" / "veltrix.score");
    ASSERT_EQ(saved.size(), 120u);
    const std::int32_t score = firstScore(saved);
    step("final score " + std::to_string(score));

    // The message as this process draws it in each language, for the score the game ended with.
    const QImage germanBox = gameOverBoxIn("de", score);
    const QImage englishBox = gameOverBoxIn("", score);
    const long boxToGerman = boxDistance(gameOverBox, germanBox);
    const long boxToEnglish = boxDistance(gameOverBox, englishBox);
    step("game over: " + std::to_string(boxToGerman) + " px from the German box, " +
         std::to_string(boxToEnglish) + " from the English one");
    EXPECT_LT(boxToGerman, boxToEnglish) << "the game-over message is not the German one";

    EXPECT_EQ(saved, englishGamesFile(work / "en", score))
        << "the German game's file differs from the English game's";
    EXPECT_TRUE(game.running());
    fs::remove_all(work);
}
