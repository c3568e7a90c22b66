// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the sound server's CPU while the game plays: the least any client can ask of the
// server for the same sounds. It connects once, uploads the seven sounds into the server's
// sample cache, and plays each cue at the tick the game printed ("cue TICK NAME" lines on
// stdin), then prints the server's CPU and wake-ups over the same stretch of ticks the game
// measures (VELTRIX_BENCH_SERVER_PIDS names the server's processes).
#include <pulse/pulseaudio.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/play_cpu.h"
#include "game/cue.h"
#include "platform/game_identity.h"
#include "sound/wav_sound.h"

namespace {

void signalLoop(void* loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0); }

bool upload(pa_threaded_mainloop* loop, pa_context* context, const std::string& name,
            const std::vector<unsigned char>& file) {
    const std::optional<WavSound> sound = readWav(file.data(), file.size());
    if (!sound) {
        return false;
    }
    const pa_sample_spec format{PA_SAMPLE_S16LE, static_cast<std::uint32_t>(sound->rate),
                                static_cast<std::uint8_t>(sound->channels)};
    pa_stream* stream = pa_stream_new(context, name.c_str(), &format, nullptr);
    pa_stream_set_state_callback(stream, [](pa_stream*, void* l) { signalLoop(l); }, loop);
    pa_stream_connect_upload(stream, sound->bytes);
    while (pa_stream_get_state(stream) == PA_STREAM_CREATING) {
        pa_threaded_mainloop_wait(loop);
    }
    bool ok = pa_stream_get_state(stream) == PA_STREAM_READY &&
              pa_stream_write(stream, sound->samples, sound->bytes, nullptr, 0, PA_SEEK_RELATIVE) == 0 &&
              pa_stream_finish_upload(stream) == 0;
    while (ok && pa_stream_get_state(stream) == PA_STREAM_READY) {
        pa_threaded_mainloop_wait(loop);
    }
    ok = ok && pa_stream_get_state(stream) == PA_STREAM_TERMINATED;
    pa_stream_unref(stream);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SOUNDS_FOLDER < cues\n", argv[0]);
        return 2;
    }
    std::vector<std::pair<int, std::string>> cues;
    for (std::string word, name; std::cin >> word;) {
        int tick = 0;
        if (word == "cue" && std::cin >> tick >> name) {
            cues.emplace_back(tick, "veltrix-" + name);
        }
    }

    pa_threaded_mainloop* loop = pa_threaded_mainloop_new();
    pa_threaded_mainloop_start(loop);
    pa_threaded_mainloop_lock(loop);
    pa_context* context = pa_context_new(pa_threaded_mainloop_get_api(loop), "Veltrix bench floor");
    pa_context_set_state_callback(context, [](pa_context*, void* l) { signalLoop(l); }, loop);
    pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
    while (PA_CONTEXT_IS_GOOD(pa_context_get_state(context)) &&
           pa_context_get_state(context) != PA_CONTEXT_READY) {
        pa_threaded_mainloop_wait(loop);
    }
    bool ok = pa_context_get_state(context) == PA_CONTEXT_READY;
    for (const CueSound& row : cueSounds) {
        std::ifstream in(std::string(argv[1]) + "/" + row.name + ".wav", std::ios::binary);
        const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), {});
        ok = ok && upload(loop, context, std::string("veltrix-") + row.name, file);
    }
    pa_threaded_mainloop_unlock(loop);
    if (!ok) {
        std::fprintf(stderr, "the sound server did not take the sounds\n");
        return 1;
    }

    // The game's ticks, counted from here as the game counts them from its first.
    const auto start = std::chrono::steady_clock::now();
    const auto at = [start](int tick) { return start + std::chrono::milliseconds(50 * tick); };
    std::this_thread::sleep_until(at(playWarmTicks));
    const ProcessUse before = serverUse();
    for (const auto& [tick, name] : cues) {
        std::this_thread::sleep_until(at(tick));
        // The same request as the game's: the sound's name, its event and the key the server's
        // restore keeps the volume by.
        pa_proplist* props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_MEDIA_NAME, name.c_str());
        pa_proplist_sets(props, PA_PROP_EVENT_ID, name.c_str());
        pa_proplist_sets(props, "module-stream-restore.id",
                         (std::string("sink-input-by-application-id:") + gameDesktopId).c_str());
        pa_threaded_mainloop_lock(loop);
        if (pa_operation* op = pa_context_play_sample_with_proplist(
                context, name.c_str(), nullptr, PA_VOLUME_INVALID, props, nullptr, nullptr)) {
            pa_operation_unref(op);
        }
        pa_threaded_mainloop_unlock(loop);
        pa_proplist_free(props);
    }
    std::this_thread::sleep_until(at(playWarmTicks + playTicks));
    const ProcessUse after = serverUse();
    std::printf("server_cpu_ms %.3f\n", after.cpuMs - before.cpuMs);
    std::printf("server_switches %ld\n", after.switches - before.switches);

    pa_threaded_mainloop_lock(loop);
    pa_context_disconnect(context);
    pa_context_unref(context);
    pa_threaded_mainloop_unlock(loop);
    pa_threaded_mainloop_stop(loop);
    pa_threaded_mainloop_free(loop);
    return 0;
}
