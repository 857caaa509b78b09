// Values under non-zero 64-bit keys (pairs of ids, as the physics keep their contacts):
// an open-addressing table that keeps its memory when entries go, so a step that begins
// and ends thousands of touches allocates nothing once the table has grown to the
// scene's count of pairs. Pointers to values stay good until the next insert or erase.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

template <class Value>
class PairTable {
 public:
  std::size_t size() const { return count_; }

  Value* find(std::uint64_t key) {
    if (count_ == 0) return nullptr;
    for (std::size_t i = home(key);; i = (i + 1) & mask_) {
      Slot& s = slots_[i];
      if (s.key == key) return &s.value;
      if (s.key == 0) return nullptr;
    }
  }
  const Value* find(std::uint64_t key) const { return const_cast<PairTable*>(this)->find(key); }

  // The key's value, made (value-initialised) when absent; true when it was made.
  std::pair<Value*, bool> insert(std::uint64_t key) {
    if ((count_ + 1) * 2 > slots_.size()) grow();
    for (std::size_t i = home(key);; i = (i + 1) & mask_) {
      Slot& s = slots_[i];
      if (s.key == key) return {&s.value, false};
      if (s.key == 0) {
        s.key = key;
        s.value = Value{};
        ++count_;
        return {&s.value, true};
      }
    }
  }

  bool erase(std::uint64_t key) {
    if (count_ == 0) return false;
    std::size_t i = home(key);
    for (;; i = (i + 1) & mask_) {
      if (slots_[i].key == key) break;
      if (slots_[i].key == 0) return false;
    }
    // Later entries of the run move back into the hole when it lies on their way home,
    // so a search never meets a gap before its key.
    for (std::size_t j = i;;) {
      j = (j + 1) & mask_;
      if (slots_[j].key == 0) break;
      std::size_t k = home(slots_[j].key);
      bool between = i <= j ? (i < k && k <= j) : (i < k || k <= j);
      if (between) continue;
      slots_[i] = std::move(slots_[j]);
      i = j;
    }
    slots_[i].key = 0;
    --count_;
    return true;
  }

  // Erases every entry for which pred(key, value) holds.
  template <class Pred>
  void eraseIf(Pred pred) {
    doomed_.clear();
    for (Slot& s : slots_)
      if (s.key && pred(s.key, s.value)) doomed_.push_back(s.key);
    for (std::uint64_t key : doomed_) erase(key);
  }

  void clear() {
    if (count_ == 0) return;
    for (Slot& s : slots_) s.key = 0;
    count_ = 0;
  }

 private:
  struct Slot {
    std::uint64_t key = 0;  // 0: empty
    Value value{};
  };
  std::size_t home(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
  }
  void grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.resize(old.empty() ? 64 : old.size() * 2);
    mask_ = slots_.size() - 1;
    count_ = 0;
    for (Slot& s : old)
      if (s.key) *insert(s.key).first = std::move(s.value);
  }

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
  std::vector<std::uint64_t> doomed_;  // scratch for eraseIf
};

}  // namespace engine
