/*
 * Makes the flight game's classes available by name, with the fields scenes fill in, the handlers
 * buttons call and the objects each class looks up. One template registers the five roles for a
 * variant, taking types and class names from it, so both variants expose the same members under
 * different names. Within a variant, missiles add to the counter, and the manager reads that
 * counter and calls the spawner's ad operations; the declared object needs follow those lookups.
 */
#include "game/flight/flight_components.h"

#include <string>

#include "game/flight/car_steering.h"
#include "game/flight/flight_names.h"
#include "game/flight/game_manager_flight.h"
#include "game/flight/instructions.h"
#include "game/flight/missile.h"
#include "game/flight/missile_spawn.h"
#include "game/flight/score.h"
#include "game/flight/tile_field.h"
#include "platform/data/registry.h"

namespace {

using engine::ComponentRegistry;
using namespace game;
using namespace game::flight;

// A field declared by the variant's template, as a member of the registered class D.
template <class D, class B, class F>
F D::*own(F B::*member) {
  // The type of &Missile::speed is a pointer into HomingMissile<V>, because an inherited member
  // keeps the class that declares it. Returning it converts it to a pointer into D, which the
  // language allows implicitly from base to derived. A member that D does not inherit fails to
  // compile here.
  return member;
}

// One variant's five classes under that variant's names.
template <class V>
void addVariant(ComponentRegistry& r) {
  using Plane = typename V::Plane;
  using Missile = typename V::Missile;
  using Spawner = typename V::Spawner;
  using Manager = typename V::Manager;
  using Counter = typename V::Counter;

  // The explicit std::string is needed because a string_view does not convert to one implicitly.
  // kManager carries both an object name and a class, so for the first variant the need reads as
  // "GameManager" holding "GameManager_1".
  r.add<Plane>(std::string(V::kPlaneClass))
      .field("accelerationPower", own<Plane>(&Plane::accelerationPower))
      .field("steeringPower", own<Plane>(&Plane::steeringPower))
      .field("steeringAmount", own<Plane>(&Plane::steeringAmount))
      .field("speed", own<Plane>(&Plane::speed))
      .field("direction", own<Plane>(&Plane::direction))
      .field("isMoving", own<Plane>(&Plane::isMoving))
      .field("left", own<Plane>(&Plane::left))
      .field("right", own<Plane>(&Plane::right))
      .field("LastMenu", own<Plane>(&Plane::LastMenu))
      .field("speedForce", own<Plane>(&Plane::speedForce))
      .field("torqueForce", own<Plane>(&Plane::torqueForce))
      .field("FirstCollisionEffect", own<Plane>(&Plane::FirstCollisionEffect))
      .field("isHit", own<Plane>(&Plane::isHit))
      .handler("TurnLeft", &Plane::TurnLeft)
      .handler("StopTurnLeft", &Plane::StopTurnLeft)
      .handler("TurnRight", &Plane::TurnRight)
      .handler("StopTurnRight", &Plane::StopTurnRight)
      .needsObject(V::kManager);

  // A value given to target lasts only until onStart, which replaces it with the object kPlane
  // finds. The counter is looked up later, at the missile's first contact.
  r.add<Missile>(std::string(V::kMissileClass))
      .field("target", own<Missile>(&Missile::target))
      .field("speed", own<Missile>(&Missile::speed))
      .field("rb", own<Missile>(&Missile::rb))
      .field("rotateSpeed", own<Missile>(&Missile::rotateSpeed))
      .field("CollisionEffect", own<Missile>(&Missile::CollisionEffect))
      .field("MidMenu", own<Missile>(&Missile::MidMenu))
      .needsObject(kPlane)
      .needsObject(V::kCounter);

  // The name comes from the same reference the manager uses to find the spawner, so registration
  // and lookup cannot drift apart.
  r.add<Spawner>(std::string(V::kSpawner.componentClass()))
      .field("Missile1", own<Spawner>(&Spawner::Missile1))
      .field("Missile2", own<Spawner>(&Spawner::Missile2))
      .field("Missile3", own<Spawner>(&Spawner::Missile3))
      .field("player", own<Spawner>(&Spawner::player))
      .handler("PlayAds", &Spawner::PlayAds)
      .handler("PlayAds1", &Spawner::PlayAds1)
      .handler("PlayAds2", &Spawner::PlayAds2)
      .handler("PlayRewardedAds", &Spawner::PlayRewardedAds);

  // p1, p2 and p3 are fields, so a scene can change how often the game pauses. With p3 at 2, the
  // first frame at 2 lives pauses and leaves 1, which later frames refuse; starting at 1 gives no
  // pause.
  r.add<Manager>(std::string(V::kManager.componentClass()))
      .field("LivesCount", own<Manager>(&Manager::LivesCount))
      .field("L1", own<Manager>(&Manager::L1))
      .field("L2", own<Manager>(&Manager::L2))
      .field("L3", own<Manager>(&Manager::L3))
      .field("GameOverUI", own<Manager>(&Manager::GameOverUI))
      .field("HUD", own<Manager>(&Manager::HUD))
      .field("ControlsUI", own<Manager>(&Manager::ControlsUI))
      .field("StartMenu", own<Manager>(&Manager::StartMenu))
      .field("HighScore", own<Manager>(&Manager::HighScore))
      .field("Score1", own<Manager>(&Manager::Score1))
      .field("Tutorial", own<Manager>(&Manager::Tutorial))
      .field("x", own<Manager>(&Manager::x))
      .field("MidMenu", own<Manager>(&Manager::MidMenu))
      .field("p1", own<Manager>(&Manager::p1))
      .field("p2", own<Manager>(&Manager::p2))
      .field("p3", own<Manager>(&Manager::p3))
      .handler("StartGame1", &Manager::StartGame1)
      .handler("StartAfterTutorial", &Manager::StartAfterTutorial)
      .handler("PauseStart", &Manager::PauseStart)
      .handler("Restart1", &Manager::Restart1)
      .needsObject(V::kCounter)
      .needsObject(V::kSpawner)
      .loadsScene(kSceneName);

  // Shares the "GameManager" object with the manager; the class name tells the two references
  // apart.
  r.add<Counter>(std::string(V::kCounter.componentClass()))
      .field("Scores", own<Counter>(&Counter::Scores))
      .field("x", own<Counter>(&Counter::x));
}

}  // namespace

void registerFlightComponents(ComponentRegistry& r) {
  addVariant<FirstVariant>(r);
  addVariant<SecondVariant>(r);
  r.add<Instructions>("Instructions");
  r.add<Instructions11>("Instructions11");
  r.add<NewBehaviourScript>("NewBehaviourScript");
  // TileField declares its own members, so their pointers need no conversion through own.
  r.add<TileField>("TileField").field("camera", &TileField::camera).field("period", &TileField::period, engine::ranges::kWorldSize);
}
