// What the flight scenes show, headless: the tiled ground or sky covers the whole view
// wherever the camera has gone, so the motion never runs off the edge of the pattern.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "platform/core/camera.h"
#include "platform/render/sprite_renderer.h"
#include "tests/game/flight/flight_run.h"

namespace {

using engine::Vec2;
using game::test::Day;
using game::test::FlightRun;
using game::test::Night;

template <class V>
class FlightScene : public ::testing::Test, public FlightRun<V> {};

using Variants = ::testing::Types<Day, Night>;
TYPED_TEST_SUITE(FlightScene, Variants);

TYPED_TEST(FlightScene, BackgroundTilesCoverTheViewWhereverTheCameraGoes) {
  engine::Camera* camera = this->run.world().mainCamera();
  ASSERT_NE(camera, nullptr);
  float halfHeight = camera->orthographicSize;
  float halfWidth = halfHeight * camera->aspect();
  engine::GameObject* field = this->run.find("Background");
  ASSERT_NE(field, nullptr);
  for (Vec2 at : {Vec2{0, 0}, Vec2{59, -61}, Vec2{1234.5f, 987.25f}, Vec2{-4321, 60}, Vec2{-0.01f, 180}}) {
    SCOPED_TRACE(::testing::Message() << at.x << ", " << at.y);
    camera->gameObject().setPosition({at.x, at.y, -10});
    this->run.frames(1);
    float left = std::numeric_limits<float>::max(), right = -left, bottom = left, top = -left;
    for (engine::GameObject* tile : field->children()) {
      if (tile->name().rfind("Tile", 0) != 0) continue;
      auto* sprite = tile->template getComponent<engine::SpriteRenderer>();
      Vec2 c = tile->position().xy();
      left = std::min(left, c.x - sprite->size.x / 2);
      right = std::max(right, c.x + sprite->size.x / 2);
      bottom = std::min(bottom, c.y - sprite->size.y / 2);
      top = std::max(top, c.y + sprite->size.y / 2);
    }
    EXPECT_LE(left, at.x - halfWidth);
    EXPECT_GE(right, at.x + halfWidth);
    EXPECT_LE(bottom, at.y - halfHeight);
    EXPECT_GE(top, at.y + halfHeight);
  }
}

}  // namespace
