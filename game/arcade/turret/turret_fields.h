// The scene fields of the classes the chaser dodger's twins share with the turret
// shooter, registered in one place for each twin.
#pragma once

#include "game/arcade/turret/drag_player.h"
#include "game/arcade/turret/enemy_movement1.h"
#include "game/arcade/turret/turret_names.h"
#include <type_traits>

#include "platform/data/registry.h"

namespace game {

// A member of a base class, named through the class being registered.
template <class T, class F, class Base>
constexpr F T::*asMember(F Base::*member) {
  // A pointer such as &DragPlayer::speed belongs to DragPlayer even when T inherits the member. F
  // and Base are deduced from it, so callers name only T. An ambiguous or virtual base does not
  // compile.
  return static_cast<F T::*>(member);
}

// Takes the builder and hands it back at the end of the chain, so a twin can go on adding its own
// fields after these.
template <class T>
engine::ClassBuilder<T> addDragPlayerFields(engine::ClassBuilder<T> b) {
  // Also true when T is DragPlayer itself, so the base class can be registered through here too.
  static_assert(std::is_base_of_v<DragPlayer, T>);
  return b.field("player", asMember<T>(&DragPlayer::player))
                       .field("speed", asMember<T>(&DragPlayer::speed))
                       .field("count", asMember<T>(&DragPlayer::count))
                       .field("GameOverUI", asMember<T>(&DragPlayer::GameOverUI))
                       .field("L1", asMember<T>(&DragPlayer::L1))
                       .field("L2", asMember<T>(&DragPlayer::L2))
                       .field("L3", asMember<T>(&DragPlayer::L3))
                       .field("joystickRing", asMember<T>(&DragPlayer::joystickRing))
                       .field("joystickKnob", asMember<T>(&DragPlayer::joystickKnob))
                       .field("viewMargin", asMember<T>(&DragPlayer::viewMargin))
      .testsTag(turret::kEnemyBulletTag);
}

template <class T>
engine::ClassBuilder<T> addEnemyMovementFields(engine::ClassBuilder<T> b) {
  static_assert(std::is_base_of_v<EnemyMovement1, T>);
  // The quoted names are keys separate from the C++ members: renaming a member leaves its key as
  // it was. Only respawnTime carries a value check.
  return b.field("player", asMember<T>(&EnemyMovement1::player))
                       .field("enemy2", asMember<T>(&EnemyMovement1::enemy2))
                       .field("turret", asMember<T>(&EnemyMovement1::turret))
                       .field("bullet", asMember<T>(&EnemyMovement1::bullet))
                       .field("respawnTime", asMember<T>(&EnemyMovement1::respawnTime), engine::mustBePositive);
}

}  // namespace game
