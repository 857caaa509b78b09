// Ten simulated minutes of the sideways dodger with a steering script that aims for the
// gaps: continue after each lost life, restart after each game over. Throughout play
// there is road ahead of the player up to the top of the view and, nearly always,
// obstacles ahead;
// nothing is logged as an error and the scene's live objects stay bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "tests/game/dodger/dodger_run.h"

namespace dodger_test {
namespace {

constexpr float kRoadHalf = 3.73f;
constexpr float kClearance = 0.6f;  // the ball's radius and a little room
constexpr float kViewAbove = 16;    // the view's top edge above the ball

// Steers toward the middle of the free stretch of the next row of bars, nearest first.
class Pilot {
 public:
  explicit Pilot(DodgerRun& d) : d_(d) {}

  void steer() {
    GameObject* player = d_.player();
    float x = player->position().x, y = player->position().y;
    float target = x;
    if (auto row = nextRow(y); !row.empty()) target = nearestGapCentre(row, x);
    auto* m = d_.movement();
    bool right = target > x + 0.2f, left = target < x - 0.2f;
    if (right != m->MoveRight || left != m->MoveLeft) {
      m->NoVelocity();
      if (right) m->MoveRight1();
      if (left) m->MoveLeft1();
    }
  }

 private:
  using Span = std::pair<float, float>;

  // The bars of the lowest row not yet passed, as x spans.
  std::vector<Span> nextRow(float y) {
    float rowY = std::numeric_limits<float>::max();
    std::vector<GameObject*> bars;
    for (GameObject* g : d_.groups()) {
      if (!g->activeSelf()) continue;
      for (GameObject* bar : g->children()) {
        float by = bar->position().y;
        if (by < y - 0.8f) continue;
        if (by < rowY - 0.1f) {
          rowY = by;
          bars.clear();
        }
        if (std::abs(by - rowY) <= 0.1f) bars.push_back(bar);
      }
    }
    std::vector<Span> spans;
    for (GameObject* bar : bars) {
      float half = bar->getComponent<engine::BoxCollider2D>()->size().x / 2;
      spans.push_back({bar->position().x - half, bar->position().x + half});
    }
    std::sort(spans.begin(), spans.end());
    return spans;
  }

  static float nearestGapCentre(const std::vector<Span>& bars, float x) {
    float best = x, bestDistance = std::numeric_limits<float>::max();
    float from = -kRoadHalf;
    auto consider = [&](float a, float b) {
      if (b - a < 2 * kClearance) return;
      float c = std::clamp(x, a + kClearance, b - kClearance);
      if (std::abs(c - x) < bestDistance) bestDistance = std::abs(c - x), best = c;
    };
    for (auto [a, b] : bars) {
      consider(from, a);
      from = std::max(from, b);
    }
    consider(from, kRoadHalf);
    return best;
  }

  DodgerRun& d_;
};

TEST(DodgerSoak, TenMinutesOfPlayKeepRoadAndObstaclesAheadWithoutErrors) {
  DodgerRun d(11);
  Pilot pilot(d);
  d.start();
  int runs = 1, lostLives = 0, framesPlayed = 0, withoutRoad = 0, withoutGroups = 0;
  std::size_t mostObjects = 0;
  float highest = 0;
  while (framesPlayed < 10 * 60 * 60) {
    if (d.run.shown("Canvas/GameOver")) {
      d.run.click("RestartButton");
      d.start();
      ++runs;
      continue;
    }
    if (d.run.shown("Canvas/MidMenu")) {
      ++lostLives;
      d.run.click("ContinueButton");
      continue;
    }
    pilot.steer();
    d.run.frames(1);
    if (d.timeScale() == 0) continue;
    ++framesPlayed;
    float y = d.player()->position().y;
    highest = std::max(highest, y);
    auto pieces = d.roadPieces();
    if (pieces.empty() || pieces.back()->position().y < y + kViewAbove) ++withoutRoad;
    if (d.obstacleLayer()->spawned() > 0) {
      auto groups = d.groups();
      if (groups.empty() || groups.back()->position().y < y) ++withoutGroups;
    }
    mostObjects = std::max(mostObjects, d.run.world().objectCount());
  }
  EXPECT_EQ(withoutRoad, 0);
  // The groups' front wanders around the climber (a random gap, a skipped draw): now and
  // then, early in a run, the ball overtakes it for a few seconds until it catches up.
  EXPECT_LT(withoutGroups, framesPlayed / 50) << withoutGroups << " frames without a group ahead";
  EXPECT_TRUE(d.run.errors().empty()) << d.run.errors().front();
  // 75 road pieces of 5 objects, at most 21 groups of up to 7 and the scene's own ~70.
  EXPECT_LT(mostObjects, 75u * 5 + 21 * 7 + 100);
  EXPECT_GT(lostLives, 0);
  std::cout << "runs " << runs << ", lives lost " << lostLives << ", highest " << highest << ", most objects "
            << mostObjects << ", frames without a group ahead " << withoutGroups << "\n";
}

}  // namespace
}  // namespace dodger_test
