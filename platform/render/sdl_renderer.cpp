#include "platform/render/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "platform/core/camera.h"
#include "platform/core/world.h"
#include "platform/render/sdl_text.h"

namespace engine {

namespace {
Uint8 channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Renderer::Renderer(SDL_Renderer* target)
    : target_(target), text_(std::make_unique<SdlText>(target)) {}

Renderer::~Renderer() {
  text_.reset();
  for (auto& [p, t] : textures_)
    if (t) SDL_DestroyTexture(t);
}

void Renderer::setAssetFolder(const std::string& folder) { text_->setAssetFolder(folder); }

SDL_Texture* Renderer::texture(const std::string& path, Log* log) {
  if (auto it = textures_.find(path); it != textures_.end()) return it->second;
  SDL_Texture* t = IMG_LoadTexture(target_, path.c_str());
  if (t)
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  else if (log)
    log->error("picture " + path + " cannot be loaded: " + IMG_GetError());
  textures_[path] = t;
  return t;
}

void Renderer::draw(World& world) { draw(buildDrawList(world), &world.log()); }

void Renderer::draw(const DrawList& list, Log* log) {
  // Black bars around the screen when the window's shape differs from it.
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
  SDL_RenderClear(target_);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  const Color& bg = list.clearColor;
  SDL_SetRenderDrawColor(target_, channel(bg.r), channel(bg.g), channel(bg.b), 255);
  SDL_Rect screen{0, 0, kScreenWidth, kScreenHeight};
  SDL_RenderFillRect(target_, &screen);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);

  std::vector<SDL_Vertex> verts;
  for (const DrawCommand& c : list.commands) {
    if (c.kind == DrawCommand::Kind::Text) {
      text_->draw(c.text, log);
      continue;
    }
    SDL_Texture* tex = nullptr;
    if (!c.texture.empty()) tex = texture(c.texture, log);
    verts.resize(c.vertices.size());
    for (std::size_t i = 0; i < c.vertices.size(); ++i) {
      const DrawVertex& v = c.vertices[i];
      verts[i] = {{v.position.x, v.position.y},
                  {v.color.r, v.color.g, v.color.b, v.color.a},
                  {v.uv.x, v.uv.y}};
    }
    // A picture that failed to load shows as its tinted box, so the object is still seen.
    SDL_RenderGeometry(target_, tex, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
  }
  text_->endFrame();
}

}  // namespace engine
