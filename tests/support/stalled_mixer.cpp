// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for SDL_mixer whose device never answers: opening it waits until the test lets go,
// as a sound device or driver that hangs does, and then fails. It carries the few SDL functions
// the game looks up through the mixer too, so it links neither. The test names a gate file in
// VELTRIX_STALLED_MIXER_GATE: the open says it has begun waiting by making the file's name with
// ".waiting" after it, and lets go once the gate file exists or its folder is gone.
#include <SDL.h>
#include <SDL_mixer.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Waits for the test, five minutes at most so that nothing it forgot hangs for ever.
void waitForTheGate() {
    const char* gate = std::getenv("VELTRIX_STALLED_MIXER_GATE");
    if (gate == nullptr || *gate == '\0') {
        return;
    }
    const std::string path = gate;
    std::ofstream(path + ".waiting") << "waiting\n";
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (!exists(path) && exists(folderOf(path)) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

SDL_bool SDL_SetHint(const char*, const char*) { return SDL_TRUE; }
int SDL_InitSubSystem(Uint32) { return 0; }
void SDL_QuitSubSystem(Uint32) {}
SDL_RWops* SDL_RWFromConstMem(const void*, int) { return nullptr; }
void SDL_TLSCleanup(void) {}

int Mix_OpenAudioDevice(int, Uint16, int, int, const char*, int) {
    waitForTheGate();
    return -1;  // no device after all
}
void Mix_CloseAudio(void) {}
int Mix_AllocateChannels(int channels) { return channels; }
Mix_Chunk* Mix_LoadWAV_RW(SDL_RWops*, int) { return nullptr; }
void Mix_FreeChunk(Mix_Chunk*) {}
int Mix_PlayChannelTimed(int, Mix_Chunk*, int, int) { return -1; }
int Mix_HaltChannel(int) { return 0; }
int Mix_Playing(int) { return 0; }
