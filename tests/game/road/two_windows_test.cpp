// The road game in two windows on one data folder, each a real minigames process: the
// one picking up coins is stopped (SIGSTOP) between its pickup and its commit while the
// other buys the car or drives, and a store another program holds locked at start or at
// exit. Whatever the order, every pickup counts, a purchase is never undone, and what
// could not be saved is said.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/store/sqlite_store.h"
#include "tests/support/child_process.h"
#include "tests/support/run_command.h"
#include "tests/support/test_folder.h"

namespace road_test {
namespace {

namespace fs = std::filesystem;
using engine::test::ChildProcess;

constexpr const char* kDrive = "f30 click PlayButton\n";
constexpr const char* kBuyThenDrive =
    "f20 click ShopButton\nf30 click RightArrow\nf40 click BuyButton\nf50 click BackButton\nf60 click PlayButton\n";

class RoadTwoWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = engine::test::testFolder("road-two-windows");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (other_) unlock();
    fs::remove_all(dir_);
  }

  fs::path db() const { return dir_ / engine::SqliteStore::kFileName; }
  std::string script(const std::string& name, const std::string& text) {
    fs::path p = dir_ / name;
    std::ofstream(p) << text;
    return p.string();
  }
  std::vector<std::string> args(const std::string& scriptFile, int seconds = 15) {
    return {"--build", "road", "--headless", "--ads", "none", "--data-dir", dir_.string(), "--script", scriptFile,
            "--seconds", std::to_string(seconds), "--dump-scene", "--dump-store"};
  }
  void seed(int coins) {
    engine::SqliteStore store(db(), [](std::string_view line) { ADD_FAILURE() << line; });
    store.setInt("TotalCoins", coins);
  }
  std::map<std::string, int> onDisk() {
    engine::SqliteStore store(db(), [](std::string_view line) { ADD_FAILURE() << line; });
    return store.snapshot();
  }
  // Takes a lock from a connection of the test's own, as another program would.
  void lock(const char* how) {
    ASSERT_EQ(sqlite3_open(db().string().c_str(), &other_), SQLITE_OK);
    sqlite3_busy_timeout(other_, 5000);  // past a commit the game may be making
    ASSERT_EQ(sqlite3_exec(other_, how, nullptr, nullptr, nullptr), SQLITE_OK);
  }
  void unlock() {
    sqlite3_exec(other_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other_);
    other_ = nullptr;
  }
  // True when no other connection holds any lock on the file.
  bool fileIsFree() {
    sqlite3* probe = nullptr;
    bool free = sqlite3_open(db().string().c_str(), &probe) == SQLITE_OK &&
                sqlite3_exec(probe, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_exec(probe, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(probe);
    return free;
  }
  // The coins this run's game counted, as its HUD showed them at the end.
  static int coinsShown(const std::vector<std::string>& lines) {
    for (const std::string& l : lines)
      if (l.find("\tobject\tCanvas/HUD/Coins/Count\t") != std::string::npos) return std::stoi(l.substr(l.rfind('\t') + 1));
    return -1;
  }
  static std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
      out.push_back(text.substr(start, nl - start));
    return out;
  }

  fs::path dir_;
  sqlite3* other_ = nullptr;
};

struct InterleavingCase {
  const char* what;
  const char* secondScript;
  int price;  // paid by the second window
};

class RoadTwoWindowsOrder : public RoadTwoWindows, public ::testing::WithParamInterface<InterleavingCase> {};

TEST_P(RoadTwoWindowsOrder, EveryPickupCountsAndAPurchaseStands) {
  const InterleavingCase& c = GetParam();
  seed(600);
  // Held while the first window picks up its first coin, so that coin cannot be
  // committed before the window is stopped.
  lock("BEGIN IMMEDIATE");
  ChildProcess first(MINIGAMES_EXE, args(script("first.txt", kDrive)));
  ASSERT_TRUE(first.started());
  ASSERT_TRUE(first.readUntil([](const std::string& l) { return l.size() > 8 && l.rfind("\tlog\t601") == l.size() - 8; }))
      << "the first window never picked up a coin";
  first.stop();
  unlock();
  // Stopped inside the instant it reads the file, it would hold the second window's commit
  // up: let it past that instant.
  for (int i = 0; i < 100 && !fileIsFree(); ++i) {
    first.resume();
    usleep(1000);
    first.stop();
  }
  engine::test::CommandResult second = engine::test::runCommandWithStatus(MINIGAMES_EXE, args(script("second.txt", c.secondScript)));
  ASSERT_EQ(second.exitCode, 0) << second.output;
  first.resume();
  ASSERT_EQ(first.wait(), 0);
  int firstCoins = coinsShown(first.lines());
  int secondCoins = coinsShown(split(second.output));
  ASSERT_GT(firstCoins, 0);
  ASSERT_GT(secondCoins, 0);
  std::map<std::string, int> disk = onDisk();
  EXPECT_EQ(disk["TotalCoins"], 600 + firstCoins + secondCoins - c.price)
      << "first window " << firstCoins << " coins, second " << secondCoins;
  EXPECT_EQ(disk["CarOwned"], c.price ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoadTwoWindowsOrder,
                         ::testing::Values(InterleavingCase{"TheOtherBuysTheCar", kBuyThenDrive, 500},
                                           InterleavingCase{"TheOtherDrivesToo", kDrive, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

// Another program holds the file locked as the game starts: the game plays on, opens the
// file once the lock goes, and the coins picked up meanwhile are added to what it holds.
TEST_F(RoadTwoWindows, AStoreLockedAtStartOpensWhenTheLockGoes) {
  seed(600);
  lock("BEGIN EXCLUSIVE");
  ChildProcess game(MINIGAMES_EXE, args(script("drive.txt", kDrive)));
  ASSERT_TRUE(game.readUntil([](const std::string& l) { return l.find("cannot be opened now") != std::string::npos; }));
  unlock();
  ASSERT_EQ(game.wait(), 0);
  int coins = coinsShown(game.lines());
  ASSERT_GT(coins, 0);
  EXPECT_EQ(onDisk()["TotalCoins"], 600 + coins);
}

// Locked across the save at exit: the game waits a bounded time, then says in one line
// what it could not save and exits non-zero; the file keeps what it held.
TEST_F(RoadTwoWindows, AStoreLockedAtExitIsSaidAndFails) {
  seed(600);
  // Held for writing from before the start to after the end: the game reads the file but
  // none of its commits can land.
  lock("BEGIN IMMEDIATE");
  ChildProcess game(MINIGAMES_EXE, args(script("buy.txt", kBuyThenDrive), 5));
  int code = game.wait();
  unlock();
  EXPECT_NE(code, 0);
  int said = 0;
  for (const std::string& l : game.lines())
    if (l.find("could not save") != std::string::npos && l.find("not saved:") != std::string::npos) {
      ++said;
      EXPECT_NE(l.find("\"CarOwned\" bought for 500 \"TotalCoins\""), std::string::npos) << l;
    }
  EXPECT_EQ(said, 1) << ::testing::PrintToString(game.lines());
  std::map<std::string, int> disk = onDisk();
  EXPECT_EQ(disk["TotalCoins"], 600);
  EXPECT_EQ(disk.count("CarOwned"), 0u);
}

}  // namespace
}  // namespace road_test
