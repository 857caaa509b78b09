// SdlInput: turns SDL events into the world's input events. The left mouse button is
// finger 0 and each touching finger gets a small id of its own (1, 2, ...) while it
// touches; positions are pixels of the 720 × 1280 logical screen. The mouse wheel turns
// where the mouse last was. The space bar is the
// "Jump" button; Escape and the Android back key are handed back to the caller, which
// leaves the game for the hub.
#pragma once

#include <SDL.h>

#include <map>

#include "platform/input/input_state.h"

namespace engine {

class SdlInput {
 public:
  enum class Action { None, Back, Quit };
  // Queues what the event means for the game into `input`; returns what the
  // application itself must do.
  Action handle(const SDL_Event& event, InputState& input);

 private:
  static Vec2 fingerPoint(const SDL_TouchFingerEvent& f);
  int fingerDown(SDL_FingerID id);
  std::map<SDL_FingerID, int> fingers_;  // touching fingers -> their pointer ids
  bool mouseHeld_ = false;
  Vec2 mouse_{-1, -1};  // last place the mouse was seen, for the wheel
};

}  // namespace engine
