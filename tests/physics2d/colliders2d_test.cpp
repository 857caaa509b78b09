// Collider shapes: what each kind covers, how it follows scale, triggers, terrain edges.
#include "tests/physics2d/world2d.h"

namespace engine::test {
namespace {

using Colliders2DTest = World2D;

// One row of the shape table below. `make` hands back the base type, so a single loop can ask any
// kind of collider what it covers.
struct CoverCase {
  const char* name;
  std::function<Collider2D*(GameObject*)> make;
  Vec3 scale;
  // The points keep clear of the outline, so rounding cannot flip a result: a box 2 wide reaches x
  // = 1 and is asked at 0.9 and 1.1.
  std::vector<Vec2> inside, outside;  // world points, object at the origin
};

TEST_F(Colliders2DTest, EachShapeCoversWhatItsSettingsAndScaleSay) {
  // The three factories capture by copy because the returned function runs only later in the loop,
  // when the factory's own parameters are gone.
  auto boxOf = [](Vec2 size, Vec2 offset) {
    return [=](GameObject* o) {
      auto* c = o->addComponent<BoxCollider2D>();
      c->setSize(size);
      c->setOffset(offset);
      return c;
    };
  };
  auto circleOf = [](float r, Vec2 offset) {
    return [=](GameObject* o) {
      auto* c = o->addComponent<CircleCollider2D>();
      c->setRadius(r);
      c->setOffset(offset);
      return c;
    };
  };
  auto polygonOf = [](std::vector<Vec2> pts) {
    return [=](GameObject* o) {
      auto* c = o->addComponent<PolygonCollider2D>();
      c->setPoints(pts);
      return c;
    };
  };
  // Corners lie on the unit circle every 30 degrees. Twelve are more than the eight vertices a
  // Box2D polygon takes by default, so this shape cannot pass as one plain polygon.
  std::vector<Vec2> twelveGon;
  for (int i = 0; i < 12; ++i) twelveGon.push_back({std::cos(i * kPi / 6), std::sin(i * kPi / 6)});
  // Scale acts on size and offset alike: the mirrored box's offset of 1 times -1 centres it at x =
  // -1. A circle stays round and takes the larger axis, so 0.5 under scale (2, 0.5) has radius 1
  // and still covers (0, 0.9). In the concave case (1, 2) lies in the notch, which a convex hull
  // would wrongly fill.
  const CoverCase cases[] = {
      {"box", boxOf({2, 1}, {}), {1, 1, 1}, {{0.9f, 0.4f}, {-0.9f, -0.4f}}, {{1.1f, 0}, {0, 0.6f}}},
      {"box with offset", boxOf({1, 1}, {2, 0}), {1, 1, 1}, {{2.4f, 0}}, {{0, 0}, {2.6f, 0}}},
      {"box scaled", boxOf({1, 1}, {}), {3, 0.5f, 1}, {{1.4f, 0.2f}}, {{1.6f, 0}, {0, 0.3f}}},
      {"box mirrored", boxOf({1, 1}, {1, 0}), {-1, 1, 1}, {{-1, 0}}, {{1, 0}}},
      {"circle", circleOf(1, {}), {1, 1, 1}, {{0.7f, 0.7f}}, {{0.75f, 0.75f}}},
      {"circle takes the larger scale", circleOf(0.5f, {}), {2, 0.5f, 1}, {{0, 0.9f}}, {{0, 1.1f}}},
      {"circle offset scales", circleOf(0.5f, {1, 0}), {2, 2, 1}, {{2, 0}}, {{0, 0}}},
      {"convex polygon",
       polygonOf({{0, 0}, {2, 0}, {0, 2}}),
       {1, 1, 1},
       {{0.5f, 0.5f}},
       {{1.2f, 1.2f}, {-0.1f, 0.5f}}},
      {"clockwise polygon",
       polygonOf({{0, 2}, {2, 0}, {0, 0}}),
       {1, 1, 1},
       {{0.5f, 0.5f}},
       {{1.2f, 1.2f}}},
      {"concave polygon",
       polygonOf({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {0, 1}}),
       {1, 1, 1},
       {{0.5f, 0.5f}, {2.5f, 2.5f}},
       {{1, 2}, {0.5f, 1.5f}}},
      {"polygon of twelve points",
       polygonOf(twelveGon),
       {1, 1, 1},
       {{0.9f, 0}, {0, -0.9f}, {-0.6f, 0.6f}},
       {{0.75f, 0.75f}, {1.05f, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* o = object("Shape", {0, 0});
    o->setLocalScale(c.scale);
    Collider2D* col = c.make(o);
    for (Vec2 p : c.inside) EXPECT_TRUE(col->overlapPoint(p)) << p.x << ", " << p.y;
    for (Vec2 p : c.outside) EXPECT_FALSE(col->overlapPoint(p)) << p.x << ", " << p.y;
    // Each case gets the origin to itself.
    world.destroyNow(o);
  }
}

// In turn: three points on one line, a box of no width, an edge whose two points coincide, and a
// polygon of only two points.
TEST_F(Colliders2DTest, DegenerateShapesBuildNothingAndDoNotCrash) {
  GameObject* o = object("Odd", {0, 0});
  auto* line = o->addComponent<PolygonCollider2D>();
  line->setPoints({{0, 0}, {1, 1}, {2, 2}});
  auto* flat = o->addComponent<BoxCollider2D>();
  flat->setSize({0, 1});
  auto* dot = o->addComponent<EdgeCollider2D>();
  dot->setPoints({{1, 1}, {1, 1}});
  auto* few = o->addComponent<PolygonCollider2D>();
  few->setPoints({{0, 0}, {1, 0}});
  body(o);
  seconds(0.5f);
  EXPECT_FALSE(line->overlapPoint({1, 1}));
  EXPECT_FALSE(flat->overlapPoint({0, 0}));
  EXPECT_LT(o->position().y, -0.5f);  // a body without solid shapes still falls
}

// Scales and offsets that code (or nested objects) multiply up put a shape where its area
// and inertia overflow a float, which Box2D asserts on: such a collider is left out, said
// once, and the body goes on without it.
TEST_F(Colliders2DTest, CollidersScaledBeyondWhatThePhysicsHoldsAreLeftOutWithOneLine) {
  std::vector<std::string> errors;
  world.log().addSink([&](LogLevel level, std::string_view text) {
    // The text arrives as a view, so it is copied to outlast the call.
    if (level == LogLevel::Error) errors.emplace_back(text);
  });
  struct Huge {
    const char* name;
    Vec3 scale;
    std::function<void(GameObject*)> collider;
  };
  // A float ends near 3.4e38. A box side of 1e30 already overflows when squared, while the
  // polygon's area of about 5e19 would still fit and only the higher powers in its inertia
  // overflow. The last case has an ordinary size and scale: its distance from the body's origin
  // alone is too much.
  const Huge cases[] = {
      {"Box", {1e30f, 1e30f, 1}, [this](GameObject* o) { box(o); }},
      {"Circle", {1e30f, 1, 1}, [this](GameObject* o) { circle(o); }},
      {"Polygon", {1, 1e20f, 1},
       [](GameObject* o) { o->addComponent<PolygonCollider2D>()->setPoints({{0, 0}, {1, 0}, {0, 1}}); }},
      {"Edge", {1e20f, 1, 1},
       [](GameObject* o) { o->addComponent<EdgeCollider2D>()->setPoints({{0, 0}, {1, 0}, {2, 1}}); }},
      {"FarOffset", {1, 1, 1}, [this](GameObject* o) { box(o)->setOffset({3e30f, 0}); }},
  };
  for (const Huge& h : cases) {
    GameObject* o = object(h.name, {0, 0});
    o->setLocalScale(h.scale);
    h.collider(o);
    body(o);
  }
  GameObject* normal = object("Normal", {0, 0});
  box(normal);
  body(normal);
  seconds(0.5f);
  // Stops here on a wrong count, since the loop below indexes `errors`. The exact count also shows
  // that the steps run in between do not repeat a message, and the order must be that of creation.
  ASSERT_EQ(errors.size(), std::size(cases)) << ::testing::PrintToString(errors);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(errors[i], std::string("2D collider on \"") + cases[i].name +
                             "\": its scale and offset put it beyond what the physics can hold; left out");
  EXPECT_LT(normal->position().y, -0.5f);  // the world steps on
  // Asked at the place it fell to, so the collider must have followed its body.
  EXPECT_TRUE(normal->getComponent<BoxCollider2D>()->overlapPoint(normal->position().xy()));
}

TEST_F(Colliders2DTest, TerrainEdgesAreSolidFromAboveAndBelow) {
  GameObject* terrain = object("Terrain", {0, 0});
  auto* edge = terrain->addComponent<EdgeCollider2D>();
  edge->setPoints({{-10, 0}, {-3, 0}, {0, 0.5f}, {3, 0}, {10, 0}});
  EXPECT_EQ(edge->points().size(), 5u);

  // Both balls meet the line at x = -5 and 5, on its flat parts outside the hump between -3 and 3,
  // so each comes to rest one radius, 0.5, from y = 0.
  GameObject* above = object("Above", {-5, 2});
  body(above);
  circle(above, 0.5f);
  GameObject* below = object("Below", {5, -2});
  Rigidbody2D* up = body(below);
  up->setGravityScale(-1);  // falls upward into the edge's underside
  circle(below, 0.5f);
  seconds(2);
  EXPECT_NEAR(above->position().y, 0.5f, 0.03f);
  EXPECT_NEAR(below->position().y, -0.5f, 0.03f);
}

// At speed 10 for 2 seconds the ball goes from x = -15 to about 5, over some twenty joints and
// well short of the line's end at 40.
TEST_F(Colliders2DTest, ABallRollsOverTheJointsOfATerrainLine) {
  GameObject* terrain = object("Terrain", {0, 0});
  std::vector<Vec2> pts;
  for (int i = -20; i <= 40; ++i) pts.push_back({static_cast<float>(i), 0});
  terrain->addComponent<EdgeCollider2D>()->setPoints(pts);
  GameObject* ball = object("Ball", {-15, 0.5f});
  Rigidbody2D* rb = body(ball);
  // Without friction, rolling takes no speed, so a loss could only come from a joint.
  circle(ball, 0.5f)->setFriction(0);
  rb->setVelocity({10, 0});
  seconds(2);
  EXPECT_NEAR(ball->position().y, 0.5f, 0.02f);
  EXPECT_NEAR(rb->velocity().x, 10, 0.05f);  // no bump at any joint took speed away
}

// The zone's top is at y = 0.5, so a solid one would hold the ball's centre at about 0.8 instead
// of letting it drop past -10.
TEST_F(Colliders2DTest, ATriggerNeverPushes) {
  GameObject* zone = object("Zone", {0, 0});
  box(zone, {4, 1}, true);
  GameObject* ball = object("Ball", {0, 2});
  body(ball);
  circle(ball, 0.3f);
  seconds(2);
  EXPECT_LT(ball->position().y, -10);
}

TEST_F(Colliders2DTest, BouncinessAndFrictionTakeEffect) {
  ground(0);
  GameObject* ball = object("Ball", {0, 3});
  body(ball);
  circle(ball, 0.5f)->setBounciness(1);
  // Heights count only after the landing; otherwise the starting height of 3 would pass the check
  // by itself. The centre touches down at 0.5, and 0.6 leaves room for a bounce that falls between
  // two steps.
  float highest = 0;
  bool landed = false;
  for (int i = 0; i < 150; ++i) {
    step();
    if (ball->position().y < 0.6f) landed = true;
    if (landed) highest = std::max(highest, ball->position().y);
  }
  EXPECT_GT(highest, 2.5f);  // came back up most of the way

  // Slides from x = -10 to about -7, clear of the ball still bouncing at x = 0.
  GameObject* slider = object("Slider", {-10, 0.5f});
  Rigidbody2D* rb = body(slider);
  box(slider)->setFriction(0);
  rb->setVelocity({3, 0});
  seconds(1);
  EXPECT_NEAR(rb->velocity().x, 3, 0.05f);
}

}  // namespace
}  // namespace engine::test
