// The road game's scene run headless, with what its tests look at.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/road/car_collision.h"
#include "game/road/car_movement.h"
#include "game/road/coins.h"
#include "game/road/game_manager12.h"
#include "game/road/obstacle_layer.h"
#include "game/road/road_components.h"
#include "game/road/road_layer.h"
#include "game/road/score12.h"
#include "game/road/shop_manager.h"
#include "game/shared/shared_components.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/text_label.h"
#include "tests/support/game_run.h"

namespace road_test {

using engine::GameObject;
using engine::test::GameRun;

inline const std::vector<std::string> kGroupNames = {"ConesLeft", "ConesRight", "Chicane", "CoinsAhead", "Wall"};
constexpr float kLaneX = 14;
constexpr float kStartY = 33;

class RoadRun {
 public:
  explicit RoadRun(std::uint64_t seed = 1)
      : run("road", {registerRoadComponents, registerSharedComponents}, {}, seed) {
    for (const char* location : {"Default", "Level Complete"}) run.ads().setCached(location);
    run.ads().setShowConsumes(false);
    run.frames(1);
  }

  GameObject* car() { return run.find("Car"); }
  GameObject* camera() { return run.find("Main Camera"); }
  engine::Rigidbody2D* carBody() { return car()->getComponent<engine::Rigidbody2D>(); }
  engine::Rigidbody2D* cameraBody() { return camera()->getComponent<engine::Rigidbody2D>(); }
  game::CarMovement* movement() { return car()->getComponent<game::CarMovement>(); }
  game::CameraMovement* cameraMovement() { return camera()->getComponent<game::CameraMovement>(); }
  game::CarCollision* lives() { return car()->getComponent<game::CarCollision>(); }
  GameObject* manager() { return run.find("GameManager"); }
  game::GameManager12* gameManager() { return manager()->getComponent<game::GameManager12>(); }
  game::Score12* score() { return manager()->getComponent<game::Score12>(); }
  game::ShopManager* shop() { return manager()->getComponent<game::ShopManager>(); }
  float timeScale() { return run.world().time().timeScale(); }
  int stored(const char* key) { return run.store().getInt(key); }
  // A label's text whether or not its panel is shown.
  std::string text(const std::string& path) {
    GameObject* o = run.world().findPath(path);
    auto* l = o ? o->getComponent<engine::TextLabel>() : nullptr;
    return l ? l->text() : "<no label at " + path + ">";
  }

  void start() { run.click("PlayButton"); }
  // Puts the car somewhere at once (the body and the object).
  void place(float x, float y) { carBody()->setPosition({x, y}); }
  // A tap on the road, away from every button.
  void tapRoad() { run.tap(360, 1200); }

  // Copies of the road piece and the scene's own, lowest first.
  std::vector<GameObject*> roadPieces() { return named({"Road"}); }
  // Obstacle groups in the scene (shown or hidden), lowest first.
  std::vector<GameObject*> groups() { return named(kGroupNames); }
  int showCount(const std::string& location) {
    auto calls = run.adCalls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), "show " + location));
  }
  int errorCount() { return static_cast<int>(run.errors().size()); }

 private:
  std::vector<GameObject*> named(const std::vector<std::string>& names) {
    std::vector<GameObject*> out;
    for (GameObject* o : run.world().roots())
      if (std::find(names.begin(), names.end(), o->name()) != names.end()) out.push_back(o);
    std::sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) { return a->position().y < b->position().y; });
    return out;
  }

 public:
  GameRun run;
};

}  // namespace road_test
