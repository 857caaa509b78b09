// TheStackver2: set-up, the per-frame step, the slide, taking the next pool tile and
// the game over. The cut itself is in stack_placement.cpp, the colours in
// stack_colors.cpp.
#include "game/stack/the_stack_ver2.h"

#include <cmath>
#include <string>

#include "game/shared/ad_managers.h"
#include "game/shared/game_shell.h"
#include "game/stack/stack_names.h"
#include "platform/core/game_object.h"
#include "platform/core/number_text.h"
#include "platform/core/world.h"
#include "platform/physics3d/rigidbody3d.h"

namespace game {

using engine::GameObject;
using engine::Vec3;
using namespace stack;

void TheStackver2::onStart() {
  GameObject& root = gameObject();
  audio = getComponent<engine::AudioSource>();
  if (audio)
    audio->setClip(otherClip);
  else
    world().log().warning("TheStackver2 on \"" + root.path() +
                          "\": no AudioSource on the stack root; cuts will be silent");

  theStack.assign(root.children().begin(), root.children().end());
  for (engine::ObjectRef& tile : theStack) colorObject(*tile);
  stackIndex = static_cast<int>(theStack.size()) - 1;
  if (theStack.empty()) {
    world().log().error("TheStackver2 on \"" + root.path() +
                        "\": the stack root has no child tiles; nothing to play");
    setEnabled(false);
  }
}

GameObject* TheStackver2::movingTile() const {
  if (stackIndex < 0 || stackIndex >= static_cast<int>(theStack.size())) return nullptr;
  return theStack[stackIndex].get();
}

void TheStackver2::onUpdate() {
  if (gameOver) return;
  if (!movingTile()) {
    // Only bad scene data (a pool tile destroyed from outside) gets here.
    world().log().error("TheStackver2 on \"" + gameObject().path() +
                        "\": the moving tile is gone; the game stops");
    setEnabled(false);
    return;
  }

  if (countPress()) {
    if (count >= 2) {
      if (PlaceTile()) {
        SpawnTile();
        ++scoreCount;
        showScore();
      } else {
        EndGame();
      }
    }
  }
  MoveTile();

  GameObject& root = gameObject();
  float step = engine::clamp01(STACK_MOVING_SPEED * world().time().deltaTime());
  root.setPosition(engine::lerp(root.position(), desiredPosition, step));
}

bool TheStackver2::countPress() {
  const bool overlayUp = startOverlay && startOverlay->activeInHierarchy();
  const bool putAway = overlayWasUp_ && !overlayUp;
  overlayWasUp_ = overlayUp;
  // The start button acts as its press ends, when the pointer is no longer going down,
  // so its press is counted when the overlay goes.
  if (putAway || (!overlayUp && world().input().pointerDown())) {
    ++count;
    return true;
  }
  return false;
}

void TheStackver2::MoveTile() {
  tileTransition += world().time().deltaTime() * tileSpeed;
  float s = std::sin(tileTransition) * BOUNDS_SIZE;
  GameObject* tile = movingTile();
  if (!tile) return;
  float height = static_cast<float>(scoreCount);
  tile->setLocalPosition(isMovingOnX ? Vec3{s, height, secondaryPosition}
                                     : Vec3{secondaryPosition, height, s});
}

void TheStackver2::SpawnTile() {
  GameObject* placed = movingTile();
  if (placed) lastTilePosition = placed->localPosition();
  --stackIndex;
  if (stackIndex < 0) stackIndex = static_cast<int>(theStack.size()) - 1;
  // The score still holds its value before this placement: the placed tile settles at
  // world height 0 and the next moving tile at 1.
  float height = static_cast<float>(scoreCount);
  desiredPosition = {0, -height, 0};

  GameObject* next = movingTile();
  if (!next) return;
  next->setLocalPosition({0, height, 0});
  next->setLocalScale({stackBounds.x, 1, stackBounds.y});
  colorObject(*next);
}

void TheStackver2::EndGame() {
  // Judged against the file, so a better best saved by another window is never lowered.
  world().store().raiseInt(kScoreKey, scoreCount);
  world().log().info("Lose");

  gameOver = true;
  showPanel(*this, "TheStackver2.EndPanel", EndPanel, true);

  // The tile that missed falls off the tower.
  if (GameObject* tile = movingTile(); tile && !tile->getComponent<engine::Rigidbody>())
    tile->addComponent<engine::Rigidbody>();

  // Last, so everything above has taken effect whatever the ad service does.
  askAd(*this, kAdsManager, &AdsManagerStack::RewardedAdsPlay1);
}

void TheStackver2::OnButtonClick(const std::string& sceneName) { world().loadScene(sceneName); }

void TheStackver2::showScore() {
  if (scoreText) scoreText->setText(engine::intText(scoreCount));
}

}  // namespace game
