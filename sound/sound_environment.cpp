// SPDX-License-Identifier: GPL-3.0-or-later
// The PipeWire properties of SDL's streams.
#include "sound/sound_environment.h"

#include <cstdlib>
#include <string>

#include "platform/game_identity.h"

void setSoundEnvironment() {
    // The id and icon name are put in without quotes, so a space or brace in either would split or
    // end the property list.
    const std::string props = std::string("{ media.role = null application.id = ") +
                              gameDesktopId + " application.icon_name = " + gameIconName + " }";
    setenv("PIPEWIRE_PROPS", props.c_str(), 0);
}
