#include "platform/render/sdl_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/core/camera.h"
#include "platform/core/log.h"

namespace engine {

namespace {

// The largest size of the given shape that fits 90 % of the display's usable area.
SDL_Point fitToDisplay(SDL_Window* w, int width, int height) {
  SDL_Rect usable{0, 0, 1280, 1024};
  int display = w ? SDL_GetWindowDisplayIndex(w) : 0;
  if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) != 0)
    usable = {0, 0, 1280, 1024};
  // The cap of 1 means a small request is never enlarged. With the fallback area of 1280 × 1024, a
  // 720 × 1280 shape is limited by height: 0.9 * 1024 / 1280 = 0.72, which gives 518 × 921 after
  // truncation.
  float scale = std::min({1.0f, 0.9f * usable.w / width, 0.9f * usable.h / height});
  return {std::max(1, static_cast<int>(width * scale)),
          std::max(1, static_cast<int>(height * scale))};
}

// An OpenGL renderer whose driver draws on the CPU (Mesa's llvmpipe, softpipe, swrast).
bool rasterisesOnTheCpu(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  // Comparing six letters also matches the names opengles and opengles2; renderers on other
  // graphics interfaces are left as they are.
  if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  // Looked up at run time, so no OpenGL header or link dependency is needed. glGetString describes
  // the current context, so this has to run while the renderer's context is current.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!name) return false;
  for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (std::strstr(name, cpu)) return true;
  return false;
}

}  // namespace

Window::Window(Log& log) : log_(log) {}

bool Window::displayAvailable() {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
#if defined(__linux__) && !defined(__ANDROID__)
  // Without either variable no desktop display can answer, and SDL's attempt would only
  // add the Wayland client's complaint about XDG_RUNTIME_DIR.
  if (!asked && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return false;
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  bool standIn = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return asked || !standIn;
}

Window::~Window() {
  renderer_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  input_.closePads();
  if (padsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::open(bool fullscreen, const std::string& title, const std::string& windowClass) {
  if (window_) return true;
  // SDL reads these when its video starts; without them the class would be the name of
  // the executable (minigames-window), which no desktop entry starts.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", windowClass.c_str(), 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", windowClass.c_str(), 0);
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // The back key arrives as a key event instead of ending the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log_.error(std::string("no window: ") + SDL_GetError());
    return false;
  }
  videoStarted_ = true;
  // Gamepads are a bonus: a system without the game controller API still plays.
  padsStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  SDL_Point size = fitToDisplay(nullptr, kScreenWidth, kScreenHeight);
  windowSize_ = size;
  fullscreen_ = fullscreen;
#ifdef __ANDROID__
  ownsScreen_ = true;
#else
  ownsScreen_ = fullscreen;
#endif
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                             size.y, flags);
  if (!window_) {
    log_.error(std::string("no window: ") + SDL_GetError());
    return false;
  }
  sdlRenderer_ =
      SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (sdlRenderer_ && rasterisesOnTheCpu(sdlRenderer_)) {
    // OpenGL on a software rasteriser (no GPU: a virtual display, a bare server) costs
    // several times what SDL's own software renderer does for these flat scenes.
    SDL_DestroyRenderer(sdlRenderer_);
    sdlRenderer_ = nullptr;
  }
  if (!sdlRenderer_) {
    // The window's own pixels, not a texture shown through OpenGL again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!sdlRenderer_) {
    log_.error(std::string("no renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
  }
  SDL_RenderSetLogicalSize(sdlRenderer_, kScreenWidth, kScreenHeight);
  renderer_ = std::make_unique<Renderer>(sdlRenderer_);
  return true;
}

bool Window::setIcon(const std::string& png) {
  if (!window_) return false;
  SDL_Surface* icon = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
  if (!icon) {
    log_.error(std::string("window icon: ") + IMG_GetError());
    return false;
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
  return true;
}

Window::Events Window::pollEvents(World& world) {
  Events out;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F3 && !e.key.repeat) out.stats = true;
    if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F9 && !e.key.repeat) out.report = true;
    if (e.type == SDL_KEYDOWN && !e.key.repeat &&
        (e.key.keysym.scancode == SDL_SCANCODE_F11 ||
         ((e.key.keysym.scancode == SDL_SCANCODE_RETURN || e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER) &&
          (e.key.keysym.mod & KMOD_ALT)))) {
      toggleFullscreen();
      continue;  // Alt+Enter is not also the game's Enter
    }
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.focusLost = true;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) out.focusGained = true;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_MINIMIZED) out.minimized = true;
    if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_DIDENTERBACKGROUND) out.background = true;
    switch (input_.handle(e, world.input())) {
      case SdlInput::Action::Quit:
        out.quit = true;
        break;
      case SdlInput::Action::Back:
        out.back = true;
        break;
      case SdlInput::Action::None:
        break;
    }
  }
  return out;
}

void Window::applyResolution(const World::ResolutionRequest& r) {
  if (r.fullscreen) {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  // Full screen is left first, because a new window size is meant for the windowed state. A width
  // or height of zero or less keeps the current size.
  SDL_SetWindowFullscreen(window_, 0);
  if (r.width > 0 && r.height > 0) {
    SDL_Point size = fitToDisplay(window_, r.width, r.height);
    SDL_SetWindowSize(window_, size.x, size.y);
  }
}

void Window::toggleFullscreen() {
  if (!fullscreen_) SDL_GetWindowSize(window_, &windowSize_.x, &windowSize_.y);  // what coming back returns to
  fullscreen_ = !fullscreen_;
#ifndef __ANDROID__
  ownsScreen_ = fullscreen_;
#endif
  applied_.reset();
  restoreWindow();
}

void Window::restoreWindow() {
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!fullscreen_ && windowSize_.x > 0) SDL_SetWindowSize(window_, windowSize_.x, windowSize_.y);
}

void Window::present(World& world) {
  if (!window_) return;
  auto r = world.resolutionRequest();
  if (r && (!applied_ || applied_->width != r->width || applied_->height != r->height ||
            applied_->fullscreen != r->fullscreen)) {
    if (ownsScreen_) {
      applyResolution(*r);
    } else {
      log_.info("a request for " + std::to_string(r->width) + "x" + std::to_string(r->height) +
                (r->fullscreen ? " full screen" : "") + " leaves the window as it is (--fullscreen or F11 honours it)");
    }
    applied_ = r;
  } else if (!r && applied_) {
    // The game that asked is gone: the window is the player's again.
    if (ownsScreen_) restoreWindow();
    applied_.reset();
  }
  renderer_->draw(world);
  SDL_RenderPresent(sdlRenderer_);
}

Vec2 Window::logicalToWindow(Vec2 p) const {
  int x = 0, y = 0;
  // Before open() has made a renderer the result is (0, 0).
  if (sdlRenderer_) SDL_RenderLogicalToWindow(sdlRenderer_, p.x, p.y, &x, &y);
  return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace engine
