# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE) in a build configured with
# VELTRIX_REPRODUCIBLE. CPack's archive writer takes SOURCE_DATE_EPOCH from the environment as the
# time of every member, of the .deb and of its two tar files alike, and then leaves the time out
# of the tar files' gzip headers: it is given the build's one time, the binary's resources' time.
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_VELTRIX_SOURCE_DATE_EPOCH}")

# The .deb's own members (debian-binary, control.tar.gz, data.tar.gz) are files cpack writes, and
# their modes in the .deb follow the umask. Packed under another umask than 022 the package would
# differ from every other build of it, so it is not packed.
execute_process(COMMAND sh -c umask OUTPUT_VARIABLE umask OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
if(NOT umask MATCHES "^0*22$")
  message(FATAL_ERROR "The package is packed under umask 022 only, this is ${umask}: the modes "
    "of the .deb's own members follow it. scripts/build-package packs under 022.")
endif()
