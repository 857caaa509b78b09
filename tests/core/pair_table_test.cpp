// The pair table against std::unordered_map under long runs of inserts, finds and erases
// (erasing moves later entries back into the gap: every key must stay findable), and
// keys that crowd one home slot.
#include "platform/core/pair_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>

namespace engine::test {
namespace {

TEST(PairTable, AgreesWithAMapThroughInsertsFindsAndErases) {
  struct Case {
    const char* what;
    std::uint64_t keys;  // keys drawn from 1..keys
    std::uint64_t stride;
  };
  const Case cases[] = {
      {"few keys, many repeats", 40, 1},
      {"thousands of pairs", 5000, 1},
      {"keys a power of two apart", 3000, 1ull << 32},  // pairs (i, 0): one id repeated
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::mt19937_64 rng(5);
    PairTable<int> table;
    std::unordered_map<std::uint64_t, int> reference;
    for (int op = 0; op < 200000; ++op) {
      std::uint64_t key = (rng() % c.keys + 1) * c.stride;
      switch (rng() % 3) {
        case 0: {
          auto [value, made] = table.insert(key);
          ASSERT_EQ(made, !reference.count(key));
          if (made) {
            EXPECT_EQ(*value, 0);
          }
          *value = op;
          reference[key] = op;
          break;
        }
        case 1:
          ASSERT_EQ(table.erase(key), reference.erase(key) == 1);
          break;
        default: {
          const int* value = table.find(key);
          auto it = reference.find(key);
          ASSERT_EQ(value != nullptr, it != reference.end());
          if (value) {
            EXPECT_EQ(*value, it->second);
          }
        }
      }
      ASSERT_EQ(table.size(), reference.size());
    }
    for (const auto& [key, value] : reference) {
      const int* found = table.find(key);
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(*found, value);
    }
    // Dropping every pair of one id, as a collider that goes does.
    table.eraseIf([](std::uint64_t key, const int&) { return key % 7 == 0; });
    for (const auto& [key, value] : reference) EXPECT_EQ(table.find(key) != nullptr, key % 7 != 0);
    table.clear();
    EXPECT_EQ(table.size(), 0u);
    for (const auto& [key, value] : reference) EXPECT_EQ(table.find(key), nullptr);
  }
}

}  // namespace
}  // namespace engine::test
