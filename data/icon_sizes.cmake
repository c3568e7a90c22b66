# SPDX-License-Identifier: GPL-3.0-or-later
# The sizes, in pixels, of the PNG icons drawn from the game's SVG icon (data/icons/<size>/).
# The build installs and embeds these; scripts/make-icons draws them, reading the list with
# cmake -P, which prints it.
set(VELTRIX_ICON_SIZES 16 32 48 64 128 256)

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${VELTRIX_ICON_SIZES})
endif()
