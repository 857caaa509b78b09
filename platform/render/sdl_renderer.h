// Renderer: paints a World (or a DrawList) on any SDL_Renderer: a window's, or a
// software renderer drawing into a surface for screenshots. It keeps the textures of
// pictures and text between frames; one Renderer per SDL_Renderer.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Log;
class SdlText;

class Renderer {
 public:
  // The target's logical size should be the 720 × 1280 screen (the window sets it;
  // a screenshot surface has it, or sets it when it stands for a window of another
  // size). A scaled or letterboxed screen is painted in the target's own pixels.
  explicit Renderer(SDL_Renderer* target);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears and paints the whole frame; does not present.
  void draw(World& world);
  void draw(const DrawList& list, Log* log = nullptr);

  // The assets the font is read from first (fonts/DejaVuSans.ttf).
  void setAssets(std::shared_ptr<const AssetSource> assets);
  SDL_Renderer* target() const { return target_; }
  const SdlText& text() const { return *text_; }

 private:
  SDL_Texture* texture(const AssetPath& picture, Log* log);
  void paint(const DrawList& list, Log* log);

  // Where the 720 × 1280 screen lies on the target, in the target's own pixels.
  struct Placement {
    float scale = 1, x = 0, y = 0;
    Vec2 at(Vec2 p) const { return {x + p.x * scale, y + p.y * scale}; }
    Rect at(const Rect& r) const { return {x + r.x * scale, y + r.y * scale, r.w * scale, r.h * scale}; }
  };

  SDL_Renderer* target_;
  std::unique_ptr<SdlText> text_;
  // By source and path; null: failed to load, reported once.
  std::map<std::pair<const AssetSource*, std::string>, SDL_Texture*> textures_;
  std::vector<SDL_Vertex> batch_;                  // kept between frames: no allocation per frame
  std::vector<DrawVertex> placed_;                 // a command's vertices on the target
  DrawList frame_;                                 // the world's frame, its memory kept
  Placement placement_;
};

}  // namespace engine
