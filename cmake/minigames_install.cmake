# What `cmake --install` places under the prefix and what `cpack` packs: both programs in
# bin/, the assets in share/minigames/ (where the programs look for them, relative to
# themselves), a desktop entry and its icon.
include(GNUInstallDirs)
set(MINIGAMES_ASSET_DESTINATION ${CMAKE_INSTALL_DATADIR}/minigames)

install(TARGETS minigames minigames-window RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Every asset folder there is; the scripts that generate scenes stay in the source tree.
foreach(folder builds scenes pictures sounds)
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder})
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/${folder} DESTINATION ${MINIGAMES_ASSET_DESTINATION}
            PATTERN "*.py" EXCLUDE PATTERN "__pycache__" EXCLUDE)
  endif()
endforeach()
# And what the build adds to them (the font, pictures it draws).
install(DIRECTORY ${MINIGAMES_BUILD_ASSETS}/ DESTINATION ${MINIGAMES_ASSET_DESTINATION} OPTIONAL)
# The index of the installed assets, written once they are in place.
install(CODE "set(ASSET_DIR \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${MINIGAMES_ASSET_DESTINATION}\")
  include(\"${PROJECT_SOURCE_DIR}/packaging/write_asset_index.cmake\")")

install(FILES ${PROJECT_SOURCE_DIR}/packaging/minigames.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 64 256)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/minigames-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME minigames.png)
endforeach()

# cpack: a Debian package. Its dependencies are the libraries the programs link, as
# dpkg-shlibdeps finds them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME minigames)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A collection of casual portrait games")
set(CPACK_PACKAGE_CONTACT "minigames developers <minigames@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES ON)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  message(STATUS "dpkg-shlibdeps not found (package dpkg-dev): the package's dependencies are listed by name")
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libsdl2-2.0-0, libsdl2-ttf-2.0-0, libsdl2-mixer-2.0-0, libsdl2-image-2.0-0, libsqlite3-0, libbox2d2, libbullet3.24, libstdc++6")
endif()
include(CPack)
