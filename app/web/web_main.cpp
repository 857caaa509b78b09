// minigames-web: the collection in a browser page. The page (app/web/page/) hands the run
// its parameters and the script it fetched; the browser calls the frame once per display
// frame, which hands the real time passed to the same ClockedSession a desktop window
// runs, so the game advances in fixed 1/60 s frames whatever the display's rate.
//
// With a script the page runs it as a headless run does: one game frame per display
// frame, the script's commands before the frames they name, and a screenshot at --at's
// frame drawn by the same software renderer, so it can be compared with the desktop's.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/games.h"
#include "app/runtime/clocked_session.h"
#include "app/runtime/script.h"
#include "app/web/page_link.h"
#include "platform/audio/sdl_mixer_audio.h"
#include "platform/core/number_text.h"
#include "platform/data/file_asset_source.h"
#include "platform/render/sdl_screenshot.h"
#include "platform/render/sdl_window.h"
#include "platform/store/browser_store.h"

namespace engine {
namespace {

constexpr const char* kAssets = "/assets";

struct PageRun {
  PageOptions options;
  std::unique_ptr<BrowserStore> store;
  std::unique_ptr<Runtime> runtime;
  std::unique_ptr<Window> window;
  std::optional<ClockedSession> session;
  Script script;
  long scriptEnd = -1;  // scripted: the last frame to run
  long shotFrame = -1;
  double lastTime = -1;
  bool backAsked = false;
  bool ended = false;
  std::string lastScene;  // what the last frame showed, once the run ended
};

PageRun* run = nullptr;

std::string sceneText(Runtime& rt) {
  std::string out;
  for (const auto& v : rt.sceneView()) {
    out += v.path + "\t" + floatText(v.position.x) + " " + floatText(v.position.y) + " " + floatText(v.position.z);
    if (v.text) out += "\t" + *v.text;
    out += "\n";
  }
  return out;
}

void endRun(int code) {
  if (run->ended) return;
  run->ended = true;
  run->lastScene = sceneText(*run->runtime);
  run->session.reset();
  std::string unsaved;
  if (!run->runtime->finish(unsaved)) std::cerr << "error: " << unsaved << "\n";
  pageRunEnded(code);
}

// One scripted game frame a display frame: the headless runner's loop, drawn.
void scriptedFrame() {
  Runtime& rt = *run->runtime;
  long f = rt.world().time().frameCount() + 1;
  if (!run->script.runDue(rt, f, (f - 1) * static_cast<double>(Runtime::kHeadlessFrame))) return endRun(0);
  rt.frame();
  if (f == run->shotFrame) {
    bool shot = saveScreenshot(rt.world(), "/screenshot.png", rt.sharedAssets(), run->options.screenshotWidth);
    pageScreenshotReady(shot ? "/screenshot.png" : "");
  }
  if (run->scriptEnd < 0 && run->script.finished()) run->scriptEnd = f + 60;
  run->window->present(rt.world());
  if (rt.quitRequested() || (run->scriptEnd >= 0 && f >= run->scriptEnd)) endRun(0);
}

void playedFrame(double nowMs) {
  Runtime& rt = *run->runtime;
  Window::Events ev = run->window->pollEvents(rt.world());
  if (ev.focusLost || ev.background) rt.store().save();
  bool back = ev.back || run->backAsked;
  run->backAsked = false;
  // In the hub back leaves the page to the browser: nothing ends here.
  if (back) run->session->back();
  double real = run->lastTime < 0 ? 0 : (nowMs - run->lastTime) / 1000.0;
  run->lastTime = nowMs;
  run->session->advance(real);
  run->window->present(rt.world());
  if (rt.quitRequested()) endRun(0);
}

EM_BOOL onAnimationFrame(double nowMs, void*) {
  if (run->ended) return EM_FALSE;
  double began = emscripten_get_now();
  run->store->takeIn();
  if (!run->options.script.empty()) scriptedFrame();
  else playedFrame(nowMs);
  run->store->tick(0);
  pageFrameDone(emscripten_get_now() - began);
  return run->ended ? EM_FALSE : EM_TRUE;
}

int start() {
  run = new PageRun;
  run->options = readPageOptions();
  const PageOptions& o = run->options;
  run->store = std::make_unique<BrowserStore>();
  RuntimeOptions ro;
  ro.assets = kAssets;
  ro.assetSource = std::make_shared<FileAssetSource>(std::filesystem::path(kAssets));
  ro.build = o.build.empty() ? Runtime::kHub : o.build;
  ro.seed = o.seed;
  ro.adsMode = o.ads;
  // A script replays on a store of its own, as a headless run without --data-dir would,
  // unless it is asked to play on the page's.
  static MemoryStore scriptStore;
  bool ownStore = o.script.empty() || o.scriptOnPageStore;
  ro.store = ownStore ? static_cast<SettingsStore*>(run->store.get()) : &scriptStore;
  if (o.script.empty()) ro.audio = [](Log& log) { return std::make_unique<MixerAudio>(log); };
  run->runtime = std::make_unique<Runtime>(ro, allGames());
  Runtime& rt = *run->runtime;
  // The headless runner's event trace, on the page's console.
  rt.onEvent([](const RunEvent& e) {
    std::cout << e.frame << "\t" << e.kind << "\t" << e.text << "\n";
    pageEvent(e.kind, e.text);
  });
  run->window = std::make_unique<Window>(rt.world().log());
  if (!run->window->open(false, "minigames")) {
    pageFailed("The game screen could not be made (" + std::string(SDL_GetError()) + ").");
    return 1;
  }
  run->window->renderer().setAssets(rt.sharedAssets());
  std::string error;
  if (!rt.start(error)) {
    pageFailed("The games could not start: " + error);
    return 1;
  }
  if (!o.script.empty()) {
    std::vector<std::string> errors;
    run->script = Script::parse(o.script, errors);
    for (auto& e : errors) std::cout << 0 << "\terror\t" << e << "\n";
    run->shotFrame = o.screenshotAt < 0 ? -1 : static_cast<long>(o.screenshotAt * 60 + 0.5);
    if (o.frames >= 0) run->scriptEnd = o.frames;
  } else {
    RecordingHeader header;
    header.version = "web";
    header.build = ro.build;
    header.seed = o.seed;
    header.ads = o.ads;
    run->session.emplace(rt, header);
  }
  emscripten_request_animation_frame_loop(onAnimationFrame, nullptr);
  return 0;
}

}  // namespace
}  // namespace engine

extern "C" {
// The page's Back (the browser's history) and Escape.
EMSCRIPTEN_KEEPALIVE void minigames_back() {
  if (engine::run) engine::run->backAsked = true;
}
// What a player sees, as --dump-scene's object lines: PATH, TAB, X Y Z[, TAB, label text].
// The page frees the result.
// After the run ended, its last frame's.
EMSCRIPTEN_KEEPALIVE char* minigames_scene_text() {
  std::string out;
  if (engine::run && engine::run->runtime)
    out = engine::run->ended ? engine::run->lastScene : engine::sceneText(*engine::run->runtime);
  char* copy = static_cast<char*>(std::malloc(out.size() + 1));
  std::memcpy(copy, out.c_str(), out.size() + 1);
  return copy;
}
// The tab is going away: start committing what is queued.
EMSCRIPTEN_KEEPALIVE void minigames_save() {
  if (engine::run && engine::run->runtime) engine::run->runtime->store().save();
}
}

int main() {
  int code = engine::start();
  // The page's frames go on after main returns.
  emscripten_exit_with_live_runtime();
  return code;
}
