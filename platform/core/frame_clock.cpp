/*
 * Turns elapsed real time into a number of fixed-length frames to run, carrying the unspent part
 * in owed_ to the next call.
 */
#include "platform/core/frame_clock.h"

#include <cmath>

namespace engine {

int FrameClock::advance(double realSeconds) {
  if (realSeconds > 0 && std::isfinite(realSeconds)) owed_ += realSeconds;
  int due = static_cast<int>(std::floor((owed_ + kSlack) / kFrameSeconds));
  if (due <= 0) return 0;
  if (due > kMaxCatchUp) {
    owed_ = 0;  // the rest slips
    return kMaxCatchUp;
  }
  owed_ -= due * kFrameSeconds;
  return due;
}

}  // namespace engine
