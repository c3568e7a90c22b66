// SPDX-License-Identifier: GPL-3.0-or-later
// Connecting to the sound server, uploading the sounds into its cache and asking it to play them.
#include "platform/server_samples.h"

#include <QResource>

#include <algorithm>
#include <optional>
#include <string>

#include <pthread.h>

#include "platform/app_title.h"
#include "platform/game_identity.h"
#include "platform/wav_sound.h"

namespace {

std::string sampleName(Cue cue) { return std::string("veltrix-") + cueName(cue); }

QResource soundOf(Cue cue) {
    return QResource(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(cueName(cue))));
}

std::optional<WavSound> wavOf(Cue cue) {
    const QResource sound = soundOf(cue);
    return readWav(sound.data(), static_cast<std::size_t>(sound.size()));
}

const std::string restoreKey = std::string("sink-input-by-application-id:") + gameDesktopId;

// How many of the sounds playing now are remembered, to be silenced at once by M.
constexpr std::size_t rememberedStreams = 32;

}  // namespace

bool ServerSamples::open() {
    close();
    loop_ = pa_.threaded_mainloop_new();
    if (loop_ == nullptr || pa_.threaded_mainloop_start(loop_) < 0) {
        close();
        return false;
    }
    pa_.threaded_mainloop_lock(loop_);
    bool ok = connect();
    for (const CueSound& row : cueSounds) {
        ok = ok && upload(row.cue);
    }
    pa_.threaded_mainloop_unlock(loop_);
    if (!ok) {
        close();
    }
    return ok;
}

bool ServerSamples::connect() {
    pa_proplist* props = pa_.proplist_new();
    // The desktop shows the sounds under the game's name and icon, and keeps the volume and mute
    // set for them by the id: with no media role, the id is what the server's restore keys by.
    pa_.proplist_sets(props, PA_PROP_APPLICATION_NAME, applicationTitle().toUtf8().constData());
    pa_.proplist_sets(props, PA_PROP_APPLICATION_ID, gameDesktopId);
    pa_.proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, gameIconName);
    context_ = pa_.context_new_with_proplist(pa_.threaded_mainloop_get_api(loop_),
                                             applicationTitle().toUtf8().constData(), props);
    pa_.proplist_free(props);
    if (context_ == nullptr) {
        return false;
    }
    pa_.context_set_state_callback(
        context_,
        [](pa_context*, void* self) {
            // This runs on libpulse's loop thread, from the connect on: named so, the bench and
            // top find it.
            pthread_setname_np(pthread_self(), "veltrix-pulse");
            wakeWorker(self);
        },
        this);
    // No server is ever started for the game: without one it stays silent.
    if (pa_.context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        return false;
    }
    return waitForContext();
}

bool ServerSamples::waitForContext() {
    for (;;) {
        const pa_context_state_t state = pa_.context_get_state(context_);
        if (state == PA_CONTEXT_READY) {
            return true;
        }
        if (!PA_CONTEXT_IS_GOOD(state)) {
            return false;
        }
        pa_.threaded_mainloop_wait(loop_);
    }
}

bool ServerSamples::upload(Cue cue) {
    const QResource resource = soundOf(cue);
    const std::optional<WavSound> sound =
        readWav(resource.data(), static_cast<std::size_t>(resource.size()));
    if (!sound) {
        return false;
    }
    const pa_sample_spec format{PA_SAMPLE_S16LE, static_cast<std::uint32_t>(sound->rate),
                                static_cast<std::uint8_t>(sound->channels)};
    pa_stream* stream = pa_.stream_new(context_, sampleName(cue).c_str(), &format, nullptr);
    if (stream == nullptr) {
        return false;
    }
    pa_.stream_set_state_callback(
        stream,
        [](pa_stream*, void* self) { wakeWorker(self); },
        this);
    // The sound is written once the server has made the stream, and is the server's once it
    // ends the stream.
    const bool ok = pa_.stream_connect_upload(stream, sound->bytes) == 0 &&
                    waitForStream(stream, PA_STREAM_READY) &&
                    pa_.stream_write(stream, sound->samples, sound->bytes, nullptr, 0,
                                     PA_SEEK_RELATIVE) == 0 &&
                    pa_.stream_finish_upload(stream) == 0 &&
                    waitForStream(stream, PA_STREAM_TERMINATED);
    pa_.stream_set_state_callback(stream, nullptr, nullptr);
    pa_.stream_unref(stream);
    return ok;
}

bool ServerSamples::waitForStream(pa_stream* stream, pa_stream_state_t wanted) {
    for (;;) {
        const pa_stream_state_t state = pa_.stream_get_state(stream);
        if (state == wanted) {
            return true;
        }
        if (state == PA_STREAM_FAILED || !PA_CONTEXT_IS_GOOD(pa_.context_get_state(context_))) {
            return false;
        }
        pa_.threaded_mainloop_wait(loop_);
    }
}

void ServerSamples::play(Cue cue) {
    if (context_ == nullptr) {
        return;
    }
    pa_.threaded_mainloop_lock(loop_);
    if (pa_.context_get_state(context_) == PA_CONTEXT_READY) {
        pa_proplist* props = pa_.proplist_new();
        pa_.proplist_sets(props, PA_PROP_MEDIA_NAME, cueName(cue));
        pa_.proplist_sets(props, PA_PROP_EVENT_ID, sampleName(cue).c_str());
        // PulseAudio gives every sample of its cache the role "event", and its stream-restore
        // keys a volume by the role first: the key is named here as it would be without one.
        pa_.proplist_sets(props, "module-stream-restore.id", restoreKey.c_str());
        // No volume of ours: the one the server keeps for Veltrix applies.
        pa_operation* op = pa_.context_play_sample_with_proplist(
            context_, sampleName(cue).c_str(), nullptr, PA_VOLUME_INVALID, props,
            [](pa_context*, std::uint32_t stream, void* self) {
                wakeWorker(self);  // for stop()
                auto& streams = static_cast<ServerSamples*>(self)->playingStreams_;
                if (stream == PA_INVALID_INDEX) {
                    return;
                }
                if (streams.size() == rememberedStreams) {
                    streams.erase(streams.begin());
                }
                streams.push_back(stream);
            },
            this);
        pa_.proplist_free(props);
        // Kept until answered, so that M right after a cue still finds the cue's stream.
        std::erase_if(pendingPlays_, [this](pa_operation* pending) {
            if (pa_.operation_get_state(pending) == PA_OPERATION_RUNNING) {
                return false;
            }
            pa_.operation_unref(pending);
            return true;
        });
        if (op != nullptr) {
            pendingPlays_.push_back(op);
        }
        if (const std::optional<WavSound> sound = wavOf(cue)) {
            const auto ends = Clock::now() + std::chrono::milliseconds(
                                                 static_cast<int>(sound->seconds() * 1000) + 100);
            quietAt_ = std::max(quietAt_, ends);
        }
    }
    pa_.threaded_mainloop_unlock(loop_);
}

void ServerSamples::stop() {
    if (context_ == nullptr) {
        return;
    }
    pa_.threaded_mainloop_lock(loop_);
    for (pa_operation* pending : pendingPlays_) {
        finish(pending);
    }
    pendingPlays_.clear();
    // Each sound is ended before stop returns: the output is closed next, and closing the
    // connection would drop requests not yet sent.
    std::vector<pa_operation*> kills;
    for (const std::uint32_t stream : playingStreams_) {
        // Those that ended already are gone from the server, which then answers with an error.
        if (pa_operation* op = pa_.context_kill_sink_input(
                context_, stream,
                [](pa_context*, int, void* self) { wakeWorker(self); },
                this)) {
            kills.push_back(op);
        }
    }
    for (pa_operation* kill : kills) {
        finish(kill);
    }
    playingStreams_.clear();
    pa_.threaded_mainloop_unlock(loop_);
    quietAt_ = Clock::now();
}

void ServerSamples::wakeWorker(void* self) {
    auto* samples = static_cast<ServerSamples*>(self);
    samples->pa_.threaded_mainloop_signal(samples->loop_, 0);
}

void ServerSamples::finish(pa_operation* op) {
    // A connection that fails cancels every request on it, and its state callback wakes this.
    while (pa_.operation_get_state(op) == PA_OPERATION_RUNNING &&
           PA_CONTEXT_IS_GOOD(pa_.context_get_state(context_))) {
        pa_.threaded_mainloop_wait(loop_);
    }
    pa_.operation_unref(op);
}

bool ServerSamples::playing() { return Clock::now() < quietAt_; }

void ServerSamples::close() {
    if (loop_ == nullptr) {
        return;
    }
    pa_.threaded_mainloop_lock(loop_);
    for (pa_operation* pending : pendingPlays_) {
        pa_.operation_unref(pending);
    }
    pendingPlays_.clear();
    if (context_ != nullptr) {
        pa_.context_set_state_callback(context_, nullptr, nullptr);
        pa_.context_disconnect(context_);
        pa_.context_unref(context_);
        context_ = nullptr;
    }
    playingStreams_.clear();
    pa_.threaded_mainloop_unlock(loop_);
    pa_.threaded_mainloop_stop(loop_);
    pa_.threaded_mainloop_free(loop_);
    loop_ = nullptr;
}
