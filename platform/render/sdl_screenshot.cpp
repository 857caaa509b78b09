#include "platform/render/sdl_screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/camera.h"
#include "platform/core/world.h"

namespace engine {

ScreenCapture::ScreenCapture() {
  surface_ =
      SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) return;
  sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdlRenderer_) return;
  renderer_ = std::make_unique<Renderer>(sdlRenderer_);
}

ScreenCapture::~ScreenCapture() {
  renderer_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void ScreenCapture::draw(World& world) {
  if (!renderer_) return;
  renderer_->draw(world);
  SDL_RenderFlush(sdlRenderer_);
}

Color32 ScreenCapture::pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
  SDL_LockSurface(surface_);
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  Uint32 value;
  SDL_memcpy(&value, row + x * 4, 4);
  SDL_UnlockSurface(surface_);
  Uint8 r, g, b, a;
  SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

bool ScreenCapture::savePng(const std::string& path) const {
  return surface_ && IMG_SavePNG(surface_, path.c_str()) == 0;
}

bool saveScreenshot(World& world, const std::string& pngPath, std::shared_ptr<const AssetSource> assets) {
  ScreenCapture capture;
  if (!capture.valid()) {
    world.log().error(std::string("screenshot: no software renderer: ") + SDL_GetError());
    return false;
  }
  capture.renderer().setAssets(std::move(assets));
  capture.draw(world);
  if (!capture.savePng(pngPath)) {
    world.log().error("screenshot: cannot write " + pngPath + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
