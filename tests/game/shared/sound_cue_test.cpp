// SoundCue through the real engine: a small build of its own written to a temporary
// folder, real 2D and 3D physics, taps through the UI and the silent backend counting
// what sounds. Its scene data is checked as validation checks it.
#include "game/shared/sound_cue.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/runtime/runtime.h"
#include "game/shared/shared_components.h"
#include "platform/ads/ad_test_double.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/silent_audio.h"
#include "platform/core/camera.h"
#include "platform/data/build_files.h"
#include "tests/support/test_folder.h"

namespace {

namespace fs = std::filesystem;

// A ball falls through a trigger zone onto a floor; a crate falls onto 3D ground; a pad
// far off carries the tag some cues wait for in vain; a target and a button take taps.
const char* kScene = R"({"scene": "Cues", "objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 6.4}]},
  {"name": "Ball", "position": [0, 0, 0], "components": [
    {"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.4},
    {"type": "SoundCue", "clip": "hit", "tag": "Floor"},
    {"type": "SoundCue", "clip": "coin", "tag": "Pad"},
    {"type": "SoundCue", "clip": "jump", "on": "trigger"},
    {"type": "SoundCue", "clip": "shoot", "on": "collision"},
    {"type": "SoundCue", "clip": "win", "on": "collision", "tag": "Zone"}]},
  {"name": "Zone", "tag": "Zone", "position": [0, -1.5, 0],
   "components": [{"type": "BoxCollider2D", "size": [4, 0.5], "isTrigger": true}]},
  {"name": "Floor", "tag": "Floor", "position": [0, -3, 0],
   "components": [{"type": "BoxCollider2D", "size": [10, 1]}]},
  {"name": "Pad", "tag": "Pad", "position": [40, 0, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1]}]},
  {"name": "Crate", "position": [0, 20, 0], "components": [
    {"type": "Rigidbody"}, {"type": "BoxCollider", "size": [1, 1, 1]},
    {"type": "SoundCue", "clip": "lose", "tag": "Ground"}]},
  {"name": "Ground", "tag": "Ground", "position": [0, 17, 0],
   "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]},
  {"name": "Target", "position": [3, 4, 0], "components": [
    {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true},
    {"type": "SoundCue", "clip": "cut", "on": "press"}]},
  {"name": "Canvas", "components": [{"type": "UIRect", "stretch": true}], "children": [
    {"name": "Ring", "components": [
      {"type": "UIRect", "anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 40], "size": [200, 100]},
      {"type": "UIImage"},
      {"type": "Button", "clickSound": false},
      {"type": "SoundCue", "clip": "coin", "on": "press", "volume": 0.5}]}]}]})";

// SetUp prepares an empty folder holding only the build file, which names scenes/cues.json; each
// test writes that scene itself before it starts a runtime or calls validate(). Tests that play a
// scene keep their runtime as a local, so it is gone before TearDown deletes the folder. They then
// compare the silent backend's count for each clip with what the scene should have caused, while
// the validation cases only read the returned error lines.
class SoundCueScene : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = engine::test::testFolder("minigames-cues");
    // Clears what an interrupted earlier run may have left, so no old scene file is picked up.
    fs::remove_all(root_);
    fs::create_directories(root_ / "builds");
    fs::create_directories(root_ / "scenes");
    std::ofstream(root_ / "builds/cues.json")
        << R"({"name": "cues", "title": "Cues", "scenes": [{"name": "Cues", "file": "scenes/cues.json"}]})";
  }
  void TearDown() override { fs::remove_all(root_); }

  // The temporary stream closes at the end of the statement, so the whole scene is on disk before
  // anything reads it.
  void writeScene(const std::string& json) { std::ofstream(root_ / "scenes/cues.json") << json; }
  std::vector<std::string> validate() {
    // This runtime is never started; it only supplies the registry of component types that
    // validation checks the scene against.
    engine::Runtime rt(options(), {registerSharedComponents});
    return engine::validateBuilds(rt.registry(), root_);
  }
  engine::RuntimeOptions options() {
    engine::RuntimeOptions o;
    o.assets = root_;
    o.build = "cues";
    // The options point at the fixture's own member, so a runtime made from them must not outlive
    // the fixture.
    o.ads = &ads_;
    return o;
  }
  fs::path root_;
  engine::AdTestDouble ads_;
};

TEST_F(SoundCueScene, ContactsSoundOnlyForTheirTagAndKind) {
  writeScene(kScene);
  engine::Runtime rt(options(), {registerSharedComponents});
  std::string error;
  ASSERT_TRUE(rt.start(error)) << error;
  // The cast is unchecked and relies on the runtime playing through the silent backend, whose play
  // counts the test reads.
  auto& audio = static_cast<engine::SilentAudio&>(*engine::audioOf(rt.world()));
  // By the scene's sizes the ball comes to rest at y = -2.1 (floor top -2.5 plus radius 0.4),
  // below the zone, and the crate at y = 18.5 on ground whose top is 17.5.
  rt.runSeconds(3);  // the ball has passed the zone and come to rest; the crate has landed
  // The ball's five cues use five different clips, so a count tells which cue sounded. Only "coin"
  // is shared, with the Ring button, and nothing presses that here.
  std::map<std::string, int> expected{
      {"hit", 1},    // the floor, tagged as asked
      {"coin", 0},   // the pad was never touched
      {"jump", 1},   // the zone is the only trigger met
      {"shoot", 1},  // the floor is the only collision met
      {"win", 0},    // the zone is met, but as a trigger
      {"lose", 1},   // 3D: the crate on the ground
      {"cut", 0},
  };
  for (auto& [clip, n] : expected) EXPECT_EQ(audio.playCount(clip), n) << clip;
  // Compares each cue's own counter with the backend's count for its clip. This works with one cue
  // per clip; the two "coin" cues agree only because both stay at 0.
  for (auto* cue : rt.world().findComponents<game::SoundCue>())
    EXPECT_EQ(cue->plays(), audio.playCount(cue->clip.name())) << cue->clip.name();
  for (auto& e : rt.events()) EXPECT_NE(e.kind, "error") << e.text;
}

TEST_F(SoundCueScene, PressesSoundOnTheirCollidersAndButtons) {
  writeScene(kScene);
  engine::Runtime rt(options(), {registerSharedComponents});
  std::string error;
  ASSERT_TRUE(rt.start(error)) << error;
  rt.frames(1);
  auto& audio = static_cast<engine::SilentAudio&>(*engine::audioOf(rt.world()));
  // Taps take screen coordinates, so the target's world position goes through the camera. The
  // target has no rigid body and stays put, so one conversion serves both taps.
  engine::Vec3 target = rt.world().mainCamera()->worldToScreen(rt.world().findObject("Target")->position());
  for (int i = 0; i < 2; ++i) {
    rt.tap({target.x, target.y});
    rt.frames(2);
  }
  EXPECT_EQ(audio.playCount("cut"), 2) << "every press sounds, however quick";
  ASSERT_TRUE(rt.click("Ring", error)) << error;
  rt.frames(2);
  // The one "coin" is the Ring's: the ball's cue for the same clip waits for the Pad, which is out
  // of its reach.
  EXPECT_EQ(audio.playCount("coin"), 1);
  EXPECT_EQ(audio.playCount("click"), 0) << "the button's own click is switched off";
}

// A runner crosses three thin trigger zones at a fixed speed: the first two one physics
// step (0.02 s) apart, the third a tenth of a second after the second.
TEST_F(SoundCueScene, ContactBeginsCloserThanMinIntervalSoundOnce) {
  // With radius 0.1 and zones 0.05 wide, the runner touches them at x = 0.875, 1.075 and 2.075. At
  // 10 units a second those gaps last 0.02 s and 0.1 s, on either side of the 0.05 s minInterval.
  // Zero gravity keeps the runner level and its speed constant.
  writeScene(R"({"scene": "Cues", "objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 6.4}]},
    {"name": "Runner", "position": [0, 0, 0], "components": [
      {"type": "Rigidbody2D", "gravityScale": 0, "velocity": [10, 0]}, {"type": "CircleCollider2D", "radius": 0.1},
      {"type": "SoundCue", "clip": "hit", "on": "trigger", "minInterval": 0.05}]},
    {"name": "Zone1", "position": [1.0, 0, 0], "components": [{"type": "BoxCollider2D", "size": [0.05, 2], "isTrigger": true}]},
    {"name": "Zone2", "position": [1.2, 0, 0], "components": [{"type": "BoxCollider2D", "size": [0.05, 2], "isTrigger": true}]},
    {"name": "Zone3", "position": [2.2, 0, 0], "components": [{"type": "BoxCollider2D", "size": [0.05, 2], "isTrigger": true}]}]})");
  engine::Runtime rt(options(), {registerSharedComponents});
  std::string error;
  ASSERT_TRUE(rt.start(error)) << error;
  auto& audio = static_cast<engine::SilentAudio&>(*engine::audioOf(rt.world()));
  // The loops below wait for a position instead of counting frames, so the checks stay tied to the
  // zones.
  auto x = [&] { return rt.world().findObject("Runner")->position().x; };
  while (x() < 1.15f) rt.frames(1);
  EXPECT_EQ(audio.playCount("hit"), 1) << "the first zone";
  while (x() < 1.5f) rt.frames(1);
  // At x = 1.5 the runner is clear of the second zone, which it leaves at 1.325, and short of the
  // third, so the count covers exactly the first two.
  EXPECT_EQ(audio.playCount("hit"), 1) << "the second zone, 0.02 s later, is within minInterval";
  while (x() < 2.5f) rt.frames(1);
  EXPECT_EQ(audio.playCount("hit"), 2) << "the third zone, 0.12 s after the first sound";
}

// One faulty cue and the error it must give. The name also becomes part of the test's name, so it
// must be unique and use only letters, digits and underscores.
struct BadCue {
  const char* name;
  // Pasted as it stands into the Ball's component list, so it must be a complete JSON object.
  const char* cue;      // the SoundCue's JSON
  const char* message;  // part of the one error
};
// GoogleTest finds this by argument type and prints the case's name; without it a failure would
// show the struct's raw bytes.
void PrintTo(const BadCue& c, std::ostream* os) { *os << c.name; }

// The scene fixture is already a ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BadSoundCue : public SoundCueScene, public ::testing::WithParamInterface<BadCue> {};

TEST_P(BadSoundCue, IsANamedValidationError) {
  // The rest of the scene has to be valid, since exactly one error is expected. The Floor object
  // carries the tag that the "no_clip" case asks for, so only the missing clip is reported there.
  writeScene(std::string(R"({"scene": "Cues", "objects": [
    {"name": "Floor", "tag": "Floor", "components": [{"type": "BoxCollider2D"}]},
    {"name": "Ball", "components": [)") + GetParam().cue + "]}]}");
  auto errors = validate();
  std::string all;
  for (auto& e : errors) all += e + "\n";
  // Stops the test on a wrong count, because the lines below read errors[0], which an empty list
  // does not have. Two reports of one mistake fail as well.
  ASSERT_EQ(errors.size(), 1u) << all;
  EXPECT_NE(errors[0].find(R"(object "Ball", component "SoundCue")"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(GetParam().message), std::string::npos) << errors[0];
}

// The "misspelt_clip" text lists every built-in clip up to the closing bracket, so adding or
// renaming a clip means changing it here too.
INSTANTIATE_TEST_SUITE_P(
    SceneData, BadSoundCue,
    ::testing::Values(
        BadCue{"misspelt_clip", R"({"type": "SoundCue", "clip": "hti"})",
               R"(field "clip": no built-in clip "hti" (built-in: click, cut, coin, hit, jump, shoot, win, lose))"},
        BadCue{"missing_file", R"({"type": "SoundCue", "clip": "sounds/hit.wav"})", R"("sounds/hit.wav" does not exist)"},
        BadCue{"no_clip", R"({"type": "SoundCue", "tag": "Floor"})", R"(field "clip": must name a clip)"},
        BadCue{"unknown_event", R"({"type": "SoundCue", "clip": "hit", "on": "bump"})",
               R"(unknown value "bump"; expected one of contact, collision, trigger, press)"},
        BadCue{"negative_min_interval", R"({"type": "SoundCue", "clip": "hit", "minInterval": -1})",
               R"(field "minInterval": must be within 0 to 1e+06, got -1)"},
        BadCue{"volume_above_one", R"({"type": "SoundCue", "clip": "hit", "volume": 3})",
               R"(field "volume": must be within 0 to 1, got 3)"},
        BadCue{"tag_no_object_carries", R"({"type": "SoundCue", "clip": "hit", "tag": "Flor"})",
               R"(tests the tag "Flor", which no object in the build's scenes carries)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
