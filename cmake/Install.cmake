# What `cmake --install` puts under the prefix: the two programs, their run-time data (found from
# <prefix>/bin through ../share/pellucidan), and the files that make Pellucidan a desktop program.
include(GNUInstallDirs)
set(PELLUCIDAN_APP_ID org.pellucidan.Pellucidan)

install(TARGETS pellucidan pellucidan-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY resources/icons resources/sample-projects resources/resources
        DESTINATION ${CMAKE_INSTALL_DATADIR}/pellucidan
        PATTERN "*.py" EXCLUDE)

install(FILES resources/linux/${PELLUCIDAN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/linux/${PELLUCIDAN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES resources/linux/${PELLUCIDAN_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${PELLUCIDAN_APP_ID}.xml)
foreach(size 16 32 64 128 256 512)
  install(FILES resources/icons/Pellucidan/icon-${size}px.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${PELLUCIDAN_APP_ID}.png)
endforeach()
install(FILES resources/icons/pellucidan-icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${PELLUCIDAN_APP_ID}.svg)
install(FILES docs/man/pellucidan.1 docs/man/pellucidan-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES resources/linux/completions/pellucidan resources/linux/completions/pellucidan-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
