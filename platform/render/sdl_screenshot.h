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
  // A window of `width` × `height` pixels: the screen scaled and letterboxed into it as
  // a window shows it (pixel() and savePng() then read the window's pixels).
  ScreenCapture(int width, int height);
  ~ScreenCapture();
  ScreenCapture(const ScreenCapture&) = delete;
  ScreenCapture& operator=(const ScreenCapture&) = delete;

  bool valid() const { return renderer_ != nullptr; }
  // Paints the world's current frame.
  void draw(World& world);
  // The colour at a screen pixel of the last frame drawn (alpha 0 outside the screen).
  Color32 pixel(int x, int y) const;
  // Saves the frame, scaled down to `width` pixels across (its shape kept) when that is
  // between 1 and the screen's width; each pixel the mean of those it covers.
  bool savePng(const std::string& path, int width = 0) const;
  Renderer& renderer() { return *renderer_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

// Draws the world's current frame and saves it as a PNG (scaled as savePng does); false,
// with a log line, on failure. The font is read from `assets` when given.
bool saveScreenshot(World& world, const std::string& pngPath,
                    std::shared_ptr<const AssetSource> assets = nullptr, int width = 0);

// The screen's height in a picture `width` pixels across, rounded.
int scaledScreenHeight(int width);

}  // namespace engine
