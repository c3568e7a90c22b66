// SPDX-License-Identifier: GPL-3.0-or-later
// The few functions of libpulse that play the game's sounds from the sound server's own sample
// cache, loaded at run time as SDL is: the game links no sound library, and a desktop without
// PulseAudio or pipewire-pulse pays nothing for it.
#pragma once

#include <pulse/pulseaudio.h>

#include <optional>

struct PulseRuntime {
    // The runtime Debian's libpulse0 installs.
    static constexpr const char* library = "libpulse.so.0";

    // Loads the library and finds every function below; nothing when either fails.
    static std::optional<PulseRuntime> load();

    decltype(&::pa_threaded_mainloop_new) threaded_mainloop_new = nullptr;
    decltype(&::pa_threaded_mainloop_free) threaded_mainloop_free = nullptr;
    decltype(&::pa_threaded_mainloop_start) threaded_mainloop_start = nullptr;
    decltype(&::pa_threaded_mainloop_stop) threaded_mainloop_stop = nullptr;
    decltype(&::pa_threaded_mainloop_lock) threaded_mainloop_lock = nullptr;
    decltype(&::pa_threaded_mainloop_unlock) threaded_mainloop_unlock = nullptr;
    decltype(&::pa_threaded_mainloop_get_api) threaded_mainloop_get_api = nullptr;
    decltype(&::pa_threaded_mainloop_set_name) threaded_mainloop_set_name = nullptr;
    decltype(&::pa_proplist_new) proplist_new = nullptr;
    decltype(&::pa_proplist_free) proplist_free = nullptr;
    decltype(&::pa_proplist_sets) proplist_sets = nullptr;
    decltype(&::pa_context_new_with_proplist) context_new_with_proplist = nullptr;
    decltype(&::pa_context_unref) context_unref = nullptr;
    decltype(&::pa_context_connect) context_connect = nullptr;
    decltype(&::pa_context_disconnect) context_disconnect = nullptr;
    decltype(&::pa_context_get_state) context_get_state = nullptr;
    decltype(&::pa_context_set_state_callback) context_set_state_callback = nullptr;
    decltype(&::pa_context_play_sample_with_proplist) context_play_sample_with_proplist = nullptr;
    decltype(&::pa_context_kill_sink_input) context_kill_sink_input = nullptr;
    decltype(&::pa_stream_new) stream_new = nullptr;
    decltype(&::pa_stream_unref) stream_unref = nullptr;
    decltype(&::pa_stream_connect_upload) stream_connect_upload = nullptr;
    decltype(&::pa_stream_write) stream_write = nullptr;
    decltype(&::pa_stream_finish_upload) stream_finish_upload = nullptr;
    decltype(&::pa_stream_get_state) stream_get_state = nullptr;
    decltype(&::pa_stream_set_state_callback) stream_set_state_callback = nullptr;
    decltype(&::pa_operation_unref) operation_unref = nullptr;
    decltype(&::pa_operation_cancel) operation_cancel = nullptr;
    decltype(&::pa_operation_get_state) operation_get_state = nullptr;
};
