// A headless run of one real build, for game tests: the real scene files, real
// physics, scripted input, the ad test double and an in-memory store.
//
//   GameRun run("pins", {registerPinsComponents, registerSharedComponents});
//   run.click("StartButton");
//   run.seconds(1);
//   EXPECT_TRUE(run.shown("HUD"));
//   ASSERT_TRUE(run.runUntil([&] { return run.shown("Canvas/GameOver"); }, 5));
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/runtime/runtime.h"
#include "platform/ads/ad_test_double.h"
#include "platform/core/camera.h"
#include "platform/input/input_state.h"
#include "platform/render/button.h"
#include "platform/store/settings_store.h"

namespace engine::test {

// How many of `lines` are exactly `line`.
inline int countOf(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// How many of `lines` start with `prefix`.
inline int countStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
  return static_cast<int>(std::count_if(
      lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

// The store of a run kept on disk, as a window's is: two runs on one folder are two
// windows of the collection.
struct OnDisk {
  std::filesystem::path dataDir;
};

class GameRun {
 public:
  GameRun(const std::string& build, std::vector<Runtime::Registrar> games, const std::string& scene = {},
          std::uint64_t seed = 1)
      : runtime_(options(build, scene, seed), std::move(games)) {
    std::string error;
    started_ = runtime_.start(error);
    EXPECT_TRUE(started_) << error;
  }
  GameRun(const std::string& build, std::vector<Runtime::Registrar> games, OnDisk disk, const std::string& scene = {},
          std::uint64_t seed = 1)
      : runtime_(onDisk(options(build, scene, seed), disk), std::move(games)) {
    std::string error;
    started_ = runtime_.start(error);
    EXPECT_TRUE(started_) << error;
  }

  Runtime& runtime() { return runtime_; }
  World& world() { return runtime_.world(); }
  AdTestDouble& ads() { return ads_; }
  // The in-memory store (unused by a run kept on disk: see settings()).
  MemoryStore& store() { return store_; }
  // The store the game uses.
  SettingsStore& settings() { return runtime_.store(); }
  bool started() const { return started_; }

  void frames(int n = 1) { runtime_.frames(n); }
  void seconds(float s) { runtime_.runSeconds(s); }
  // Taps a named object or control (or "@Handler"), then runs two frames (down, up).
  void click(const std::string& name) {
    std::string error;
    ASSERT_TRUE(runtime_.click(name, error)) << error;
    frames(2);
  }
  void tap(float x, float y) {
    runtime_.tap({x, y});
    frames(2);
  }
  // A key goes down or up as a keyboard (or a script's `key`) delivers it: Space, Enter,
  // Left, Right, Up, Down, P. It counts from the coming frame; no frame is run.
  void keyDown(const std::string& name) { EXPECT_TRUE(queueKey(world().input(), name, true)) << name; }
  void keyUp(const std::string& name) { EXPECT_TRUE(queueKey(world().input(), name, false)) << name; }
  // A key pressed and let go, as a tap is: down for a frame, then up for a frame.
  void key(const std::string& name) {
    keyDown(name);
    frames(1);
    keyUp(name);
    frames(1);
  }

  // Frames until `done` holds, for at most `seconds` of play; whether it came to hold.
  bool runUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) frames(1);
    return done();
  }
  // Frames until `objects()` holds one it did not hold at the call; that one, or null.
  // Compared by handle: a new object may reuse a removed one's memory.
  GameObject* nextNew(const std::function<std::vector<GameObject*>()>& objects, float seconds) {
    auto key = [](const GameObject* o) {
      return (std::uint64_t{o->handle().index} << 32) | o->handle().generation;
    };
    std::set<std::uint64_t> before;
    for (GameObject* o : objects()) before.insert(key(o));
    GameObject* fresh = nullptr;
    runUntil([&] {
      for (GameObject* o : objects())
        if (!before.count(key(o))) fresh = o;
      return fresh != nullptr;
    }, seconds);
    return fresh;
  }
  // Taps the screen where the main camera shows `object` now.
  void tapOn(const GameObject* object) {
    Vec3 p = world().mainCamera()->worldToScreen(object->position());
    tap(p.x, p.y);
  }
  // Two clicks of the named button within one frame, faster than any frame can tell apart.
  void clickTwiceInOneFrame(const std::string& name) {
    auto* button = find(name)->getComponent<Button>();
    runtime_.post([button] {
      button->click();
      button->click();
    });
    frames(1);
  }
  float timeScale() { return world().time().timeScale(); }
  // The active object named `name`, or null.
  GameObject* find(const std::string& name) { return world().findObject(name); }
  // True when an object at this path exists and is active in the hierarchy.
  bool shown(const std::string& path) {
    GameObject* o = world().findPath(path);
    if (!o) o = world().findObject(path);
    return o && o->activeInHierarchy();
  }
  // The text of the label on the object at `path` (or named so).
  std::string label(const std::string& path) {
    GameObject* o = world().findPath(path);
    if (!o) o = world().findObject(path);
    if (!o) return "<no object " + path + ">";
    for (auto& v : runtime_.sceneView())
      if (v.path == o->path() && v.text) return *v.text;
    return "<no label on " + path + ">";
  }
  // Ad calls as the runner prints them: "cache L", "cached? L yes", "show L".
  std::vector<std::string> adCalls() const {
    std::vector<std::string> out;
    for (auto& e : runtime_.events())
      if (e.kind == "ad") out.push_back(e.text);
    return out;
  }
  std::vector<std::string> logLines() const { return runtime_.logLines(); }
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (auto& e : runtime_.events())
      if (e.kind == "error") out.push_back(e.text);
    return out;
  }
  void clearEvents() { runtime_.clearEvents(); }

 private:
  RuntimeOptions options(const std::string& build, const std::string& scene, std::uint64_t seed) {
    RuntimeOptions o;
    o.assets = MINIGAMES_SOURCE_DIR;
    o.build = build;
    o.scene = scene;
    o.seed = seed;
    o.store = &store_;
    o.ads = &ads_;
    return o;
  }
  static RuntimeOptions onDisk(RuntimeOptions o, const OnDisk& disk) {
    o.store = nullptr;
    o.dataDir = disk.dataDir;
    return o;
  }
  AdTestDouble ads_;
  MemoryStore store_;
  Runtime runtime_;
  bool started_ = false;
};

}  // namespace engine::test
