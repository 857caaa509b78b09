#include "platform/store/data_folder.h"

#if defined(__ANDROID__) || !defined(__unix__)
#include <SDL.h>
#else
#include <cstdlib>
#include <system_error>
#endif

namespace engine {

namespace {
constexpr const char* kOrganisation = "minigames";
constexpr const char* kApplication = "collection";
}  // namespace

#if defined(__ANDROID__) || !defined(__unix__)

std::filesystem::path defaultDataFolder(std::string* error) {
  // SDL_GetPrefPath needs no SDL_Init and creates the folder.
  char* path = SDL_GetPrefPath(kOrganisation, kApplication);
  if (!path) {
    if (error) *error = std::string("no per-user data folder: ") + SDL_GetError();
    return {};
  }
  std::filesystem::path folder(path);
  SDL_free(path);
  return folder;
}

#else

// The folder SDL_GetPrefPath names on a desktop Unix, found without loading SDL (and the
// display libraries it brings), so a headless run starts fast.
std::filesystem::path defaultDataFolder(std::string* error) {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    if (error) *error = "no per-user data folder: neither XDG_DATA_HOME nor HOME is set";
    return {};
  }
  std::filesystem::path folder = base / kOrganisation / kApplication;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder)) {
    if (error) *error = "no per-user data folder: cannot create " + folder.string() + ": " + ec.message();
    return {};
  }
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
  return folder;
}

#endif

}  // namespace engine
