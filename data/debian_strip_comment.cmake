# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack after it staged the package's files and before it packs them
# (CPACK_PRE_BUILD_SCRIPTS): every ELF file loses its .comment section, the compilers' version
# strings, which Debian's packages leave out and CPack's strip keeps.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND "${CPACK_VELTRIX_OBJCOPY}" --remove-section=.comment "${file}"
      COMMAND_ERROR_IS_FATAL ANY)
    message(STATUS "Removed .comment from ${file}")
  endif()
endforeach()
