#include <gtest/gtest.h>

#include "platform/input/input_state.h"

namespace engine::test {
namespace {

using K = InputEvent::Kind;

TEST(InputState, TellsAReleaseBeforeANewPressFromATapWithinTheFrame) {
  InputState in;
  in.queue({K::PointerDown, {100, 100}, {}});
  in.queue({K::PointerUp, {100, 100}, {}});
  in.sample();
  EXPECT_TRUE(in.pointerDown());
  EXPECT_TRUE(in.pointerUp());
  EXPECT_FALSE(in.releasedBeforePress());  // one whole tap
  EXPECT_FALSE(in.pointerHeld());

  in.queue({K::PointerDown, {100, 100}, {}});
  in.sample();
  in.queue({K::PointerUp, {100, 100}, {}});
  in.queue({K::PointerDown, {500, 900}, {}});
  in.sample();
  EXPECT_TRUE(in.pointerUp());
  EXPECT_TRUE(in.pointerDown());
  EXPECT_TRUE(in.releasedBeforePress());  // the old press ended, a new one began
  EXPECT_TRUE(in.pointerHeld());
  EXPECT_EQ(in.releasePosition(), (Vec2{100, 100}));
  EXPECT_EQ(in.pointerPosition(), (Vec2{500, 900}));
  EXPECT_TRUE(in.buttonDown("Fire1"));
  EXPECT_TRUE(in.buttonUp("Fire1"));
}

TEST(InputState, ThePointerDrivesFire1AndJump) {
  InputState in;
  in.queue({K::PointerDown, {1, 2}, {}});
  in.sample();
  EXPECT_TRUE(in.buttonDown("Fire1"));
  EXPECT_TRUE(in.buttonDown("Jump"));
  in.sample();
  EXPECT_FALSE(in.buttonDown("Jump"));
  EXPECT_TRUE(in.button("Jump"));
  in.queue({K::ButtonUp, {}, "Jump"});
  in.queue({K::PointerUp, {1, 2}, {}});
  in.sample();
  EXPECT_TRUE(in.buttonUp("Jump"));
  EXPECT_FALSE(in.button("Fire1"));
}

}  // namespace
}  // namespace engine::test
