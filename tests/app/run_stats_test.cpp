// The --stats frame line: its figures from a run of any length, the percentile to
// within the 1% its buckets are wide.
#include "app/run_stats.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>

namespace engine::test {
namespace {

struct Line {
  long frames = 0;
  double mean = 0, p99 = 0, worst = 0;
};

// Reads the printed line back into numbers. sscanf returns 4 only when every figure was found, so
// a changed wording or unit fails here with the text shown. A check that returned early is not
// possible in a function with a result, so a bad line goes on with zeros in what was not read.
Line read(const std::string& text) {
  Line l;
  EXPECT_EQ(std::sscanf(text.c_str(), "frames %ld, mean %lf ms, 99th percentile %lf ms, worst %lf ms", &l.frames,
                        &l.mean, &l.p99, &l.worst),
            4)
      << text;
  return l;
}

TEST(RunStats, TheFrameLineTellsMeanPercentileAndWorst) {
  struct Case {
    const char* what;
    long frames;
    double (*ms)(long i);  // frame i's time
    double mean, p99, worst;
  };
  // The rows sit on both sides of the 99% mark. One slow frame in 101 is under 1%, so the
  // percentile stays at 1.0; two in 100 are over it, so it becomes 5.0, with a mean of (2 * 5 + 98
  // * 0.5) / 100 = 0.59.
  const Case cases[] = {
      {"all alike", 1000, [](long) { return 2.0; }, 2.0, 2.0, 2.0},
      {"one slow frame in a hundred and one", 101, [](long i) { return i == 50 ? 9.0 : 1.0; }, 109.0 / 101, 1.0, 9.0},
      {"two slow in a hundred", 100, [](long i) { return i < 2 ? 5.0 : 0.5; }, 0.59, 5.0, 5.0},
      {"rising from 0.01 to 10 ms", 1000, [](long i) { return 0.01 * (i + 1); }, 5.005, 9.9, 10.0},
      {"an hour of frames", 216000, [](long i) { return i % 1000 == 7 ? 3.0 : 0.25; }, 0.25275, 0.25, 3.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunStats stats;
    for (long i = 0; i < c.frames; ++i) stats.frame(c.ms(i) / 1e3);
    Line l = read(stats.frameLine());
    EXPECT_EQ(l.frames, c.frames);
    EXPECT_NEAR(l.mean, c.mean, 0.001 + 1e-3 * c.mean);
    EXPECT_NEAR(l.p99, c.p99, 0.001 + 0.01 * c.p99);
    // A percentile taken from a bucket could come out up to 1% above the real times; it must still
    // not pass the worst frame, as when all frames take 2.0 ms.
    EXPECT_LE(l.p99, l.worst);
    EXPECT_NEAR(l.worst, c.worst, 0.001);
  }
  // With no frames there is no mean or percentile to give, so the line stops after the count.
  EXPECT_EQ(RunStats().frameLine(), "frames 0");
}

// The slowest frames, slowest first, each with the game frame it was.
TEST(RunStats, TheSlowestFramesAreNamedByTheirGameFrame) {
  RunStats stats;
  EXPECT_EQ(stats.slowestLine(), "slowest frames: none");
  const double ms[] = {1, 7, 2, 9, 3, 0.5, 8, 4, 6};
  for (long i = 0; i < static_cast<long>(std::size(ms)); ++i) stats.frame(ms[i] / 1e3, 100 + i);
  EXPECT_EQ(stats.slowestLine(),
            "slowest frames: 103 9.000 ms, 106 8.000 ms, 101 7.000 ms, 108 6.000 ms, 107 4.000 ms");
}

}  // namespace
}  // namespace engine::test
