/*
 * Gathers frame times as they come and formats them into report lines on request. Each frame feeds
 * running totals, a histogram for the percentile and a short sorted list of the slowest; the
 * report methods only read these. The first-frame mark must be set before the start-up time,
 * presented rate and CPU share mean anything; until then they print as zero.
 */
#include "app/run_stats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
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

// User plus system time over all the process's threads, so it can grow faster than real time.
double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
  return s(u.ru_utime) + s(u.ru_stime);
}
}  // namespace

void RunStats::firstFrame() {
  // A zero time point means not marked yet; later calls change nothing.
  if (first_ != Clock::time_point{}) return;
  first_ = Clock::now();
  cpuAtFirst_ = cpuSeconds();
}

void RunStats::frame(double seconds, long gameFrame, const FramePhases* phases) {
  seconds = std::max(seconds, 0.0);
  // The last slot is the quickest one kept. Unfilled slots hold -1, so even a zero-length frame
  // takes one; on a tie the earlier frame stays.
  if (seconds > slowest_.back().seconds) {
    std::size_t at = slowest_.size() - 1;
    while (at > 0 && slowest_[at - 1].seconds < seconds) {
      slowest_[at] = slowest_[at - 1];
      --at;
    }
    Slow& s = slowest_[at];
    s.seconds = seconds;
    s.gameFrame = gameFrame;
    s.phased = phases && phases->enabled();
    if (s.phased) s.phases = phases->all();
  }
  ++frames_;
  sum_ += seconds;
  worst_ = std::max(worst_, seconds);
  // Bucket b ends at kFirstBucket * kGrowth^b: 0.016 s gives a log ratio of 1204.27, so bucket
  // 1205, whose top is about 0.01612 s.
  std::size_t b = seconds <= kFirstBucket ? 0 : static_cast<std::size_t>(std::log(seconds / kFirstBucket) / std::log(kGrowth)) + 1;
  if (b >= buckets_.size()) buckets_.resize(b + 1, 0);
  ++buckets_[b];
}

std::string RunStats::frameLine() const {
  char buf[160];
  if (frames_ == 0) {
    std::snprintf(buf, sizeof buf, "frames 0");
    return buf;
  }
  // The frame that 99% of frames are no slower than: the top of its bucket, at most the worst.
  long rank = (frames_ * 99 + 99) / 100;
  // The rank is rounded up: of 150 frames it is 149, and the walk stops in the bucket holding the
  // 149th quickest.
  long seen = 0;
  double p99 = worst_;
  for (std::size_t b = 0; b < buckets_.size(); ++b) {
    seen += buckets_[b];
    if (seen >= rank) {
      p99 = std::min(worst_, kFirstBucket * std::pow(kGrowth, static_cast<double>(b)));
      break;
    }
  }
  std::snprintf(buf, sizeof buf, "frames %ld, mean %.3f ms, 99th percentile %.3f ms, worst %.3f ms", frames_,
                sum_ / frames_ * 1e3, p99 * 1e3, worst_ * 1e3);
  return buf;
}

std::string RunStats::slowestLine() const {
  std::string out = "slowest frames:";
  char buf[64];
  bool first = true;
  for (const Slow& s : slowest_) {
    // Unfilled slots sit at the end, so the first one ends the list.
    if (s.seconds < 0) break;
    std::snprintf(buf, sizeof buf, "%s %ld %.3f ms", first ? "" : ",", s.gameFrame,
                  s.seconds * 1e3);
    out += buf;
    first = false;
    if (!s.phased) continue;
    std::string parts;
    for (std::size_t i = 0; i < FramePhases::kCount; ++i) {
      if (s.phases[i] < 0.05 * s.seconds) continue;
      std::snprintf(buf, sizeof buf, "%s%s %.3f", parts.empty() ? "" : ", ",
                    FramePhases::name(static_cast<FramePhase>(i)), s.phases[i] * 1e3);
      parts += buf;
    }
    if (!parts.empty()) out += " (" + parts + ")";
  }
  if (first) out += " none";
  return out;
}

std::string RunStats::endLine(World& world) const {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  std::size_t bodies = world.findComponents<Rigidbody2D>().size() + world.findComponents<Rigidbody>().size();
  char buf[200];
  // On Linux ru_maxrss is in kilobytes, hence the division by 1024.
  std::snprintf(buf, sizeof buf, "objects %zu, bodies %zu, peak memory %.1f MB, start to first frame %.1f ms",
                world.objectCount(), bodies, u.ru_maxrss / 1024.0,
                first_ == Clock::time_point{} ? 0.0 : msSince(kProgramStart, first_));
  return buf;
}

std::string RunStats::windowLine() const {
  // Zero before the first frame, which the checks below turn into zero rates instead of a division
  // by zero.
  double seconds = first_ == Clock::time_point{} ? 0 : msSince(first_, Clock::now()) / 1e3;
  char buf[160];
  std::snprintf(buf, sizeof buf, "presented %.1f frames a second over %.1f s, cpu %.0f%% of a core",
                seconds > 0 ? presented_ / seconds : 0.0, seconds,
                seconds > 0 ? 100 * (cpuSeconds() - cpuAtFirst_) / seconds : 0.0);
  return buf;
}

}  // namespace engine
