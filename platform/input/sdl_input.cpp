#include "platform/input/sdl_input.h"

#include "platform/core/camera.h"

namespace engine {

namespace {
void pointer(InputState& in, InputEvent::Kind kind, Vec2 p) { in.queue({kind, p, {}}); }
}  // namespace

// SDL's renderer with a logical size already maps finger coordinates to 0..1 of the
// logical screen (as it maps mouse coordinates to logical pixels).
Vec2 SdlInput::fingerPoint(const SDL_TouchFingerEvent& f) {
  return {f.x * kScreenWidth, f.y * kScreenHeight};
}

SdlInput::Action SdlInput::handle(const SDL_Event& e, InputState& in) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return Action::Quit;
    case SDL_MOUSEBUTTONDOWN:
      // Touches also arrive as synthesized mouse events; the finger events serve them.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_)
        break;
      mouseHeld_ = true;
      pointer(in, InputEvent::Kind::PointerDown,
              {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld_)
        break;
      mouseHeld_ = false;
      pointer(in, InputEvent::Kind::PointerMove,
              {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      pointer(in, InputEvent::Kind::PointerUp,
              {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || finger_) break;
      pointer(in, InputEvent::Kind::PointerMove,
              {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      break;
    case SDL_FINGERDOWN:
      if (finger_ || mouseHeld_) break;  // a second finger is not the primary pointer
      finger_ = e.tfinger.fingerId;
      pointer(in, InputEvent::Kind::PointerDown, fingerPoint(e.tfinger));
      break;
    case SDL_FINGERMOTION:
      if (finger_ && *finger_ == e.tfinger.fingerId)
        pointer(in, InputEvent::Kind::PointerMove, fingerPoint(e.tfinger));
      break;
    case SDL_FINGERUP:
      if (!finger_ || *finger_ != e.tfinger.fingerId) break;
      finger_.reset();
      pointer(in, InputEvent::Kind::PointerMove, fingerPoint(e.tfinger));
      pointer(in, InputEvent::Kind::PointerUp, fingerPoint(e.tfinger));
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_SPACE) in.queue({InputEvent::Kind::ButtonDown, {}, "Jump"});
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) return Action::Back;
      break;
    case SDL_KEYUP:
      if (e.key.keysym.sym == SDLK_SPACE) in.queue({InputEvent::Kind::ButtonUp, {}, "Jump"});
      break;
    case SDL_WINDOWEVENT:
      // A pointer held when the window loses focus would otherwise stay held for good.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && (mouseHeld_ || finger_)) {
        mouseHeld_ = false;
        finger_.reset();
        // Released off the screen: the press ends without clicking what lies under it.
        in.queue({InputEvent::Kind::PointerUp, {-1, -1}, {}});
      }
      break;
    default:
      break;
  }
  return Action::None;
}

}  // namespace engine
