// The end-to-end checks shared by the X and Wayland tests, step by step with their time.
#include "tests/e2e/play_checks.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/e2e/arena_pixels.h"
#include "tests/e2e/score_table_file.h"

using namespace std::chrono_literals;

int expectNewGameArena(const GrabWindow& grab, const PressKey& pressF2) {
    EXPECT_EQ(yellowPixels(grab()), 0) << "the arena is blank before the first game";
    pressF2();
    const int yellow = yellowPixels(
        waitForFrame(grab, [](const QImage& f) { return yellowPixels(f) > 8000; }, 5s));
    EXPECT_GT(yellow, 8000) << "of the 9375 sampled arena pixels";
    return yellow;
}

int expectPauseBannerToggles(const GrabWindow& grab, const PressKey& pressP) {
    EXPECT_LT(bannerInkPixels(grab()), bannerInkThreshold) << "a banner before the pause";
    pressP();
    const int paused = bannerInkPixels(waitForFrame(
        grab, [](const QImage& f) { return bannerInkPixels(f) > bannerInkThreshold; }, 3s));
    EXPECT_GT(paused, bannerInkThreshold) << "no \"Game Paused\" banner";
    pressP();
    const int resumed = bannerInkPixels(waitForFrame(
        grab, [](const QImage& f) { return bannerInkPixels(f) < bannerInkThreshold; }, 3s));
    EXPECT_LT(resumed, bannerInkThreshold) << "the next tick did not paint over the banner";
    return paused;
}

void expectFirstName(const std::filesystem::path& scoreFile, const std::string& name) {
    const std::vector<unsigned char> bytes = readFile(scoreFile);
    ASSERT_EQ(bytes.size(), 120u);
    std::vector<unsigned char> expected{static_cast<unsigned char>(name.size())};
    expected.insert(expected.end(), name.begin(), name.end());
    EXPECT_EQ(firstNameBytes(bytes), expected);
    step("first record " + firstRecordHex(bytes));
}
