// TheStackver2: the tile-stacking game itself, on the stack root whose children are
// the tile pool. A tile slides over the tower; each press of the primary pointer
// stops it, cuts off what overhangs the tile below (it falls as a rubble piece) and
// takes the next tile of the pool. A tile that misses the tower completely ends the
// game. Tiles are re-used from the bottom of the tower to its top: no tile is ever
// created or destroyed during a game.
//
// While `startOverlay` shows, presses go to the overlay alone: they place nothing and are
// not counted, so no score can be tapped in behind it. The press that puts it away (the
// start button's) counts as the first press, which places no tile.
//
// Units: positions in world units, y up; the stack frame is the stack root's local
// frame (it differs from the world only in height, since the root stays at x = z = 0).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/refs.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_label.h"

namespace game {

class TheStackver2 : public engine::Component {
 public:
  static constexpr float BOUNDS_SIZE = 3.5f;         // largest tile size, and the slide's amplitude
  static constexpr float STACK_MOVING_SPEED = 5.0f;  // glide rate of the stack root, per second
  static constexpr float ERROR_MARGIN = 0.1f;        // largest offset that is still a hit
  static constexpr float STACK_BOUNDS_GAIN = 0.25f;  // growth of the tile size on a combo hit
  static constexpr int COMBO_START_GAIN = 3;         // hits in a row to exceed before tiles grow

  // --- scene fields, in declared order ---
  int count = 0;  // presses seen; the first one never places a tile
  engine::AudioClip otherClip;
  engine::ComponentRef<engine::TextLabel> scoreText;
  std::array<engine::Color32, 4> gameColors{};  // the gradient's four stops
  engine::ObjectRef EndPanel;
  std::string stacKMat;                     // material name of every rubble piece
  std::vector<engine::ObjectRef> theStack;  // the pool; set-up fills it from the children
  engine::Vec2 stackBounds{BOUNDS_SIZE, BOUNDS_SIZE};  // x: width along x, y: depth along z
  int stackIndex = 0;                                  // entry of theStack that moves
  int scoreCount = 0;                                  // tiles placed; moving tile's height
  int combo = 0;                                       // hits in a row
  float tileTransition = 0;                            // slide phase, radians
  float tileSpeed = 2.5f;                              // radians per second of scaled time
  float secondaryPosition = 0;  // moving tile's coordinate on the axis it does not slide along
  bool isMovingOnX = true;
  bool gameOver = false;
  engine::Vec3 desiredPosition{};                   // world position the stack root glides toward
  engine::Vec3 lastTilePosition{};                  // stack-frame position of the last placed tile
  engine::ComponentRef<engine::AudioSource> audio;  // the stack root's; taken at set-up
  engine::ObjectRef startOverlay;                   // presses count only once it is gone

  void onStart() override;
  void onUpdate() override;

  void MoveTile();
  // Stops the moving tile and cuts it; false when nothing of it is left on the tower.
  bool PlaceTile();
  void SpawnTile();
  void CreateRubble(engine::Vec3 pos, engine::Vec3 scale);
  // Gives every vertex of the mesh the gradient colour of the current score.
  void ColorMesh(engine::MeshRenderer& mesh);
  // The four-stop gradient; t < 0 gives a, and d is never quite reached.
  static engine::Color32 Lerp4(engine::Color32 a, engine::Color32 b, engine::Color32 c,
                               engine::Color32 d, float t);
  void EndGame();
  // Button handler: loads the scene the button names.
  void OnButtonClick(const std::string& sceneName);

  // The tile that slides now, or null if the pool entry is gone.
  engine::GameObject* movingTile() const;

 private:
  void colorObject(engine::GameObject& tile);
  // Counts this frame's press, if there is one to count; true when it counts.
  bool countPress();
  void showScore();

  bool overlayWasUp_ = false;  // startOverlay showed in the last frame
};

}  // namespace game
