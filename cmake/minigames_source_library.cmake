# Libraries built from the upstream tarballs kept in MINIGAMES_WEB_SOURCES, for builds that
# cannot take the system's packages: the fuzz build compiles Bullet with its assertions on
# (Debian builds it without), and a browser build compiles every library so. Each tarball
# holds one folder named after it; its checksum comes from the folder's SHA256SUMS, so a
# tarball that changed stops the configure instead of building something else. Nothing is
# downloaded.
#
#   minigames_library_from_tarball(bullet3-3.24.tar.xz
#     SOURCE_DIR_VAR bullet_src                      # where it was unpacked, for its headers
#     OPTIONS BUILD_UNIT_TESTS=OFF BUILD_EXTRAS=OFF  # the library's own cache options
#     TARGETS BulletDynamics BulletCollision LinearMath
#     DEFINITIONS _DEBUG                             # added to TARGETS, privately
#     ASSERTIONS)                                    # TARGETS keep assert() whatever the build type
#
# UNPACK_ONLY unpacks without adding a build (a library with no CMakeLists.txt, such as
# the SQLite amalgamation); VENDOR external/freetype=freetype-2.13.2.tar.xz places another
# tarball's folder inside this one before its build is added (a library that builds a
# dependency from its own tree). PLACEHOLDERS names files the library's build configures
# but the tarball leaves out (the RPM package template of SDL): they are created empty.
#
# The library's CMakeLists.txt is added EXCLUDE_FROM_ALL, so only what is linked is built;
# its own warnings are not this project's and are silenced on TARGETS.
include(FetchContent)

set(MINIGAMES_WEB_SOURCES "${PROJECT_SOURCE_DIR}/../shared/web-sources"
    CACHE PATH "Folder of the library tarballs and their SHA256SUMS")

function(minigames_library_from_tarball tarball)
  cmake_parse_arguments(arg "ASSERTIONS;UNPACK_ONLY" "SOURCE_DIR_VAR" "OPTIONS;TARGETS;DEFINITIONS;VENDOR;PLACEHOLDERS" ${ARGN})
  set(file "${MINIGAMES_WEB_SOURCES}/${tarball}")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${tarball}: not in ${MINIGAMES_WEB_SOURCES} (set MINIGAMES_WEB_SOURCES)")
  endif()
  file(STRINGS "${MINIGAMES_WEB_SOURCES}/SHA256SUMS" sums)
  set(hash "")
  foreach(line IN LISTS sums)
    if(line MATCHES "^([0-9a-f]+)[ \t]+\\*?(.+)$" AND CMAKE_MATCH_2 STREQUAL "${tarball}")
      set(hash "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT hash)
    message(FATAL_ERROR "${tarball}: no checksum in ${MINIGAMES_WEB_SOURCES}/SHA256SUMS")
  endif()

  string(REGEX REPLACE "\\.tar\\.[a-z0-9]+$" "" name "${tarball}")
  string(MAKE_C_IDENTIFIER "${name}" key)
  string(TOLOWER "${key}" key)
  FetchContent_Declare(${key} URL "${file}" URL_HASH SHA256=${hash} DOWNLOAD_EXTRACT_TIMESTAMP TRUE)
  FetchContent_GetProperties(${key})
  if(NOT ${key}_POPULATED)
    FetchContent_Populate(${key})
    # Cache entries: older CMakeLists declare their option() under the old policy, which
    # ignores plain variables.
    foreach(setting IN LISTS arg_OPTIONS)
      if(NOT setting MATCHES "^([^=]+)=(.*)$")
        message(FATAL_ERROR "${tarball}: option \"${setting}\" is not NAME=VALUE")
      endif()
      set(${CMAKE_MATCH_1} "${CMAKE_MATCH_2}" CACHE STRING "Set for ${name} by minigames_library_from_tarball" FORCE)
    endforeach()
    foreach(vendored IN LISTS arg_VENDOR)
      if(NOT vendored MATCHES "^([^=]+)=(.+)$")
        message(FATAL_ERROR "${tarball}: VENDOR \"${vendored}\" is not PATH=TARBALL")
      endif()
      set(place "${${key}_SOURCE_DIR}/${CMAKE_MATCH_1}")
      minigames_library_from_tarball(${CMAKE_MATCH_2} UNPACK_ONLY SOURCE_DIR_VAR vendored_src)
      if(NOT EXISTS "${place}/CMakeLists.txt")
        file(REMOVE_RECURSE "${place}")
        file(COPY "${vendored_src}/" DESTINATION "${place}")
      endif()
    endforeach()
    foreach(missing IN LISTS arg_PLACEHOLDERS)
      if(NOT EXISTS "${${key}_SOURCE_DIR}/${missing}")
        file(TOUCH "${${key}_SOURCE_DIR}/${missing}")
      endif()
    endforeach()
    if(NOT arg_UNPACK_ONLY)
      add_subdirectory("${${key}_SOURCE_DIR}" "${${key}_BINARY_DIR}" EXCLUDE_FROM_ALL)
    endif()
  endif()
  foreach(target IN LISTS arg_TARGETS)
    if(NOT TARGET ${target})
      message(FATAL_ERROR "${tarball}: its build defines no target ${target}")
    endif()
    target_compile_options(${target} PRIVATE -w)
    if(arg_DEFINITIONS)
      target_compile_definitions(${target} PRIVATE ${arg_DEFINITIONS})
    endif()
    if(arg_ASSERTIONS)
      target_compile_options(${target} PRIVATE -UNDEBUG)
    endif()
  endforeach()
  if(arg_SOURCE_DIR_VAR)
    set(${arg_SOURCE_DIR_VAR} "${${key}_SOURCE_DIR}" PARENT_SCOPE)
  endif()
endfunction()
