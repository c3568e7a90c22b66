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
