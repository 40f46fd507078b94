# Where `cmake --install` puts the game, as the desktop expects it: the binary in bin/, the
# assets in share/cocoa-factory/, the desktop entry, the icons of the theme's usual sizes and
# the AppStream metainfo under the names of the game's desktop id.
include(GNUInstallDirs)
set(COCOA_APP_ID com.cocoafactory.CocoaFactory)
set(COCOA_INSTALL_ASSETSDIR ${CMAKE_INSTALL_DATADIR}/cocoa-factory)
set(COCOA_INSTALL_FULL_ASSETSDIR ${CMAKE_INSTALL_FULL_DATADIR}/cocoa-factory)
# Installing builds nothing but what it installs (the game), not every test and benchmark.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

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
  configure_file(${packaging}/cocoa-factory.6.in ${CMAKE_BINARY_DIR}/cocoa-factory.6 @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/cocoa-factory.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endfunction()
