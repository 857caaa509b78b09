#include "game/flight/missile_spawn.h"

#include <array>
#include <string>

#include "game/shared/ad_placement_manager.h"
#include "game/shared/panels.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game::flight {

namespace {

// Where each missile of a wave starts, relative to the plane, in spawn order: two on
// the upper-right side of the diagonal, three on the lower-left.
struct WaveSlot {
  int templ;  // 1..3: Missile1, Missile2, Missile3
  engine::Vec2 offset;
};
constexpr std::array<WaveSlot, 5> kWave = {{
    {1, {100, 100}},
    {2, {-150, -150}},
    {3, {-100, -100}},
    {2, {70, 70}},
    {3, {-80, -80}},
}};

}  // namespace

template <class V>
void MissileSpawner<V>::onStart() {
  for (std::string_view location : kCacheLevelCompleteGameOverDefault) world().ads().cache(location);
  startRoutine(SpawnStart());
}

template <class V>
engine::Routine MissileSpawner<V>::SpawnStart() {
  co_await engine::WaitSeconds{WAVE_INTERVAL};
  Spawn();
}

template <class V>
void MissileSpawner<V>::Spawn() {
  const engine::TemplateRef* templates[] = {&Missile1, &Missile2, &Missile3};
  if (engine::GameObject* plane = player.get()) {
    engine::Vec2 p = plane->position().xy();
    for (const WaveSlot& slot : kWave) {
      const engine::TemplateRef& t = *templates[slot.templ - 1];
      if (!t) {
        reportUnset(*this, std::string(V::kSpawner.componentClass()) + ".Missile" + std::to_string(slot.templ));
        continue;
      }
      // No rotation: every missile starts with its nose along world +y.
      world().spawn(t, engine::Vec3{p + slot.offset, 0});
    }
  } else {
    reportUnset(*this, std::string(V::kSpawner.componentClass()) + ".player");
  }
  startRoutine(SpawnStart());
}

template <class V>
void MissileSpawner<V>::play(const AdCall& call) {
  if (!call.logLine.empty()) world().log().info(call.logLine);
  if (call.location.empty()) return;
  engine::AdService& ads = world().ads();
  if (ads.hasCached(call.location)) ads.show(call.location);
}

template class MissileSpawner<FirstVariant>;
template class MissileSpawner<SecondVariant>;

}  // namespace game::flight
