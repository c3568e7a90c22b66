# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening flags, as dpkg-buildflags gives them with every hardening feature on: fortified
# functions, the stack protector, full RELRO with bind-now, and a position-independent binary. The
# play and package builds ask for them (VELTRIX_HARDENING in their presets). CMake takes no
# CPPFLAGS, so fortify's define goes in with the compiler's flags. The build type keeps choosing
# the optimisation and the debug info, so dpkg-buildflags' -O and -g are left out, and so is its
# file prefix map, which names the folder cmake was started in: the package build maps the source
# and build folders itself (data/reproducible_build.cmake).
option(VELTRIX_HARDENING "Build with Debian's hardening flags (dpkg-buildflags, hardening=+all)" OFF)
if(VELTRIX_HARDENING)
  find_program(VELTRIX_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  function(veltrix_buildflags out kind)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
        ${VELTRIX_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^(-O.*|-g|-ffile-prefix-map=.*)$")
    list(JOIN flags " " flags)
    set(${out} "${flags}" PARENT_SCOPE)
  endfunction()
  veltrix_buildflags(cppflags CPPFLAGS)
  veltrix_buildflags(cxxflags CXXFLAGS)
  veltrix_buildflags(ldflags LDFLAGS)
  string(APPEND CMAKE_CXX_FLAGS " ${cppflags} ${cxxflags}")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " ${ldflags}")
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${ldflags}")
  message(STATUS "Hardening: ${cppflags} ${cxxflags} ${ldflags}")
endif()
