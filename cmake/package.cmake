# `make package`: a Debian package of what `cmake --install` puts in place, under /usr (the
# package preset puts the binary in /usr/games, where Debian keeps games). Its library
# dependencies are read from the binary (dpkg-shlibdeps); what the game opens without linking
# to it is named here: the fonts, and OpenGL, which SDL loads when the window opens.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cocoa-factory)
set(CPACK_PACKAGE_VENDOR "The Cocoa Factory studio")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle chocolate-factory game")
# Debian's description lines stay within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
  "The whole factory lies on one map: harvesters pick cocoa, forklifts haul
it to the drying yard, conveyors feed three production lines, robots fill
the warehouse and trucks carry every load to the delivery point, where it
is sold. The factory runs by itself; you spend your money on technology
levels, new planting plots, the milk farm and decorations.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-wqy-microhei, libgl1, libegl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
