/*
 * Runs a whole Runtime on a two-scene build that the fixture writes to a temporary folder, and
 * checks it from outside through clicks, frames, events and the scene view. A click or tap only
 * queues a press and its release; frames must run before a handler is called and its result shows
 * in the label, the log and the store. Counter is the game logic that the scene's buttons reach by
 * name, and its ad calls at start supply further events. The ad double and the memory store belong
 * to the fixture, so what a run did to them can be read afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/runtime/runtime.h"
#include "app/runtime/script.h"
#include "platform/ads/ad_test_double.h"
#include "platform/render/text_label.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Shows the taps it gets and the presses on its collider-less object through a label.
struct Counter : Component {
  ComponentRef<TextLabel> label;
  int clicks = 0;
  // Each call leaves its mark in three places, the label, the log and the store, so a click can be
  // checked in whichever of them a test looks at. The label is optional: without one the count
  // still goes up.
  void Add() {
    ++clicks;
    if (label) label->setText(std::to_string(clicks));
    world().log().info("clicked " + std::to_string(clicks));
    world().store().setInt("clicks", clicks);
  }
  void Next() { world().loadScene("Second"); }
  // The show call is made only when the ad is reported as cached, so a test that wants to see it
  // must call setCached on the double before the scene starts.
  void onStart() override {
    world().ads().cache("Default");
    if (world().ads().hasCached("Default")) world().ads().show("Default");
  }
};

// The names given here are the ones the scene's JSON uses: the component type, its label field,
// and the handlers that the buttons' onClick entries call. A name changed on one side only breaks
// the link.
void registerCounter(ComponentRegistry& r) {
  r.add<Counter>("Counter").field("label", &Counter::label).handler("Add", &Counter::Add).handler("Next", &Counter::Next);
}

class RuntimeTest : public ::testing::Test {
 protected:
  // The process id in the folder name keeps test processes running side by side apart, and
  // clearing the folder first drops what an earlier process with the same id may have left. Each
  // ofstream is a temporary, so its file is written out and closed at the end of its statement,
  // before a Runtime reads it.
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("minigames-rt-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "builds");
    fs::create_directories(root_ / "scenes");
    std::ofstream(root_ / "builds/demo.json") << R"({"name": "demo", "title": "Demo",
      "scenes": [{"name": "First", "file": "scenes/first.json"}, {"name": "Second", "file": "scenes/second.json"}]})";
    // Marker and FarAway have no components, only positions: Marker lies in the camera's view and
    // FarAway, at x = 100, outside it. Logic stands outside the canvas and is tied to the label by
    // its path, Canvas/Count.
    std::ofstream(root_ / "scenes/first.json") << R"({"scene": "First", "objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Logic", "components": [{"type": "Counter", "label": "Canvas/Count"}]},
      {"name": "Marker", "position": [1.5, -2, 0]},
      {"name": "FarAway", "position": [100, 0, 0]},
      {"name": "Canvas", "components": [{"type": "UIRect", "stretch": true}], "children": [
        {"name": "Count", "components": [{"type": "UIRect", "position": [0, -400], "size": [300, 80]},
                                         {"type": "TextLabel", "text": "0"}]},
        {"name": "AddButton", "components": [
           {"type": "UIRect", "position": [0, 300], "size": [300, 120]}, {"type": "UIImage"},
           {"type": "Button", "onClick": {"target": "Logic", "component": "Counter", "handler": "Add"}}]},
        {"name": "NextButton", "components": [
           {"type": "UIRect", "position": [0, 500], "size": [300, 120]}, {"type": "UIImage"},
           {"type": "Button", "onClick": {"target": "Logic", "component": "Counter", "handler": "Next"}}]}
      ]}]})";
    std::ofstream(root_ / "scenes/second.json") << R"({"scene": "Second", "objects": [{"name": "Two"}]})";
  }
  void TearDown() override { fs::remove_all(root_); }
  // The runtime gets bare pointers to the fixture's ads and store. They outlive it because each
  // Runtime is a local of the test body, which ends before the fixture does. Tests change single
  // fields of the returned copy.
  RuntimeOptions options() {
    RuntimeOptions o;
    o.assets = root_;
    o.build = "demo";
    o.ads = &ads_;
    o.store = &store_;
    return o;
  }
  fs::path root_;
  AdTestDouble ads_;
  MemoryStore store_;
};

TEST_F(RuntimeTest, ClickTapsAControlAsAPlayerWould) {
  Runtime rt(options(), {registerCounter});
  std::string error;
  ASSERT_TRUE(rt.start(error)) << error;
  ASSERT_TRUE(rt.click("AddButton", error)) << error;
  rt.frames(2);  // the handler runs on release
  // With an @ the control is found by the handler it calls instead of by its object name, so this
  // presses AddButton again. Below, @Restart fails because no control in the scene has such a
  // handler.
  ASSERT_TRUE(rt.click("@Add", error)) << error;
  rt.frames(2);
  EXPECT_EQ(rt.world().findObject("Count")->getComponent<TextLabel>()->text(), "2");
  EXPECT_EQ(rt.logLines(), (std::vector<std::string>{"clicked 1", "clicked 2"}));
  EXPECT_EQ(store_.getInt("clicks"), 2);
  EXPECT_FALSE(rt.click("Nothing", error));
  EXPECT_NE(error.find("no active object named \"Nothing\""), std::string::npos);
  EXPECT_FALSE(rt.click("@Restart", error));
  EXPECT_FALSE(rt.click("FarAway", error)) << "no player can tap what is off the screen";
  EXPECT_NE(error.find("object \"FarAway\" is off the screen"), std::string::npos) << error;
  // A click needs only a place on the screen, not a button: Marker has nothing to press, yet the
  // tap on it is accepted.
  EXPECT_TRUE(rt.click("Marker", error)) << error;
}

// Taps on two frames in a row are two presses: the first tap's release, due in the second
// frame, comes before the second press.
TEST_F(RuntimeTest, TapsOnConsecutiveFramesAreEachAPress) {
  Runtime rt(options(), {registerCounter});
  std::string error;
  ASSERT_TRUE(rt.start(error)) << error;
  // Adds up the frames in which a press or a release was seen. Were two taps merged into one, or a
  // release lost, the counts would fall below three.
  struct PressCounter : Component {
    int downs = 0, ups = 0;
    void onUpdate() override {
      downs += world().input().pointerDown();
      ups += world().input().pointerUp();
    }
  };
  auto* counter = rt.world().createObject("Counter")->addComponent<PressCounter>();
  rt.frame();  // it starts
  // The second frame gets the release of the first tap and the press of the second, and the third
  // frame likewise. The last release is still due after the loop, which is why more frames follow.
  // The last tap is at y = 600 + 10 * 2 = 620.
  for (int i = 0; i < 3; ++i) {
    rt.tap({360, 600 + 10.0f * i});  // clear of the pause control in the top left corner
    rt.frame();
  }
  rt.frames(2);
  EXPECT_EQ(counter->downs, 3);
  EXPECT_EQ(counter->ups, 3);
  EXPECT_FALSE(rt.world().input().pointerHeld());
  EXPECT_EQ(rt.world().input().pointerPosition(), (Vec2{360, 620}));
}

// A damaged store is reported while the runtime is built, before anyone listens: the
// listener is handed what happened so far, so the headless output shows the warning.
TEST_F(RuntimeTest, AListenerHearsWhatHappenedBeforeItCame) {
  fs::create_directories(root_ / "data");
  std::ofstream(root_ / "data/settings.db") << "not a database at all, but long enough to be read as one";
  auto o = options();
  // With no store handed in, the runtime opens its own from dataDir, and so meets the damaged
  // file.
  o.store = nullptr;
  o.dataDir = root_ / "data";
  Runtime rt(o, {registerCounter});
  std::vector<std::string> heard;
  rt.onEvent([&](const RunEvent& e) { heard.push_back(e.kind + " " + e.text); });
  // Must stop the test on failure, since the lines below index heard[0].
  ASSERT_EQ(heard.size(), 1u) << ::testing::PrintToString(heard);
  EXPECT_NE(heard[0].find("error settings store"), std::string::npos) << heard[0];
  EXPECT_NE(heard[0].find("damaged"), std::string::npos) << heard[0];
  std::string error;
  ASSERT_TRUE(rt.start(error)) << error;
  // Only the scene load is added: start runs no frame, and Counter's ad calls come with the first
  // frame.
  EXPECT_EQ(heard.size(), 2u) << "and then each event once, as it happens";
  EXPECT_EQ(heard.back(), "scene First 0");
}

// A long run logging every frame (as the road game does) keeps only the events it asks
// for, the newest ones, while a listener still hears every one.
TEST_F(RuntimeTest, ALongRunKeepsOnlyTheEventsItAsksFor) {
  struct Ticker : Component {
    int n = 0;
    void onUpdate() override { world().log().info("tick " + std::to_string(++n)); }
  };
  const int frames = 5000;
  struct Case {
    std::size_t kept;
    bool listening;
  };
  // The number kept and the presence of a listener are varied together, because events are also
  // held back for a listener that has not come yet. Only the last two rows run without one.
  for (Case c : {Case{0, true}, Case{40, true}, Case{RuntimeOptions::kAllEvents, true}, Case{0, false},
                 Case{40, false}}) {
    SCOPED_TRACE(::testing::Message() << "kept " << c.kept << (c.listening ? ", listening" : ""));
    auto o = options();
    o.keptEvents = c.kept;
    Runtime rt(o, {registerCounter});
    long heard = 0, ticks = 0;
    if (c.listening) rt.onEvent([&](const RunEvent& e) {
      // Heard counts events of every kind, scene and ad events too, while ticks counts log lines
      // alone. The first must match what is kept when everything is, the second the number of
      // frames.
      ++heard;
      ticks += e.kind == "log";
    });
    std::string error;
    ASSERT_TRUE(rt.start(error)) << error;
    rt.world().createObject("Ticker")->addComponent<Ticker>();
    rt.frames(frames);
    if (c.listening) {
      EXPECT_EQ(ticks, frames);
    }
    std::size_t kept = rt.events().size();
    if (c.kept == RuntimeOptions::kAllEvents) {
      EXPECT_EQ(kept, static_cast<std::size_t>(heard));
    } else if (c.listening) {
      // The 5000 ticks far outnumber the 40 asked for, so the store of events is full and its size
      // is exact; with 0 asked for it is empty.
      EXPECT_EQ(kept, c.kept);
    } else {
      EXPECT_LT(kept, 1000u) << "held for a listener to come, but not without bound";
      EXPECT_GE(kept, c.kept);
    }
    if (kept > 0) {
      EXPECT_EQ(rt.events().back().text, "tick " + std::to_string(frames)) << "the newest are kept";
    }
    // Even with 0 asked for, events are held while nobody listens. The first listener takes them
    // over, and from then on the 0 applies.
    if (c.kept == 0 && !c.listening) {
      long late = 0;
      rt.onEvent([&](const RunEvent&) { ++late; });
      EXPECT_EQ(static_cast<std::size_t>(late), kept) << "a late listener is handed what was held";
      EXPECT_TRUE(rt.events().empty()) << "and then nothing is kept";
    }
  }
}

TEST_F(RuntimeTest, ClicksOnConsecutiveFramesAreEachAClick) {
  Runtime rt(options(), {registerCounter});
  std::string error;
  ASSERT_TRUE(rt.start(error));
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(rt.click("AddButton", error)) << error;
    rt.frames(1);  // the next tap's press comes in the frame of this one's release
  }
  rt.frames(2);
  EXPECT_EQ(rt.world().findObject("Count")->getComponent<TextLabel>()->text(), "3");
}

// The frame numbers follow from the order of work: start loads the scene in frame 0, onStart runs
// in frame 1, the click's press falls in frame 2 and its release in frame 3, where Next loads the
// second scene. The number after a scene's name is its place in the build's list, from 0.
TEST_F(RuntimeTest, EventsCarryTheFrameAndKind) {
  ads_.setCached("Default");
  Runtime rt(options(), {registerCounter});
  std::string error;
  ASSERT_TRUE(rt.start(error));
  rt.frames(1);
  ASSERT_TRUE(rt.click("NextButton", error));
  rt.frames(2);
  std::vector<std::string> seen;
  for (auto& e : rt.events()) seen.push_back(std::to_string(e.frame) + " " + e.kind + " " + e.text);
  EXPECT_EQ(seen, (std::vector<std::string>{"0 scene First 0", "1 ad cache Default", "1 ad cached? Default yes",
                                            "1 ad show Default", "3 scene Second 1"}));
  EXPECT_EQ(rt.world().activeSceneName(), "Second");
}

TEST_F(RuntimeTest, SceneViewShowsPositionsAndLabels) {
  Runtime rt(options(), {registerCounter});
  std::string error;
  ASSERT_TRUE(rt.start(error));
  bool marker = false, label = false;
  // The text is optional: an object without a label has none, which Marker must show, so it is
  // tested for before it is read.
  for (auto& v : rt.sceneView()) {
    if (v.path == "Marker") marker = v.position == Vec3{1.5f, -2, 0} && !v.text;
    if (v.path == "Canvas/Count") label = v.text && *v.text == "0";
  }
  EXPECT_TRUE(marker);
  EXPECT_TRUE(label);
}

// Both faults come from start, not from the constructor, and the message names the file or the
// scene that was looked for.
TEST_F(RuntimeTest, AMissingBuildOrSceneIsAClearError) {
  auto o = options();
  o.build = "nope";
  Runtime rt(o, {registerCounter});
  std::string error;
  EXPECT_FALSE(rt.start(error));
  EXPECT_NE(error.find("builds/nope.json: no such build profile"), std::string::npos) << error;
  auto o2 = options();
  o2.scene = "Third";
  Runtime rt2(o2, {registerCounter});
  EXPECT_FALSE(rt2.start(error));
  EXPECT_NE(error.find("scene \"Third\" is not in build \"demo\""), std::string::npos) << error;
}

TEST_F(RuntimeTest, OpeningAnotherBuildRunsAtFullTimeScale) {
  Runtime rt(options(), {registerCounter});
  std::string error;
  ASSERT_TRUE(rt.start(error));
  rt.world().time().setTimeScale(0);  // a game left frozen behind its start menu
  rt.world().loadScene("Second");
  EXPECT_EQ(rt.world().time().timeScale(), 0) << "within a build the time scale outlives loads";
  // Asking for the build that is already open still counts as opening one: it begins again at its
  // first scene. The request is carried out in the next frame.
  rt.world().requestBuild("demo");
  rt.frame();
  EXPECT_EQ(rt.world().activeSceneName(), "First");
  EXPECT_EQ(rt.world().time().timeScale(), 1);
}

// Each run makes its own runtime and lets it create its own ads, so no ad state passes from one to
// the next. The store is shared, but Counter only writes to it and counts from 0 again.
TEST_F(RuntimeTest, SameSeedAndScriptRepeatExactly) {
  auto run = [&](std::uint64_t seed) {
    auto o = options();
    o.ads = nullptr;
    o.adsMode = "house";
    o.seed = seed;
    Runtime rt(o, {registerCounter});
    std::string error;
    EXPECT_TRUE(rt.start(error));
    std::vector<std::string> errors;
    Script s = Script::parse("0.5 click AddButton\nf60 click AddButton\n2 tap 360 940\n", errors);
    EXPECT_TRUE(errors.empty());
    // The script runs before its frame and is given the time at which that frame begins. The click
    // at 0.5 s is due in frame 31, as 30 / 60 = 0.5, the f60 one in frame 60, and the tap at 2 s
    // in frame 121.
    for (long f = 1; f <= 300; ++f) {
      s.runDue(rt, f, (f - 1) / 60.0);
      rt.frame();
    }
    std::string all;
    for (auto& e : rt.events()) all += std::to_string(e.frame) + e.kind + e.text + "\n";
    return all;
  };
  std::string a = run(5);
  EXPECT_EQ(a, run(5));
  // Two runs in which nothing happened would also be equal; this makes sure the clicks took
  // effect.
  EXPECT_NE(a.find("clicked 2"), std::string::npos) << a;
}

}  // namespace
}  // namespace engine::test
