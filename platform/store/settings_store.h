// Persistent settings store: integers under string keys.
//
// Games tell the store what they did, not what the value should now be: a pickup adds 1,
// a best is raised, a purchase spends coins and marks the car bought in one step. Every
// change is seen by reads at once; a store shared with other processes (a second window)
// applies the changes in order to what the file holds when it commits, so neither
// process undoes the other's. Plain sets are for values where the last write rightly wins
// (a choice, a reset).
#pragma once

#include <climits>
#include <map>
#include <string>
#include <string_view>

#include "platform/store/store_change.h"

namespace engine {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored integer, or 0 when the key is missing. Served from memory.
  virtual int getInt(std::string_view key) = 0;
  virtual bool hasKey(std::string_view key) = 0;

  void setInt(std::string_view key, int value) { change(StoreChange::set(key, value)); }
  void deleteKey(std::string_view key) { change(StoreChange::remove(key)); }
  // Adds `amount`, held to the 32-bit range; a stored value below `atLeast` counts as
  // `atLeast` (negative coins count as none).
  void addInt(std::string_view key, int amount, int atLeast = INT_MIN) {
    change(StoreChange::add(key, amount, atLeast));
  }
  // Stores `value` only when it beats the stored one (a missing key counts as 0): a best
  // score. Judged again against the file when committed, so a better value another
  // process saved meanwhile is never lowered.
  void raiseInt(std::string_view key, int value) { change(StoreChange::raise(key, value)); }
  // Spends `price` from `coinsKey` and stores 1 under `ownedKey`, both or neither: only
  // while at least `price` is there and `ownedKey` is 0. False when it does not fit now.
  // Should it no longer fit what the file holds when committed (another window spent the
  // coins, or bought it first), nothing of it is written and reads then show the file's.
  bool purchase(std::string_view coinsKey, int price, std::string_view ownedKey) {
    return change(StoreChange::purchase(coinsKey, price, ownedKey));
  }

  // Applies one change to what reads see and queues it for the file. False only for a
  // purchase that does not fit.
  virtual bool change(const StoreChange& change) = 0;
  // "Save at once": starts committing every queued change now, without waiting for it.
  virtual void save() = 0;
  // Waits up to `seconds` until every change so far is committed and what other processes
  // committed has been read in. True when nothing is left unsaved.
  virtual bool flush(double /*seconds*/) { return true; }
  // What a failed flush left unsaved, as one line; empty when nothing is.
  virtual std::string unsavedReport() { return {}; }
  // Asks for another process's changes to be read in soon (a scene load, focus regained).
  virtual void lookForChanges() {}
  // Called once a frame with real seconds: hands the frame's changes to the file and takes
  // in what was read from it.
  virtual void tick(float /*unscaledSeconds*/) {}
  // Every key and value, sorted by key (for dumps and tests).
  virtual std::map<std::string, int> snapshot() = 0;
};

// A store held in memory only; for tests and for runs that must not touch the disk.
class MemoryStore final : public SettingsStore {
 public:
  int getInt(std::string_view key) override {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
  }
  bool hasKey(std::string_view key) override { return values_.find(key) != values_.end(); }
  bool change(const StoreChange& c) override { return applyChange(values_, c); }
  void save() override { ++saves_; }
  std::map<std::string, int> snapshot() override { return {values_.begin(), values_.end()}; }
  int saves() const { return saves_; }

 private:
  StoreValues values_;
  int saves_ = 0;
};

}  // namespace engine
