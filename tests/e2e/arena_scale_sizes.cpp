// Run by hand under a scale factor (QT_SCALE_FACTOR=1.5 arena_scale_sizes): the arena picture's
// window in a private Xvfb shows eight frames of the busy field, and the device sizes of the
// whole computer cars in the server's pixels are counted, size by size.
#include <QApplication>
#include <QImage>
#include <QTest>

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "bench/full_field.h"
#include "draw/display.h"
#include "mainwin/arena_picture.h"
#include "tests/e2e/x_session.h"

namespace {

bool isBody(QRgb p) {
    const QRgb c = p & 0xFFFFFFu;
    return c == 0xFF0000u || c == 0x00FF00u || c == 0x0000FFu;
}

// The boxes (width, height) of the regions of one body colour that touch no edge of the image.
std::vector<std::pair<int, int>> carBoxes(const QImage& shot) {
    std::vector<std::pair<int, int>> boxes;
    std::vector<char> seen(static_cast<std::size_t>(shot.width() * shot.height()), 0);
    for (int y0 = 0; y0 < shot.height(); ++y0) {
        for (int x0 = 0; x0 < shot.width(); ++x0) {
            const QRgb colour = shot.pixel(x0, y0) & 0xFFFFFFu;
            if (!isBody(colour) || seen[static_cast<std::size_t>(y0 * shot.width() + x0)]) {
                continue;
            }
            int left = x0, right = x0, top = y0, bottom = y0;
            std::vector<std::pair<int, int>> stack{{x0, y0}};
            seen[static_cast<std::size_t>(y0 * shot.width() + x0)] = 1;
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= shot.width() || ny >= shot.height()) {
                        continue;
                    }
                    const auto at = static_cast<std::size_t>(ny * shot.width() + nx);
                    if (!seen[at] && (shot.pixel(nx, ny) & 0xFFFFFFu) == colour) {
                        seen[at] = 1;
                        stack.push_back({nx, ny});
                    }
                }
            }
            if (left > 0 && top > 0 && right < shot.width() - 1 && bottom < shot.height() - 1) {
                boxes.push_back({right - left + 1, bottom - top + 1});
            }
        }
    }
    return boxes;
}

}  // namespace

int main() {
    XSession x;
    if (!x.ok()) {
        std::fprintf(stderr, "could not start Xvfb\n");
        return 1;
    }
    qputenv("DISPLAY", QByteArray::fromStdString(x.displayName()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    int argc = 1;
    char name[] = "arena_scale_sizes";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    ArenaPicture picture(nullptr);
    picture.show();
    if (!QTest::qWaitForWindowExposed(&picture)) {
        return 1;
    }
    FullField field;
    std::map<std::pair<int, int>, int> sizes;
    for (int shot = 0; shot < 8; ++shot) {
        for (int tick = 0; tick < 25; ++tick) {
            field.tick();
        }
        display(field.state(), picture.canvas());
        picture.drawn();
        QTest::qWait(300);
        for (const auto& box : carBoxes(x.grab(picture.winId()))) {
            ++sizes[box];
        }
    }
    std::printf("scale %s, device pixel ratio %.2f:", qgetenv("QT_SCALE_FACTOR").constData(),
                picture.devicePixelRatioF());
    for (const auto& [size, count] : sizes) {
        if (count >= 5) {  // cars that overlap another make rarer, larger regions
            std::printf(" %dx%d (%d)", size.first, size.second, count);
        }
    }
    std::printf("\n");
    return 0;
}
