// SPDX-License-Identifier: GPL-3.0-or-later
// How system errors become the codes and texts of the error report.
#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "high/score_file_error.h"
#include "score_test_support.h"

namespace {

struct ErrnoCase {
    const char* label;
    int err;
    int code;
    const char* text;
};

class ScoreFileErrnoTable : public ::testing::TestWithParam<ErrnoCase> {};

TEST_P(ScoreFileErrnoTable, GivesTheGamesCodeAndText) {
    const ErrnoCase& c = GetParam();
    const ScoreFileError e = ScoreFileError::fromErrno(c.err);
    EXPECT_EQ(e.code(), c.code);
    EXPECT_STREQ(e.what(), c.text);
    EXPECT_EQ(scoreFileCodeForErrno(c.err), c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ScoreFileErrnoTable,
    ::testing::Values(ErrnoCase{"ENOENT", ENOENT, 2, "File not found"},
                      ErrnoCase{"ENAMETOOLONG", ENAMETOOLONG, 3, "Invalid filename"},
                      ErrnoCase{"EINVAL", EINVAL, 3, "Invalid filename"},
                      ErrnoCase{"ENOTDIR", ENOTDIR, 3, "Invalid filename"},
                      ErrnoCase{"EMFILE", EMFILE, 4, "Too many open files"},
                      ErrnoCase{"ENFILE", ENFILE, 4, "Too many open files"},
                      ErrnoCase{"EACCES", EACCES, 5, "File access denied"},
                      ErrnoCase{"EPERM", EPERM, 5, "File access denied"},
                      ErrnoCase{"EROFS", EROFS, 5, "File access denied"},
                      ErrnoCase{"EISDIR", EISDIR, 5, "File access denied"},
                      ErrnoCase{"ENOSPC", ENOSPC, 101, "Disk full"},
                      ErrnoCase{"EDQUOT", EDQUOT, 101, "Disk full"},
                      // Unlisted errors read their number, under codes of their own, even
                      // one whose number equals a listed code.
                      ErrnoCase{"EIO", EIO, 1005, "I/O error 5"},
                      ErrnoCase{"ESRCH", ESRCH, 1003, "I/O error 3"},
                      ErrnoCase{"EBUSY", EBUSY, 1016, "I/O error 16"},
                      ErrnoCase{"ENETDOWN", ENETDOWN, 1100, "I/O error 100"},
                      // A call that would block is not another game holding the table's lock.
                      ErrnoCase{"EWOULDBLOCK", EWOULDBLOCK, 1011, "I/O error 11"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ScoreFileError, CodesOfTheGameCarryTheirTexts) {
    const std::pair<int, const char*> cases[] = {
        {2, "File not found"},   {3, "Invalid filename"},        {4, "Too many open files"},
        {5, "File access denied"}, {100, "Read beyond end of file"}, {101, "Disk full"},
        {103, "I/O error 103"},  {1005, "I/O error 5"},        {-1, "Score file in use"},
    };
    for (const auto& [code, text] : cases) {
        const ScoreFileError e(code);
        EXPECT_EQ(e.code(), code);
        EXPECT_STREQ(e.what(), text);
        const std::runtime_error& asRuntime = e;
        EXPECT_STREQ(asRuntime.what(), text);
    }
}

// The report is handed the words and the number apart, to translate the words and place the
// number as the language does.
TEST(ScoreFileError, HandsTheReportItsWordsAndNumberApart) {
    const ScoreFileError unlisted = ScoreFileError::fromErrno(EIO);
    EXPECT_STREQ(unlisted.words().words(), "I/O error %1");
    EXPECT_TRUE(unlisted.words().hasNumber());
    EXPECT_EQ(unlisted.words().number(), EIO);
    for (const int code : {ScoreFileError::diskFull, ScoreFileError::fileInUse}) {
        const ScoreFileError listed(code);
        EXPECT_STREQ(listed.words().words(), listed.what());
        EXPECT_FALSE(listed.words().hasNumber());
    }
}

// A code says which error it is: no two errors share one. The clashes to keep out: the lock with
// EAGAIN, and unlisted errnos with the runtime's codes (EIO with "File access denied", ESRCH
// with "Invalid filename").
TEST(ScoreFileError, NoTwoErrorsShareACode) {
    std::vector<ScoreFileError> errors;
    for (const int code :
         {ScoreFileError::fileNotFound, ScoreFileError::invalidFilename,
          ScoreFileError::tooManyOpenFiles, ScoreFileError::accessDenied,
          ScoreFileError::readBeyondEnd, ScoreFileError::diskFull, ScoreFileError::fileInUse}) {
        errors.emplace_back(code);
    }
    for (int err = 1; err < 4096; ++err) {  // every errno Linux can give
        errors.push_back(ScoreFileError::fromErrno(err));
    }
    std::map<int, std::string> textOfCode;
    for (const ScoreFileError& e : errors) {
        const auto [known, added] = textOfCode.emplace(e.code(), e.what());
        EXPECT_EQ(known->second, e.what()) << "code " << e.code() << " names two errors";
    }
}

}  // namespace
