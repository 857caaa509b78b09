#include "game/arcade/rider/course_shape.h"

#include <algorithm>
#include <cmath>

namespace game::rider {

using engine::kPi;
using engine::lerp;
using engine::Vec2;

namespace {

// The steepest slope the buggy is ever asked to climb. Its drive (40 N against 59 N of
// weight and the wheels' friction on the ground) stalls at about 32 degrees, so a buggy
// stopped anywhere on the course can still drive on, if slowly; only a kicker's short
// ramp is steeper, and the run-up carries the buggy over it.
const float kClimb = std::tan(27 * engine::kDegToRad);
// Faces that go down: the back of a kicker is a landing slope, a ledge a steep face, so
// a buggy that rolls over slowly tips down along it instead of onto its nose.
const float kLanding = std::tan(30 * engine::kDegToRad);
const float kFace = std::tan(50 * engine::kDegToRad);
// Drops lower the course, so long climbs and descents lean back toward the start's
// height: always up when this far below it, never when this far above.
constexpr float kHeightBand = 25;

// 0 at u = 0 and u = 1, 1 at u = 0.5, with level ends: a hill or a dip of height 1.
float bump(float u) { return (1 - std::cos(2 * kPi * u)) / 2; }
// 0 at u = 0 to 1 at u = 1, with level ends: a climb of height 1.
float ease(float u) { return (1 - std::cos(kPi * u)) / 2; }

}  // namespace

CourseShape::CourseShape(std::uint64_t seed, Settings settings) : settings_(settings), random_(seed) {
  points_.push_back({settings_.start, 0});
  flat(std::max(0.0f, settings_.flatUntil - settings_.start));
}

float CourseShape::difficulty(float x) const {
  if (settings_.hardAfter <= 0) return 1;
  return engine::clamp01((x - settings_.flatUntil) / settings_.hardAfter);
}

void CourseShape::extendTo(float x) {
  while (points_.back().x < x) addFeature();
}

float CourseShape::heightAt(float x) {
  extendTo(x);
  if (x <= points_.front().x) return points_.front().y;
  // The first point at or past x; before it, the segment that holds x.
  auto at = std::lower_bound(points_.begin(), points_.end(), x,
                             [](const Vec2& p, float v) { return p.x < v; });
  if (at->x == x) return at->y;
  const Vec2 b = *at, a = *(at - 1);
  return lerp(a.y, b.y, (x - a.x) / (b.x - a.x));
}

void CourseShape::forgetBefore(std::size_t i) {
  while (base_ < i && points_.size() > 1) {
    points_.pop_front();
    ++base_;
  }
}

void CourseShape::addFeature() {
  const float k = difficulty(points_.back().x);
  if (deck_.empty()) {
    // Every three features hold a jump, where a careless hold in the air flips the buggy,
    // and two drawn at random; jumps and ledges are drawn more often the farther it goes.
    const float weights[] = {3, 2, 1 + k, 2, 2 * k};
    float total = 0;
    for (float w : weights) total += w;
    deck_ = {Feature::Jump};
    for (int n = 0; n < 2; ++n) {
      float pick = random_.range(0.0f, total);
      int f = 0;
      while (f < 4 && pick > weights[f]) pick -= weights[f++];
      deck_.push_back(static_cast<Feature>(f));
    }
    for (int i = static_cast<int>(deck_.size()) - 1; i > 0; --i) std::swap(deck_[i], deck_[random_.range(0, i + 1)]);
  }
  Feature next = deck_.back();
  deck_.pop_back();
  switch (next) {
    case Feature::Hills: hills(k); break;
    case Feature::Dip: dip(k); break;
    case Feature::Ledge: ledge(k); break;
    case Feature::Slope: slope(k); break;
    case Feature::Jump: jump(k); break;
  }
  rest(k);
}

void CourseShape::flat(float length) {
  curve(length, [](float) { return 0.0f; });
}

template <class Rise>
void CourseShape::curve(float length, Rise rise) {
  if (length <= 0) return;
  const Vec2 from = points_.back();
  const int n = static_cast<int>(std::ceil(length / STEP));
  for (int j = 1; j <= n; ++j) {
    float u = static_cast<float>(j) / static_cast<float>(n);
    points_.push_back({from.x + length * u, from.y + rise(u)});
  }
}

void CourseShape::drop(float depth, float slope) {
  curve(depth / slope, [=](float u) { return -depth * u; });
}

void CourseShape::rest(float k) { flat(random_.range(lerp(10, 5, k), lerp(16, 9, k))); }

void CourseShape::hills(float k) {
  const int count = random_.range(2, 5);
  for (int i = 0; i < count; ++i) {
    float length = random_.range(16.0f, 26.0f);
    float height = std::min(random_.range(0.6f, 1.0f) * lerp(1.4f, 4.5f, k), kClimb * length / kPi);
    curve(length, [=](float u) { return height * bump(u); });
  }
}

void CourseShape::dip(float k) {
  float length = random_.range(14.0f, 22.0f);
  float depth = std::min(random_.range(0.7f, 1.0f) * lerp(2.0f, 6.0f, k), kClimb * length / kPi);
  curve(length, [=](float u) { return -depth * bump(u); });
}

void CourseShape::jump(float k) {
  flat(random_.range(6.0f, 10.0f));
  // A kicker: a bend from level up to the ramp's slope, then a straight ramp at least a
  // wheelbase long, so the buggy leaves the lip turning no faster than it arrived.
  float angle = random_.range(0.85f, 1.1f) * lerp(22.0f, 32.0f, k) * engine::kDegToRad;
  float slope = std::tan(angle);
  constexpr float bend = 6, ramp = 3;
  curve(bend, [=](float u) { return slope * bend / 2 * u * u; });
  curve(ramp, [=](float u) { return slope * ramp * u; });
  float lip = slope * (bend / 2 + ramp);
  drop(lip + random_.range(1.5f, lerp(3.5f, 5.0f, k)), kLanding);
  // Room to land on before the next feature.
  flat(random_.range(12.0f, 16.0f) + 10 * k);
}

void CourseShape::ledge(float k) {
  flat(random_.range(4.0f, 8.0f));
  drop(random_.range(1.5f, lerp(2.5f, 5.5f, k)), kFace);
  flat(random_.range(8.0f, 12.0f));
}

void CourseShape::slope(float k) {
  float length = random_.range(30.0f, 50.0f);
  float rise = std::min(random_.range(3.0f, lerp(6.0f, 12.0f, k)), kClimb * 2 * length / kPi);
  const float y = points_.back().y;
  bool up = random_.value() < engine::clamp01(0.5f - y / (2 * kHeightBand));
  if (!up) rise = -rise;
  curve(length, [=](float u) { return rise * ease(u); });
}

}  // namespace game::rider
