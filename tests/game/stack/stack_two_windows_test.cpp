// The stacking game in one window while a second window (another process) plays on the
// same data folder: the best score on disk is only ever raised.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/store/sqlite_store.h"
#include "tests/game/stack/stack_run.h"
#include "tests/support/run_command.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

struct TwoWindowsCase {
  const char* what;
  int otherBest;        // saved by the other window
  bool otherAfterOurs;  // the other window saves after our game over, before our store saves
  int ourScore;
  int expected;         // the best on disk at the end
};

class StackTwoWindows : public ::testing::TestWithParam<TwoWindowsCase> {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) / ("stack-two-windows-" + std::to_string(getpid()) + "-" + GetParam().what);
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string other(const std::string& command, const std::string& value = {}) {
    std::vector<std::string> args{(dir_ / "settings.db").string(), command, "score"};
    if (!value.empty()) args.push_back(value);
    return engine::test::runCommand(STORE_PROCESS_HELPER, args);
  }
  fs::path dir_;
};

TEST_P(StackTwoWindows, TheBestOnDiskIsOnlyRaised) {
  const TwoWindowsCase& c = GetParam();
  engine::SqliteStore disk(dir_ / "settings.db", [](std::string_view line) { ADD_FAILURE() << line; });
  StackRun s;
  s.run.world().setStore(&disk);
  s.start();  // this window read the best (0) when it opened
  if (!c.otherAfterOurs) {
    ASSERT_EQ(other("raise", std::to_string(c.otherBest)), "");
  }
  s.hits(c.ourScore);
  s.dropAt(-3.5f);
  ASSERT_TRUE(s.run.shown("Canvas/EndPanel"));
  if (c.otherAfterOurs) {
    ASSERT_EQ(other("raise", std::to_string(c.otherBest)), "");
  }
  s.run.seconds(1.1f);  // the frames hand the change to the store's writer, frozen game or not
  EXPECT_TRUE(disk.flush(10.0)) << "committed, and the other window's best read in";
  EXPECT_EQ(disk.unsavedChanges(), 0u);
  EXPECT_EQ(other("get"), std::to_string(c.expected) + "\n");
  EXPECT_EQ(disk.getInt("score"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StackTwoWindows,
                         ::testing::Values(TwoWindowsCase{"OtherSavedBetterBefore", 3, false, 2, 3},
                                           TwoWindowsCase{"OtherSavedBetterMeanwhile", 7, true, 5, 7},
                                           TwoWindowsCase{"OursIsBetter", 3, true, 5, 5},
                                           TwoWindowsCase{"OursIsBetterThanAnEarlierOne", 3, false, 4, 4}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace game::test
