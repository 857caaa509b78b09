// A scene built in code for drawing tests: a 2D camera with 100 pixels per world unit
// (world (0, 0) at screen (360, 640), y up), and pixel probes on a software screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/core/camera.h"
#include "platform/core/world.h"
#include "platform/render/sdl_screenshot.h"
#include "platform/render/sprite_renderer.h"

namespace engine::test {

inline constexpr Color kBackground{0.1f, 0.1f, 0.3f, 1};

inline Camera* addCamera2D(World& w) {
  GameObject* o = w.createObject("Main Camera");
  o->setTag("MainCamera");
  o->setPosition({0, 0, -10});
  auto* cam = o->addComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 6.4f;
  cam->background = kBackground;
  return cam;
}

inline SpriteRenderer* addSprite(World& w, const std::string& name, Shape shape, Vec2 at, Vec2 size,
                                 Color color) {
  GameObject* o = w.createObject(name);
  o->setPosition({at.x, at.y, 0});
  auto* s = o->addComponent<SpriteRenderer>();
  s->shape = shape;
  s->size = size;
  s->color = color;
  return s;
}

inline bool near(Color32 got, Color want, int tolerance = 3) {
  Color32 w = Color32::fromColor(want);
  return std::abs(got.r - w.r) <= tolerance && std::abs(got.g - w.g) <= tolerance &&
         std::abs(got.b - w.b) <= tolerance;
}

inline std::string describe(Color32 c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// The pixel at (x, y) is the colour, within a few steps per channel.
inline ::testing::AssertionResult pixelIs(const ScreenCapture& c, int x, int y, Color colour) {
  Color32 got = c.pixel(x, y);
  if (near(got, colour)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << describe(got)
                                       << ", expected " << describe(Color32::fromColor(colour));
}
#define EXPECT_PIXEL(capture, x, y, colour) \
  EXPECT_TRUE(::engine::test::pixelIs((capture), (x), (y), (colour)))

// How many pixels in a screen box are bright (text drawn in white on a dark screen).
inline int brightPixels(const ScreenCapture& c, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      Color32 p = c.pixel(x, y);
      if (p.r > 180 && p.g > 180 && p.b > 180) ++n;
    }
  return n;
}

}  // namespace engine::test
