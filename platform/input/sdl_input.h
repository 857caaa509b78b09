// SdlInput: turns SDL events into the world's input events. The left mouse button and
// the first finger down are the primary pointer (positions in pixels of the 720 × 1280
// logical screen); the space bar is the "Jump" button; Escape and the Android back key
// are handed back to the caller, which leaves the game for the hub.
#pragma once

#include <SDL.h>

#include <optional>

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
  std::optional<SDL_FingerID> finger_;  // the finger that is the primary pointer
  bool mouseHeld_ = false;
};

}  // namespace engine
