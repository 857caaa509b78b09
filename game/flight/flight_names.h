// Names the flight game shares with its scenes: the objects looked up at run time, the
// scene its restart loads, the store keys it reads and its debug lines.
#pragma once

#include <string_view>

#include "game/shared/scene_ref.h"

namespace game::flight {

inline constexpr SceneObjectRef kPlane{"Airplane"};
inline constexpr std::string_view kManagerObject = "GameManager";
inline constexpr std::string_view kSpawnerObject = "MissileSpawner";
inline constexpr std::string_view kSceneName = "ActualScene";

// Read only: other games write "HighScore"; nothing in the collection writes the two
// tutorial keys, so the tutorial shows at every start.
inline constexpr std::string_view kHighScoreKey = "HighScore";
inline constexpr std::string_view kTutorialOnKey = "TutorialOn";
inline constexpr std::string_view kFirstRunKey = "isRunningFirstTime";

inline constexpr std::string_view kResumeLine = "StartAgain";

}  // namespace game::flight
