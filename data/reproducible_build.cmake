# SPDX-License-Identifier: GPL-3.0-or-later
# A build anyone can repeat byte for byte, asked for by the package build (VELTRIX_REPRODUCIBLE
# in its preset): the same sources give the same binary and package whatever the build's path,
# time, umask, locale or time zone (scripts/check-package-reproducible checks it). Included by the
# top-level CMakeLists.txt once Qt is found and before any room, so it holds for every room.
option(VELTRIX_REPRODUCIBLE
  "Build the same bytes wherever and whenever built: one time from data/changelog, no build paths"
  OFF)
if(NOT VELTRIX_REPRODUCIBLE)
  return()
endif()

# One time for the whole build, taken as Debian's package builds take it: from the newest entry
# of data/changelog, unless the environment gives one in SOURCE_DATE_EPOCH.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(VELTRIX_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  find_program(VELTRIX_DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
  execute_process(
    COMMAND ${VELTRIX_DPKG_PARSECHANGELOG} -l ${PROJECT_SOURCE_DIR}/data/changelog -S Timestamp
    OUTPUT_VARIABLE VELTRIX_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT VELTRIX_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "The build's time is not seconds since 1970: '${VELTRIX_SOURCE_DATE_EPOCH}'")
endif()
# A new changelog entry gives a new time.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/changelog)
message(STATUS "The build's time (SOURCE_DATE_EPOCH): ${VELTRIX_SOURCE_DATE_EPOCH}")

# rcc writes each resource file's modification time into the binary, which in a fresh clone is
# the time of the clone. It has no option for another time; it takes SOURCE_DATE_EPOCH from its
# environment instead of every file's time (and would take QT_RCC_SOURCE_DATE_OVERRIDE, which
# SOURCE_DATE_EPOCH overrules). So every rcc run of the tree, each room's qt_add_resources and the
# translations' alike, goes through a launcher that sets it: Qt6::rcc, the program all of them
# run, is pointed at the launcher. The launcher changes with the time, and rcc runs again then.
get_target_property(VELTRIX_RCC Qt6::rcc LOCATION)
set(rcc_launcher ${PROJECT_BINARY_DIR}/rcc_at_build_time)
file(CONFIGURE OUTPUT ${rcc_launcher} @ONLY CONTENT [[#!/bin/sh
# rcc with the build's one time for every resource file (made by data/reproducible_build.cmake).
SOURCE_DATE_EPOCH=@VELTRIX_SOURCE_DATE_EPOCH@ exec "@VELTRIX_RCC@" "$@"
]])
file(CHMOD ${rcc_launcher} PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set_property(TARGET Qt6::rcc PROPERTY IMPORTED_LOCATION ${rcc_launcher})
get_target_property(rcc_configurations Qt6::rcc IMPORTED_CONFIGURATIONS)
foreach(configuration IN LISTS rcc_configurations)
  set_property(TARGET Qt6::rcc PROPERTY IMPORTED_LOCATION_${configuration} ${rcc_launcher})
endforeach()

# No trace of the build's place: the compiler writes the source and build folders into the debug
# info (stripped from the package, but the binary's build ID is a hash that covers it) and into
# __FILE__. Both are written as fixed names instead, "." for the sources as Debian's builds do;
# for a path under both folders the last map given, the build folder's, is the one used.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
  "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
# ccache, with the source folder as its base folder, would hand the compiler the sources' paths
# relative to the build folder, where a build without ccache gives it their absolute paths, and
# the debug info (so the build ID) would tell the two apart. Here ccache leaves the paths as they
# are; it still serves a build again in the same place.
list(TRANSFORM CMAKE_CXX_COMPILER_LAUNCHER REPLACE "^CCACHE_BASEDIR=.*" "CCACHE_BASEDIR=")
