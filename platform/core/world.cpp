#include "platform/core/world.h"

#include <algorithm>
#include <limits>

#include "platform/core/camera.h"

namespace engine {

namespace {
// Slack in seconds when a due time is compared with the summed clock, so a rounding error does not
// push a wait or a delayed destruction to the next frame.
constexpr double kStepEpsilon = 1e-9;

// How many routines are running right now: one may start another, which may stop or
// destroy the first's component while the first is still on the stack. A running frame
// is never destroyed (its promise says it runs); it is dropped once it has suspended.
int gRunning = 0;

bool isRunning(Routine::Handle h) { return gRunning > 0 && h.promise().running; }

void resumeGuarded(Routine::Handle h) {
  ++gRunning;
  h.promise().running = true;
  h.resume();
  h.promise().running = false;
  --gRunning;
}

bool routineRunning() { return gRunning > 0; }

// Closes the gaps (nulls) of a list whose items know their own index, telling each
// item that stays its new index.
template <class T, class SetIndex>
void closeGaps(std::vector<T*>& list, SetIndex setIndex) {
  std::size_t w = 0;
  for (T* item : list) {
    if (!item) continue;
    setIndex(item, w);
    list[w++] = item;
  }
  list.resize(w);
}
}  // namespace

// Until a real service is set, nothing ever fills.
class World::NoAds final : public AdService {
 public:
  void cache(std::string_view) override {}
  bool hasCached(std::string_view) override { return false; }
  void show(std::string_view) override {}
};

// fallbackAds_ is declared before ads_ in the class, so it is already built when ads_ takes its
// pointer.
World::World() : fallbackAds_(std::make_unique<NoAds>()), ads_(fallbackAds_.get()) {}

World::~World() {
  inFrame_ = true;  // destruction below must not recurse into end-of-frame work
  for (auto& s : systems_) s->beforeWorldTeardown(*this);
  for (GameObject* r : std::vector<GameObject*>(roots_))
    if (r) detachAndRetire(r);
  retired_.clear();
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
}

// ---------------------------------------------------------------- objects

GameObject* World::createObject(std::string name, GameObject* parent) {
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.object = std::make_unique<GameObject>(*this, ObjectHandle{index, slot.generation}, std::move(name));
  GameObject* o = slot.object.get();
  ++liveObjects_;
  setRoot(o, true);
  if (parent) o->setParent(parent, false);
  return o;
}

// Null for an empty handle, an index out of range or an old generation. If slot 5 held generation
// 1 and was reused as generation 2, the handle {5, 1} gives null and not the new object.
GameObject* World::resolve(ObjectHandle h) const {
  if (!h || h.index >= slots_.size()) return nullptr;
  const Slot& s = slots_[h.index];
  return (s.generation == h.generation && s.object) ? s.object.get() : nullptr;
}

namespace {
// Scene order, parents before children, like a designer reads the hierarchy; an inactive
// object hides its children.
GameObject* findActiveNamed(GameObject* o, std::string_view name) {
  if (!o->activeSelf()) return nullptr;
  if (o->name() == name) return o;
  for (GameObject* c : o->children())
    if (GameObject* found = findActiveNamed(c, name)) return found;
  return nullptr;
}

void collectActiveTagged(GameObject* o, std::string_view tag, std::vector<GameObject*>& out) {
  if (!o->activeSelf()) return;
  if (o->tag() == tag) out.push_back(o);
  for (GameObject* c : o->children()) collectActiveTagged(c, tag, out);
}

void collectAll(GameObject* o, std::vector<GameObject*>& out) {
  out.push_back(o);
  for (GameObject* c : o->children()) collectAll(c, out);
}
}  // namespace

GameObject* World::findObject(std::string_view name) const {
  for (GameObject* r : roots_)
    if (r)
      if (GameObject* found = findActiveNamed(r, name)) return found;
  return nullptr;
}

GameObject* World::findPath(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (GameObject* r : roots_) {
    if (!r || r->name() != first) continue;
    if (slash == std::string_view::npos) return r;
    if (GameObject* found = r->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::vector<GameObject*> World::findObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (GameObject* r : roots_)
    if (r) collectActiveTagged(r, tag, out);
  return out;
}

std::vector<GameObject*> World::allObjects() const {
  std::vector<GameObject*> out;
  out.reserve(liveObjects_);
  for (GameObject* r : roots_)
    if (r) collectAll(r, out);
  return out;
}

const std::vector<GameObject*>& World::roots() const {
  if (rootGaps_ > 0) compactRoots();
  return roots_;
}

void World::setRoot(GameObject* o, bool isRoot) {
  if (isRoot) {
    o->rootSlot_ = roots_.size();
    roots_.push_back(o);
    return;
  }
  // A root leaving leaves a gap, closed later in one pass: taking it out at once would
  // move every root after it.
  roots_[o->rootSlot_] = nullptr;
  ++rootGaps_;
  while (!roots_.empty() && !roots_.back()) {
    roots_.pop_back();
    --rootGaps_;
  }
  if (rootGaps_ >= 64 && rootGaps_ * 2 >= roots_.size()) compactRoots();
}

void World::compactRoots() const {
  closeGaps(roots_, [](GameObject* r, std::size_t at) { r->rootSlot_ = at; });
  rootGaps_ = 0;
}

GameObject* World::spawn(const ObjectTemplate& t, Vec3 position, Quat rotation, GameObject* parent) {
  return t.instantiate(*this, position, rotation, parent);
}

// Only marks the object; endOfFrame does the work. A delayed request keeps a handle instead of a
// pointer, because the object may be gone by then: at time 12 with a delay of 1.5 it falls due at
// 13.5. Null and objects already on their way out are ignored.
void World::destroy(GameObject* o, float delaySeconds) {
  if (!o || o->destroyed_ || o->retiring_) return;
  if (delaySeconds > 0) {
    delayedDestroy_.push_back({o->handle(), time_.timePrecise() + delaySeconds});
    return;
  }
  // Keeps an object from being queued twice. Delayed requests don't set this mark, so an immediate
  // one still goes through before them.
  if (o->destroyPending_) return;
  o->destroyPending_ = true;
  pendingDestroy_.push_back(o);
}

void World::destroyNow(GameObject* o) {
  // An object already on its way out (a callback of its own destruction asks again) is
  // left to the destruction under way.
  if (!o || o->destroyed_ || o->retiring_) return;
  detachAndRetire(o);
  // Outside a frame memory goes at once, unless callers up the stack may still hold it.
  if (!inFrame_ && busy_ == 0 && !routineRunning()) purgeRetired();
}

// Frees the retired objects. Both lists must be filtered before retired_ is cleared, because the
// filters read destroyed_ through pointers into that memory.
void World::purgeRetired() {
  auto gone = [](GameObject* o) { return o->destroyed_; };
  pendingDestroy_.erase(std::remove_if(pendingDestroy_.begin(), pendingDestroy_.end(), gone),
                        pendingDestroy_.end());
  unstarted_.erase(std::remove_if(unstarted_.begin(), unstarted_.end(),
                                  [](Component* c) { return c->object_->destroyed_; }),
                   unstarted_.end());
  retired_.clear();
}

void World::keepAcrossLoads(GameObject* o) {
  if (!o) return;
  // Only whole trees survive: keep the root.
  while (o->parent()) o = o->parent();
  o->kept_ = true;
}

void World::detachAndRetire(GameObject* o) {
  // Walks over the roots (a scene load, the world's teardown) may meet an object that a
  // callback earlier in the walk already took down.
  if (o->destroyed_ || o->retiring_) return;
  // Counts nested destructions, so a destroyNow made from one of the callbacks below does not free
  // memory that this call still uses.
  ++busy_;
  bool wasActive = o->activeInHierarchy();
  if (o->parent_) {
    auto& sib = o->parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
    o->parent_ = nullptr;
  } else {
    setRoot(o, false);
  }
  retireSubtree(o, wasActive);
  --busy_;
}

// Takes children down before the object's own components, so a component's onDestroy runs after
// those of its descendants. A second pass over the children catches any that the component
// callbacks attached.
void World::retireSubtree(GameObject* o, bool wasActive) {
  o->retiring_ = true;
  // Callbacks below may add children or components to the dying object, or move a child
  // away: children are walked by index until a pass finds none left, components by index.
  auto retireChildren = [&] {
    for (bool more = true; more;) {
      more = false;
      for (std::size_t i = 0; i < o->children_.size(); ++i) {
        GameObject* c = o->children_[i];
        // A child already being retired further up the stack is left to that call.
        if (c->retiring_) continue;
        retireSubtree(c, wasActive && c->activeSelf_);
        more = true;
      }
    }
  };
  retireChildren();
  for (std::size_t i = 0; i < o->components_.size(); ++i) {
    Component* c = o->components_[i].get();
    disableComponent(c);
    stopRoutines(c);
    // A component whose onCreate has not run gets no onDestroy either.
    if (c->created_) c->onDestroy();
    // Nulls the entry instead of erasing it, so index loops under way and the slots of other
    // components stay valid. The identity test covers a component that is not registered at that
    // index.
    if (c->slot_ < components_.size() && components_[c->slot_] == c) {
      components_[c->slot_] = nullptr;
      ++nullComponents_;
    }
    for (int k = 0; k < 3; ++k) {
      HookList& list = hooks_[k];
      // hookSlot_ means something only for hooks the component has; comparing the entry with c
      // keeps another component's entry from being cleared.
      std::size_t at = c->hookSlot_[k];
      if (at < list.items.size() && list.items[at] == c) {
        list.items[at] = nullptr;
        ++list.nulls;
      }
    }
  }
  retireChildren();
  o->destroyed_ = true;
  // Looked up only after the last callback, since a callback may create objects and make slots_
  // reallocate.
  Slot& slot = slots_[o->handle_.index];
  // From here on resolve returns null for old handles, though the object's memory lives on in
  // retired_. The counter skips 0 when it wraps, so no slot ever has generation 0.
  ++slot.generation;
  if (slot.generation == 0) slot.generation = 1;
  retired_.push_back(std::move(slot.object));
  freeSlots_.push_back(o->handle_.index);
  --liveObjects_;
}

// ---------------------------------------------------------------- components

void World::registerComponent(Component* c, bool create) {
  c->slot_ = components_.size();
  components_.push_back(c);
  for (int k = 0; k < 3; ++k) {
    if (!(c->hooks_ & (1 << k))) continue;
    c->hookSlot_[k] = hooks_[k].items.size();
    hooks_[k].items.push_back(c);
  }
  // Queued even when inactive; the start step puts it back each frame until it is live.
  unstarted_.push_back(c);
  if (create) runCreate(c);
}

// Two passes, so each onCreate of the batch has run before the first onEnable and an onEnable can
// rely on its neighbours being set up. Components whose object an earlier callback destroyed are
// skipped.
void World::createBatch(const std::vector<Component*>& batch) {
  for (Component* c : batch)
    if (!c->gameObject().destroyed()) {
      c->created_ = true;
      c->onCreate();
    }
  for (Component* c : batch)
    if (!c->gameObject().destroyed()) enableComponent(c);
}

void World::runCreate(Component* c) {
  c->created_ = true;
  // An onCreate that takes its own object down (a second copy of a keep-one component)
  // must not free it under this call and the code that added the component.
  ++busy_;
  c->onCreate();
  --busy_;
  enableComponent(c);
}

// Goes live only when created, enabled, on an object active in the hierarchy and not being
// retired; otherwise nothing happens, so callers need not check first.
void World::enableComponent(Component* c) {
  if (c->live_ || !c->created_ || !c->enabled_ || c->object_->retiring_ ||
      !c->object_->activeInHierarchy())
    return;
  // Set before the callback: addRoutine refuses a component that is not live, so onEnable could
  // not start routines otherwise.
  c->live_ = true;
  c->onEnable();
}

void World::disableComponent(Component* c) {
  if (!c->live_) return;
  // Cleared before the callback, so a routine started from onDisable is destroyed unrun instead of
  // outliving the stop below.
  c->live_ = false;
  stopRoutines(c);
  c->onDisable();
}

World& Component::world() const { return object_->world(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (enabled)
    world().enableComponent(this);
  else
    world().disableComponent(this);
}

// live_ covers more than the enabled flag: it also needs onCreate to have run and the object to be
// active, and it is already false inside onDisable.
bool Component::isActiveAndEnabled() const { return live_; }

void Component::startRoutine(Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return;
  h.promise().owner = this;
  world().addRoutine(this, h);
}

void Component::stopAllRoutines() { world().stopRoutines(this); }

// ---------------------------------------------------------------- routines

void World::addRoutine(Component* owner, Routine::Handle h) {
  if (!owner->live_) {  // an inactive component cannot run routines
    h.destroy();
    return;
  }
  std::uint32_t e = freeRoutine_;
  if (e == kNoRoutine) [[unlikely]] {
    e = static_cast<std::uint32_t>(routines_.size());
    routines_.emplace_back();
  } else {
    freeRoutine_ = routines_[e].next;
  }
  ActiveRoutine& r = routines_[e];
  r.owner = owner;
  r.handle = h;
  r.order = routineOrder_++;
  r.prev = kNoRoutine;
  r.next = owner->firstRoutine_;
  if (r.next != kNoRoutine) routines_[r.next].prev = e;
  owner->firstRoutine_ = e;
  ++liveRoutines_;
  resumeGuarded(h);
  settleRoutine(e, h);  // it may have finished or been stopped while it ran
}

inline void World::settleRoutine(std::uint32_t entry, Routine::Handle h) {
  ActiveRoutine& r = routines_[entry];  // the table may have grown while it ran
  if (!h.done() && r.owner) [[likely]] {
    // A wait counts from the frame it began in.
    if (float wait = h.promise().wait; wait > 0) {
      r.resumeAt = time_.timePrecise() + wait;
      r.frame = std::numeric_limits<long>::min();
    } else {
      r.resumeAt = -std::numeric_limits<double>::infinity();
      r.frame = time_.frameCount();
    }
    return;
  }
  retireRoutine(entry, h);
}

void World::retireRoutine(std::uint32_t entry, Routine::Handle h) {
  ActiveRoutine& r = routines_[entry];
  if (r.owner) {  // finished on its own: out of its owner's list
    if (r.prev != kNoRoutine)
      routines_[r.prev].next = r.next;
    else
      r.owner->firstRoutine_ = r.next;
    if (r.next != kNoRoutine) routines_[r.next].prev = r.prev;
  }
  // The entry is free before the frame goes: destroying it may start or stop routines.
  freeRoutine(r, entry);
  h.destroy();
}

inline void World::freeRoutine(ActiveRoutine& r, std::uint32_t entry) {
  r.owner = nullptr;
  r.handle = {};
  r.next = freeRoutine_;
  freeRoutine_ = entry;
  --liveRoutines_;
}

void World::stopRoutines(Component* owner) {
  // Newest first, one at a time: a frame's destruction could reach this list again.
  for (std::uint32_t e; (e = owner->firstRoutine_) != kNoRoutine;) {
    ActiveRoutine& r = routines_[e];
    owner->firstRoutine_ = r.next;  // the first has none before it
    if (r.next != kNoRoutine) routines_[r.next].prev = kNoRoutine;
    Routine::Handle h = r.handle;
    // A routine that stops its own component is destroyed once it has suspended.
    if (isRunning(h)) {
      r.owner = nullptr;
      continue;
    }
    freeRoutine(r, e);
    h.destroy();
  }
}

void World::resumeRoutines() {
  const double now = time_.timePrecise() + kStepEpsilon;
  const long frame = time_.frameCount();
  due_.clear();
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const ActiveRoutine& r = routines_[i];
    if (r.owner && r.frame < frame && r.resumeAt <= now)
      due_.push_back({r.order, static_cast<std::uint32_t>(i)});
  }
  auto byStart = [](const DueRoutine& a, const DueRoutine& b) { return a.order < b.order; };
  if (!std::is_sorted(due_.begin(), due_.end(), byStart)) std::sort(due_.begin(), due_.end(), byStart);
  for (std::size_t k = 0; k < due_.size(); ++k) {
    DueRoutine d = due_[k];
    const ActiveRoutine& r = routines_[d.entry];
    // One resumed before may have stopped it, and a new routine taken its entry.
    if (!r.owner || r.order != d.order) continue;
    Routine::Handle h = r.handle;
    resumeGuarded(h);
    settleRoutine(d.entry, h);
  }
  if (routines_.size() >= 64 && liveRoutines_ * 4 < routines_.size()) compactRoutines();
}

void World::compactRoutines() {
  std::vector<std::uint32_t> to(routines_.size(), kNoRoutine);
  std::uint32_t w = 0;
  for (std::size_t i = 0; i < routines_.size(); ++i)
    if (routines_[i].handle) to[i] = w++;
  auto moved = [&](std::uint32_t e) { return e == kNoRoutine ? kNoRoutine : to[e]; };
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    if (to[i] == kNoRoutine) continue;
    ActiveRoutine r = routines_[i];
    r.prev = moved(r.prev);
    r.next = moved(r.next);
    if (r.owner && r.prev == kNoRoutine) r.owner->firstRoutine_ = to[i];
    routines_[to[i]] = r;
  }
  routines_.resize(w);
  routines_.shrink_to_fit();
  freeRoutine_ = kNoRoutine;
}

// ---------------------------------------------------------------- systems

void World::addSystem(std::unique_ptr<WorldSystem> s) {
  systems_.push_back(std::move(s));
  // The stable sort keeps systems of equal order in the sequence they were added, which also
  // decides who draws and picks first.
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

Camera* World::mainCamera() const {
  Camera* first = nullptr;
  for (Camera* c : findComponents<Camera>()) {
    if (c->gameObject().tag() == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

// ---------------------------------------------------------------- scenes

void World::setBuild(BuildProfile build, SceneLoader* loader) {
  build_ = std::move(build);
  loader_ = loader;
}

void World::loadScene(std::string_view name) {
  auto index = build_.indexOf(name);
  if (!index) {
    log_.error("scene \"" + std::string(name) + "\" is not in build \"" + build_.name +
               "\"; staying in \"" + activeName_ + "\"");
    return;
  }
  // One request is held at a time: a later loadScene in the same frame replaces an earlier one.
  pendingLoad_ = *index;
  if (!inFrame_) performSceneLoad();
}

void World::loadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(build_.scenes.size())) {
    log_.error("build index " + std::to_string(buildIndex) + " is not in build \"" + build_.name +
               "\" (" + std::to_string(build_.scenes.size()) + " scenes); staying in \"" +
               activeName_ + "\"");
    return;
  }
  pendingLoad_ = buildIndex;
  if (!inFrame_) performSceneLoad();
}

bool World::loadSceneNow(std::string_view name, bool dropKept) {
  if (inFrame_) return false;
  auto index = build_.indexOf(name);
  if (!index) {
    loadScene(name);  // logs why
    return false;
  }
  pendingLoad_ = *index;
  return performSceneLoad(dropKept);
}

bool World::performSceneLoad(bool dropKept) {
  int index = *pendingLoad_;
  pendingLoad_.reset();
  const SceneEntry& entry = build_.scenes[index];
  if (!loader_) {
    log_.error("no scene loader: cannot load \"" + entry.name + "\"");
    return false;
  }
  std::vector<GameObject*> staying;
  if (!dropKept)
    for (GameObject* r : roots())
      if (r && r->kept_) staying.push_back(r);
  std::string error;
  auto prepared = loader_->build(*this, entry, staying, error);
  if (!prepared) {
    log_.error("cannot load scene \"" + entry.name + "\": " + error);
    return false;
  }
  // Built objects stay out of the scene until the one being left has gone: its last
  // callbacks must neither find them nor take them down.
  const std::vector<GameObject*>& built = prepared->builtRoots();
  for (GameObject* r : built) setRoot(r, false);
  for (auto& s : systems_) s->beforeSceneUnload(*this);
  store_->save();
  // The scene about to open reads the store: another window's progress is fetched now.
  store_->lookForChanges();
  bool wasInFrame = inFrame_;
  inFrame_ = true;
  for (GameObject* r : std::vector<GameObject*>(roots_))
    if (r && (!r->kept_ || dropKept)) detachAndRetire(r);
  purgeRetired();
  compact();
  for (GameObject* r : built) setRoot(r, true);
  activeIndex_ = index;
  activeName_ = entry.name;
  prepared->instantiate(*this);
  inFrame_ = wasInFrame;
  for (auto& s : systems_) s->afterSceneLoad(*this);
  for (auto& f : sceneListeners_) f(activeName_, activeIndex_);
  return true;
}

void World::setPaused(bool p) {
  if (p == paused_) return;
  paused_ = p;
  for (auto& s : systems_) s->pausedChanged(*this);
}

// ---------------------------------------------------------------- the frame

void World::runFrame(float dt, bool draw) {
  if (dt > 1.0f / 3.0f) dt = 1.0f / 3.0f;
  if (dt < 0) dt = 0;
  inFrame_ = true;
  phases_.begin();
  time_.beginFrame(dt, paused_);
  ads_->tick(dt);
  store_->tick(dt);

  // 1. input
  input_.sample();
  if (ads_->overlay().shown) {
    if (input_.pointerDown()) ads_->overlayTap(input_.pointerPosition());
    input_.swallowPointer();
  }
  for (auto& s : systems_) s->afterInput(*this);
  time_.setFramePaused(paused_);
  phases_.mark(FramePhase::Input);
  if (paused_) {
    // Paused (perhaps by this frame's input): nothing of the game runs.
    if (draw)
      for (auto& s : systems_) s->draw(*this);
    phases_.mark(FramePhase::Draw);
    endOfFrame();
    phases_.mark(FramePhase::EndOfFrame);
    inFrame_ = false;
    return;
  }

  // 2. start
  {
    std::vector<Component*> batch;
    batch.swap(unstarted_);
    for (Component* c : batch) {
      if (c->object_->destroyed_ || c->started_) continue;
      if (c->live_) {
        c->started_ = true;
        c->onStart();
      } else {
        unstarted_.push_back(c);
      }
    }
  }
  phases_.mark(FramePhase::Start);

  // 3. fixed steps
  accumulator_ += static_cast<double>(dt) * time_.timeScale();
  while (accumulator_ + kStepEpsilon >= Time::kFixedStep) {
    accumulator_ -= Time::kFixedStep;
    time_.setInFixedStep(true);
    forEachLive(0, [](Component* c) { c->onFixedUpdate(); });
    phases_.mark(FramePhase::FixedUpdate);
    for (auto& s : systems_) s->physicsStep(*this, Time::kFixedStep);
    phases_.mark(FramePhase::Physics);
    time_.setInFixedStep(false);
  }
  if (accumulator_ < 0) accumulator_ = 0;

  // 4. press on an object, unless a panel or control in front of the world takes it
  bool covered = false;
  if (input_.pointerDown())
    for (auto& s : systems_) covered = covered || s->covers(*this, input_.pointerPosition());
  if (input_.pointerDown() && !covered) {
    if (Camera* cam = mainCamera()) {
      Vec2 wp = cam->screenToWorld(input_.pointerPosition()).xy();
      for (auto& s : systems_) {
        GameObject* hit = s->pick(*this, wp);
        if (!hit) continue;
        std::vector<Component*> comps;
        for (auto& c : hit->components()) comps.push_back(c.get());
        ObjectHandle h = hit->handle();
        for (Component* c : comps) {
          if (!resolve(h)) break;
          if (c->live_) c->onPress();
        }
        break;
      }
    }
  }

  phases_.mark(FramePhase::Press);

  // 5.–7.
  forEachLive(1, [](Component* c) { c->onUpdate(); });
  phases_.mark(FramePhase::Update);
  resumeRoutines();
  phases_.mark(FramePhase::Routines);
  forEachLive(2, [](Component* c) { c->onLateUpdate(); });
  phases_.mark(FramePhase::LateUpdate);

  // 8.
  if (draw)
    for (auto& s : systems_) s->draw(*this);
  phases_.mark(FramePhase::Draw);

  // 9.
  endOfFrame();
  phases_.mark(FramePhase::EndOfFrame);
  inFrame_ = false;
}

void World::endOfFrame() {
  double now = time_.timePrecise();
  for (auto& d : delayedDestroy_) {
    if (now + kStepEpsilon < d.atScaledTime) continue;
    // destroy without a delay appends to pendingDestroy_ and not to the list being walked; the
    // loop further down then handles it in this same frame.
    if (GameObject* o = resolve(d.object)) destroy(o);
    d.object = {};
  }
  delayedDestroy_.erase(std::remove_if(delayedDestroy_.begin(), delayedDestroy_.end(),
                                       [](const DelayedDestroy& d) { return !d.object; }),
                        delayedDestroy_.end());
  // Destruction asked for inside a destroy callback goes into the same pass.
  for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) {
    GameObject* o = pendingDestroy_[i];
    // An object taken down earlier in the frame by destroyNow may still be queued; its memory is
    // held until purgeRetired, so the flag can be read.
    if (!o->destroyed_) detachAndRetire(o);
  }
  pendingDestroy_.clear();
  if (pendingLoad_) performSceneLoad();
  purgeRetired();
  compact();
}

void World::compact() {
  auto worthIt = [](std::size_t nulls, std::size_t size) { return nulls >= 64 && nulls * 4 >= size; };
  if (worthIt(nullComponents_, components_.size())) {
    closeGaps(components_, [](Component* c, std::size_t at) { c->slot_ = at; });
    nullComponents_ = 0;
  }
  for (int k = 0; k < 3; ++k) {
    HookList& list = hooks_[k];
    if (!worthIt(list.nulls, list.items.size())) continue;
    closeGaps(list.items, [k](Component* c, std::size_t at) { c->hookSlot_[k] = at; });
    list.nulls = 0;
  }
}

}  // namespace engine
