// SPDX-License-Identifier: GPL-3.0-or-later
// A private sound server for the tests that listen to the game, PulseAudio or PipeWire (pipewire,
// WirePlumber on a session bus of its own, and pipewire-pulse, which clients speak to as to
// PulseAudio): a null sink whose monitor is recorded with parec, in a runtime folder of the test's
// own, every process started by hand and stopped by the test by its process id. Its clients are
// pointed at it alone and never start a server themselves. The server keeps the volumes set for
// a stream and gives them back to the next stream of the same application (PulseAudio's
// module-stream-restore, WirePlumber's restore-stream).
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/child_process.h"

enum class SoundServer { pulseAudio, pipeWire };

// The programs a server needs, or nothing when all are there.
const char* missingForServer(SoundServer server);
const char* serverName(SoundServer server);

class PulseSession {
public:
    // The sink's rate; the recording is one channel at this rate.
    static constexpr int rate = 48000;

    explicit PulseSession(SoundServer server = SoundServer::pulseAudio);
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
    // The numbers of the streams an application plays on the sink now, by its name.
    std::vector<int> streamsOf(const std::string& applicationName) const;
    // The server dies at once, as when it crashes; start brings it back, its sink again.
    void kill();
    bool start();
    // Every process of the server (not its session bus) stopped with SIGSTOP, as a server that hangs or is swapped out
    // looks to its clients, and let go on with SIGCONT.
    void freeze();
    void thaw();

    // The sink's monitor recorded from now on, until stopRecording.
    bool startRecording();
    // The samples recorded so far, and how many arrive now.
    std::vector<double> recorded() const;
    std::size_t recordedFrames() const;
    void stopRecording();

private:
    Environment serverEnvironment() const;
    std::filesystem::path socketPath() const;
    void startProcess(const std::vector<std::string>& argv);
    bool waitForServer();
    std::size_t firstServerProcess() const;

    SoundServer kind_;
    std::filesystem::path folder_;
    std::vector<std::unique_ptr<ChildProcess>> processes_;  // in the order started
    std::optional<ChildProcess> recorder_;
    int recordingFd_ = -1;
    bool ready_ = false;
    bool frozen_ = false;
};

// A sound file as the sink hears it: one channel at the sink's rate, converted by sox.
std::vector<double> soundAtSinkRate(const std::filesystem::path& wav);

// The places where a sound starts in a recording: the first audible sample after each stretch of
// at least `gapMs` of silence.
std::vector<std::size_t> onsets(const std::vector<double>& recording, int gapMs = 60);

// How alike the recording from `at` is to a sound (1 is the same shape, volume aside), searched
// up to 30 ms either way.
double likeness(const std::vector<double>& recording, std::size_t at,
                const std::vector<double>& sound);

bool anyAudible(const std::vector<double>& samples);
