// A private PulseAudio server for the tests that listen to the game: a null sink whose monitor is
// recorded with parec, in a runtime folder of the test's own, started and stopped by the test by
// its process id. Its clients are pointed at it alone and never start a server themselves.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/child_process.h"

class PulseSession {
public:
    // The sink's rate; the recording is one channel at this rate.
    static constexpr int rate = 48000;

    PulseSession();
    ~PulseSession();
    PulseSession(const PulseSession&) = delete;
    PulseSession& operator=(const PulseSession&) = delete;

    bool ok() const { return ready_; }
    // What a client needs to play here, SDL's driver pinned to PulseAudio.
    Environment clientEnvironment() const;
    // Sets the same in this process, for a player the test runs itself.
    void enterAsClient() const;

    // pactl's output, or nothing when it failed.
    std::optional<std::string> pactl(const std::vector<std::string>& args) const;
    // The properties of the streams playing on the sink now, as `pactl list sink-inputs` shows.
    std::string sinkInputs() const;
    // The server dies at once, as when it crashes.
    void kill();

    // The sink's monitor recorded from now on, until stopRecording.
    bool startRecording();
    // The samples recorded so far, and how many arrive now.
    std::vector<double> recorded() const;
    std::size_t recordedFrames() const;
    void stopRecording();

private:
    std::filesystem::path folder_;
    std::optional<ChildProcess> server_;
    std::optional<ChildProcess> recorder_;
    int recordingFd_ = -1;
    bool ready_ = false;
};

// A sound file as the sink hears it: one channel at the sink's rate, converted by sox.
std::vector<double> soundAtSinkRate(const std::filesystem::path& wav);

// The places where a sound starts in a recording: the first audible sample after each stretch of
// at least `gapMs` of silence.
std::vector<std::size_t> onsets(const std::vector<double>& recording, int gapMs = 60);

// How alike the recording from `at` is to a sound (1 is the same shape, volume aside), searched a
// few milliseconds either way.
double likeness(const std::vector<double>& recording, std::size_t at,
                const std::vector<double>& sound);

bool anyAudible(const std::vector<double>& samples);
