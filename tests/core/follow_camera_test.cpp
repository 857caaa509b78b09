/*
 * Checks that a camera follows a moving object at a fixed offset, holds its start coordinate on
 * locked axes, and stops when the target is destroyed. Each test builds its own FollowScene, steps
 * the world through run(), and compares the camera with where the target ended up after whole
 * frames.
 */
#include "platform/core/follow_camera.h"

#include <gtest/gtest.h>

#include "platform/core/camera.h"
#include "platform/core/refs.h"
#include "platform/core/world.h"

namespace engine::test {
namespace {

// Flies like the plane: on in every physics step, and a nudge sideways in every frame.
struct Flyer : Component {
  Vec3 velocity{3, 5, 0};
  // With the 0.02 s step this moves {0.06, 0.1, 0} per physics step.
  void onFixedUpdate() override { gameObject().setPosition(gameObject().position() + velocity * 0.02f); }
  void onUpdate() override { gameObject().setPosition(gameObject().position() + Vec3{0.01f, 0, 0}); }
};

void expectNear(Vec3 a, Vec3 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-3) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3) << what;
  EXPECT_NEAR(a.z, b.z, 1e-3) << what;
}

struct FollowScene {
  World w;
  GameObject* plane;
  GameObject* camera;
  FollowCamera* follow;
  // The camera comes first, so its per-frame step would run before the plane's moves.
  FollowScene() {
    camera = w.createObject("Main Camera");
    camera->setPosition({1, 4, -10});
    camera->addComponent<Camera>();
    follow = camera->addComponent<FollowCamera>();
    plane = w.createObject("Airplane");
    plane->setPosition({1, 2, 0});
    plane->addComponent<Flyer>();
    follow->target = ObjectRef(plane);
  }
  void run(int frames) {
    // Passing false runs the frame without drawing.
    for (int i = 0; i < frames; ++i) w.runFrame(1.0f / 60, false);
  }
};

TEST(FollowCamera, KeepsTheOffsetItWasPlacedAtWhileTheTargetFlies) {
  FollowScene s;
  for (int i = 0; i < 90; ++i) {
    s.run(1);
    // The offset comes from the start poses: {1, 4, -10} - {1, 2, 0}. It is checked after every
    // frame, so a lag of a single frame shows up.
    expectNear(s.camera->position() - s.plane->position(), {0, 2, -10}, "frame " + std::to_string(i));
  }
  EXPECT_GT(s.plane->position().y, 6) << "the plane did fly";
}

TEST(FollowCamera, AnOffsetFromTheSceneAndLockedAxes) {
  struct Case {
    bool lockX, lockY;
    Vec3 offset;
  };
  const Case cases[] = {{false, false, {0, 0, -10}}, {true, false, {0.5f, -1, -10}}, {false, true, {0, 3, -5}}};
  for (const Case& c : cases) {
    FollowScene s;
    s.follow->setOffset(c.offset);
    s.follow->lockX = c.lockX;
    s.follow->lockY = c.lockY;
    s.follow->lockZ = true;
    s.run(60);
    Vec3 p = s.plane->position() + c.offset;
    // A locked axis keeps the camera's start value, 1, 4 or -10. Z is locked in every case, so the
    // third offset's -5 must have no effect.
    Vec3 want{c.lockX ? 1 : p.x, c.lockY ? 4 : p.y, -10};
    expectNear(s.camera->position(), want, "lockX " + std::to_string(c.lockX) + " lockY " + std::to_string(c.lockY));
  }
}

TEST(FollowCamera, StaysWhereItIsWhenTheTargetIsGone) {
  FollowScene s;
  s.w.destroy(s.plane);  // at the end of this next frame
  s.run(1);
  // Read after the plane is gone, so the next ten frames run with no target.
  Vec3 last = s.camera->position();
  s.run(10);
  EXPECT_EQ(s.camera->position(), last);
}

}  // namespace
}  // namespace engine::test
