// What a game does to the settings store, as a change rather than a value: add N, raise a
// best to at least N, spend N if at least N is there, set, remove. A store applies each
// change at once to what this process reads, and again, in order, to what the file holds
// when it commits, so two processes' pickups add up and one's purchase is never undone by
// the other's older value. One function applies a change, for memory and file alike.
#pragma once

#include <climits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Every key that holds a usable 32-bit integer; a missing key (or a row that holds
// something else) is absent and reads as 0.
using StoreValues = std::map<std::string, int, std::less<>>;

struct StoreChange {
  enum class Kind {
    Set,       // value; the last write wins
    Remove,    // the key is gone
    Add,       // value added, saturating at the 32-bit range; a stored value below atLeast counts as atLeast
    Raise,     // a best: the larger of the stored value and value
    Purchase,  // spend value from key and set flagKey to 1, both or neither: needs at least
               // value in key (a negative amount counts as 0) and flagKey 0 or missing
  };
  Kind kind = Kind::Set;
  std::string key;
  int value = 0;
  int atLeast = INT_MIN;
  std::string flagKey;

  static StoreChange set(std::string_view key, int value) { return make(Kind::Set, key, value); }
  static StoreChange remove(std::string_view key) { return make(Kind::Remove, key, 0); }
  static StoreChange add(std::string_view key, int amount, int atLeast = INT_MIN) {
    return make(Kind::Add, key, amount, atLeast);
  }
  static StoreChange raise(std::string_view key, int value) { return make(Kind::Raise, key, value); }
  static StoreChange purchase(std::string_view coinsKey, int price, std::string_view ownedKey) {
    return make(Kind::Purchase, coinsKey, price, INT_MIN, ownedKey);
  }
  static StoreChange make(Kind kind, std::string_view key, int value, int atLeast = INT_MIN,
                          std::string_view flagKey = {}) {
    StoreChange c;
    c.kind = kind;
    c.key = std::string(key);
    c.value = value;
    c.atLeast = atLeast;
    c.flagKey = std::string(flagKey);
    return c;
  }

  // The keys the change reads or writes.
  std::vector<std::string_view> keys() const;
};

// Applies `change` to `values`. False, with nothing changed, for a purchase that does not
// fit what `values` hold; every other change applies.
bool applyChange(StoreValues& values, const StoreChange& change);

// a + b held to the 32-bit range.
int saturatingAdd(int a, int b);

// One change in words, for the line that says what could not be saved: "TotalCoins +1",
// "score raised to 12", "CarOwned bought for 500 TotalCoins".
std::string describeChange(const StoreChange& change);

}  // namespace engine
