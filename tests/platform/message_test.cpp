// SPDX-License-Identifier: GPL-3.0-or-later
// The notices and the error report as the player sees them: their text, their owner and their zoom.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/error_report.h"
#include "platform/modal_message.h"
#include "platform/zoom.h"
#include "tests/support/modal_script.h"

// A full stop is added only when the last character sorts after '.'. '!', ' ', '-' and ')' come
// before it and leave the text as it is, '/' comes after it and gets one, and an empty text stays
// empty.
TEST(FullStopTest, IsAddedUnlessTheTextEndsInAFullStopOrBelowIt) {
    const struct { const char* text; const char* shown; } cases[] = {
        {"Disk full", "Disk full."},
        {"I/O error 28", "I/O error 28."},
        {"Read beyond end of file.", "Read beyond end of file."},
        {"Bad name!", "Bad name!"},       // '!' sorts before '.'
        {"trailing space ", "trailing space "},
        {"dash-", "dash-"},
        {"closing)", "closing)"},
        {"slash/", "slash/."},          // '/' sorts after '.'
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withFullStop(QString::fromUtf8(c.text)).toStdString(), c.shown) << c.text;
    }
}

// The box is checked while it is open, inside the script's step. The recorded title, text and icon
// are then checked after ShowMessage returns.
TEST(ModalMessageTest, ShowsPlainTextTitledVeltrixWithoutAnIcon) {
    ModalScript script;
    script.then([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->buttons().size(), 1);
        EXPECT_EQ(box->buttons().front()->text(), "OK");
        script.record(modal);
        QTest::keyClick(modal, Qt::Key_Escape);  // Esc presses OK too
    });
    ShowMessage(nullptr, "game over\ryour score was 12 <b>x</b>");
    ASSERT_EQ(script.seenBoxes().size(), 1u);
    const SeenBox& seen = script.seenBoxes().front();
    EXPECT_EQ(seen.title, "Veltrix");
    // The carriage return comes out as a line break. The markup is shown literally, since the box
    // uses plain text.
    EXPECT_EQ(seen.text, "game over\nyour score was 12 <b>x</b>");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
}

// The throw ends the handler there, so after stays false. The exception's message is shown with a
// full stop added, under the Veltrix title, with the critical icon.
TEST(ErrorReportTest, AFailingHandlerIsAbandonedAndReportedWithAStopSign) {
    ModalScript script;
    script.thenAnswerMessage();
    bool before = false;
    bool after = false;
    guarded(nullptr, [&] {
        before = true;
        throw std::runtime_error("File access denied");
        after = true;
    });
    EXPECT_TRUE(before);
    EXPECT_FALSE(after);
    ASSERT_EQ(script.seenBoxes().size(), 1u);
    EXPECT_EQ(script.seenBoxes().front().text, "File access denied.");
    EXPECT_EQ(script.seenBoxes().front().title, "Veltrix");
    EXPECT_EQ(script.seenBoxes().front().icon, QMessageBox::Critical);
}

// With no throw the handler runs once and no modal box is left open.
TEST(ErrorReportTest, AHandlerThatSucceedsShowsNothing) {
    int runs = 0;
    guarded(nullptr, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Notices opened from the owner, from a control inside it, or from an unshown dialog belonging to
// it all get the owner as both parent and transient parent. Every notice, owned or not, is centred
// on the primary screen's available area to within 2 pixels.
TEST(ModalMessageTest, BelongsToTheShownWindowItIsOpenedFromAndComesUpInTheScreensMiddle) {
    auto owner = std::make_unique<QWidget>();
    owner->setGeometry(0, 0, 200, 100);  // far from the middle, so a box centred over it shows
    owner->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(owner.get()));
    QWidget* const control = new QWidget(owner.get());
    // A window not shown yet, opened from the owner: its notices belong to the owner.
    QWidget* const hidden = new QWidget(owner.get(), Qt::Dialog);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();

    struct Seen { QWidget* parent; QWindow* transientParent; QPoint centre; };
    auto showAndLook = [](QWidget* parent) {
        Seen seen{};
        ModalScript script;
        // The geometry is read inside the step, while the box still exists, before it is answered.
        script.then([&](QWidget* modal) {
            seen = {modal->parentWidget(),
                    modal->windowHandle() ? modal->windowHandle()->transientParent() : nullptr,
                    modal->frameGeometry().center()};
            ModalScript::answer(modal);
        });
        ShowMessage(parent, "you have a high score");
        EXPECT_TRUE(script.finished());
        return seen;
    };

    const Seen unowned = showAndLook(nullptr);
    const Seen owned = showAndLook(owner.get());
    const Seen fromControl = showAndLook(control);
    const Seen fromHidden = showAndLook(hidden);

    EXPECT_EQ(unowned.parent, nullptr);
    ASSERT_NE(owner->windowHandle(), nullptr);
    for (const Seen& seen : {owned, fromControl, fromHidden}) {
        EXPECT_EQ(seen.parent, owner.get());
        EXPECT_EQ(seen.transientParent, owner->windowHandle());
    }
    for (const Seen& seen : {unowned, owned, fromControl, fromHidden}) {
        EXPECT_LE((seen.centre - screenCentre).manhattanLength(), 2)
            << "centred at " << seen.centre.x() << "," << seen.centre.y();
    }
}

namespace {

// A window zoomed as the main window is in full screen.
class ZoomedTestWindow final : public QWidget, public ZoomedWindow {
public:
    Zoom zoom;
    Zoom windowZoom() const override { return zoom; }
};

}  // namespace

// Notices and error reports take the zoom of the window they are opened from, or of the window
// that lies under it; opened from no window, or from one that is not zoomed, they are at 1x.
TEST(ModalMessageTest, TakesTheZoomOfTheWindowItIsOpenedFrom) {
    ZoomedTestWindow zoomed;
    zoomed.zoom = Zoom{2.5};
    zoomed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&zoomed));
    QWidget* const control = new QWidget(&zoomed);
    QWidget plain;
    // The application font's pixel size at 1x, the base for every expected size below.
    const int pixels = QFontInfo(QApplication::font()).pixelSize();

    std::vector<int> fonts;
    ModalScript script;
    // One answering step for each of the five boxes shown below, recording each box's font size.
    for (int i = 0; i < 5; ++i) {
        script.then([&](QWidget* modal) {
            fonts.push_back(QFontInfo(modal->font()).pixelSize());
            ModalScript::answer(modal);
        });
    }
    ShowMessage(&zoomed, "game over");
    // Opened from a child control, the report takes the 2.5x zoom of the window the control lies
    // in.
    guarded(control, [] { throw std::runtime_error("Disk full"); });
    ShowMessage(nullptr, "game over");
    ShowMessage(&plain, "game over");
    // A default Zoom gives the plain size, as the last expected entry shows.
    zoomed.zoom = Zoom{};
    ShowMessage(&zoomed, "game over");
    ASSERT_TRUE(script.finished());
    EXPECT_EQ(fonts, (std::vector<int>{Zoom{2.5}.at(pixels), Zoom{2.5}.at(pixels), pixels, pixels,
                                       pixels}));
}
