# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a text in the code has no finished translation in some language: lupdate brings
# copies of the .ts files up to date with the code (it rewrites them), and no entry of a copy
# may be left unfinished. Run by ctest:
#   cmake -DLUPDATE=... -DLIST_FILE=... -DTS_FILES=a.ts;b.ts -DOPTIONS=... -DWORK=... -P this
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(copies)
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  file(COPY_FILE "${ts}" "${WORK}/${name}")
  list(APPEND copies "${WORK}/${name}")
endforeach()
separate_arguments(options UNIX_COMMAND "${OPTIONS}")
execute_process(COMMAND "${LUPDATE}" -silent ${options} "@${LIST_FILE}" -ts ${copies}
  RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${result}): ${errors}")
endif()
set(failures "")
foreach(copy IN LISTS copies)
  file(READ "${copy}" text)
  # Each message on one line, so that an unfinished one can be named by its source text.
  string(REPLACE "\n" " " text "${text}")
  string(REGEX MATCHALL "<source>[^<]*</source>[ ]*<translation type=\"unfinished\"" unfinished
    "${text}")
  foreach(entry IN LISTS unfinished)
    string(REGEX REPLACE ".*<source>([^<]*)</source>.*" "\\1" source "${entry}")
    get_filename_component(name "${copy}" NAME)
    string(APPEND failures "  ${name}: \"${source}\"\n")
  endforeach()
  # A run that found no texts at all (a wrong list of sources) would leave nothing unfinished.
  string(REGEX MATCHALL "<translation>" finished "${text}")
  list(LENGTH finished finishedCount)
  if(finishedCount EQUAL 0)
    get_filename_component(name "${copy}" NAME)
    string(APPEND failures "  ${name}: lupdate found none of the game's texts\n")
  endif()
  if(text MATCHES "type=\"unfinished\"" AND NOT unfinished)
    get_filename_component(name "${copy}" NAME)
    string(APPEND failures "  ${name}: an unfinished entry\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "Texts without a finished translation:\n${failures}"
    "Translate them in i18n/ (cmake --build --preset default --target update_translations adds "
    "them to the files).")
endif()
list(LENGTH copies count)
message(STATUS "Every text has a finished translation in ${count} languages")
