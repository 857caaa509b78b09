// Internal: turns Box2D's per-fixture contact callbacks (and this module's own overlap
// tests for pairs Box2D never tests) into one begin and one end per pair of colliders.
//
// Every source only counts touching pieces up or down. After a step, each pair whose
// count changed is compared with what was last reported: a pair that now touches and was
// not reported begins; one reported that no longer touches ends. So a shape rebuilt in
// place (count down, then up in the same step) reports nothing, and nothing is reported
// twice.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/pair_table.h"

namespace engine::physics2d_detail {

struct ColliderState;
struct Host;

enum class ContactKind2D { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };

struct ContactEvent2D {
  ContactKind2D kind;
  std::uint32_t a = 0, b = 0;  // collider ids
  Vec2 point{};                // world units
  Vec2 normal{};               // from a toward b
  Vec2 relativeVelocity{};     // b's velocity minus a's, world units per second
};

class ContactTracker2D final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Trigger pairs between a kinematic body and a static or kinematic one, which Box2D
  // never puts in contact. Call after each step with the kinematic hosts that moved;
  // pairs between bodies none of which moved stand as they were, unless `everything`
  // (shapes came, went or changed since the last call): then `moved` must hold all.
  void updateNonDynamicOverlaps(b2World& world, const std::vector<Host*>& moved, bool everything);
  // A fixture is about to be destroyed: its own overlap entries go (as Box2D's contacts
  // do through EndContact).
  void forgetFixture(const b2Fixture* f);
  // A collider went away: its pairs are dropped without any report.
  void forgetCollider(std::uint32_t id);
  // Begins and ends decided since the last call, in the order the pairs changed.
  void collect(std::vector<ContactEvent2D>& out);

  std::size_t pairCount() const { return pairs_.size(); }
  // The pair touches now, or was reported touching and its end is not yet delivered.
  bool isTouching(std::uint32_t a, std::uint32_t b) const;

 private:
  struct Pair {
    int count = 0;
    bool reported = false;
    bool dirty = false;
    bool trigger = false;
    Vec2 point{}, normal{}, relativeVelocity{};
    // The pair's colliders, the lower id first; a pair goes before either collider does.
    const ColliderState* low = nullptr;
    const ColliderState* high = nullptr;
  };
  struct FixturePair {
    const b2Fixture* a;
    const b2Fixture* b;
    bool operator==(const FixturePair&) const = default;
  };
  struct FixturePairHash {
    std::size_t operator()(const FixturePair& p) const {
      auto x = reinterpret_cast<std::uintptr_t>(p.a), y = reinterpret_cast<std::uintptr_t>(p.b);
      return std::hash<std::uintptr_t>()(x * 0x9E3779B97F4A7C15ull ^ y);
    }
  };

  void touch(const b2Fixture* fa, const b2Fixture* fb, int delta, b2Contact* contact);

  PairTable<Pair> pairs_;
  std::vector<std::uint64_t> dirty_;
  std::unordered_set<FixturePair, FixturePairHash> overlaps_;
  std::unordered_set<FixturePair, FixturePairHash> scratch_;
  std::unordered_set<const b2Body*> movedBodies_;  // scratch
  std::vector<b2Fixture*> met_;                    // scratch
};

}  // namespace engine::physics2d_detail
