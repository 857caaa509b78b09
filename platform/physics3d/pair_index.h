// Collider pairs (by their non-zero 64-bit key) to a place in a list, kept in a table that
// keeps its memory when cleared, so finding a step's contacts allocates nothing once the
// table has grown to the scene's count of pairs.
#pragma once

#include <cstdint>

#include "platform/core/pair_table.h"

namespace engine::physics3d_detail {

class PairIndex {
 public:
  static constexpr std::uint32_t kAbsent = UINT32_MAX;

  void clear() { table_.clear(); }
  std::uint32_t find(std::uint64_t key) const {
    const std::uint32_t* place = table_.find(key);
    return place ? *place : kAbsent;
  }
  // False (and the place kept) when the key is there already.
  bool insert(std::uint64_t key, std::uint32_t place) {
    auto [value, made] = table_.insert(key);
    if (made) *value = place;
    return made;
  }

 private:
  PairTable<std::uint32_t> table_;
};

}  // namespace engine::physics3d_detail
