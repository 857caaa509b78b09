#include "game/words/create_words.h"

#include <algorithm>
#include <array>

#include "game/shared/panels.h"
#include "game/words/game_manager_x.h"
#include "game/words/words_names.h"
#include "platform/core/camera.h"
#include "platform/core/world.h"
#include "platform/physics2d/physics2d.h"

namespace game::words {

float& CreateWords::count(int tile) {
  // The table holds member addresses, so the returned reference writes to the real field. The
  // index is not checked: tile must be 1..12, as tileNumber gives for a valid name.
  std::array<float*, kTileCount> counts = {&Count1, &Count2, &Count3, &Count4,  &Count5,  &Count6,
                                           &Count7, &Count8, &Count9, &Count10, &Count11, &Count12};
  return *counts[tile - 1];
}

engine::ObjectRef& CreateWords::homeSlot(int tile) {
  std::array<engine::ObjectRef*, kTileCount> slots = {
      &Position1, &Position2, &Position3, &Position4,  &Position5,  &Position6,
      &Position7, &Position8, &Position9, &Position10, &Position11, &Position12};
  return *slots[tile - 1];
}

void CreateWords::onCreate() {
  auto report = [this](const std::string& field) { reportUnset(*this, "CreateWords." + field); };
  for (int k = 1; k <= kTileCount; ++k)
    if (!homeSlot(k)) report("Position" + std::to_string(k));
  if (!WordLength1) report("WordLength1");
  if (!LevelFinishUI) report("LevelFinishUI");
  if (WinCode1.empty()) report("WinCode1");
}

void CreateWords::onUpdate() {
  engine::World& w = world();
  if (!w.input().pointerDown()) return;
  engine::Camera* camera = w.mainCamera();
  if (!camera) return;
  engine::Vec2 point = camera->screenToWorld(w.input().pointerPosition()).xy();
  // A zero direction is a point query: the collider under the pointer.
  engine::RaycastHit2D hit = engine::Physics2D::raycast(w, point, {0, 0});
  if (!hit) return;
  engine::GameObject& object = *hit.object;
  w.log().info(object.name());
  Temp += 1;
  if (int tile = tileNumber(object.name())) tapTile(object, tile);
  if (object.name() == kCheckObject) CheckLevel();
}

void CreateWords::tapTile(engine::GameObject& tile, int number) {
  engine::GameObject* cursor = WordLength1.get();
  engine::GameObject* home = homeSlot(number).get();
  if (!cursor || !home) return;  // reported at creation
  float& state = count(number);
  if (state > 0 && tile.position().x > cursor->position().x - TAKE_BACK_REACH) {
    state -= 1;
    TotalCount -= 1;
    moveCursor(-SLOT_SPACING);
    tile.setPosition(home->position());
    auto it = std::find(WinCheck1.begin(), WinCheck1.end(), tile.name());
    if (it != WinCheck1.end()) WinCheck1.erase(it);
  } else if (state == 0 && TotalCount < static_cast<float>(WinCode1.size()) &&
             WinCheck1.size() < WinCode1.size()) {
    // A completed check sets TotalCount to 0 but leaves its tiles in the row: the row
    // itself decides whether there is a slot left, so no tile lands past its end.
    state += 1;
    TotalCount += 1;
    tile.setPosition(cursor->position());
    moveCursor(SLOT_SPACING);
    WinCheck1.push_back(tile.name());
  }
}

void CreateWords::moveCursor(float dx) {
  engine::GameObject* cursor = WordLength1.get();
  engine::Vec3 p = cursor->position();
  cursor->setPosition({p.x + dx, p.y, p.z});
}

void CreateWords::CheckLevel() {
  // TotalCount changes in whole steps, so the exact float comparison holds. The second test keeps
  // an empty answer from ever being checked.
  if (TotalCount != static_cast<float>(WinCode1.size()) || TotalCount <= 0) return;
  int matching = 0;
  // Every wrong position asks for the incorrect-answer panel; a right answer sets
  // TotalCount to 0, which ends the comparison.
  for (std::size_t i = 0; static_cast<float>(i) < TotalCount && i < WinCode1.size(); ++i) {
    if (i < WinCheck1.size() && WinCode1[i] == WinCheck1[i]) {
      if (++matching == static_cast<int>(WinCode1.size())) levelComplete();
    } else {
      world().log().info("Level Incomplete!!!!!");
      if (GameManagerX* m = manager()) m->IncorrectAnswerEnable();
    }
  }
}

void CreateWords::levelComplete() {
  world().log().info("Level Complete!!!!!");
  showPanels({LevelFinishUI});
  // With zero here, CheckLevel returns at its first test, so pressing the check object again at
  // once does not complete the level twice.
  TotalCount = 0;
  GameManagerX* m = manager();
  if (!m) return;
  // Completing level k (stored k - 1) asks through Ad k; the last one also ends the
  // puzzle. The number is read afresh for each test.
  using Ad = void (GameManagerX::*)();
  static constexpr std::array<Ad, kLevelCount> kAds = {
      &GameManagerX::Ad1, &GameManagerX::Ad2, &GameManagerX::Ad3, &GameManagerX::Ad4,
      &GameManagerX::Ad5, &GameManagerX::Ad6, &GameManagerX::Ad7};
  engine::SettingsStore& store = world().store();
  // ThankYou deletes the key, which then reads as 0, but the loop is on its last pass by then and
  // cannot match again.
  for (int stored = 0; stored < kLevelCount; ++stored) {
    if (store.getInt(kLevelsKey) != stored) continue;
    (m->*kAds[stored])();
    if (stored == kLevelCount - 1) m->ThankYou();
  }
}

GameManagerX* CreateWords::manager() { return kManager.find(*this); }

}  // namespace game::words
