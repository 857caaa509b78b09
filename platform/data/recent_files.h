// What was last made from a few files, each kept beside the exact text it was made
// from: a restart reads its scene file again, and parsing it again would be most of the
// load. A file whose text has changed since is made afresh. Bounded: the oldest goes
// when a new one comes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class RecentFiles {
 public:
  explicit RecentFiles(std::size_t capacity) : capacity_(capacity) {}

  // What was made under `key` from this very text; null when nothing was.
  std::shared_ptr<const T> find(std::string_view key, std::string_view text) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].key != key) continue;
      if (entries_[i].text != text) {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        return nullptr;
      }
      // Most recent first, so that the one left longest unused is the one to go.
      std::rotate(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(i),
                  entries_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      return entries_.front().value;
    }
    return nullptr;
  }

  void keep(std::string key, std::string text, std::shared_ptr<const T> value) {
    if (capacity_ == 0) return;
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].key == key) {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    if (entries_.size() >= capacity_) entries_.pop_back();
    entries_.insert(entries_.begin(), Entry{std::move(key), std::move(text), std::move(value)});
  }

  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::string key;
    std::string text;
    std::shared_ptr<const T> value;
  };
  std::size_t capacity_;
  std::vector<Entry> entries_;  // most recent first
};

}  // namespace engine
