// SPDX-License-Identifier: GPL-3.0-or-later
// When the game looks for pads: not before its first frame, not at all where SDL cannot start,
// and with SDL started the signals still end it. This program links no SDL, so whether SDL is in
// the process tells what the game loaded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "high/frmhigh.h"
#include "mainwin/game_windows.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/wait.h"

namespace {

bool sdlLoaded() {
    void* handle = dlopen(Gamepads::defaultLibrary().c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) {
        dlclose(handle);
    }
    return handle != nullptr;
}

bool mapsSdl(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("libSDL2") != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Waits up to the given time for the child to end; its wait status, or -1 if it is still running.
int waitForExit(pid_t pid, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

}  // namespace

TEST(PadStartTest, SdlIsLoadedOnlyAfterTheFirstFrame) {
    if (sdlLoaded()) {
        GTEST_SKIP() << "SDL was loaded by an earlier test in this process";
    }
    ScratchDir scratch;
    GameWindows windows;
    windows.Frmmain.show();
    EXPECT_FALSE(sdlLoaded()) << "nothing is painted yet";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.Frmmain));
    ASSERT_TRUE(waitUntil([&] { return windows.Frmmain.gamepads().running(); }));
    EXPECT_TRUE(sdlLoaded());
}

TEST(PadStartTest, WhereSdlCannotStartTheGameStartsAndPlaysByKeyboardSayingNothing) {
    // No such library, and a library that is not SDL.
    for (const char* library : {"libveltrix-no-such-library.so.0", "libm.so.6"}) {
        ScratchDir scratch;
        TFrmmain Frmmain(library);
        TFrmhigh Frmhigh;
        Frmmain.setHighScoreDialog(Frmhigh);
        Frmmain.show();
        Frmmain.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frmmain));
        ASSERT_TRUE(waitUntil([&] { return Frmmain.gamepads().unavailable(); })) << library;
        EXPECT_FALSE(Frmmain.gamepads().running());

        QTest::keyClick(&Frmmain, Qt::Key_F2);
        EXPECT_TRUE(Frmmain.Tmrgo->isActive());
        QTest::keyPress(&Frmmain, Qt::Key_Up);
        EXPECT_TRUE(Frmmain.state().keyup);
        EXPECT_TRUE(waitUntil([&] { return Frmmain.state().carspeed > 1.0; }));
        QTest::keyRelease(&Frmmain, Qt::Key_Up);
        EXPECT_TRUE(waitUntil([&] { return !Frmmain.state().keyup; }));
        QTest::keyClick(&Frmmain, 'p');
        EXPECT_FALSE(Frmmain.Tmrgo->isActive());

        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "nothing is said";
        int shown = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            shown += w->isVisible() ? 1 : 0;
        }
        EXPECT_EQ(shown, 1) << library;
    }
}

TEST(PadStartTest, TermAndInterruptStillEndAGameThatHasStartedSdl) {
    ScratchDir scratch;
    for (const int signal : {SIGTERM, SIGINT}) {
        const pid_t child = fork();
        if (child == 0) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            execl(VELTRIX_PROGRAM, VELTRIX_PROGRAM, static_cast<char*>(nullptr));
            _exit(127);
        }
        ASSERT_GT(child, 0);
        const bool started = waitUntil([&] { return mapsSdl(child); }, 10000);
        // SDL's own start follows its loading at once; give it ample time to finish.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        kill(child, signal);
        const int status = waitForExit(child, std::chrono::seconds(5));
        if (status == -1) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        ASSERT_TRUE(started) << "the game never loaded SDL";
        ASSERT_NE(status, -1) << "signal " << signal << " did not end the game";
        EXPECT_TRUE(WIFSIGNALED(status)) << signal;
        EXPECT_EQ(WTERMSIG(status), signal);
    }
}
