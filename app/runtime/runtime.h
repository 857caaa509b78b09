// The runtime: one engine run of one build, windowed or headless. It owns the world,
// the registry, the scene loader, the store and the ad service, and reports what
// happens (log lines, ad calls, scene loads) as events. The headless runner, the
// tests, the benchmarks and the windowed application all drive it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_service_factory.h"
#include "platform/core/world.h"
#include "platform/data/asset_source.h"
#include "platform/data/registry.h"
#include "platform/data/scene_loader.h"

namespace engine {

class AudioBackend;

struct RuntimeOptions {
  std::filesystem::path assets;  // folder holding builds/ and scenes/
  // Where every asset is read; null: the files under `assets`.
  std::shared_ptr<const AssetSource> assetSource;
  std::string build;             // build profile name
  std::string scene;             // first scene instead of the build's own (optional)
  std::uint64_t seed = 1;
  // Store: an injected one, else SQLite in dataDir, else memory only.
  SettingsStore* store = nullptr;
  std::filesystem::path dataDir;
  // Ads: an injected service, else by mode ("none", "instant", "house").
  AdService* ads = nullptr;
  std::string adsMode = "house";
  AdTuning adTuning;  // the house ads' delay, fill rate and interval
  // The audio device; null: silent (headless runs and tests).
  std::function<std::unique_ptr<AudioBackend>(Log&)> audio;
  // How many of the newest events events() keeps: all of them by default (tests read
  // them back); a run that hands each to a listener as it comes keeps none or a few,
  // so its memory does not grow with its length.
  std::size_t keptEvents = kAllEvents;
  static constexpr std::size_t kAllEvents = static_cast<std::size_t>(-1);
};

// One thing that happened during a run, as the headless runner prints it.
struct RunEvent {
  long frame;
  std::string kind;  // "log", "error", "ad", "scene"
  std::string text;
  bool warning = false;  // an "error" the engine logged as a warning (the game goes on)
};

class Runtime {
 public:
  using Registrar = std::function<void(ComponentRegistry&)>;
  static constexpr float kHeadlessFrame = 1.0f / 60.0f;
  static constexpr const char* kHub = "hub";

  // `games` register the game components this run may meet.
  Runtime(RuntimeOptions options, std::vector<Registrar> games);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Reads the build and loads its first scene; false with `error` filled on failure.
  bool start(std::string& error);
  // Switches to another build and loads its first scene (the hub does this).
  bool openBuild(const std::string& name, std::string& error);
  // Back (Escape, the phone's back button): closes an interstitial that is up, else leaves
  // a game for the hub. True when it leaves the hub itself: the application should end.
  bool back();
  // Pauses the game (the window lost its focus, a script's `pause`); false when nothing
  // was paused: the hub, an interstitial up, or already paused.
  bool pause();
  // True when the run should end: a game's quit (its Exit) ends the run only when the run
  // started in that game; opened from the hub, the quit has already returned to the hub.
  bool quitRequested() const { return world_->quitRequested(); }
  // Ends the run: the scene goes (its components' last writes reach the store), then the
  // store commits everything, waiting up to kExitSaveSeconds for a lock another program
  // holds. False, with `unsaved` saying in one line what was not saved, when some of the
  // run's progress could not be saved. Nothing but the destructor may follow.
  bool finish(std::string& unsaved);
  static constexpr double kExitSaveSeconds = 5.0;
  // One frame of `dt` seconds (headless: 1/60 s, nothing drawn).
  void frame(float dt = kHeadlessFrame, bool draw = false);
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Runs frames until `seconds` of real time have passed.
  void runSeconds(float seconds);

  World& world() { return *world_; }
  const ComponentRegistry& registry() const { return registry_; }
  JsonSceneLoader& loader() { return *loader_; }
  const AssetSource& assets() const { return *assets_; }
  std::shared_ptr<const AssetSource> sharedAssets() const { return assets_; }
  const RuntimeOptions& options() const { return options_; }
  SettingsStore& store() { return *store_; }
  AdService& ads() { return *ads_; }

  // The events kept so far (all, unless the options keep fewer: then the newest);
  // `onEvent` is first handed those (a damaged store is reported while the runtime is
  // built) and then sees each as it happens.
  const std::deque<RunEvent>& events() const { return events_; }
  void onEvent(std::function<void(const RunEvent&)> f) {
    listener_ = std::move(f);
    for (const RunEvent& e : events_) listener_(e);
    while (events_.size() > options_.keptEvents) events_.pop_front();
  }
  void clearEvents() { events_.clear(); }
  // Log lines (info) in order, for tests.
  std::vector<std::string> logLines() const;

  // What a player sees: every active object's path, world position, and label text.
  struct ObjectView {
    std::string path;
    Vec3 position;
    std::optional<std::string> text;
  };
  std::vector<ObjectView> sceneView() const;

  // Plays the player's part: a tap at screen pixels (down now, up next frame), with
  // finger 0.
  void tap(Vec2 screen);
  // Puts a finger of its own down on the named object or control (as click finds it) and
  // keeps it there until let(name) lifts it, so several controls can be held at once.
  bool hold(const std::string& name, std::string& error);
  bool let(const std::string& name, std::string& error);
  // Where finger `id` is (or last was); the primary pointer's place for a finger unseen.
  Vec2 fingerPosition(int id) const;
  // Taps the active object or UI control named `name`, or with "@Handler" the active
  // button bound to that handler. False (and nothing done) when there is none.
  bool click(const std::string& name, std::string& error);
  // Sets a slider on the named active object and fires its change handler.
  bool slide(const std::string& name, float value, std::string& error);
  // Runs `f` inside the next frame, after input (as a UI handler would run).
  void post(std::function<void()> f) { posted_.push_back(std::move(f)); }

  // Records an event; `frame` defaults to the frame running (or the last one run).
  void record(const std::string& kind, const std::string& text, long frame = -1, bool warning = false);

 private:
  class PostSystem;
  RuntimeOptions options_;
  ComponentRegistry registry_;
  std::shared_ptr<const AssetSource> assets_;
  std::unique_ptr<JsonSceneLoader> loader_;
  std::unique_ptr<SettingsStore> ownedStore_;
  std::unique_ptr<AdService> ownedAds_;
  std::unique_ptr<AdService> recordingAds_;
  SettingsStore* store_ = nullptr;
  AdService* ads_ = nullptr;
  std::unique_ptr<World> world_;
  std::deque<RunEvent> events_;
  std::function<void(const RunEvent&)> listener_;
  static constexpr std::size_t kHeldForListener = 256;
  std::uint64_t errorsRecorded_ = 0;  // "error" events so far, kept or not
  std::string lastError_;             // the newest one's text
  std::vector<std::function<void()>> posted_;
  std::optional<Vec2> screenPointOf(const std::string& name, std::string& error);
  struct Hold {
    int finger;
    Vec2 at;
  };
  std::map<std::string, Hold> holds_;  // held names
  std::string startBuild_;             // the build the run began with
  void endWorld();
  long lastFrame_ = 0;  // the world's last frame, for events reported once it is gone
  bool releasePointerNextFrame_ = false;
  bool releaseArmed_ = false;
};

}  // namespace engine
