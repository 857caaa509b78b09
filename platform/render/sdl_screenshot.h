// Screenshots without a display: SDL's software renderer paints the world into a
// 720 × 1280 surface, which SDL2_image saves as PNG. Needs no window or video driver.
#pragma once

#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/render/sdl_renderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class World;

// A reusable off-screen screen: draw a world, read pixels, save PNGs.
class ScreenCapture {
 public:
  ScreenCapture();
  ~ScreenCapture();
  ScreenCapture(const ScreenCapture&) = delete;
  ScreenCapture& operator=(const ScreenCapture&) = delete;

  bool valid() const { return renderer_ != nullptr; }
  // Paints the world's current frame.
  void draw(World& world);
  // The colour at a screen pixel of the last frame drawn (alpha 0 outside the screen).
  Color32 pixel(int x, int y) const;
  bool savePng(const std::string& path) const;
  Renderer& renderer() { return *renderer_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

// Draws the world's current frame and saves it as a PNG; false, with a log line, on failure.
// The font is read from `assets` when given.
bool saveScreenshot(World& world, const std::string& pngPath,
                    std::shared_ptr<const AssetSource> assets = nullptr);

}  // namespace engine
