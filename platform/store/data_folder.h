// The per-user data folder where the settings store lives: SDL's preference path
// for this application (on Linux ~/.local/share/minigames/collection/, on Android the
// app's internal storage). Kept apart from the store so the store itself needs only SQLite.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The folder (created if needed), or an empty path with `error` set when the platform
// gives none; the caller then asks for an explicit folder (--data-dir).
std::filesystem::path defaultDataFolder(std::string* error = nullptr);

}  // namespace engine
