// libFuzzer target: any bytes as a build profile. It is read, validated with every scene
// it lists (the real scenes are in the folder, so real games open), then opened as the
// hub opens a game and played for a few frames. Seeded with the real build profiles.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/data/build_files.h"
#include "tests/fuzz/fuzz_world.h"

namespace {
engine::fuzz::FuzzWorld* world = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  world = new engine::fuzz::FuzzWorld();
  std::atexit([] { world->removeFolder(); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  world->write("builds/probe.json", data, size);
  bool readable = true;
  try {
    engine::readBuildProfile(world->root(), "probe");
  } catch (const engine::DataError&) {
    readable = false;
  }
  auto errors = engine::validateBuilds(world->runtime().registry(), world->root());
  std::string error;
  if (readable && errors.empty() && world->runtime().openBuild("probe", error)) world->play();
  world->runtime().clearEvents();
  return 0;
}
