// TheStackver2: the colour gradient that runs up the tower.
#include <cmath>
#include <vector>

#include "game/stack/the_stack_ver2.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

using engine::Color32;

void TheStackver2::ColorMesh(engine::MeshRenderer& mesh) {
  float t = std::sin(static_cast<float>(scoreCount) * 0.25f);
  Color32 colour = Lerp4(gameColors[0], gameColors[1], gameColors[2], gameColors[3], t);
  mesh.setColors(std::vector<Color32>(mesh.vertexCount(), colour));
}

Color32 TheStackver2::Lerp4(Color32 a, Color32 b, Color32 c, Color32 d, float t) {
  // The last band divides by 0.66 rather than its width, so d is never reached; the
  // tower's look depends on it, so it stays.
  if (t < 0.33f) return engine::lerpColor(a, b, t / 0.33f);
  if (t < 0.66f) return engine::lerpColor(b, c, (t - 0.33f) / 0.33f);
  return engine::lerpColor(c, d, (t - 0.66f) / 0.66f);
}

void TheStackver2::colorObject(engine::GameObject& tile) {
  if (auto* mesh = tile.getComponent<engine::MeshRenderer>())
    ColorMesh(*mesh);
  else
    world().log().warning("stack tile \"" + tile.path() + "\" has no MeshRenderer to colour");
}

}  // namespace game
