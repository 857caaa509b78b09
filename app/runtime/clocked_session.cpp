#include "app/runtime/clocked_session.h"

#include <utility>

namespace engine {

namespace {
RecordingHeader withStore(RecordingHeader header, Runtime& runtime) {
  header.present = true;
  header.store = runtime.store().snapshot();
  return header;
}
}  // namespace

ClockedSession::ClockedSession(Runtime& runtime, RecordingHeader header)
    : runtime_(runtime), recorder_(withStore(std::move(header), runtime)) {
  // Everything queued for the world is what a frame takes in: record it at that frame.
  runtime_.world().input().setObserver([this](const InputEvent& e) { recorder_.input(nextFrame(), e); });
}

ClockedSession::~ClockedSession() { runtime_.world().input().setObserver({}); }

long ClockedSession::nextFrame() const { return runtime_.world().time().frameCount() + 1; }

bool ClockedSession::back() {
  recorder_.command(nextFrame(), "back");
  return runtime_.back();
}

bool ClockedSession::pause() {
  // Recorded only when it paused, so a replay's `pause` meets the same game.
  if (!runtime_.pause()) return false;
  recorder_.command(runtime_.world().time().frameCount() + 1, "pause");
  return true;
}

void ClockedSession::quit() { recorder_.command(nextFrame(), "quit"); }

int ClockedSession::advance(double realSeconds) {
  int due = clock_.advance(realSeconds);
  int ran = 0;
  for (; ran < due && !runtime_.quitRequested(); ++ran) runtime_.frame(static_cast<float>(FrameClock::kFrameSeconds), false);
  return ran;
}

}  // namespace engine
