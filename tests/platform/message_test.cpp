// The notices and the error report as the player sees them.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>
#include <stdexcept>

#include "platform/error_report.h"
#include "platform/modal_message.h"
#include "tests/support/modal_script.h"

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
    ShowMessage("game over\ryour score was 12 <b>x</b>");
    ASSERT_EQ(script.seenBoxes().size(), 1u);
    const SeenBox& seen = script.seenBoxes().front();
    EXPECT_EQ(seen.title, "Veltrix");
    EXPECT_EQ(seen.text, "game over\nyour score was 12 <b>x</b>");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
}

TEST(ErrorReportTest, AFailingHandlerIsAbandonedAndReportedWithAStopSign) {
    ModalScript script;
    script.thenAnswerMessage();
    bool before = false;
    bool after = false;
    guarded([&] {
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

TEST(ErrorReportTest, AHandlerThatSucceedsShowsNothing) {
    int runs = 0;
    guarded([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ModalMessageTest, BelongsToItsOwnerWhileTheOwnerLivesAndComesUpInTheScreensMiddle) {
    auto owner = std::make_unique<QWidget>();
    owner->setGeometry(0, 0, 200, 100);  // far from the middle, so a box centred over it shows
    owner->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(owner.get()));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();

    struct Seen { QWidget* parent; QWindow* transientParent; QPoint centre; };
    auto showAndLook = [] {
        Seen seen{};
        ModalScript script;
        script.then([&](QWidget* modal) {
            seen = {modal->parentWidget(),
                    modal->windowHandle() ? modal->windowHandle()->transientParent() : nullptr,
                    modal->frameGeometry().center()};
            ModalScript::answer(modal);
        });
        ShowMessage("you have a high score");
        EXPECT_TRUE(script.finished());
        return seen;
    };

    const Seen unowned = showAndLook();
    setMessageOwner(owner.get());
    const Seen owned = showAndLook();
    const QWidget* ownerWidget = owner.get();
    const QWindow* ownerWindow = owner->windowHandle();
    owner.reset();
    const Seen afterOwner = showAndLook();

    EXPECT_EQ(unowned.parent, nullptr);
    EXPECT_EQ(owned.parent, ownerWidget);
    ASSERT_NE(ownerWindow, nullptr);
    EXPECT_EQ(owned.transientParent, ownerWindow);
    EXPECT_EQ(afterOwner.parent, nullptr);  // the owner is forgotten with it
    for (const Seen& seen : {unowned, owned, afterOwner}) {
        EXPECT_LE((seen.centre - screenCentre).manhattanLength(), 2)
            << "centred at " << seen.centre.x() << "," << seen.centre.y();
    }
}
