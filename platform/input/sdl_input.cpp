#include "platform/input/sdl_input.h"

#include "platform/core/camera.h"

namespace engine {

namespace {
constexpr int kMouse = 0;
void pointer(InputState& in, InputEvent::Kind kind, Vec2 p, int id) { in.queue({kind, p, {}, id}); }

// The name buttonOfKey knows a key by, or empty.
std::string_view keyName(SDL_Keycode key) {
  switch (key) {
    case SDLK_SPACE: return "Space";
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "Enter";
    case SDLK_LEFT: return "Left";
    case SDLK_RIGHT: return "Right";
    case SDLK_UP: return "Up";
    case SDLK_DOWN: return "Down";
    case SDLK_p: return "P";
    default: return {};
  }
}

// A gamepad's buttons as the keys they stand for: A taps (Space, and Enter on a panel),
// the d-pad steers, Start pauses; B is back.
std::vector<std::string_view> padKeys(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return {"Space", "Enter"};
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return {"Left"};
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return {"Right"};
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return {"Up"};
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return {"Down"};
    case SDL_CONTROLLER_BUTTON_START: return {"P"};
    default: return {};
  }
}
}  // namespace

void SdlInput::closePads() {
  for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
  pads_.clear();
}

// SDL's renderer with a logical size already maps finger coordinates to 0..1 of the
// logical screen (as it maps mouse coordinates to logical pixels).
Vec2 SdlInput::fingerPoint(const SDL_TouchFingerEvent& f) {
  return {f.x * kScreenWidth, f.y * kScreenHeight};
}

// The lowest id no touching finger has, so ids stay small and are reused.
int SdlInput::fingerDown(SDL_FingerID id) {
  if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
  auto taken = [this](int n) {
    for (auto& [sdl, ours] : fingers_)
      if (ours == n) return true;
    return false;
  };
  int next = kMouse + 1;
  while (taken(next)) ++next;
  fingers_[id] = next;
  return next;
}

SdlInput::Action SdlInput::handle(const SDL_Event& e, InputState& in) {
  using K = InputEvent::Kind;
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return Action::Quit;
    case SDL_MOUSEBUTTONDOWN:
      // Touches also arrive as synthesized mouse events; the finger events serve them.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseHeld_ = true;
      mouse_ = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
      pointer(in, K::PointerDown, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}, kMouse);
      break;
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld_)
        break;
      mouseHeld_ = false;
      Vec2 p{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
      pointer(in, K::PointerMove, p, kMouse);
      pointer(in, K::PointerUp, p, kMouse);
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      mouse_ = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
      pointer(in, K::PointerMove, mouse_, kMouse);
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      float notches = e.wheel.preciseY;  // touchpads turn in fractions
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      InputEvent w{K::Wheel, mouse_, {}, kMouse};
      w.notches = notches;
      in.queue(std::move(w));
      break;
    }
    // Mouse events SDL may also report as touches are served as the mouse above.
    case SDL_FINGERDOWN:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      pointer(in, K::PointerDown, fingerPoint(e.tfinger), fingerDown(e.tfinger.fingerId));
      break;
    case SDL_FINGERMOTION:
      if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end())
        pointer(in, K::PointerMove, fingerPoint(e.tfinger), it->second);
      break;
    case SDL_FINGERUP: {
      auto it = fingers_.find(e.tfinger.fingerId);
      if (it == fingers_.end()) break;
      pointer(in, K::PointerMove, fingerPoint(e.tfinger), it->second);
      pointer(in, K::PointerUp, fingerPoint(e.tfinger), it->second);
      fingers_.erase(it);
      break;
    }
    case SDL_KEYDOWN:
      if (e.key.repeat) break;
      queueKey(in, keyName(e.key.keysym.sym), true);
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) return Action::Back;
      break;
    case SDL_KEYUP:
      queueKey(in, keyName(e.key.keysym.sym), false);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_IsGameController(e.cdevice.which))
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) pads_.push_back(pad);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B) {
        if (down) return Action::Back;
        break;
      }
      for (std::string_view key : padKeys(e.cbutton.button)) queueKey(in, key, down);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      // The left stick steers as the arrows do, past a third of its travel.
      if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) break;
      constexpr int kDeadZone = 32767 / 3;
      bool x = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX;
      int dir = e.caxis.value > kDeadZone ? 1 : e.caxis.value < -kDeadZone ? -1 : 0;
      int& held = x ? stickX_ : stickY_;
      if (dir == held) break;
      const char* minus = x ? "Left" : "Up";
      const char* plus = x ? "Right" : "Down";
      if (held != 0) in.queue({K::ButtonUp, {}, held < 0 ? minus : plus});
      if (dir != 0) in.queue({K::ButtonDown, {}, dir < 0 ? minus : plus});
      held = dir;
      break;
    }
    case SDL_WINDOWEVENT:
      // A finger held when the window loses focus would otherwise stay held for good.
      // Released off the screen: the press ends without clicking what lies under it.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        if (mouseHeld_) pointer(in, K::PointerUp, {-1, -1}, kMouse);
        for (auto& [sdl, id] : fingers_) pointer(in, K::PointerUp, {-1, -1}, id);
        mouseHeld_ = false;
        fingers_.clear();
      }
      break;
    default:
      break;
  }
  return Action::None;
}

}  // namespace engine
