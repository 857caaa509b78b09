// Bodies and transforms kept in step both ways: code moves and re-parents objects, the
// physics writes poses back, and parented bodies follow their parents.
#include <cmath>
#include <functional>

#include "tests/physics2d/world2d.h"

namespace engine::test {
namespace {

using TransformSync2DTest = World2D;

TEST_F(TransformSync2DTest, MovingAnObjectInCodeMovesItsBodyBeforeTheNextStep) {
  for (BodyType2D type : {BodyType2D::Dynamic, BodyType2D::Kinematic, BodyType2D::Static}) {
    GameObject* o = object("Body", {0, 0});
    Rigidbody2D* rb = body(o, type);
    rb->setGravityScale(0);
    box(o);
    // This step puts the body into the simulation at (0, 0), so the change below moves a live body
    // instead of giving it a starting pose.
    step();
    o->setPosition({3, 4, 0});
    o->setZRotation(90);
    step();
    EXPECT_NEAR(rb->position().x, 3, 1e-4f);
    EXPECT_NEAR(rb->position().y, 4, 1e-4f);
    // The remainder folds the angle into -180 to 180, so a body that reports 450 passes as well.
    EXPECT_NEAR(std::remainder(rb->rotation(), 360.0f), 90, 1e-3f);
    // The 1 x 1 box around (3, 4) reaches up to 4.5. The old place must be empty too, which shows
    // that the shape itself has moved.
    EXPECT_TRUE(physics().overlapPointCollider({3, 4.4f}));
    EXPECT_FALSE(physics().overlapPointCollider({0, 0}));
    world.destroyNow(o);
  }
}

TEST_F(TransformSync2DTest, AStaticColliderMovedByCodeWakesWhatRestedOnIt) {
  GameObject* shelf = object("Shelf", {0, 0});
  box(shelf, {4, 1});
  GameObject* crate = object("Crate", {0, 1});
  Rigidbody2D* rb = body(crate);
  box(crate);
  seconds(3);
  // A crate that is still awake would fall anyway and show nothing about being woken.
  ASSERT_FALSE(rb->isAwake());
  shelf->setPosition({20, 0, 0});
  seconds(1);
  // One second of free fall covers about 4.9 units, from 1 to roughly -3.9.
  EXPECT_LT(crate->position().y, -2);
}

struct SleeperCase {
  const char* name;
  // Leaves the zone beside the crate, hidden or with its collider disabled, so that nothing is
  // reported until the second function runs.
  std::function<void(GameObject* zone)> before;  // while the crate falls asleep beside it
  std::function<void(GameObject* zone)> after;   // brings the zone over the sleeping crate
};

TEST_F(TransformSync2DTest, AStaticTriggerThatComesOverASleepingBodyReportsIt) {
  // Box2D updates no contact between a static body and a sleeping one.
  auto move = [](GameObject* z) { z->setPosition({0, 1, 0}); };
  // In the "grown" case the zone spans x 1 to 3 while the crate ends at 0.5. Widened to 6 about x
  // = 2, it spans -1 to 5 and covers the crate.
  const SleeperCase cases[] = {
      {"moved by code", [](GameObject*) {}, move},
      {"with a static body, moved by code",
       [](GameObject* z) { z->addComponent<Rigidbody2D>()->setBodyType(BodyType2D::Static); },
       move},
      {"shown",
       [&](GameObject* z) {
         // The zone is already over the crate when it is hidden, so showing it is what starts the
         // overlap.
         move(z);
         z->setActive(false);
       },
       [](GameObject* z) { z->setActive(true); }},
      {"its collider enabled",
       [&](GameObject* z) {
         move(z);
         z->getComponent<Collider2D>()->setEnabled(false);
       },
       [](GameObject* z) { z->getComponent<Collider2D>()->setEnabled(true); }},
      {"grown", [](GameObject* z) { z->setPosition({2, 1, 0}); },
       [](GameObject* z) { z->getComponent<BoxCollider2D>()->setSize({6, 2}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ground(0);
    GameObject* crate = object("Crate", {0, 0.5f});
    Rigidbody2D* rb = body(crate);
    box(crate);
    GameObject* zone = object("Zone", {10, 1});
    box(zone, {2, 2}, true);
    auto* zoneLog = zone->addComponent<ContactLog>();
    c.before(zone);
    seconds(3);
    ASSERT_FALSE(rb->isAwake());
    // An enter logged during the setup could be mistaken for the one the change has to cause.
    ASSERT_TRUE(zoneLog->events.empty());
    c.after(zone);
    step(2);
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"triggerEnter Crate"}));
    // Goes over a copy of the list, because destroying a root changes the world's own list. The
    // ground goes too, as each pass builds a new one.
    for (GameObject* o : std::vector<GameObject*>(world.roots())) world.destroyNow(o);
  }
}

TEST_F(TransformSync2DTest, PhysicsWritesPoseBackAndKeepsDepthAndTilt) {
  GameObject* o = object("Sprite", {0, 0});
  o->setPosition({0, 0, 5});
  o->setRotation(Quat::euler({0, 180, 0}));  // mirrored sprite
  Rigidbody2D* rb = body(o);
  rb->setGravityScale(0);
  rb->setAngularDrag(0);
  box(o);
  rb->setVelocity({1, 0});
  rb->setAngularVelocity(45);
  seconds(1);
  EXPECT_NEAR(o->position().x, 1, 1e-3f);
  EXPECT_NEAR(o->position().z, 5, 1e-6f);
  // Still mirrored (its x axis points the other way than an unmirrored one's would), and
  // both axes turned 45 degrees counter-clockwise on screen with the body.
  Vec3 right = o->right();
  EXPECT_NEAR(right.x, -std::cos(45 * kDegToRad), 1e-3f);
  EXPECT_NEAR(right.y, -std::sin(45 * kDegToRad), 1e-3f);
  // The turn about z leaves forward alone. A rotation rebuilt from the body's angle only would
  // lose the half turn about y and give +1 here.
  EXPECT_NEAR(o->forward().z, -1, 1e-3f);
  Vec3 up = o->up();
  EXPECT_NEAR(up.x, -std::sin(45 * kDegToRad), 1e-3f);
  EXPECT_NEAR(up.y, std::cos(45 * kDegToRad), 1e-3f);
}

struct FollowCase {
  const char* name;
  bool targetHasBody;  // kinematic body turning by angular velocity, else turned by code
};

TEST_F(TransformSync2DTest, APinParentedToATurningTargetTurnsWithIt) {
  const FollowCase cases[] = {{"target turned by code", false},
                              {"target turned by its body", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* target = object("Target", {0, 5});
    circle(target, 1, true);
    Rigidbody2D* targetBody = nullptr;
    if (c.targetHasBody) targetBody = body(target, BodyType2D::Kinematic);
    GameObject* pin = object("Pin", {0, 3});
    Rigidbody2D* pinBody = body(pin, BodyType2D::Kinematic);
    box(pin, {0.2f, 1}, true);
    // The pin joins the simulation on its own first, so parenting it changes a body that is
    // already live.
    step();
    pin->setParent(target);  // sticks, keeping its world pose
    if (targetBody) targetBody->setAngularVelocity(90);
    // 50 steps of 0.02 s at 90 degrees per second make the quarter turn.
    for (int i = 0; i < 50; ++i) {
      // Turned before the step, so that the step works with the target's new angle.
      if (!targetBody) target->rotateZ(90 * Time::kFixedStep);
      step();
    }
    // A quarter turn about the target's centre (0, 5) takes (0, 3) to (2, 5).
    EXPECT_NEAR(pin->position().x, 2, 0.01f);
    EXPECT_NEAR(pin->position().y, 5, 0.01f);
    // The body is where the transform is (after the next sync) and is turned with it.
    step(0);
    physics().syncTransforms();
    EXPECT_NEAR(pinBody->position().x, pin->position().x, 0.05f);
    EXPECT_NEAR(pinBody->position().y, pin->position().y, 0.05f);
    EXPECT_NEAR(std::remainder(pinBody->rotation() - pin->zRotation(), 360.0f), 0, 0.5f);
    EXPECT_NEAR(std::remainder(pin->zRotation(), 360.0f), 90, 1.5f);
    // The turned 0.2 x 1 box spans x 1.5 to 2.5, so 1.8 is inside; unturned it would span only 1.9
    // to 2.1. The target's circle ends at x = 1 and cannot be what is found.
    EXPECT_EQ(Physics2D::overlapPoint(world, {1.8f, 5}).object, pin);
    world.destroyNow(target);
  }
}

TEST_F(TransformSync2DTest, ADynamicChildOfAMovedParentFollowsIt) {
  GameObject* parent = object("Parent", {0, 0});
  GameObject* child = object("Child", {1, 0}, parent);
  Rigidbody2D* rb = body(child);
  rb->setGravityScale(0);
  box(child);
  step();
  // The child's local position is not touched. Its dynamic body has to take the new world
  // position, 5 + 1 = 6, and not write its old one back.
  parent->setPosition({5, 0, 0});
  step();
  EXPECT_NEAR(rb->position().x, 6, 1e-4f);
}

TEST_F(TransformSync2DTest, ReparentingAColliderUnderABodyMakesItPartOfThatBody) {
  GameObject* cart = object("Cart", {0, 0});
  Rigidbody2D* rb = body(cart);
  rb->setGravityScale(0);
  box(cart);
  GameObject* flag = object("Flag", {3, 0});
  BoxCollider2D* flagBox = box(flag);
  step();
  EXPECT_EQ(flagBox->attachedRigidbody(), nullptr);
  // The flag keeps its world pose and so rides 3 units from the cart: after one second at 2 u/s it
  // is at 3 + 2 = 5.
  flag->setParent(cart);
  rb->setVelocity({2, 0});
  seconds(1);
  EXPECT_EQ(flagBox->attachedRigidbody(), rb);
  EXPECT_NEAR(flag->position().x, 5, 1e-3f);
  EXPECT_TRUE(flagBox->overlapPoint({5, 0}));
  EXPECT_FALSE(flagBox->overlapPoint({3, 0}));
  // Taken off again, it stays where it is, fixed in place.
  flag->setParent(nullptr);
  // The cart still has its velocity, so a flag that was still attached would be carried on from 5.
  seconds(1);
  EXPECT_EQ(flagBox->attachedRigidbody(), nullptr);
  EXPECT_TRUE(flagBox->overlapPoint({5, 0}));
}

TEST_F(TransformSync2DTest, AChildColliderMovedWithinItsBodyReshapesTheBody) {
  GameObject* cart = object("Cart", {0, 0});
  body(cart)->setGravityScale(0);
  GameObject* part = object("Part", {1, 0}, cart);
  BoxCollider2D* c = box(part, {0.5f, 0.5f});
  step();
  EXPECT_TRUE(c->overlapPoint({1, 0}));
  // Only the collider's place within the body changes. The cart's own pose stays the same, so
  // comparing body poses alone would not notice this.
  part->setLocalPosition({-2, 0, 0});
  step();
  EXPECT_FALSE(c->overlapPoint({1, 0}));
  EXPECT_TRUE(c->overlapPoint({-2, 0}));
}

TEST_F(TransformSync2DTest, ABodyAddedAtRunTimeTakesOverTheObjectsCollider) {
  ground(0);
  GameObject* crate = object("Crate", {0, 3});
  BoxCollider2D* c = box(crate);
  // With no body to shape, the collider is static and the crate hangs at 3 in spite of gravity.
  step(10);
  EXPECT_NEAR(crate->position().y, 3, 1e-6f);
  Rigidbody2D* rb = body(crate);
  seconds(2);
  EXPECT_EQ(c->attachedRigidbody(), rb);
  EXPECT_NEAR(crate->position().y, 0.5f, 0.02f);  // fell and landed
  // Its body gone again, the collider stays in place as a static one.
  rb->setEnabled(false);
  step();
  EXPECT_EQ(c->attachedRigidbody(), nullptr);
  EXPECT_TRUE(c->overlapPoint({0, 0.5f}));
}

TEST_F(TransformSync2DTest, DestroyingAnObjectTakesItsBodyOutAtOnce) {
  GameObject* g = ground(0);
  GameObject* ball = object("Ball", {0, 1});
  body(ball);
  circle(ball, 0.5f);
  seconds(1);
  EXPECT_NEAR(ball->position().y, 0.5f, 0.02f);
  // The ball rests on this ground, so it has to start falling: from 0.5 by about 4.9 units in the
  // second that follows.
  world.destroyNow(g);
  seconds(1);
  EXPECT_LT(ball->position().y, -3);
  EXPECT_FALSE(Physics2D::overlapPoint(world, {5, -0.5f}));
}

TEST_F(TransformSync2DTest, ScalingAnObjectScalesItsShapes) {
  GameObject* o = object("Block", {0, 0});
  BoxCollider2D* c = box(o, {1, 1});
  c->setOffset({0.5f, 0});
  EXPECT_FALSE(c->overlapPoint({1.8f, 0}));
  // No step runs after this, so the queries below have to pick up the new scale themselves. The
  // box spanned x 0 to 1 and now spans 0 to 2; with an unscaled offset it would span -0.5 to 1.5
  // and wrongly contain -0.2.
  o->setLocalScale({2, 1, 1});
  // The configured size and offset read back unscaled; the shape is twice as wide and
  // its offset is scaled too.
  EXPECT_EQ(c->size(), Vec2(1, 1));
  EXPECT_EQ(c->offset(), Vec2(0.5f, 0));
  EXPECT_TRUE(c->overlapPoint({1.8f, 0}));
  EXPECT_FALSE(c->overlapPoint({-0.2f, 0}));
  // The y scale is still 1, so the box's top stays at 0.5.
  EXPECT_FALSE(c->overlapPoint({1.0f, 0.6f}));
}

// Which body a collider shapes after each kind of change above it: the one whose motion
// carries its shape (every other body stands still), or none, when it stays in place
// whatever the bodies do.
TEST_F(TransformSync2DTest, AColliderShapesTheNearestBodyAboveItAfterEveryChangeAboveIt) {
  // The inner object is a child of the outer one and each has its own body. The holder, with the
  // part that carries the collider, starts apart from them at x = 10.
  struct Scene {
    GameObject *outer, *inner, *holder, *part;
    Rigidbody2D *outerBody, *innerBody;
  };
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
    // Called after the change, because in one case the carrying body is only added by it.
    std::function<Rigidbody2D*(Scene&)> carrier;  // null: none
  };
  auto step1 = [this] { step(); };
  const Case cases[] = {
      {"its parent moved under a body", [](Scene& s) { s.holder->setParent(s.outer); },
       [](Scene& s) { return s.outerBody; }},
      {"its parent moved under a body nested in another", [](Scene& s) { s.holder->setParent(s.inner); },
       [](Scene& s) { return s.innerBody; }},
      {"its parent moved twice in one frame", [](Scene& s) {
         s.holder->setParent(s.inner);
         s.holder->setParent(s.outer);
       },
       [](Scene& s) { return s.outerBody; }},
      {"a body added to its parent", [](Scene& s) { s.holder->addComponent<Rigidbody2D>()->setGravityScale(0); },
       [](Scene& s) { return s.holder->getComponent<Rigidbody2D>(); }},
      {"the nested body it shaped disabled", [&](Scene& s) {
         s.holder->setParent(s.inner);
         // This step makes the collider part of the inner body first, so the change that follows
         // has to take it off a body it really shapes.
         step1();
         s.innerBody->setEnabled(false);
       },
       [](Scene& s) { return s.outerBody; }},
      {"the nested body it shaped taken out from under the other, with it", [&](Scene& s) {
         s.holder->setParent(s.inner);
         step1();
         s.inner->setParent(nullptr);
       },
       [](Scene& s) { return s.innerBody; }},
      {"its parent taken back to the root", [&](Scene& s) {
         s.holder->setParent(s.outer);
         step1();
         s.holder->setParent(nullptr);
       },
       [](Scene&) -> Rigidbody2D* { return nullptr; }},
      {"its own object moved under a body", [](Scene& s) { s.part->setParent(s.inner); },
       [](Scene& s) { return s.innerBody; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    s.outer = object("Outer", {0, 0});
    s.outerBody = body(s.outer);
    s.outerBody->setGravityScale(0);
    s.inner = object("Inner", {0, 0}, s.outer);
    s.innerBody = body(s.inner);
    s.innerBody->setGravityScale(0);
    s.holder = object("Holder", {10, 0});
    s.part = object("Part", {10, 0}, s.holder);
    BoxCollider2D* collider = box(s.part, {0.5f, 0.5f});
    step();
    ASSERT_EQ(collider->attachedRigidbody(), nullptr);
    c.change(s);
    step();
    Rigidbody2D* carrier = c.carrier(s);
    EXPECT_EQ(collider->attachedRigidbody(), carrier);
    // The carrier alone moves; with none, every body does.
    for (GameObject* o : world.allObjects())
      if (auto* rb = o->getComponent<Rigidbody2D>(); rb && rb->isActiveAndEnabled())
        rb->setVelocity(!carrier || rb == carrier ? Vec2{3, 0} : Vec2{0, 0});
    // Read after the change has settled, so that only the motion of the next second counts: 3 u/s
    // for 1 s moves a carried part by 3.
    Vec2 was = s.part->position().xy();
    seconds(1);
    Vec2 expected = carrier ? was + Vec2{3, 0} : was;
    EXPECT_NEAR(s.part->position().x, expected.x, 1e-3f);
    EXPECT_TRUE(collider->overlapPoint(expected));
    // The box is 0.5 wide and the two places are 3 apart, so it cannot cover both. This catches a
    // shape that was left behind, or one carried along when it should stay.
    EXPECT_FALSE(collider->overlapPoint(carrier ? was : was + Vec2{3, 0}));
    for (GameObject* r : std::vector<GameObject*>(world.roots()))
      if (r) world.destroyNow(r);
  }
}

}  // namespace
}  // namespace engine::test
