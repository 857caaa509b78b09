#include "platform/store/sqlite_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <thread>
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

// A file that cannot be opened reads as an empty string.
std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The stream closes on return, so the bytes are there for whoever
// opens the file next.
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
  // The message is copied before SQLite's buffer is freed, and the connection is closed before the
  // check, because a failing ASSERT returns at once and would leave it open.
  std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

// SQLite's file change counter (header bytes 24..27): bumped once per committed transaction.
std::uint32_t changeCounter(const fs::path& p) {
  std::string bytes = readBytes(p);
  // Too short to hold the counter, as with a missing or empty file.
  if (bytes.size() < 28) return 0;
  std::uint32_t n = 0;
  // The counter is big-endian: bytes 0, 0, 1, 2 give 258. The unsigned cast keeps a byte above 127
  // from being sign-extended over the higher bits.
  for (int i = 24; i < 28; ++i) n = (n << 8) | static_cast<unsigned char>(bytes[i]);
  return n;
}

// Long enough for any commit on a loaded machine; a flush that should succeed returns
// as soon as it has.
constexpr double kWait = 10.0;

// Polls `done` for up to ten seconds: for what the writer thread does on its own.
bool eventually(const std::function<bool()>& done) {
  for (int i = 0; i < 2000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return done();
}

// Runs the helper as a separate process, so nothing held in this process's memory can make a check
// pass. The tests expect an empty string from a write and the value plus a newline from "get".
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
  // The row of `key` as another program reads it: its value as text, or "<missing>".
  std::string readRaw(const std::string& key) const {
    sqlite3* db = nullptr;
    std::string out = "<missing>";
    if (sqlite3_open_v2(file_.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* stmt = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT quote(value) FROM settings WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(stmt) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      }
      sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return out;
  }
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
  // Tests may point this elsewhere before they call openStore().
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
  ASSERT_TRUE(store->flush(kWait));
  EXPECT_EQ(openStore()->snapshot(),
            (std::map<std::string, int>{{"Levels", 4}, {"TotalCoins", -500}}));
  EXPECT_TRUE(warnings_.empty());
  EXPECT_TRUE(damagedFiles().empty());
}

TEST_F(SqliteStoreTest, MissingKeysReadZero) {
  auto store = openStore();
  EXPECT_EQ(store->getInt("HighScore"), 0);
  EXPECT_FALSE(store->hasKey("HighScore"));
  // A stored zero and a missing key read the same, and only hasKey tells them apart.
  store->setInt("HighScore", 0);
  EXPECT_TRUE(store->hasKey("HighScore"));
  store->deleteKey("HighScore");
  store->deleteKey("never-written");
  EXPECT_EQ(store->getInt("HighScore"), 0);
  EXPECT_FALSE(store->hasKey("HighScore"));
  // The one change is the removal of "HighScore", which stays pending although the key never
  // reached the file.
  EXPECT_EQ(store->unsavedChanges(), 1u);  // removing a key that was never stored is no change
}

TEST_F(SqliteStoreTest, ChangesAreReadBackBeforeTheyReachTheFile) {
  auto writer = openStore();
  writer->setInt("currentLvl", 7);
  writer->setInt("gone", 1);
  ASSERT_TRUE(writer->flush(kWait));
  writer->setInt("currentLvl", 8);
  writer->deleteKey("gone");
  EXPECT_EQ(writer->getInt("currentLvl"), 8);
  EXPECT_FALSE(writer->hasKey("gone"));
  EXPECT_EQ(openStore()->getInt("currentLvl"), 7) << "the frame has not ended yet";
  EXPECT_TRUE(openStore()->hasKey("gone"));
  ASSERT_TRUE(writer->flush(kWait));
  EXPECT_EQ(openStore()->getInt("currentLvl"), 8);
  EXPECT_FALSE(openStore()->hasKey("gone"));
}

// The frame's tick hands its changes over and returns; the writer commits them without
// anyone asking or waiting.
TEST_F(SqliteStoreTest, AFramesChangesReachTheFileWithoutASave) {
  auto writer = openStore();
  writer->setInt("ActiveCar", 2);
  writer->addInt("TotalCoins", 3);
  writer->tick(1.0f / 60.0f);
  EXPECT_TRUE(eventually([&] { return readRaw("ActiveCar") == "2" && readRaw("TotalCoins") == "3"; }));
  EXPECT_TRUE(eventually([&] {
    writer->tick(1.0f / 60.0f);
    return writer->unsavedChanges() == 0;
  }));
}

TEST_F(SqliteStoreTest, OneTransactionPerFrame) {
  auto store = openStore();
  store->setInt("first", 1);
  ASSERT_TRUE(store->flush(kWait));
  std::uint32_t before = changeCounter(file_);
  for (int i = 0; i < 50; ++i) store->setInt("key" + std::to_string(i), i);
  store->deleteKey("first");
  store->addInt("key3", 4);
  ASSERT_TRUE(store->flush(kWait));
  EXPECT_EQ(changeCounter(file_), before + 1);
  ASSERT_TRUE(store->flush(kWait));  // nothing queued: the file is not touched
  EXPECT_EQ(changeCounter(file_), before + 1);
  EXPECT_EQ(openStore()->getInt("key3"), 7);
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
  ASSERT_TRUE(store->flush(kWait));
  EXPECT_EQ(openStore()->snapshot().size(), keys.size() - 1);
}

TEST_F(SqliteStoreTest, ValuesOutliveTheProcess) {
  // Each call is a process of its own, so the value can pass from "set" to "get" only through the
  // file.
  EXPECT_EQ(runHelper({file_.string(), "set", "score", "1234"}), "");
  EXPECT_EQ(runHelper({file_.string(), "get", "score"}), "1234\n");
  // A program that dies without cleanup keeps what the one-second schedule saved.
  EXPECT_EQ(runHelper({file_.string(), "set-then-die", "Levels", "6"}), "");
  EXPECT_EQ(runHelper({file_.string(), "get", "Levels"}), "6\n");
  EXPECT_EQ(runHelper({file_.string(), "get", "score"}), "1234\n");
}

// A second window on the same data folder: each process sees what the other saved within
// a few frames without asking (and at once when it asks), writes back only what it changed
// itself, and never lowers a best score.
TEST_F(SqliteStoreTest, AnotherProcessesSavedWritesAreSeenSoon) {
  auto store = openStore();
  store->setInt("Car", 1);  // not committed yet, and so ours to keep
  EXPECT_EQ(store->getInt("TotalCoins"), 0);
  ASSERT_EQ(runHelper({file_.string(), "set", "TotalCoins", "20"}), "");
  ASSERT_EQ(runHelper({file_.string(), "set", "Car", "0"}), "");
  EXPECT_TRUE(eventually([&] {
    store->tick(1.0f / 60.0f);
    return store->getInt("TotalCoins") == 20;
  })) << "the writer looks for other processes' commits on its own";
  EXPECT_TRUE(store->hasKey("TotalCoins"));
  EXPECT_EQ(store->getInt("Car"), 1);
  EXPECT_EQ(store->snapshot(), (std::map<std::string, int>{{"Car", 1}, {"TotalCoins", 20}}));
  ASSERT_EQ(runHelper({file_.string(), "set", "TotalCoins", "21"}), "");
  ASSERT_TRUE(store->flush(kWait));
  EXPECT_EQ(store->getInt("TotalCoins"), 21) << "a flush reads in what others committed";
  EXPECT_EQ(runHelper({file_.string(), "get", "Car"}), "1\n");
  EXPECT_EQ(runHelper({file_.string(), "get", "TotalCoins"}), "21\n");
}

TEST_F(SqliteStoreTest, ASaveWritesOnlyTheKeysThisProcessChanged) {
  openStore()->setInt("TotalCoins", 10);
  auto store = openStore();
  EXPECT_EQ(store->getInt("TotalCoins"), 10);
  ASSERT_EQ(runHelper({file_.string(), "set", "TotalCoins", "11"}), "");
  store->setInt("ActiveCar", 2);
  ASSERT_TRUE(store->flush(kWait));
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

// Combines the fixture with the case table, so each case runs in its own folder.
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
  ASSERT_TRUE(store->flush(kWait));
  EXPECT_EQ(store->getInt("score"), c.expected);
  EXPECT_EQ(runHelper({file_.string(), "get", "score"}), std::to_string(c.expected) + "\n");
}

// The text in each case becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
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
  ASSERT_TRUE(store->flush(kWait));
  EXPECT_EQ(runHelper({file_.string(), "get", "score"}), "0\n");
  store->setInt("TotalCoins", 100);
  store->raiseInt("TotalCoins", 150);  // beats this run's own write outright
  ASSERT_EQ(runHelper({file_.string(), "set", "TotalCoins", "400"}), "");
  ASSERT_TRUE(store->flush(kWait));
  EXPECT_EQ(runHelper({file_.string(), "get", "TotalCoins"}), "150\n");
}

TEST_F(SqliteStoreTest, MissingFoldersAreCreated) {
  // Neither "a" nor "b" exists yet, so opening the store has to create both levels.
  file_ = dir_ / "a" / "b" / "settings.db";
  openStore()->setInt("k", 5);
  EXPECT_EQ(openStore()->getInt("k"), 5);
}

// A named way to spoil the settings file. The functions return void because the ASSERT macros they
// use, directly or through runSql, need that.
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
  // A failed ASSERT in the function that makes the file returns only from that function, so the
  // test has to stop itself.
  if (HasFatalFailure()) return;
  // Taken before the store opens the file, to prove later that moving it changed nothing.
  const std::string original = readBytes(file_);
  {
    auto store = openStore();
    ASSERT_EQ(warnings_.size(), 1u);
    ASSERT_TRUE(store->movedAside().has_value());
    const fs::path aside = *store->movedAside();
    EXPECT_NE(warnings_[0].find("damaged"), std::string::npos) << warnings_[0];
    EXPECT_NE(warnings_[0].find(aside.string()), std::string::npos) << warnings_[0];
    EXPECT_EQ(aside.parent_path(), dir_);
    // rfind with start position 0 can match only at the beginning, so a result of 0 means the name
    // starts with this text.
    EXPECT_EQ(aside.filename().string().rfind("settings.db.damaged-", 0), 0u) << aside;
    EXPECT_EQ(readBytes(aside), original) << "the damaged file is kept byte for byte";
    EXPECT_TRUE(store->persistent());
    EXPECT_TRUE(store->snapshot().empty());
    store->setInt("score", 11);
  }
  // Opened after the first store has closed and saved. The warning count stays at 1 because the
  // file now in place is the fresh one.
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
                                           DamageCase{"NewerSchema", newerSchema}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program's database in WAL mode, still open there: what it last wrote lives in
// the "-wal" file. Moved aside without it, the kept copy would lose that; left beside the
// fresh store, SQLite would take it for the fresh store's own.
TEST_F(SqliteStoreTest, ADamagedFileGoesAsideWithItsWalAndJournal) {
  // Stays open until the kept copy has been read. Closing the last connection normally folds the
  // "-wal" file into the database and deletes it, and there would be nothing left to move.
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
  // Checked once the fresh store has closed: the old side files must not be left next to the new
  // settings.db.
  EXPECT_FALSE(fs::exists(withName("-wal")));
  EXPECT_FALSE(fs::exists(withName("-shm")));
  EXPECT_TRUE(fs::exists(fs::path(aside.string() + "-wal")));
  sqlite3* kept = nullptr;
  ASSERT_EQ(sqlite3_open_v2(aside.string().c_str(), &kept, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  int id = 0;
  // The lambda captures nothing so that it can serve as a C callback, and the id travels through
  // the void pointer. If no row comes back, id stays 0 and the check below fails.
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
  // The temporary store moves the file aside and is gone again at once. The second round follows
  // within moments, so the new name must differ even then, or the first copy would be lost.
  openStore();
  notSqlite(file_);
  openStore();
  EXPECT_EQ(damagedFiles().size(), 2u);
  EXPECT_EQ(warnings_.size(), 2u);
}

TEST_F(SqliteStoreTest, AnEmptyFileBecomesAStore) {
  // SQLite takes a file of zero bytes for an empty database, so this counts as a new store and not
  // as damage.
  writeBytes(file_, "");
  openStore()->setInt("k", 1);
  EXPECT_EQ(openStore()->getInt("k"), 1);
  EXPECT_TRUE(warnings_.empty());
  EXPECT_TRUE(damagedFiles().empty());
}

// Another program holds the file locked as the game starts: the game plays on what it
// does, opens the file as soon as the lock goes, reads it in under its own changes, and
// saves those as changes: a best is judged against the file, a pickup adds to its coins.
TEST_F(SqliteStoreTest, AStoreLockedAtStartOpensWhenTheLockGoesAndSavesTheRun) {
  {
    auto seed = openStore();
    seed->setInt("score", 99);
    seed->setInt("TotalCoins", 40);
    seed->setInt("Levels", 2);
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.string().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  auto store = openStore({.busyTimeoutMs = 20});
  EXPECT_FALSE(store->persistent());
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_NE(warnings_[0].find("saved as soon as it opens"), std::string::npos) << warnings_[0];
  store->raiseInt("score", 5);
  store->addInt("TotalCoins", 1);
  store->setInt("ActiveCar", 2);
  EXPECT_EQ(store->getInt("score"), 5) << "what this run did, on nothing read yet";
  EXPECT_FALSE(store->flush(0.3)) << "still locked";
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  ASSERT_TRUE(store->flush(kWait));
  EXPECT_TRUE(store->persistent());
  EXPECT_EQ(store->snapshot(),
            (std::map<std::string, int>{{"ActiveCar", 2}, {"Levels", 2}, {"TotalCoins", 41}, {"score", 99}}));
  store.reset();
  EXPECT_EQ(openStore()->snapshot(),
            (std::map<std::string, int>{{"ActiveCar", 2}, {"Levels", 2}, {"TotalCoins", 41}, {"score", 99}}));
  EXPECT_TRUE(damagedFiles().empty());
  EXPECT_EQ(warnings_.size(), 2u) << "one line when it opens: " << ::testing::PrintToString(warnings_);
}

TEST_F(SqliteStoreTest, APathThatCannotBeAFileStillGivesAWorkingStore) {
  file_ = dir_ / "folder";
  fs::create_directories(file_);
  auto store = openStore({.exitWaitSeconds = 0.1});
  EXPECT_FALSE(store->persistent());
  EXPECT_EQ(warnings_.size(), 1u);
  store->setInt("k", 3);
  EXPECT_EQ(store->getInt("k"), 3);
  EXPECT_TRUE(fs::is_directory(file_));
}

// A commit that meets a lock is retried in the background until it lands.
TEST_F(SqliteStoreTest, ALockedFileAtSaveTimeIsRetriedUntilTheChangesLand) {
  auto store = openStore({.busyTimeoutMs = 20});
  store->setInt("TotalCoins", 10);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.string().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  store->save();
  EXPECT_FALSE(store->flush(0.5));
  store->addInt("TotalCoins", 5);
  EXPECT_FALSE(store->flush(0.3));
  EXPECT_EQ(store->unsavedChanges(), 2u);
  ASSERT_EQ(warnings_.size(), 1u) << "one warning while saving keeps failing";
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(eventually([&] {
    store->tick(1.0f / 60.0f);  // no save asked: the writer tries again by itself
    return store->unsavedChanges() == 0;
  }));
  EXPECT_EQ(openStore()->getInt("TotalCoins"), 15);
  EXPECT_TRUE(damagedFiles().empty());
  EXPECT_EQ(warnings_.size(), 2u) << ::testing::PrintToString(warnings_);
  EXPECT_NE(warnings_.back().find("saving works again"), std::string::npos) << warnings_.back();
}

// At exit the store waits a bounded time for a lock, then says in one line what it could
// not save; the file keeps what it held.
TEST_F(SqliteStoreTest, ALockHeldAtExitIsWaitedForThenWhatWasNotSavedIsSaid) {
  openStore()->setInt("TotalCoins", 600);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.string().c_str(), &other), SQLITE_OK);
  {
    auto store = openStore({.exitWaitSeconds = 0.3});
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_TRUE(store->purchase("TotalCoins", 500, "CarOwned"));
    store->addInt("TotalCoins", 2);
  }
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  ASSERT_FALSE(warnings_.empty());
  const std::string& last = warnings_.back();
  EXPECT_NE(last.find("could not save"), std::string::npos) << last;
  EXPECT_NE(last.find("\"CarOwned\" bought for 500 \"TotalCoins\""), std::string::npos) << last;
  EXPECT_NE(last.find("\"TotalCoins\" +2"), std::string::npos) << last;
  EXPECT_EQ(std::count(last.begin(), last.end(), '\n'), 0) << "one line";
  EXPECT_EQ(openStore()->snapshot(), (std::map<std::string, int>{{"TotalCoins", 600}}));
}

TEST_F(SqliteStoreTest, AFileDamagedWhileOpenIsReplacedByEverythingTheRunHolds) {
  auto store = openStore();
  store->setInt("score", 5);
  store->setInt("Levels", 2);
  ASSERT_TRUE(store->flush(kWait));
  notSqlite(file_);  // another program overwrites the file while the game runs
  store->setInt("Levels", 3);
  ASSERT_TRUE(store->flush(kWait));
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_NE(warnings_[0].find("damaged"), std::string::npos) << warnings_[0];
  ASSERT_EQ(damagedFiles().size(), 1u);
  EXPECT_EQ(readBytes(damagedFiles()[0]), "this is a text file, not a settings database\n");
  EXPECT_EQ(store->unsavedChanges(), 0u);
  EXPECT_EQ(openStore()->snapshot(), (std::map<std::string, int>{{"Levels", 3}, {"score", 5}}));
}

// ---------------------------------------------------------------- changes, not values

// Two windows on one folder: each applies its own changes to what the file holds when it
// commits, so a pickup in one and a purchase in the other both stand, whatever each read.
TEST_F(SqliteStoreTest, TwoWindowsPickupsAndAPurchaseAddUp) {
  openStore()->setInt("TotalCoins", 600);
  auto first = openStore();
  auto second = openStore();
  first->addInt("TotalCoins", 1, 0);  // read 600, picked up one: 601 here
  EXPECT_EQ(first->getInt("TotalCoins"), 601);
  ASSERT_TRUE(second->purchase("TotalCoins", 500, "CarOwned"));
  second->addInt("TotalCoins", 1, 0);
  ASSERT_TRUE(second->flush(kWait));  // the purchase lands first
  ASSERT_TRUE(first->flush(kWait));   // then the first window's older pickup
  EXPECT_EQ(first->getInt("TotalCoins"), 102);
  EXPECT_EQ(first->getInt("CarOwned"), 1);
  ASSERT_TRUE(second->flush(kWait));
  EXPECT_EQ(second->getInt("TotalCoins"), 102);
  EXPECT_EQ(readRaw("TotalCoins"), "102");
  EXPECT_EQ(readRaw("CarOwned"), "1");
  EXPECT_TRUE(warnings_.empty()) << ::testing::PrintToString(warnings_);
}

// Both windows buy the car on 600 coins: the second commit no longer fits, writes nothing
// and says so; both then read the one purchase.
TEST_F(SqliteStoreTest, APurchaseThatNoLongerFitsIsNotWritten) {
  openStore()->setInt("TotalCoins", 600);
  auto first = openStore();
  auto second = openStore();
  ASSERT_TRUE(first->purchase("TotalCoins", 500, "CarOwned"));
  ASSERT_TRUE(second->purchase("TotalCoins", 500, "CarOwned"));
  EXPECT_FALSE(second->purchase("TotalCoins", 500, "CarOwned")) << "bought already, here";
  ASSERT_TRUE(first->flush(kWait));
  ASSERT_TRUE(second->flush(kWait));
  for (auto* s : {first.get(), second.get()}) {
    EXPECT_EQ(s->getInt("TotalCoins"), 100);
    EXPECT_EQ(s->getInt("CarOwned"), 1);
  }
  EXPECT_EQ(readRaw("TotalCoins"), "100");
  ASSERT_EQ(warnings_.size(), 1u) << ::testing::PrintToString(warnings_);
  EXPECT_NE(warnings_[0].find("no longer fits"), std::string::npos) << warnings_[0];
}

// A row another program (or an old version) left with a value the games cannot use is
// one bad row: that key reads as unset, with one line naming it, and every other row loads.
struct BadRowCase {
  const char* name;
  const char* sql;   // the planted value, as SQL
  const char* what;  // how the warning describes it
};

class StoreBadRow : public SqliteStoreTest, public ::testing::WithParamInterface<BadRowCase> {};

TEST_P(StoreBadRow, IsSkippedAloneAndTheRestLoads) {
  const BadRowCase& c = GetParam();
  // A table without the NOT NULL this store creates, as a hand-made file may have.
  runSql(file_, std::string("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER);"
                            "PRAGMA user_version = 1;"
                            "INSERT INTO settings VALUES ('score', 31), ('TotalCoins', 640), ('CarOwned', 1),"
                            " ('currentLvl', 4), ('Levels', ") + c.sql + ");");
  if (HasFatalFailure()) return;
  {
    auto store = openStore();
    EXPECT_TRUE(store->persistent());
    EXPECT_FALSE(store->movedAside().has_value());
    EXPECT_EQ(store->snapshot(),
              (std::map<std::string, int>{{"CarOwned", 1}, {"TotalCoins", 640}, {"currentLvl", 4}, {"score", 31}}));
    EXPECT_FALSE(store->hasKey("Levels"));
    EXPECT_EQ(store->getInt("Levels"), 0);
    ASSERT_EQ(warnings_.size(), 1u) << ::testing::PrintToString(warnings_);
    EXPECT_NE(warnings_[0].find("\"Levels\""), std::string::npos) << warnings_[0];
    EXPECT_NE(warnings_[0].find(c.what), std::string::npos) << warnings_[0];
    store->addInt("TotalCoins", 1);
    ASSERT_TRUE(store->flush(kWait));
    EXPECT_EQ(warnings_.size(), 1u) << "the row is named once a run";
  }
  EXPECT_TRUE(damagedFiles().empty());
  EXPECT_EQ(readRaw("TotalCoins"), "641");
  EXPECT_NE(readRaw("Levels"), "<missing>") << "a row nobody wrote is left as it was";
  {
    auto store = openStore();
    store->addInt("Levels", 1);  // the game's next level, from unset
    ASSERT_TRUE(store->flush(kWait));
  }
  EXPECT_EQ(readRaw("Levels"), "1") << "written over by the game's own change";
}

INSTANTIATE_TEST_SUITE_P(Values, StoreBadRow,
                         ::testing::Values(BadRowCase{"HugeReal", "1e308", "a real 1e+308"},
                                           BadRowCase{"Fraction", "1.5", "a real 1.5"},
                                           BadRowCase{"Text", "'abc'", "a text"},
                                           BadRowCase{"Null", "NULL", "no value"},
                                           BadRowCase{"Blob", "x'0102'", "a blob"},
                                           BadRowCase{"AboveInt32", "2147483648", "2147483648, beyond"},
                                           BadRowCase{"BelowInt32", "-2147483649", "-2147483649, beyond"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTest, AddsHoldToThe32BitRange) {
  {
    auto store = openStore();
    store->setInt("TotalCoins", INT_MAX);
    store->setInt("debt", INT_MIN + 1);
  }
  auto store = openStore();
  store->addInt("TotalCoins", 1, 0);
  store->addInt("debt", -5);
  EXPECT_EQ(store->getInt("TotalCoins"), INT_MAX);
  EXPECT_EQ(store->getInt("debt"), INT_MIN);
  ASSERT_TRUE(store->flush(kWait));
  EXPECT_EQ(readRaw("TotalCoins"), std::to_string(INT_MAX));
  EXPECT_EQ(readRaw("debt"), std::to_string(INT_MIN));
}

// Killed while its commits wait for another program's lock, a process loses what it had
// queued and nothing else: the file opens undamaged with what it held before.
TEST_F(SqliteStoreTest, AKillWhileChangesAreQueuedLeavesTheFileWhole) {
  openStore()->setInt("TotalCoins", 70);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.string().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    close(fds[0]);
    close(fds[1]);
    execl(STORE_PROCESS_HELPER, STORE_PROCESS_HELPER, file_.c_str(), "add-forever", "TotalCoins", "1",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string out;
  char buffer[256];
  while (out.find("queued 20\n") == std::string::npos) {
    ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(fds[0]);
  ASSERT_NE(out.find("queued 20\n"), std::string::npos) << out;
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  auto store = openStore();
  EXPECT_TRUE(store->persistent());
  EXPECT_TRUE(warnings_.empty()) << ::testing::PrintToString(warnings_);
  EXPECT_EQ(store->getInt("TotalCoins"), 70);
  EXPECT_TRUE(damagedFiles().empty());
}

}  // namespace
