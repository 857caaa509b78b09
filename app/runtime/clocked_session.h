// A window's (or a page's) session: the runtime on the fixed game clock, with everything
// the player does recorded as a headless script. The window polls its events into the
// world's input, tells the session of back and quit, then hands it the real time passed;
// the session runs the game frames due, each 1/60 s as in a headless run, so the
// recording replays headless to the same end.
#pragma once

#include "app/runtime/recording.h"
#include "app/runtime/runtime.h"
#include "platform/core/frame_clock.h"

namespace engine {

class ClockedSession {
 public:
  // `header` says what the session starts from; the store's contents are read here.
  ClockedSession(Runtime& runtime, RecordingHeader header);
  ~ClockedSession();
  ClockedSession(const ClockedSession&) = delete;
  ClockedSession& operator=(const ClockedSession&) = delete;

  // Back (Escape, the phone's back key): true when the application should end.
  bool back();
  // The window lost its focus, was minimised or went to the background: the game pauses
  // (recorded as `pause`); false when it did not (see Runtime::pause).
  bool pause();
  // The player closed the window.
  void quit();
  // Real seconds since the last call: runs the game frames due (at most
  // FrameClock::kMaxCatchUp); how many ran.
  int advance(double realSeconds);
  // The game frame that will take in what is queued now.
  long nextFrame() const;
  const SessionRecorder& recorder() const { return recorder_; }
  SessionRecorder& recorder() { return recorder_; }

 private:
  Runtime& runtime_;
  SessionRecorder recorder_;
  FrameClock clock_;
};

}  // namespace engine
