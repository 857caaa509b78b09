// Point and ray queries, and presses on objects through the world's frame.
#include "platform/core/camera.h"
#include "tests/physics2d/world2d.h"

namespace engine::test {
namespace {

class PressLog : public Component {
 public:
  // Counts presses instead of setting a flag, so that a tap delivered twice is noticed.
  int presses = 0;
  void onPress() override { ++presses; }
};

using Queries2DTest = World2D;

// No step is run before the queries: colliders must be found as soon as they are made.
TEST_F(Queries2DTest, APointQueryFindsTheColliderUnderThePoint) {
  GameObject* tile = object("7", {1, 1});
  box(tile, {0.5f, 0.5f});
  GameObject* ball = object("Ball", {-2, 0});
  body(ball)->setGravityScale(0);
  circle(ball, 0.5f);
  struct Case {
    Vec2 at;
    GameObject* expected;
  };
  // The tile covers 0.75 to 1.25 on both axes, so 1.3 misses it by 0.05. The point at the ball is
  // about 0.36 from its centre, within the radius of 0.5.
  const Case cases[] = {
      {{1.2f, 0.8f}, tile}, {{-2.3f, 0.2f}, ball}, {{0, 0}, nullptr}, {{1.3f, 1}, nullptr}};
  for (const auto& c : cases) {
    RaycastHit2D hit = Physics2D::overlapPoint(world, c.at);
    EXPECT_EQ(hit.object, c.expected) << c.at.x << ", " << c.at.y;
    // A ray with zero direction is the same query, as the games use it for taps.
    EXPECT_EQ(Physics2D::raycast(world, c.at, {0, 0}).object, c.expected);
  }
  EXPECT_EQ(Physics2D::overlapPoint(world, {-2, 0}).rigidbody, ball->getComponent<Rigidbody2D>());
}

// The object with the smaller z wins, whatever the order in which the two were made; here the one
// at the back is made first.
TEST_F(Queries2DTest, WhereCollidersOverlapTheOneNearestTheCameraWins) {
  GameObject* back = object("Back", {0, 0});
  back->setPosition({0, 0, 1});
  box(back, {4, 4});
  GameObject* front = object("Front", {0, 0});
  front->setPosition({0, 0, -1});
  box(front, {1, 1});
  EXPECT_EQ(Physics2D::overlapPoint(world, {0, 0}).object, front);
  // The front box ends at x = 0.5, so at 1.5 only the back one, which reaches 2, lies under the
  // point.
  EXPECT_EQ(Physics2D::overlapPoint(world, {1.5f, 0}).object, back);
  EXPECT_EQ(physics().overlapPointAll({0, 0}).size(), 2u);
}

TEST_F(Queries2DTest, InactiveAndMovedObjectsAreFoundWhereTheyAreNow) {
  GameObject* tile = object("Tile", {0, 0});
  box(tile);
  // The query has to take the new transform into account by itself, since no step comes between
  // the move and the question.
  tile->setPosition({5, 0, 0});  // no step in between
  EXPECT_FALSE(Physics2D::overlapPoint(world, {0, 0}));
  EXPECT_EQ(Physics2D::overlapPoint(world, {5, 0}).object, tile);
  tile->setActive(false);
  EXPECT_FALSE(Physics2D::overlapPoint(world, {5, 0}));
}

// Both boxes lie on the ray. The nearer one is 1 wide and centred at 3, so the ray meets its left
// side at 2.5 with a normal pointing back toward the start.
TEST_F(Queries2DTest, ARayFindsTheNearestColliderAlongIt) {
  GameObject* near = object("Near", {3, 0});
  box(near);
  GameObject* far = object("Far", {6, 0});
  box(far);
  RaycastHit2D hit = Physics2D::raycast(world, {0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.object, near);
  EXPECT_NEAR(hit.point.x, 2.5f, 0.03f);
  EXPECT_NEAR(hit.distance, 2.5f, 0.03f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
  // The last argument limits the ray's length: 2 ends short of the side at 2.5. The ray straight
  // up meets nothing because both boxes lie to the right.
  EXPECT_FALSE(Physics2D::raycast(world, {0, 0}, {1, 0}, 2));
  EXPECT_FALSE(Physics2D::raycast(world, {0, 0}, {0, 1}));
}

TEST_F(Queries2DTest, NoPhysicsInstalledFindsNothing) {
  // A world of its own, separate from the fixture's, on which installPhysics2D was not called. The
  // queries must answer with an empty hit.
  World bare;
  EXPECT_FALSE(Physics2D::overlapPoint(bare, {0, 0}));
  EXPECT_FALSE(Physics2D::raycast(bare, {0, 0}, {1, 0}));
}

TEST_F(Queries2DTest, APressOverAColliderReachesItsObject) {
  GameObject* cam = world.createObject("Camera");
  cam->setTag("MainCamera");
  cam->setPosition({0, 0, -10});
  cam->addComponent<Camera>();
  GameObject* bottle = object("Bottle", {0, 0});
  box(bottle, {1, 2});
  auto* press = bottle->addComponent<PressLog>();
  GameObject* other = object("Other", {4, 0});
  box(other);
  auto* otherPress = other->addComponent<PressLog>();

  // Input arrives in screen coordinates, so the point is taken through the camera first and the
  // taps below can be given in world units. Down and up are both queued before the one frame that
  // handles them, and together count as one press.
  auto tapAt = [&](Vec2 worldPoint) {
    Vec3 screen = cam->getComponent<Camera>()->worldToScreen({worldPoint, 0});
    world.input().queue({InputEvent::Kind::PointerDown, screen.xy(), ""});
    world.input().queue({InputEvent::Kind::PointerUp, screen.xy(), ""});
    world.runFrame(1.0f / 60, false);
  };
  tapAt({0.2f, 0.8f});
  EXPECT_EQ(press->presses, 1);
  // This point lies between the bottle, which ends at 0.5, and the other box, which begins at 3.5,
  // so neither count may change.
  tapAt({2, 0});
  EXPECT_EQ(press->presses, 1);
  EXPECT_EQ(otherPress->presses, 0);
  tapAt({4, 0.4f});
  EXPECT_EQ(otherPress->presses, 1);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// A world being destroyed leaves its bodies to Box2D, which frees them with itself; a
// callback of that teardown that asks the physics still finds only the colliders not
// yet gone, touching or not.
TEST(Queries2DTeardown, CallbacksWhileTheWorldGoesFindOnlyCollidersStillThere) {
  // Asks the physics from within onDestroy, at a moment when some of the world's objects are
  // already gone and others are not.
  struct Probe : Component {
    std::vector<std::string>* seen;
    void onDestroy() override {
      Physics2D* physics = Physics2D::of(world());
      // Runs from x = -5 to 5 at y = 0. Near starts furthest left and would be hit first if it
      // were still there.
      RaycastHit2D hit = physics->raycast({-5, 0}, {1, 0}, 10);
      seen->push_back("ray " + (hit.object ? hit.object->name() : std::string("none")));
      for (Collider2D* c : physics->overlapPointAll({0, 0})) seen->push_back("point " + c->gameObject().name());
    }
  };
  // Declared outside the block so that it outlives the world, whose destruction writes into it.
  std::vector<std::string> seen;
  {
    World world;
    installPhysics2D(world);
    auto boxAt = [&](const char* name, Vec2 at, bool dynamic) {
      GameObject* o = world.createObject(name);
      o->setPosition({at, 0});
      if (dynamic) o->addComponent<Rigidbody2D>()->setGravityScale(0);
      o->addComponent<BoxCollider2D>()->setSize({2, 2});
      return o;
    };
    boxAt("Near", {-1, 0}, true);
    boxAt("Floor", {0, -1.5f}, false);
    // The place in the order of creation matters: Near and Floor are made before the probe and are
    // expected to be gone when it is called, while Late is made after it and must still be found.
    world.createObject("Probe")->addComponent<Probe>()->seen = &seen;
    boxAt("Late", {0.5f, 0}, true);
    // A few steps let the overlapping boxes come into contact before the world goes, so that
    // touching pairs are part of the teardown.
    for (int i = 0; i < 5; ++i) world.runFrame(Time::kFixedStep, false);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"ray Late", "point Late"}));
}

}  // namespace
}  // namespace engine::test
