# What `cmake --install` places under the prefix and what `cpack` packs: both programs in
# bin/ (the package moves them to games/), the assets in share/minigames/ (where the
# programs look for them, relative to themselves), a desktop entry and its icon, the
# manual pages, the licence and the changelog.
include(GNUInstallDirs)
include(${PROJECT_SOURCE_DIR}/cmake/minigames_docs.cmake)
set(MINIGAMES_ASSET_DESTINATION ${CMAKE_INSTALL_DATADIR}/minigames)

install(TARGETS minigames minigames-window RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Every asset folder there is; the scripts that generate scenes stay in the source tree.
foreach(folder builds scenes pictures sounds)
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder})
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/${folder} DESTINATION ${MINIGAMES_ASSET_DESTINATION}
            PATTERN "*.py" EXCLUDE PATTERN "__pycache__" EXCLUDE)
  endif()
endforeach()
# And what the build adds to them (the hub's pictures).
install(DIRECTORY ${MINIGAMES_BUILD_ASSETS}/ DESTINATION ${MINIGAMES_ASSET_DESTINATION} OPTIONAL)
# The index of the installed assets, written once they are in place.
install(CODE "set(ASSET_DIR \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${MINIGAMES_ASSET_DESTINATION}\")
  include(\"${PROJECT_SOURCE_DIR}/packaging/write_asset_index.cmake\")")

install(FILES ${PROJECT_SOURCE_DIR}/packaging/minigames.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 64 256)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/minigames-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME minigames.png)
endforeach()

install(FILES ${MINIGAMES_DOCS}/copyright ${MINIGAMES_DOCS}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/minigames)
if(MINIGAMES_MAN_PAGE)
  install(FILES ${MINIGAMES_MAN_PAGE}.gz ${MINIGAMES_DOCS}/minigames-window.6.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()

include(${PROJECT_SOURCE_DIR}/cmake/minigames_deb.cmake)
