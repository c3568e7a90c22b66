# SPDX-License-Identifier: GPL-3.0-or-later
# The game's sounds, one for each cue, in data/sounds as <name>.wav (made by scripts/make-sounds),
# read from the rows of the cues' list in game/cue.h, so that the build embeds a sound for every
# cue and fails when one is missing.
file(READ ${CMAKE_CURRENT_LIST_DIR}/../game/cue.h cue_header)
string(REGEX MATCHALL "row\\([A-Za-z]+, \"[a-z-]+\"\\)" cue_rows "${cue_header}")
set(VELTRIX_SOUNDS)
foreach(cue_row IN LISTS cue_rows)
  string(REGEX REPLACE "row\\([A-Za-z]+, \"([a-z-]+)\"\\)" "\\1" sound "${cue_row}")
  list(APPEND VELTRIX_SOUNDS ${sound})
endforeach()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  # Run as a script (cmake -P), it prints the list, for scripts/make-sounds.
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${VELTRIX_SOUNDS})
else()
  # A cue added to the list configures the build again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../game/cue.h)
endif()
