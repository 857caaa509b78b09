// The persistent settings store on SQLite: integers under string keys in one database
// file (normally "settings.db" in the per-user data folder).
//
// Reads are served from memory and never touch the file. Every change (see
// settings_store.h) is applied to memory at once and queued; once a frame (tick) and on
// save() the queue goes to a writer thread, which commits it in one transaction applied
// to what the file holds then, and reads the table back. So the frame never waits for the
// disk, and a second window's commits are neither undone nor lost. The writer also looks a
// few times a second (and when asked: a scene load, focus regained) whether another
// connection has committed (PRAGMA data_version), and then reads the file again; this
// process's uncommitted changes stay laid over what it reads.
//
// A file that is not a settings database SQLite can read (not SQLite, corrupted, another
// schema) is moved aside as "<file>.damaged-<timestamp>" with a warning, and a fresh
// database takes its place, filled with what this run holds: the old bytes are never
// deleted. One row whose value is not a usable 32-bit integer is skipped alone, with one
// warning naming its key, and its key reads as unset. A file that cannot be used right now
// (locked by another program, read-only) is left alone: changes wait in memory, the writer
// tries again until it succeeds, and the destructor waits a bounded time for the last of
// them and says in one line what it could not save.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/store/settings_store.h"
#include "platform/store/sqlite_file.h"

namespace engine {

class SqliteStore final : public SettingsStore {
 public:
  // Receives one line per problem (damaged file moved aside, failed save...), always on
  // the thread that uses the store.
  using Warn = std::function<void(std::string_view)>;

  struct Options {
    // How long opening waits for another program's lock, in milliseconds; after that the
    // store opens in the background as soon as the lock goes.
    int busyTimeoutMs = 2000;
    // Real seconds between two looks for another process's commits.
    double lookIntervalSeconds = 0.25;
    // Real seconds the destructor waits for the last commits (a lock held at exit).
    double exitWaitSeconds = 5.0;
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
  bool change(const StoreChange& change) override;
  void save() override;
  bool flush(double seconds) override;
  std::string unsavedReport() override;
  void lookForChanges() override;
  void tick(float unscaledSeconds) override;
  std::map<std::string, int> snapshot() override;

  const std::filesystem::path& file() const { return path_; }
  // False while the file is not open (locked at start, or unusable).
  bool persistent() const { return open_.load(); }
  // Changes not yet known to be committed to the file.
  std::size_t unsavedChanges() const { return pending_.size(); }
  // Where a damaged file was moved this run, if one was.
  const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }

 private:
  struct Queued {
    std::uint64_t seq;
    StoreChange change;
  };
  // What the file held after the writer's last commit or read.
  struct FileState {
    StoreValues values;
    std::uint64_t committedThrough = 0;
  };

  // Main thread.
  void handOver();
  void takeIn();
  void deliverWarnings();
  std::string describeUnsaved();
  void warn(std::string_view line) const;

  // Writer thread (and the constructor, before it starts).
  void writerLoop();
  bool openFile(bool first);
  void recoverFromDamage(const std::string& problem, const std::vector<Queued>& held);
  void commitInflight(bool mayRecover);
  void look();
  void publish(StoreValues values, std::uint64_t committedThrough);
  void warnBadRows(const std::vector<SqliteFile::BadRow>& bad);
  void post(std::string line);

  std::filesystem::path path_;
  Warn warn_;
  Options options_;

  // Main thread only.
  StoreValues values_;          // what reads see: the file as last read, with `pending_` applied
  std::deque<Queued> pending_;  // changes not yet known committed, in order
  std::uint64_t nextSeq_ = 1;
  std::uint64_t handedThrough_ = 0;  // changes up to here are with the writer
  std::optional<std::filesystem::path> movedAside_;
  std::string reportedUnsaved_;  // the last unsaved report given, so the destructor does not repeat it

  // Shared with the writer, under mutex_.
  std::mutex mutex_;
  std::condition_variable wakeWriter_;
  std::condition_variable progress_;
  std::vector<Queued> toWriter_;
  std::optional<FileState> fromWriter_;
  std::vector<std::string> warnings_;
  std::uint64_t committedThrough_ = 0;
  std::uint64_t lookRequests_ = 0;
  std::uint64_t looksDone_ = 0;
  std::optional<std::filesystem::path> sharedMovedAside_;
  std::string saveProblem_;  // why the last commit or open failed; empty while all is well
  bool stop_ = false;
  std::atomic<bool> open_{false};

  // Writer thread only, once it runs.
  SqliteFile file_;
  std::vector<Queued> inflight_;
  StoreValues lastFile_;
  std::set<std::string, std::less<>> warnedBadKeys_;
  bool givenUp_ = false;  // a damaged file that could not be moved aside is never written
  bool failing_ = false;
  double retryDelay_ = 0;
  std::chrono::steady_clock::time_point nextRetry_{};
  std::chrono::steady_clock::time_point nextLook_{};

  std::thread writer_;
};

}  // namespace engine
