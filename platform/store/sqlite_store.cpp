/*
 * Keeps integer settings in memory for the calling thread while a second thread writes them to the
 * file. A change alters values_ and joins pending_ under a rising sequence number; handOver copies
 * new entries to toWriter_, the writer moves them to inflight_ and commits them, and publish hands
 * back the file's contents with the highest committed number. takeIn then drops what that number
 * covers and replays the rest over the new contents. mutex_ guards the fields both threads touch.
 * Shutdown has to flush before it sets stop_, because the writer leaves without draining its
 * queue.
 */
#include "platform/store/sqlite_store.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// Once open, the writer waits only briefly inside SQLite for a lock and retries on its own
// schedule, so it can always be stopped.
constexpr int kWriterBusyTimeoutMs = 100;
// Failed attempts wait 0.05, 0.1, 0.2, 0.4 and 0.8 seconds, after which the cap holds the wait at
// 1.0 instead of 1.6.
constexpr double kFirstRetrySeconds = 0.05;
constexpr double kLongestRetrySeconds = 1.0;
// The line that says what was not saved names this many changes, then counts the rest.
constexpr std::size_t kChangesNamed = 12;

Clock::duration seconds(double s) { return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s)); }

bool isSingleKey(const StoreChange& c) { return c.kind != StoreChange::Kind::Purchase; }

bool touches(const StoreChange& c, std::string_view key) {
  for (std::string_view k : c.keys())
    if (k == key) return true;
  return false;
}

}  // namespace

SqliteStore::SqliteStore(std::filesystem::path file, Warn warn)
    : SqliteStore(std::move(file), std::move(warn), Options{}) {}

// file_ is built from path_ because the parameter has been moved from by then; this relies on
// path_ being declared before file_.
SqliteStore::SqliteStore(std::filesystem::path file, Warn warn, Options options)
    : path_(std::move(file)), warn_(std::move(warn)), options_(options), file_(path_, options.busyTimeoutMs) {
  // The first open is made here, so the first scene reads what the file holds.
  openFile(true);
  file_.setBusyTimeout(kWriterBusyTimeoutMs);
  takeIn();
  // Started last, so that the constructor can use the writer's fields without a lock up to here.
  writer_ = std::thread([this] { writerLoop(); });
}

SqliteStore::~SqliteStore() {
  // A failure already reported (the runtime's exit) is not waited out a second time.
  if (!flush(reportedUnsaved_.empty() ? options_.exitWaitSeconds : 0.0)) {
    std::string line = describeUnsaved();
    // Skipped when unsavedReport already gave exactly this line; changes queued since then alter
    // the text and are reported.
    if (line != reportedUnsaved_) warn(line);
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wakeWriter_.notify_all();
  // Once the thread has ended, its last warnings are all queued and file_ can be closed from here.
  writer_.join();
  deliverWarnings();
  file_.close();
}

// ---------------------------------------------------------------- the main thread

int SqliteStore::getInt(std::string_view key) {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

bool SqliteStore::hasKey(std::string_view key) { return values_.find(key) != values_.end(); }

std::map<std::string, int> SqliteStore::snapshot() { return {values_.begin(), values_.end()}; }

bool SqliteStore::change(const StoreChange& c) {
  // A queued change counts even if values_ lacks the key: the file may still hold it, so the
  // removal has to reach the writer.
  bool queuedForKey = std::any_of(pending_.begin(), pending_.end(), [&](const Queued& q) { return touches(q.change, c.key); });
  // Removing what was never stored, and nothing on its way to be, is no change.
  if (c.kind == StoreChange::Kind::Remove && !queuedForKey && values_.find(c.key) == values_.end()) return true;
  // A purchase that does not fit is refused here and never queued.
  if (!applyChange(values_, c)) return false;
  if (c.kind == StoreChange::Kind::Set || c.kind == StoreChange::Kind::Remove) {
    // A set or a removal makes this frame's earlier changes of the same key moot; a
    // purchase that read the key stays, and so does everything before it.
    for (auto it = pending_.end(); it != pending_.begin();) {
      --it;
      // The backward walk stops at entries the writer already has, since erasing those here would
      // not recall them. With Set a=1, Purchase paid from a, Set a=5, the first Set must survive
      // or the purchase would be replayed against the wrong balance.
      if (it->seq <= handedThrough_ || (!isSingleKey(it->change) && touches(it->change, c.key))) break;
      if (it->change.key == c.key) it = pending_.erase(it);
    }
  }
  pending_.push_back({nextSeq_++, c});
  return true;
}

void SqliteStore::handOver() {
  // Entries stay in pending_ after being handed over, until a commit covers them. With 4, 5 and 6
  // pending and handedThrough_ at 5, only 6 is copied.
  if (pending_.empty() || pending_.back().seq <= handedThrough_) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Queued& q : pending_)
      if (q.seq > handedThrough_) toWriter_.push_back(q);
  }
  handedThrough_ = pending_.back().seq;
  wakeWriter_.notify_all();
}

void SqliteStore::takeIn() {
  std::optional<FileState> state;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    state.swap(fromWriter_);
    // Copied under the lock so that movedAside() can hand out a reference without taking it.
    if (sharedMovedAside_) movedAside_ = sharedMovedAside_;
  }
  if (state) {
    while (!pending_.empty() && pending_.front().seq <= state->committedThrough) pending_.pop_front();
    // With 4, 5 and 6 pending and committedThrough at 5, the new values already contain 4 and 5,
    // so only 6 is replayed; replaying an Add that was already committed would count it twice. A
    // replayed purchase that no longer fits changes nothing here.
    values_ = std::move(state->values);
    // What this process did and the file does not hold yet stays on top of it.
    for (const Queued& q : pending_) applyChange(values_, q.change);
  }
  deliverWarnings();
}

void SqliteStore::deliverWarnings() {
  std::vector<std::string> lines;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Lines are taken out under the lock but delivered after it is released, so a callback that
    // calls back into the store does not deadlock on mutex_.
    lines.swap(warnings_);
  }
  for (const std::string& line : lines) warn(line);
}

void SqliteStore::warn(std::string_view line) const {
  if (warn_) {
    warn_(line);
    return;
  }
  std::fprintf(stderr, "warning: %.*s\n", static_cast<int>(line.size()), line.data());
}

void SqliteStore::tick(float) {
  handOver();
  takeIn();
}

void SqliteStore::save() { handOver(); }

void SqliteStore::lookForChanges() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++lookRequests_;
  }
  wakeWriter_.notify_all();
}

// Waits for two things: the commit of what was handed over, and a look at the file that began
// after this call. The result comes from pending_ after takeIn, so a timeout with changes
// outstanding returns false. A negative wait counts as zero.
bool SqliteStore::flush(double waitSeconds) {
  handOver();
  std::uint64_t through = handedThrough_;
  std::uint64_t ticket;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    ticket = ++lookRequests_;
  }
  wakeWriter_.notify_all();
  {
    std::unique_lock<std::mutex> lock(mutex_);
    progress_.wait_for(lock, seconds(std::max(waitSeconds, 0.0)),
                       [&] { return committedThrough_ >= through && looksDone_ >= ticket; });
  }
  takeIn();
  return pending_.empty();
}

std::string SqliteStore::unsavedReport() {
  reportedUnsaved_ = describeUnsaved();
  return reportedUnsaved_;
}

std::string SqliteStore::describeUnsaved() {
  if (pending_.empty()) return {};
  std::string why;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    why = saveProblem_;
  }
  std::string line = "settings store \"" + path_.string() + "\": could not save";
  if (!why.empty()) line += " (" + why + ")";
  line += "; not saved: ";
  std::size_t named = 0;
  for (const Queued& q : pending_) {
    if (named == kChangesNamed) break;
    line += (named++ ? ", " : "") + describeChange(q.change);
  }
  // With 15 changes pending, 12 are named and the line ends in "and 3 more".
  if (pending_.size() > named) line += " and " + std::to_string(pending_.size() - named) + " more";
  return line;
}

// ---------------------------------------------------------------- the writer thread

void SqliteStore::post(std::string line) {
  std::lock_guard<std::mutex> lock(mutex_);
  warnings_.push_back(std::move(line));
}

void SqliteStore::publish(StoreValues values, std::uint64_t committedThrough) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Callers that only read the file pass 0, and the maximum keeps the number from going back. An
    // untaken earlier state can be overwritten, because the newer one covers at least as many
    // changes.
    committedThrough_ = std::max(committedThrough_, committedThrough);
    fromWriter_ = FileState{std::move(values), committedThrough_};
    // Callers that have recovered must clear failing_ before publishing, or the old reason stays
    // in the unsaved report.
    if (!failing_) saveProblem_.clear();
  }
  progress_.notify_all();
}

void SqliteStore::warnBadRows(const std::vector<SqliteFile::BadRow>& bad) {
  for (const SqliteFile::BadRow& row : bad) {
    // insert reports false for a key warned about before, so rereading the file does not repeat
    // the warning.
    if (!warnedBadKeys_.insert(row.key).second) continue;
    post("settings store \"" + path_.string() + "\": the value of \"" + row.key + "\" is " + row.what +
         ", not a whole number the games can use; that key reads as unset and every other key loads");
  }
}

bool SqliteStore::openFile(bool first) {
  auto scheduleRetry = [&](const std::string& problem) {
    // The delay doubles with each failure in a row and returns to zero on success, which makes 0
    // mean that the next failure is the first.
    retryDelay_ = retryDelay_ == 0 ? kFirstRetrySeconds : std::min(retryDelay_ * 2, kLongestRetrySeconds);
    nextRetry_ = Clock::now() + seconds(retryDelay_);
    std::lock_guard<std::mutex> lock(mutex_);
    saveProblem_ = problem;
  };
  SqliteFile::Outcome opened = file_.open();
  StoreValues loaded;
  std::vector<SqliteFile::BadRow> bad;
  if (opened.ok()) opened = file_.load(loaded, bad);
  if (opened.status == SqliteFile::Status::Damaged) {
    recoverFromDamage(opened.problem, inflight_);
    return file_.isOpen();
  }
  if (!opened.ok()) {
    // Closing leaves isOpen() false, which is what makes writerLoop come back here once nextRetry_
    // has passed.
    file_.close();
    if (!failing_)
      post("settings store \"" + path_.string() + "\" cannot be opened now (" + opened.problem +
           "); the file is left untouched, and this run's progress is kept and saved as soon as it opens");
    failing_ = true;
    scheduleRetry(opened.problem);
    return false;
  }
  open_ = true;
  retryDelay_ = 0;
  if (failing_ && !first) post("settings store \"" + path_.string() + "\" is open again; saving what this run kept");
  // With this cleared, the writer loop can commit the kept changes in the same pass, without
  // waiting for nextRetry_.
  failing_ = false;
  lastFile_ = loaded;
  warnBadRows(bad);
  publish(std::move(loaded), 0);
  return true;
}

void SqliteStore::recoverFromDamage(const std::string& problem, const std::vector<Queued>& held) {
  const std::string name = "settings store \"" + path_.string() + "\"";
  open_ = false;
  std::filesystem::path aside;
  std::string moveProblem;
  if (!file_.moveAside(aside, moveProblem)) {
    post(name + " is damaged (" + problem + ") and could not be moved aside (" + moveProblem +
         "); the file is left untouched and settings are kept in memory only for this run");
    // Ends the reopening attempts in writerLoop. The main thread still holds the changes in
    // pending_, so reads keep working and the unsaved report can name them.
    givenUp_ = true;
    std::lock_guard<std::mutex> lock(mutex_);
    saveProblem_ = "the file is damaged and could not be moved aside";
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    sharedMovedAside_ = aside;
  }
  SqliteFile::Outcome fresh = file_.open();
  if (!fresh.ok()) {
    file_.close();
    post(name + " was damaged (" + problem + ") and moved to \"" + aside.string() +
         "\", but a fresh store cannot be created (" + fresh.problem + "); settings are kept in memory only for this run");
    givenUp_ = true;
    std::lock_guard<std::mutex> lock(mutex_);
    saveProblem_ = "a fresh store cannot be created: " + fresh.problem;
    return;
  }
  open_ = true;
  post(name + " was damaged (" + problem + "); moved it to \"" + aside.string() + "\" and started a fresh store");
  // What this run holds goes into the fresh file: the file as last read, then the changes
  // not yet committed (with them in `held`).
  std::vector<Queued> restore;
  // Restored rows carry sequence 0, so they never count as a change being committed. If the file
  // last held coins 100 and an Add of 5 is held as number 8, the batch is Set 100, then Add 5, and
  // its commit reports 8.
  for (const auto& [key, value] : lastFile_) restore.push_back({0, StoreChange::set(key, value)});
  restore.insert(restore.end(), held.begin(), held.end());
  // openFile passes inflight_ itself as held, so it may be replaced only after held has been
  // copied into restore.
  inflight_ = std::move(restore);
  lastFile_.clear();
  if (inflight_.empty()) {
    publish({}, 0);
    return;
  }
  // A fresh file that fails again is not moved aside a second time.
  commitInflight(/*mayRecover=*/false);
}

void SqliteStore::commitInflight(bool mayRecover) {
  if (inflight_.empty() || !file_.isOpen()) return;
  std::vector<StoreChange> changes;
  changes.reserve(inflight_.size());
  for (const Queued& q : inflight_) changes.push_back(q.change);
  StoreValues after;
  std::vector<SqliteFile::BadRow> bad;
  std::vector<std::size_t> failed;
  SqliteFile::Outcome result = file_.commit(changes, after, bad, failed);
  if (result.ok()) {
    // A purchase listed in failed is covered by this number too: it is finished, and the main
    // thread must drop it rather than replay it over the values read back.
    std::uint64_t through = 0;
    for (const Queued& q : inflight_) through = std::max(through, q.seq);
    for (std::size_t i : failed)
      post("settings store \"" + path_.string() + "\": " + describeChange(changes[i]) +
           " no longer fits what the file holds (another window spent or bought first); nothing of it was written");
    inflight_.clear();
    lastFile_ = after;
    warnBadRows(bad);
    if (failing_) post("settings store \"" + path_.string() + "\": saving works again");
    failing_ = false;
    retryDelay_ = 0;
    publish(std::move(after), through);
    return;
  }
  if (result.status == SqliteFile::Status::Damaged && mayRecover) {
    std::vector<Queued> held = std::move(inflight_);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly before recovery
    // fills it again.
    inflight_.clear();
    recoverFromDamage(result.problem, held);
    return;
  }
  if (!failing_)
    post("settings store \"" + path_.string() + "\": could not save (" + result.problem +
         "); the changes are kept and saving will be tried again");
  // inflight_ is left as it is, so the next attempt sends the same changes in the same order,
  // followed by whatever arrived meanwhile.
  failing_ = true;
  retryDelay_ = retryDelay_ == 0 ? kFirstRetrySeconds : std::min(retryDelay_ * 2, kLongestRetrySeconds);
  nextRetry_ = Clock::now() + seconds(retryDelay_);
  std::lock_guard<std::mutex> lock(mutex_);
  saveProblem_ = result.problem;
}

void SqliteStore::look() {
  if (!file_.isOpen()) return;
  bool changed = false;
  SqliteFile::Outcome result = file_.changedElsewhere(changed);
  if (result.ok() && !changed) return;
  StoreValues loaded;
  std::vector<SqliteFile::BadRow> bad;
  if (result.ok()) result = file_.load(loaded, bad);
  if (result.status == SqliteFile::Status::Damaged) {
    std::vector<Queued> held = std::move(inflight_);
    inflight_.clear();
    recoverFromDamage(result.problem, held);
    return;
  }
  if (!result.ok()) return;  // busy: what we hold stays, and the next look tries again
  lastFile_ = loaded;
  warnBadRows(bad);
  // Zero, because a read commits nothing; takeIn lays the uncommitted changes back over these
  // values.
  publish(std::move(loaded), 0);
}

void SqliteStore::writerLoop() {
  nextLook_ = Clock::now() + seconds(options_.lookIntervalSeconds);
  for (;;) {
    std::uint64_t ticket = 0;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      Clock::time_point wakeAt = nextLook_;
      // A retry is due when the file is closed or a failed batch is waiting, unless the store has
      // given up. Otherwise the thread sleeps until the next look or a wake-up.
      bool retrying = !givenUp_ && (!file_.isOpen() || (failing_ && !inflight_.empty()));
      if (retrying) wakeAt = std::min(wakeAt, nextRetry_);
      wakeWriter_.wait_until(lock, wakeAt, [&] { return stop_ || !toWriter_.empty() || lookRequests_ > looksDone_; });
      if (stop_) return;
      for (Queued& q : toWriter_) inflight_.push_back(std::move(q));
      toWriter_.clear();
      // Noted under the lock, before looking. With 5 requests and 3 done the ticket is 5, so one
      // look answers both; a request arriving during the look gets 6 and causes another pass.
      ticket = lookRequests_ > looksDone_ ? lookRequests_ : 0;
    }
    Clock::time_point now = Clock::now();
    if (!file_.isOpen() && !givenUp_ && now >= nextRetry_) openFile(false);
    // New changes can wake the thread during a back-off, but they only join inflight_ until
    // nextRetry_ passes.
    if (file_.isOpen() && !inflight_.empty() && (!failing_ || now >= nextRetry_)) commitInflight(true);
    if (ticket || now >= nextLook_) {
      look();
      nextLook_ = Clock::now() + seconds(options_.lookIntervalSeconds);
    }
    if (ticket) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        // Raised only after look() has published, so a flush that sees its ticket done also finds
        // the fresh values.
        looksDone_ = std::max(looksDone_, ticket);
      }
      progress_.notify_all();
    }
  }
}

}  // namespace engine
