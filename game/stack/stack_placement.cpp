// TheStackver2: stopping the moving tile, cutting what overhangs the tile below, and
// the falling rubble piece of a cut.
#include <algorithm>
#include <cmath>

#include "game/stack/the_stack_ver2.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics3d/collider3d.h"
#include "platform/physics3d/rigidbody3d.h"
#include "platform/render/mesh_renderer.h"

namespace game {

using engine::GameObject;
using engine::Vec3;

bool TheStackver2::PlaceTile() {
  GameObject* tile = movingTile();
  if (!tile) return false;
  const Vec3 worldPos = tile->position();
  float& size = isMovingOnX ? stackBounds.x : stackBounds.y;
  const float below = isMovingOnX ? lastTilePosition.x : lastTilePosition.z;
  const float offset = std::fabs(below - (isMovingOnX ? worldPos.x : worldPos.z));
  const float height = static_cast<float>(scoreCount);

  if (offset > ERROR_MARGIN) {
    combo = 0;
    size -= offset;
    if (size <= 0) return false;  // missed the tower completely

    const Vec3 local = tile->localPosition();
    const float middle = isMovingOnX ? local.x : local.z;
    tile->setLocalScale({stackBounds.x, 1, stackBounds.y});
    const Vec3 scale = tile->localScale();
    // The piece sits half the new size away from the tile's centre, on the side of
    // the tile's sign, level with the tile. Across x and z the stack frame and the world
    // agree (the root stays at x = z = 0), so a cut along z is placed from the tile's
    // stack-frame x and z; its height is the tile's world height, since the piece has
    // no parent and the root has descended by then.
    if (isMovingOnX) {
      float x = worldPos.x > 0 ? worldPos.x + size / 2 : worldPos.x - size / 2;
      CreateRubble({x, worldPos.y, worldPos.z}, {offset, 1, scale.z});
      tile->setLocalPosition({(lastTilePosition.x + middle) / 2, height, lastTilePosition.z});
    } else {
      float z = local.z > 0 ? local.z + size / 2 : local.z - size / 2;
      CreateRubble({local.x, worldPos.y, z}, {scale.x, 1, offset});
      tile->setLocalPosition({lastTilePosition.x, height, (lastTilePosition.z + middle) / 2});
    }
  } else {
    ++combo;
    if (combo > COMBO_START_GAIN) {
      size = std::min(size + STACK_BOUNDS_GAIN, BOUNDS_SIZE);
      tile->setLocalScale({stackBounds.x, 1, stackBounds.y});
    }
    tile->setLocalPosition({lastTilePosition.x, height, lastTilePosition.z});
  }

  const Vec3 placed = tile->localPosition();
  secondaryPosition = isMovingOnX ? placed.x : placed.z;
  isMovingOnX = !isMovingOnX;
  return true;
}

void TheStackver2::CreateRubble(Vec3 pos, Vec3 scale) {
  if (audio) audio->play();  // once per piece; a hit makes no sound

  GameObject* piece = engine::createCube(world(), "Rubble");
  piece->addComponent<engine::BoxCollider>();
  piece->setPosition(pos);
  piece->setLocalScale(scale);
  piece->addComponent<engine::Rigidbody>();
  auto* mesh = piece->getComponent<engine::MeshRenderer>();
  mesh->material = stacKMat;
  ColorMesh(*mesh);
}

}  // namespace game
