/*
 * Opens a SQLite settings file, checks that it is whole and has the expected layout, then reads it
 * in full or commits batches of changes to it. open() has to succeed before load(), commit() or
 * changedElsewhere(), because they use the connection and the statements prepared at the end of
 * the schema check. SQLite errors are sorted by fail() into damaged or unavailable, which also
 * rolls back a transaction left open. moveAside() closes the connection and renames the file with
 * its journals, so that a later open() can start a new one.
 */
#include "platform/store/sqlite_file.h"

#include <sqlite3.h>

#include <climits>
#include <cstdio>
#include <ctime>
#include <set>
#include <system_error>
#include <utility>

namespace engine {

namespace {

// Bumped when the table layout changes; a file with another version is not ours to edit.
constexpr int kSchemaVersion = 1;

// The table and the version are written in one transaction, so a file never has one without the
// other. The version in the text has to match kSchemaVersion, or the next open() would refuse the
// file.
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
    "PRAGMA user_version = 1;"
    "COMMIT;";
// REPLACE relies on key being the primary key: a row with the same key is removed first, so each
// key keeps one row.
constexpr const char* kUpsert = "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)";
constexpr const char* kRemove = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kSelect = "SELECT value FROM settings WHERE key = ?1";
constexpr const char* kSelectAll = "SELECT key, value FROM settings";

bool isDamageCode(int rc) {
  // Extended result codes carry the primary code in their low byte: 267, a kind of SQLITE_CORRUPT,
  // gives 267 & 0xff = 11, which is SQLITE_CORRUPT itself.
  int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string describe(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  if (db) {
    const char* msg = sqlite3_errmsg(db);
    // The connection's message is added only when it says more than the general text for the code.
    if (msg && text != msg) text += std::string(" (") + msg + ")";
  }
  return text;
}

// One statement, finalised on every path.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  // Finalising a null statement does nothing, so a failed prepare needs no special case.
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
  // The text stays as it is when the local time cannot be had, so the caller still gets a usable
  // file name part.
  char buffer[32] = "unknown-time";
  if (std::tm* local = std::localtime(&now)) std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", local);
  return buffer;
}

std::filesystem::path withSuffix(const std::filesystem::path& p, const std::string& suffix) {
  std::filesystem::path out = p;
  // += joins without a separator and leaves the extension alone: "a.db" with "-wal" gives
  // "a.db-wal", the name SQLite itself uses.
  out += suffix;
  return out;
}

std::string columnText(sqlite3_stmt* stmt, int column) {
  // The text is fetched before its length, because the fetch may convert the value and so change
  // its byte count. An SQL NULL gives an empty string.
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// The value in `column` when it is a usable 32-bit integer; else what it is, in words.
bool usableValue(sqlite3_stmt* stmt, int column, int& value, std::string& what) {
  // SQLite lets a column declared INTEGER hold other types, so the type of the stored value itself
  // is asked for.
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER: {
      sqlite3_int64 v = sqlite3_column_int64(stmt, column);
      // 2147483647 passes; 2147483648 is reported as beyond the range instead of being cut to a
      // negative number.
      if (v >= INT_MIN && v <= INT_MAX) {
        value = static_cast<int>(v);
        return true;
      }
      what = std::to_string(v) + ", beyond the 32-bit range";
      return false;
    }
    case SQLITE_FLOAT: {
      char buffer[48];
      std::snprintf(buffer, sizeof buffer, "a real %.17g", sqlite3_column_double(stmt, column));
      what = buffer;
      return false;
    }
    case SQLITE_TEXT:
      what = "a text";
      return false;
    case SQLITE_BLOB:
      what = "a blob";
      return false;
    default:
      what = "no value";
      return false;
  }
}

bool bindKey(sqlite3_stmt* stmt, const std::string& key) {
  // SQLite refuses to bind to a statement that has been stepped and not reset. Clearing drops the
  // value of an upsert too, so the value has to be bound after the key.
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  // SQLITE_STATIC means SQLite does not copy the key: the string must stay alive and unchanged
  // until the statement has been stepped.
  return sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC) == SQLITE_OK;
}

}  // namespace

SqliteFile::SqliteFile(std::filesystem::path file, int busyTimeoutMs)
    : file_(std::move(file)), busyTimeoutMs_(busyTimeoutMs) {}

SqliteFile::~SqliteFile() { close(); }

SqliteFile::Outcome SqliteFile::fail(int rc) {
  // The message is read before the rollback, which would replace it with its own result.
  Outcome out{isDamageCode(rc) ? Status::Damaged : Status::Unavailable, describe(db_, rc)};
  // Autocommit is off only inside a transaction, so this does nothing for a plain read. Thanks to
  // it, commit() can return from any step after BEGIN without a rollback of its own.
  if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return out;
}

SqliteFile::Outcome SqliteFile::open() {
  close();
  std::error_code ec;
  // An error here is not looked at: if the folder is missing, the open below fails and reports it.
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  int rc = sqlite3_open_v2(file_.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands out a connection even when opening fails. Its message is read first,
    // then close() releases it.
    Outcome out = fail(rc);
    close();
    return out;
  }
  sqlite3_extended_result_codes(db_, 1);
  // Set before the schema check, which already reads the file and may write to it, so that it
  // waits for another process's lock.
  sqlite3_busy_timeout(db_, busyTimeoutMs_);
  Outcome out = checkSchema();
  if (!out.ok()) close();
  return out;
}

SqliteFile::Outcome SqliteFile::checkSchema() {
  // The first read of the file: this is where a foreign or broken file shows itself.
  {
    // The block ends this statement before the next step; stepped only once, it would otherwise
    // keep its read open.
    Statement check(db_, "PRAGMA quick_check");
    if (check.prepareResult() != SQLITE_OK) return fail(check.prepareResult());
    int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return fail(rc);
    std::string verdict = columnText(check.get(), 0);
    if (verdict != "ok") {
      // The check reports several lines; a log line is one.
      for (char& c : verdict)
        if (c == '\n' || c == '\r') c = ' ';
      if (verdict.size() > 160) verdict = verdict.substr(0, 160) + "...";
      return {Status::Damaged, "integrity check failed: " + verdict};
    }
  }
  int version = 0;
  int objects = 0;
  {
    Statement v(db_, "PRAGMA user_version");
    int rc = v.prepareResult() == SQLITE_OK ? sqlite3_step(v.get()) : v.prepareResult();
    if (rc != SQLITE_ROW) return fail(rc);
    version = sqlite3_column_int(v.get(), 0);
    Statement n(db_, "SELECT count(*) FROM sqlite_master");
    rc = n.prepareResult() == SQLITE_OK ? sqlite3_step(n.get()) : n.prepareResult();
    if (rc != SQLITE_ROW) return fail(rc);
    objects = sqlite3_column_int(n.get(), 0);
  }
  // SQLite gives a new database user_version 0. Version 0 with objects in it is some other
  // program's file and falls to the version test below.
  if (version == 0 && objects == 0) {
    // A new (or empty) file: nothing in it to lose.
    char* message = nullptr;
    int rc = sqlite3_exec(db_, kCreateSchema, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
      Outcome out = fail(rc);
      // The message was allocated by sqlite3_exec, so it is copied before sqlite3_free releases
      // it.
      if (message) out.problem = message;
      sqlite3_free(message);
      if (out.status == Status::Damaged) return out;
      return {Status::Unavailable, out.problem};
    }
  } else if (version != kSchemaVersion) {
    return {Status::Damaged, "not a settings database of this program (schema version " + std::to_string(version) +
                                 ", expected " + std::to_string(kSchemaVersion) + ")"};
  }
  {
    // Exactly the two columns this store writes, or the file belongs to something else.
    Statement columns(db_, "SELECT name FROM pragma_table_info('settings') ORDER BY cid");
    if (columns.prepareResult() != SQLITE_OK) return fail(columns.prepareResult());
    std::string names;
    int rc;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW)
      names += (names.empty() ? "" : ",") + columnText(columns.get(), 0);
    if (rc != SQLITE_DONE) return fail(rc);
    // A table with a further column "note" gives "key,value,note" and is refused. A missing table
    // gives no rows, hence the empty names.
    if (names != "key,value")
      return {Status::Damaged, names.empty() ? "no settings table" : "a settings table with columns " + names};
  }
  // These live as long as the connection. If one fails, those prepared before it are finalised by
  // the close() in open().
  if (sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, kRemove, -1, &remove_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, kSelect, -1, &select_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, kSelectAll, -1, &selectAll_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &dataVersion_, nullptr) != SQLITE_OK)
    return {Status::Damaged, "the settings table has an unexpected form: " + std::string(sqlite3_errmsg(db_))};
  bool changed = false;
  return changedElsewhere(changed);  // the counter to compare later reads with
}

// Fills `out` with the usable rows and `bad` with the others, each with its reason, so one odd row
// does not stop the load. After a failure both may hold only part of the file.
SqliteFile::Outcome SqliteFile::load(StoreValues& out, std::vector<BadRow>& bad) {
  out.clear();
  bad.clear();
  sqlite3_reset(selectAll_);
  int rc;
  while ((rc = sqlite3_step(selectAll_)) == SQLITE_ROW) {
    if (sqlite3_column_type(selectAll_, 0) != SQLITE_TEXT) {
      bad.push_back({columnText(selectAll_, 0), "a row whose key is not a text"});
      continue;
    }
    std::string key = columnText(selectAll_, 0);
    int value = 0;
    std::string what;
    if (usableValue(selectAll_, 1, value, what)) out.insert_or_assign(std::move(key), value);
    else bad.push_back({std::move(key), std::move(what)});
  }
  // Resetting ends the read; rc was kept from the last step, so the result is still known.
  sqlite3_reset(selectAll_);
  if (rc != SQLITE_DONE) return fail(rc);
  return {};
}

// A missing key is no failure: the outcome is ok with `exists` and `usable` both false. `value` is
// set only when `usable` is true.
SqliteFile::Outcome SqliteFile::readRow(const std::string& key, bool& exists, bool& usable, int& value) {
  exists = usable = false;
  if (!bindKey(select_, key)) return fail(SQLITE_ERROR);
  int rc = sqlite3_step(select_);
  if (rc == SQLITE_ROW) {
    exists = true;
    std::string what;
    usable = usableValue(select_, 0, value, what);
    // A found row counts as done, so the test below sees only real errors. The primary key allows
    // no second row.
    rc = SQLITE_DONE;
  }
  sqlite3_reset(select_);
  if (rc != SQLITE_DONE) return fail(rc);
  return {};
}

// Applies the changes in order to what the file holds now and writes the result in one
// transaction. `failed` gets the indexes of changes that did not fit; they do not stop the others.
// `after` and `bad` describe the file as committed, so use them only when the outcome is ok.
SqliteFile::Outcome SqliteFile::commit(const std::vector<StoreChange>& changes, StoreValues& after,
                                       std::vector<BadRow>& bad, std::vector<std::size_t>& failed) {
  failed.clear();
  // IMMEDIATE takes the write lock before the first read, so no other process can change the
  // values between reading and writing them.
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  // What the file holds now for every key the changes touch; an unusable row counts as unset.
  std::set<std::string, std::less<>> touched;
  for (const StoreChange& c : changes)
    for (std::string_view k : c.keys()) touched.emplace(k);
  StoreValues before;
  for (const std::string& key : touched) {
    bool exists = false, usable = false;
    int value = 0;
    if (Outcome o = readRow(key, exists, usable, value); !o.ok()) return o;
    if (usable) before.emplace(key, value);
  }
  // Each change sees the result of those before it: with 100 coins, adding 50 and then buying for
  // 120 fits and leaves 30.
  StoreValues now = before;
  for (std::size_t i = 0; i < changes.size(); ++i)
    if (!applyChange(now, changes[i])) failed.push_back(i);
  for (const std::string& key : touched) {
    auto was = before.find(key);
    auto is = now.find(key);
    if (is != now.end()) {
      // Only the net effect is written: 10 plus 5 minus 5 is 10 again and touches no row.
      if (was != before.end() && was->second == is->second) continue;
      if (!bindKey(upsert_, key)) return fail(SQLITE_ERROR);
      rc = sqlite3_bind_int64(upsert_, 2, is->second);
      if (rc == SQLITE_OK) rc = sqlite3_step(upsert_);
      sqlite3_reset(upsert_);
    } else if (was != before.end()) {
      if (!bindKey(remove_, key)) return fail(SQLITE_ERROR);
      rc = sqlite3_step(remove_);
      sqlite3_reset(remove_);
    } else {
      continue;  // unset before and after (an unusable row stays as it was)
    }
    if (rc != SQLITE_DONE) return fail(rc);
  }
  // Read while the write lock is still held, so no other process's commit can slip in between. If
  // the read fails, the whole batch is rolled back.
  if (Outcome o = load(after, bad); !o.ok()) return o;
  rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  return {};
}

// data_version moves when another connection commits, not for commits on this one, so a batch of
// our own is not taken for news. The first call after open() compares with -1 and only sets the
// mark.
SqliteFile::Outcome SqliteFile::changedElsewhere(bool& changed) {
  sqlite3_reset(dataVersion_);
  int rc = sqlite3_step(dataVersion_);
  long long version = rc == SQLITE_ROW ? sqlite3_column_int64(dataVersion_, 0) : -1;
  sqlite3_reset(dataVersion_);
  if (rc != SQLITE_ROW) return fail(rc);
  changed = version != seenDataVersion_;
  seenDataVersion_ = version;
  return {};
}

bool SqliteFile::moveAside(std::filesystem::path& where, std::string& problem) {
  // The connection has to let go of the file before it and its journals are renamed.
  close();
  std::error_code ec;
  std::filesystem::path base = withSuffix(file_, ".damaged-" + timestamp());
  std::filesystem::path target = base;
  // Two moves within one second would share a name, so "-1", "-2" and so on are tried until one is
  // free.
  for (int n = 1; std::filesystem::exists(target, ec); ++n) target = withSuffix(base, "-" + std::to_string(n));
  std::filesystem::rename(file_, target, ec);
  if (ec) {
    problem = ec.message();
    return false;
  }
  where = target;
  // A leftover journal belongs to the damaged file; beside a fresh file SQLite would replay it.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    std::filesystem::path sibling = withSuffix(file_, suffix);
    if (!std::filesystem::exists(sibling, ec)) continue;
    // The journal takes the moved file's full new name plus its own suffix, so the two still
    // belong together. If this fails, the main file has already moved and `where` is set.
    std::filesystem::rename(sibling, withSuffix(target, suffix), ec);
    if (ec) {
      problem = "moved the file but not its \"" + std::string(suffix) + "\" file: " + ec.message();
      return false;
    }
  }
  return true;
}

void SqliteFile::setBusyTimeout(int milliseconds) {
  busyTimeoutMs_ = milliseconds;
  // Without a connection the value is only kept, and the next open() applies it.
  if (db_) sqlite3_busy_timeout(db_, milliseconds);
}

void SqliteFile::close() {
  // Statements go before the connection: sqlite3_close_v2 would otherwise keep it alive until the
  // last one is finalised. Nulling the pointers lets close() run again, as open() and the
  // destructor do.
  for (sqlite3_stmt** s : {&upsert_, &remove_, &select_, &selectAll_, &dataVersion_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  // Version numbers compare only within one connection, so the mark is dropped with it.
  seenDataVersion_ = -1;
}

}  // namespace engine
