# The hub's picture of every build: a screenshot of the build's first scene a second in,
# drawn headless by the freshly built program and scaled to 240 pixels across, into the
# build tree's assets/thumbnails/, which a run from the build tree reads beside the source
# tree's assets. They are made again whenever the program or the build's files change.
set(MINIGAMES_THUMBNAILS ${CMAKE_BINARY_DIR}/assets/thumbnails)
file(GLOB thumbnail_profiles CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/builds/*.json)
set(thumbnail_files "")
foreach(profile ${thumbnail_profiles})
  get_filename_component(build ${profile} NAME_WE)
  if(build STREQUAL "hub")
    continue()
  endif()
  # Its scene files, so a changed scene makes its picture again.
  file(READ ${profile} profile_text)
  set(scene_files "")
  string(JSON scene_count ERROR_VARIABLE json_error LENGTH "${profile_text}" scenes)
  if(NOT json_error AND scene_count GREATER 0)
    math(EXPR last "${scene_count} - 1")
    foreach(i RANGE ${last})
      string(JSON scene_file ERROR_VARIABLE json_error GET "${profile_text}" scenes ${i} file)
      if(NOT json_error AND EXISTS ${PROJECT_SOURCE_DIR}/${scene_file})
        list(APPEND scene_files ${PROJECT_SOURCE_DIR}/${scene_file})
      endif()
    endforeach()
  endif()
  set(picture ${MINIGAMES_THUMBNAILS}/${build}.png)
  add_custom_command(OUTPUT ${picture}
    # A fresh store each time: the picture never shows a best score of an earlier run.
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_CURRENT_BINARY_DIR}/thumbnail-store/${build}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MINIGAMES_THUMBNAILS} ${CMAKE_CURRENT_BINARY_DIR}/thumbnail-store/${build}
    COMMAND $<TARGET_FILE:minigames> --build ${build} --headless --ads none --frames 61 --at 1
            --screenshot ${picture} --screenshot-width 240
            --data-dir ${CMAKE_CURRENT_BINARY_DIR}/thumbnail-store/${build} > /dev/null
    DEPENDS minigames minigames-window ${profile} ${scene_files}
    COMMENT "Picture of ${build} for the hub")
  list(APPEND thumbnail_files ${picture})
endforeach()
add_custom_target(hub_thumbnails ALL DEPENDS ${thumbnail_files})
