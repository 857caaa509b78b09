#include "app/runtime/runtime.h"

#include <algorithm>

#include "app/runtime/modules.h"
#include "app/runtime/key_cursor.h"
#include "app/runtime/key_focus.h"
#include "app/runtime/pause_overlay.h"
#include "app/runtime/sound_settings.h"
#include "platform/core/camera.h"
#include "platform/audio/audio_backend.h"
#include "platform/data/build_files.h"
#include "platform/data/file_asset_source.h"

namespace engine {

// Runs what the runner posted (slider moves, scripted handler calls) inside the frame,
// right after input, where UI handlers run.
class Runtime::PostSystem final : public WorldSystem {
 public:
  explicit PostSystem(Runtime& r) : r_(r) {}
  void afterInput(World&) override {
    auto posted = std::move(r_.posted_);
    r_.posted_.clear();
    for (auto& f : posted) f();
  }
  int order() const override { return -100; }

 private:
  Runtime& r_;
};

Runtime::Runtime(RuntimeOptions options, std::vector<Registrar> games) : options_(std::move(options)) {
  modules::registerPlatformComponents(registry_);
  for (auto& g : games) g(registry_);
  assets_ = options_.assetSource ? options_.assetSource : std::make_shared<FileAssetSource>(options_.assets);
  loader_ = std::make_unique<JsonSceneLoader>(registry_, assets_);
  world_ = std::make_unique<World>();
  World& w = *world_;
  w.random().reseed(options_.seed);
  w.log().addSink([this](LogLevel level, std::string_view text) {
    record(level == LogLevel::Info ? "log" : "error", std::string(text), -1, level == LogLevel::Warning);
  });

  if (options_.store) {
    store_ = options_.store;
  } else if (!options_.dataDir.empty()) {
    // Reported by the runtime itself: the store outlives the world and its log.
    ownedStore_ = modules::openStore(options_.dataDir, [this](std::string_view line) {
      record("error", std::string(line), -1, true);
    });
    store_ = ownedStore_.get();
  } else {
    ownedStore_ = std::make_unique<MemoryStore>();
    store_ = ownedStore_.get();
  }
  if (options_.ads) {
    ads_ = options_.ads;
  } else {
    ownedAds_ = modules::makeAds(options_.adsMode, options_.seed, options_.adTuning);
    ads_ = ownedAds_.get();
  }
  recordingAds_ = modules::recordAds(*ads_, [this](const std::string& text) { record("ad", text); });
  w.setStore(store_);
  w.setAds(recordingAds_.get());
  w.addSystem(std::make_unique<PostSystem>(*this));
  modules::installSystems(w, options_.audio ? options_.audio(w.log()) : nullptr);
  w.addSystem(std::make_unique<PauseOverlay>(kHub));
  w.addSystem(std::make_unique<KeyCursorInput>());
  w.addSystem(std::make_unique<KeyFocus>());
  auto sound = std::make_unique<SoundSettings>();
  sound->apply(w);  // before any game reads the volume
  w.addSystem(std::move(sound));
  std::vector<World::BuildInfo> builds;
  for (auto& name : listBuilds(*assets_)) {
    try {
      builds.push_back({name, readBuildProfile(*assets_, name).title});
    } catch (const DataError&) {
      // A broken profile is reported when it is opened, and by validation.
    }
  }
  w.setAvailableBuilds(std::move(builds));
  w.onSceneLoaded([this](const std::string& name, int index) {
    record("scene", name + " " + std::to_string(index));
  });
}

Runtime::~Runtime() {
  // Components may still write to the store as they go; save after they are gone.
  endWorld();
  if (store_) store_->save();
  // Before the events it reports into go: the store's last words (what it could not save).
  ownedStore_.reset();
}

void Runtime::endWorld() {
  if (!world_) return;
  lastFrame_ = world_->time().frameCount();
  world_.reset();
}

bool Runtime::finish(std::string& unsaved) {
  endWorld();
  if (!store_ || store_->flush(kExitSaveSeconds)) return true;
  unsaved = store_->unsavedReport();
  return false;
}

void Runtime::record(const std::string& kind, const std::string& text, long frame, bool warning) {
  if (frame < 0) frame = world_ ? world_->time().frameCount() : lastFrame_;
  RunEvent e{frame, kind, text, warning};
  if (kind == "error") {
    ++errorsRecorded_;
    lastError_ = text;
  }
  if (listener_) listener_(e);
  // Until a listener comes, a few are held for it even when none are to be kept.
  std::size_t keep = listener_ ? options_.keptEvents : std::max(options_.keptEvents, kHeldForListener);
  if (keep == 0) return;
  if (events_.size() >= keep) events_.pop_front();
  events_.push_back(std::move(e));
}

std::vector<std::string> Runtime::logLines() const {
  std::vector<std::string> out;
  for (auto& e : events_)
    if (e.kind == "log") out.push_back(e.text);
  return out;
}

bool Runtime::start(std::string& error) {
  startBuild_ = options_.build;
  return openBuild(options_.build, error);
}

bool Runtime::back() {
  if (ads_->overlayBack()) return false;  // as on a phone, back closes the ad first
  if (options_.build == kHub) {
    // From another screen of the hub (the settings), back is the hub's front page.
    const std::string& front = world_->build().firstScene;
    if (world_->activeSceneName() == front) return true;
    world_->loadScene(front);
    return false;
  }
  std::string error;
  if (!openBuild(kHub, error)) world_->log().error("cannot open build \"" + std::string(kHub) + "\": " + error);
  return false;
}

bool Runtime::pause() {
  auto* overlay = world_->system<PauseOverlay>();
  return overlay && overlay->pause(*world_);
}

bool Runtime::openBuild(const std::string& name, std::string& error) {
  BuildProfile build;
  try {
    build = readBuildProfile(*assets_, name);
  } catch (const DataError& e) {
    error = e.what();
    return false;
  }
  std::string first = build.firstScene;
  if (!options_.scene.empty() && name == options_.build) {
    if (!build.indexOf(options_.scene)) {
      error = "scene \"" + options_.scene + "\" is not in build \"" + name + "\"";
      return false;
    }
    first = options_.scene;
  }
  BuildProfile previous = world_->build();
  world_->setBuild(build, loader_.get());
  // Each build is a game of its own: one left frozen behind its start menu must not
  // freeze the next (the time scale otherwise outlives scene loads).
  world_->time().setTimeScale(1);
  world_->clearResolutionRequest();
  std::uint64_t errorsBefore = errorsRecorded_;
  // Objects one build kept across its loads are its own: they go with it.
  if (!world_->loadSceneNow(first, true)) {
    error = "cannot load scene \"" + first + "\"";
    if (errorsRecorded_ != errorsBefore) error = lastError_;
    world_->setBuild(previous, loader_.get());  // the scene being played stays, with its build
    return false;
  }
  options_.build = name;
  return true;
}

void Runtime::frame(float dt, bool draw) {
  // A tap's release comes the frame after its press was seen.
  if (releasePointerNextFrame_ && releaseArmed_) {
    world_->input().queue({InputEvent::Kind::PointerUp, fingerPosition(0), {}});
    releasePointerNextFrame_ = releaseArmed_ = false;
  }
  world_->runFrame(dt, draw);
  if (releasePointerNextFrame_) releaseArmed_ = true;
  if (auto next = world_->takeBuildRequest()) {
    std::string error;
    if (!openBuild(*next, error)) world_->log().error("cannot open build \"" + *next + "\": " + error);
  }
  // In the collection a game's quit is the way back to the hub, not out of the program.
  if (world_->quitRequested() && startBuild_ == kHub && options_.build != kHub) {
    world_->cancelQuit();
    std::string error;
    if (!openBuild(kHub, error)) {
      world_->log().error("cannot open build \"" + std::string(kHub) + "\": " + error);
      world_->quit();
    }
  }
  world_->phases().mark(FramePhase::Build);
}

void Runtime::runSeconds(float seconds) {
  int n = static_cast<int>(seconds / kHeadlessFrame + 0.5f);
  frames(n);
}

std::vector<Runtime::ObjectView> Runtime::sceneView() const {
  std::vector<ObjectView> out;
  for (GameObject* o : world_->allObjects()) {
    if (!o->activeInHierarchy()) continue;
    out.push_back({o->path(), o->position(), modules::labelText(*o)});
  }
  return out;
}

void Runtime::tap(Vec2 screen) {
  // The previous tap's release is due in this same frame: it comes first, so this press
  // is a press of its own and not lost to a pointer that still reads as held.
  if (releasePointerNextFrame_ && releaseArmed_)
    world_->input().queue({InputEvent::Kind::PointerUp, fingerPosition(0), {}});
  world_->input().queue({InputEvent::Kind::PointerDown, screen, {}});
  releasePointerNextFrame_ = true;
  releaseArmed_ = false;
}

Vec2 Runtime::fingerPosition(int id) const {
  if (const Finger* f = world_->input().finger(id)) return f->position;
  return world_->input().pointerPosition();
}

std::optional<Vec2> Runtime::screenPointOf(const std::string& name, std::string& error) {
  GameObject* target = nullptr;
  if (!name.empty() && name[0] == '@') {
    target = modules::buttonBoundTo(*world_, std::string_view(name).substr(1));
    if (!target) {
      error = "no active button bound to handler \"" + name.substr(1) + "\"";
      return std::nullopt;
    }
  } else {
    target = world_->findObject(name);
    if (!target) {
      error = "no active object named \"" + name + "\"";
      return std::nullopt;
    }
  }
  modules::bringIntoView(*target);
  auto point = modules::screenPointOf(*target);
  if (!point) {
    error = "object \"" + target->path() + "\" has no place on screen (no camera?)";
    return std::nullopt;
  }
  // A player cannot tap what lies off the screen.
  if (point->x < 0 || point->x > kScreenWidth || point->y < 0 || point->y > kScreenHeight) {
    error = "object \"" + target->path() + "\" is off the screen, at " +
            std::to_string(point->x) + " " + std::to_string(point->y);
    return std::nullopt;
  }
  return point;
}

bool Runtime::click(const std::string& name, std::string& error) {
  auto point = screenPointOf(name, error);
  if (point) tap(*point);
  return point.has_value();
}

bool Runtime::hold(const std::string& name, std::string& error) {
  if (holds_.count(name)) {
    error = "\"" + name + "\" is already held";
    return false;
  }
  auto point = screenPointOf(name, error);
  if (!point) return false;
  // Finger 0 is the one taps use; a hold takes the lowest finger nothing else holds.
  int finger = 1;
  auto taken = [&](int id) {
    for (auto& [n, h] : holds_)
      if (h.finger == id) return true;
    const Finger* f = world_->input().finger(id);
    return f && f->held;
  };
  while (taken(finger)) ++finger;
  holds_[name] = {finger, *point};
  world_->input().queue({InputEvent::Kind::PointerDown, *point, {}, finger});
  return true;
}

bool Runtime::let(const std::string& name, std::string& error) {
  auto it = holds_.find(name);
  if (it == holds_.end()) {
    error = "\"" + name + "\" is not held";
    return false;
  }
  const Finger* f = world_->input().finger(it->second.finger);
  Vec2 at = f ? f->position : it->second.at;
  world_->input().queue({InputEvent::Kind::PointerUp, at, {}, it->second.finger});
  holds_.erase(it);
  return true;
}

bool Runtime::slide(const std::string& name, float value, std::string& error) {
  GameObject* target = world_->findObject(name);
  if (!target) {
    error = "no active object named \"" + name + "\"";
    return false;
  }
  if (!modules::hasSlider(*target)) {
    error = "object \"" + target->path() + "\" has no slider";
    return false;
  }
  ObjectRef ref(target);
  post([ref, value] {
    if (GameObject* o = ref.get()) modules::setSlider(*o, value);
  });
  return true;
}

}  // namespace engine
