// The real level scenes in builds that do not hold what their totalLevels says: a level
// short, a level more, or cut to a single level. Validation names the file, the object,
// the field and what it expected, rather than leaving a player stuck at a level choice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unistd.h>

#include "platform/data/build_files.h"
#include "tests/game/balls/balls_run.h"

namespace balls_test {
namespace {

namespace fs = std::filesystem;

class BallsBuildCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("minigames-balls-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "builds");
    fs::create_directories(root / "scenes");
    fs::copy(fs::path(MINIGAMES_SOURCE_DIR) / "scenes" / "balls", root / "scenes" / "balls");
  }
  void TearDown() override { fs::remove_all(root); }

  // The start screen and levels 1..levels of the real build, each level scene as shipped
  // or with its totalLevels set to `total`; a level past the shipped ones is a copy of the
  // last one under its own name.
  std::vector<std::string> validate(int levels, std::optional<int> total = {}) {
    nlohmann::json build = {{"name", "balls"}, {"scenes", {{{"name", "Start"}, {"file", "scenes/balls/start.json"}}}}};
    for (int k = 1; k <= levels; ++k) {
      std::string name = "Level" + std::to_string(k), file = "scenes/balls/level" + std::to_string(k) + ".json";
      nlohmann::json scene = read(fs::exists(root / file) ? file : "scenes/balls/level6.json");
      scene["scene"] = name;
      if (total)
        for (auto& object : scene["objects"])
          for (auto& component : object["components"])
            if (component["type"] == "UIManager") component["totalLevels"] = *total;
      std::ofstream(root / file) << scene.dump(1);
      build["scenes"].push_back({{"name", name}, {"file", file}});
    }
    std::ofstream(root / "builds" / "balls.json") << build.dump(1);
    return engine::validateBuilds(BallsRun().runtime().registry(), root);
  }
  nlohmann::json read(const std::string& file) {
    std::ifstream in(root / file);
    return nlohmann::json::parse(in);
  }

  fs::path root;
};

TEST_F(BallsBuildCheck, TheShippedBuildIsSound) { EXPECT_TRUE(validate(kTotalLevels).empty()); }

TEST_F(BallsBuildCheck, TotalLevelsMustCountTheLevelScenesTheBuildHolds) {
  const std::string field = ": object \"UIManager\", component \"UIManager\", field \"totalLevels\": ";
  // A level fewer than the scenes say: the last level's index is past the build's end.
  auto errors = validate(kTotalLevels - 1);
  ASSERT_EQ(errors.size(), static_cast<std::size_t>(kTotalLevels)) << ::testing::PrintToString(errors);
  EXPECT_EQ(errors.front(), "builds/balls.json: scenes/balls/start.json" + field +
                                "is 6, past the last build index 5; expected 5, the number of scenes at build "
                                "indices 1 to 5");
  EXPECT_EQ(errors.back(), "builds/balls.json: scenes/balls/level5.json" + field +
                               "is 6, past the last build index 5; expected 5, the number of scenes at build "
                               "indices 1 to 5");
  // A level more than the scenes say: level 7 would never be played in order.
  errors = validate(kTotalLevels + 1);
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors[1], "builds/balls.json: scenes/balls/level1.json" + field +
                           "is 6; expected 7, the number of scenes at build indices 1 to 7");
}

TEST_F(BallsBuildCheck, ASingleLevelIsRefusedWithTheSceneThatSaysSo) {
  auto errors = validate(1, 1);
  ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
  EXPECT_EQ(errors[0], "scenes/balls/level1.json: object \"UIManager\", component \"UIManager\", field "
                       "\"totalLevels\": must be at least 2, got 1");
  // The start screen still says 6.
  EXPECT_EQ(errors[1], "builds/balls.json: scenes/balls/start.json: object \"UIManager\", component \"UIManager\", "
                       "field \"totalLevels\": is 6, past the last build index 1; expected 1, the number of scenes "
                       "at build indices 1 to 1");
}

}  // namespace
}  // namespace balls_test
