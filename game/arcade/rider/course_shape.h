// CourseShape: the rider's ground line, made from a seed as far ahead as it is asked for,
// and forgotten behind. It is a run of features, each on a short flat rest: rolling hills,
// dips, kicker jumps with a landing slope behind the lip, ledges and long climbs or descents. The
// features grow taller, steeper and more often jumps over `hardAfter` units of distance.
// The same seed gives the same course on every platform (the engine's own random source).
//
// Units: world units, x to the right, y up. Points are spaced at most one unit apart, x
// always growing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/random.h"

namespace game::rider {

class CourseShape {
 public:
  struct Settings {
    float start = -8;        // x of the first point, where the course begins
    float flatUntil = 30;    // the course is flat at height 0 up to here
    float hardAfter = 2000;  // distance past flatUntil at which the features are hardest
  };

  CourseShape(std::uint64_t seed, Settings settings);

  // Makes points until the line reaches at least x.
  void extendTo(float x);
  // Indices of the points kept: [first(), end()). end() grows with extendTo.
  std::size_t first() const { return base_; }
  std::size_t end() const { return base_ + points_.size(); }
  // A kept point (first() <= i < end()).
  engine::Vec2 point(std::size_t i) const { return points_[i - base_]; }
  // Height of the line at x; before the first kept point, that point's height. Extends
  // the line as needed.
  float heightAt(float x);
  // Forgets the points before index i.
  void forgetBefore(std::size_t i);
  // 0 on the flat start, growing to 1 at flatUntil + hardAfter and staying there.
  float difficulty(float x) const;

 private:
  static constexpr float STEP = 1;  // largest spacing of points, units
  enum class Feature { Hills, Dip, Ledge, Slope, Jump };

  void addFeature();
  void flat(float length);
  // A stretch `length` long whose height above its start is rise(u), u from 0 to 1.
  template <class Rise>
  void curve(float length, Rise rise);
  // Down by `depth` along a straight face of this slope (rise over run).
  void drop(float depth, float slope);
  void rest(float k);
  void hills(float k);
  void dip(float k);
  void jump(float k);
  void ledge(float k);
  void slope(float k);

  Settings settings_;
  engine::Random random_;
  std::vector<Feature> deck_;  // the features still to come in this round
  std::deque<engine::Vec2> points_;
  std::size_t base_ = 0;  // index of points_.front()
};

}  // namespace game::rider
