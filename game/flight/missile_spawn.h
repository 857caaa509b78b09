// MissileSpawn / MissileSpawn11: on "MissileSpawner". Before its first frame it caches
// "Level Complete", "Game Over" and "Default"; then every 12 seconds of play it releases
// a wave of five missiles on the diagonal through the plane, for as long as the scene
// lives. It also holds the game's four ad operations, which the game manager calls at
// each lost life and at game over; which location each shows depends on the variant.
#pragma once

#include "game/flight/flight_variant.h"
#include "platform/core/component.h"
#include "platform/core/object_template.h"
#include "platform/core/refs.h"

namespace game {
namespace flight {

template <class V>
class MissileSpawner : public engine::Component {
 public:
  static constexpr float WAVE_INTERVAL = 12;  // seconds of scaled time

  engine::TemplateRef Missile1;
  engine::TemplateRef Missile2;
  engine::TemplateRef Missile3;
  engine::ObjectRef player;  // the plane: centre of every wave

  void onStart() override;
  // One wave of five, then the next wait begins.
  void Spawn();

  // Ad operations: each shows the interstitial cached at its location, if any.
  void PlayAds() { play(V::kPlayAds); }
  void PlayAds1() { play(V::kPlayAds1); }
  void PlayAds2() { play(V::kPlayAds2); }
  void PlayRewardedAds() { play(V::kPlayRewardedAds); }

 private:
  engine::Routine SpawnStart();
  void play(const AdCall& call);
};

}  // namespace flight

class MissileSpawn final : public flight::MissileSpawner<flight::FirstVariant> {};
class MissileSpawn11 final : public flight::MissileSpawner<flight::SecondVariant> {};

}  // namespace game
