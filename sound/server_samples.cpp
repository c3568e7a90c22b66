// SPDX-License-Identifier: GPL-3.0-or-later
// Connecting to the sound server, uploading the sounds into its cache and asking it to play them,
// each within the game's own deadline.
#include "sound/server_samples.h"

#include <algorithm>
#include <string>

#include "platform/app_title.h"
#include "platform/game_identity.h"

namespace {

std::string sampleName(Cue cue) { return std::string("veltrix-") + cueName(cue); }

const std::string restoreKey = std::string("sink-input-by-application-id:") + gameDesktopId;

// How many of the sounds playing now are remembered, to be silenced at once by M.
constexpr std::size_t rememberedStreams = 32;

// The server's own mixing may start a sound a little late.
constexpr std::chrono::milliseconds playSlack{100};

}  // namespace

ServerSamples::ServerSamples(const PulseRuntime& pa, const CueSoundTable& sounds,
                             std::function<void()> wentAway)
    : pa_(pa), sounds_(sounds), wentAway_(std::move(wentAway)) {}

template <typename What>
auto ServerSamples::locked(What what) {
    struct Lock {
        ServerSamples& samples;
        explicit Lock(ServerSamples& s) : samples(s) {
            samples.pa_.threaded_mainloop_lock(samples.loop_);
        }
        ~Lock() { samples.pa_.threaded_mainloop_unlock(samples.loop_); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
    } lock(*this);
    return what();
}

SoundOutput::Opened ServerSamples::open() {
    close();
    lost_ = false;
    if (!startLoop()) {
        close();
        return Opened::absent;
    }
    Wait wait = connect();
    // One deadline for the seven sounds together.
    const Clock::time_point uploaded = Clock::now() + deadline;
    for (const CueSound& row : cueSounds) {
        if (wait == Wait::done) {
            wait = upload(row.cue, uploaded);
        }
    }
    if (wait != Wait::done) {
        close();
        return wait == Wait::late ? Opened::unanswered : Opened::absent;
    }
    open_ = true;
    return Opened::yes;
}

bool ServerSamples::startLoop() {
    loop_ = pa_.threaded_mainloop_new();
    if (loop_ == nullptr) {
        return false;
    }
    pa_.threaded_mainloop_set_name(loop_, "veltrix-pulse");
    return pa_.threaded_mainloop_start(loop_) >= 0;
}

ServerSamples::Wait ServerSamples::connect() {
    const bool asked = locked([this] {
        pa_proplist* props = pa_.proplist_new();
        // The desktop shows the sounds under the game's name and icon, and keeps the volume and
        // mute set for them by the id: with no media role, the id is what the server's restore
        // keys by.
        pa_.proplist_sets(props, PA_PROP_APPLICATION_NAME, applicationTitle().toUtf8().constData());
        pa_.proplist_sets(props, PA_PROP_APPLICATION_ID, gameDesktopId);
        pa_.proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, gameIconName);
        context_ = pa_.context_new_with_proplist(pa_.threaded_mainloop_get_api(loop_),
                                                 applicationTitle().toUtf8().constData(), props);
        pa_.proplist_free(props);
        if (context_ == nullptr) {
            return false;
        }
        pa_.context_set_state_callback(context_, contextChanged, this);
        // No server is ever started for the game: without one it stays silent.
        return pa_.context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
    });
    if (!asked) {
        return Wait::failed;
    }
    return waitFor(Clock::now() + deadline, [this] {
        return pa_.context_get_state(context_) == PA_CONTEXT_READY ? Step::done : Step::pending;
    });
}

pa_stream* ServerSamples::uploadStream(Cue cue) {
    const WavSound& sound = sounds_[cue].wav;
    const pa_sample_spec format{PA_SAMPLE_S16LE, static_cast<std::uint32_t>(sound.rate),
                                static_cast<std::uint8_t>(sound.channels)};
    return locked([&]() -> pa_stream* {
        pa_stream* stream = pa_.stream_new(context_, sampleName(cue).c_str(), &format, nullptr);
        if (stream == nullptr) {
            return nullptr;
        }
        pa_.stream_set_state_callback(stream, [](pa_stream*, void* self) { wakeWorker(self); }, this);
        if (pa_.stream_connect_upload(stream, sound.bytes) != 0) {
            pa_.stream_unref(stream);
            return nullptr;
        }
        return stream;
    });
}

ServerSamples::Wait ServerSamples::upload(Cue cue, Clock::time_point until) {
    pa_stream* stream = uploadStream(cue);
    if (stream == nullptr) {
        return Wait::failed;
    }
    const auto reached = [&](pa_stream_state_t wanted) {
        return [&, wanted] {
            const pa_stream_state_t state = pa_.stream_get_state(stream);
            return state == wanted ? Step::done
                   : state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED ? Step::failed
                                                                                : Step::pending;
        };
    };
    // The sound is written once the server has made the stream, and is the server's once it
    // ends the stream.
    Wait wait = waitFor(until, reached(PA_STREAM_READY));
    if (wait == Wait::done) {
        const WavSound& sound = sounds_[cue].wav;
        const bool sent = locked([&] {
            return pa_.stream_write(stream, sound.samples, sound.bytes, nullptr, 0,
                                    PA_SEEK_RELATIVE) == 0 &&
                   pa_.stream_finish_upload(stream) == 0;
        });
        wait = sent ? waitFor(until, reached(PA_STREAM_TERMINATED)) : Wait::failed;
    }
    locked([&] {
        pa_.stream_set_state_callback(stream, nullptr, nullptr);
        pa_.stream_unref(stream);
    });
    return wait;
}

ServerSamples::Wait ServerSamples::waitFor(Clock::time_point until,
                                           const std::function<Step()>& step) {
    for (;;) {
        std::uint64_t seen = 0;
        {
            const std::lock_guard lock(wakeMutex_);
            seen = wakes_;
        }
        const Step now = locked([&] {
            return PA_CONTEXT_IS_GOOD(pa_.context_get_state(context_)) ? step() : Step::failed;
        });
        if (now != Step::pending) {
            return now == Step::done ? Wait::done : Wait::failed;
        }
        // A callback that came after the look above has rung already, and the wait ends at once.
        std::unique_lock lock(wakeMutex_);
        if (!woken_.wait_until(lock, until, [&] { return wakes_ != seen; })) {
            return Wait::late;
        }
    }
}

void ServerSamples::play(Cue cue) {
    if (!open_ || lost_) {
        return;
    }
    // No cue is sent to a server that has left an earlier one unanswered past its deadline: it
    // would play them all when it wakes.
    if (!answeredInTime()) {
        drop();
        return;
    }
    locked([&] {
        forgetAnswered();
        if (pa_operation* op = askToPlay(cue)) {
            // Kept until answered, so that M right after a cue still finds the cue's stream.
            pendingPlays_.push_back({op, Clock::now()});
        }
    });
    quietAt_ = std::max(quietAt_, Clock::now() + sounds_[cue].length + playSlack);
}

bool ServerSamples::answeredInTime() {
    const Clock::time_point now = Clock::now();
    return locked([&] {
        return std::none_of(pendingPlays_.begin(), pendingPlays_.end(), [&](const Request& r) {
            return pa_.operation_get_state(r.op) == PA_OPERATION_RUNNING && now > r.sent + deadline;
        });
    });
}

void ServerSamples::forgetAnswered() {
    std::erase_if(pendingPlays_, [this](const Request& pending) {
        if (pa_.operation_get_state(pending.op) == PA_OPERATION_RUNNING) {
            return false;
        }
        pa_.operation_unref(pending.op);
        return true;
    });
}

pa_operation* ServerSamples::askToPlay(Cue cue) {
    pa_proplist* props = pa_.proplist_new();
    pa_.proplist_sets(props, PA_PROP_MEDIA_NAME, cueName(cue));
    pa_.proplist_sets(props, PA_PROP_EVENT_ID, sampleName(cue).c_str());
    // PulseAudio gives every sample of its cache the role "event", and its stream-restore keys a
    // volume by the role first: the key is named here as it would be without one.
    pa_.proplist_sets(props, "module-stream-restore.id", restoreKey.c_str());
    // No volume of ours: the one the server keeps for Veltrix applies.
    pa_operation* op = pa_.context_play_sample_with_proplist(
        context_, sampleName(cue).c_str(), nullptr, PA_VOLUME_INVALID, props, streamStarted, this);
    pa_.proplist_free(props);
    return op;
}

void ServerSamples::streamStarted(pa_context*, std::uint32_t stream, void* self) {
    wakeWorker(self);  // for stop()
    auto& streams = static_cast<ServerSamples*>(self)->playingStreams_;
    if (stream == PA_INVALID_INDEX) {
        return;
    }
    if (streams.size() == rememberedStreams) {
        streams.erase(streams.begin());
    }
    streams.push_back(stream);
}

void ServerSamples::stop() {
    quietAt_ = Clock::now();
    if (!open_ || lost_) {
        return;
    }
    // The plays still on their way name the streams to kill.
    const Wait answered = waitFor(Clock::now() + deadline, [this] {
        const bool all = std::none_of(pendingPlays_.begin(), pendingPlays_.end(), [&](const Request& r) {
            return pa_.operation_get_state(r.op) == PA_OPERATION_RUNNING;
        });
        return all ? Step::done : Step::pending;
    });
    if (answered == Wait::late) {
        drop();
        return;
    }
    waitForKills();
}

void ServerSamples::waitForKills() {
    // Each sound is ended before stop returns: the output is closed next, and closing the
    // connection would drop requests not yet sent.
    std::vector<pa_operation*> kills = locked([this] {
        forgetAnswered();
        std::vector<pa_operation*> sent;
        for (const std::uint32_t stream : playingStreams_) {
            // Those that ended already are gone from the server, which then answers with an error.
            if (pa_operation* op = pa_.context_kill_sink_input(
                    context_, stream, [](pa_context*, int, void* self) { wakeWorker(self); }, this)) {
                sent.push_back(op);
            }
        }
        playingStreams_.clear();
        return sent;
    });
    const Wait answered = waitFor(Clock::now() + deadline, [&] {
        const bool all = std::none_of(kills.begin(), kills.end(), [&](pa_operation* op) {
            return pa_.operation_get_state(op) == PA_OPERATION_RUNNING;
        });
        return all ? Step::done : Step::pending;
    });
    locked([&] {
        for (pa_operation* kill : kills) {
            pa_.operation_cancel(kill);  // nothing, for one answered
            pa_.operation_unref(kill);
        }
    });
    if (answered == Wait::late) {
        drop();
    }
}

bool ServerSamples::playing() { return !lost_ && Clock::now() < quietAt_; }

void ServerSamples::drop() {
    close();
    lost_ = true;
}

void ServerSamples::cancelPending() {
    for (const Request& pending : pendingPlays_) {
        pa_.operation_cancel(pending.op);
        pa_.operation_unref(pending.op);
    }
    pendingPlays_.clear();
}

void ServerSamples::wakeWorker(void* self) {
    auto* samples = static_cast<ServerSamples*>(self);
    {
        const std::lock_guard lock(samples->wakeMutex_);
        ++samples->wakes_;
    }
    samples->woken_.notify_all();
}

void ServerSamples::contextChanged(pa_context* context, void* self) {
    auto* samples = static_cast<ServerSamples*>(self);
    wakeWorker(self);
    // The server went away (or was killed) while the sounds were there: said at once, so that
    // the next game connects again.
    if (samples->open_ && !PA_CONTEXT_IS_GOOD(samples->pa_.context_get_state(context))) {
        samples->open_ = false;
        samples->lost_ = true;
        samples->wentAway_();
    }
}

void ServerSamples::close() {
    open_ = false;
    if (loop_ == nullptr) {
        return;
    }
    locked([this] {
        cancelPending();
        if (context_ != nullptr) {
            pa_.context_set_state_callback(context_, nullptr, nullptr);
            pa_.context_disconnect(context_);
            pa_.context_unref(context_);
            context_ = nullptr;
        }
        playingStreams_.clear();
    });
    pa_.threaded_mainloop_stop(loop_);
    pa_.threaded_mainloop_free(loop_);
    loop_ = nullptr;
}
