// What a hub card says of the player's progress in a game, read from the store: the
// game's best from the key that holds its best alone (the stacking game's "score", else
// the record kept under "best.BUILD"; never the "HighScore" three games share), the
// road's coins and whether its car is bought, the ball game's level and where the word
// puzzle stands ("3 of 7 words" in a round, "all 7 words" once finished). Empty for a game
// the store knows nothing of.
#pragma once

#include <string>
#include <string_view>

#include "platform/store/settings_store.h"

namespace engine {

std::string progressLine(std::string_view build, SettingsStore& store);

}  // namespace engine
