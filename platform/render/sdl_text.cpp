/*
 * Draws labels by rendering each string once with SDL_ttf and copying the kept texture afterwards.
 * draw() picks a pixel size and asks run() for the texture; on a cache miss run() renders it with
 * font(), which opens that size from bytes readFont() loads on first need. draw() then places,
 * tints and copies it. endFrame() advances the counter that dates the cached runs and frees stale
 * ones, so it belongs after a frame's draws, once per frame.
 */
#include "platform/render/sdl_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/data/file_asset_source.h"

namespace engine {

namespace {
constexpr const char* kFontName = "DejaVuSans.ttf";
constexpr long kKeepFrames = 300;
constexpr int kMinPixels = 6, kMaxPixels = 400;
}  // namespace

SdlText::SdlText(SDL_Renderer* renderer) : renderer_(renderer) {
  if (TTF_Init() != 0) fontMissing_ = true;  // reported on first use
}

SdlText::~SdlText() {
  // The textures need renderer_ still alive here, and the fonts must be closed before SDL_ttf
  // shuts down.
  for (auto& [k, r] : runs_)
    if (r.texture) SDL_DestroyTexture(r.texture);
  for (auto& [s, f] : fonts_)
    if (f) TTF_CloseFont(f);
  TTF_Quit();
}

void SdlText::readFont() {
  const std::string inAssets = std::string("fonts/") + kFontName;
  std::vector<std::pair<std::shared_ptr<const AssetSource>, std::string>> places;
  if (assets_) places.emplace_back(assets_, inAssets);
  // A desktop's assets carry none: the system's, which the package depends on.
  places.emplace_back(std::make_shared<FileAssetSource>("/usr/share/fonts/truetype"),
                      std::string("dejavu/") + kFontName);
  // The first place that yields bytes wins; if none does, fontBytes_ stays empty and font() marks
  // the font missing.
  for (auto& [source, path] : places)
    if ((fontBytes_ = source->read(path))) {
      fontWhere_ = source->where() + "/" + path;
      return;
    }
}

TTF_Font* SdlText::font(int px, Log* log) {
  if (auto it = fonts_.find(px); it != fonts_.end()) return it->second;
  if (!fontBytes_ && !fontMissing_) readFont();
  TTF_Font* f = nullptr;
  // The 1 makes SDL_ttf close the stream along with the font; the bytes themselves stay in
  // fontBytes_.
  if (!fontMissing_ && fontBytes_)
    f = TTF_OpenFontRW(SDL_RWFromConstMem(fontBytes_->data(), static_cast<int>(fontBytes_->size())), 1, px);
  if (!f && !fontMissing_) {
    fontMissing_ = true;  // one line, not one per label per frame
    if (log)
      log->error(!fontBytes_
                     ? std::string("no font found (") + kFontName + "); text is not drawn"
                     : "font " + fontWhere_ + " cannot be opened: " + TTF_GetError());
  }
  // After a failure no new size is tried, while sizes already in fonts_ are still returned above.
  if (fontMissing_) return nullptr;
  fonts_[px] = f;
  return f;
}

SdlText::Run* SdlText::run(const TextDraw& t, int px, Log* log) {
  // 0 means a single line, so a wrapped box narrower than a pixel is raised to 1 to stay wrapped.
  int wrap = t.wrap ? std::max(1, static_cast<int>(t.box.w)) : 0;
  auto key = std::make_tuple(t.text, px, wrap, static_cast<int>(t.alignment));
  if (auto it = runs_.find(key); it != runs_.end()) {
    it->second.lastFrame = frame_;
    // A run that failed to render stays cached with a null texture, so it is not tried again every
    // frame.
    return it->second.texture ? &it->second : nullptr;
  }
  TTF_Font* f = font(px, log);
  if (!f) return nullptr;
  // White lets draw() tint the texture to any colour, which is why colour is not part of the key.
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s;
  if (wrap) {
    // Alignment is a setting of the font, shared by all runs of this size, so it is set before
    // each wrapped rendering.
    TTF_SetFontWrappedAlign(f, t.alignment == TextAlignment::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : t.alignment == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                     : TTF_WRAPPED_ALIGN_CENTER);
    s = TTF_RenderUTF8_Blended_Wrapped(f, t.text.c_str(), white, static_cast<Uint32>(wrap));
  } else {
    s = TTF_RenderUTF8_Blended(f, t.text.c_str(), white);
  }
  Run r;
  r.lastFrame = frame_;
  ++rasterised_;
  if (s) {
    r.texture = SDL_CreateTextureFromSurface(renderer_, s);
    r.w = s->w;
    r.h = s->h;
    SDL_FreeSurface(s);
    if (r.texture) SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
  }
  // Map entries do not move when others are added, so the pointer holds until endFrame() erases
  // the run.
  auto& stored = runs_[key] = r;
  return stored.texture ? &stored : nullptr;
}

void SdlText::draw(const TextDraw& t, Log* log) {
  // A size of 3 is drawn at 6 pixels; only sizes below 1 are dropped.
  int px = std::clamp(static_cast<int>(std::lround(t.pixelSize)), kMinPixels, kMaxPixels);
  if (t.pixelSize < 1) return;  // too small to read: not drawn
  Run* r = run(t, px, log);
  if (!r) return;
  float x, y;
  // A box of zero size is an anchor point (world text).
  bool inBox = t.box.w > 0 || t.box.h > 0;
  float left = t.box.x, width = t.box.w;
  // With an anchor at x = 100 and a run 60 wide, Left starts at 100, Right at 40 and centred at
  // 70.
  switch (t.alignment) {
    case TextAlignment::Left:
      x = left;
      break;
    case TextAlignment::Right:
      x = left + width - r->w;
      break;
    default:
      x = left + (width - r->w) * 0.5f;
      break;
  }
  y = inBox ? t.box.y + (t.box.h - r->h) * 0.5f : t.box.y - r->h * 0.5f;
  // Labels with the same text share one texture, so the tint is set on every draw and never
  // carried over from the last.
  SDL_SetTextureColorMod(r->texture, static_cast<Uint8>(std::clamp(t.color.r, 0.0f, 1.0f) * 255),
                         static_cast<Uint8>(std::clamp(t.color.g, 0.0f, 1.0f) * 255),
                         static_cast<Uint8>(std::clamp(t.color.b, 0.0f, 1.0f) * 255));
  SDL_SetTextureAlphaMod(r->texture, static_cast<Uint8>(std::clamp(t.color.a, 0.0f, 1.0f) * 255));
  SDL_FRect dst{x, y, static_cast<float>(r->w), static_cast<float>(r->h)};
  if (t.angleDegrees == 0) {
    SDL_RenderCopyF(renderer_, r->texture, nullptr, &dst);
  } else {
    // The pivot is relative to dst's corner: a centred 60 × 20 run on an anchor point turns about
    // (30, 10), its middle.
    SDL_FPoint pivot{t.box.x - x, t.box.y - y};  // turn about the anchor point
    SDL_RenderCopyExF(renderer_, r->texture, nullptr, &dst, t.angleDegrees, &pivot, SDL_FLIP_NONE);
  }
}

void SdlText::endFrame() {
  ++frame_;
  for (auto it = runs_.begin(); it != runs_.end();) {
    // A run last drawn in frame 10 survives until the counter reaches 311.
    if (frame_ - it->second.lastFrame > kKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = runs_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
