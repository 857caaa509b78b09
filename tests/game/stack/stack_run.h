// A headless run of the stack build with helpers that play the player's part.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "game/shared/shared_components.h"
#include "game/stack/stack_components.h"
#include "game/stack/the_stack_ver2.h"
#include "tests/support/game_run.h"

namespace game::test {

class StackRun {
 public:
  explicit StackRun(const std::string& scene = "ver2")
      : run("stack", {registerStackComponents, registerSharedComponents}, scene) {
    run.frames(1);
  }

  engine::test::GameRun run;

  TheStackver2& stack() { return *run.world().findComponent<TheStackver2>(); }
  engine::GameObject* moving() { return stack().movingTile(); }
  engine::GameObject* stackRoot() { return run.find("Stack"); }

  // A tap on the bare screen below the tower, clear of every button.
  void press() { run.tap(360, 1240); }
  // The start overlay's button: the first press of the scene, and the game runs.
  void start() { run.click("PlayButton"); }

  // Puts the moving tile `offset` away from the tile below on the axis it slides along,
  // as if the player stopped it there, and presses. The slide's phase is set to match,
  // so the tile goes on from there as it would have.
  void dropAt(float offset) {
    TheStackver2& s = stack();
    engine::Vec3 below = s.lastTilePosition;
    float along = (s.isMovingOnX ? below.x : below.z) + offset;
    float height = static_cast<float>(s.scoreCount);
    moving()->setLocalPosition(s.isMovingOnX ? engine::Vec3{along, height, s.secondaryPosition}
                                             : engine::Vec3{s.secondaryPosition, height, along});
    float sine = std::clamp(along / TheStackver2::BOUNDS_SIZE, -1.0f, 1.0f);
    s.tileTransition = std::asin(sine);
    press();
  }
  void hits(int n) {
    for (int i = 0; i < n; ++i) dropAt(0);
  }

  std::string score() { return run.label("Canvas/Score"); }
  bool logged(const std::string& line) {
    for (auto& l : run.logLines())
      if (l == line) return true;
    return false;
  }
  int rubbleCount() {
    int n = 0;
    for (engine::GameObject* o : run.world().allObjects())
      if (o->name() == "Rubble") ++n;
    return n;
  }
};

}  // namespace game::test
