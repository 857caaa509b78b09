// What the flight scenes show, headless: the camera keeps the plane in the middle, and
// the tiled ground or sky covers the whole view wherever the plane has gone, so the motion never runs off the edge of the pattern.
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

TYPED_TEST(FlightScene, CameraFollowsThePlaneAndTheTilesCoverTheViewWhereverItGoes) {
  engine::Camera* camera = this->run.world().mainCamera();
  ASSERT_NE(camera, nullptr);
  float halfHeight = camera->orthographicSize;
  float halfWidth = halfHeight * camera->aspect();
  engine::GameObject* field = this->run.find("Background");
  ASSERT_NE(field, nullptr);
  for (Vec2 at : {Vec2{0, 0}, Vec2{59, -61}, Vec2{1234.5f, 987.25f}, Vec2{-4321, 60}, Vec2{-0.01f, 180}}) {
    SCOPED_TRACE(::testing::Message() << at.x << ", " << at.y);
    // The plane is put there; the camera follows it, the field follows the camera.
    this->during([&] { this->planeBody().setPosition(at); });
    this->run.frames(1);
    Vec2 eye = camera->gameObject().position().xy();
    EXPECT_NEAR(eye.x, this->planeAt().x, 1e-3);
    EXPECT_NEAR(eye.y, this->planeAt().y, 1e-3);
    at = eye;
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
