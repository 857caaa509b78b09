#include "app/window_run.h"

#include <chrono>
#include <thread>

#include "app/games.h"
#include "platform/audio/sdl_mixer_audio.h"
#include "platform/render/sdl_screenshot.h"
#include "platform/render/sdl_window.h"
#include "platform/store/data_folder.h"

namespace engine {

namespace {
constexpr const char* kHub = "hub";
}

int runWindowed(const RunOptions& o, std::ostream& err) {
  RuntimeOptions ro;
  ro.assets = o.assets;
  ro.build = o.build.empty() ? kHub : o.build;
  ro.scene = o.scene;
  ro.seed = o.seed;
  ro.adsMode = o.ads;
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
    if (e.kind == "error") err << "error: " << e.text << "\n";
  });
  Window window(rt.world().log());
  if (!window.open(o.fullscreen)) {
    err << "cannot open a window (no display?); try --headless\n";
    return 1;
  }
  window.renderer().setAssetFolder(o.assets.string());
  std::string error;
  if (!rt.start(error)) {
    err << error << "\n";
    return 1;
  }

  using Clock = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::microseconds(16667);
  auto last = Clock::now();
  double elapsed = 0;
  bool shotTaken = o.screenshot.empty();
  for (;;) {
    Window::Events ev = window.pollEvents(rt.world());
    if (ev.quit) break;
    if (ev.back) {
      // Back leaves a game for the hub; in the hub it leaves the application.
      if (rt.options().build == kHub) break;
      if (!rt.openBuild(kHub, error)) err << error << "\n";
    }
    auto now = Clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    rt.frame(dt, false);
    window.present(rt.world());
    elapsed += dt;
    if (!shotTaken && elapsed >= o.screenshotAt) {
      saveScreenshot(rt.world(), o.screenshot);
      shotTaken = true;
    }
    if (rt.world().quitRequested()) break;
    auto spent = Clock::now() - now;
    if (spent < kFrame) std::this_thread::sleep_for(kFrame - spent);
  }
  rt.store().save();
  return 0;
}

}  // namespace engine
