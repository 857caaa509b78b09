/*
 * Maps a build name to its progress keys and finds the builds that overlap by comparing those
 * lists. A game that writes further keys needs them added here, or a reset leaves them behind.
 */
#include "app/hub/progress_keys.h"

#include <algorithm>

namespace engine {

std::vector<std::string> progressKeys(std::string_view build) {
  std::vector<std::string> keys{"best." + std::string(build)};
  // Replaces the default key instead of adding to it, so best.stack is not in the list.
  if (build == "stack") keys = {"score"};
  if (build == "road") keys.insert(keys.end(), {"HighScore", "TotalCoins", "CarOwned", "Car", "ActiveCar"});
  if (build == "flight" || build == "flight11")
    keys.insert(keys.end(), {"HighScore", "TutorialOn", "isRunningFirstTime"});
  if (build == "balls") keys.insert(keys.end(), {"HighScore", "currentLvl", "currentLvlNo", "currentCoins"});
  if (build == "words") keys.push_back("Levels");  // beside best.words, the furthest round
  if (build == "turret") keys.push_back("best.turret.time");
  return keys;
}

std::vector<std::string> buildsSharingKeys(std::string_view build, const std::vector<std::string>& builds) {
  std::vector<std::string> out;
  const std::vector<std::string> mine = progressKeys(build);
  for (const std::string& other : builds) {
    if (other == build) continue;
    for (const std::string& key : progressKeys(other))
      if (std::find(mine.begin(), mine.end(), key) != mine.end()) {
        out.push_back(other);
        // One shared key is enough; stopping here lists each build once.
        break;
      }
  }
  return out;
}

}  // namespace engine
