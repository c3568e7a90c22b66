// SPDX-License-Identifier: GPL-3.0-or-later
// The cues' sounds played from the sound server's own sample cache, through libpulse (PulseAudio,
// or pipewire-pulse on a PipeWire desktop): the seven sounds are uploaded once a connection is
// made, and each cue then asks the server to play one. Between cues no stream is open, so
// neither the game nor the server wakes for sound. Each sound the server plays is a stream of its
// own carrying the game's name, id and icon and no role, played at whatever volume the server
// keeps for Veltrix.
//
// A server that is stopped or swapped out answers nothing, and libpulse would wait half a minute
// for it: every step here (connecting, uploading the sounds, each play's answer, each kill's
// answer) has a deadline of the game's own instead. A server that misses one is let go: what is
// pending is cancelled and the connection closed, and the output counts as lost. So is a
// connection that fails, the server gone.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "sound/cue_sound_table.h"
#include "sound/pulse_runtime.h"
#include "sound/sound_output.h"

class ServerSamples final : public SoundOutput {
public:
    // How long the server has for each step.
    static constexpr std::chrono::milliseconds deadline{1000};

    // `wentAway` is called, on libpulse's thread, when an open connection fails.
    ServerSamples(const PulseRuntime& pa, const CueSoundTable& sounds,
                  std::function<void()> wentAway);
    ~ServerSamples() override { close(); }
    ServerSamples(const ServerSamples&) = delete;
    ServerSamples& operator=(const ServerSamples&) = delete;

    // Connects to the server the desktop names (never starting one) and uploads the sounds.
    Opened open() override;
    void play(Cue cue) override;
    void stop() override;
    bool playing() override;
    bool lost() const override { return lost_; }
    void close() override;

private:
    using Clock = std::chrono::steady_clock;
    // How a wait for the server ended.
    enum class Wait { done, failed, late };
    enum class Step { pending, done, failed };
    struct Request {
        pa_operation* op;
        Clock::time_point sent;
    };

    bool startLoop();
    Wait connect();
    // The stream that carries the cue's sound into the cache, asked for; null when refused.
    pa_stream* uploadStream(Cue cue);
    Wait upload(Cue cue, Clock::time_point until);
    // Waits, the loop's lock not held, until `step` (asked under the lock) is no longer pending,
    // the connection fails or `until` passes.
    Wait waitFor(Clock::time_point until, const std::function<Step()>& step);
    // Runs `what` holding the loop's lock.
    template <typename What>
    auto locked(What what);

    // The parts of a play.
    bool answeredInTime();
    void forgetAnswered();
    pa_operation* askToPlay(Cue cue);
    static void streamStarted(pa_context*, std::uint32_t stream, void* self);

    void waitForKills();
    // Lets go of a server that missed a deadline: cancels what is pending and disconnects.
    void drop();
    void cancelPending();
    // For libpulse's callbacks, on the loop's thread: wakes the worker in waitFor.
    static void wakeWorker(void* self);
    static void contextChanged(pa_context* context, void* self);

    PulseRuntime pa_;
    const CueSoundTable& sounds_;
    std::function<void()> wentAway_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    // The streams of the sounds playing now, as the server numbers them; added from the loop's
    // thread, under its lock.
    std::vector<std::uint32_t> playingStreams_;
    // The requests to play whose answer (the stream's number) may not have come yet.
    std::vector<Request> pendingPlays_;
    Clock::time_point quietAt_{};  // when the last sound asked for has ended
    std::atomic<bool> open_{false};
    std::atomic<bool> lost_{false};

    // The worker's own wake-up, which libpulse's callbacks ring.
    std::mutex wakeMutex_;
    std::condition_variable woken_;
    std::uint64_t wakes_ = 0;
};
