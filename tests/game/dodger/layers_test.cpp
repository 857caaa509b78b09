// The road and obstacle layers as the sideways dodger's scene sets them up: spacing,
// lifetime and stop of the road; spawn points, the no-spawn band and the skipped repeat
// of the obstacle groups, checked against the same seeded draws.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/random.h"
#include "tests/game/dodger/dodger_run.h"

namespace dodger_test {
namespace {

constexpr float kPiece = 3.7f;      // the road piece's collider height in the scene
constexpr float kInterval = 0.4f;   // seconds between two pieces
constexpr float kBand = 40;         // at or beyond this x no group is laid

// A player out of every group's way (groups are laid only up to x = 40, so the
// obstacle tests put it back when they want groups).
void climbClear(DodgerRun& d, float x = -20) { d.place(x, 2); }

// The y of the road template's own position, which the first piece goes above.
float roadTop(DodgerRun& d) { return d.roadLayer()->Road->prototype()->position().y; }

TEST(RoadLayer, FirstPieceIsLaidAboveTheSceneRoadWhileStillFrozen) {
  DodgerRun d;
  EXPECT_EQ(d.timeScale(), 0);
  auto pieces = d.roadPieces();
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_FLOAT_EQ(pieces[0]->position().x, 0);
  EXPECT_FLOAT_EQ(pieces[0]->position().y, roadTop(d) + kPiece);  // right above the template's own place
  d.run.seconds(3);  // frozen: nothing more
  EXPECT_EQ(d.roadPieces().size(), 1u);
}

TEST(RoadLayer, PiecesFollowEndToEndOncePerIntervalAndLeaveAfterThirtySeconds) {
  DodgerRun d;
  d.start();
  climbClear(d);
  float started = d.run.world().time().time();
  d.run.seconds(10);
  auto pieces = d.roadPieces();
  // One piece before the first frame and one per 0.4 s of play since.
  float played = d.run.world().time().time() - started;
  EXPECT_NEAR(static_cast<float>(pieces.size()), 1 + std::floor(played / kInterval), 1);
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    EXPECT_FLOAT_EQ(pieces[k]->position().x, 0);
    EXPECT_NEAR(pieces[k]->position().y, roadTop(d) + kPiece * static_cast<float>(k + 1), 1e-3) << k;
  }
  // After 30 s the oldest go, one per interval, so about 75 stay at once.
  d.run.seconds(25);
  pieces = d.roadPieces();
  EXPECT_GT(pieces.front()->position().y, roadTop(d) + kPiece * 2);
  EXPECT_NEAR(static_cast<float>(pieces.size()), 30 / kInterval, 2);
  d.run.seconds(10);
  EXPECT_NEAR(static_cast<float>(d.roadPieces().size()), 30 / kInterval, 2);
}

TEST(RoadLayer, StopsForGoodWhenAPieceFallsDueWithThePlayerAtOrBelowOne) {
  DodgerRun d;
  d.start();
  climbClear(d);
  d.run.seconds(1);
  ASSERT_TRUE(d.roadLayer()->laying());
  d.place(-20, -5);  // climbs 9 units a second: still at or below 1 at the next piece
  d.run.seconds(0.45f);
  EXPECT_FALSE(d.roadLayer()->laying());
  float next = d.roadLayer()->RoadPos;
  std::size_t laid = d.roadPieces().size();
  d.run.seconds(5);  // well above 1 again: still nothing
  EXPECT_GT(d.player()->position().y, 1);
  EXPECT_EQ(d.roadPieces().size(), laid);
  EXPECT_EQ(d.roadLayer()->RoadPos, next);
}

TEST(ObstacleLayer, LogsEachRoundAndPlacesTheFirstGroupAtTheStartPoint) {
  DodgerRun d;
  d.run.seconds(3);  // frozen: the first round has logged and waits
  EXPECT_EQ(d.groups().size(), 0u);
  d.run.clearEvents();
  d.start();
  ASSERT_TRUE(d.run.runUntil([&] { return !d.groups().empty(); }, 1.6f));
  GameObject* first = d.groups().front();
  EXPECT_FLOAT_EQ(first->position().x, -3.73f);
  EXPECT_FLOAT_EQ(first->position().y, 70);
  EXPECT_NE(first->name(), kGroupNames[0]);  // the previous index starts at 0
  auto lines = d.run.logLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Before Spawn"), 1);
  EXPECT_GE(std::count(lines.begin(), lines.end(), "Coroutine"), 1);
}

// Every attempt draws as the layer does: the gap once a group exists, then the index.
TEST(ObstacleLayer, GroupsStackByHeightPlusGapAndSkipARepeatedDraw) {
  constexpr std::uint64_t kSeed = 7;
  DodgerRun d(kSeed);
  engine::Random replay(kSeed);
  d.start();
  climbClear(d);
  auto heightOf = [&](const std::string& name) {
    for (GameObject* g : d.groups())
      if (g->name() == name) return g->getComponent<engine::BoxCollider2D>()->size().y;
    return -1.0f;
  };
  int previous = 0, skipped = 0;
  bool any = false;
  float lastY = 0, lastH = 0;
  std::string lastName;
  std::vector<std::string> spawned;
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::size_t before = d.obstacleLayer()->spawned();
    d.run.runUntil([&] { return false; }, 1.5f);
    float expectY = 70;
    if (any) expectY = lastY + replay.range(lastH + 10, lastH + 25);
    int i = replay.range(0, static_cast<int>(kGroupNames.size()) - 1);
    EXPECT_NEAR(d.obstacleLayer()->spawnPoint.y, expectY, 1e-3) << attempt;
    if (i == previous) {
      ++skipped;
      EXPECT_EQ(d.obstacleLayer()->spawned(), static_cast<int>(before)) << attempt;
      continue;
    }
    previous = i;
    ASSERT_EQ(d.obstacleLayer()->spawned(), static_cast<int>(before) + 1) << attempt;
    GameObject* g = d.groups().back();
    EXPECT_EQ(g->name(), kGroupNames[static_cast<std::size_t>(i)]) << attempt;
    EXPECT_NE(g->name(), lastName);
    EXPECT_NE(g->name(), kGroupNames.back());  // the last template is never drawn
    EXPECT_FLOAT_EQ(g->position().x, -3.73f);
    EXPECT_NEAR(g->position().y, expectY, 1e-3);
    any = true;
    lastY = g->position().y;
    lastH = heightOf(g->name());
    lastName = g->name();
  }
  EXPECT_GT(skipped, 0);  // this seed repeats a draw within 16 attempts
  EXPECT_TRUE(d.run.errors().empty());
}

TEST(ObstacleLayer, NoGroupBeyondXFortyButTheSpawnPointStillMoves) {
  constexpr std::uint64_t kSeed = 3;
  DodgerRun d(kSeed);
  d.start();
  d.place(kBand, 2);
  std::set<float> points;
  for (int k = 0; k < 6; ++k) {
    d.run.runUntil([&] { return false; }, 1.5f);
    points.insert(d.obstacleLayer()->spawnPoint.y);
  }
  EXPECT_TRUE(d.groups().empty());
  EXPECT_EQ(points, std::set<float>{70});  // nothing spawned yet: always the first point
  d.place(kBand - 0.5f, 2);
  ASSERT_TRUE(d.run.runUntil([&] { return d.groups().size() >= 2; }, 12));
  d.place(kBand + 5, d.player()->position().y);
  std::size_t laid = d.groups().size();
  points.clear();
  for (int k = 0; k < 4; ++k) {
    d.run.runUntil([&] { return false; }, 1.5f);
    points.insert(d.obstacleLayer()->spawnPoint.y);
  }
  EXPECT_EQ(d.groups().size(), laid);
  EXPECT_GT(points.size(), 1u);  // a fresh gap drawn every attempt
}

TEST(ObstacleLayer, GroupsLeaveAfterThirtySecondsAndTheNextStillStacksOnTheLast) {
  DodgerRun d;
  d.start();
  climbClear(d);
  ASSERT_TRUE(d.run.runUntil([&] { return !d.groups().empty(); }, 2));
  d.place(kBand + 1, 2);  // no more groups for now
  GameObject* first = d.groups().front();
  float firstY = first->position().y;
  float firstH = first->getComponent<engine::BoxCollider2D>()->size().y;
  engine::ObjectRef firstRef(first);
  d.run.seconds(29.5f);
  EXPECT_TRUE(firstRef);
  d.run.seconds(1);
  EXPECT_FALSE(firstRef);
  d.run.seconds(1.5f);  // the next attempt lets go of it: the list holds groups still in the scene
  EXPECT_TRUE(d.obstacleLayer()->lastPlatform.empty());
  // An attempt after the last group was removed still stacks on it.
  d.place(-20, 2);
  ASSERT_TRUE(d.run.runUntil([&] { return !d.groups().empty(); }, 12));
  float y = d.groups().front()->position().y;
  EXPECT_GE(y, firstY + firstH + 10 - 1e-3);
  EXPECT_LE(y, firstY + firstH + 25 + 1e-3);
  EXPECT_TRUE(d.run.errors().empty());
}

TEST(ObstacleLayer, PlacedListStaysSmallOverALongRun) {
  DodgerRun d;
  d.start();
  climbClear(d);
  std::size_t most = 0;
  for (int k = 0; k < 120; ++k) {
    d.run.seconds(1);
    most = std::max(most, d.obstacleLayer()->lastPlatform.size());
  }
  EXPECT_GT(d.obstacleLayer()->spawned(), 40);
  EXPECT_LE(most, static_cast<std::size_t>(30 / 1.5f) + 1);
}

}  // namespace
}  // namespace dodger_test

namespace dodger_test {
namespace {

// A copy of the dodger's build whose obstacle list is cut to `keep` templates.
bool startsWithObstacles(std::size_t keep, std::string& error) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("dodger_obstacles_" + std::to_string(::getpid()) + "_" +
                                               std::to_string(keep));
  fs::create_directories(root / "builds");
  fs::create_directories(root / "scenes/dodger");
  fs::path source = MINIGAMES_SOURCE_DIR;
  fs::copy_file(source / "builds/dodger.json", root / "builds/dodger.json", fs::copy_options::overwrite_existing);
  nlohmann::json scene = nlohmann::json::parse(std::ifstream(source / "scenes/dodger/game.json"));
  for (auto& o : scene["objects"])
    for (auto& c : o["components"])
      if (c["type"] == "ObstacleSpawner") c["Obstacles"].erase(c["Obstacles"].begin() + keep, c["Obstacles"].end());
  std::ofstream(root / "scenes/dodger/game.json") << scene.dump();
  engine::RuntimeOptions options;
  options.assets = root;
  options.build = "dodger";
  options.adsMode = "none";
  engine::Runtime runtime(options, {registerDodgerComponents, registerSharedComponents});
  bool started = runtime.start(error);
  fs::remove_all(root);
  return started;
}

TEST(ObstacleLayer, AListOfFewerThanThreeTemplatesIsRefused) {
  for (std::size_t keep : {0u, 1u, 2u}) {
    std::string error;
    EXPECT_FALSE(startsWithObstacles(keep, error)) << keep;
    EXPECT_NE(error.find("Obstacles"), std::string::npos) << error;
    EXPECT_NE(error.find("at least 3"), std::string::npos) << error;
  }
  std::string error;
  EXPECT_TRUE(startsWithObstacles(3, error)) << error;
}

}  // namespace
}  // namespace dodger_test
