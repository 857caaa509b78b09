#include "app/window_run.h"

#include <chrono>
#include <thread>

#include "app/games.h"
#include "app/run_stats.h"
#include "platform/audio/sdl_mixer_audio.h"
#include "platform/render/sdl_screenshot.h"
#include "platform/render/sdl_window.h"
#include "platform/store/data_folder.h"

namespace engine {

namespace {
constexpr const char* kHub = "hub";
constexpr double kBackgroundSaveSeconds = 2.0;
}

int runWindowed(const RunOptions& o, std::ostream& err) {
  // Said before anything else starts (sound, the store), so it is the run's only line.
  if (!Window::displayAvailable()) {
    err << "no display: set DISPLAY, or run with --headless\n";
    return 1;
  }
  RuntimeOptions ro;
  ro.assets = o.assets;
  ro.assetSource = o.assetSource;
  ro.build = o.build.empty() ? kHub : o.build;
  ro.scene = o.scene;
  ro.seed = o.seed;
  ro.adsMode = o.ads;
  ro.adTuning = o.adTuning;
  ro.audio = [](Log& log) { return std::make_unique<MixerAudio>(log); };
  if (!o.dataDir.empty()) {
    ro.dataDir = o.dataDir;
  } else {
    std::string why;
    ro.dataDir = defaultDataFolder(&why);
    if (ro.dataDir.empty()) err << "warning: no data folder (" << why << "); progress is kept in memory only\n";
  }

  Runtime rt(ro, allGames());
  rt.onEvent([&err](const RunEvent& e) {
    if (e.kind == "error") err << (e.warning ? "warning: " : "error: ") << e.text << "\n";
  });
  Window window(rt.world().log());
  if (!window.open(o.fullscreen)) {
    err << "cannot open a window (no display?); try --headless\n";
    return 1;
  }
  window.renderer().setAssets(rt.sharedAssets());
  std::string error;
  if (!rt.start(error)) {
    err << error << "\n";
    return 1;
  }

  // Frames keep to an absolute 60-a-second schedule: each frame's deadline is the last
  // one's plus a period, whatever polling, the frame and drawing took, and the loop
  // sleeps until it. A frame that ends past its deadline starts the next at once; one
  // that fell far behind (a stall, a debugger) starts a new schedule instead of racing.
  using Clock = RunStats::Clock;
  constexpr auto kPeriod = std::chrono::nanoseconds(1'000'000'000 / 60);
  RunStats stats;
  auto deadline = Clock::now();
  auto last = deadline;
  double elapsed = 0;
  bool shotTaken = o.screenshot.empty();
  bool shotFailed = false;
  for (;;) {
    auto began = Clock::now();
    Window::Events ev = window.pollEvents(rt.world());
    if (ev.quit) break;
    // Progress reaches the disk before the player turns away, and another window's
    // progress is read in on coming back.
    if (ev.focusLost) rt.store().save();
    if (ev.focusGained) rt.store().lookForChanges();
    // A phone may end a background app without a word: wait for the commit there.
    if (ev.background) rt.store().flush(kBackgroundSaveSeconds);
    if (ev.stats) err << "stats: " << stats.frameLine() << "; " << stats.endLine(rt.world()) << "; "
                      << stats.windowLine() << "\n";
    // Back closes an ad, else leaves a game for the hub; in the hub it leaves the application.
    if (ev.back && rt.back()) break;
    float dt = std::chrono::duration<float>(began - last).count();
    last = began;
    stats.firstFrame();
    rt.frame(dt, false);
    window.present(rt.world());
    stats.frame(std::chrono::duration<double>(Clock::now() - began).count());
    stats.presented();
    elapsed += dt;
    if (!shotTaken && elapsed >= o.screenshotAt) {
      shotFailed = !saveScreenshot(rt.world(), o.screenshot, rt.sharedAssets(), o.screenshotWidth);
      shotTaken = true;
    }
    if (rt.quitRequested()) break;
    deadline += kPeriod;
    auto now = Clock::now();
    if (now - deadline > 4 * kPeriod) deadline = now;
    else if (now < deadline) std::this_thread::sleep_until(deadline);
  }
  if (o.stats) {
    err << "stats: " << stats.frameLine() << "\n";
    err << "stats: " << stats.endLine(rt.world()) << "\n";
    err << "stats: " << stats.windowLine() << "\n";
  }
  std::string unsaved;
  if (!rt.finish(unsaved)) {
    err << "error: " << unsaved << "\n";
    return 1;
  }
  if (shotFailed) {
    err << "the screenshot " << o.screenshot << " could not be written\n";
    return 1;
  }
  return 0;
}

}  // namespace engine
