// SPDX-License-Identifier: GPL-3.0-or-later
// Playing the cues' sounds: the window's side keeps the state, and the worker thread, fed by a
// queue, does every call into the sound libraries.
#include "platform/sound_player.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include <pthread.h>

#include "platform/app_title.h"
#include "platform/mixer_output.h"
#include "platform/mixer_runtime.h"
#include "platform/pulse_runtime.h"
#include "platform/sdl_lock.h"
#include "platform/server_samples.h"

namespace {

// The server's sample cache is tried first unless the player asked SDL for another driver.
bool serverWanted() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver == nullptr || *driver == '\0' || std::strcmp(driver, "pulseaudio") == 0;
}

}  // namespace

// The sound's own thread and the queue that feeds it. It holds everything the thread touches,
// so a thread left behind at quitting still finds it all.
class SoundPlayer::Worker {
public:
    enum class Job { load, open, play, stop, closeWhenQuiet, close, quit };
    struct Request {
        Job job;
        Cue cue = Cue::crash;
    };

    Worker(SoundPlayer* owner, std::string mixerLibrary)
        : owner_(owner), mixerLibrary_(std::move(mixerLibrary)) {}

    void start(const std::shared_ptr<Worker>& self) {
        std::thread([self] { self->work(); }).detach();
    }

    void post(Request request) {
        {
            const std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        wake_.notify_one();
    }

    // The player is going: nothing more is told to it, and the thread is asked to end. True when
    // it ended within the bound.
    bool quit() {
        std::unique_lock lock(mutex_);
        owner_ = nullptr;
        requests_.push_back({Job::quit});
        wake_.notify_one();
        return ended_.wait_for(lock, std::chrono::milliseconds(quitWaitMs), [this] { return done_; });
    }

private:
    void work() {
        pthread_setname_np(pthread_self(), "veltrix-sound");  // how the bench and top find it
        for (;;) {
            Request request{};
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return !requests_.empty(); });
                request = requests_.front();
                requests_.pop_front();
            }
            if (request.job == Job::quit) {
                output_ = nullptr;
                server_.reset();
                mixer_.reset();
                const std::lock_guard lock(mutex_);
                done_ = true;
                ended_.notify_all();
                return;
            }
            run(request);
        }
    }

    void run(const Request& request) {
        switch (request.job) {
        case Job::load: {
            const bool ok = load();
            tell([ok](SoundPlayer& player) { player.loaded(ok); });
            break;
        }
        case Job::open: {
            const bool ok = open();
            tell([ok](SoundPlayer& player) { player.opened(ok); });
            break;
        }
        case Job::play:
            if (output_ != nullptr) {
                output_->play(request.cue);
            }
            break;
        case Job::stop:
            if (output_ != nullptr) {
                output_->stop();
            }
            break;
        case Job::closeWhenQuiet:
            if (output_ != nullptr && output_->playing()) {
                // The game-over sound plays on under the game-over message.
                tell([](SoundPlayer& player) { player.stillPlaying(); });
                break;
            }
            [[fallthrough]];
        case Job::close:
            if (output_ != nullptr) {
                output_->close();
                output_ = nullptr;
            }
            tell([](SoundPlayer& player) { player.closed(); });
            break;
        case Job::quit: break;
        }
    }

    bool load() {
        if (std::optional<PulseRuntime> pa = PulseRuntime::load(); pa && serverWanted()) {
            server_ = std::make_unique<ServerSamples>(*pa);
        }
        if (std::optional<MixerRuntime> mix = MixerRuntime::load(mixerLibrary_)) {
            const std::lock_guard lock(sdlLock());
            // The desktop shows the stream by these names (its id and the absent role come
            // from the environment set at the program's start).
            mix->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, applicationTitle().toUtf8().constData());
            mix->SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Sounds");
            // SIGINT and SIGTERM end the game as before, instead of becoming SDL events nobody
            // reads.
            mix->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            mixer_ = std::make_unique<MixerOutput>(*mix);
        }
        return server_ != nullptr || mixer_ != nullptr;
    }

    // The server's cache where one answers, else the mixer.
    bool open() {
        for (SoundOutput* output : {static_cast<SoundOutput*>(server_.get()),
                                    static_cast<SoundOutput*>(mixer_.get())}) {
            if (output != nullptr && output->open()) {
                output_ = output;
                return true;
            }
        }
        return false;
    }

    // Each result goes back to the window's thread as an event, while the player is there.
    void tell(std::function<void(SoundPlayer&)> what) {
        const std::lock_guard lock(mutex_);
        if (owner_ != nullptr) {
            QMetaObject::invokeMethod(
                owner_, [owner = owner_, what = std::move(what)] { what(*owner); },
                Qt::QueuedConnection);
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable ended_;
    std::deque<Request> requests_;
    bool done_ = false;
    SoundPlayer* owner_;  // null once the player is gone

    // The thread's alone.
    std::string mixerLibrary_;
    std::unique_ptr<ServerSamples> server_;
    std::unique_ptr<MixerOutput> mixer_;
    SoundOutput* output_ = nullptr;  // the open one
};

std::string SoundPlayer::defaultLibrary() { return MixerRuntime::library; }

SoundPlayer::SoundPlayer(std::string mixerLibrary) : mixerLibrary_(std::move(mixerLibrary)) {
    idleTimer_.setSingleShot(true);
    idleTimer_.setInterval(idleCloseMs);
    connect(&idleTimer_, &QTimer::timeout, this, [this] { idle(); });
    quietTimer_.setSingleShot(true);
    quietTimer_.setInterval(stillPlayingMs);
    connect(&quietTimer_, &QTimer::timeout, this, [this] { closeWhenQuiet(); });
}

SoundPlayer::~SoundPlayer() {
    // A server that hangs keeps the sound's thread, not the game: it is left to end on its own.
    if (worker_ != nullptr) {
        worker_->quit();
    }
}

void SoundPlayer::start() {
    if (state_ != State::unloaded) {
        return;
    }
    state_ = State::loading;
    worker_ = std::make_shared<Worker>(this, mixerLibrary_);
    worker_->start(worker_);
    worker_->post({Worker::Job::load});
}

void SoundPlayer::gameRunning() {
    running_ = true;
    idleTimer_.start();  // restarted by every tick: it fires only a second after the last
    openIfWanted();
}

void SoundPlayer::play(Cue cue) {
    if (on_ && state_ == State::open) {
        worker_->post({Worker::Job::play, cue});
    }
}

void SoundPlayer::setOn(bool on) {
    on_ = on;
    if (!on_ && state_ == State::open) {
        worker_->post({Worker::Job::stop});
        close();
    }
    openIfWanted();
}

void SoundPlayer::loaded(bool ok) {
    state_ = ok ? State::closed : State::unavailable;
    openIfWanted();
}

void SoundPlayer::opened(bool ok) {
    if (!ok) {
        // Silent until the game stops and runs again; then the output is tried once more.
        state_ = State::closed;
        openFailed_ = true;
        return;
    }
    state_ = State::open;
    if (!on_ || !running_) {
        close();
    }
}

void SoundPlayer::closed() {
    state_ = State::closed;
    openIfWanted();
}

void SoundPlayer::stillPlaying() {
    if (state_ == State::open && !running_) {
        quietTimer_.start();
    }
}

void SoundPlayer::idle() {
    running_ = false;
    openFailed_ = false;
    closeWhenQuiet();
}

void SoundPlayer::closeWhenQuiet() {
    if (running_ || state_ != State::open) {
        return;
    }
    // The worker closes the output unless a sound still plays; till it answers the output counts
    // as open, and a cue asked for meanwhile is played if the worker comes to it first.
    worker_->post({Worker::Job::closeWhenQuiet});
}

void SoundPlayer::openIfWanted() {
    if (on_ && running_ && !openFailed_ && state_ == State::closed) {
        state_ = State::opening;
        worker_->post({Worker::Job::open});
    }
}

void SoundPlayer::close() {
    state_ = State::closing;
    worker_->post({Worker::Job::close});
}
