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

// A second finger that touches and lifts while the first is held leaves the first one's
// hold alone: the rider keeps driving, a drag joystick keeps its drag.
TEST(InputState, ASecondFingerLiftingKeepsTheFirstOnesHold) {
  InputState in;
  in.queue({K::PointerDown, {100, 900}, {}, 0});
  in.sample();
  in.queue({K::PointerDown, {600, 300}, {}, 1});
  in.sample();
  in.queue({K::PointerUp, {600, 300}, {}, 1});
  in.sample();
  EXPECT_TRUE(in.finger(1)->up);
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_TRUE(in.pointerHeld()) << "frame " << frame;
    EXPECT_FALSE(in.pointerUp()) << "frame " << frame;
    EXPECT_TRUE(in.button("Fire1")) << "frame " << frame;
    EXPECT_TRUE(in.button("Jump")) << "frame " << frame;
    EXPECT_FALSE(in.buttonUp("Fire1")) << "frame " << frame;
    EXPECT_EQ(in.pointerPosition(), (Vec2{100, 900})) << "frame " << frame;
    in.sample();
  }
  in.queue({K::PointerUp, {100, 900}, {}, 0});
  in.sample();
  EXPECT_TRUE(in.pointerUp());
  EXPECT_TRUE(in.buttonUp("Fire1"));
}

// The first finger down is the primary pointer until it lifts; a second finger meanwhile
// is seen only among the fingers, and never becomes the primary pointer mid-touch.
TEST(InputState, SeveralFingersAndOnePrimaryPointer) {
  InputState in;
  in.queue({K::PointerDown, {100, 100}, {}, 2});
  in.queue({K::PointerDown, {600, 100}, {}, 1});
  in.sample();
  EXPECT_TRUE(in.pointerDown());
  EXPECT_EQ(in.pointerPosition(), (Vec2{100, 100}));
  ASSERT_EQ(in.fingers().size(), 2u);
  EXPECT_EQ(in.fingers()[0].id, 2);
  EXPECT_TRUE(in.fingers()[1].down && in.fingers()[1].held);

  in.queue({K::PointerMove, {620, 300}, {}, 1});
  in.queue({K::PointerUp, {100, 100}, {}, 2});
  in.sample();
  EXPECT_TRUE(in.pointerUp());
  EXPECT_FALSE(in.pointerHeld());
  EXPECT_EQ(in.pointerPosition(), (Vec2{100, 100})) << "another finger's move is not the pointer's";
  EXPECT_TRUE(in.finger(2)->up);
  EXPECT_EQ(in.finger(1)->position, (Vec2{620, 300}));

  in.queue({K::PointerUp, {620, 300}, {}, 1});
  in.queue({K::PointerDown, {5, 6}, {}, 1});  // a new touch after the primary lifted
  in.sample();
  EXPECT_FALSE(in.pointerUp()) << "finger 1's lift was not the primary pointer's";
  EXPECT_TRUE(in.pointerDown());
  EXPECT_EQ(in.pointerPosition(), (Vec2{5, 6}));
  EXPECT_EQ(in.finger(2), nullptr) << "a finger lifted a frame ago is gone";
  using E = std::vector<std::pair<K, int>>;
  E events;
  for (auto& e : in.pointerEvents()) events.emplace_back(e.kind, e.pointer);
  EXPECT_EQ(events, (E{{K::PointerUp, 1}, {K::PointerDown, 1}}));

  // A second down of a held finger is a move; a lift of a finger never down is nothing.
  in.queue({K::PointerDown, {7, 8}, {}, 1});
  in.queue({K::PointerUp, {0, 0}, {}, 9});
  in.sample();
  events.clear();
  for (auto& e : in.pointerEvents()) events.emplace_back(e.kind, e.pointer);
  EXPECT_EQ(events, (E{{K::PointerMove, 1}}));
  EXPECT_FALSE(in.pointerDown());
}

// A key's finger sent elsewhere (under a cursor): its events, its place and, as the
// primary pointer, the pointer's press and release all move, held or lifted.
TEST(InputState, AMovedFingerTapsWhereItWasSent) {
  InputState in;
  in.queue({K::PointerDown, {360, 640}, {}, kKeyFinger});
  in.queue({K::PointerDown, {50, 50}, {}, 1});
  in.sample();
  in.moveFinger(kKeyFinger, {100, 200});
  EXPECT_EQ(in.pointerPosition(), (Vec2{100, 200}));
  EXPECT_EQ(in.finger(kKeyFinger)->position, (Vec2{100, 200}));
  EXPECT_EQ(in.pointerEvents()[0].position, (Vec2{100, 200}));
  EXPECT_EQ(in.pointerEvents()[1].position, (Vec2{50, 50})) << "another finger stays";
  in.queue({K::PointerUp, {360, 640}, {}, kKeyFinger});
  in.sample();
  in.moveFinger(kKeyFinger, {100, 200});
  EXPECT_TRUE(in.pointerUp());
  EXPECT_EQ(in.releasePosition(), (Vec2{100, 200}));
  EXPECT_EQ(in.pointerEvents()[0].position, (Vec2{100, 200}));
  in.moveFinger(3, {1, 1});  // a finger not on the screen: nothing to move
  EXPECT_EQ(in.pointerEvents().size(), 1u);
}

// A key's tap with nothing to tap is taken out of its frame: no press, no event, no finger;
// its release later is nothing either, and the next touch is a press as usual.
TEST(InputState, AForgottenFingerIsNoTap) {
  InputState in;
  in.queue({K::ButtonDown, {}, "Jump"});
  in.queue({K::PointerDown, kKeyTapPoint, {}, kKeyFinger});
  in.sample();
  in.forgetFinger(kKeyFinger);
  EXPECT_FALSE(in.pointerDown());
  EXPECT_FALSE(in.pointerHeld());
  EXPECT_TRUE(in.pointerEvents().empty());
  EXPECT_EQ(in.finger(kKeyFinger), nullptr);
  EXPECT_TRUE(in.buttonDown("Jump")) << "the key's own button is pressed all the same";
  in.queue({K::ButtonUp, {}, "Jump"});
  in.queue({K::PointerUp, kKeyTapPoint, {}, kKeyFinger});
  in.sample();
  EXPECT_FALSE(in.pointerUp());
  EXPECT_TRUE(in.pointerEvents().empty());
  in.queue({K::PointerDown, {10, 20}, {}, 0});
  in.sample();
  EXPECT_TRUE(in.pointerDown());
  EXPECT_EQ(in.pointerPosition(), (Vec2{10, 20}));
}

}  // namespace
}  // namespace engine::test
