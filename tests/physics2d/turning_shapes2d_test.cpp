// Colliders carried by a turning body, or turned within it: their triggers keep firing
// where their pieces are, and their shapes are carried, not made again.
#include <cmath>

#include "tests/physics2d/world2d.h"

namespace engine::test {
namespace {

constexpr float kInner = 1.3f, kOuter = 1.7f, kSpan = 90;  // a quarter ring, degrees

// A concave quarter ring (split into convex pieces), from 0 to kSpan degrees.
std::vector<Vec2> quarterRing() {
  std::vector<Vec2> pts;
  const int steps = 8;
  for (int i = 0; i <= steps; ++i) {
    float a = kSpan * kDegToRad * i / steps;
    pts.push_back({kOuter * std::cos(a), kOuter * std::sin(a)});
  }
  for (int i = steps; i >= 0; --i) {
    float a = kSpan * kDegToRad * i / steps;
    pts.push_back({kInner * std::cos(a), kInner * std::sin(a)});
  }
  return pts;
}

// Degrees in [0, 360).
float wrap(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  return d < 0 ? d + 360 : d;
}

TEST(TurningShapes2DTest, ATurnedRingsTriggersFireWhereItsPiecesAre) {
  struct Case {
    const char* what;
    Vec2 centre;
    bool turnArcWithinBody;  // else the ring's body itself is turned
  };
  const Case cases[] = {
      {"ring body turned, at the origin", {0, 0}, false},
      {"ring body turned, far up a course", {0, 1500}, false},
      {"arc turned within its body, far up a course", {0, 1500}, true},
      {"arc turned within a ring moved far sideways", {-900, 40}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    installPhysics2D(world);
    auto object = [&](const char* name, Vec2 at, GameObject* parent = nullptr) {
      GameObject* o = world.createObject(name, parent);
      o->setPosition({at, 0});
      return o;
    };
    auto step = [&] { world.runFrame(Time::kFixedStep, false); };

    GameObject* ring = object("Ring", c.centre);
    ring->addComponent<Rigidbody2D>()->setBodyType(BodyType2D::Kinematic);
    GameObject* arc = object("Arc", c.centre, ring);
    auto* shape = arc->addComponent<PolygonCollider2D>();
    shape->setPoints(quarterRing());
    shape->setIsTrigger(true);

    // A small ball held still in the band of the ring, at 180 degrees.
    const float ballAngle = 180, ballRadius = 0.08f;
    float mid = 0.5f * (kInner + kOuter);
    GameObject* ball = object("Ball", c.centre + Vec2{-mid, 0});
    auto* ballBody = ball->addComponent<Rigidbody2D>();
    ballBody->setGravityScale(0);
    ball->addComponent<CircleCollider2D>()->setRadius(ballRadius);
    auto* log = ball->addComponent<ContactLog>();
    step();
    std::uint64_t builtAtStart = Physics2D::of(world)->shapesBuilt();

    // How far from an edge the ball's inside-ness may lag: its own angular size, one
    // step's turn, and the chords of the outline.
    const float speed = 120;  // degrees a second
    float perStep = speed * Time::kFixedStep;
    float margin = std::atan(ballRadius / kInner) * kRadToDeg + perStep + 2.5f;
    float turned = 0;
    int checked = 0;
    while (turned + perStep <= 720) {  // two whole turns
      (c.turnArcWithinBody ? arc : ring)->rotateZ(perStep);
      turned += perStep;
      step();
      // Where the ball sits, seen from the arc's start.
      float along = wrap(ballAngle - turned);
      int inside = log->count("triggerEnter") - log->count("triggerExit");
      bool nearEdge = std::fabs(along) < margin || std::fabs(along - 360) < margin ||
                      std::fabs(along - kSpan) < margin;
      if (nearEdge) continue;
      ++checked;
      EXPECT_EQ(inside, along < kSpan ? 1 : 0) << "turned " << turned << " degrees";
    }
    EXPECT_GT(checked, 150);
    EXPECT_EQ(log->count("triggerEnter"), 2) << "two turns past the ball";
    EXPECT_EQ(Physics2D::of(world)->shapesBuilt(), builtAtStart) << "the arc's pieces were made again";
  }
}

}  // namespace
}  // namespace engine::test
