# The game's sounds, one for each cue, in data/sounds as <name>.wav (made by scripts/make-sounds).
set(VELTRIX_SOUNDS crash off-arena kick goal level target game-over)

# Run as a script (cmake -P), it prints the list, for scripts/make-sounds.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${VELTRIX_SOUNDS})
endif()
