/*
 * Keeps integer settings in a map that answers reads and mirrors them to one SQLite table. Opening
 * checks the file, prepares four long-lived statements and loads the rows. Reads first pass
 * through refresh(), which reloads when another connection has committed; changes go to the map at
 * once and to a per-key buffer, which tick(), save() or the destructor commits in one transaction.
 * Damage found at any of these stages leads to recoverFromDamage(), which moves the file away and
 * writes the held values to a new one. Without an open database the map and buffer still work,
 * while refreshing and saving do nothing.
 */
#include "platform/store/sqlite_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>
#include <system_error>
#include <utility>

namespace engine {

namespace {

// Bumped when the table layout changes; a file with another version is not ours to edit.
constexpr int kSchemaVersion = 1;

// Fixed statements only: keys and values always travel as bound parameters.
constexpr const char* kCreateSchema =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
    "PRAGMA user_version = 1;";
// REPLACE drops the old row and inserts a new one, which loses nothing because key and value are
// the whole row.
constexpr const char* kUpsert = "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)";
constexpr const char* kRemove = "DELETE FROM settings WHERE key = ?1";
// A best score: whichever is larger, the file's value (perhaps saved by another process
// since we last read it) or ours.
constexpr const char* kRaise =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = max(value, excluded.value)";
constexpr const char* kSelectAll = "SELECT key, value FROM settings";

// Extended result codes are switched on, so the low byte has to be cut out first:
// SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff gives 11, SQLITE_CORRUPT.
bool isDamageCode(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Joins the general text for the code with the connection's own message when they differ, as in
// "SQL logic error (no such table: settings)". Call it before any further SQLite call on the
// connection, which may replace that message.
std::string describe(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  if (db) {
    const char* msg = sqlite3_errmsg(db);
    if (msg && text != msg) text += std::string(" (") + msg + ")";
  }
  return text;
}

// One statement, finalised on every path.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
  }
  // Finalising null does nothing, so a failed prepare needs no special case. Callers let the
  // object go out of scope before the connection is closed.
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  int prepareResult() const { return rc_; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_OK;
};

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  // This text stays when the local time cannot be worked out, so the result can still be used in a
  // file name.
  char buffer[32] = "unknown-time";
  if (std::tm* local = std::localtime(&now))
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", local);
  return buffer;
}

// Appends to the file name itself, where the / operator would start a new path component:
// "settings.db" with "-wal" becomes "settings.db-wal".
std::filesystem::path withSuffix(const std::filesystem::path& p, const std::string& suffix) {
  std::filesystem::path out = p;
  out += suffix;
  return out;
}

}  // namespace

SqliteStore::SqliteStore(std::filesystem::path file, Warn warn)
    : SqliteStore(std::move(file), std::move(warn), Options{}) {}

SqliteStore::SqliteStore(std::filesystem::path file, Warn warn, Options options)
    : file_(std::move(file)), warn_(std::move(warn)), options_(options) {
  open();
}

SqliteStore::~SqliteStore() {
  // Saving has to come first, because close() finalises the statements that commit() uses.
  save();
  close();
}

// ---------------------------------------------------------------- reads and writes

int SqliteStore::getInt(std::string_view key) {
  refresh();
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

bool SqliteStore::hasKey(std::string_view key) {
  refresh();
  return values_.find(key) != values_.end();
}

// Needs no refresh, since the new value does not depend on the old one; a later refresh lays the
// buffered change over whatever the file holds.
void SqliteStore::setInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
  markChanged(std::string(key), {Change::Kind::Set, value});
}

void SqliteStore::deleteKey(std::string_view key) {
  // Without this look, a key that another process has just stored would seem missing and its
  // removal would be skipped.
  refresh();
  auto it = values_.find(key);
  if (it == values_.end()) return;  // never stored, or already removed
  values_.erase(it);
  markChanged(std::string(key), {Change::Kind::Remove});
}

// A missing key reads as 0, so raising one to 0 or to a negative number stores nothing.
void SqliteStore::raiseInt(std::string_view key, int value) {
  if (value <= getInt(key)) return;  // not beaten: nothing to write
  values_.insert_or_assign(std::string(key), value);
  // Suppose the file holds 90, this run sets 10 and then raises to 20. The buffered change must
  // become Set 20, because a Raise would be compared with the file's 90 and leave that in place.
  auto it = pending_.find(key);
  // A value this run set or removed on purpose is replaced outright by the better one.
  bool deliberate = it != pending_.end() && it->second.kind != Change::Kind::Raise;
  markChanged(std::string(key), {deliberate ? Change::Kind::Set : Change::Kind::Raise, value});
}

std::map<std::string, int> SqliteStore::snapshot() {
  refresh();
  return {values_.begin(), values_.end()};
}

// Only the latest change of a key is kept. The clock restarts only when the buffer was empty, so a
// steady stream of changes cannot keep putting off the save.
void SqliteStore::markChanged(std::string key, Change change) {
  if (pending_.empty()) unsavedFor_ = 0;
  pending_.insert_or_assign(std::move(key), change);
}

// SQLite's data_version changes when another connection commits but not for commits on this one,
// so the store's own saves cause no reload. Any failure leaves the values as they were.
void SqliteStore::refresh() {
  if (!db_) return;
  sqlite3_reset(dataVersion_);
  int rc = sqlite3_step(dataVersion_);
  long long version = rc == SQLITE_ROW ? sqlite3_column_int64(dataVersion_, 0) : -1;
  // Resetting at once ends the statement's read, so it holds no lock between looks.
  sqlite3_reset(dataVersion_);
  if (rc != SQLITE_ROW) {
    // Busy: what we hold stays, and the next read looks again.
    if (isDamageCode(rc)) recoverFromDamage(describe(db_, rc));
    return;
  }
  if (version == seenDataVersion_) return;
  std::map<std::string, int, std::less<>> loaded;
  std::string problem;
  bool damaged = false;
  if (!loadAll(loaded, problem, damaged)) {
    if (damaged) recoverFromDamage(problem);
    return;
  }
  // Noted only after a successful load, so a failed one is tried again at the next read. The
  // number was read before the rows, so a commit landing in between at worst causes one more
  // reload.
  seenDataVersion_ = version;
  // This run's unsaved changes stay on top of what the file holds.
  for (const auto& [key, change] : pending_) {
    // With 70 in the file, a buffered Raise to 50 shows 70 and a buffered Set to 50 shows 50; with
    // 30 in the file, both show 50. This matches what commit() will write.
    auto it = loaded.find(key);
    switch (change.kind) {
      case Change::Kind::Set:
        loaded.insert_or_assign(key, change.value);
        break;
      case Change::Kind::Remove:
        if (it != loaded.end()) loaded.erase(it);
        break;
      case Change::Kind::Raise:
        if (it == loaded.end()) loaded.emplace(key, change.value);
        else it->second = std::max(it->second, change.value);
        break;
    }
  }
  values_ = std::move(loaded);
}

bool SqliteStore::loadAll(std::map<std::string, int, std::less<>>& out, std::string& problem, bool& damaged) {
  Statement all(db_, kSelectAll);
  int rc = all.prepareResult();
  if (rc != SQLITE_OK) {
    problem = "no settings table of the expected form: " + describe(db_, rc);
    // SQLITE_ERROR while preparing this fixed query means the table or a column is not there, so
    // it counts as damage here, though not in isDamageCode().
    damaged = isDamageCode(rc) || (rc & 0xff) == SQLITE_ERROR;
    return false;
  }
  while ((rc = sqlite3_step(all.get())) == SQLITE_ROW) {
    // SQLite lets a column hold values of other types than the declared one, so each row is
    // checked. The check comes before the text is fetched, as fetching can convert the value.
    if (sqlite3_column_type(all.get(), 0) != SQLITE_TEXT || sqlite3_column_type(all.get(), 1) != SQLITE_INTEGER) {
      problem = "a row that is not a text key with an integer value";
      damaged = true;
      return false;
    }
    sqlite3_int64 value = sqlite3_column_int64(all.get(), 1);
    // SQLite integers have 64 bits: a stored 3000000000 is reported here instead of being cut down
    // by the cast below.
    if (value < INT_MIN || value > INT_MAX) {
      problem = "a value outside the integer range";
      damaged = true;
      return false;
    }
    auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 0));
    // The explicit byte count keeps a key whole even if it contains a zero byte.
    out.insert_or_assign(std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(all.get(), 0))),
                         static_cast<int>(value));
  }
  if (rc != SQLITE_DONE) {
    problem = describe(db_, rc);
    damaged = isDamageCode(rc);
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- saving

void SqliteStore::tick(float unscaledSeconds) {
  if (pending_.empty()) return;
  if (unscaledSeconds > 0) unsavedFor_ += unscaledSeconds;
  // A little slack so sixty frames of 1/60 s count as the full second they are.
  if (unsavedFor_ + 1e-4 >= options_.saveIntervalSeconds) save();
}

void SqliteStore::save() {
  // Without a database the buffer is kept, holding one entry per changed key, and reads go on from
  // the map.
  if (pending_.empty() || !db_) return;
  std::string problem;
  bool damaged = false;
  if (commit(problem, damaged)) {
    // A raise may have left a larger value in the file than the map holds. That value came from
    // another connection's commit, so the next refresh sees a new data_version and picks it up.
    pending_.clear();
    unsavedFor_ = 0;
    if (saveFailing_) warn("settings store \"" + file_.string() + "\": saving works again");
    saveFailing_ = false;
    return;
  }
  // Retry on the next interval rather than every frame.
  unsavedFor_ = 0;
  if (damaged) {
    recoverFromDamage(problem);
    return;
  }
  if (!saveFailing_)
    warn("settings store \"" + file_.string() + "\": could not save (" + problem +
         "); the changes are kept and saving will be tried again");
  saveFailing_ = true;
}

bool SqliteStore::commit(std::string& problem, bool& damaged) {
  auto fail = [&](int rc) {
    // The message is taken before the rollback, which would overwrite it. Autocommit is off only
    // while a transaction is open, so nothing is rolled back when BEGIN failed or SQLite has
    // already undone the work itself.
    problem = describe(db_, rc);
    damaged = isDamageCode(rc);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  };
  // IMMEDIATE takes the write lock at the start, so no other process can write between a raise's
  // comparison and its update, and waiting for the lock happens here, before any change is made.
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  for (const auto& [key, change] : pending_) {
    bool removal = change.kind == Change::Kind::Remove;
    sqlite3_stmt* stmt = removal ? remove_ : change.kind == Change::Kind::Raise ? raise_ : upsert_;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    // SQLITE_STATIC means SQLite does not copy the key, so the buffer must stay unchanged until
    // the step has run.
    rc = sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (rc == SQLITE_OK && !removal) rc = sqlite3_bind_int64(stmt, 2, change.value);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    // One test covers both kinds of failure: after a failed bind the step is skipped and rc still
    // holds the bind's error, which is never SQLITE_DONE.
    if (rc != SQLITE_DONE) return fail(rc);
  }
  rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  return true;
}

// ---------------------------------------------------------------- opening

void SqliteStore::open() {
  // The error from creating the folder is not looked at, because opening the file then fails and
  // reports the problem.
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  std::string problem;
  switch (openAndLoad(problem)) {
    case OpenResult::Ok:
      return;
    case OpenResult::Damaged:
      recoverFromDamage(problem);
      return;
    case OpenResult::Unavailable:
      warn("settings store \"" + file_.string() + "\" cannot be opened (" + problem +
           "); the file is left untouched and settings are kept in memory only for this run");
      return;
  }
}

SqliteStore::OpenResult SqliteStore::openAndLoad(std::string& problem) {
  close();
  int rc = sqlite3_open_v2(file_.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                           nullptr);
  if (rc != SQLITE_OK) {
    problem = describe(db_, rc);
    // SQLite usually hands back a handle even when opening fails, so it has to be closed, after
    // describe() has read its message.
    close();
    return isDamageCode(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, options_.busyTimeoutMs);
  OpenResult result = checkSchemaAndLoad(problem);
  // A null db_ is what marks memory-only mode for refresh(), save() and persistent().
  if (result != OpenResult::Ok) close();
  return result;
}

SqliteStore::OpenResult SqliteStore::checkSchemaAndLoad(std::string& problem) {
  auto failure = [&](int rc) {
    problem = describe(db_, rc);
    return isDamageCode(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
  };
  // The first read of the file: this is where a foreign or broken file shows itself.
  {
    Statement check(db_, "PRAGMA quick_check");
    if (check.prepareResult() != SQLITE_OK) return failure(check.prepareResult());
    int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return failure(rc);
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    std::string verdict = text ? text : "";
    if (verdict != "ok") {
      // The check reports several lines; a log line is one.
      for (char& c : verdict)
        if (c == '\n' || c == '\r') c = ' ';
      if (verdict.size() > 160) verdict = verdict.substr(0, 160) + "...";
      problem = "integrity check failed: " + verdict;
      return OpenResult::Damaged;
    }
  }
  int version = 0;
  int objects = 0;
  {
    Statement v(db_, "PRAGMA user_version");
    int rc = v.prepareResult() == SQLITE_OK ? sqlite3_step(v.get()) : v.prepareResult();
    if (rc != SQLITE_ROW) return failure(rc);
    version = sqlite3_column_int(v.get(), 0);
    Statement n(db_, "SELECT count(*) FROM sqlite_master");
    rc = n.prepareResult() == SQLITE_OK ? sqlite3_step(n.get()) : n.prepareResult();
    if (rc != SQLITE_ROW) return failure(rc);
    objects = sqlite3_column_int(n.get(), 0);
  }
  // A new file has user_version 0 and no objects. Version 0 with a table in it belongs to another
  // program and goes to the next branch, which has it moved aside.
  if (version == 0 && objects == 0) {
    // A new (or empty) file: nothing in it to lose.
    if (!createSchema(problem)) return OpenResult::Unavailable;
  } else if (version != kSchemaVersion) {
    problem = "not a settings database of this program (schema version " + std::to_string(version) +
              ", expected " + std::to_string(kSchemaVersion) + ")";
    return OpenResult::Damaged;
  }

  {
    // Exactly the two columns this store writes, or the file belongs to something else.
    Statement columns(db_, "SELECT name FROM pragma_table_info('settings') ORDER BY cid");
    if (columns.prepareResult() != SQLITE_OK) return failure(columns.prepareResult());
    // A missing table gives no rows rather than an error, so empty names means there is no
    // settings table.
    std::string names;
    int rc;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
      auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0));
      names += std::string(names.empty() ? "" : ",") + (name ? name : "");
    }
    if (rc != SQLITE_DONE) return failure(rc);
    if (names != "key,value") {
      problem = names.empty() ? "no settings table" : "a settings table with columns " + names;
      return OpenResult::Damaged;
    }
  }

  // Preparing also tests the table's form: ON CONFLICT (key) is refused unless key is unique,
  // which the column names alone do not show. Statements prepared before a failure are released by
  // close() in openAndLoad().
  if (sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, kRemove, -1, &remove_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, kRaise, -1, &raise_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &dataVersion_, nullptr) != SQLITE_OK) {
    problem = "the settings table has an unexpected form: " + std::string(sqlite3_errmsg(db_));
    return OpenResult::Damaged;
  }
  // The version first: a commit that lands between the two is read again next time.
  int rc = sqlite3_step(dataVersion_);
  seenDataVersion_ = rc == SQLITE_ROW ? sqlite3_column_int64(dataVersion_, 0) : -1;
  sqlite3_reset(dataVersion_);
  std::map<std::string, int, std::less<>> loaded;
  bool damaged = false;
  if (!loadAll(loaded, problem, damaged)) return damaged ? OpenResult::Damaged : OpenResult::Unavailable;
  values_ = std::move(loaded);
  return OpenResult::Ok;
}

bool SqliteStore::createSchema(std::string& problem) {
  char* message = nullptr;
  // Table and version go in together. If only the table were kept, the next start would find
  // version 0 with one object and take the file for a foreign one.
  std::string sql = std::string("BEGIN IMMEDIATE;") + kCreateSchema + "COMMIT;";
  int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return true;
  problem = message ? message : sqlite3_errstr(rc);
  sqlite3_free(message);
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

// ---------------------------------------------------------------- damage

void SqliteStore::recoverFromDamage(const std::string& problem) {
  // The connection must be closed before the file is renamed. The map and the buffer are not
  // touched by this.
  close();
  std::string moveProblem;
  if (!moveAside(moveProblem)) {
    warn("settings store \"" + file_.string() + "\" is damaged (" + problem +
         ") and could not be moved aside (" + moveProblem +
         "); the file is left untouched and settings are kept in memory only for this run");
    return;
  }
  // What this run already holds (nothing at start-up) goes into the fresh file.
  std::map<std::string, int, std::less<>> held = std::move(values_);
  std::string openProblem;
  if (openAndLoad(openProblem) != OpenResult::Ok) {
    values_ = std::move(held);
    warn("settings store \"" + file_.string() + "\" was damaged (" + problem + ") and moved to \"" +
         movedAside_->string() + "\", but a fresh store cannot be created (" + openProblem +
         "); settings are kept in memory only for this run");
    return;
  }
  // The fresh file has no rows, so every held value is buffered as Set, not just the unsaved ones.
  // With a=3 saved and b=5 unsaved, both are written; buffered removals are dropped, since there
  // is nothing left to remove.
  values_ = std::move(held);
  pending_.clear();
  for (const auto& [key, value] : values_) pending_.emplace(key, Change{Change::Kind::Set, value});
  warn("settings store \"" + file_.string() + "\" was damaged (" + problem + "); moved it to \"" +
       movedAside_->string() + "\" and started a fresh store");
  // Written directly: a fresh file that fails again is not moved aside a second time.
  std::string commitProblem;
  bool damagedAgain = false;
  if (pending_.empty() || commit(commitProblem, damagedAgain)) {
    pending_.clear();
  } else {
    warn("settings store \"" + file_.string() + "\": could not save into the fresh store (" +
         commitProblem + "); the changes are kept and saving will be tried again");
    // Keeps later failed saves from repeating the warning and lets the first success report that
    // saving works again.
    saveFailing_ = true;
  }
}

bool SqliteStore::moveAside(std::string& problem) {
  std::error_code ec;
  std::filesystem::path base = withSuffix(file_, ".damaged-" + timestamp());
  std::filesystem::path target = base;
  // Two moves within one second would get the same name, and a rename can replace an existing
  // file, so "-1", "-2" and so on are tried until a name is free.
  for (int n = 1; std::filesystem::exists(target, ec); ++n)
    target = withSuffix(base, "-" + std::to_string(n));
  std::filesystem::rename(file_, target, ec);
  if (ec) {
    problem = ec.message();
    return false;
  }
  movedAside_ = target;
  // A leftover journal belongs to the damaged file; beside a fresh file SQLite would replay it.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    std::filesystem::path sibling = withSuffix(file_, suffix);
    if (!std::filesystem::exists(sibling, ec)) continue;
    // The suffix goes after the new name, so SQLite still finds the journal beside the damaged
    // database if someone opens it later.
    std::filesystem::rename(sibling, withSuffix(target, suffix), ec);
    if (ec) {
      problem = "moved the file but not its \"" + std::string(suffix) + "\" file: " + ec.message();
      return false;
    }
  }
  return true;
}

// Can be called repeatedly: finalising null does nothing, and the pointers are cleared so that
// nothing is released twice. Statements go before their connection.
void SqliteStore::close() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  sqlite3_finalize(raise_);
  sqlite3_finalize(dataVersion_);
  upsert_ = remove_ = raise_ = dataVersion_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void SqliteStore::warn(std::string_view line) const {
  if (warn_) {
    warn_(line);
    return;
  }
  // A string_view need not end in a zero byte, so the length is passed along.
  std::fprintf(stderr, "warning: %.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace engine
