// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sounds. Where a sound server with a sample cache runs (PulseAudio, or pipewire-pulse
// on a PipeWire desktop) the sounds are uploaded to it and each cue asks it to play one; elsewhere
// they are mixed by SDL_mixer on whatever SDL finds. Nothing is loaded before the first frame,
// and the output is open only while a game runs: a second after the last tick, once nothing
// plays, it is closed, so an idle game wakes no more than before. Every request (load, open,
// play, stop, close, quit) goes through a queue to a thread of the sound's own, so that neither
// the first frame nor a tick ever waits for the sound server, and quitting waits for it a short
// while only. Where there is no library, no device or no server the game stays silent and says
// nothing; a server that went away or stopped answering is tried again while the game runs.
#pragma once

#include <QObject>
#include <QTimer>

#include <memory>
#include <string>
#include <thread>

#include "game/cue.h"
#include "sound/sound_output.h"

// Where the sounds may be played, tried in this order. The game tries both; a test names the one
// it looks at.
struct SoundOutputs {
    bool server = true;  // the sound server's sample cache, through libpulse
    bool mixer = true;   // SDL_mixer, on whatever device SDL finds
};

class SoundPlayer final : public QObject {
public:
    // How long after the last tick the output is closed.
    static constexpr int idleCloseMs = 1000;
    // How often an output kept open past that for a sound still playing is looked at again.
    static constexpr int stillPlayingMs = 250;
    // How long quitting waits for the sound's thread to let go of a device before leaving it.
    static constexpr int quitWaitMs = 400;
    // How long after a server went away or missed a deadline it is tried again while the game
    // runs (the next game, or a resumed one, tries at once).
    static constexpr int retryMs = 2000;

    // Nothing is loaded until start. The mixer's library is SDL_mixer's runtime unless a test
    // names another.
    explicit SoundPlayer(std::string mixerLibrary = defaultLibrary(), SoundOutputs outputs = {});
    ~SoundPlayer() override;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    static std::string defaultLibrary();
    // A sound's thread did not end within the bound at quitting, held by a device: the program
    // then ends without the destructors of its statics, which that thread may still be using.
    static bool threadLeftBehind();

    // Loads the libraries, in the background.
    void start();
    // A game is running (a tick ran, or is about to): the output opens if it is closed, and
    // closes a second after the last such call.
    void gameRunning();
    // Plays the cue's sound at once, over any other; nothing when sound is off or no output is
    // open.
    void play(Cue cue);

    // Sound is on at each start; off silences what is playing at once and closes the output.
    bool on() const { return on_; }
    void setOn(bool on);

    // What the tests look at.
    enum class State { unloaded, loading, unavailable, closed, opening, open, closing };
    State state() const { return state_; }
    bool deviceOpen() const { return state_ == State::open; }
    // The last try to open the output failed; the next game or resume tries again.
    bool openFailed() const { return openFailed_; }

private:
    class Worker;

    // Back on the window's thread, from the worker.
    void loaded(bool ok);
    void opened(SoundOutput::Opened result);
    void lost();
    void closed();
    void stillPlaying();
    void idle();
    void closeWhenQuiet();
    void openIfWanted();
    void close();

    std::string mixerLibrary_;
    SoundOutputs outputs_;
    std::shared_ptr<Worker> worker_;  // shared with its thread, which may outlive the player
    std::thread thread_;
    State state_ = State::unloaded;
    bool on_ = true;
    bool openFailed_ = false;
    bool serverTrouble_ = false;  // the server went away or missed a deadline, and is tried again
    bool running_ = false;        // a tick ran less than a second ago
    QTimer idleTimer_;
    QTimer quietTimer_;
    QTimer retryTimer_;
};
