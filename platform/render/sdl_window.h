// Window: the game's portrait window on SDL2. Its logical screen is always 720 × 1280
// (SDL scales it to the window and keeps the aspect with bars); the window can be
// resized and made full screen. A resolution request of the game is mapped onto it.
//
//   Window window(world.log());
//   if (!window.open(fullscreen)) ...;
//   for (;;) {
//     auto ev = window.pollEvents(world);   // queues pointer and button events
//     if (ev.quit) break;
//     if (ev.back) ...;                      // Escape / Android back key
//     world.runFrame(dt, false);
//     window.present(world);                 // draws the world and shows it
//   }
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/math.h"
#include "platform/core/world.h"
#include "platform/input/sdl_input.h"
#include "platform/render/sdl_renderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Log;

class Window {
 public:
  explicit Window(Log& log);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Whether a display can show a window. SDL falls back to its offscreen driver when no
  // display answers, and a window there is one nobody sees, so that counts as none unless
  // SDL_VIDEODRIVER asked for it (tests stand SDL's dummy driver in for a display).
  static bool displayAvailable();

  // Opens the window (full screen on the desktop's resolution, or a window that fits
  // the display). False, with a log line, when no window can be made. `windowClass` is
  // the X11 class and Wayland app id, the name docks match with a desktop entry's
  // StartupWMClass (SDL_VIDEO_X11_WMCLASS and SDL_VIDEO_WAYLAND_WMCLASS in the
  // environment win); the first window a process opens sets it.
  bool open(bool fullscreen, const std::string& title = "Minigames",
            const std::string& windowClass = "minigames");
  // The window's icon, a PNG's bytes; false, with a log line, when they do not load.
  bool setIcon(const std::string& png);
  bool isOpen() const { return window_ != nullptr; }

  struct Events {
    bool quit = false;  // the window was closed or the system ends the app
    bool back = false;  // Escape or the back key
    bool stats = false;  // F3: the player asks what the run costs so far
    bool focusLost = false;    // another window took the keyboard and pointer
    bool focusGained = false;  // back in front
    bool background = false;   // the system sends the app to the background (a phone)
    bool minimized = false;    // the window was minimised
    bool report = false;       // F9: the player asks for a bug report
  };
  // Handles every pending event; pointer and key events go into world.input().
  Events pollEvents(World& world);
  // Applies a pending resolution request, draws the world and shows the frame.
  void present(World& world);

  Renderer& renderer() { return *renderer_; }
  SDL_Window* sdlWindow() const { return window_; }
  SDL_Renderer* sdlRenderer() const { return sdlRenderer_; }
  // A point of the logical screen in window coordinates (to drive a real pointer).
  Vec2 logicalToWindow(Vec2 logical) const;

 private:
  void applyResolution(const World::ResolutionRequest& r);
  // F11, Alt+Enter: full screen on or off, by the player's choice.
  void toggleFullscreen();
  // The window as it was before any game's request changed it.
  void restoreWindow();

  Log& log_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  SdlInput input_;
  std::optional<World::ResolutionRequest> applied_;
  // A game's resolution request is honoured only where the collection owns the whole
  // screen: a phone, or full screen (--fullscreen, F11). On a desktop window it is logged
  // and changes nothing.
  bool ownsScreen_ = false;
  bool fullscreen_ = false;  // the player's choice, what leaving a game returns to
  SDL_Point windowSize_{0, 0};
  bool videoStarted_ = false;
  bool padsStarted_ = false;
};

}  // namespace engine
