// Collider pairs (by their non-zero 64-bit key) to a place in a list: an open-addressing
// table that keeps its memory when cleared, so finding a step's contacts allocates
// nothing once the table has grown to the scene's count of pairs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::physics3d_detail {

class PairIndex {
 public:
  static constexpr std::uint32_t kAbsent = UINT32_MAX;

  void clear() {
    if (count_ == 0) return;
    for (Slot& s : slots_) s.key = 0;
    count_ = 0;
  }
  std::uint32_t find(std::uint64_t key) const {
    if (slots_.empty()) return kAbsent;
    for (std::size_t i = home(key);; i = (i + 1) & mask_) {
      const Slot& s = slots_[i];
      if (s.key == key) return s.place;
      if (s.key == 0) return kAbsent;
    }
  }
  // False (and the place kept) when the key is there already.
  bool insert(std::uint64_t key, std::uint32_t place) {
    if ((count_ + 1) * 2 > slots_.size()) grow();
    for (std::size_t i = home(key);; i = (i + 1) & mask_) {
      Slot& s = slots_[i];
      if (s.key == key) return false;
      if (s.key == 0) {
        s = {key, place};
        ++count_;
        return true;
      }
    }
  }

 private:
  struct Slot {
    std::uint64_t key;  // 0: empty
    std::uint32_t place;
  };
  std::size_t home(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
  }
  void grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{0, 0});
    mask_ = slots_.size() - 1;
    count_ = 0;
    for (const Slot& s : old)
      if (s.key) insert(s.key, s.place);
  }

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
};

}  // namespace engine::physics3d_detail
