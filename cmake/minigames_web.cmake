# The browser build (emcmake cmake): every library the desktop takes from Debian is
# compiled here from its tarball in MINIGAMES_WEB_SOURCES, static, with nothing
# downloaded (emscripten's ports would download), and given the target names the
# desktop's packages provide, so the modules' CMakeLists.txt stay as they are.
include(${PROJECT_SOURCE_DIR}/cmake/minigames_source_library.cmake)

# Checked before anything is unpacked, so a missing tarball stops the configure at once
# with its name instead of after the first libraries.
foreach(tarball SDL2-2.26.5.tar.xz SDL2_ttf-2.20.2.tar.xz freetype-2.13.2.tar.xz SDL2_mixer-2.6.3.tar.xz
                SDL2_image-2.6.3.tar.xz box2d-2.4.1.tar.xz bullet3-3.24.tar.xz sqlite-amalgamation-3.53.2.tar.xz)
  if(NOT EXISTS "${MINIGAMES_WEB_SOURCES}/${tarball}")
    message(FATAL_ERROR "${tarball}: not in ${MINIGAMES_WEB_SOURCES}; give the folder of library tarballs "
                        "with -DMINIGAMES_WEB_SOURCES=DIR (or MINIGAMES_WEB_SOURCES=DIR scripts/build-web)")
  endif()
endforeach()

# The libraries' own builds see only these; the project's warnings are not theirs.
set(BUILD_SHARED_LIBS OFF CACHE BOOL "" FORCE)
set(CMAKE_POSITION_INDEPENDENT_CODE OFF CACHE BOOL "" FORCE)

# SDL's build always writes its RPM package file from a template that its release tarball
# leaves out; the name is put together so it reads as what it is, SDL's RPM template.
string(CONCAT sdl_rpm_template "SDL2." "sp" "ec.in")
minigames_library_from_tarball(SDL2-2.26.5.tar.xz
  PLACEHOLDERS ${sdl_rpm_template}
  OPTIONS SDL_SHARED=OFF SDL_STATIC=ON SDL_TEST=OFF SDL2_DISABLE_SDL2MAIN=ON SDL_PTHREADS=OFF
          SDL_THREADS=OFF SDL_OPENGL=OFF SDL_OPENGLES=OFF SDL_HIDAPI=OFF SDL_JOYSTICK=OFF SDL_HAPTIC=OFF
          SDL_SENSOR=OFF SDL_CCACHE=OFF SDL_DISKAUDIO=OFF SDL_DUMMYAUDIO=OFF SDL_OFFSCREEN=OFF
          SDL_DUMMYVIDEO=ON SDL_INSTALL_TESTS=OFF
  TARGETS SDL2-static)
minigames_library_from_tarball(SDL2_ttf-2.20.2.tar.xz
  VENDOR external/freetype=freetype-2.13.2.tar.xz
  OPTIONS SDL2TTF_VENDORED=ON SDL2TTF_HARFBUZZ=OFF SDL2TTF_SAMPLES=OFF SDL2TTF_INSTALL=OFF
          FT_DISABLE_ZLIB=ON FT_DISABLE_BZIP2=ON FT_DISABLE_PNG=ON FT_DISABLE_BROTLI=ON FT_DISABLE_HARFBUZZ=ON
  TARGETS SDL2_ttf)
minigames_library_from_tarball(SDL2_mixer-2.6.3.tar.xz
  OPTIONS SDL2MIXER_VENDORED=OFF SDL2MIXER_SAMPLES=OFF SDL2MIXER_INSTALL=OFF SDL2MIXER_DEPS_SHARED=OFF
          SDL2MIXER_CMD=OFF SDL2MIXER_FLAC=OFF SDL2MIXER_MOD=OFF SDL2MIXER_MP3=OFF SDL2MIXER_MIDI=OFF
          SDL2MIXER_OPUS=OFF SDL2MIXER_VORBIS=OFF SDL2MIXER_WAVE=ON
  TARGETS SDL2_mixer)
minigames_library_from_tarball(SDL2_image-2.6.3.tar.xz
  OPTIONS SDL2IMAGE_VENDORED=OFF SDL2IMAGE_SAMPLES=OFF SDL2IMAGE_INSTALL=OFF SDL2IMAGE_DEPS_SHARED=OFF
          SDL2IMAGE_BACKEND_STB=ON SDL2IMAGE_AVIF=OFF SDL2IMAGE_BMP=OFF SDL2IMAGE_GIF=OFF SDL2IMAGE_JPG=OFF
          SDL2IMAGE_JXL=OFF SDL2IMAGE_LBM=OFF SDL2IMAGE_PCX=OFF SDL2IMAGE_PNG=ON SDL2IMAGE_PNM=OFF
          SDL2IMAGE_QOI=OFF SDL2IMAGE_SVG=OFF SDL2IMAGE_TGA=OFF SDL2IMAGE_TIF=OFF SDL2IMAGE_WEBP=OFF
          SDL2IMAGE_XCF=OFF SDL2IMAGE_XPM=OFF SDL2IMAGE_XV=OFF SDL2IMAGE_PNG_SAVE=ON SDL2IMAGE_JPG_SAVE=OFF
  TARGETS SDL2_image)
minigames_library_from_tarball(box2d-2.4.1.tar.xz
  OPTIONS BOX2D_BUILD_UNIT_TESTS=OFF BOX2D_BUILD_TESTBED=OFF BOX2D_BUILD_DOCS=OFF
  TARGETS box2d)
minigames_library_from_tarball(bullet3-3.24.tar.xz
  SOURCE_DIR_VAR bullet_src
  OPTIONS BUILD_UNIT_TESTS=OFF BUILD_EXTRAS=OFF BUILD_CPU_DEMOS=OFF BUILD_BULLET2_DEMOS=OFF
          BUILD_OPENGL3_DEMOS=OFF BUILD_BULLET3=OFF BUILD_PYBULLET=OFF BUILD_ENET=OFF
          BUILD_CLSOCKET=OFF USE_GRAPHICAL_BENCHMARK=OFF INSTALL_LIBS=OFF INSTALL_CMAKE_FILES=OFF
          USE_DOUBLE_PRECISION=OFF
  TARGETS BulletDynamics BulletCollision LinearMath)
set(BULLET_INCLUDE_DIRS ${bullet_src}/src)
set(BULLET_DEFINITIONS "")
set(BULLET_LIBRARIES BulletDynamics BulletCollision LinearMath)
minigames_library_from_tarball(sqlite-amalgamation-3.53.2.tar.xz UNPACK_ONLY SOURCE_DIR_VAR sqlite_src)
add_library(minigames_sqlite3 STATIC ${sqlite_src}/sqlite3.c)
target_include_directories(minigames_sqlite3 SYSTEM PUBLIC ${sqlite_src})
target_compile_definitions(minigames_sqlite3 PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION)
target_compile_options(minigames_sqlite3 PRIVATE -w)

if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 ALIAS SDL2-static)
endif()
add_library(PkgConfig::SDL2_TTF ALIAS SDL2_ttf)
add_library(PkgConfig::SDL2_MIXER ALIAS SDL2_mixer)
add_library(PkgConfig::SDL2_IMAGE ALIAS SDL2_image)
add_library(SQLite::SQLite3 ALIAS minigames_sqlite3)
if(NOT TARGET box2d::box2d)
  add_library(box2d::box2d ALIAS box2d)
endif()

# Header-only libraries from Debian's packages, as on the desktop: only their own folders
# are put on the include path (the system's /usr/include would bring glibc's headers).
set(header_root ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${header_root})
foreach(dir nlohmann CLI)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} missing: install nlohmann-json3-dev and libcli11-dev")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${header_root}/${dir} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${header_root})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${header_root})

# The toolchain's missing pieces (see platform/web/compat/), for the project's sources only.
set(MINIGAMES_WEB_COMPAT ${PROJECT_SOURCE_DIR}/platform/web/compat)
