/*
 * Gathers frame times while a run goes on and turns them, with the process's resource usage, into
 * lines of text. The run loop calls firstFrame before its frames and frame after each one. The
 * line methods change nothing, so they can be called in the middle of a run.
 */
#include "app/run_stats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

#include "platform/core/world.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/physics3d/rigidbody3d.h"

namespace engine {

namespace {
// Set while the program's statics are made, before main: close to the process start.
const RunStats::Clock::time_point kProgramStart = RunStats::Clock::now();

double msSince(RunStats::Clock::time_point t, RunStats::Clock::time_point now) {
  return std::chrono::duration<double, std::milli>(now - t).count();
}

// User and system time of all threads together, so the share of a core in windowLine can exceed
// 100%.
double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
  return s(u.ru_utime) + s(u.ru_stime);
}
}  // namespace

void RunStats::firstFrame() {
  // A zero time point means no frame has started; later calls return here and keep the first mark.
  if (first_ != Clock::time_point{}) return;
  first_ = Clock::now();
  cpuAtFirst_ = cpuSeconds();
}

void RunStats::frame(double seconds) { times_.push_back(seconds); }

std::string RunStats::frameLine() const {
  char buf[160];
  if (times_.empty()) {
    std::snprintf(buf, sizeof buf, "frames 0");
    return buf;
  }
  std::vector<double> t = times_;
  std::sort(t.begin(), t.end());
  double sum = 0;
  for (double s : t) sum += s;
  // Nearest rank, rounded up: 200 frames give index 197, the 198th fastest, while 50 frames give
  // index 49, the worst one.
  std::size_t p99 = std::min(t.size() - 1, (t.size() * 99 + 99) / 100 - 1);
  std::snprintf(buf, sizeof buf, "frames %zu, mean %.3f ms, 99th percentile %.3f ms, worst %.3f ms",
                t.size(), sum / t.size() * 1e3, t[p99] * 1e3, t.back() * 1e3);
  return buf;
}

std::string RunStats::endLine(World& world) const {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  std::size_t bodies = world.findComponents<Rigidbody2D>().size() + world.findComponents<Rigidbody>().size();
  char buf[200];
  // Linux gives ru_maxrss in kilobytes, hence the division by 1024.
  std::snprintf(buf, sizeof buf, "objects %zu, bodies %zu, peak memory %.1f MB, start to first frame %.1f ms",
                world.objectCount(), bodies, u.ru_maxrss / 1024.0,
                first_ == Clock::time_point{} ? 0.0 : msSince(kProgramStart, first_));
  return buf;
}

std::string RunStats::windowLine() const {
  double seconds = first_ == Clock::time_point{} ? 0 : msSince(first_, Clock::now()) / 1e3;
  char buf[160];
  std::snprintf(buf, sizeof buf, "presented %.1f frames a second over %.1f s, cpu %.0f%% of a core",
                seconds > 0 ? presented_ / seconds : 0.0, seconds,
                seconds > 0 ? 100 * (cpuSeconds() - cpuAtFirst_) / seconds : 0.0);
  return buf;
}

}  // namespace engine
