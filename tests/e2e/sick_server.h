// SPDX-License-Identifier: GPL-3.0-or-later
// The cases of a sick sound server: a private PulseAudio or PipeWire stopped with SIGSTOP at one
// step of a player's evening, and how long the game is played on after it. One case plays for 40 s,
// past libpulse's own 30 s reply timeout; the others for a few seconds, to keep the run short.
#pragma once

#include <string>
#include <vector>

#include "tests/e2e/pulse_session.h"

enum class SickStep { beforeStart, afterUpload, whileACuePlays, atSoundOff, atQuitting };

struct SickCase {
    SoundServer server;
    SickStep step;
    int playSeconds;  // of play after the stop, before the checks that follow
};

inline const char* stepName(SickStep step) {
    switch (step) {
    case SickStep::beforeStart: return "BeforeTheGameStarts";
    case SickStep::afterUpload: return "AfterTheUpload";
    case SickStep::whileACuePlays: return "WhileACuePlays";
    case SickStep::atSoundOff: return "AtSoundOff";
    case SickStep::atQuitting: return "AtQuitting";
    }
    return "";
}

// Every step on both servers; only the one long case plays 40 s.
inline std::vector<SickCase> sickCases(int shortPlaySeconds) {
    std::vector<SickCase> cases;
    for (const SoundServer server : {SoundServer::pulseAudio, SoundServer::pipeWire}) {
        for (const SickStep step : {SickStep::beforeStart, SickStep::afterUpload,
                                    SickStep::whileACuePlays, SickStep::atSoundOff,
                                    SickStep::atQuitting}) {
            const bool longCase =
                server == SoundServer::pulseAudio && step == SickStep::beforeStart;
            cases.push_back({server, step, longCase ? 40 : shortPlaySeconds});
        }
    }
    return cases;
}

inline std::string caseName(const SickCase& c) {
    return std::string(serverName(c.server)) + stepName(c.step);
}
