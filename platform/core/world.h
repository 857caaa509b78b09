// World: the running scene. Owns every scene object, runs the frame, and gives
// components the services they reach (time, random, log, input, store, ads, scenes).
//
// A frame, in order:
//   1. input is sampled (the ad overlay takes the pointer while it is up), systems'
//      afterInput (UI controls);
//   2. onStart for every active component that has not started;
//   3. fixed steps: the accumulator gains dt × time scale; per whole 0.02 s: every
//      active component's onFixedUpdate, then each system's physicsStep (simulation
//      and contacts);
//   4. a pointer that went down over a collider: that object's components get onPress,
//      unless a system covers the point (a UI panel or control in front of the world);
//   5. onUpdate;
//   6. timed routines whose wait has run out resume;
//   7. onLateUpdate;
//   8. draw (skipped headless);
//   9. end of frame: delayed and asked-for destruction, then a pending scene load.
// A paused world (setPaused) runs steps 1, 8 and 9 only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ads/ad_service.h"
#include "platform/core/build_profile.h"
#include "platform/core/frame_phases.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_template.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/world_system.h"
#include "platform/input/input_state.h"
#include "platform/store/settings_store.h"

namespace engine {

class Camera;

class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // --- objects ---
  // A new active object at the scene root (or under parent); onCreate of components
  // added later with addComponent runs at once.
  GameObject* createObject(std::string name, GameObject* parent = nullptr);
  GameObject* resolve(ObjectHandle h) const;
  // The first active object with this name, or null (inactive objects are not found).
  GameObject* findObject(std::string_view name) const;
  // Any object (active or not) at a path "Root/Child/Grandchild".
  GameObject* findPath(std::string_view path) const;
  // Active objects carrying this tag.
  std::vector<GameObject*> findObjectsWithTag(std::string_view tag) const;
  // The first active, enabled component of this class in the scene, or null.
  template <class T>
  T* findComponent() const {
    for (Component* c : components_)
      if (c && c->isActiveAndEnabled())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> findComponents() const {
    std::vector<T*> out;
    for (Component* c : components_)
      if (c && c->isActiveAndEnabled())
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
  }
  const std::vector<GameObject*>& roots() const;
  // Every live object, parents before children, in scene order.
  std::vector<GameObject*> allObjects() const;
  std::size_t objectCount() const { return liveObjects_; }

  // Copies a template into the scene at a world pose.
  GameObject* spawn(const ObjectTemplate& t, Vec3 position, Quat rotation = {},
                    GameObject* parent = nullptr);
  GameObject* spawn(const TemplateRef& t, Vec3 position, Quat rotation = {},
                    GameObject* parent = nullptr) {
    return t ? spawn(*t, position, rotation, parent) : nullptr;
  }
  // Destroys at the end of this frame, or after `delaySeconds` of scaled time.
  void destroy(GameObject* o, float delaySeconds = 0);
  // Takes the object out of the scene at once: no more callbacks, look-ups or contacts.
  // Its memory is released at the end of the frame, so a caller inside the object's
  // own callback stays safe.
  void destroyNow(GameObject* o);
  // The object (a root) survives scene loads.
  void keepAcrossLoads(GameObject* o);

  // --- services ---
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  Log& log() { return log_; }
  InputState& input() { return input_; }
  const InputState& input() const { return input_; }
  SettingsStore& store() { return *store_; }
  AdService& ads() { return *ads_; }
  void setStore(SettingsStore* s) { store_ = s; }
  void setAds(AdService* a) { ads_ = a; }
  // Listener volume 0..1 for every sound of the application.
  float listenerVolume() const { return volume_; }
  void setListenerVolume(float v) { volume_ = clamp01(v); }
  // Asks the application to end after this frame.
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void cancelQuit() { quitRequested_ = false; }
  // A screen resolution request; the window maps it onto the 720 × 1280 logical screen.
  struct ResolutionRequest {
    int width, height;
    bool fullscreen;
  };
  void requestResolution(int width, int height, bool fullscreen) {
    resolution_ = ResolutionRequest{width, height, fullscreen};
  }
  std::optional<ResolutionRequest> resolutionRequest() const { return resolution_; }
  // Another build opens: the request was the game's, not the next one's.
  void clearResolutionRequest() { resolution_.reset(); }

  void addSystem(std::unique_ptr<WorldSystem> s);
  template <class T>
  T* system() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  // The main camera: the active camera tagged "MainCamera", else the first active one.
  Camera* mainCamera() const;

  // --- builds (the hub) ---
  struct BuildInfo {
    std::string name, title;
  };
  // The builds this application offers; set by the application, read by the hub.
  const std::vector<BuildInfo>& availableBuilds() const { return builds_; }
  void setAvailableBuilds(std::vector<BuildInfo> b) { builds_ = std::move(b); }
  // Asks the application to open another build after this frame.
  void requestBuild(std::string name) { buildRequest_ = std::move(name); }
  std::optional<std::string> takeBuildRequest() { return std::exchange(buildRequest_, std::nullopt); }

  // --- scenes ---
  void setBuild(BuildProfile build, SceneLoader* loader);
  const BuildProfile& build() const { return build_; }
  // Loads at the end of the frame; code after the call still sees the scene being left.
  // A scene not in the build logs an error and the current scene stays.
  void loadScene(std::string_view name);
  void loadScene(int buildIndex);
  // Loads at once, outside a frame (start-up and tests); false when the scene is not in
  // the build or is refused (the error is logged). With `dropKept` the objects kept
  // across loads go too, before the new scene is created (another build opens: nothing
  // of one game lives on in the next); a refused scene leaves them in place.
  bool loadSceneNow(std::string_view name, bool dropKept = false);
  int activeSceneIndex() const { return activeIndex_; }
  const std::string& activeSceneName() const { return activeName_; }
  // Called after every scene load with the scene's name and index.
  void onSceneLoaded(std::function<void(const std::string&, int)> f) {
    sceneListeners_.push_back(std::move(f));
  }

  // --- pause ---
  // While paused a frame samples input and runs the systems' afterInput (the pause panel's
  // controls), draws and ends: no onStart, fixed step, physics, press, update, routine or
  // late update runs and scaled time stands still, whatever the time scale is, so the
  // game's own time scale is untouched and comes back as it was.
  bool paused() const { return paused_; }
  // Systems hear of a change at once (sound stops with the game, not a frame later).
  void setPaused(bool p);

  // --- the frame ---
  // Runs one frame of `dt` real seconds (clamped to 1/3 s). `draw` skips step 8 when false.
  void runFrame(float dt, bool draw = true);
  bool inFrame() const { return inFrame_; }
  // The last frame's time by phase, when enabled (off by default).
  FramePhases& phases() { return phases_; }
  const FramePhases& phases() const { return phases_; }

  // --- used by the object model and the loader ---
  // Runs onCreate (and onEnable) for components attached deferred, in order.
  void createBatch(const std::vector<Component*>& batch);
  void registerComponent(Component* c, bool runCreate);

 private:
  friend class GameObject;
  friend class Component;
  struct Slot {
    std::unique_ptr<GameObject> object;
    std::uint32_t generation = 1;
  };
  static constexpr std::uint32_t kNoRoutine = UINT32_MAX;
  // One entry of the routine table. Entries of finished or stopped routines are reused
  // by the next routine started, so a restart (stop, then start) takes back the entry it
  // just gave up and the table never grows or moves while the count of routines holds.
  struct ActiveRoutine {
    // The wait it is in, set each time it suspends, so the frame's check of every
    // routine reads one array instead of every routine's frame: it goes on once the
    // scaled time reaches resumeAt and the frame count has passed frame (a time wait
    // leaves frame at its lowest, a wait for the next frame resumeAt).
    double resumeAt = 0;
    long frame = 0;
    Component* owner = nullptr;  // null once stopped, and in a free entry
    Routine::Handle handle;      // null in a free entry
    std::uint64_t order = 0;     // start order: routines due together resume in it
    // The owner's other routines; in a free entry, next is the next free one.
    std::uint32_t prev = kNoRoutine, next = kNoRoutine;
  };
  struct DueRoutine {
    std::uint64_t order;
    std::uint32_t entry;
  };
  // The components that override one per-frame hook, in creation order; null where one
  // was destroyed (squeezed out with the component list).
  struct HookList {
    std::vector<Component*> items;
    std::size_t nulls = 0;
  };
  struct DelayedDestroy {
    ObjectHandle object;
    double atScaledTime;
  };

  void runCreate(Component* c);
  void parentChanged(GameObject& o) {
    for (auto& s : systems_) s->parentChanged(*this, o);
  }
  void enableComponent(Component* c);
  void disableComponent(Component* c);
  void addRoutine(Component* owner, Routine::Handle h);
  void stopRoutines(Component* owner);
  void resumeRoutines();
  // After a routine ran: a finished or stopped one is destroyed and let go.
  void settleRoutine(std::uint32_t entry, Routine::Handle h);
  void retireRoutine(std::uint32_t entry, Routine::Handle h);
  void freeRoutine(ActiveRoutine& r, std::uint32_t entry);
  // After a burst of routines has gone: live entries move down, start order kept.
  void compactRoutines();
  void detachAndRetire(GameObject* o);
  void retireSubtree(GameObject* o, bool wasActive);
  void endOfFrame();
  void purgeRetired();
  bool performSceneLoad(bool dropKept = false);
  void setRoot(GameObject* o, bool isRoot);
  void compactRoots() const;
  void compact();
  // Calls one hook on the live components that have it. Components that came to life
  // after this frame's start step wait for the next one: no step reaches a component
  // before its onStart.
  template <class F>
  void forEachLive(int hook, F&& f) {
    const std::vector<Component*>& list = hooks_[hook].items;
    std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
      Component* c = list[i];
      if (c && c->live_ && c->started_) f(c);
    }
  }

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  // Roots in scene order; null where one left, until the gaps are closed.
  mutable std::vector<GameObject*> roots_;
  mutable std::size_t rootGaps_ = 0;
  std::vector<Component*> components_;  // every live component in creation order
  std::size_t nullComponents_ = 0;
  HookList hooks_[3];  // fixed update, update, late update
  std::vector<Component*> unstarted_;
  std::vector<ActiveRoutine> routines_;
  std::uint32_t freeRoutine_ = kNoRoutine;  // first free entry of routines_
  std::size_t liveRoutines_ = 0;
  std::uint64_t routineOrder_ = 0;
  std::vector<DueRoutine> due_;  // this frame's routines to resume, kept for its memory
  std::vector<GameObject*> pendingDestroy_;
  std::vector<DelayedDestroy> delayedDestroy_;
  std::vector<std::unique_ptr<GameObject>> retired_;  // taken out, freed at end of frame
  std::vector<std::unique_ptr<WorldSystem>> systems_;
  std::size_t liveObjects_ = 0;

  Time time_;
  Random random_;
  Log log_;
  InputState input_;
  MemoryStore fallbackStore_;
  SettingsStore* store_ = &fallbackStore_;
  class NoAds;
  std::unique_ptr<AdService> fallbackAds_;
  AdService* ads_ = nullptr;
  float volume_ = 1;
  bool quitRequested_ = false;
  std::optional<ResolutionRequest> resolution_;
  bool inFrame_ = false;
  FramePhases phases_;
  bool paused_ = false;
  int busy_ = 0;  // callbacks of an activation change or a destruction are running
  float accumulator_ = 0;

  BuildProfile build_;
  std::vector<BuildInfo> builds_;
  std::optional<std::string> buildRequest_;
  SceneLoader* loader_ = nullptr;
  std::optional<int> pendingLoad_;
  int activeIndex_ = -1;
  std::string activeName_;
  std::vector<std::function<void(const std::string&, int)>> sceneListeners_;
};

}  // namespace engine
