// The play script that solves all seven levels, run headless through the real scene
// with an ad always ready: every level completes, and the ad requests follow the
// puzzle's cadence (two asks per level, the last level's two at its completion).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/runtime/script.h"
#include "tests/game/words/words_run.h"

namespace words_test {
namespace {

// Ad lines a full play-through gives: the two caches, then per level an ask at
// completion and one on Next; the last level's second ask comes from the thank-you.
std::vector<std::string> expectedAdLines() {
  std::vector<std::string> out = {"cache Level Complete", "cache Default"};
  for (int ask = 0; ask < 14; ++ask) {
    out.push_back("cached? Level Complete yes");
    out.push_back("show Level Complete");
  }
  return out;
}

TEST(SolveAllLevels, ScriptCompletesEveryLevelWithTheAdCadence) {
  std::ifstream in(std::string(MINIGAMES_SOURCE_DIR) + "/tests/game/words/solve_all_levels.txt");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> parseErrors;
  engine::Script script = engine::Script::parse(text.str(), parseErrors);
  ASSERT_TRUE(parseErrors.empty()) << parseErrors.front();

  GameRun run("words", {registerWordsComponents, registerSharedComponents});
  run.ads().setCached("Level Complete");
  run.ads().setShowConsumes(false);
  for (long f = 1; !script.finished(); ++f) {
    double t = (f - 1) * static_cast<double>(engine::Runtime::kHeadlessFrame);
    if (!script.runDue(run.runtime(), f, t)) break;
    run.runtime().frame();
  }
  run.frames(60);

  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
  EXPECT_EQ(run.adCalls(), expectedAdLines());
  auto log = run.logLines();
  EXPECT_EQ(std::count(log.begin(), log.end(), "Level Complete!!!!!"), 7);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Level Incomplete!!!!!"), 0);
  EXPECT_TRUE(run.shown("Canvas/ThankYou"));
  EXPECT_EQ(run.label("Canvas/ThankYou/Solved"), "7 of 7 words");
  EXPECT_FALSE(run.store().hasKey("Levels"));
}

}  // namespace
}  // namespace words_test
