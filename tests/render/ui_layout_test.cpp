/*
 * Checks where UI rectangles and world objects land on a 720 by 1280 screen whose origin is the
 * top left corner and whose y grows downwards. The layout tests build small object trees and
 * compare the computed rectangles exactly. The point tests go through a camera and allow a small
 * tolerance, since that path runs on float projection maths.
 */
#include <gtest/gtest.h>

#include "platform/core/camera.h"
#include "platform/core/world.h"
#include "platform/render/screen_point.h"
#include "platform/render/ui_rect.h"
#include "tests/render/ui_fixture.h"

namespace engine::test {
namespace {

struct LayoutCase {
  const char* what;
  Vec2 anchor, pivot, position, size;
  Rect expected;
};

TEST(UIRectLayout, PlacesThePivotAtTheAnchorPlusOffsetOnTheScreen) {
  // The pivot point lands at anchor times parent size plus position, and the corner is that minus
  // pivot times size. For the bottom right case: (720, 1280) + (-10, -10) - (100, 40) = (610,
  // 1230).
  const LayoutCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {260, 590, 200, 100}},
      {"top left corner", {0, 0}, {0, 0}, {10, 20}, {50, 60}, {10, 20, 50, 60}},
      {"bottom right, pivot at its own corner",
       {1, 1},
       {1, 1},
       {-10, -10},
       {100, 40},
       {610, 1230, 100, 40}},
      {"top centre, pushed down", {0.5f, 0}, {0.5f, 0}, {0, 100}, {300, 80}, {210, 100, 300, 80}},
  };
  for (const auto& c : cases) {
    World w;
    auto* r = addRect(w.createObject("Panel"), c.position, c.size, c.anchor, c.pivot);
    EXPECT_EQ(r->screenRect(), c.expected) << c.what;
  }
}

TEST(UIRectLayout, ChildrenAreLaidOutInTheirNearestAncestorsRect) {
  World w;
  GameObject* canvas = w.createObject("Canvas");  // no rect: the screen is the parent
  GameObject* panel = w.createObject("Panel", canvas);
  addRect(panel, {100, 200}, {400, 300});
  GameObject* group = w.createObject("Group", panel);  // no rect in between
  // The group has no rect, so the button must look past it to the panel. The panel's bottom right
  // corner is (500, 500), and a 100 by 50 button pivoted there starts at (400, 450).
  GameObject* button = w.createObject("Button", group);
  addRect(button, {0, 0}, {100, 50}, {1, 1}, {1, 1});
  EXPECT_EQ(button->getComponent<UIRect>()->screenRect(), (Rect{400, 450, 100, 50}));

  GameObject* cover = w.createObject("Cover", panel);
  // With stretch set, the rect takes over its parent's area without a size of its own.
  cover->addComponent<UIRect>()->stretch = true;
  EXPECT_EQ(cover->getComponent<UIRect>()->screenRect(), (Rect{100, 200, 400, 300}));
}

TEST(ScreenPoint, UiObjectsGiveTheirRectCentreWorldObjectsTheirCameraPoint) {
  World w;
  GameObject* cam = w.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->setPosition({0, 0, -10});
  auto* camera = cam->addComponent<Camera>();
  // Half the view height is 6.4 units, so 1280 / 12.8 gives 100. The tile at (1, 2) is then at x =
  // 360 + 100 and y = 640 - 200, as world y points up.
  camera->orthographicSize = 6.4f;  // 100 pixels per unit on a 1280-pixel screen

  GameObject* label = w.createObject("Score");
  addRect(label, {100, 100}, {200, 50});
  EXPECT_EQ(screenPointOf(*label), (Vec2{200, 125}));

  GameObject* tile = w.createObject("7");
  tile->setPosition({1, 2, 0});
  auto p = screenPointOf(*tile);
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->x, 460, 1e-3);
  EXPECT_NEAR(p->y, 440, 1e-3);

  // With neither a rect nor a camera in the world there is no point to give, so the result is
  // empty.
  World empty;
  EXPECT_FALSE(screenPointOf(*empty.createObject("Lonely")));
}

TEST(ScreenPoint, ScreenAndWorldRoundTripWithinAPixel) {
  struct CamCase {
    const char* what;
    bool orthographic;
    Vec3 position;
    Vec3 eulerDegrees;
  };
  const CamCase cams[] = {
      {"2D", true, {3, -2, -10}, {0, 0, 0}},
      {"2D turned", true, {0, 0, -10}, {0, 0, 30}},
      {"3D looking down at a tower", false, {6, 8, -6}, {40, -45, 0}},
      {"3D orthographic", true, {5, 6, -5}, {35, -45, 0}},
  };
  for (const auto& c : cams) {
    World w;
    GameObject* o = w.createObject("Main Camera");
    o->setPosition(c.position);
    o->setRotation(Quat::euler(c.eulerDegrees));
    auto* cam = o->addComponent<Camera>();
    cam->orthographic = c.orthographic;
    for (Vec2 s : {Vec2{0, 0}, Vec2{360, 640}, Vec2{719, 1279}, Vec2{100, 1000}}) {
      // The second argument picks the plane z = 0.5 on which the point must land, even for tilted
      // cameras.
      Vec3 world = cam->screenToWorld(s, 0.5f);
      EXPECT_NEAR(world.z, 0.5f, 1e-3) << c.what;
      Vec3 back = cam->worldToScreen(world);
      EXPECT_NEAR(back.x, s.x, 1.0f) << c.what;
      EXPECT_NEAR(back.y, s.y, 1.0f) << c.what;
    }
  }
}

}  // namespace
}  // namespace engine::test
