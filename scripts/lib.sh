# SPDX-License-Identifier: GPL-3.0-or-later
# What the project's scripts share; sourced by them (`. scripts/lib.sh`), never run alone.

# Warnings are errors when CI runs the scripts (CI=true); a developer's build only shows them.
if [ "${CI:-}" = true ]; then
  veltrix_werror=-DVELTRIX_WERROR=ON
else
  veltrix_werror=-DVELTRIX_WERROR=OFF
fi

# Runs a command as root: as it stands when the script already runs as root, through sudo else.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}

# Builds and tests use every core the machine has, unless told otherwise; the tests that need a
# server, a fixed name or the whole screen to themselves say so to ctest (RESOURCE_LOCK).
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
