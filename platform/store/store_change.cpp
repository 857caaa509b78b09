/*
 * Defines what each kind of change does to a map of values and how it reads in a message. The
 * store runs applyChange when a change is made and again when it lays uncommitted changes over
 * freshly read values, so the result depends only on the map and the change.
 */
#include "platform/store/store_change.h"

#include <algorithm>

namespace engine {

namespace {

int valueOr(const StoreValues& values, std::string_view key, int missing) {
  auto it = values.find(key);
  return it == values.end() ? missing : it->second;
}

void put(StoreValues& values, std::string_view key, int value) {
  auto it = values.find(key);
  if (it == values.end()) values.emplace(std::string(key), value);
  else it->second = value;
}

// A key as it reads in a message: quoted, so an empty or odd key stays visible.
std::string quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

}  // namespace

// A purchase touches two keys, the one it pays from and the one it marks as bought.
std::vector<std::string_view> StoreChange::keys() const {
  if (kind == Kind::Purchase) return {key, flagKey};
  return {key};
}

int saturatingAdd(int a, int b) {
  // Summed in 64 bits, so 2147483647 + 1 is clamped to 2147483647 instead of overflowing.
  long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

bool applyChange(StoreValues& values, const StoreChange& change) {
  switch (change.kind) {
    case StoreChange::Kind::Set:
      put(values, change.key, change.value);
      return true;
    case StoreChange::Kind::Remove:
      if (auto it = values.find(change.key); it != values.end()) values.erase(it);
      return true;
    case StoreChange::Kind::Add: {
      // The floor applies before the addition: 3 stored, atLeast 10 and value 5 give 15.
      int base = std::max(valueOr(values, change.key, 0), change.atLeast);
      put(values, change.key, saturatingAdd(base, change.value));
      return true;
    }
    case StoreChange::Kind::Raise: {
      auto it = values.find(change.key);
      // A missing key counts as 0: a best of 0 or less is no best to store.
      if (it == values.end()) {
        if (change.value > 0) values.emplace(change.key, change.value);
      } else if (change.value > it->second) {
        // A stored -5 can be raised to -2, although a missing key would ignore -2.
        it->second = change.value;
      }
      return true;
    }
    case StoreChange::Kind::Purchase: {
      int coins = std::max(valueOr(values, change.key, 0), 0);
      // Both conditions are checked before anything is written, so a refusal leaves the map
      // untouched. With 50 coins and a price of 30 the purchase leaves 20 and sets the flag, which
      // refuses a second one.
      if (coins < change.value || valueOr(values, change.flagKey, 0) != 0) return false;
      put(values, change.key, coins - change.value);
      put(values, change.flagKey, 1);
      return true;
    }
  }
  return true;
}

std::string describeChange(const StoreChange& change) {
  switch (change.kind) {
    case StoreChange::Kind::Set:
      return quoted(change.key) + " = " + std::to_string(change.value);
    case StoreChange::Kind::Remove:
      return quoted(change.key) + " removed";
    case StoreChange::Kind::Add:
      // to_string supplies the minus sign itself, so only the plus is added.
      return quoted(change.key) + (change.value < 0 ? " " : " +") + std::to_string(change.value);
    case StoreChange::Kind::Raise:
      return quoted(change.key) + " raised to " + std::to_string(change.value);
    case StoreChange::Kind::Purchase:
      return quoted(change.flagKey) + " bought for " + std::to_string(change.value) + " " + quoted(change.key);
  }
  return quoted(change.key);
}

}  // namespace engine
