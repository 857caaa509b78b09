// libFuzzer target: any bytes as a scene file, loaded into the running world as a game's
// scene load would (the load reads and checks it as `validate` does, before it touches the
// running scene), then played for a few frames. Every fault must be a named error; a crash, a sanitizer report or a hang is
// a finding. Seeded with the real scenes (scripts/fuzz).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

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
  world->write("scenes/fuzz.json", data, size);
  if (world->runtime().world().loadSceneNow("S")) world->play();
  world->runtime().clearEvents();
  return 0;
}
