// The game's clock where frames are presented at the display's rate: the game advances in
// fixed 1/60 s frames (as a headless run does), as many as the real time passed calls
// for. A presented frame that comes late catches up at most kMaxCatchUp game frames;
// beyond that, game time slips rather than spinning on frames no one sees.
#pragma once

namespace engine {

class FrameClock {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  static constexpr int kMaxCatchUp = 4;

  // Real seconds since the last call; how many game frames to run now (0 to kMaxCatchUp).
  int advance(double realSeconds);
  // Forgets the time owed (after a stall the player did not see: a dialog, a debugger).
  void reset() { owed_ = 0; }

 private:
  // Presented frames' real times jitter around a frame; a frame owed within this much is
  // run now rather than left for the next present (which would then run two).
  static constexpr double kSlack = kFrameSeconds / 4;
  double owed_ = 0;  // real seconds not yet run as game frames; may dip below 0 by kSlack
};

}  // namespace engine
