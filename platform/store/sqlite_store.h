// The persistent settings store on SQLite: integers under string keys in one database
// file (normally "settings.db" in the per-user data folder).
//
// Another process (a second window) may use the same file at the same time. Values are
// held in memory, and every read first asks SQLite whether another connection has
// committed since (PRAGMA data_version, a header check, no table read); if so the values
// are read again, with this process's unsaved changes laid over them. Writes and removals
// are buffered per key and committed in one transaction by save(), which writes only the
// keys this process changed; a raise (raiseInt) is committed as "the larger of the file's
// value and ours", inside the transaction. save() runs on the store's own schedule too:
// tick() saves once the oldest unsaved change is a second old (real time), and the
// destructor saves what is left.
//
// A file that is not a settings database (not SQLite, corrupted, another schema) is moved
// aside as "<file>.damaged-<timestamp>" with a warning, and a fresh database takes its
// place: the old bytes are never deleted. A file that merely cannot be opened right now
// (locked, read-only, disk full) is left alone and the store keeps working in memory.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore final : public SettingsStore {
 public:
  // Receives one line per problem (damaged file moved aside, failed save...).
  using Warn = std::function<void(std::string_view)>;

  struct Options {
    // Real seconds an unsaved change may wait before tick() saves it.
    float saveIntervalSeconds = 1.0f;
    // How long SQLite waits for another program's lock before giving up, in milliseconds.
    int busyTimeoutMs = 2000;
  };

  static constexpr const char* kFileName = "settings.db";

  // Opens (or creates) the database at `file`; a missing folder is created. Never throws.
  explicit SqliteStore(std::filesystem::path file, Warn warn = {});
  SqliteStore(std::filesystem::path file, Warn warn, Options options);
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;
  ~SqliteStore() override;

  int getInt(std::string_view key) override;
  bool hasKey(std::string_view key) override;
  void setInt(std::string_view key, int value) override;
  void deleteKey(std::string_view key) override;
  void raiseInt(std::string_view key, int value) override;
  // Commits every buffered change in one transaction; on failure the changes stay
  // buffered and the next save tries again.
  void save() override;
  void tick(float unscaledSeconds) override;
  std::map<std::string, int> snapshot() override;

  const std::filesystem::path& file() const { return file_; }
  // False while the store works in memory only because the file could not be opened.
  bool persistent() const { return db_ != nullptr; }
  // Changes not yet committed to the file.
  std::size_t unsavedChanges() const { return pending_.size(); }
  // Where a damaged file was moved this run, if one was.
  const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }

 private:
  enum class OpenResult { Ok, Damaged, Unavailable };

  void open();
  OpenResult openAndLoad(std::string& problem);
  OpenResult checkSchemaAndLoad(std::string& problem);
  bool createSchema(std::string& problem);
  bool commit(std::string& problem, bool& damaged);
  void recoverFromDamage(const std::string& problem);
  bool moveAside(std::string& problem);
  void close();
  void warn(std::string_view line) const;
  // One buffered change of a key.
  struct Change {
    enum class Kind { Set, Remove, Raise } kind;
    int value = 0;
  };
  void markChanged(std::string key, Change change);
  // Reads the file again when another connection has committed since the last look.
  void refresh();
  bool loadAll(std::map<std::string, int, std::less<>>& out, std::string& problem, bool& damaged);

  std::filesystem::path file_;
  Warn warn_;
  Options options_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* raise_ = nullptr;
  sqlite3_stmt* dataVersion_ = nullptr;
  long long seenDataVersion_ = -1;  // SQLite's counter of other connections' commits
  std::map<std::string, int, std::less<>> values_;                  // what reads see
  std::map<std::string, Change, std::less<>> pending_;
  double unsavedFor_ = 0;     // real seconds since the oldest unsaved change
  bool saveFailing_ = false;  // warned once; the next success says so
  std::optional<std::filesystem::path> movedAside_;
};

}  // namespace engine
