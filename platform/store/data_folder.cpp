#include "platform/store/data_folder.h"

#include <SDL.h>

namespace engine {

std::filesystem::path defaultDataFolder(std::string* error) {
  // SDL_GetPrefPath needs no SDL_Init and creates the folder.
  char* path = SDL_GetPrefPath("minigames", "collection");
  if (!path) {
    if (error) *error = std::string("no per-user data folder: ") + SDL_GetError();
    return {};
  }
  std::filesystem::path folder(path);
  SDL_free(path);
  return folder;
}

}  // namespace engine
