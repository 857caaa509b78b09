// Faults in a word-puzzle scene are reported when the scene is read, naming the object,
// the component and the field, before anything runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/runtime/modules.h"
#include "game/words/words_components.h"
#include "platform/data/scene_loader.h"

namespace {

namespace fs = std::filesystem;

// Each test hands an answer array as JSON text to check(), which writes a one-level scene to disk,
// reads it back through the real loader and returns the loader's error strings. The tests then
// search those strings for fragments with mentions(). The registry filled in SetUp is shared by
// every check within a test.
class WordsSceneData : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::modules::registerPlatformComponents(registry_);
    registerWordsComponents(registry_);
    // The process id keeps test processes running at the same time out of each other's files.
    root_ = fs::temp_directory_path() / ("words_scene_data_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "scenes");
  }
  void TearDown() override { fs::remove_all(root_); }

  // Errors of a scene holding a manager (unless `withManager` is false) and one level
  // whose CreateWords has the answer `winCode` (a JSON array).
  std::vector<std::string> check(const std::string& winCode, bool withManager = true) {
    // The trailing comma belongs to the manager's entry, so the array stays valid JSON when the
    // entry is left out.
    std::string manager =
        withManager ? R"({"name": "GameManagerPi", "components": [{"type": "GameManagerX"}]},)"
                    : "";
    // The stream is a temporary: it flushes and closes at the end of this statement, before the
    // loader opens the file.
    std::ofstream(root_ / "scenes/q.json")
        << R"({"scene": "Q", "objects": [)" << manager
        << R"({"name": "Level1", "components": [{"type": "CreateWords", "WinCode1": )" << winCode
        << "}]}]}";
    engine::JsonSceneLoader loader(registry_, root_);
    return loader.check({"Q", "scenes/q.json"});
  }

  static bool mentions(const std::vector<std::string>& errors, const std::string& text) {
    for (auto& e : errors)
      if (e.find(text) != std::string::npos) return true;
    return false;
  }

  engine::ComponentRegistry registry_;
  fs::path root_;
};

TEST_F(WordsSceneData, AnswerOfTileNamesIsAccepted) {
  EXPECT_TRUE(check(R"(["7", "2", "11", "4"])").empty());
}

TEST_F(WordsSceneData, AnswerEntriesThatNameNoTileAreRefused) {
  // "7" is accepted in the test above, so in the first case only "13" can be at fault; "07" shows
  // that names are matched as text, not as numbers.
  for (const char* bad : {R"(["7", "13"])", R"(["0"])", R"(["07"])", R"(["A"])", R"([""])"}) {
    auto errors = check(bad);
    // Stops here on an empty list, because front() below needs an element.
    ASSERT_FALSE(errors.empty()) << bad;
    EXPECT_TRUE(mentions(errors, "\"Level1\"")) << errors.front();
    EXPECT_TRUE(mentions(errors, "WinCode1")) << errors.front();
    EXPECT_TRUE(mentions(errors, "is not a tile name")) << errors.front();
  }
}

TEST_F(WordsSceneData, AnswerNamingATileTwiceIsRefused) {
  // The repeated tiles are not neighbours, so comparing adjacent entries alone would miss them.
  auto errors = check(R"(["3", "5", "3"])");
  ASSERT_FALSE(errors.empty());
  EXPECT_TRUE(mentions(errors, "tile \"3\" is named twice")) << errors.front();
}

TEST_F(WordsSceneData, LevelWithoutTheManagerObjectIsRefused) {
  auto errors = check(R"(["1"])", false);
  EXPECT_TRUE(mentions(errors, "GameManagerPi")) << (errors.empty() ? "no error" : errors.front());
}

}  // namespace
