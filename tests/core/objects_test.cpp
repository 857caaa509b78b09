/*
 * Exercises the world's object tree from outside: poses handed down from parent to child, stamps
 * that tell what moved, look-ups by name, path, tag and component, and destruction. Each test
 * builds its own World, so nothing carries over from one to the next. Poses and look-ups are
 * checked without running a frame; runFrame comes in where a destroy has to wait for a frame's end
 * or for scaled time. ObjectRef and ComponentRef let a test ask whether something is gone without
 * following a raw pointer to it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/refs.h"
#include "platform/core/world.h"
#include "tests/core/probe.h"

namespace engine::test {
namespace {

// Compares each axis with a small tolerance, because a pose that went through a rotation carries
// float rounding and would rarely match exactly.
void expectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(Transform, ChildrenFollowTheirParent) {
  World w;
  GameObject* parent = w.createObject("Target");
  parent->setPosition({0, 2, 0});
  GameObject* pin = w.createObject("Pin");
  pin->setPosition({0, 0.5f, 0});
  pin->setParent(parent);  // keeps its world pose
  expectNear(pin->position(), {0, 0.5f, 0});
  // The local position makes up for the parent's place: 0.5 - 2 = -1.5, so the pin did not move in
  // the world.
  expectNear(pin->localPosition(), {0, -1.5f, 0});
  parent->rotateZ(90);  // counter-clockwise: the pin below swings to the right
  // The offset (0, -1.5) turned by 90 degrees is (1.5, 0); added to the parent's (0, 2) that gives
  // (1.5, 2).
  expectNear(pin->position(), {1.5f, 2, 0});
  EXPECT_NEAR(pin->zRotation(), 90, 1e-3);
  expectNear(pin->up(), {-1, 0, 0});
  // Scaling works about the parent's own position: the offset grows from 1.5 to 3 while the height
  // stays 2.
  parent->setLocalScale({2, 2, 2});
  expectNear(pin->position(), {3, 2, 0});
  expectNear(pin->lossyScale(), {2, 2, 2});
  EXPECT_EQ(pin->path(), "Target/Pin");
  EXPECT_EQ(w.findPath("Target/Pin"), pin);
}

TEST(Transform, MovingAParentBumpsChildStamps) {
  World w;
  GameObject* a = w.createObject("A");
  GameObject* b = w.createObject("B", a);
  auto before = b->transformStamp();
  a->setPosition({1, 0, 0});
  EXPECT_GT(b->transformStamp(), before);
  before = a->transformStamp();
  // A pose from physics leaves the object's own stamp as it was, yet the child, which sits at the
  // parent's origin, must still read the new place.
  a->setPoseFromPhysics({2, 0, 0}, {});
  EXPECT_EQ(a->transformStamp(), before);
  expectNear(b->position(), {2, 0, 0});
}

// Stamps tell a moved object from an unmoved one however deep it sits and however it
// was moved: by code, by physics (its children only), or by a change of parent.
TEST(Transform, StampsFollowEveryWayAnObjectMoves) {
  World w;
  GameObject* a = w.createObject("A");
  GameObject* b = w.createObject("B", a);
  GameObject* c = w.createObject("C", b);
  GameObject* other = w.createObject("Other");
  // The order here must match Case::changed, since the loop below pairs the two by index.
  auto stamps = [&] {
    return std::vector<std::uint64_t>{a->transformStamp(), b->transformStamp(), c->transformStamp(),
                                      other->transformStamp()};
  };
  struct Case {
    const char* what;
    std::function<void()> move;
    std::vector<bool> changed;  // a, b, c, other
  };
  // The cases share one world and run in this order, each starting from what the one before left.
  // Moving the old parent changes nothing for c only because c was re-parented two cases earlier.
  std::vector<Case> cases = {
      {"turn the root", [&] { a->rotateZ(10); }, {true, true, true, false}},
      {"scale the middle", [&] { b->setLocalScale({2, 2, 2}); }, {false, true, true, false}},
      {"physics moves the root", [&] { a->setPoseFromPhysics({1, 1, 0}, {}); },
       {false, true, true, false}},
      {"physics moves the leaf", [&] { c->setPoseFromPhysics({1, 1, 0}, {}); },
       {false, false, false, false}},
      {"re-parent the leaf", [&] { c->setParent(other); }, {false, false, true, false}},
      {"move the new parent", [&] { other->setPosition({0, 3, 0}); }, {false, false, true, true}},
      {"move the old parent", [&] { b->setPosition({0, 3, 0}); }, {false, true, false, false}},
  };
  for (const Case& k : cases) {
    auto before = stamps();
    k.move();
    auto after = stamps();
    for (std::size_t i = 0; i < before.size(); ++i)
      EXPECT_EQ(after[i] != before[i], k.changed[i]) << k.what << ", object " << i;
  }
  // Physics put c at (1, 1), re-parenting kept it there, and moving the new parent up by 3 carried
  // it to (1, 4). Moving the old parent afterwards added nothing.
  expectNear(c->position(), {1, 4, 0});
}

TEST(Objects, LookUpFindsOnlyActiveObjects) {
  World w;
  GameObject* a = w.createObject("GameManager");
  EXPECT_EQ(w.findObject("GameManager"), a);
  a->setActive(false);
  EXPECT_EQ(w.findObject("GameManager"), nullptr);
  EXPECT_EQ(w.findPath("GameManager"), a);  // the loader still sees it
  // An inactive object does not hold on to its name: the look-up passes over it and finds the new
  // active one.
  GameObject* b = w.createObject("GameManager");
  EXPECT_EQ(w.findObject("GameManager"), b);
}

// Roots leave in any order, some by destruction and some by becoming a child; the rest
// stay in scene order, and look-ups see exactly those left, whatever was taken out.
TEST(Objects, RootsKeepSceneOrderWhileManyLeave) {
  World w;
  std::vector<GameObject*> made;
  for (int i = 0; i < 300; ++i) made.push_back(w.createObject("R" + std::to_string(i)));
  GameObject* holder = made[150];
  std::vector<GameObject*> expected;
  // Multiples of 3 are destroyed (99 without the holder) and the remaining multiples of 7 become
  // children (28), which leaves 173 roots. A number such as 21 fits both rules and is destroyed.
  // R150 is spared as the holder and stays a root.
  for (int i = 0; i < 300; ++i) {
    if (i % 3 == 0 && i != 150) {
      w.destroyNow(made[i]);
    } else if (i % 7 == 0 && i != 150) {
      made[i]->setParent(holder);
    } else {
      expected.push_back(made[i]);
    }
  }
  EXPECT_EQ(w.roots(), expected);
  EXPECT_EQ(w.findObject("R3"), nullptr);
  EXPECT_EQ(w.findObject("R7"), made[7]);  // a child now, still found
  EXPECT_EQ(w.findPath("R150/R7"), made[7]);
  EXPECT_EQ(w.findPath("R7"), nullptr);
  made[7]->setParent(nullptr);  // a root again: last in scene order
  expected.push_back(made[7]);
  EXPECT_EQ(w.roots(), expected);
  std::size_t tagged = 0;
  for (GameObject* o : expected) {
    o->setTag("Kept");
    ++tagged;
  }
  // The children still under R150 were not tagged, so an equal count shows that the tag search
  // returns the tagged objects alone, each once.
  EXPECT_EQ(w.findObjectsWithTag("Kept").size(), tagged);
  EXPECT_EQ(w.allObjects().size(), w.objectCount());
}

TEST(Objects, FindComponentSkipsDisabledAndInactive) {
  World w;
  auto* p1 = w.createObject("One")->addComponent<Probe>();
  auto* p2 = w.createObject("Two")->addComponent<Probe>();
  EXPECT_EQ(w.findComponent<Probe>(), p1);
  p1->setEnabled(false);
  EXPECT_EQ(w.findComponent<Probe>(), p2);
  // This time the component itself stays enabled; its inactive object is enough to hide it.
  p2->gameObject().setActive(false);
  EXPECT_EQ(w.findComponent<Probe>(), nullptr);
}

TEST(Destroy, AtEndOfFrameNowAndAfterADelay) {
  // Declared before the world so that it is destroyed after it: the probes are given its address.
  std::vector<std::string> log;
  World w;
  // Without a delay: gone at the end of the frame, after its own steps of that frame.
  struct Destroyer : Component {
    GameObject* victim = nullptr;
    bool victimThereAfterTheCall = false;
    void onUpdate() override {
      if (!victim) return;
      // Taken before the call, so that the check below shows whether destroy() already cut the
      // reference.
      ObjectRef r(victim);
      world().destroy(victim);
      victimThereAfterTheCall = r && !victim->destroyed() && world().findObject("Now") == victim;
      // Cleared so that later frames, which still run this component, do not use the pointer
      // again.
      victim = nullptr;
    }
  };
  auto* destroyer = w.createObject("Destroyer")->addComponent<Destroyer>();
  GameObject* now = w.createObject("Now");
  now->addComponent<Probe>(&log);
  destroyer->victim = now;
  ObjectRef nowRef(now);
  w.runFrame(1.0f / 60);
  EXPECT_TRUE(destroyer->victimThereAfterTheCall) << "destroyed at the call, not at the frame's end";
  EXPECT_FALSE(nowRef);
  // Stops the test here if the log is too short, as the unsigned subtractions below would wrap
  // round.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[log.size() - 3], "Now.late") << "the frame's steps ran first";
  EXPECT_EQ(log[log.size() - 2], "Now.disable");
  EXPECT_EQ(log.back(), "Now.destroy");
  log.clear();

  GameObject* later = w.createObject("Later");
  later->addComponent<Probe>(&log);
  ObjectRef ref(later);
  w.destroy(later, 1.0f);  // scaled seconds
  // 59 frames make about 0.983 s, just short of the delay. The 120 frames at time scale 0 add
  // nothing, and the two frames after them bring the sum to about 1.017 s.
  for (int i = 0; i < 59; ++i) w.runFrame(1.0f / 60);
  EXPECT_TRUE(ref);
  w.time().setTimeScale(0);
  for (int i = 0; i < 120; ++i) w.runFrame(1.0f / 60);
  EXPECT_TRUE(ref) << "a delayed destroy waits in scaled time";
  w.time().setTimeScale(1);
  w.runFrame(1.0f / 60);
  w.runFrame(1.0f / 60);
  EXPECT_FALSE(ref);
  EXPECT_EQ(log.back(), "Later.destroy");
  EXPECT_EQ(log[log.size() - 2], "Later.disable");
}

TEST(Destroy, DestroyNowInsideOwnCallbackIsSafe) {
  World w;
  struct Kamikaze : Component {
    int updates = 0;
    void onUpdate() override {
      ++updates;
      world().destroyNow(&gameObject());
      ++updates;  // still safe: memory is released at the end of the frame
    }
  };
  GameObject* o = w.createObject("K");
  o->addComponent<Kamikaze>();
  GameObject* child = w.createObject("Child", o);
  ObjectRef childRef(child);
  w.runFrame(0.02f);
  // The child goes with its parent, although only the parent was named in the call.
  EXPECT_FALSE(childRef);
  EXPECT_EQ(w.objectCount(), 0u);
  // Runs once more after the memory was released, so an entry left behind in the world's lists
  // would show up here.
  w.runFrame(0.02f);
}

TEST(Destroy, DestroyNowInOnCreateOfAComponentAddedOutsideAFrameIsSafe) {
  World w;
  struct OneTooMany : Component {
    void onCreate() override { world().destroyNow(&gameObject()); }
    void onUpdate() override { ADD_FAILURE() << "a destroyed object's component ran"; }
  };
  GameObject* o = w.createObject("Second");
  ObjectRef ref(o);
  // onCreate runs inside addComponent, so the object is already destroyed when the call returns,
  // yet the returned pointer can still be read.
  auto* c = o->addComponent<OneTooMany>();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(c->gameObject().destroyed());  // still readable until the frame ends
  EXPECT_EQ(w.objectCount(), 0u);
  w.runFrame(0.02f);
  w.runFrame(0.02f);
}

TEST(Destroy, StaleReferencesReadNull) {
  World w;
  auto* p = w.createObject("P")->addComponent<Probe>();
  ComponentRef<Probe> ref(p);
  EXPECT_EQ(ref.get(), p);
  // No frame runs in this test: the reference must read null straight after the call.
  w.destroyNow(&p->gameObject());
  EXPECT_EQ(ref.get(), nullptr);
  // A new object in the same slot is not mistaken for the old one.
  w.createObject("Q");
  EXPECT_EQ(ref.get(), nullptr);
}

}  // namespace
}  // namespace engine::test
