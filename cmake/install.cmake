# Where `cmake --install` puts the game, as the desktop expects it: the binary in bin/ (games/
# in the Debian package), the assets in share/cocoa-factory/, the desktop entry, the icons of
# the theme's usual sizes and the AppStream metainfo under the names of the game's desktop id,
# the manual page, and the copyright file and changelog in share/doc/cocoa-factory/.
include(GNUInstallDirs)
set(COCOA_APP_ID com.cocoafactory.CocoaFactory)
set(COCOA_INSTALL_ASSETSDIR ${CMAKE_INSTALL_DATADIR}/cocoa-factory)
set(COCOA_INSTALL_FULL_ASSETSDIR ${CMAKE_INSTALL_FULL_DATADIR}/cocoa-factory)
# Installing builds nothing but what it installs (the game), not every test and benchmark.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Cocoa Factory studio <studio@cocoafactory.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")
include(cmake/changelog.cmake)

# The files of share/doc/cocoa-factory and the manual page, as Debian keeps them: the copyright
# file in its machine-readable form, the changelog and the page compressed.
function(cocoa_gzip file)
  execute_process(COMMAND gzip -9nc ${file} OUTPUT_FILE ${file}.gz COMMAND_ERROR_IS_FATAL ANY)
endfunction()

function(cocoa_make_documents)
  file(READ ${CMAKE_SOURCE_DIR}/LICENSES/CC-BY-4.0.txt text)
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REGEX REPLACE "\n\n" "\n.\n" text "${text}")
  string(REGEX REPLACE "\n\n" "\n.\n" text "${text}")  # runs of empty lines
  string(REPLACE "\n" "\n " COCOA_CC_BY_TEXT " ${text}")
  configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${CMAKE_BINARY_DIR}/copyright @ONLY)
  cocoa_debian_changelog(${CMAKE_BINARY_DIR}/changelog)
  cocoa_gzip(${CMAKE_BINARY_DIR}/changelog)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/cocoa-factory.6.in ${CMAKE_BINARY_DIR}/cocoa-factory.6
                 @ONLY)
  cocoa_gzip(${CMAKE_BINARY_DIR}/cocoa-factory.6)
endfunction()

function(cocoa_install_rules)
  install(TARGETS cocoa-factory RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${COCOA_INSTALL_ASSETSDIR})
  set(packaging ${CMAKE_SOURCE_DIR}/packaging)
  install(FILES ${packaging}/${COCOA_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${packaging}/${COCOA_APP_ID}.metainfo.xml.in
                 ${CMAKE_BINARY_DIR}/${COCOA_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/${COCOA_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size 16 24 32 48 64 128 256 512)
    install(FILES ${packaging}/icons/cocoa-factory-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${COCOA_APP_ID}.png)
  endforeach()
  install(FILES ${packaging}/icons/cocoa-factory.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${COCOA_APP_ID}.svg)
  cocoa_make_documents()
  install(FILES ${CMAKE_BINARY_DIR}/cocoa-factory.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${CMAKE_BINARY_DIR}/copyright ${CMAKE_BINARY_DIR}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/cocoa-factory)
endfunction()
