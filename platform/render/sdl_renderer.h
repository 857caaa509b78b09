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
  // a screenshot surface has it).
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

  SDL_Renderer* target_;
  std::unique_ptr<SdlText> text_;
  // By source and path; null: failed to load, reported once.
  std::map<std::pair<const AssetSource*, std::string>, SDL_Texture*> textures_;
  std::vector<SDL_Vertex> batch_;                  // kept between frames: no allocation per frame
};

}  // namespace engine
