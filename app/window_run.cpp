#include "app/window_run.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "app/games.h"
#include "app/run_dumps.h"
#include "app/run_stats.h"
#include "app/runtime/clocked_session.h"
#include "app/window_icon.h"
#include "platform/audio/sdl_mixer_audio.h"
#include "platform/render/sdl_screenshot.h"
#include "platform/render/sdl_window.h"
#include "platform/store/data_folder.h"

namespace engine {

namespace {
constexpr const char* kHub = "hub";
constexpr double kBackgroundSaveSeconds = 2.0;
constexpr std::size_t kReportedEvents = 200;

// F9: the session so far (ending here), its newest events, a screenshot, the store and the version, in a
// folder of their own under the data folder's reports/.
void saveBugReport(Runtime& rt, const SessionRecorder& recorder, const std::filesystem::path& dataDir, long frame,
                   std::ostream& err) {
  namespace fs = std::filesystem;
  std::time_t now = std::time(nullptr);
  char stamp[32] = "unknown-time";
  if (std::tm* local = std::localtime(&now)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", local);
  std::error_code ec;
  fs::path base = (dataDir.empty() ? fs::temp_directory_path(ec) : dataDir) / "reports";
  fs::path dir = base / (std::string("report-") + stamp);
  for (int n = 2; fs::exists(dir, ec); ++n) dir = base / (std::string("report-") + stamp + "-" + std::to_string(n));
  fs::create_directories(dir, ec);
  std::ofstream recording(dir / "recording.txt");
  recording << recorder.text() << "f" << frame << " quit\n";
  std::ofstream store(dir / "store.txt");
  for (const auto& [key, value] : rt.store().snapshot()) store << key << "=" << value << "\n";
  std::ofstream events(dir / "events.txt");
  for (const RunEvent& e : rt.events()) events << e.frame << "\t" << e.kind << "\t" << e.text << "\n";
  std::ofstream version(dir / "version.txt");
  version << "minigames " << MINIGAMES_VERSION << "\n";
  bool shot = saveScreenshot(rt.world(), (dir / "screenshot.png").string(), rt.sharedAssets(), 0);
  if (ec || !recording || !store || !events || !version || !shot) {
    err << "error: the bug report could not be written in full to " << dir.string() << "\n";
    return;
  }
  err << "bug report saved in " << dir.string() << " (send that folder; replay it with minigames --headless --script "
      << (dir / "recording.txt").string() << ")\n";
}
}

int runWindowed(const RunOptions& o, std::ostream& out, std::ostream& err) {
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
  ro.keptEvents = kReportedEvents;  // the newest, for a bug report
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
  window.setIcon(windowIconPng());
  window.renderer().setAssets(rt.sharedAssets());
  std::string error;
  if (!rt.start(error)) {
    err << error << "\n";
    return 1;
  }

  // The session as a headless script: kept in memory for a bug report, and written to
  // --record's file as it goes, so a crash keeps what led to it.
  RecordingHeader header;
  header.version = MINIGAMES_VERSION;
  header.build = ro.build;
  header.scene = o.scene;
  header.seed = o.seed;
  header.ads = o.ads;
  header.adTuning = o.adTuning;
  // Ends before the runtime does (it stops watching the world's input).
  std::optional<ClockedSession> sessionHolder;
  sessionHolder.emplace(rt, header);
  ClockedSession& session = *sessionHolder;
  std::ofstream recordFile;
  if (!o.record.empty()) {
    recordFile.open(o.record, std::ios::trunc);
    if (!recordFile) {
      err << "cannot write the recording " << o.record << "\n";
      return 1;
    }
  }

  // Presented frames keep to an absolute 60-a-second schedule: each deadline is the last
  // one's plus a period, whatever polling, the frames and drawing took, and the loop
  // sleeps until it; one that fell far behind (a stall, a debugger) starts a new schedule
  // instead of racing. The game itself runs on its own clock of fixed 1/60 s frames, as
  // many as the real time passed calls for, so its frames are a headless run's whatever
  // the display does.
  using Clock = RunStats::Clock;
  constexpr auto kPeriod = std::chrono::nanoseconds(1'000'000'000 / 60);
  RunStats stats;
  auto deadline = Clock::now();
  auto last = deadline;
  bool shotTaken = o.screenshot.empty();
  bool shotFailed = false;
  for (;;) {
    auto began = Clock::now();
    Window::Events ev = window.pollEvents(rt.world());
    if (ev.quit) {
      session.quit();
      break;
    }
    // Progress reaches the disk before the player turns away, and another window's
    // progress is read in on coming back.
    if (ev.focusLost) rt.store().save();
    // A player who turned away comes back to a paused game, not to one lost meanwhile.
    if (ev.focusLost || ev.minimized || ev.background) session.pause();
    if (ev.focusGained) rt.store().lookForChanges();
    // A phone may end a background app without a word: wait for the commit there.
    if (ev.background) rt.store().flush(kBackgroundSaveSeconds);
    if (ev.stats) err << "stats: " << stats.frameLine() << "; " << stats.endLine(rt.world()) << "; "
                      << stats.windowLine() << "\n";
    if (ev.report) saveBugReport(rt, session.recorder(), ro.dataDir, session.nextFrame(), err);
    // Back closes an ad, else leaves a game for the hub; in the hub it leaves the application.
    if (ev.back && session.back()) break;
    double real = std::chrono::duration<double>(began - last).count();
    last = began;
    stats.firstFrame();
    session.advance(real);
    window.present(rt.world());
    stats.frame(std::chrono::duration<double>(Clock::now() - began).count());
    stats.presented();
    if (recordFile.is_open()) {
      recordFile << session.recorder().takeNew();
      recordFile.flush();
    }
    double gameSeconds = rt.world().time().frameCount() * FrameClock::kFrameSeconds;
    if (!shotTaken && gameSeconds >= o.screenshotAt) {
      shotFailed = !saveScreenshot(rt.world(), o.screenshot, rt.sharedAssets(), o.screenshotWidth);
      shotTaken = true;
    }
    if (rt.quitRequested()) break;
    deadline += kPeriod;
    auto now = Clock::now();
    if (now - deadline > 4 * kPeriod) deadline = now;
    else if (now < deadline) std::this_thread::sleep_until(deadline);
  }
  if (recordFile.is_open()) recordFile << session.recorder().takeNew();
  sessionHolder.reset();
  if (o.dumpScene) printSceneDump(rt, out);
  if (o.dumpStore) printStoreDump(rt, out);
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
