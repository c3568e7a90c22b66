// SPDX-License-Identifier: GPL-3.0-or-later
// Finding libpulse's functions in the library loaded with dlopen.
#include "sound/pulse_runtime.h"

#include "platform/library_function.h"

// Fills each libpulse function pointer of a PulseRuntime by its exported name through loadLibrary
// and the shared resolve helper. It always opens the fixed library name, where MixerRuntime::load
// takes its name from the caller. Unlike that loader, it sets no ALSA handler, because libpulse
// talks to the sound server and not to a card.
std::optional<PulseRuntime> PulseRuntime::load() {
    return loadLibrary<PulseRuntime>(library, [](void* handle, PulseRuntime& pa) {
        // The && chain stops at the first name that resolve does not find, so the lambda gives
        // false for a library that lacks any one function, and every later field keeps its
        // nullptr. A function added to the header needs its own line here, or its pointer is never
        // set and stays null for every caller.
        return resolve(handle, "pa_threaded_mainloop_new", pa.threaded_mainloop_new) &&
               resolve(handle, "pa_threaded_mainloop_free", pa.threaded_mainloop_free) &&
               resolve(handle, "pa_threaded_mainloop_start", pa.threaded_mainloop_start) &&
               resolve(handle, "pa_threaded_mainloop_stop", pa.threaded_mainloop_stop) &&
               resolve(handle, "pa_threaded_mainloop_lock", pa.threaded_mainloop_lock) &&
               resolve(handle, "pa_threaded_mainloop_unlock", pa.threaded_mainloop_unlock) &&
               resolve(handle, "pa_threaded_mainloop_get_api", pa.threaded_mainloop_get_api) &&
               resolve(handle, "pa_threaded_mainloop_set_name", pa.threaded_mainloop_set_name) &&
               resolve(handle, "pa_proplist_new", pa.proplist_new) &&
               resolve(handle, "pa_proplist_free", pa.proplist_free) &&
               resolve(handle, "pa_proplist_sets", pa.proplist_sets) &&
               resolve(handle, "pa_context_new_with_proplist", pa.context_new_with_proplist) &&
               resolve(handle, "pa_context_unref", pa.context_unref) &&
               resolve(handle, "pa_context_connect", pa.context_connect) &&
               resolve(handle, "pa_context_disconnect", pa.context_disconnect) &&
               resolve(handle, "pa_context_get_state", pa.context_get_state) &&
               resolve(handle, "pa_context_set_state_callback", pa.context_set_state_callback) &&
               resolve(handle, "pa_context_play_sample_with_proplist",
                       pa.context_play_sample_with_proplist) &&
               resolve(handle, "pa_context_kill_sink_input", pa.context_kill_sink_input) &&
               resolve(handle, "pa_stream_new", pa.stream_new) &&
               resolve(handle, "pa_stream_unref", pa.stream_unref) &&
               resolve(handle, "pa_stream_connect_upload", pa.stream_connect_upload) &&
               resolve(handle, "pa_stream_write", pa.stream_write) &&
               resolve(handle, "pa_stream_finish_upload", pa.stream_finish_upload) &&
               resolve(handle, "pa_stream_get_state", pa.stream_get_state) &&
               resolve(handle, "pa_stream_set_state_callback", pa.stream_set_state_callback) &&
               resolve(handle, "pa_operation_unref", pa.operation_unref) &&
               resolve(handle, "pa_operation_cancel", pa.operation_cancel) &&
               resolve(handle, "pa_operation_get_state", pa.operation_get_state);
    });
}
