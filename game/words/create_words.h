// CreateWords: one level of the word puzzle. Every frame a fresh press is turned into a
// 2D point query under the pointer: a tap on one of the level's tiles "1".."12" sends it
// from its home slot to the answer cursor (or, for the last tile placed, back home), and
// a tap on "CheckLevelButton" checks the answer row.
//
// The answer is a list of tile names, not letters: two tiles showing the same letter are
// not interchangeable. The answer row is a stack: tiles join at the cursor, which moves
// SLOT_SPACING along +x, and only the last one placed can be taken back.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/refs.h"

namespace game::words {

class GameManagerX;

class CreateWords : public engine::Component {
 public:
  // World units between answer slots.
  static constexpr float SLOT_SPACING = 0.75f;
  // A placed tile lies SLOT_SPACING left of the cursor; a little more than that finds
  // the last one placed and no earlier one.
  static constexpr float TAKE_BACK_REACH = 0.79f;

  // State of tile "k": 0 at home, 1 in the answer row.
  float Count1 = 0, Count2 = 0, Count3 = 0, Count4 = 0, Count5 = 0, Count6 = 0;
  float Count7 = 0, Count8 = 0, Count9 = 0, Count10 = 0, Count11 = 0, Count12 = 0;
  // Home slot of tile "k" in the letter row.
  engine::ObjectRef Position1, Position2, Position3, Position4, Position5, Position6;
  engine::ObjectRef Position7, Position8, Position9, Position10, Position11, Position12;
  // The answer cursor: where the next tile goes.
  engine::ObjectRef WordLength1;
  // Tiles in the answer row (set to 0 by a completed check).
  float TotalCount = 0;
  // The answer, tile names in order; its length is the answer row's capacity.
  std::vector<std::string> WinCode1;
  // Tiles in the answer row, in the order placed.
  std::vector<std::string> WinCheck1;
  engine::ObjectRef LevelFinishUI;
  // Raised on every tap that hits a collider; nothing reads it.
  float Temp = 0;

  // Reports references the scene left unset, once.
  void onCreate() override;
  void onUpdate() override;
  // Checks a full answer row; a row that is not full does nothing.
  void CheckLevel();

  float& count(int tile);                 // tile 1..12
  engine::ObjectRef& homeSlot(int tile);  // tile 1..12

 private:
  void tapTile(engine::GameObject& tile, int number);
  void levelComplete();
  GameManagerX* manager();
  void moveCursor(float dx);
};

}  // namespace game::words
