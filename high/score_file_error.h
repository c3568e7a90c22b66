// The one error a score file can raise: the code and text the player sees in the error report.
#pragma once

#include <cerrno>

#include "game/player_error.h"

class ScoreFileError : public PlayerError {
public:
    static constexpr int fileNotFound = 2;
    static constexpr int invalidFilename = 3;
    static constexpr int tooManyOpenFiles = 4;
    static constexpr int accessDenied = 5;
    static constexpr int readBeyondEnd = 100;
    static constexpr int diskFull = 101;
    // Another game holds the lock on the table's folder and does not let go of it.
    static constexpr int fileInUse = EWOULDBLOCK;

    // The error for one of the codes above; any other code N reads "I/O error N".
    explicit ScoreFileError(int code);

    // The error for a failed system call. Unlisted errno values keep their own number, so
    // EIO (5) reads "I/O error 5" and is not taken for "File access denied".
    static ScoreFileError fromErrno(int err);

    int code() const noexcept { return code_; }

private:
    ScoreFileError(int code, const PlayerWords& words);

    int code_;
};

// The code a failed system call is reported under: the errno table in one place.
int scoreFileCodeForErrno(int err);
