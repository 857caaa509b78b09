# minigames_add_game: turns a game folder into the library game_<name> and enters its
# registrar into the list the application registers (generated in app/, never kept by
# hand). A game folder's CMakeLists.txt is usually one call:
#
#   minigames_add_game(pins REGISTER registerPinsComponents)
#
# REGISTER names the function, in the global namespace, that registers the folder's
# components: void registerPinsComponents(engine::ComponentRegistry&).
# SOURCES lists the .cpp files; without it every .cpp in the folder is taken.
# LIBS adds libraries beyond the engine modules and game_shared, which every game links.
function(minigames_add_game name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "REGISTER" "SOURCES;LIBS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "minigames_add_game(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_REGISTER MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
    message(FATAL_ERROR "minigames_add_game(${name}): REGISTER needs the name of the registration function")
  endif()
  set(sources ${arg_SOURCES})
  if(NOT sources)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT sources)
    message(FATAL_ERROR "minigames_add_game(${name}): no .cpp files in ${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  set(target game_${name})
  add_library(${target} ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC
    engine_core engine_data engine_render engine_audio engine_physics2d engine_physics3d ${arg_LIBS})
  if(NOT name STREQUAL "shared")
    target_link_libraries(${target} PUBLIC game_shared)
  endif()
  set_property(GLOBAL APPEND PROPERTY MINIGAMES_GAME_TARGETS ${target})
  set_property(GLOBAL APPEND PROPERTY MINIGAMES_GAME_REGISTRARS ${arg_REGISTER})
endfunction()
