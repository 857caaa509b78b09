// The ball catcher's end panels drawn through SDL's software renderer (no display): they
// cover the level whole, so the basket, which stands just above their buttons, is not
// seen through them or over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/camera.h"
#include "platform/render/sdl_screenshot.h"
#include "tests/game/balls/balls_run.h"

namespace balls_test {
namespace {

struct EndCase {
  const char* panel;
  bool miss;  // the player lets the balls fall (a loss) or catches them (a win)
};

class BallsEndPanel : public ::testing::TestWithParam<EndCase> {};

// How many pixels of the screen around the basket change when the basket is hidden.
int pixelsTheBasketPaints(BallsRun& run, engine::ScreenCapture& screen) {
  engine::GameObject* basket = run.world().findObject("Catcher");
  const engine::Camera* camera = run.world().mainCamera();
  int x0 = 720, y0 = 1280, x1 = 0, y1 = 0;
  for (float dx : {-1.0f, 1.0f})
    for (float dy : {-0.6f, 0.6f}) {
      engine::Vec3 at = camera->worldToScreen(basket->transformPoint({dx, dy, 0}));
      x0 = std::min(x0, static_cast<int>(at.x));
      x1 = std::max(x1, static_cast<int>(at.x));
      y0 = std::min(y0, static_cast<int>(at.y));
      y1 = std::max(y1, static_cast<int>(at.y));
    }
  auto grab = [&] {
    screen.draw(run.world());
    std::vector<engine::Color32> out;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) out.push_back(screen.pixel(x, y));
    return out;
  };
  std::vector<engine::Color32> with = grab();
  basket->setActive(false);
  std::vector<engine::Color32> without = grab();
  basket->setActive(true);
  int changed = 0;
  for (std::size_t i = 0; i < with.size(); ++i) changed += !(with[i] == without[i]);
  return changed;
}

TEST_P(BallsEndPanel, HidesTheBasketWhole) {
  BallsRun run("Level1");
  engine::ScreenCapture screen;
  ASSERT_TRUE(screen.valid());
  run.frames(1);
  EXPECT_GT(pixelsTheBasketPaints(run, screen), 1000) << "in play the basket is seen";
  ASSERT_TRUE(run.steerUntil(GetParam().miss, [&] { return run.shown(GetParam().panel); }, 90));
  run.frames(1);
  EXPECT_EQ(pixelsTheBasketPaints(run, screen), 0);
}

INSTANTIATE_TEST_SUITE_P(WinAndLose, BallsEndPanel,
                         ::testing::Values(EndCase{"Canvas/Lose", true}, EndCase{"Canvas/Win", false}),
                         [](const auto& info) { return std::string(info.param.miss ? "Lose" : "Win"); });

}  // namespace
}  // namespace balls_test
