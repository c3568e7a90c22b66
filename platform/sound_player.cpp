// Playing the cues' sounds: the mixer's library and device handled on a worker thread, the sounds
// started from the window's thread while the device is open.
#include "platform/sound_player.h"

#include <QResource>

#include <cstdlib>

#include "platform/app_title.h"
#include "platform/mixer_runtime.h"

namespace {

constexpr std::array<Cue, cueCount> allCues{Cue::crash, Cue::offArena, Cue::kick,    Cue::goal,
                                            Cue::level, Cue::target,   Cue::gameOver};

std::size_t indexOf(Cue cue) { return static_cast<std::size_t>(cue); }

// The cue's sound as the game carries it, uncompressed in its resources.
QResource soundOf(Cue cue) {
    return QResource(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(cueName(cue))));
}

}  // namespace

std::string SoundPlayer::defaultLibrary() { return MixerRuntime::library; }

SoundPlayer::SoundPlayer(std::string library) : library_(std::move(library)) {
    idleTimer_.setSingleShot(true);
    idleTimer_.setInterval(idleCloseMs);
    connect(&idleTimer_, &QTimer::timeout, this, [this] { idle(); });
    quietTimer_.setSingleShot(true);
    quietTimer_.setInterval(stillPlayingMs);
    connect(&quietTimer_, &QTimer::timeout, this, [this] { closeWhenQuiet(); });
}

SoundPlayer::~SoundPlayer() {
    if (worker_.joinable()) {
        post(Job::quit);
        worker_.join();
    }
}

void SoundPlayer::start() {
    if (state_ != State::unloaded) {
        return;
    }
    state_ = State::loading;
    // SDL gives the role to PipeWire only; PulseAudio takes it from the client's properties, which
    // libpulse reads from the environment. A role the player set for the game stays.
    setenv("PULSE_PROP_media.role", "game", 0);
    worker_ = std::thread([this] { work(); });
    post(Job::load);
}

void SoundPlayer::gameRunning() {
    running_ = true;
    idleTimer_.start();  // restarted by every tick: it fires only a second after the last
    openIfWanted();
}

void SoundPlayer::play(Cue cue) {
    if (on_ && state_ == State::open) {
        // On the first free channel; with all of them busy the sound is dropped, never queued.
        mix_->PlayChannelTimed(-1, chunks_[indexOf(cue)], 0, -1);
    }
}

void SoundPlayer::setOn(bool on) {
    on_ = on;
    if (!on_ && state_ == State::open) {
        mix_->HaltChannel(-1);
        close();
    }
    openIfWanted();
}

void SoundPlayer::post(Job job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(job);
    }
    wake_.notify_one();
}

void SoundPlayer::work() {
    for (;;) {
        Job job{};
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return !jobs_.empty(); });
            job = jobs_.front();
            jobs_.pop_front();
        }
        // Each result goes back to the window's thread as an event: nothing else is shared.
        switch (job) {
        case Job::load: {
            const bool ok = loadLibrary();
            QMetaObject::invokeMethod(this, [this, ok] { loaded(ok); }, Qt::QueuedConnection);
            break;
        }
        case Job::open: {
            const bool ok = openDevice();
            QMetaObject::invokeMethod(this, [this, ok] { opened(ok); }, Qt::QueuedConnection);
            break;
        }
        case Job::close:
            closeDevice();
            QMetaObject::invokeMethod(this, [this] { closed(); }, Qt::QueuedConnection);
            break;
        case Job::quit:
            closeDevice();
            if (mix_ != nullptr) {
                for (Mix_Chunk*& chunk : chunks_) {
                    if (chunk != nullptr) {
                        mix_->FreeChunk(chunk);
                        chunk = nullptr;
                    }
                }
                // SDL keeps its error text per thread; a thread SDL did not start frees it here.
                mix_->TLSCleanup();
            }
            return;
        }
    }
}

bool SoundPlayer::loadLibrary() {
    std::optional<MixerRuntime> mix = MixerRuntime::load(library_);
    if (!mix) {
        return false;
    }
    // The desktop keeps a volume and a mute for each application by these names.
    mix->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, applicationTitle().toUtf8().constData());
    mix->SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Sounds");
    mix->SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game");
    // SIGINT and SIGTERM end the game as before, instead of becoming SDL events nobody reads.
    mix->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    mix_ = std::make_unique<MixerRuntime>(*mix);
    return true;
}

bool SoundPlayer::openDevice() {
    if (mix_->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    // The device takes what the mixer asks for and converts it itself, so the sounds loaded at the
    // first open suit every later one.
    if (mix_->OpenAudioDevice(frequency, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) != 0) {
        mix_->QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    deviceOpen_ = true;
    mix_->AllocateChannels(channels);
    for (const Cue cue : allCues) {
        Mix_Chunk*& chunk = chunks_[indexOf(cue)];
        if (chunk != nullptr) {
            continue;
        }
        const QResource sound = soundOf(cue);
        SDL_RWops* bytes = mix_->RWFromConstMem(sound.data(), static_cast<int>(sound.size()));
        chunk = bytes != nullptr ? mix_->LoadWAV_RW(bytes, 1) : nullptr;
        if (chunk == nullptr) {
            closeDevice();
            return false;
        }
    }
    return true;
}

void SoundPlayer::closeDevice() {
    if (!deviceOpen_) {
        return;
    }
    mix_->HaltChannel(-1);
    mix_->CloseAudio();
    // The audio subsystem goes too: a sound server's connection keeps a thread of its own.
    mix_->QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen_ = false;
}

void SoundPlayer::loaded(bool ok) {
    state_ = ok ? State::closed : State::unavailable;
    openIfWanted();
}

void SoundPlayer::opened(bool ok) {
    if (!ok) {
        // Silent until the game stops and runs again; then the device is tried once more.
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

void SoundPlayer::idle() {
    running_ = false;
    openFailed_ = false;
    closeWhenQuiet();
}

void SoundPlayer::closeWhenQuiet() {
    if (running_ || state_ != State::open) {
        return;
    }
    // The game-over sound plays on under the game-over message.
    if (mix_->Playing(-1) > 0) {
        quietTimer_.start();
        return;
    }
    close();
}

void SoundPlayer::openIfWanted() {
    if (on_ && running_ && !openFailed_ && state_ == State::closed) {
        state_ = State::opening;
        post(Job::open);
    }
}

void SoundPlayer::close() {
    state_ = State::closing;
    post(Job::close);
}
