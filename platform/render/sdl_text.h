// Text on SDL_ttf with DejaVu Sans: one font per pixel size, and each run of text
// rendered once into a texture kept while it is drawn (score labels change often, so
// runs not drawn for a while are let go).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/data/asset_source.h"
#include "platform/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Log;

class SdlText {
 public:
  explicit SdlText(SDL_Renderer* renderer);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // Where the font is read: the assets' fonts/ (a phone's carry it), else the system's
  // (fonts-dejavu-core). Set before the first draw.
  void setAssets(std::shared_ptr<const AssetSource> assets) { assets_ = std::move(assets); }

  void draw(const TextDraw& text, Log* log);
  // Drops runs not drawn in the last few hundred frames.
  void endFrame();
  // Runs of text rendered into textures so far: a run drawn again is not rendered again.
  std::size_t runsRasterised() const { return rasterised_; }

 private:
  struct Run {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    long lastFrame = 0;
  };
  TTF_Font* font(int pixelSize, Log* log);
  void readFont();
  Run* run(const TextDraw& t, int pixelSize, Log* log);

  SDL_Renderer* renderer_;
  // Read once; SDL_ttf reads the font from these bytes for as long as it is open.
  std::optional<std::string> fontBytes_;
  std::string fontWhere_;
  std::shared_ptr<const AssetSource> assets_;
  bool fontMissing_ = false;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::tuple<std::string, int, int, int>, Run> runs_;
  long frame_ = 0;
  std::size_t rasterised_ = 0;
};

}  // namespace engine
