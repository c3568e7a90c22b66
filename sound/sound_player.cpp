// SPDX-License-Identifier: GPL-3.0-or-later
// Playing the cues' sounds: the window's side keeps the state, and the worker thread, fed by a
// queue, does every call into the sound libraries.
#include "sound/sound_player.h"

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

#include "sound/cue_sound_table.h"
#include "sound/mixer_output.h"
#include "sound/mixer_runtime.h"
#include "sound/pulse_runtime.h"
#include "sound/server_samples.h"

namespace {

std::atomic<bool> leftBehind{false};

}  // namespace

// The sound's own thread and the queue that feeds it. It holds everything the thread touches,
// so a thread left behind at quitting still finds it all.
class SoundPlayer::Worker {
public:
    // `check` asks whether the open output was lost.
    enum class Job { load, open, play, stop, check, closeWhenQuiet, close, quit };
    struct Request {
        Job job;
        Cue cue = Cue::crash;
    };

    Worker(SoundPlayer* owner, std::string mixerLibrary, SoundOutputs outputs)
        : owner_(owner), mixerLibrary_(std::move(mixerLibrary)), outputs_(outputs) {}

    static std::thread start(const std::shared_ptr<Worker>& self) {
        return std::thread([self] {
            pthread_setname_np(pthread_self(), "veltrix-sound");  // how the bench and top find it
            self->work();
        });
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
            noticeLoss();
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
            const SoundOutput::Opened result = open();
            tell([result](SoundPlayer& player) { player.opened(result); });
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
        case Job::check: break;  // what follows every job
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

    // An output that went away or missed a deadline is closed, and the player told.
    void noticeLoss() {
        if (output_ != nullptr && output_->lost()) {
            output_->close();
            output_ = nullptr;
            tell([](SoundPlayer& player) { player.lost(); });
        }
    }

    bool load() {
        sounds_ = CueSoundTable::load();
        if (!sounds_) {
            return false;
        }
        if (outputs_.server) {
            if (const std::optional<PulseRuntime> pa = PulseRuntime::load()) {
                server_ = std::make_unique<ServerSamples>(*pa, *sounds_,
                                                          [this] { post({Job::check}); });
            }
        }
        if (outputs_.mixer) {
            if (const std::optional<MixerRuntime> mix = MixerRuntime::load(mixerLibrary_)) {
                mixer_ = std::make_unique<MixerOutput>(*mix, *sounds_);
            }
        }
        return server_ != nullptr || mixer_ != nullptr;
    }

    // The server's cache where one answers, else the mixer; but not the mixer where a server
    // is there and did not answer.
    SoundOutput::Opened open() {
        if (output_ != nullptr) {
            return SoundOutput::Opened::yes;
        }
        for (SoundOutput* output : {static_cast<SoundOutput*>(server_.get()),
                                    static_cast<SoundOutput*>(mixer_.get())}) {
            if (output == nullptr) {
                continue;
            }
            const SoundOutput::Opened result = output->open();
            if (result == SoundOutput::Opened::yes) {
                output_ = output;
            }
            if (result != SoundOutput::Opened::absent) {
                return result;
            }
        }
        return SoundOutput::Opened::absent;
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
    SoundOutputs outputs_;
    std::optional<CueSoundTable> sounds_;
    std::unique_ptr<ServerSamples> server_;
    std::unique_ptr<MixerOutput> mixer_;
    SoundOutput* output_ = nullptr;  // the open one
};

std::string SoundPlayer::defaultLibrary() { return MixerRuntime::library; }

bool SoundPlayer::threadLeftBehind() { return leftBehind; }

SoundPlayer::SoundPlayer(std::string mixerLibrary, SoundOutputs outputs)
    : mixerLibrary_(std::move(mixerLibrary)), outputs_(outputs) {
    idleTimer_.setSingleShot(true);
    idleTimer_.setInterval(idleCloseMs);
    connect(&idleTimer_, &QTimer::timeout, this, [this] { idle(); });
    quietTimer_.setSingleShot(true);
    quietTimer_.setInterval(stillPlayingMs);
    connect(&quietTimer_, &QTimer::timeout, this, [this] { closeWhenQuiet(); });
    retryTimer_.setSingleShot(true);
    retryTimer_.setInterval(retryMs);
    connect(&retryTimer_, &QTimer::timeout, this, [this] {
        openFailed_ = false;
        openIfWanted();
    });
}

SoundPlayer::~SoundPlayer() {
    if (worker_ == nullptr) {
        return;
    }
    // A device that never answers keeps the sound's thread, not the game: past the bound it is
    // left to end on its own, or with the program.
    if (worker_->quit()) {
        thread_.join();
    } else {
        thread_.detach();
        leftBehind = true;
    }
}

void SoundPlayer::start() {
    if (state_ != State::unloaded) {
        return;
    }
    state_ = State::loading;
    worker_ = std::make_shared<Worker>(this, mixerLibrary_, outputs_);
    thread_ = Worker::start(worker_);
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

void SoundPlayer::opened(SoundOutput::Opened result) {
    if (result != SoundOutput::Opened::yes) {
        // Silent until the game stops and runs again; then the output is tried once more. A
        // server in trouble is tried again sooner, while the game runs on.
        state_ = State::closed;
        openFailed_ = true;
        serverTrouble_ = serverTrouble_ || result == SoundOutput::Opened::unanswered;
        if (serverTrouble_ && running_) {
            retryTimer_.start();
        }
        return;
    }
    serverTrouble_ = false;
    state_ = State::open;
    if (!on_ || !running_) {
        close();
    }
}

void SoundPlayer::lost() {
    // The worker closed it already; a close asked for meanwhile finds nothing more to do.
    state_ = State::closed;
    serverTrouble_ = true;
    openIfWanted();
}

void SoundPlayer::closed() {
    if (state_ != State::open && state_ != State::closing) {
        return;  // lost and closed before this close came to it
    }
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
    retryTimer_.stop();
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
