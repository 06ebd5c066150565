# The Debian package of an install to /usr: `cpack -G DEB` in the build folder makes
# parador_<version>_amd64.deb. dpkg-shlibdeps finds the libraries the program links; the ones it
# opens at run time by file name (SDL2_mixer, SDL2_image and libcurl through platform/loader, ALSA for its
# messages, Xlib to ask for a window manager) and the font it draws with are named here, since
# no link shows them. The package test checks every such file name against this list.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME parador)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Brightmoor Games")
set(CPACK_PACKAGE_CONTACT "${PARADOR_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PARADOR_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PARADOR_MAKER_SITE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0, libsdl2-image-2.0-0, libcurl4, libasound2, libx11-6, fonts-dejavu-core")
# The control file's description: the summary, then the long text (CPack indents it).
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "football league career where you keep goal in every match of yours")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Take charge of one of fourteen clubs and play thirteen-round league
seasons. Your own match each round is a goalkeeper game: every shot you stop is
a goal for your team, every shot that beats you is a goal for the other side,
and the six other matches of the round are played out around you.

Coins buy seven pairs of gloves; the teams can be renamed; standings, fixtures
and lifetime statistics are kept between runs. It plays with the mouse, a touch
screen, the keyboard or a gamepad.")
include(CPack)
