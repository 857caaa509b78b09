// The cost of a frame: empty, and with many objects each carrying one per-frame component.
#include <benchmark/benchmark.h>

#include "platform/core/world.h"

namespace {

using namespace engine;

class Spinner : public Component {
 public:
  void onUpdate() override { gameObject().rotateZ(90.0f * world().time().deltaTime()); }
};

void BM_EmptyFrame(benchmark::State& state) {
  World world;
  for (auto _ : state) world.runFrame(1.0f / 60, false);
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithObjects(benchmark::State& state) {
  World world;
  for (int i = 0; i < state.range(0); ++i) world.createObject("O")->addComponent<Spinner>();
  world.runFrame(1.0f / 60, false);  // start them
  for (auto _ : state) world.runFrame(1.0f / 60, false);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
