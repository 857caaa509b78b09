// The ball catcher played headless through its real build and scenes, with real 3D
// physics: a level opened directly or from the start screen, and two scripted players
// whose finger drags the slider to steer the basket under the lowest falling ball or
// away from it.
#pragma once

#include <string>

#include "game/levels/catch_target.h"
#include "game/levels/check_collosion.h"
#include "game/levels/game_manager.h"
#include "game/levels/game_over.h"
#include "game/levels/levels_components.h"
#include "game/levels/ui_manager.h"
#include "game/shared/shared_components.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_rect.h"
#include "tests/support/game_run.h"

namespace balls_test {

using engine::test::GameRun;
using game::levels::CheckCollosion;
using game::levels::GameManager;
using game::levels::GameOver;
using game::levels::UIManager;

inline constexpr int kTotalLevels = 6;

struct BallsRun : GameRun {
  explicit BallsRun(const std::string& scene = {}, std::uint64_t seed = 1)
      : GameRun("balls", {registerLevelsComponents, registerSharedComponents}, scene, seed) {}
  // A window of its own whose store is the SQLite store in `disk`'s folder.
  BallsRun(engine::test::OnDisk disk, const std::string& scene, std::uint64_t seed = 1)
      : GameRun("balls", {registerLevelsComponents, registerSharedComponents}, std::move(disk), scene, seed) {}

  UIManager* ui() { return world().findComponent<UIManager>(); }
  GameManager* manager() { return world().findComponent<GameManager>(); }
  GameOver* ground() { return world().findComponent<GameOver>(); }
  CheckCollosion* catcher() { return world().findComponent<CheckCollosion>(); }
  // The balls the open level asks for.
  int target() {
    auto* t = world().findComponent<game::levels::CatchTarget>();
    return t ? t->target : -1;
  }
  engine::Slider* lifeBar() { return ground() ? ground()->_gameOver.get() : nullptr; }
  engine::Slider* controller() { return manager() ? manager()->controller() : nullptr; }
  // The text of the label at `path`, shown or not.
  std::string text(const std::string& path) {
    engine::GameObject* o = world().findPath(path);
    auto* l = o ? o->getComponent<engine::TextLabel>() : nullptr;
    return l ? l->text() : "<no label at " + path + ">";
  }
  int stored(const char* key) { return settings().getInt(key); }
  int balls() { return static_cast<int>(world().findObjectsWithTag("ball").size()); }

  // The falling ball nearest the ground, or null.
  engine::GameObject* lowestBall() {
    engine::GameObject* low = nullptr;
    for (engine::GameObject* b : world().findObjectsWithTag("ball"))
      if (!low || b->position().y < low->position().y) low = b;
    return low;
  }
  // The finger on the slider, at the point of the track that stands for `value`: it goes
  // down there the first time and slides there afterwards, in the coming frame.
  void slideTo(float value) {
    engine::Slider* s = controller();
    if (!s || !s->gameObject().activeInHierarchy()) return;
    engine::Rect track = s->getComponent<engine::UIRect>()->screenRect();
    float t = (value - s->minValue) / (s->maxValue - s->minValue);
    fingerAt = {track.x + track.w * t, track.y + track.h / 2};
    world().input().queue({fingerDown ? engine::InputEvent::Kind::PointerMove : engine::InputEvent::Kind::PointerDown,
                           fingerAt, {}, kSliderFinger});
    fingerDown = true;
  }
  // The finger leaves the screen where it rests, in the coming frame.
  void lift() {
    if (!fingerDown) return;
    world().input().queue({engine::InputEvent::Kind::PointerUp, fingerAt, {}, kSliderFinger});
    fingerDown = false;
  }
  // One frame with the basket under the lowest ball (or, `miss`, as far from it as the
  // slider goes).
  void steer(bool miss) {
    engine::Slider* s = controller();
    engine::GameObject* b = lowestBall();
    if (s && b) {
      float x = b->position().x;
      if (miss) x = x < (s->minValue + s->maxValue) / 2 ? s->maxValue : s->minValue;
      slideTo(x);
    }
    frames(1);
  }
  // Steers until `done` holds, for at most `seconds`; whether it came to hold.
  template <class Done>
  bool steerUntil(bool miss, Done done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) steer(miss);
    lift();
    return done();
  }

  // Taps (clicks) use finger 0; the slider has a finger of its own.
  static constexpr int kSliderFinger = 1;
  bool fingerDown = false;
  engine::Vec2 fingerAt{};
};

inline int countOf(const std::vector<std::string>& lines, const std::string& line) {
  int n = 0;
  for (auto& l : lines) n += l == line;
  return n;
}

}  // namespace balls_test
