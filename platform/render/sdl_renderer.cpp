#include "platform/render/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/camera.h"
#include "platform/core/world.h"
#include "platform/render/sdl_text.h"

namespace engine {

namespace {
Uint8 channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Two triangles that together cover an axis-aligned box in one colour, and (for a
// picture) show all of it the right way or mirrored: what SDL can fill or copy as a
// rectangle, far faster than it rasterises triangles without a GPU.
struct Box {
  SDL_Rect rect;  // the pixels whose centres the triangles cover
  SDL_RendererFlip flip;
};

bool asBox(const DrawVertex* v, bool textured, Box& out) {
  float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
  for (int i = 1; i < 6; ++i) {
    x0 = std::min(x0, v[i].position.x);
    x1 = std::max(x1, v[i].position.x);
    y0 = std::min(y0, v[i].position.y);
    y1 = std::max(y1, v[i].position.y);
  }
  constexpr float kEps = 1e-3f, kUvEps = 1e-4f;
  if (x1 - x0 < kEps || y1 - y0 < kEps) return false;
  int corners[6];
  for (int i = 0; i < 6; ++i) {
    float x = v[i].position.x, y = v[i].position.y;
    bool left = std::fabs(x - x0) < kEps, right = std::fabs(x - x1) < kEps;
    bool top = std::fabs(y - y0) < kEps, bottom = std::fabs(y - y1) < kEps;
    if (!(left || right) || !(top || bottom)) return false;
    if (!(v[i].color == v[0].color)) return false;
    corners[i] = (right ? 1 : 0) | (bottom ? 2 : 0);
  }
  // Each triangle three different corners; both cut along the same diagonal, so the
  // corners they leave out are opposite.
  auto missing = [&](int t) {
    int a = corners[t], b = corners[t + 1], c = corners[t + 2];
    if (a == b || b == c || a == c) return -1;
    return 6 - a - b - c;
  };
  int m0 = missing(0), m1 = missing(3);
  if (m0 < 0 || m1 < 0 || (m0 ^ m1) != 3) return false;
  out.flip = SDL_FLIP_NONE;
  if (textured) {
    // The picture's left and top edges sit where the first vertex says.
    float uLeft = (corners[0] & 1) ? 1 - v[0].uv.x : v[0].uv.x;
    float vTop = (corners[0] & 2) ? 1 - v[0].uv.y : v[0].uv.y;
    if (!(std::fabs(uLeft) < kUvEps || std::fabs(uLeft - 1) < kUvEps)) return false;
    if (!(std::fabs(vTop) < kUvEps || std::fabs(vTop - 1) < kUvEps)) return false;
    for (int i = 0; i < 6; ++i) {
      float u = (corners[i] & 1) ? 1 - uLeft : uLeft, w = (corners[i] & 2) ? 1 - vTop : vTop;
      if (std::fabs(v[i].uv.x - u) > kUvEps || std::fabs(v[i].uv.y - w) > kUvEps) return false;
    }
    out.flip = static_cast<SDL_RendererFlip>((uLeft > 0.5f ? SDL_FLIP_HORIZONTAL : 0) |
                                             (vTop > 0.5f ? SDL_FLIP_VERTICAL : 0));
  }
  // Pixel i is inside when its centre i + 0.5 is, as for the triangles.
  auto edge = [](float p) { return static_cast<int>(std::ceil(p - 0.5f)); };
  out.rect = {edge(x0), edge(y0), edge(x1) - edge(x0), edge(y1) - edge(y0)};
  return true;
}

void fillBox(SDL_Renderer* target, const Box& box, Color32 color, SDL_Texture* tex) {
  if (box.rect.w <= 0 || box.rect.h <= 0 || color.a == 0) return;
  if (tex) {
    SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(tex, color.a);
    SDL_RenderCopyEx(target, tex, nullptr, &box.rect, 0, nullptr, box.flip);
    // Geometry tints by its vertices alone.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return;
  }
  SDL_SetRenderDrawColor(target, color.r, color.g, color.b, color.a);
  // An opaque fill is a plain copy of one colour; geometry without a picture blends by
  // the draw mode, so it goes back to blending.
  if (color.a == 255) SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(target, &box.rect);
  if (color.a == 255) SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
}
// Pixels whose centres lie inside the area, as for the shapes; an empty area paints nothing.
void setClip(SDL_Renderer* target, const std::optional<Rect>& area) {
  if (!area) {
    SDL_RenderSetClipRect(target, nullptr);
    return;
  }
  auto edge = [](float p) { return static_cast<int>(std::ceil(p - 0.5f)); };
  int x0 = edge(area->x), y0 = edge(area->y);
  int w = std::max(0, edge(area->x + area->w) - x0), h = std::max(0, edge(area->y + area->h) - y0);
  // SDL takes a rect of no size as "no clipping": one pixel off the screen stands in for it.
  SDL_Rect r = w > 0 && h > 0 ? SDL_Rect{x0, y0, w, h} : SDL_Rect{-2, -2, 1, 1};
  SDL_RenderSetClipRect(target, &r);
}
}  // namespace

Renderer::Renderer(SDL_Renderer* target)
    : target_(target), text_(std::make_unique<SdlText>(target)) {}

Renderer::~Renderer() {
  text_.reset();
  for (auto& [p, t] : textures_)
    if (t) SDL_DestroyTexture(t);
}

void Renderer::setAssets(std::shared_ptr<const AssetSource> assets) { text_->setAssets(std::move(assets)); }

SDL_Texture* Renderer::texture(const AssetPath& picture, Log* log) {
  auto key = std::make_pair(picture.source.get(), picture.relative);
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  SDL_Texture* t = nullptr;
  std::optional<std::string> bytes = picture.read();
  if (bytes)
    t = IMG_LoadTexture_RW(target_, SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
  if (t)
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  else if (log)
    log->error("picture " + picture.relative + " cannot be loaded: " +
               (bytes ? std::string(IMG_GetError()) : "no such file in the assets"));
  textures_[key] = t;
  return t;
}

void Renderer::draw(World& world) {
  buildDrawList(world, frame_);
  draw(frame_, &world.log());
}

void Renderer::draw(const DrawList& list, Log* log) {
  // SDL would scale a logical screen piece by piece, its rectangles by one rounding rule
  // and its triangles by another, which leaves seams of background between the parts of
  // one shape (a rounded rectangle's boxes and corners) at any scale but 1. So the
  // screen is placed on the target's pixels here, as SDL's logical size places it, and
  // painted there at a scale of 1, where boxes and triangles cover the same pixels.
  int logicalW = 0, logicalH = 0, outW = 0, outH = 0;
  SDL_RenderGetLogicalSize(target_, &logicalW, &logicalH);
  placement_ = {};
  if (logicalW > 0 && logicalH > 0 && SDL_GetRendererOutputSize(target_, &outW, &outH) == 0 &&
      (outW != logicalW || outH != logicalH)) {
    float sx = static_cast<float>(outW) / logicalW, sy = static_cast<float>(outH) / logicalH;
    placement_.scale = std::min(sx, sy);
    // Centred on the long side, in whole pixels, as SDL letterboxes.
    placement_.x = std::floor((outW - std::floor(logicalW * placement_.scale)) * 0.5f);
    placement_.y = std::floor((outH - std::floor(logicalH * placement_.scale)) * 0.5f);
    SDL_RenderSetLogicalSize(target_, 0, 0);
    paint(list, log);
    SDL_RenderSetLogicalSize(target_, logicalW, logicalH);  // taps are mapped through it
    return;
  }
  paint(list, log);
}

void Renderer::paint(const DrawList& list, Log* log) {
  // Black bars around the screen when the window's shape differs from it.
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
  SDL_RenderClear(target_);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  const Color& bg = list.clearColor;
  SDL_SetRenderDrawColor(target_, channel(bg.r), channel(bg.g), channel(bg.b), 255);
  {
    Rect r = placement_.at(Rect{0, 0, static_cast<float>(kScreenWidth), static_cast<float>(kScreenHeight)});
    auto edge = [](float p) { return static_cast<int>(std::ceil(p - 0.5f)); };
    SDL_Rect screen{edge(r.x), edge(r.y), edge(r.x + r.w) - edge(r.x), edge(r.y + r.h) - edge(r.y)};
    SDL_RenderFillRect(target_, &screen);
  }
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);

  std::vector<SDL_Vertex>& batch = batch_;
  std::optional<Rect> clip;
  for (const DrawCommand& c : list.commands) {
    if (c.clip != clip) {
      clip = c.clip;
      setClip(target_, clip ? std::optional<Rect>(placement_.at(*clip)) : std::nullopt);
    }
    if (c.kind == DrawCommand::Kind::Text) {
      if (placement_.scale == 1 && placement_.x == 0 && placement_.y == 0) {
        text_->draw(c.text, log);
      } else {
        // Rendered at the target's size, so it stays sharp.
        TextDraw t = c.text;
        t.box = placement_.at(t.box);
        t.pixelSize *= placement_.scale;
        text_->draw(t, log);
      }
      continue;
    }
    SDL_Texture* tex = nullptr;
    if (!c.texture.empty()) tex = texture(c.texture, log);
    // Boxes go through SDL's rectangle paths; the triangles between them, in painting
    // order, as one geometry call per run. SDL's software renderer blends a triangle
    // through a scratch surface of the triangle's size, so triangles of opaque colour go
    // in runs of their own, unblended. A picture that failed to load shows as its tinted
    // box, so the object is still seen.
    bool batchOpaque = false;
    auto flush = [&] {
      if (batch.empty()) return;
      if (batchOpaque) SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
      SDL_RenderGeometry(target_, tex, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
      if (batchOpaque) SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
      batch.clear();
    };
    // Corners on whole pixels: SDL's software rasteriser sizes a triangle's pixels from
    // its corners' fractions and drops the last column or row of some, where the next
    // part of the same shape does not begin, which shows as a seam of what lies behind.
    // Each corner goes to the edge of the first pixel whose centre lies past it, so a box
    // covers exactly the pixels whose centres it covered, and parts that share a corner
    // still share it.
    auto edge = [](float p) { return std::ceil(p - 0.5f); };
    placed_ = c.vertices;
    for (DrawVertex& pv : placed_) {
      Vec2 p = placement_.at(pv.position);
      pv.position = {edge(p.x), edge(p.y)};
    }
    const std::vector<DrawVertex>& v = placed_;
    std::size_t i = 0;
    Box box;
    while (i + 3 <= v.size()) {
      if (i + 6 <= v.size() && asBox(&v[i], tex != nullptr, box)) {
        flush();
        fillBox(target_, box, v[i].color, tex);
        i += 6;
        continue;
      }
      bool opaque = !tex && v[i].color.a == 255 && v[i + 1].color.a == 255 && v[i + 2].color.a == 255;
      if (opaque != batchOpaque) {
        flush();
        batchOpaque = opaque;
      }
      for (std::size_t k = i; k < i + 3; ++k)
        batch.push_back({{v[k].position.x, v[k].position.y},
                         {v[k].color.r, v[k].color.g, v[k].color.b, v[k].color.a},
                         {v[k].uv.x, v[k].uv.y}});
      i += 3;
    }
    flush();
  }
  if (clip) setClip(target_, std::nullopt);
  text_->endFrame();
}

}  // namespace engine
