// SPDX-License-Identifier: GPL-3.0-or-later
// A name spelled in the dialog's name box with the pad's steps, the keyboard typing in between,
// and stored with the pad's South: the place shown selected, and the name the file then holds.
#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <string>

#include "frmhigh_test_support.h"
#include "high/name_speller.h"
#include "score_test_support.h"
#include "tests/support/modal_script.h"
#include "tests/support/wait.h"

namespace {

using enum NameStep;

// Calls stepName on the dialog the given number of times, in order; a count of zero or less makes
// no call.
void steps(TFrmhigh& dialog, NameStep step, int times) {
    for (int i = 0; i < times; ++i) {
        dialog.stepName(step);
    }
}

// One way of filling in the name box: enter drives the dialog after the high-score notice,
// selected is the box's selected text just before South, and stored is the name the saved table
// then holds at index 9.
struct SpellInBoxCase {
    const char* label;
    std::function<void(TFrmhigh&)> enter;
    const char* selected;  // shown selected before South: the place
    const char* stored;
};

// Google Test prints a failing parameter through this, so the report shows the case's label rather
// than the struct's raw bytes.
void PrintTo(const SpellInBoxCase& c, std::ostream* os) {
    *os << c.label;
}

// DialogTest gives each case its own scratch working directory and a fresh dialog.
class SpellingInTheNameBox : public DialogTest,
                             public ::testing::WithParamInterface<SpellInBoxCase> {};

// sendscore first raises the high-score notice, which the script answers, then runs the dialog
// modally; the script step does its work inside that modal run and has to leave the dialog closed.
TEST_P(SpellingInTheNameBox, StoresTheNameSouthConfirms) {
    const SpellInBoxCase& c = GetParam();
    ModalScript script;
    QString selected;
    script.thenAnswerMessage()  // you have a high score
        .then([&](QWidget* modal) {
            TFrmhigh* dialog = asDialog(modal);
            ASSERT_NE(dialog, nullptr);
            c.enter(*dialog);
            // Read before South, so it is the place exactly as the steps left it.
            selected = dialog->ui().Edtname->selectedText();
            // Queued as the window queues it for the pad's South; the event loop is then spun
            // until the hidden panel shows that the entry has been ranked.
            queueConfirm(*dialog);
            ASSERT_TRUE(waitUntil([&] { return dialog->ui().pnlNewhigh->isHidden(); }));
            QTest::mouseClick(dialog->ui().btnclose, Qt::LeftButton);
            expectClosed(*dialog);
        });
    Frmhigh.sendscore("veltrix", 95);

    EXPECT_TRUE(script.finished());
    EXPECT_EQ(selected, c.selected);
    // A fresh table loaded from the file, so the check is on what was written rather than on the
    // dialog's own copy.
    ScoreTable stored;
    stored.loadscores("veltrix");
    EXPECT_EQ(stored[9].name(), c.stored);
    EXPECT_EQ(stored[9].score, 95);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, SpellingInTheNameBox,
    ::testing::Values(
        SpellInBoxCase{"SouthAloneKeepsTheOfferedName", [](TFrmhigh&) {}, "Name", "Name"},
        SpellInBoxCase{"FirstForwardSpellsFromA", [](TFrmhigh& d) { d.stepName(forward); }, "A",
                       "A"},
        SpellInBoxCase{"ForwardAndNextPlace",
                       [](TFrmhigh& d) {
                           steps(d, forward, 26);  // A, then on to Z
                           d.stepName(nextPlace);
                           steps(d, back, 23);  // space, 9 to 0, z down to o
                           d.stepName(nextPlace);
                           // The first forward at a new place at the end adds A, 25 more reach Z,
                           // and four more go on through a to e, which is left selected at place
                           // 2.
                           steps(d, forward, 31);
                       },
                       "e", "Zoe"},
        SpellInBoxCase{"SevenAtMost",
                       [](TFrmhigh& d) {
                           // Each round adds an A and moves on; after seven the name is full,
                           // further forwards add nothing, and the place rests at the end with
                           // nothing selected.
                           for (int i = 0; i < 9; ++i) {
                               d.stepName(forward);
                               d.stepName(nextPlace);
                           }
                       },
                       "", "AAAAAAA"},
        SpellInBoxCase{"RemoveAndPreviousPlaceAtTheStart",
                       [](TFrmhigh& d) {
                           type(d, "Zoey");  // over the offered name
                           // Four presses bring the place from the end of Zoey back to its start
                           // and the other two leave it there; remove then takes the Z and back
                           // turns the o into n.
                           steps(d, previousPlace, 6);
                           d.stepName(remove);
                           d.stepName(back);
                       },
                       "n", "ney"},
        SpellInBoxCase{"TypedBetweenSteps",
                       [](TFrmhigh& d) {
                           steps(d, forward, 26);  // Z
                           d.stepName(nextPlace);
                           type(d, "o");
                           d.stepName(forward);  // a new place after the typed o
                           d.stepName(nextPlace);
                           // The A spelled after the typed o was stepped past to the end, so
                           // Backspace takes it off before e is typed; previousPlace then selects
                           // the e.
                           press(d, Qt::Key_Backspace);
                           type(d, "e");
                           d.stepName(previousPlace);
                       },
                       "e", "Zoe"}),
    [](const ::testing::TestParamInfo<SpellInBoxCase>& info) {
        return std::string(info.param.label);
    });

}  // namespace
