// The errno table of the score files and the texts of their error codes (the error report
// shows them in the player's language).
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

std::string otherText(int code) {
    return TRANSLATABLE("ErrorReport", "I/O error ") + std::to_string(code);
}

std::string textFor(int code) {
    switch (code) {
    case ScoreFileError::fileNotFound:
        return TRANSLATABLE("ErrorReport", "File not found");
    case ScoreFileError::invalidFilename:
        return TRANSLATABLE("ErrorReport", "Invalid filename");
    case ScoreFileError::tooManyOpenFiles:
        return TRANSLATABLE("ErrorReport", "Too many open files");
    case ScoreFileError::accessDenied:
        return TRANSLATABLE("ErrorReport", "File access denied");
    case ScoreFileError::readBeyondEnd:
        return TRANSLATABLE("ErrorReport", "Read beyond end of file");
    case ScoreFileError::diskFull:
        return TRANSLATABLE("ErrorReport", "Disk full");
    case ScoreFileError::fileInUse:
        return TRANSLATABLE("ErrorReport", "Score file in use");
    default:
        return otherText(code);
    }
}

}  // namespace

ScoreFileError::ScoreFileError(int code) : ScoreFileError(code, textFor(code)) {}

ScoreFileError::ScoreFileError(int code, const std::string& text)
    : std::runtime_error(text), code_(code) {}

ScoreFileError ScoreFileError::fromErrno(int err) {
    const int code = listedCode(err);
    if (code != 0) {
        return ScoreFileError(code);
    }
    return ScoreFileError(err, otherText(err));
}

int scoreFileCodeForErrno(int err) {
    const int code = listedCode(err);
    return code != 0 ? code : err;
}
