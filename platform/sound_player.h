// The game's sounds, played through SDL_mixer on whatever the desktop runs (PipeWire, PulseAudio
// or ALSA, as SDL picks). The mixer is loaded after the first frame and its device is open only
// while a game runs: a second after the last tick it is closed, so an idle game wakes no more
// than before. Loading, opening and closing happen on a thread of their own, so that neither the
// first frame nor a tick ever waits for the sound server. Where there is no library, no device or
// no server, or the server goes away, the game stays silent and says nothing.
#pragma once

#include <QObject>
#include <QTimer>

#include <array>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "game/cue.h"

struct MixerRuntime;
struct Mix_Chunk;

class SoundPlayer final : public QObject {
public:
    // How long after the last tick the device is closed.
    static constexpr int idleCloseMs = 1000;
    // How often a device kept open past that for a sound still playing is looked at again.
    static constexpr int stillPlayingMs = 250;
    // The device: 48 kHz stereo, 1024 frames a buffer (21 ms), so a sound starts within a tick
    // of its cue; 16 sounds at once, none waiting for another.
    static constexpr int frequency = 48000;
    static constexpr int bufferFrames = 1024;
    static constexpr int channels = 16;

    // Nothing is loaded until start. The library is SDL_mixer's runtime unless a test names
    // another.
    explicit SoundPlayer(std::string library = defaultLibrary());
    ~SoundPlayer() override;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    static std::string defaultLibrary();

    // Loads SDL_mixer, in the background.
    void start();
    // A game is running (a tick ran, or is about to): the device opens if it is closed, and
    // closes a second after the last such call.
    void gameRunning();
    // Plays the cue's sound at once, over any other; nothing when sound is off or no device is
    // open.
    void play(Cue cue);

    // Sound is on at each start; off silences what is playing at once and closes the device.
    bool on() const { return on_; }
    void setOn(bool on);

    // What the tests look at.
    enum class State { unloaded, loading, unavailable, closed, opening, open, closing };
    State state() const { return state_; }
    bool deviceOpen() const { return state_ == State::open; }
    // The last try to open the device failed; the next game or resume tries again.
    bool openFailed() const { return openFailed_; }

private:
    enum class Job { load, open, close, quit };

    void post(Job job);
    void work();
    // On the worker thread; each returns whether it worked.
    bool loadLibrary();
    bool openDevice();
    void closeDevice();
    // Back on the window's thread.
    void loaded(bool ok);
    void opened(bool ok);
    void closed();
    void idle();
    void closeWhenQuiet();
    void openIfWanted();
    void close();

    std::string library_;
    // Written by the worker before it reports `loaded` and `opened`; read here only after that.
    std::unique_ptr<MixerRuntime> mix_;
    std::array<Mix_Chunk*, cueCount> chunks_{};  // loaded at the first open, kept for the run
    State state_ = State::unloaded;
    bool on_ = true;
    bool openFailed_ = false;
    bool running_ = false;  // a tick ran less than a second ago
    bool deviceOpen_ = false;  // the worker's own view of the device
    QTimer idleTimer_;
    QTimer quietTimer_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::thread worker_;
};
