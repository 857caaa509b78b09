// The settings database file itself: one SQLite connection and the few things the store
// does with it (open and check, read every row, commit a batch of changes, ask whether
// another connection committed, move a damaged file aside). Synchronous, and used by one
// thread at a time: the store's writer thread once the store has opened.
//
// Keys and values only ever travel as bound parameters of fixed statements.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/store_change.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteFile {
 public:
  enum class Status {
    Ok,
    Unavailable,  // cannot be used now (locked by another program, read-only, no such folder)
    Damaged,      // not a settings database SQLite can read: to be moved aside
  };
  struct Outcome {
    Status status = Status::Ok;
    std::string problem;  // why, when not Ok
    bool ok() const { return status == Status::Ok; }
  };
  // A row skipped on reading because its value is not a usable integer.
  struct BadRow {
    std::string key;
    std::string what;  // "a real 1.5", "a text", "no value", "2147483648, beyond the 32-bit range"
  };

  // `busyTimeoutMs`: how long a statement waits for another program's lock.
  SqliteFile(std::filesystem::path file, int busyTimeoutMs);
  ~SqliteFile();
  SqliteFile(const SqliteFile&) = delete;
  SqliteFile& operator=(const SqliteFile&) = delete;

  // Opens (creating a new or empty file as a settings database) and checks it is one.
  Outcome open();
  bool isOpen() const { return db_ != nullptr; }
  void close();
  // From now on (this connection and later opens) a statement waits this long for a lock.
  void setBusyTimeout(int milliseconds);

  // Every usable row into `out`; rows that are not are left out and listed in `bad`.
  Outcome load(StoreValues& out, std::vector<BadRow>& bad);
  // Applies `changes` in order to what the file holds now, in one transaction, and reads
  // the whole table back inside it into `after`. `failed` gets the indices of purchases
  // that did not fit. Nothing is written when the outcome is not Ok.
  Outcome commit(const std::vector<StoreChange>& changes, StoreValues& after, std::vector<BadRow>& bad,
                 std::vector<std::size_t>& failed);
  // Whether another connection has committed since the last call (or since open).
  Outcome changedElsewhere(bool& changed);
  // Renames the (closed) file and its journal files to "<file>.damaged-<timestamp>[-N]".
  bool moveAside(std::filesystem::path& where, std::string& problem);

  const std::filesystem::path& path() const { return file_; }

 private:
  Outcome checkSchema();
  Outcome fail(int rc);
  Outcome readRow(const std::string& key, bool& exists, bool& usable, int& value);

  std::filesystem::path file_;
  int busyTimeoutMs_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* selectAll_ = nullptr;
  sqlite3_stmt* dataVersion_ = nullptr;
  long long seenDataVersion_ = -1;
};

}  // namespace engine
