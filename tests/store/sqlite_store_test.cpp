#include "platform/store/sqlite_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/run_command.h"
#include "tests/support/test_folder.h"

namespace fs = std::filesystem;
using engine::SqliteStore;

namespace {

std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Runs SQL on the file through a connection of its own, as another program would.
void runSql(const fs::path& p, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(p.string().c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

// SQLite's file change counter (header bytes 24..27): bumped once per committed transaction.
std::uint32_t changeCounter(const fs::path& p) {
  std::string bytes = readBytes(p);
  if (bytes.size() < 28) return 0;
  std::uint32_t n = 0;
  for (int i = 24; i < 28; ++i) n = (n << 8) | static_cast<unsigned char>(bytes[i]);
  return n;
}

std::string runHelper(const std::vector<std::string>& args) {
  return engine::test::runCommand(STORE_PROCESS_HELPER, args);
}

class SqliteStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = engine::test::testFolder("store");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = dir_ / "settings.db";
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::unique_ptr<SqliteStore> openStore(SqliteStore::Options options = {}) {
    return std::make_unique<SqliteStore>(
        file_, [this](std::string_view line) { warnings_.emplace_back(line); }, options);
  }
  fs::path withName(const std::string& suffix) const { return fs::path(file_.string() + suffix); }
  std::vector<fs::path> damagedFiles() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir_)) {
      std::string name = e.path().filename().string();
      bool journal = name.size() > 8 && name.compare(name.size() - 8, 8, "-journal") == 0;
      if (name.find(".damaged-") != std::string::npos && !journal) out.push_back(e.path());
    }
    return out;
  }

  fs::path dir_;
  fs::path file_;
  std::vector<std::string> warnings_;
};

TEST_F(SqliteStoreTest, ValuesAndRemovalsOutliveTheStore) {
  {
    auto store = openStore();
    store->setInt("score", 42);
    store->setInt("TotalCoins", -500);
    store->setInt("Levels", 3);
    store->setInt("Levels", 4);  // the last write wins
    store->setInt("Car", 1);
    store->deleteKey("Car");
  }  // the destructor saves
  auto store = openStore();
  EXPECT_TRUE(store->persistent());
  EXPECT_EQ(store->snapshot(),
            (std::map<std::string, int>{{"Levels", 4}, {"TotalCoins", -500}, {"score", 42}}));
  store->deleteKey("score");
  store->save();
  EXPECT_EQ(openStore()->snapshot(),
            (std::map<std::string, int>{{"Levels", 4}, {"TotalCoins", -500}}));
  EXPECT_TRUE(warnings_.empty());
  EXPECT_TRUE(damagedFiles().empty());
}

TEST_F(SqliteStoreTest, MissingKeysReadZero) {
  auto store = openStore();
  EXPECT_EQ(store->getInt("HighScore"), 0);
  EXPECT_FALSE(store->hasKey("HighScore"));
  store->setInt("HighScore", 0);
  EXPECT_TRUE(store->hasKey("HighScore"));
  store->deleteKey("HighScore");
  store->deleteKey("never-written");
  EXPECT_EQ(store->getInt("HighScore"), 0);
  EXPECT_FALSE(store->hasKey("HighScore"));
  EXPECT_EQ(store->unsavedChanges(), 1u);  // removing a key that was never stored is no change
}

TEST_F(SqliteStoreTest, BufferedWritesAreReadBackBeforeTheyReachTheFile) {
  auto writer = openStore();
  writer->setInt("currentLvl", 7);
  writer->setInt("gone", 1);
  writer->save();
  writer->setInt("currentLvl", 8);
  writer->deleteKey("gone");
  EXPECT_EQ(writer->getInt("currentLvl"), 8);
  EXPECT_FALSE(writer->hasKey("gone"));
  EXPECT_EQ(openStore()->getInt("currentLvl"), 7) << "not saved yet";
  EXPECT_TRUE(openStore()->hasKey("gone"));
  writer->save();
  EXPECT_EQ(openStore()->getInt("currentLvl"), 8);
  EXPECT_FALSE(openStore()->hasKey("gone"));
}

TEST_F(SqliteStoreTest, TickSavesOnceAChangeIsASecondOld) {
  auto writer = openStore();
  writer->tick(5.0f);  // time without changes does not count towards the next one
  writer->setInt("ActiveCar", 2);
  for (int frame = 0; frame < 59; ++frame) writer->tick(1.0f / 60.0f);
  EXPECT_EQ(openStore()->getInt("ActiveCar"), 0);
  writer->setInt("CarOwned", 1);  // a later change does not push the first one back
  writer->tick(1.0f / 60.0f);
  EXPECT_EQ(writer->unsavedChanges(), 0u);
  auto reader = openStore();
  EXPECT_EQ(reader->getInt("ActiveCar"), 2);
  EXPECT_EQ(reader->getInt("CarOwned"), 1);
}

TEST_F(SqliteStoreTest, OneTransactionPerSave) {
  auto store = openStore();
  store->setInt("first", 1);
  store->save();
  std::uint32_t before = changeCounter(file_);
  for (int i = 0; i < 50; ++i) store->setInt("key" + std::to_string(i), i);
  store->deleteKey("first");
  store->save();
  EXPECT_EQ(changeCounter(file_), before + 1);
  store->save();  // nothing buffered: the file is not touched
  EXPECT_EQ(changeCounter(file_), before + 1);
}

TEST_F(SqliteStoreTest, KeysAreStoredLiterally) {
  const std::vector<std::string> keys = {
      "it's",
      "\"quoted\"",
      "'); DROP TABLE settings; --",
      "x' OR '1'='1",
      "Robert'); DELETE FROM settings WHERE ('1'='1",
      "?1",
      "%_*",
      "",
      "ключ 🔑",
      std::string("nul\0inside", 10),
  };
  {
    auto store = openStore();
    for (std::size_t i = 0; i < keys.size(); ++i) store->setInt(keys[i], static_cast<int>(i) + 100);
  }
  auto store = openStore();
  EXPECT_TRUE(warnings_.empty());
  ASSERT_EQ(store->snapshot().size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i)
    EXPECT_EQ(store->getInt(keys[i]), static_cast<int>(i) + 100) << keys[i];
  EXPECT_EQ(store->getInt("nul"), 0);
  store->deleteKey("x' OR '1'='1");
  store->save();
  EXPECT_EQ(openStore()->snapshot().size(), keys.size() - 1);
}

TEST_F(SqliteStoreTest, ValuesOutliveTheProcess) {
  EXPECT_EQ(runHelper({file_.string(), "set", "score", "1234"}), "");
  EXPECT_EQ(runHelper({file_.string(), "get", "score"}), "1234\n");
  // A program that dies without cleanup keeps what the one-second schedule saved.
  EXPECT_EQ(runHelper({file_.string(), "set-then-die", "Levels", "6"}), "");
  EXPECT_EQ(runHelper({file_.string(), "get", "Levels"}), "6\n");
  EXPECT_EQ(runHelper({file_.string(), "get", "score"}), "1234\n");
}

// A second window on the same data folder: each process sees what the other saved before
// it reads, writes back only what it changed itself, and never lowers a best score.
TEST_F(SqliteStoreTest, AnotherProcessesSavedWritesAreSeenBeforeAnyRead) {
  auto store = openStore();
  store->setInt("Car", 1);  // unsaved, and so ours to keep
  EXPECT_EQ(store->getInt("TotalCoins"), 0);
  ASSERT_EQ(runHelper({file_.string(), "set", "TotalCoins", "20"}), "");
  ASSERT_EQ(runHelper({file_.string(), "set", "Car", "0"}), "");
  EXPECT_EQ(store->getInt("TotalCoins"), 20);
  EXPECT_TRUE(store->hasKey("TotalCoins"));
  EXPECT_EQ(store->getInt("Car"), 1);
  EXPECT_EQ(store->snapshot(), (std::map<std::string, int>{{"Car", 1}, {"TotalCoins", 20}}));
  store->save();
  EXPECT_EQ(runHelper({file_.string(), "get", "Car"}), "1\n");
  EXPECT_EQ(runHelper({file_.string(), "get", "TotalCoins"}), "20\n");
}

TEST_F(SqliteStoreTest, ASaveWritesOnlyTheKeysThisProcessChanged) {
  openStore()->setInt("TotalCoins", 10);
  auto store = openStore();
  EXPECT_EQ(store->getInt("TotalCoins"), 10);
  ASSERT_EQ(runHelper({file_.string(), "set", "TotalCoins", "11"}), "");
  store->setInt("ActiveCar", 2);
  store->save();
  EXPECT_EQ(runHelper({file_.string(), "get", "TotalCoins"}), "11\n");
  EXPECT_EQ(runHelper({file_.string(), "get", "ActiveCar"}), "2\n");
}

struct RaiseCase {
  const char* what;
  int before;        // on disk when this process opens the store
  int otherSaves;    // raised and saved by another process (0: none)
  bool otherFirst;   // the other process saves before our raise, else between our raise and our save
  int ours;          // raised by this process
  int expected;      // on disk at the end, and what this process reads
};

class StoreRaise : public SqliteStoreTest, public ::testing::WithParamInterface<RaiseCase> {};

TEST_P(StoreRaise, IsJudgedAgainstTheFile) {
  const RaiseCase& c = GetParam();
  if (c.before) openStore()->setInt("score", c.before);
  auto store = openStore();
  EXPECT_EQ(store->getInt("score"), c.before);
  auto other = [&] {
    if (c.otherSaves) {
      ASSERT_EQ(runHelper({file_.string(), "raise", "score", std::to_string(c.otherSaves)}), "");
    }
  };
  if (c.otherFirst) other();
  store->raiseInt("score", c.ours);
  if (!c.otherFirst) other();
  store->save();
  EXPECT_EQ(store->getInt("score"), c.expected);
  EXPECT_EQ(runHelper({file_.string(), "get", "score"}), std::to_string(c.expected) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreRaise,
    ::testing::Values(RaiseCase{"BeatsTheFile", 2, 0, true, 3, 3},
                      RaiseCase{"TieLeavesIt", 3, 0, true, 3, 3},
                      RaiseCase{"AnotherSavedABetterOneBefore", 0, 3, true, 2, 3},
                      RaiseCase{"AnotherSavedABetterOneBeforeOurSave", 0, 7, false, 5, 7},
                      RaiseCase{"OursBeatsTheOthers", 0, 3, false, 5, 5}),
    [](const auto& info) { return std::string(info.param.what); });

// A reset on purpose (the menu's reset to 0, a purchase) is written as it is, not judged.
TEST_F(SqliteStoreTest, DeliberateWritesApplyOverAnotherProcessesValue) {
  auto store = openStore();
  ASSERT_EQ(runHelper({file_.string(), "raise", "score", "9"}), "");
  store->setInt("score", 0);
  store->raiseInt("score", 0);  // not beaten: stays the deliberate 0
  store->save();
  EXPECT_EQ(runHelper({file_.string(), "get", "score"}), "0\n");
  store->setInt("TotalCoins", 100);
  store->raiseInt("TotalCoins", 150);  // beats this run's own write outright
  ASSERT_EQ(runHelper({file_.string(), "set", "TotalCoins", "400"}), "");
  store->save();
  EXPECT_EQ(runHelper({file_.string(), "get", "TotalCoins"}), "150\n");
}

TEST_F(SqliteStoreTest, MissingFoldersAreCreated) {
  file_ = dir_ / "a" / "b" / "settings.db";
  openStore()->setInt("k", 5);
  EXPECT_EQ(openStore()->getInt("k"), 5);
}

struct DamageCase {
  const char* name;
  // Leaves a bad file at the path.
  void (*make)(const fs::path& file);
};

void notSqlite(const fs::path& f) {
  writeBytes(f, "this is a text file, not a settings database\n");
}
void headerThenGarbage(const fs::path& f) {
  writeBytes(f, std::string("SQLite format 3\0", 16) + std::string(4080, '\x5a'));
}
void pagesOverwritten(const fs::path& f) {
  {
    SqliteStore store(f, [](std::string_view) {});
    for (int i = 0; i < 400; ++i) store.setInt("key number " + std::to_string(i), i);
  }
  std::string bytes = readBytes(f);
  ASSERT_GT(bytes.size(), 3 * 4096u);
  for (std::size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
  writeBytes(f, bytes);
}
void truncatedStore(const fs::path& f) {
  {
    SqliteStore store(f, [](std::string_view) {});
    for (int i = 0; i < 400; ++i) store.setInt("key number " + std::to_string(i), i);
  }
  std::string bytes = readBytes(f);
  writeBytes(f, bytes.substr(0, bytes.size() / 2));
}
void foreignDatabase(const fs::path& f) {
  runSql(f, "CREATE TABLE photos (id INTEGER, blob BLOB); INSERT INTO photos VALUES (1, x'00');");
}
void wrongColumns(const fs::path& f) {
  runSql(f, "CREATE TABLE settings (name TEXT, amount REAL); PRAGMA user_version = 1;");
}
void textValues(const fs::path& f) {
  runSql(f,
         "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
         "INSERT INTO settings VALUES ('score', 'lots'); PRAGMA user_version = 1;");
}
void newerSchema(const fs::path& f) {
  {
    SqliteStore store(f, [](std::string_view) {});
    store.setInt("score", 3);
  }
  runSql(f, "PRAGMA user_version = 9;");
}

class DamagedFileTest : public SqliteStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFileTest, IsMovedAsideWithAWarningAndAFreshStoreIsUsed) {
  GetParam().make(file_);
  if (HasFatalFailure()) return;
  const std::string original = readBytes(file_);
  {
    auto store = openStore();
    ASSERT_EQ(warnings_.size(), 1u);
    ASSERT_TRUE(store->movedAside().has_value());
    const fs::path aside = *store->movedAside();
    EXPECT_NE(warnings_[0].find("damaged"), std::string::npos) << warnings_[0];
    EXPECT_NE(warnings_[0].find(aside.string()), std::string::npos) << warnings_[0];
    EXPECT_EQ(aside.parent_path(), dir_);
    EXPECT_EQ(aside.filename().string().rfind("settings.db.damaged-", 0), 0u) << aside;
    EXPECT_EQ(readBytes(aside), original) << "the damaged file is kept byte for byte";
    EXPECT_TRUE(store->persistent());
    EXPECT_TRUE(store->snapshot().empty());
    store->setInt("score", 11);
  }
  auto reopened = openStore();
  EXPECT_EQ(warnings_.size(), 1u) << "the fresh store opens cleanly";
  EXPECT_EQ(reopened->getInt("score"), 11);
  EXPECT_EQ(damagedFiles().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest,
                         ::testing::Values(DamageCase{"NotSqlite", notSqlite},
                                           DamageCase{"HeaderThenGarbage", headerThenGarbage},
                                           DamageCase{"PagesOverwritten", pagesOverwritten},
                                           DamageCase{"Truncated", truncatedStore},
                                           DamageCase{"ForeignDatabase", foreignDatabase},
                                           DamageCase{"WrongColumns", wrongColumns},
                                           DamageCase{"TextValues", textValues},
                                           DamageCase{"NewerSchema", newerSchema}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program's database in WAL mode, still open there: what it last wrote lives in
// the "-wal" file. Moved aside without it, the kept copy would lose that; left beside the
// fresh store, SQLite would take it for the fresh store's own.
TEST_F(SqliteStoreTest, ADamagedFileGoesAsideWithItsWalAndJournal) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.string().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode = WAL; CREATE TABLE photos (id INTEGER); INSERT INTO photos VALUES (7);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  ASSERT_TRUE(fs::exists(withName("-wal")));
  fs::path aside;
  {
    auto store = openStore();
    ASSERT_TRUE(store->movedAside().has_value());
    aside = *store->movedAside();
    store->setInt("score", 4);
  }
  EXPECT_FALSE(fs::exists(withName("-wal")));
  EXPECT_FALSE(fs::exists(withName("-shm")));
  EXPECT_TRUE(fs::exists(fs::path(aside.string() + "-wal")));
  sqlite3* kept = nullptr;
  ASSERT_EQ(sqlite3_open_v2(aside.string().c_str(), &kept, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  int id = 0;
  sqlite3_exec(kept, "SELECT id FROM photos", [](void* out, int, char** v, char**) {
    *static_cast<int*>(out) = std::atoi(v[0]);
    return 0;
  }, &id, nullptr);
  EXPECT_EQ(id, 7) << "the kept copy holds what its program last wrote";
  sqlite3_close(kept);
  sqlite3_close(other);
  EXPECT_EQ(openStore()->getInt("score"), 4);
  EXPECT_EQ(warnings_.size(), 1u) << ::testing::PrintToString(warnings_);
}

TEST_F(SqliteStoreTest, ASecondDamagedFileGetsItsOwnName) {
  notSqlite(file_);
  openStore();
  notSqlite(file_);
  openStore();
  EXPECT_EQ(damagedFiles().size(), 2u);
  EXPECT_EQ(warnings_.size(), 2u);
}

TEST_F(SqliteStoreTest, AnEmptyFileBecomesAStore) {
  writeBytes(file_, "");
  openStore()->setInt("k", 1);
  EXPECT_EQ(openStore()->getInt("k"), 1);
  EXPECT_TRUE(warnings_.empty());
  EXPECT_TRUE(damagedFiles().empty());
}

TEST_F(SqliteStoreTest, ALockedFileIsLeftAloneAndTheRunGoesOnInMemory) {
  openStore()->setInt("score", 99);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.string().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    auto store = openStore({.saveIntervalSeconds = 1, .busyTimeoutMs = 20});
    EXPECT_FALSE(store->persistent());
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("memory only"), std::string::npos) << warnings_[0];
    store->setInt("score", 1);
    EXPECT_EQ(store->getInt("score"), 1);
    store->tick(2.0f);
    store->save();
  }
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(damagedFiles().empty());
  EXPECT_EQ(openStore()->getInt("score"), 99)
      << "a run that could not read the file never overwrites it";
}

TEST_F(SqliteStoreTest, APathThatCannotBeAFileStillGivesAWorkingStore) {
  file_ = dir_ / "folder";
  fs::create_directories(file_);
  auto store = openStore();
  EXPECT_FALSE(store->persistent());
  EXPECT_EQ(warnings_.size(), 1u);
  store->setInt("k", 3);
  EXPECT_EQ(store->getInt("k"), 3);
  EXPECT_TRUE(fs::is_directory(file_));
}

TEST_F(SqliteStoreTest, ALockedFileAtSaveTimeKeepsTheChangesForTheNextSave) {
  auto store = openStore({.saveIntervalSeconds = 1, .busyTimeoutMs = 20});
  store->setInt("TotalCoins", 10);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.string().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  store->save();
  store->save();
  EXPECT_EQ(store->unsavedChanges(), 1u);
  EXPECT_EQ(warnings_.size(), 1u) << "one warning while saving keeps failing";
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  store->tick(1.0f);
  EXPECT_EQ(store->unsavedChanges(), 0u);
  EXPECT_EQ(openStore()->getInt("TotalCoins"), 10);
  EXPECT_TRUE(damagedFiles().empty());
}

TEST_F(SqliteStoreTest, AFileDamagedWhileOpenIsReplacedByEverythingTheRunHolds) {
  auto store = openStore();
  store->setInt("score", 5);
  store->setInt("Levels", 2);
  store->save();
  notSqlite(file_);  // another program overwrites the file while the game runs
  store->setInt("Levels", 3);
  store->save();
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_NE(warnings_[0].find("damaged"), std::string::npos) << warnings_[0];
  ASSERT_EQ(damagedFiles().size(), 1u);
  EXPECT_EQ(readBytes(damagedFiles()[0]), "this is a text file, not a settings database\n");
  EXPECT_EQ(store->unsavedChanges(), 0u);
  EXPECT_EQ(openStore()->snapshot(), (std::map<std::string, int>{{"Levels", 3}, {"score", 5}}));
}

}  // namespace
