// Persistent settings store: integers under string keys.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored integer, or 0 when the key is missing.
  virtual int getInt(std::string_view key) = 0;
  virtual bool hasKey(std::string_view key) = 0;
  virtual void setInt(std::string_view key, int value) = 0;
  virtual void deleteKey(std::string_view key) = 0;
  // Stores `value` only when it beats the stored one (a missing key counts as 0): a best
  // score. A store shared with other processes repeats the comparison against the file
  // when it saves, so a better value another process saved meanwhile is never lowered.
  virtual void raiseInt(std::string_view key, int value) {
    if (value > getInt(key)) setInt(key, value);
  }
  // Commits every buffered write now.
  virtual void save() = 0;
  // Lets the store save on its own schedule; called once a frame with real seconds.
  virtual void tick(float /*unscaledSeconds*/) {}
  // Every key and value, sorted by key (for dumps and tests).
  virtual std::map<std::string, int> snapshot() = 0;
};

// A store held in memory only; for tests and for runs that must not touch the disk.
class MemoryStore final : public SettingsStore {
 public:
  int getInt(std::string_view key) override {
    auto it = values_.find(std::string(key));
    return it == values_.end() ? 0 : it->second;
  }
  bool hasKey(std::string_view key) override { return values_.count(std::string(key)) != 0; }
  void setInt(std::string_view key, int value) override { values_[std::string(key)] = value; }
  void deleteKey(std::string_view key) override { values_.erase(std::string(key)); }
  void save() override { ++saves_; }
  std::map<std::string, int> snapshot() override { return values_; }
  int saves() const { return saves_; }

 private:
  std::map<std::string, int> values_;
  int saves_ = 0;
};

}  // namespace engine
