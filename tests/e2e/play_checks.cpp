// SPDX-License-Identifier: GPL-3.0-or-later
// The end-to-end checks shared by the X and Wayland tests, step by step with their time.
#include "tests/e2e/play_checks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>
#include <utility>

#include "tests/e2e/arena_pixels.h"
#include "tests/e2e/device_pixels.h"
#include "tests/e2e/score_table_file.h"

using namespace std::chrono_literals;

// Fails softly if any yellow shows before the press, then waits up to 5s for a frame with more
// than 8000 yellow pixels, about 85% of the sample, and returns that frame's count for the caller
// to report.
int expectNewGameArena(const GrabWindow& grab, const PressKey& pressF2) {
    EXPECT_EQ(yellowPixels(grab()), 0) << "the arena is blank before the first game";
    pressF2();
    const int yellow = yellowPixels(
        waitForFrame(grab, [](const QImage& f) { return yellowPixels(f) > 8000; }, 5s));
    EXPECT_GT(yellow, 8000) << "of the 9375 sampled arena pixels";
    return yellow;
}

// The order matters: the first press must raise the banner ink above the threshold within 3s, and
// the second must drop it below again. The count from the paused frame is returned.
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

// Keeps shooting until at least 8 shots are taken and at least 4 cars of each orientation are
// measured, or until 30s pass. It returns each orientation's sizes with their counts, for example
// " 40x20 (6) 20x40 (5)".
std::string expectOneCarSizePerOrientation(const GrabWindow& grab, const PressKey& pressF2,
                                           double ratio, QPoint origin) {
    // Cars come in about one a second; each is measured in every shot that shows it whole.
    constexpr int fewestShots = 8;
    constexpr int fewestCars = 4;
    // The "lives = 3" label at (170, 80) of the window, as the first shot of each game shows it:
    // a crash changes it. After one the cars stand still for a second, so a shot every half
    // second sees it before the next.
    const QRect livesLabel(origin.x() + toDevice(170, ratio), origin.y() + toDevice(80, ratio),
                           toDevice(76, ratio), toDevice(20, ratio));
    // Empty means the next shot becomes the reference label; a crash resets it so the new game's
    // first shot takes its place.
    std::optional<QImage> fullLives;
    const auto text = [](const QSize& s) {
        return std::to_string(s.width()) + "x" + std::to_string(s.height());
    };
    // Keyed by the "WxH" text, so each distinct size gets one entry; more than one entry in an
    // orientation fails the check below.
    std::map<bool, std::map<std::string, int>> sizes;  // by orientation: horizontal or not
    std::map<bool, int> measured;
    const auto end = std::chrono::steady_clock::now() + 30s;
    for (int shot = 0; shot < fewestShots || measured[true] < fewestCars ||
                       measured[false] < fewestCars;
         ++shot) {
        if (std::chrono::steady_clock::now() > end) {
            break;
        }
        std::this_thread::sleep_for(500ms);
        const QImage window = grab();
        if (!fullLives) {
            fullLives = window.copy(livesLabel);
        } else if (window.copy(livesLabel) != *fullLives) {
            step("a crash: a new game");
            pressF2();
            fullLives.reset();
            continue;
        }
        const std::optional<QRect> field = yellowField(window);
        if (!field) {
            continue;
        }
        for (const QSize& car : wholeCarSizes(window, *field)) {
            // A square car has width equal to height, so it is filed as vertical.
            const bool horizontal = car.width() > car.height();
            ++sizes[horizontal][text(car)];
            ++measured[horizontal];
        }
    }
    std::string seen;
    for (const bool horizontal : {true, false}) {
        std::string these;
        for (const auto& [size, count] : sizes[horizontal]) {
            these += " " + size + " (" + std::to_string(count) + ")";
        }
        const char* orientation = horizontal ? "horizontal" : "vertical";
        EXPECT_GE(measured[horizontal], fewestCars) << orientation << " cars measured";
        // With no cars seen, this passes and the loop below checks nothing; only the EXPECT_GE
        // above then fails.
        EXPECT_LE(sizes[horizontal].size(), 1u) << orientation << " car sizes:" << these;
        const std::string expected = text(carDeviceSize(ratio, horizontal));
        for (const auto& [size, count] : sizes[horizontal]) {
            EXPECT_EQ(size, expected) << count << " " << orientation << " cars at ratio " << ratio;
        }
        seen += these;
    }
    return seen;
}

int expectPauseBannerAtDeviceResolution(const GrabWindow& grab, const PressKey& pressP,
                                        double ratio) {
    // The upper part of "Game Paused", written from (50, 100) of the arena, above the player's car.
    const auto bannerBox = [ratio](const QRect& field) {
        // The box is in device pixels, measured from the field found in the same frame, so it
        // follows the arena wherever the window places it.
        return QRect(field.left() + toDevice(45, ratio), field.top() + toDevice(95, ratio),
                     toDevice(440, ratio), toDevice(43, ratio));
    };
    const auto ink = [&](const QImage& window) {
        const std::optional<QRect> field = yellowField(window);
        // A frame with no arena reads as no ink, so it never satisfies the wait for the banner.
        return field ? darkPixels(window, bannerBox(*field)) : 0;
    };
    // Thousands of device pixels of text, against none of the arena's own shapes.
    const int inkThreshold = static_cast<int>(500 * ratio * ratio);
    EXPECT_LT(ink(grab()), inkThreshold) << "a banner before the pause";
    pressP();
    const QImage paused =
        waitForFrame(grab, [&](const QImage& f) { return ink(f) > inkThreshold; }, 3s);
    EXPECT_GT(ink(paused), inkThreshold) << "no \"Game Paused\" banner";
    step("banner ink " + std::to_string(ink(paused)) + " device pixels");
    const std::optional<QRect> field = yellowField(paused);
    if (!field) {
        ADD_FAILURE() << "no arena shown";
        return 0;
    }
    const int mixed = fewestMixedInkBlocks(paused, bannerBox(*field));
    EXPECT_GE(mixed, 100) << "2 x 2 blocks of the banner's text that hold an edge, at the "
                             "alignment with the fewest: a doubled picture has none";
    return mixed;
}

// Unlike a prefix check, this compares the length byte and every character. For example, "Name"
// must read {4, 'N', 'a', 'm', 'e'}.
void expectFirstName(const std::filesystem::path& scoreFile, const std::string& name) {
    const std::vector<unsigned char> bytes = readFile(scoreFile);
    ASSERT_EQ(bytes.size(), 120u);
    std::vector<unsigned char> expected{static_cast<unsigned char>(name.size())};
    expected.insert(expected.end(), name.begin(), name.end());
    EXPECT_EQ(firstNameBytes(bytes), expected);
    step("first record " + firstRecordHex(bytes));
}

namespace {

// Rounds half up, so edges computed from layout coordinates agree everywhere. For example, 3 at
// zoom 1.5 is floor(5.0) = 5, and 10 at zoom 1.5 is floor(15.5) = 15.
int zoomedEdge(int v, double zoom) { return static_cast<int>(std::floor(v * zoom + 0.5)); }

// The title's red (0x0000FF in the game's colours) inside the box.
int redPixels(const QImage& window, const QRect& box) {
    int red = 0;
    // Clipping keeps pixel() inside the image; a box wholly outside it yields 0.
    const QRect inside = box.intersected(window.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // pixel() returns ARGB, so the mask drops alpha and only pure red counts.
            red += (window.pixel(x, y) & 0xFFFFFFu) == 0xFF0000u ? 1 : 0;
        }
    }
    return red;
}

}  // namespace

// The zoom is the largest that fits the 576x424 layout on the screen while keeping its shape, and
// the origin centres the result. For 1920x1080: min(3.33, 2.547) = 2.547, the width rounds to
// 1467, so the origin is ((1920-1467)/2, 0) = (226, 0).
FullScreenZoom FullScreenZoom::forScreen(QSize screen) {
    const double zoom = std::min(screen.width() / 576.0, screen.height() / 424.0);
    return {zoom, QPoint((screen.width() - zoomedEdge(576, zoom)) / 2,
                         (screen.height() - zoomedEdge(424, zoom)) / 2)};
}

// Both edges are rounded before subtracting, so boxes that touch at 1x still touch when zoomed.
// For example, x 30 and width 132 at zoom 1.5 give left 45, right 243 and width 198.
QRect FullScreenZoom::box(const QRect& layoutBox) const {
    const int left = zoomedEdge(layoutBox.x(), zoom);
    const int top = zoomedEdge(layoutBox.y(), zoom);
    return QRect(left, top, zoomedEdge(layoutBox.x() + layoutBox.width(), zoom) - left,
                 zoomedEdge(layoutBox.y() + layoutBox.height(), zoom) - top)
        .translated(origin);
}

// Waits up to 5s for the yellow field to sit near its zoomed place, then checks the zoomed title
// and that no red shows in the left margin. The frame it checked is returned.
QImage expectZoomedLayout(const GrabWindow& grab, const QRect& normalField,
                          const FullScreenZoom& zoom) {
    // The field's edges, as drawn inside the arena's border at 1x, land zoomed in the zoomed
    // arena; the border is round(zoom) pixels wide where it is 1 at 1x.
    const QRect arena = zoom.box({arenaLeft, arenaTop, 500, 300});
    const auto at = [&](int v) { return zoomedEdge(v, zoom.zoom); };
    // The field's corners are taken relative to the arena and zoomed. right() and bottom() are
    // QRect's inclusive edges, so the expected rectangle is built from corners rather than from a
    // size.
    const QRect expected(
        arena.topLeft() + QPoint(at(normalField.left() - arenaLeft), at(normalField.top() - arenaTop)),
        arena.topLeft() +
            QPoint(at(normalField.right() - arenaLeft), at(normalField.bottom() - arenaTop)));
    // Each corner may be off by this Manhattan distance; at zoom 2.547 that is ceil(5.09) = 6
    // pixels.
    const int slack = static_cast<int>(std::ceil(2 * zoom.zoom));
    const auto zoomedField = [&](const QImage& f) {
        const std::optional<QRect> field = yellowField(f);
        return field && (field->topLeft() - expected.topLeft()).manhattanLength() <= slack &&
               (field->bottomRight() - expected.bottomRight()).manhattanLength() <= slack;
    };
    const QImage frame = waitForFrame(grab, zoomedField, 5s);
    const std::optional<QRect> field = yellowField(frame);
    EXPECT_TRUE(zoomedField(frame))
        << "the field is at " << (field ? field->x() : -1) << "," << (field ? field->y() : -1)
        << " " << (field ? field->width() : 0) << "x" << (field ? field->height() : 0)
        << ", not near " << expected.x() << "," << expected.y() << " " << expected.width() << "x"
        << expected.height();
    const QRect title = zoom.box({30, 10, 132, 35});
    // The red threshold scales with the title's area: 400 at 1x and 1600 at zoom 2.
    EXPECT_GT(redPixels(frame, title), static_cast<int>(400 * zoom.zoom * zoom.zoom))
        << "no zoomed title";
    // Only a centred picture with a left margin has a strip to check.
    if (zoom.origin.x() > 0) {
        EXPECT_EQ(redPixels(frame, QRect(0, 0, zoom.origin.x(), frame.height())), 0)
            << "something red left of the centred content";
    }
    step("zoom " + std::to_string(zoom.zoom) + ", content from " + std::to_string(zoom.origin.x()) +
         "," + std::to_string(zoom.origin.y()) + ", field " +
         std::to_string(field ? field->width() : 0) + "x" +
         std::to_string(field ? field->height() : 0));
    return frame;
}

// Uses the title box at 1x, with no zoom or origin applied.
int titleRedPixels(const QImage& window) { return redPixels(window, QRect(30, 10, 132, 35)); }
