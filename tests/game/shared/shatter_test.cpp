// The smash effect through the real engine: a build of its own in a temporary folder,
// pieces flying out, falling under the effect's gravity, turning and fading, then gone.
#include "game/shared/shatter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/runtime/runtime.h"
#include "game/shared/shared_components.h"
#include "platform/ads/ad_test_double.h"
#include "platform/render/sprite_renderer.h"
#include "tests/support/test_folder.h"

namespace {

namespace fs = std::filesystem;

// Each test runs against an engine started on a build that SetUp has just written to a temporary
// folder, so the files must exist before the runtime is made. That is why the runtime sits behind
// a pointer: it is built last in SetUp and destroyed first in TearDown, before its folder goes.
// The tests step frames and read the pieces by name.
class ShatterScene : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = engine::test::testFolder("minigames-shatter");
    fs::remove_all(root_);
    fs::create_directories(root_ / "builds");
    fs::create_directories(root_ / "scenes");
    std::ofstream(root_ / "builds/smash.json")
        << R"({"name": "smash", "title": "Smash", "scenes": [{"name": "Smash", "file": "scenes/smash.json"}]})";
    std::ofstream(root_ / "scenes/smash.json") << R"({"scene": "Smash", "objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
       "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 6.4}]},
      {"name": "Burst", "components": [{"type": "Shatter", "speed": 4, "gravity": 12, "spin": 300, "lifetime": 1}],
       "children": [
         {"name": "Left", "position": [-0.2, 0, 0], "components": [{"type": "SpriteRenderer", "shape": "triangle"}]},
         {"name": "Right", "position": [0.2, 0.1, 0], "components": [{"type": "SpriteRenderer", "shape": "rect"}]}]}]})";
    engine::RuntimeOptions o;
    o.assets = root_;
    o.build = "smash";
    o.ads = &ads_;
    rt_ = std::make_unique<engine::Runtime>(o, std::vector<engine::Runtime::Registrar>{registerSharedComponents});
    std::string error;
    // A fatal failure here makes GoogleTest skip the test body, so no test steps a runtime that
    // never started; TearDown still runs.
    ASSERT_TRUE(rt_->start(error)) << error;
  }
  void TearDown() override {
    rt_.reset();
    fs::remove_all(root_);
  }
  engine::GameObject* piece(const char* name) { return rt_->world().findPath(std::string("Burst/") + name); }

  fs::path root_;
  engine::AdTestDouble ads_;
  std::unique_ptr<engine::Runtime> rt_;
};

TEST_F(ShatterScene, PiecesFlyOutFallByGravityTimesTheStepEachFrameAndFadeThenTheEffectGoes) {
  rt_->frames(1);  // started: the pieces have their speeds
  // Gravity repeats the value in the scene above; change both together.
  const float dt = 1.0f / 60, gravity = 12;
  const std::vector<const char*> names{"Left", "Right"};
  std::vector<std::vector<engine::Vec3>> at(names.size());
  // Round 0 records without stepping, which gives 21 positions, 20 steps apart from first to last.
  for (int f = 0; f <= 20; ++f) {
    if (f > 0) rt_->frames(1);
    for (std::size_t p = 0; p < names.size(); ++p) at[p].push_back(piece(names[p])->localPosition());
  }
  for (std::size_t p = 0; p < names.size(); ++p) {
    SCOPED_TRACE(names[p]);
    const auto& path = at[p];
    // Out from the centre, sideways at a steady speed ...
    float sideways = (path[1].x - path[0].x) / dt;
    // The product is positive only if speed and starting side share a sign: Left, near -0.2, must
    // move towards negative x.
    EXPECT_GT(sideways * path[0].x, 0);
    for (std::size_t i = 1; i < path.size(); ++i) EXPECT_NEAR((path[i].x - path[i - 1].x) / dt, sideways, 1e-2f);
    // ... while the vertical speed drops by gravity times the step every frame.
    for (std::size_t i = 2; i < path.size(); ++i) {
      // Two speeds need three positions, hence the start at 2. The expected change is -12 / 60 =
      // -0.2 a frame.
      float before = (path[i - 1].y - path[i - 2].y) / dt, now = (path[i].y - path[i - 1].y) / dt;
      EXPECT_NEAR(now - before, -gravity * dt, 1e-2f) << "frame " << i;
    }
  }
  // 21 of the lifetime's 60 frames have run, so the fade has begun but is under halfway.
  float alpha = piece("Left")->getComponent<engine::SpriteRenderer>()->color.a;
  EXPECT_LT(alpha, 1.0f);
  EXPECT_GT(alpha, 0.5f);
  // 21 + 40 = 61 frames, just past the one-second lifetime.
  rt_->frames(40);  // a second after the burst
  EXPECT_EQ(rt_->world().findObject("Burst"), nullptr);
}

}  // namespace
