#include "app/headless_run.h"

#include <cstdio>
#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/games.h"
#include "app/run_dumps.h"
#include "app/runtime/recording.h"
#include "app/run_stats.h"
#include "app/runtime/script.h"
#ifndef MINIGAMES_WINDOW_PROGRAM
#include "platform/render/sdl_screenshot.h"
#endif
#include "platform/store/data_folder.h"

namespace engine {

namespace {

#ifdef MINIGAMES_WINDOW_PROGRAM
// Without SDL there is no picture; the command line hands runs with a screenshot on.
bool saveScreenshot(World& world, const std::string&, std::shared_ptr<const AssetSource>, int) {
  world.log().error("screenshots need " MINIGAMES_WINDOW_PROGRAM);
  return false;
}
#endif

}  // namespace

bool applyRecordingHeader(RunOptions& o, const std::function<bool(const std::string&)>& given, std::ostream& err) {
  std::ifstream in(o.script);
  std::stringstream text;
  if (in) text << in.rdbuf();
  std::vector<std::string> problems;
  RecordingHeader header = readHeader(text.str(), problems);
  for (auto& p : problems) err << p << "\n";
  if (!problems.empty()) return false;
  if (!header.present) return true;
  if (!given("--build")) o.build = header.build;
  if (!given("--scene") && !given("--build")) o.scene = header.scene;
  if (!given("--seed")) o.seed = header.seed;
  if (!given("--ads") && !header.ads.empty()) o.ads = header.ads;
  if (!given("--ad-delay") && header.adTuning.fetchSeconds) o.adTuning.fetchSeconds = header.adTuning.fetchSeconds;
  if (!given("--ad-fill") && header.adTuning.fillRate) o.adTuning.fillRate = header.adTuning.fillRate;
  if (!given("--ad-interval") && header.adTuning.minIntervalSeconds)
    o.adTuning.minIntervalSeconds = header.adTuning.minIntervalSeconds;
  o.startStore = header.store;
  return true;
}

int runHeadless(const RunOptions& o, std::ostream& out, std::ostream& err) {
  RuntimeOptions ro;
  ro.assets = o.assets;
  ro.assetSource = o.assetSource;
  ro.build = o.build;
  ro.scene = o.scene;
  ro.seed = o.seed;
  ro.adsMode = o.ads;
  ro.adTuning = o.adTuning;
  ro.keptEvents = 0;  // each is printed as it comes
  // A recording replays from the progress it started with: in memory, so the player's
  // own is never touched, unless a data folder is given.
  MemoryStore replayStore;
  if (o.startStore && o.dataDir.empty()) {
    for (const auto& [key, value] : *o.startStore) replayStore.setInt(key, value);
    ro.store = &replayStore;
  } else if (!o.dataDir.empty()) {
    ro.dataDir = o.dataDir;
  } else {
    std::string why;
    ro.dataDir = defaultDataFolder(&why);
    if (ro.dataDir.empty()) err << "warning: no data folder (" << why << "); the store lives in memory only\n";
  }

  Script script;
  if (!o.script.empty()) {
    std::error_code ec;
    if (std::filesystem::is_directory(o.script, ec)) {
      err << "script " << o.script << " is a folder, not a script file\n";
      return 2;
    }
    std::ifstream in(o.script);
    std::stringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
      err << "cannot read script " << o.script << "\n";
      return 2;
    }
    std::vector<std::string> errors;
    script = Script::parse(text.str(), errors);
    for (auto& e : errors) out << 0 << "\terror\t" << e << "\n";
  }

  Runtime rt(ro, allGames());
  rt.onEvent([&out](const RunEvent& e) { out << e.frame << "\t" << e.kind << "\t" << oneLine(e.text) << "\n"; });
  if (o.startStore && !o.dataDir.empty()) {
    // The given folder's store is made what the recording started from.
    for (const auto& [key, value] : rt.store().snapshot())
      if (!o.startStore->count(key)) rt.store().deleteKey(key);
    for (const auto& [key, value] : *o.startStore) rt.store().setInt(key, value);
  }
  std::string error;
  if (!rt.start(error)) {
    err << error << "\n";
    return 1;
  }

  // Seconds to frames, capped far beyond any run so the count stays a valid number.
  auto framesIn = [](double seconds) {
    return static_cast<long>(std::min(seconds * 60 + 0.5, 1e15));
  };
  // An end given as 0 frames or seconds runs no frame at all (the loaded scene, dumped).
  std::optional<long> maxFrames;
  if (o.frames >= 0) maxFrames = o.frames;
  if (o.seconds >= 0) {
    long f = framesIn(o.seconds);
    maxFrames = maxFrames ? std::min(*maxFrames, f) : f;
  }
  if (!maxFrames && o.script.empty()) maxFrames = 600;  // ten seconds, so a bare run ends
  long shotFrame = o.screenshot.empty() ? -1 : framesIn(std::max(o.screenshotAt, 0.0));
  bool shotTaken = false;
  bool shotFailed = false;
  auto shoot = [&] {
    shotTaken = true;
    shotFailed = !saveScreenshot(rt.world(), o.screenshot, rt.sharedAssets(), o.screenshotWidth);  // the reason is logged
  };
  if (shotFrame == 0) shoot();
  RunStats stats;
  if (o.stats) rt.world().phases().setEnabled(true);
  for (long f = 1; !maxFrames || f <= *maxFrames; ++f) {
    double t = (f - 1) * static_cast<double>(Runtime::kHeadlessFrame);
    if (!script.runDue(rt, f, t)) break;
    stats.firstFrame();
    auto began = RunStats::Clock::now();
    rt.frame();
    stats.frame(std::chrono::duration<double>(RunStats::Clock::now() - began).count(),
                rt.world().time().frameCount(), &rt.world().phases());
    if (f == shotFrame) shoot();
    if (rt.quitRequested()) break;
    // With a script and no end given, the run ends a second after the last command.
    if (!maxFrames && script.finished()) maxFrames = f + 60;
  }
  if (!o.screenshot.empty() && !shotTaken) shoot();

  long frame = rt.world().time().frameCount();
  if (o.dumpScene) printSceneDump(rt, out);
  if (o.stats) {
    out << frame << "\tstats\t" << stats.frameLine() << "\n";
    out << frame << "\tstats\t" << stats.slowestLine() << "\n";
    out << frame << "\tstats\t" << stats.endLine(rt.world()) << "\n";
  }
  if (o.dumpStore) printStoreDump(rt, out);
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
