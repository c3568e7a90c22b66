// SPDX-License-Identifier: GPL-3.0-or-later
// The errno table of the score files and the texts of their error codes. The table from code to
// text lives here, beside the codes; the error report (platform/, which the dialog links) only
// translates the words it is handed, so it needs no header of this room.
#include "high/score_file_error.h"

#include <cerrno>

#include "game/translatable.h"

namespace {

struct ErrnoCode {
    int err;
    int code;
};

constexpr ErrnoCode errnoTable[] = {
    {ENOENT, ScoreFileError::fileNotFound},
    {ENAMETOOLONG, ScoreFileError::invalidFilename},
    {EINVAL, ScoreFileError::invalidFilename},
    {ENOTDIR, ScoreFileError::invalidFilename},
    {EILSEQ, ScoreFileError::invalidFilename},
    {EMFILE, ScoreFileError::tooManyOpenFiles},
    {ENFILE, ScoreFileError::tooManyOpenFiles},
    {EACCES, ScoreFileError::accessDenied},
    {EPERM, ScoreFileError::accessDenied},
    {EROFS, ScoreFileError::accessDenied},
    {EISDIR, ScoreFileError::accessDenied},
    {ENOSPC, ScoreFileError::diskFull},
    {EDQUOT, ScoreFileError::diskFull},
};

// Zero when the errno has no code of its own.
int listedCode(int err) {
    for (const ErrnoCode& entry : errnoTable) {
        if (entry.err == err) {
            return entry.code;
        }
    }
    return 0;
}

// The table from code to the words the error report shows, in English: the report translates
// them and places the number.
PlayerWords wordsFor(int code) {
    switch (code) {
    case ScoreFileError::fileNotFound:
        return PlayerWords(TRANSLATABLE("ErrorReport", "File not found"));
    case ScoreFileError::invalidFilename:
        return PlayerWords(TRANSLATABLE("ErrorReport", "Invalid filename"));
    case ScoreFileError::tooManyOpenFiles:
        return PlayerWords(TRANSLATABLE("ErrorReport", "Too many open files"));
    case ScoreFileError::accessDenied:
        return PlayerWords(TRANSLATABLE("ErrorReport", "File access denied"));
    case ScoreFileError::readBeyondEnd:
        return PlayerWords(TRANSLATABLE("ErrorReport", "Read beyond end of file"));
    case ScoreFileError::diskFull:
        return PlayerWords(TRANSLATABLE("ErrorReport", "Disk full"));
    case ScoreFileError::fileInUse:
        return PlayerWords(TRANSLATABLE("ErrorReport", "Score file in use"));
    default: {
        const int number =
            code >= ScoreFileError::systemErrorBase ? code - ScoreFileError::systemErrorBase : code;
        return PlayerWords(TRANSLATABLE("ErrorReport", "I/O error %1"), number);
    }
    }
}

}  // namespace

ScoreFileError::ScoreFileError(int code) : PlayerError(wordsFor(code)), code_(code) {}

ScoreFileError ScoreFileError::fromErrno(int err) {
    return ScoreFileError(scoreFileCodeForErrno(err));
}

int scoreFileCodeForErrno(int err) {
    const int code = listedCode(err);
    return code != 0 ? code : ScoreFileError::systemErrorCode(err);
}
