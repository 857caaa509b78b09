// Names the word puzzle shares with its scene: the store key of the progress, the
// looked-up manager object, the tapped check object, the scene and its ad location.
#pragma once

#include <string_view>

#include "game/shared/scene_ref.h"

namespace game::words {

class GameManagerX;

// Levels completed (0 = the first level); missing reads as 0.
inline constexpr std::string_view kLevelsKey = "Levels";
inline constexpr SceneRef<GameManagerX> kManager{"GameManagerPi", "GameManagerX"};
inline constexpr std::string_view kCheckObject = "CheckLevelButton";
inline constexpr std::string_view kSceneName = "Glyphquiz";
// Every ask of the puzzle goes here; "Default" is only ever cached.
inline constexpr std::string_view kAdLocation = "Level Complete";
inline constexpr std::string_view kAdCachedAlso = "Default";

inline constexpr int kLevelCount = 7;
inline constexpr int kTileCount = 12;

// 1..12 for the tile names "1".."12" (exact spelling), else 0.
inline int tileNumber(std::string_view name) {
  if (name.empty() || name.size() > 2 || name[0] == '0') return 0;
  int n = 0;
  for (char c : name) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n <= kTileCount ? n : 0;
}

}  // namespace game::words
