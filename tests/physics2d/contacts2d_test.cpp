// Contact reports: begin/end pairs, triggers (also between non-dynamic bodies), who is
// told, what `other` is, and contacts with objects that went away during delivery.
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/refs.h"
#include "tests/physics2d/world2d.h"

namespace engine::test {
namespace {

using Contacts2DTest = World2D;

// The logs are compared whole, so a begin repeated while the ball rests would fail the test just
// as a missing one would. Both sides must hear the same touch, each naming the other object.
TEST_F(Contacts2DTest, LandingAndLeavingGiveOneBeginAndOneEndOnBothSides) {
  GameObject* g = ground(0);
  auto* groundLog = g->addComponent<ContactLog>();
  GameObject* ball = object("Ball", {0, 2});
  Rigidbody2D* rb = body(ball);
  circle(ball, 0.5f);
  auto* ballLog = ball->addComponent<ContactLog>();
  seconds(2);  // falls, lands, rests
  EXPECT_EQ(ballLog->events, (std::vector<std::string>{"collisionEnter Ground"}));
  EXPECT_EQ(groundLog->events, (std::vector<std::string>{"collisionEnter Ball"}));

  // The throw upward ends the touch. Half a second must be too short for the ball to come down
  // again, since a second landing would add another enter to both logs.
  rb->setVelocity({0, 8});
  seconds(0.5f);
  EXPECT_EQ(ballLog->events,
            (std::vector<std::string>{"collisionEnter Ground", "collisionExit Ground"}));
  EXPECT_EQ(groundLog->events,
            (std::vector<std::string>{"collisionEnter Ball", "collisionExit Ball"}));
}

// Both sides describe one touch with opposite signs. The normal points from the listener's own
// collider toward the other one, and relativeVelocity is the other side's velocity minus the
// listener's own: the ground sees -5 - 0 = -5, the ball sees 0 - (-5) = 5.
TEST_F(Contacts2DTest, CollisionReportsPointNormalAndRelativeVelocity) {
  GameObject* g = ground(0);
  auto* groundLog = g->addComponent<ContactLog>();
  // With radius 0.5 the ball's lowest point starts 0.1 above the ground, so at 5 units a second it
  // arrives after about 0.02 s, well inside the 0.2 s that are run.
  GameObject* ball = object("Ball", {0, 0.6f});
  Rigidbody2D* rb = body(ball);
  circle(ball, 0.5f);
  // Without gravity the ball still moves at 5 when it touches; falling would add to that speed and
  // break the 0.01 tolerance below.
  rb->setGravityScale(0);
  rb->setVelocity({0, -5});
  auto* ballLog = ball->addComponent<ContactLog>();
  seconds(0.2f);
  // These stop the test on a wrong count, because the lines below index the first contact of both
  // logs.
  ASSERT_EQ(ballLog->contacts.size(), 1u);
  ASSERT_EQ(groundLog->contacts.size(), 1u);
  const Contact2D& seenByBall = ballLog->contacts[0];
  const Contact2D& seenByGround = groundLog->contacts[0];
  EXPECT_NEAR(seenByBall.normal.y, -1, 1e-3f);  // from the ball toward the ground
  EXPECT_NEAR(seenByGround.normal.y, 1, 1e-3f);
  EXPECT_NEAR(seenByBall.point.y, 0, 0.05f);
  EXPECT_NEAR(seenByGround.relativeVelocity.y, -5, 0.01f);  // the ball comes down at 5
  EXPECT_NEAR(seenByBall.relativeVelocity.y, 5, 0.01f);
  EXPECT_EQ(seenByBall.otherCollider, g->getComponent<BoxCollider2D>());
  EXPECT_EQ(seenByBall.ownCollider, ball->getComponent<CircleCollider2D>());
}

// The physics work out where and how fast a touch began only where someone hears of it:
// one side listening is enough, whichever, and a listener that comes while the touch
// lasts hears its end.
TEST_F(Contacts2DTest, WhoeverListensHearsPointNormalAndVelocityAndLaterListenersTheEnd) {
  struct Case {
    const char* what;
    bool ballListens, groundListens;
  };
  // In the last case nobody listens when the touch begins. Its logs are added once the balls have
  // landed, so it covers a pair whose begin went unheard.
  const Case cases[] = {{"ball only", true, false},
                        {"ground only", false, true},
                        {"neither, then both", false, false}};
  // A null log means that side has no listener yet; the checks below skip it, and for the last
  // case both are filled in between the two runs.
  struct Scene {
    GameObject *ground, *ball;
    Rigidbody2D* body;
    ContactLog *ballLog = nullptr, *groundLog = nullptr;
  };
  // Side by side, far enough apart not to meet.
  std::vector<Scene> scenes;
  // Scenes stand at x = 0, 10 and 20. A ground 4 wide reaches 2 to either side, which leaves 6
  // units free between neighbours.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    float x = 10.0f * static_cast<float>(i);
    Scene sc;
    // Centred at -0.5 and 1 high, the box has its top at y = 0, where the contact point is
    // expected.
    sc.ground = object("Ground", {x, -0.5f});
    box(sc.ground, {4, 1});
    sc.ball = object("Ball", {x, 0.6f});
    sc.body = body(sc.ball);
    circle(sc.ball, 0.5f);
    sc.body->setGravityScale(0);
    sc.body->setVelocity({0, -5});
    // Logs that should hear the begin have to be in place before the first step is run.
    if (cases[i].ballListens) sc.ballLog = sc.ball->addComponent<ContactLog>();
    if (cases[i].groundListens) sc.groundLog = sc.ground->addComponent<ContactLog>();
    scenes.push_back(sc);
  }
  seconds(0.2f);
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    // Taken by reference, so that logs added further down are kept in the vector for the second
    // loop.
    Scene& sc = scenes[i];
    if (sc.ballLog) {
      ASSERT_EQ(sc.ballLog->contacts.size(), 1u);
      EXPECT_NEAR(sc.ballLog->contacts[0].normal.y, -1, 1e-3f);
      EXPECT_NEAR(sc.ballLog->contacts[0].point.y, 0, 0.05f);
      EXPECT_NEAR(sc.ballLog->contacts[0].relativeVelocity.y, 5, 0.01f);
    }
    if (sc.groundLog) {
      ASSERT_EQ(sc.groundLog->contacts.size(), 1u);
      EXPECT_NEAR(sc.groundLog->contacts[0].normal.y, 1, 1e-3f);
      EXPECT_NEAR(sc.groundLog->contacts[0].point.y, 0, 0.05f);
      EXPECT_NEAR(sc.groundLog->contacts[0].relativeVelocity.y, -5, 0.01f);
    }
    // The touch is already under way here, so these two listeners come too late for its begin but
    // must still be told when it ends.
    if (!sc.ballLog && !sc.groundLog) {
      sc.ballLog = sc.ball->addComponent<ContactLog>();
      sc.groundLog = sc.ground->addComponent<ContactLog>();
    }
    // Sends the ball up off its ground, which ends the touch in all three scenes.
    sc.body->setVelocity({0, 8});
  }
  seconds(0.5f);
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    const Scene& sc = scenes[i];
    // Compares the newest entry alone, so the check is the same for logs that heard the begin and
    // for those added later. An empty log gives an empty string, which fails the comparison
    // without calling back() on an empty vector.
    auto last = [](const ContactLog* log) {
      return log->events.empty() ? std::string() : log->events.back();
    };
    if (sc.ballLog) {
      EXPECT_EQ(last(sc.ballLog), "collisionExit Ground");
    }
    if (sc.groundLog) {
      EXPECT_EQ(last(sc.groundLog), "collisionExit Ball");
    }
  }
}

// The zone spans y from -0.5 to 0.5 and the ball starts at 3, so it enters from above and leaves
// below within the two seconds. Neither log may hold a collision event, since the whole logs are
// compared.
TEST_F(Contacts2DTest, ADynamicBodyPassesThroughATriggerWithEnterAndExit) {
  GameObject* zone = object("Zone", {0, 0});
  box(zone, {2, 1}, true);
  auto* zoneLog = zone->addComponent<ContactLog>();
  GameObject* ball = object("Ball", {0, 3});
  body(ball);
  circle(ball, 0.25f);
  auto* ballLog = ball->addComponent<ContactLog>();
  seconds(2);
  EXPECT_EQ(ballLog->events, (std::vector<std::string>{"triggerEnter Zone", "triggerExit Zone"}));
  EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"triggerEnter Ball", "triggerExit Ball"}));
  EXPECT_LT(ball->position().y, -5);  // the trigger never held it up
}

// One pairing of a moving and a standing collider without a dynamic body among them. The reports
// field tells whether both sides should hear an enter and an exit or nothing at all.
struct NonDynamicCase {
  const char* name;
  BodyType2D mover;  // moves at 10 u/s through the other
  bool moverTrigger;
  BodyType2D standing;  // Static: a collider without a body
  bool standingTrigger;
  bool reports;
};

TEST_F(Contacts2DTest, TriggersReportBetweenKinematicAndStaticOrKinematicBodies) {
  // A pair is expected to report as soon as one of its two colliders is a trigger. The one silent
  // row is the solid collider moving through a solid one.
  const NonDynamicCase cases[] = {
      {"kinematic trigger through a static collider", BodyType2D::Kinematic, true,
       BodyType2D::Static, false, true},
      {"kinematic collider through a static trigger", BodyType2D::Kinematic, false,
       BodyType2D::Static, true, true},
      {"kinematic trigger through a kinematic collider", BodyType2D::Kinematic, true,
       BodyType2D::Kinematic, false, true},
      {"kinematic trigger through a kinematic trigger", BodyType2D::Kinematic, true,
       BodyType2D::Kinematic, true, true},
      {"kinematic collider through a static collider", BodyType2D::Kinematic, false,
       BodyType2D::Static, false, false},
      {"kinematic trigger through a static-body trigger", BodyType2D::Kinematic, true,
       BodyType2D::Static, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* wall = object("Wall", {0, 0});
    // A body is added for the kinematic rows only; in the static rows the wall is a bare collider.
    if (c.standing == BodyType2D::Kinematic) body(wall, BodyType2D::Kinematic);
    box(wall, {1, 4}, c.standingTrigger);
    auto* wallLog = wall->addComponent<ContactLog>();
    GameObject* mover = object("Mover", {-3, 0});
    Rigidbody2D* rb = body(mover, c.mover);
    box(mover, {0.5f, 0.5f}, c.moverTrigger);
    auto* moverLog = mover->addComponent<ContactLog>();
    // At 10 units a second for 0.6 s the mover goes from x = -3 to 3. The wall reaches 0.5 to
    // either side and the mover 0.25, so they overlap while the mover is between -0.75 and 0.75,
    // and both enter and exit fall within the run.
    rb->setVelocity({10, 0});
    seconds(0.6f);
    std::vector<std::string> none;
    if (c.reports) {
      EXPECT_EQ(moverLog->events,
                (std::vector<std::string>{"triggerEnter Wall", "triggerExit Wall"}));
      EXPECT_EQ(wallLog->events,
                (std::vector<std::string>{"triggerEnter Mover", "triggerExit Mover"}));
    } else {
      EXPECT_EQ(moverLog->events, none);
      EXPECT_EQ(wallLog->events, none);
    }
    // Arriving at exactly 3 shows that the wall did not hold the mover back, not even where both
    // colliders are solid.
    EXPECT_NEAR(mover->position().x, 3, 1e-3f);
    // The cases share one world. A wall left at the origin would be met by the next mover and add
    // entries to its log.
    world.destroyNow(wall);
    world.destroyNow(mover);
  }
}

// Overlaps between bodies that stand still are kept from step to step: what changes
// about them without either body moving must still begin or end the overlap.
TEST_F(Contacts2DTest, AStillKinematicTriggerHearsWhatComesAndGoesWithoutItMoving) {
  GameObject* gate = object("Gate", {0, 0});
  body(gate, BodyType2D::Kinematic);
  box(gate, {2, 2}, true);
  auto* gateLog = gate->addComponent<ContactLog>();
  // Lets the gate settle into the world with nothing inside it, so that the changes below come to
  // a trigger that is already standing still.
  step();
  // The changes build on each other and must run in the order listed, because the log is never
  // cleared and heard holds all that came before as well.
  struct Change {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> heard;  // the gate's whole log after it
  };
  // The first change fills these in and the later ones use them; the lambdas capture by reference,
  // so they see the pointers as they are when run.
  GameObject* post = nullptr;
  BoxCollider2D* postBox = nullptr;
  // After setMeets(1) the gate meets layer 0 but not layer 3, which is how the two layer rows end
  // and restart the overlap. In the last row the post's left edge is at 1.2 - 0.05 = 1.15, beyond
  // the gate's edge at 1; with its former width of 1 it would have reached in to 0.7.
  const Change changes[] = {
      {"a static collider made inside it", [&] { post = object("Post", {0.5f, 0}); postBox = box(post); },
       {"triggerEnter Post"}},
      {"nothing moves", [] {}, {"triggerEnter Post"}},
      {"the collider moved out by its transform", [&] { post->setPosition({5, 0, 0}); },
       {"triggerEnter Post", "triggerExit Post"}},
      {"and back in", [&] { post->setPosition({0, 0, 0}); },
       {"triggerEnter Post", "triggerExit Post", "triggerEnter Post"}},
      {"put on a layer the gate does not meet", [&] { postBox->setLayer(3); gate->getComponent<BoxCollider2D>()->setMeets(1); },
       {"triggerEnter Post", "triggerExit Post", "triggerEnter Post", "triggerExit Post"}},
      {"its layer met again", [&] { postBox->setLayer(0); },
       {"triggerEnter Post", "triggerExit Post", "triggerEnter Post", "triggerExit Post", "triggerEnter Post"}},
      {"shrunk out of reach", [&] { postBox->setSize({0.1f, 0.1f}); post->setPosition({1.2f, 0, 0}); },
       {"triggerEnter Post", "triggerExit Post", "triggerEnter Post", "triggerExit Post", "triggerEnter Post",
        "triggerExit Post"}},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.act();
    step(2);
    // Comparing the whole log also catches an overlap that is begun twice or ended and begun again
    // without cause, as in the row where nothing moves.
    EXPECT_EQ(gateLog->events, c.heard);
  }
}

TEST_F(Contacts2DTest, AKinematicTriggerMovedByItsTransformReportsToo) {
  // A pin-like body moved by code, not by velocity.
  GameObject* target = object("Target", {0, 5});
  // The circle's lowest point is at y = 4 and the pin's top starts at 0.5, so 3.5 units have to be
  // covered before they meet.
  circle(target, 1, true);
  auto* targetLog = target->addComponent<ContactLog>();
  GameObject* pin = object("Pin", {0, 0});
  Rigidbody2D* rb = body(pin, BodyType2D::Kinematic);
  box(pin, {0.2f, 1}, true);
  // At 0.2 a step the pin needs about 18 steps to get there. The limit of 40 keeps the loop from
  // running forever if no event comes, and the check below then fails on an empty log.
  for (int i = 0; i < 40 && targetLog->events.empty(); ++i) {
    rb->movePosition(rb->position() + Vec2(0, 0.2f));
    step();
  }
  EXPECT_EQ(targetLog->events, (std::vector<std::string>{"triggerEnter Pin"}));
}

// The name in the log comes from the object that holds the collider, while otherBody is the object
// that holds the body. They differ here because the collider sits on a child of the car.
TEST_F(Contacts2DTest, AChildColliderReportsToItsBodysObjectWithTheChildAsOther) {
  GameObject* g = ground(0);
  auto* groundLog = g->addComponent<ContactLog>();
  GameObject* car = object("Car", {0, 2});
  body(car);
  GameObject* wheel = object("Wheel", {0, 1}, car);
  circle(wheel, 0.5f);
  auto* carLog = car->addComponent<ContactLog>();
  auto* wheelLog = wheel->addComponent<ContactLog>();
  seconds(2);
  // The ground is told about the wheel (the collider's object), with the car as its body.
  ASSERT_EQ(groundLog->events, (std::vector<std::string>{"collisionEnter Wheel"}));
  EXPECT_EQ(groundLog->contacts[0].otherBody, car);
  // The wheel has no body of its own, so its collider belongs to the body on its parent.
  EXPECT_EQ(wheel->getComponent<CircleCollider2D>()->attachedRigidbody(),
            car->getComponent<Rigidbody2D>());
  // Both the collider's object and the body's object hear of the ground, once each.
  EXPECT_EQ(wheelLog->events, (std::vector<std::string>{"collisionEnter Ground"}));
  EXPECT_EQ(carLog->events, (std::vector<std::string>{"collisionEnter Ground"}));
  // The car has no collider itself; ownCollider tells a listener on the body which of its children
  // was touched.
  EXPECT_EQ(carLog->contacts[0].ownCollider, wheel->getComponent<CircleCollider2D>());
}

// Contacts are counted by pairs of colliders, not by pairs of bodies. Two wheels on one ground
// make two pairs, so both the ground and the cart hear two begins.
TEST_F(Contacts2DTest, ABodyWithTwoCollidersTouchingOneObjectGetsOneBeginPerColliderPair) {
  GameObject* g = ground(0);
  auto* groundLog = g->addComponent<ContactLog>();
  GameObject* cart = object("Cart", {0, 1});
  body(cart);
  GameObject* left = object("Left", {-1, 0}, cart);
  GameObject* right = object("Right", {1, 0}, cart);
  circle(left, 0.4f);
  circle(right, 0.4f);
  auto* cartLog = cart->addComponent<ContactLog>();
  seconds(1.5f);
  EXPECT_EQ(groundLog->count("collisionEnter"), 2);
  EXPECT_EQ(cartLog->count("collisionEnter"), 2);  // one for each wheel
  // The wheels must stay down once they have landed: a bounce that parted a pair would show up
  // here as an exit.
  EXPECT_EQ(groundLog->count("collisionExit"), 0);
}

// Counterpart to the cart above: here both touching parts belong to one collider, so however many
// convex pieces stand on the ground there is one pair and one begin.
TEST_F(Contacts2DTest, AConcavePolygonRestingOnTwoPiecesBeginsOnce) {
  GameObject* g = ground(0);
  auto* groundLog = g->addComponent<ContactLog>();
  GameObject* arch = object("Arch", {0, 1});
  body(arch);
  auto* poly = arch->addComponent<PolygonCollider2D>();
  // The outline has a notch in its lower side, 1 wide and 0.5 deep, which leaves a leg at either
  // end. The legs' feet are at the same height, so both come to rest on the ground.
  poly->setPoints({{-1, -0.5f},
                   {-0.5f, -0.5f},
                   {-0.5f, 0},
                   {0.5f, 0},
                   {0.5f, -0.5f},
                   {1, -0.5f},
                   {1, 0.5f},
                   {-1, 0.5f}});
  seconds(2);
  EXPECT_EQ(groundLog->events, (std::vector<std::string>{"collisionEnter Arch"}));
}

TEST_F(Contacts2DTest, TwoTriggersEnteredInTheSameStepBothReport) {
  // Both bars have the same height and reach x from -0.5 to -0.1 and from 0.1 to 0.5. The car is 2
  // wide and moves straight up, so its top edge reaches them together.
  for (float x : {-0.3f, 0.3f}) {
    GameObject* o = object("Obstacle", {x, 2});
    box(o, {0.4f, 0.4f}, true);
  }
  GameObject* car = object("Car", {0, 0});
  Rigidbody2D* rb = body(car, BodyType2D::Kinematic);
  box(car, {2, 1}, true);
  auto* carLog = car->addComponent<ContactLog>();
  rb->setVelocity({0, 10});
  // The loop stops after the first step that brings an event. Two entries in the log therefore
  // mean that both triggers were reported in that same step.
  for (int i = 0; i < 50 && carLog->events.empty(); ++i) step();
  EXPECT_EQ(carLog->events,
            (std::vector<std::string>{"triggerEnter Obstacle", "triggerEnter Obstacle"}));
  // Both obstacles have the same name, so the log alone could not tell two triggers from one
  // reported twice.
  EXPECT_NE(carLog->contacts[0].otherCollider, carLog->contacts[1].otherCollider);
}

// A way to take the ball out of play from inside a contact callback, while other contacts of the
// same step may still be waiting to be delivered.
struct RemovalCase {
  const char* name;
  std::function<void(World&, GameObject*)> remove;
};

TEST_F(Contacts2DTest, AContactWithAnObjectRemovedEarlierInTheStepIsNotDelivered) {
  const RemovalCase cases[] = {
      {"destroyed at once", [](World& w, GameObject* o) { w.destroyNow(o); }},
      {"deactivated", [](World&, GameObject* o) { o->setActive(false); }},
      {"collider disabled",
       [](World&, GameObject* o) { o->getComponent<Collider2D>()->setEnabled(false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A falling ball reaches two overlapping triggers in the same step; the first one
    // told removes the ball, so the second hears nothing, and nor does the ball's
    // second listener.
    GameObject* a = object("A", {0, 0});
    box(a, {2, 0.5f}, true);
    GameObject* b = object("B", {0, 0});
    box(b, {2, 0.5f}, true);
    auto* aLog = a->addComponent<ContactLog>();
    auto* bLog = b->addComponent<ContactLog>();
    GameObject* ball = object("Ball", {0, 1});
    // The plain pointer cannot be used after the ball is destroyed at once, while the reference
    // can still be asked whether the ball is there. The cleanup at the end relies on it.
    ObjectRef ballRef(ball);
    Rigidbody2D* rb = body(ball);
    rb->setGravityScale(0);
    rb->setVelocity({0, -10});
    circle(ball, 0.2f);
    std::vector<std::string> ballHeard;  // kept outside the ball, which may go
    ball->addComponent<ContactLog>()->hook = [&](const std::string& kind, const Contact2D&) {
      ballHeard.push_back(kind);
    };
    int removals = 0;
    // Counts the times a trigger is told about the ball but removes it only the first time. If the
    // second trigger were told as well, the count would become 2 and the check on removals would
    // fail, without a second removal of an object that may be gone.
    auto removeBall = [&](const std::string&, const Contact2D& contact) {
      if (contact.other == ball && removals++ == 0) c.remove(world, ball);
    };
    aLog->hook = removeBall;
    bLog->hook = removeBall;
    // The ball's lower edge starts at 0.8 and the triggers' top is at 0.25, so at 10 units a
    // second they meet after about 0.055 s.
    seconds(0.2f);
    EXPECT_EQ(removals, 1);
    // The sum is checked because the test does not depend on which of the two triggers is told
    // first.
    EXPECT_EQ(aLog->events.size() + bLog->events.size(), 1u);
    // The ball's own listener ran before the trigger removed it, or never: at most once
    // per trigger it was told about before the removal, and never after it.
    EXPECT_LE(ballHeard.size(), 1u);
    // No exit follows for a pair whose other side went away.
    seconds(0.5f);
    EXPECT_EQ(aLog->events.size() + bLog->events.size(), 1u);
    // Deactivating the ball or disabling its collider leaves the object in the world, so it still
    // has to be cleared away before the next case.
    if (GameObject* left = ballRef.get()) world.destroyNow(left);
    world.destroyNow(a);
    world.destroyNow(b);
  }
}

// In contrast to destroyNow, world.destroy called from a callback leaves the object alive until
// the frame ends, so both sides are told whichever comes first.
TEST_F(Contacts2DTest, AnObjectDestroyedAtTheEndOfTheFrameStillGetsItsContactsThisStep) {
  GameObject* zone = object("Zone", {0, 0});
  box(zone, {2, 2}, true);
  auto* zoneLog = zone->addComponent<ContactLog>();
  GameObject* ball = object("Ball", {0, 0.5f});
  ObjectRef ballRefAtStart(ball);
  body(ball)->setGravityScale(0);
  circle(ball, 0.2f);
  std::vector<std::string> ballHeard;  // the ball's log goes with the ball
  ball->addComponent<ContactLog>()->hook = [&](const std::string& kind, const Contact2D& c) {
    ballHeard.push_back(kind + " " + c.other->name());
  };
  zoneLog->hook = [&](const std::string&, const Contact2D& c) { world.destroy(c.other); };
  step();
  EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"triggerEnter Ball"}));
  EXPECT_EQ(ballHeard, (std::vector<std::string>{"triggerEnter Zone"}));
  // The removal was carried out before step() returned, so the reference is already empty.
  EXPECT_FALSE(ballRefAtStart);
  // One more step shows that the zone gets no exit for the ball that went away inside it.
  step();
  EXPECT_EQ(zoneLog->events.size(), 1u);
}

TEST_F(Contacts2DTest, InactiveObjectsAndDisabledComponentsHearNothing) {
  GameObject* zone = object("Zone", {0, 0});
  box(zone, {2, 2}, true);
  auto* quiet = zone->addComponent<ContactLog>();
  // Two listeners on one object, one of them disabled, show that it is the component's own state
  // that decides and not just the object's.
  auto* loud = zone->addComponent<ContactLog>();
  quiet->setEnabled(false);
  GameObject* hidden = object("Hidden", {0, 0});
  body(hidden)->setGravityScale(0);
  circle(hidden, 0.2f);
  auto* hiddenLog = hidden->addComponent<ContactLog>();
  // Deactivated before the first step, so its collider has not yet met the zone when it is shown
  // again below.
  hidden->setActive(false);
  // The ball is 0.5 away from the hidden object, more than the two radii of 0.2 together. They do
  // not touch when the latter is shown, and its log holds the zone alone.
  GameObject* ball = object("Ball", {0, 0.5f});
  body(ball)->setGravityScale(0);
  circle(ball, 0.2f);
  step(3);
  EXPECT_TRUE(quiet->events.empty());
  EXPECT_EQ(loud->events, (std::vector<std::string>{"triggerEnter Ball"}));
  EXPECT_TRUE(hiddenLog->events.empty());
  // Shown again inside the zone, it enters then.
  hidden->setActive(true);
  step();
  EXPECT_EQ(hiddenLog->events, (std::vector<std::string>{"triggerEnter Zone"}));
}

struct TypeChangeCase {
  const char* name;
  // Builds "Crate" touching "Platform"; returns the body whose type changes.
  std::function<Rigidbody2D*()> build;
  std::vector<BodyType2D> types;  // set one after the other, a few steps apart
};

// The type is changed while the pair touches, and after each change the log must still hold just
// the one begin. An exit followed by a new enter would mean that the change had broken a touch
// that never ended.
TEST_F(Contacts2DTest, ChangingABodysTypeWhileTouchingReportsNoExitAndEnter) {
  const TypeChangeCase cases[] = {
      {"a platform under a crate turns kinematic and back",
       [this] {
         // The platform rests on the ground with its top at y = 1, and the crate's lower side is
         // at 1.5 - 0.5 = 1, so they touch from the start.
         ground(0);
         GameObject* platform = object("Platform", {0, 0.5f});
         Rigidbody2D* rb = body(platform);
         box(platform, {4, 1});
         GameObject* crate = object("Crate", {0, 1.5f});
         body(crate);
         box(crate);
         return rb;
       },
       {BodyType2D::Kinematic, BodyType2D::Dynamic}},
      {"a kinematic trigger over a static collider turns dynamic and back",
       [this] {
         box(object("Platform", {0, 0}), {4, 4});
         GameObject* crate = object("Crate", {0, 0});
         Rigidbody2D* rb = body(crate, BodyType2D::Kinematic);
         // Without this the crate would fall out of the platform while it is dynamic, and the exit
         // would be a real one.
         rb->setGravityScale(0);
         box(crate, {1, 1}, true);
         return rb;
       },
       {BodyType2D::Dynamic, BodyType2D::Kinematic}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody2D* rb = c.build();
    // The log is added before anything is stepped, so it hears the begin. The crate is looked up
    // by name, which is why the previous case's objects must be gone by then.
    auto* crateLog = world.findObject("Crate")->addComponent<ContactLog>();
    seconds(1);
    ASSERT_EQ(crateLog->events.size(), 1u);
    const std::vector<std::string> begun = crateLog->events;
    // Matches both collisionEnter and triggerEnter, since one case has solid colliders and the
    // other a trigger.
    EXPECT_NE(begun[0].find("Enter Platform"), std::string::npos) << begun[0];
    for (BodyType2D t : c.types) {
      rb->setBodyType(t);
      step(3);
      EXPECT_EQ(crateLog->events, begun);
    }
    // Loops over a copy of the roots, so that destroying objects cannot disturb the list being
    // walked.
    for (GameObject* o : std::vector<GameObject*>(world.roots())) world.destroyNow(o);
  }
}

TEST_F(Contacts2DTest, ReshapingATouchingColliderReportsNoExitAndEnter) {
  GameObject* g = ground(0);
  auto* groundLog = g->addComponent<ContactLog>();
  GameObject* crate = object("Crate", {0, 0.5f});
  body(crate);
  BoxCollider2D* c = box(crate);
  seconds(1);
  ASSERT_EQ(groundLog->events, (std::vector<std::string>{"collisionEnter Crate"}));
  // Two ways to reshape the box, with a step between them so that each takes effect by itself. The
  // width goes from 1 to 1.2 by the scale and then to 1.1 * 1.2 = 1.32; the height stays 1, so the
  // crate keeps standing on the ground.
  crate->setLocalScale({1.2f, 1, 1});
  step();
  c->setSize({1.1f, 1});
  seconds(1);
  EXPECT_EQ(groundLog->events, (std::vector<std::string>{"collisionEnter Crate"}));
}

}  // namespace
}  // namespace engine::test
