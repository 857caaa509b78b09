// Hold controls driven as a player (or a headless script) drives them: fingers of their
// own on two controls of a real scene file, lifted where they please, controls hidden
// while held.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/runtime/runtime.h"
#include "app/runtime/script.h"
#include "platform/ads/ad_test_double.h"
#include "platform/render/button.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Steering as the turn buttons of a game see it: every handler call is a log line.
struct Steering : Component {
  // The order of these lines is what the tests compare.
  void say(const char* what) { world().log().info(what); }
  void TurnLeft() { say("TurnLeft"); }
  void StopTurnLeft() { say("StopTurnLeft"); }
  void TurnRight() { say("TurnRight"); }
  void StopTurnRight() { say("StopTurnRight"); }
  // Hides the parent of both hold buttons and not the buttons themselves, so their release has to
  // follow from an inactive ancestor. The object is used unchecked: the scene must contain it.
  void HideControls() { world().findObject("ControlsUI")->setActive(false); }
  // The right control stays visible and active but stops taking input, the second way in which a
  // held control can be lost.
  void Lock() { world().findObject("RightButton")->getComponent<Button>()->interactable = false; }
};

// These strings are the names that the scene's "component" and "handler" entries refer to, so both
// sides must be spelled alike.
void registerSteering(ComponentRegistry& r) {
  r.add<Steering>("Steering")
      .handler("TurnLeft", &Steering::TurnLeft)
      .handler("StopTurnLeft", &Steering::StopTurnLeft)
      .handler("TurnRight", &Steering::TurnRight)
      .handler("StopTurnRight", &Steering::StopTurnRight)
      .handler("HideControls", &Steering::HideControls)
      .handler("Lock", &Steering::Lock);
}

std::string holdButton(const std::string& name, int x, const std::string& press, const std::string& release,
                       const std::string& key) {
  return R"({"name": ")" + name + R"(", "components": [
      {"type": "UIRect", "position": [)" + std::to_string(x) + R"(, 500], "size": [200, 200]}, {"type": "UIImage"},
      {"type": "Button", "onPress": {"target": "Plane", "component": "Steering", "handler": ")" + press + R"("},
                         "onRelease": {"target": "Plane", "component": "Steering", "handler": ")" + release + R"("},
                         "heldBy": ")" + key + R"("}]})";
}

// Like holdButton but with a single onClick handler, and centred across the screen; y = -400 puts
// the middle at 240, well above the hold controls.
std::string clickButton(const std::string& name, int y, const std::string& handler) {
  return R"({"name": ")" + name + R"(", "components": [
      {"type": "UIRect", "position": [0, )" + std::to_string(y) + R"(], "size": [300, 100]}, {"type": "UIImage"},
      {"type": "Button", "onClick": {"target": "Plane", "component": "Steering", "handler": ")" + handler + R"("}}]})";
}

class HoldControls : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("minigames-hold-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "builds");
    fs::create_directories(root_ / "scenes");
    std::ofstream(root_ / "builds/fly.json") << R"({"name": "fly", "title": "Fly",
      "scenes": [{"name": "Sky", "file": "scenes/sky.json"}]})";
    std::ofstream(root_ / "scenes/sky.json")
        << R"({"scene": "Sky", "objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Plane", "components": [{"type": "Steering"}]},
      {"name": "Canvas", "components": [{"type": "UIRect", "stretch": true}], "children": [
        {"name": "ControlsUI", "components": [{"type": "UIRect", "stretch": true}], "children": [)"
        << holdButton("LeftButton", -200, "TurnLeft", "StopTurnLeft", "Left") << ","
        << holdButton("RightButton", 200, "TurnRight", "StopTurnRight", "Right") << "]},"
        << clickButton("HideButton", -400, "HideControls") << ","
        << clickButton("LockButton", -250, "Lock") << "]}]}";
  }
  void TearDown() override { fs::remove_all(root_); }

  // Runs the script headless, as the runner does, and returns the log lines.
  std::vector<std::string> play(const std::string& script) {
    // A new Runtime for each call, so holds and log lines from one script cannot leak into the
    // next within a test.
    RuntimeOptions o;
    o.assets = root_;
    o.build = "fly";
    o.ads = &ads_;
    Runtime rt(o, {registerSteering});
    std::string error;
    EXPECT_TRUE(rt.start(error)) << error;
    std::vector<std::string> errors;
    Script s = Script::parse(script, errors);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    // Frames count from 1 and start at (f - 1) / 60 s, so frame 1 is time 0. The limit of 60 ends
    // the loop even if a script has not finished.
    for (long f = 1; f <= 60 && !s.finished(); ++f) {
      // Runs before the frame, so that a command marked f3 is input for frame 3.
      s.runDue(rt, f, (f - 1) / 60.0);
      rt.frame();
    }
    // Lets the last commands take effect before the log is read.
    rt.frames(2);
    // The log comparison alone would miss a runtime error, so error events fail the test here.
    for (auto& e : rt.events()) EXPECT_NE(e.kind, "error") << e.text;
    return rt.logLines();
  }

  fs::path root_;
  AdTestDouble ads_;
};

using Lines = std::vector<std::string>;

TEST_F(HoldControls, TwoFingersHoldTwoControlsAndEachLetsGoOnItsOwn) {
  // Letting go of the left control at f5 must not release the right one, which stays held until
  // f7. The expected log is complete, so an extra or early release would fail as well.
  EXPECT_EQ(play("f1 hold LeftButton\n"
                 "f3 hold RightButton\n"
                 "f5 let LeftButton\n"
                 "f7 let RightButton\n"),
            (Lines{"TurnLeft", "TurnRight", "StopTurnLeft", "StopTurnRight"}));
  // Handlers name the controls as well as objects do.
  EXPECT_EQ(play("f1 hold @TurnRight\nf2 hold @TurnLeft\nf4 let @TurnRight\nf4 let @TurnLeft\n"),
            (Lines{"TurnRight", "TurnLeft", "StopTurnRight", "StopTurnLeft"}));
}

// A release belongs to the finger that pressed, not to the place where it lifts. The left control
// spans x 60 to 260 and the right one 460 to 660, so x = 700 is off both. The later tap at x = 360
// falls in the gap between them.
TEST_F(HoldControls, ReleaseComesWhenThePressingFingerLiftsAnywhere) {
  // The left control lies around 160 1140, the right one around 560 1140.
  EXPECT_EQ(play("f1 down 160 1140 1\n"
                 "f2 down 560 1140 2\n"
                 "f3 move 700 1200 1\n"  // slid off the control: still held
                 "f5 up 1\n"               // lifted far from it
                 "f6 move 10 10 2\n"
                 "f8 up 2\n"),
            (Lines{"TurnLeft", "TurnRight", "StopTurnLeft", "StopTurnRight"}));
  // A tap elsewhere with another finger lets go of nothing.
  EXPECT_EQ(play("f1 hold LeftButton\nf2 tap 360 1100\nf5 let LeftButton\n"),
            (Lines{"TurnLeft", "StopTurnLeft"}));
}

TEST_F(HoldControls, HidingOrLockingAHeldControlReleasesIt) {
  // The panel hidden by a tap of a third finger: both controls let go at once, and the
  // later lifts do nothing more.
  EXPECT_EQ(play("f1 hold LeftButton\nf2 hold RightButton\nf4 click HideButton\nf8 let LeftButton\nf9 let RightButton\n"),
            (Lines{"TurnLeft", "TurnRight", "StopTurnLeft", "StopTurnRight"}));
  // Locking logs the single StopTurnRight at once, and the let at f8 adds no second one.
  EXPECT_EQ(play("f1 hold RightButton\nf3 click LockButton\nf8 let RightButton\n"),
            (Lines{"TurnRight", "StopTurnRight"}));
}

TEST_F(HoldControls, AKeyHoldsItsControlAsAFingerWould) {
  struct Case {
    const char* script;
    Lines lines;
  };
  const Case cases[] = {
      {"f1 key Left\nf2 key Right\nf4 keyup Left\nf6 keyup Right\n",
       {"TurnLeft", "TurnRight", "StopTurnLeft", "StopTurnRight"}},
      // A finger on the control first: the key adds nothing, the finger lets go.
      {"f1 hold LeftButton\nf2 key Left\nf4 keyup Left\nf6 let LeftButton\n", {"TurnLeft", "StopTurnLeft"}},
      // Hidden or locked under the held key: let go at once, and not pressed again.
      {"f1 key Right\nf3 click HideButton\nf8 keyup Right\n", {"TurnRight", "StopTurnRight"}},
      {"f1 key Right\nf3 click LockButton\nf8 keyup Right\n", {"TurnRight", "StopTurnRight"}},
      // Keys no control names press nothing.
      {"f1 key Up\nf3 keyup Up\nf4 key Space\nf6 keyup Space\n", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(play(c.script), c.lines) << c.script;
}

TEST_F(HoldControls, ScriptFaultsAreNamed) {
  std::vector<std::string> errors;
  // A bad line adds its error and parsing goes on, so four lines give four errors in line order.
  Script::parse("f1 down 1 2 -1\nf1 up x\nf1 move 1 2 3 4\nf1 hold\n", errors);
  // Must stop the test on a mismatch, because the lines below index into errors.
  ASSERT_EQ(errors.size(), 4u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("\"-1\" is not a finger"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("\"x\" is not a finger"), std::string::npos) << errors[1];
  // The third argument is the finger and may be left out.
  EXPECT_NE(errors[2].find("\"move\" takes 2 to 3 arguments"), std::string::npos) << errors[2];
  EXPECT_NE(errors[3].find("\"hold\" takes 1 argument(s)"), std::string::npos) << errors[3];

  RuntimeOptions o;
  o.assets = root_;
  o.build = "fly";
  o.ads = &ads_;
  Runtime rt(o, {registerSteering});
  std::string error;
  ASSERT_TRUE(rt.start(error)) << error;
  // Nothing is held yet, so this has to fail with a message rather than pass silently.
  EXPECT_FALSE(rt.let("LeftButton", error));
  EXPECT_EQ(error, "\"LeftButton\" is not held");
  EXPECT_TRUE(rt.hold("LeftButton", error)) << error;
  // A control takes one hold at a time; a second is refused and the first stays in place.
  EXPECT_FALSE(rt.hold("LeftButton", error));
  EXPECT_EQ(error, "\"LeftButton\" is already held");
}

}  // namespace
}  // namespace engine::test
