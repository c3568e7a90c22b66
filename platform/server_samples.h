// SPDX-License-Identifier: GPL-3.0-or-later
// The cues' sounds played from the sound server's own sample cache, through libpulse (PulseAudio,
// or pipewire-pulse on a PipeWire desktop): the seven sounds are uploaded once a connection is
// made, and each cue then asks the server to play one. Between cues no stream is open, so
// neither the game nor the server wakes for sound. Each sound the server plays is a stream of its
// own carrying the game's name, id and icon and no role, played at whatever volume the server
// keeps for Veltrix.
#pragma once

#include <array>
#include <chrono>
#include <vector>

#include "platform/pulse_runtime.h"
#include "platform/sound_output.h"

class ServerSamples final : public SoundOutput {
public:
    explicit ServerSamples(const PulseRuntime& pa) : pa_(pa) {}
    ~ServerSamples() override { close(); }
    ServerSamples(const ServerSamples&) = delete;
    ServerSamples& operator=(const ServerSamples&) = delete;

    // Connects to the server the desktop names (never starting one) and uploads the sounds.
    bool open() override;
    void play(Cue cue) override;
    void stop() override;
    bool playing() override;
    void close() override;

private:
    using Clock = std::chrono::steady_clock;

    bool connect();
    bool upload(Cue cue);
    // Each waits on the loop, its lock held, for the state wanted; false when it failed instead.
    bool waitForContext();
    bool waitForStream(pa_stream* stream, pa_stream_state_t wanted);
    // Waits on the loop, its lock held, for the server's answer to `op` (or the connection's
    // end), then lets go of it.
    void finish(pa_operation* op);
    // For libpulse's callbacks, on the loop's thread: wakes the worker waiting in one of the
    // above.
    static void wakeWorker(void* self);

    PulseRuntime pa_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    // The streams of the sounds playing now, as the server numbers them; added from the loop's
    // thread, under its lock.
    std::vector<std::uint32_t> playingStreams_;
    // The requests to play whose answer (the stream's number) may not have come yet.
    std::vector<pa_operation*> pendingPlays_;
    Clock::time_point quietAt_{};  // when the last sound asked for has ended
};
