// Pressing a named button with the keyboard alone, as a player without a pointer does:
// arrows move the visible focus until it is on the button, then Enter presses it.
#pragma once

#include <string>

#include "app/runtime/key_focus.h"
#include "tests/support/game_run.h"

namespace engine::test {

// The button the arrows' focus is on, by name; empty when none.
inline std::string focusedName(GameRun& run) {
  KeyFocus* focus = run.world().system<KeyFocus>();
  Button* b = focus ? focus->focused() : nullptr;
  return b ? b->gameObject().name() : "";
}

// Arrows until the focus is on `name` (down first, another way whenever one leads
// nowhere new), then Enter, then two frames; whether the focus came to it.
inline bool pressWithKeys(GameRun& run, const std::string& name, int most = 24) {
  static const char* const kWays[] = {"Down", "Right", "Up", "Left"};
  int way = 0;
  for (int i = 0; i < most && focusedName(run) != name; ++i) {
    std::string before = focusedName(run);
    run.key(kWays[way]);
    if (focusedName(run) == before) way = (way + 1) % 4;
  }
  if (focusedName(run) != name) return false;
  run.key("Enter");
  run.frames(2);
  return true;
}

}  // namespace engine::test
