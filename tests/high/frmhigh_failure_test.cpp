// SPDX-License-Identifier: GPL-3.0-or-later
// Score files that fail: a table that cannot be loaded shows nothing and reaches the caller; a
// save that fails is reported while the dialog stays open for reading and stores nothing.
#include <gtest/gtest.h>

#include <QTest>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "frmhigh_test_support.h"
#include "high/score_file_error.h"
#include "platform/error_report.h"
#include "score_test_support.h"
#include "tests/support/modal_script.h"

namespace {

struct LoadCase {
    const char* label;
    std::function<void(TFrmhigh&)> open;
};

class ShortScoreFile : public DialogTest, public ::testing::WithParamInterface<LoadCase> {
protected:
    // Two and a half records.
    ShortScoreFile() { writeBytes("veltrix.score", short_); }

    const Bytes short_ = concat({recordBytes("Ann", 300), recordBytes("Bob", 200), Bytes(6, 0)});
};

TEST_P(ShortScoreFile, RaisesBeforeAnythingShowsAndIsReportedByTheGuard) {
    ModalScript script;  // nothing scripted: a box or the dialog would fail the test
    int code = 0;
    std::string text;
    try {
        GetParam().open(Frmhigh);
        ADD_FAILURE() << "no error";
    } catch (const ScoreFileError& e) {
        code = e.code();
        text = e.what();
    }
    EXPECT_EQ(code, 100);
    EXPECT_EQ(text, "Read beyond end of file");
    EXPECT_TRUE(script.seenBoxes().empty());
    EXPECT_FALSE(Frmhigh.isVisible());
    EXPECT_EQ(Frmhigh.scores().scorefile(), "veltrix");

    // The main window's handler runs it inside the guard: the report, and still no dialog.
    script.thenAnswerMessage();
    guarded(nullptr, [&] { GetParam().open(Frmhigh); });
    EXPECT_TRUE(script.finished());
    ASSERT_EQ(script.seenBoxes().size(), 1u);
    EXPECT_EQ(script.seenBoxes()[0].title, "Veltrix");
    EXPECT_EQ(script.seenBoxes()[0].text, "Read beyond end of file.");
    EXPECT_EQ(script.seenBoxes()[0].icon, QMessageBox::Critical);
    EXPECT_FALSE(Frmhigh.isVisible());
    EXPECT_EQ(readBytes("veltrix.score"), short_);
}

INSTANTIATE_TEST_SUITE_P(
    Openings, ShortScoreFile,
    ::testing::Values(LoadCase{"Viewing", [](TFrmhigh& d) { d.viewscores("veltrix"); }},
                      LoadCase{"SendingAScore", [](TFrmhigh& d) { d.sendscore("veltrix", 1000); }}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.label); });

// The real calls, except that a write can be made to find the disk full.
class FullDisk : public ScoreFileOps {
public:
    ssize_t write(int fd, const void* buf, std::size_t count) override {
        if (full) {
            errno = ENOSPC;
            return -1;
        }
        return ScoreFileOps::write(fd, buf, count);
    }

    bool full = false;
};

struct SaveCase {
    const char* label;
    std::function<void(FullDisk&)> arrange;
    int slot;           // where the entry ranks in the table as loaded
    const char* report;
};

// The bytes of a score file, or none when a directory stands in its place.
Bytes fileBytes(const std::string& path) {
    return std::filesystem::is_regular_file(path) ? readBytes(path) : Bytes{};
}

Bytes oldTable() {
    std::vector<Bytes> records;
    for (int i = 0; i < 10; ++i) {
        records.push_back(recordBytes("Old", 100 - i));
    }
    return concat(records);
}

class FailedSave : public ::testing::TestWithParam<SaveCase> {
protected:
    ScratchDir scratch;
    FullDisk ops;
    TFrmhigh Frmhigh{ops};
};

TEST_P(FailedSave, IsReportedWhileTheDialogStaysOpenForReading) {
    const SaveCase& c = GetParam();
    c.arrange(ops);
    const std::vector<std::string> before = dirEntries();
    const Bytes oldBytes = fileBytes("veltrix.score");

    ModalScript script;
    bool openAfterReport = false;
    bool panelAfterReport = true;
    QWidget* focusAfterReport = nullptr;
    QString rankedLine;
    script.thenAnswerMessage()  // you have a high score
        .then([&](QWidget* modal) {
            TFrmhigh* dialog = asDialog(modal);
            ASSERT_NE(dialog, nullptr);
            type(*dialog, "Zoe");
            press(*dialog, Qt::Key_Return);  // the report comes up inside the save
            if (!expectBoxesSoFar(script, 2, *dialog)) {
                return;
            }
            openAfterReport = dialog->isVisible();
            panelAfterReport = dialog->ui().pnlNewhigh->isVisible();
            focusAfterReport = dialog->focusWidget();
            rankedLine = listLines(*dialog).value(c.slot - 1);
            // Back to viewing: the dialog closes at the first request. Still in this step, as a
            // step of its own could start while the report is still closing.
            QTest::mouseClick(dialog->ui().btnclose, Qt::LeftButton);
            expectClosed(*dialog);
        })
        .thenAnswerMessage();  // the report, inside the save
    Frmhigh.sendscore("veltrix", 95);

    EXPECT_TRUE(script.finished());
    EXPECT_FALSE(Frmhigh.isVisible());
    ASSERT_EQ(script.seenBoxes().size(), 2u);
    EXPECT_EQ(script.seenBoxes()[1].text, c.report);
    EXPECT_EQ(script.seenBoxes()[1].icon, QMessageBox::Critical);
    EXPECT_TRUE(openAfterReport);
    EXPECT_FALSE(panelAfterReport);
    EXPECT_EQ(focusAfterReport, Frmhigh.ui().btnclose);
    EXPECT_EQ(rankedLine, "Zoe = 95");  // the list was refreshed before the save

    // Nothing of the entry reached the disk, and no half-written file was left behind.
    EXPECT_EQ(dirEntries(), before);
    EXPECT_EQ(fileBytes("veltrix.score"), oldBytes);
    ops.full = false;
    ScoreTable stored;
    stored.loadscores("veltrix");
    for (int i = 1; i <= 10; ++i) {
        EXPECT_NE(stored[i].name(), "Zoe") << "slot " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FailedSave,
    ::testing::Values(
        SaveCase{"DirectoryInTheFilesPlace",
                 [](FullDisk&) { std::filesystem::create_directory("veltrix.score"); }, 9,
                 "File access denied."},
        SaveCase{"DiskFull",
                 [](FullDisk& ops) {
                     writeBytes("veltrix.score", oldTable());
                     ops.full = true;
                 },
                 6, "Disk full."}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.label); });

}  // namespace
