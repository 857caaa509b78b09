/*
 * Paints a world off screen into an ARGB surface in memory, then reads pixels back from that
 * surface or writes it out as a PNG, averaged down first if a smaller width is asked for. A
 * capture can be kept and drawn again, and what is read or saved is whatever the surface holds
 * from the last draw. saveScreenshot() makes the whole trip once with a capture of its own.
 */
#include "platform/render/sdl_screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/core/camera.h"
#include "platform/core/world.h"

namespace engine {

ScreenCapture::ScreenCapture() : ScreenCapture(kScreenWidth, kScreenHeight) {}

ScreenCapture::ScreenCapture(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  // Either early return leaves renderer_ null, which is what valid() reports and draw() checks.
  if (!surface_) return;
  sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdlRenderer_) return;
  // Only another size needs SDL's scaling: a 360 × 1280 surface shows the screen at half size, 360
  // × 640, with 320 pixel bars above and below.
  if (width != kScreenWidth || height != kScreenHeight)
    SDL_RenderSetLogicalSize(sdlRenderer_, kScreenWidth, kScreenHeight);
  renderer_ = std::make_unique<Renderer>(sdlRenderer_);
}

ScreenCapture::~ScreenCapture() {
  // The Renderer goes first because its text textures belong to sdlRenderer_, and the surface last
  // because sdlRenderer_ draws into it.
  renderer_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void ScreenCapture::draw(World& world) {
  if (!renderer_) return;
  renderer_->draw(world);
  // SDL may queue draw commands, and nothing is presented here, so the flush is what puts them
  // into the surface before it is read.
  SDL_RenderFlush(sdlRenderer_);
}

Color32 ScreenCapture::pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
  SDL_LockSurface(surface_);
  // Rows are pitch bytes apart, which can be more than width × 4.
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  Uint32 value;
  SDL_memcpy(&value, row + x * 4, 4);
  SDL_UnlockSurface(surface_);
  Uint8 r, g, b, a;
  SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

int scaledScreenHeight(int width) {
  return static_cast<int>(std::lround(static_cast<double>(width) * kScreenHeight / kScreenWidth));
}

namespace {

// A box filter: every target pixel averages the source pixels under it, weighted by how
// much of each it covers, so thin lines and text stay visible when shrunk.
SDL_Surface* shrink(SDL_Surface* src, int w, int h) {
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!dst) return nullptr;
  SDL_LockSurface(src);
  SDL_LockSurface(dst);
  // Source pixels per target pixel: shrinking 720 to 480 across gives 1.5, so target pixel 0 takes
  // source pixel 0 with weight 1 and pixel 1 with weight 0.5.
  double sx = static_cast<double>(src->w) / w, sy = static_cast<double>(src->h) / h;
  for (int y = 0; y < h; ++y) {
    double y0 = y * sy, y1 = (y + 1) * sy;
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + y * dst->pitch);
    for (int x = 0; x < w; ++x) {
      double x0 = x * sx, x1 = (x + 1) * sx;
      double sum[4] = {0, 0, 0, 0}, weight = 0;
      for (int py = static_cast<int>(y0); py < src->h && py < y1; ++py) {
        double wy = std::min<double>(py + 1, y1) - std::max<double>(py, y0);
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + py * src->pitch);
        for (int px = static_cast<int>(x0); px < src->w && px < x1; ++px) {
          double wgt = wy * (std::min<double>(px + 1, x1) - std::max<double>(px, x0));
          Uint32 v = row[px];
          // Channels are summed by byte position, which works because both surfaces have the same
          // pixel format.
          for (int c = 0; c < 4; ++c) sum[c] += wgt * ((v >> (8 * c)) & 0xFF);
          weight += wgt;
        }
      }
      Uint32 v = 0;
      for (int c = 0; c < 4; ++c)
        v |= static_cast<Uint32>(std::lround(weight > 0 ? sum[c] / weight : 0)) << (8 * c);
      out[x] = v;
    }
  }
  SDL_UnlockSurface(dst);
  SDL_UnlockSurface(src);
  return dst;
}

}  // namespace

bool ScreenCapture::savePng(const std::string& path, int width) const {
  if (!surface_) return false;
  // Zero, a negative width or one not below the surface's saves at full size; a picture is never
  // enlarged.
  if (width <= 0 || width >= surface_->w) return IMG_SavePNG(surface_, path.c_str()) == 0;
  int height = static_cast<int>(std::lround(static_cast<double>(width) * surface_->h / surface_->w));
  // On a very wide surface the height can round to 0, and a picture needs at least one row.
  SDL_Surface* small = shrink(surface_, width, std::max(1, height));
  if (!small) return false;
  bool ok = IMG_SavePNG(small, path.c_str()) == 0;
  SDL_FreeSurface(small);
  return ok;
}

bool saveScreenshot(World& world, const std::string& pngPath, std::shared_ptr<const AssetSource> assets,
                    int width) {
  ScreenCapture capture;
  if (!capture.valid()) {
    world.log().error(std::string("screenshot: no software renderer: ") + SDL_GetError());
    return false;
  }
  // Must follow the valid() check, since renderer() dereferences the pointer, and precede draw(),
  // since the font is looked up when text is first drawn.
  capture.renderer().setAssets(std::move(assets));
  capture.draw(world);
  if (!capture.savePng(pngPath, width)) {
    world.log().error("screenshot: cannot write " + pngPath + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
