// SdlInput: turns SDL events into the world's input events. The left mouse button is
// finger 0 and each touching finger gets a small id of its own (1, 2, ...) while it
// touches; positions are pixels of the 720 × 1280 logical screen. The mouse wheel turns
// where the mouse last was. Keys press the virtual buttons of buttonOfKey (Space "Jump",
// Enter "Submit", the arrows, P "Pause"); a game controller (SDL's game controller API,
// opened as it is plugged in) presses the same: A is Space and Enter, the d-pad and the
// left stick the arrows, Start is P. Escape, the Android back key and a controller's B are
// handed back to the caller, which leaves the game for the hub.
#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "platform/input/input_state.h"

namespace engine {

class SdlInput {
 public:
  enum class Action { None, Back, Quit };
  // Queues what the event means for the game into `input`; returns what the
  // application itself must do.
  Action handle(const SDL_Event& event, InputState& input);
  // Lets go of the controllers opened (before SDL's game controller system goes).
  void closePads();
  ~SdlInput() { closePads(); }

 private:
  static Vec2 fingerPoint(const SDL_TouchFingerEvent& f);
  int fingerDown(SDL_FingerID id);
  std::map<SDL_FingerID, int> fingers_;  // touching fingers -> their pointer ids
  bool mouseHeld_ = false;
  Vec2 mouse_{-1, -1};  // last place the mouse was seen, for the wheel
  std::vector<SDL_GameController*> pads_;
  int stickX_ = 0, stickY_ = 0;  // the left stick's held direction: -1, 0, 1
};

}  // namespace engine
