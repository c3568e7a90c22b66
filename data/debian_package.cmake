# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by `cpack -G DEB` in a build configured for it: installed under /usr,
# the binary in /usr/games, as Debian's games are (see the README's Install section).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltrix)
set(CPACK_PACKAGE_VENDOR "Veltrix developers")
set(CPACK_PACKAGE_CONTACT "Veltrix developers <developers@veltrix.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://veltrix.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game: drive a small car through crossing traffic")
# Debian shows the long description as it stands, so its lines are kept short.
set(CPACK_PACKAGE_DESCRIPTION [[Veltrix is a single-player arcade game. You steer a small black car around
a yellow arena while computer cars cross it from all four edges; every car
that leaves the arena earns points, touching one costs a life. Kick the ball
into the target ring's centre to win a life and bonus points. Two high-score
tables are kept, one for the normal game and one for Non Stop mode.
.
It plays sounds, rumbles game pads, zooms to full screen and speaks eight
languages besides English.]])

# The package installs where the build was configured to install, so its menu entry's full path
# to the binary holds.
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_STRIP_FILES ON)
set(CPACK_VELTRIX_OBJCOPY "${CMAKE_OBJCOPY}")
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/debian_strip_comment.cmake")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# A package anyone can rebuild byte for byte (data/reproducible_build.cmake): cpack packs with the
# build's one time, under a fixed umask.
if(VELTRIX_REPRODUCIBLE)
  set(CPACK_VELTRIX_SOURCE_DATE_EPOCH "${VELTRIX_SOURCE_DATE_EPOCH}")
  set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/debian_package_reproducible.cmake")
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the binary itself; the fonts, Qt's X11 and Wayland platform plugins,
# SDL 2 (the game pads), libpulse (the sounds on the sound server) and SDL_mixer (the sounds
# elsewhere), all opened with dlopen, are loaded at run time, so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-liberation2 | fonts-dejavu-core, qt6-qpa-plugins, qt6-wayland, libsdl2-2.0-0, libpulse0, libsdl2-mixer-2.0-0")

include(CPack)
