// A scratch asset folder with scene files, and test components registered under names.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/world.h"
#include "platform/data/build_files.h"
#include "platform/data/registry.h"
#include "platform/data/scene_loader.h"
#include "tests/support/test_folder.h"

namespace engine::test {

// Carries fields of many kinds, so that one registered class lets scene texts exercise the reading
// of numbers, references, assets, lists and colours.
struct Holder : Component {
  int count = 0;
  float speed = 0;
  ObjectRef target;
  TemplateRef prefab;
  AssetPath clip;
  std::vector<std::string> names;
  Color32 colour;
  Color tint;
  bool started = false;
  void onStart() override { started = true; }
  void Go() { ++count; }
  void Load(const std::string& scene) {
    world().loadScene(scene);
    // Looks for an object right after the load request, within the same handler call, to record
    // whether it can still be found at that moment.
    sawAfterLoad = world().findObject("OnlyInA") != nullptr;
  }
  bool sawAfterLoad = false;
};

struct Needy : Component {};
struct Only : Component {};

inline void registerTestComponents(ComponentRegistry& r) {
  r.add<Holder>("Holder")
      .field("count", &Holder::count)
      .field("speed", &Holder::speed)
      .field("target", &Holder::target)
      .field("prefab", &Holder::prefab)
      .field("clip", &Holder::clip)
      .field("names", &Holder::names)
      .field("colour", &Holder::colour)
      .field("tint", &Holder::tint)
      .handler("Go", &Holder::Go)
      .handler("Load", &Holder::Load);
  // These two classes are empty; their rules live only in the registry.
  r.add<Needy>("Needy").needsObject("GameManager", "Holder");
  r.add<Only>("Only").uniqueInScene();
}

class AssetFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = testFolder("minigames-data");
    // Clears whatever a run that ended before TearDown left behind.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "builds");
    std::filesystem::create_directories(root_ / "scenes");
    registerTestComponents(registry_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  void write(const std::string& rel, const std::string& text) {
    std::filesystem::create_directories((root_ / rel).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it. An existing file is replaced.
    std::ofstream(root_ / rel) << text;
  }
  std::filesystem::path root_;
  // GoogleTest builds a new fixture object for each test, so classes a test adds do not reach the
  // next one.
  ComponentRegistry registry_;
};

}  // namespace engine::test
