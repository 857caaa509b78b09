#include "app/hub/hub_progress.h"

#include <optional>
#include <vector>

namespace engine {

namespace {

// The store's keys as the games write them; the hub reads them and never writes.
constexpr std::string_view kStackBest = "score";
constexpr std::string_view kRoadCoins = "TotalCoins";
constexpr std::string_view kRoadCarOwned = "CarOwned";
constexpr std::string_view kBallLevel = "currentLvlNo";  // the number shown, counting past the last level
constexpr std::string_view kWordsSolved = "Levels";      // words solved this round; gone after the last
constexpr std::string_view kWordsFurthest = "best.words"; // words solved in the best round: 7 once finished
constexpr int kWordCount = 7;

std::optional<int> read(SettingsStore& store, std::string_view key) {
  if (!store.hasKey(key)) return std::nullopt;
  return store.getInt(key);
}

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : " \u00b7 ") + p;
  return out;
}

}  // namespace

std::string progressLine(std::string_view build, SettingsStore& store) {
  std::vector<std::string> parts;
  if (build == "balls") {
    if (auto level = read(store, kBallLevel); level && *level > 0) parts.push_back("level " + std::to_string(*level));
  }
  if (build == "words") {
    // The round's count of solved words, which the game deletes after the last word; the
    // record of the furthest round is what tells a finished puzzle from one never played.
    auto solved = read(store, kWordsSolved);
    auto furthest = read(store, kWordsFurthest);
    const bool inRound = solved && *solved > 0;
    const bool finished = furthest && *furthest >= kWordCount;
    const std::string all = "all " + std::to_string(kWordCount);
    if (inRound) parts.push_back(std::to_string(*solved) + " of " + std::to_string(kWordCount) + " words");
    if (finished) parts.push_back(inRound ? all + " before" : all + " words");
    return joined(parts);
  }
  std::string bestKey = build == "stack" ? std::string(kStackBest) : "best." + std::string(build);
  if (auto best = read(store, bestKey)) parts.push_back("Best " + std::to_string(*best));
  if (build == "road") {
    if (auto coins = read(store, kRoadCoins)) parts.push_back(std::to_string(*coins) + " coins");
    if (auto owned = read(store, kRoadCarOwned); owned && *owned > 0) parts.push_back("car owned");
  }
  return joined(parts);
}

}  // namespace engine
