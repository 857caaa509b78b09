/*
 * Keeps each object's place in the scene tree, its local transform and its active state. World
 * poses are not stored: reads compute them by walking up the parents, so a write changes only the
 * object itself and takes a new stamp from a counter shared by all objects. Changes of parent or
 * active flag note the effective active state first, make the change, then pass the old state to
 * propagateActive, which calls the world only if it flipped.
 */
#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/world.h"

namespace engine {

namespace {
std::uint64_t gLastStamp = 0;
std::uint64_t gLastChange = 0;  // the newest stamp that some transformStamp reads
std::uint64_t gParentChanges = 0;
}

std::uint64_t GameObject::lastStampChange() { return gLastChange; }
std::uint64_t GameObject::lastParentChange() { return gParentChanges; }

GameObject::GameObject(World& world, ObjectHandle handle, std::string name)
    : world_(&world), handle_(handle), name_(std::move(name)) {
  ownStamp_ = poseStamp_ = gLastChange = ++gLastStamp;
}

GameObject::~GameObject() = default;

std::string GameObject::path() const {
  std::string p = name_;
  for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return !destroyed_;
}

void GameObject::setActive(bool active) {
  if (active == activeSelf_ || destroyed_) return;
  bool was = activeInHierarchy();
  activeSelf_ = active;
  propagateActive(was);
}

void GameObject::propagateActive(bool wasActive) {
  bool now = activeInHierarchy();
  // Under an inactive parent both states are false, so toggling the flag there calls nothing.
  if (now == wasActive) return;
  ++world_->busy_;  // callbacks below may destroy this object; its memory must stay
  // Callbacks may add or destroy children and add components while we walk them: walk
  // a copy of the children, skipping any that left, and the components by index.
  auto propagateToChildren = [this](bool childWasActive) {
    for (GameObject* c : std::vector<GameObject*>(children_))
      if (!destroyed_ && !c->destroyed_ && c->parent_ == this && c->activeSelf_)
        c->propagateActive(childWasActive);
  };
  // Parents before children on enable; children before parents on disable.
  if (!now) propagateToChildren(true);
  // Size and pointer are read afresh each turn, since a component added by a callback may
  // reallocate the vector; it is then visited too.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* comp = components_[i].get();
    if (now && comp->enabled_) world_->enableComponent(comp);
    if (!now) world_->disableComponent(comp);
  }
  if (now) propagateToChildren(false);
  --world_->busy_;
}

void GameObject::bumpStamp() { ownStamp_ = poseStamp_ = gLastChange = ++gLastStamp; }

std::uint64_t GameObject::transformStamp() const {
  std::uint64_t s = ownStamp_;
  // Ancestors count by poseStamp_, the object itself by ownStamp_. If physics gives a parent pose
  // stamp 8 while its own stamp is 5 and its child's is 6, the parent still reads 5 but the child
  // reads 8.
  for (const GameObject* o = parent_; o; o = o->parent_) s = std::max(s, o->poseStamp_);
  return s;
}

void GameObject::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  bumpStamp();
}
void GameObject::setLocalRotation(Quat q) {
  // Renormalizing keeps rounding errors from building up over repeated turns such as rotateZ.
  localRotation_ = q.normalized();
  bumpStamp();
}
void GameObject::setLocalScale(Vec3 s) {
  localScale_ = s;
  bumpStamp();
}

Vec3 GameObject::position() const {
  return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

Quat GameObject::rotation() const {
  return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

Vec3 GameObject::lossyScale() const {
  return parent_ ? Vec3::scaled(parent_->lossyScale(), localScale_) : localScale_;
}

Vec3 GameObject::transformPoint(Vec3 local) const {
  return position() + rotation().rotate(Vec3::scaled(lossyScale(), local));
}

Vec3 GameObject::inverseTransformPoint(Vec3 world) const {
  Vec3 v = rotation().inverse().rotate(world - position());
  Vec3 s = lossyScale();
  // An axis scaled to 0 maps every local value to the same place, so 0 stands in for the lost
  // coordinate.
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

void GameObject::setPosition(Vec3 p) {
  setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

void GameObject::setRotation(Quat q) {
  setLocalRotation(parent_ ? parent_->rotation().inverse() * q : q);
}

void GameObject::setPoseFromPhysics(Vec3 worldPosition, Quat worldRotation) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(worldPosition) : worldPosition;
  localRotation_ = (parent_ ? parent_->rotation().inverse() * worldRotation : worldRotation).normalized();
  // Children follow their parent: they must be re-synced, this object need not be.
  poseStamp_ = ++gLastStamp;
  // Without children no transformStamp reads poseStamp_, so gLastChange may stay put. A child
  // attached later gets a new stamp of its own in setParent.
  if (!children_.empty()) gLastChange = poseStamp_;
}

void GameObject::setParent(GameObject* parent, bool keepWorldPose) {
  // A cycle would make the walks up the parents endless.
  if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(*this))) return;
  // A destroyed object stays out of the scene, and nothing joins one.
  if (destroyed_ || retiring_ || (parent && parent->destroyed_)) return;
  // These walk the old parent chain, so they must be read before the unlinking below.
  bool wasActive = activeInHierarchy();
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  } else {
    world_->setRoot(this, false);
  }
  parent_ = parent;
  ++gParentChanges;
  if (parent_) {
    parent_->children_.push_back(this);
  } else {
    world_->setRoot(this, true);
  }
  world_->parentChanged(*this);
  if (keepWorldPose) {
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    // World scale 6 under a parent of scale 2 gives local 3; a parent scale of 0 keeps the world
    // value instead of dividing.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    localRotation_ = parent_ ? (parent_->rotation().inverse() * wr).normalized() : wr;
    localPosition_ = parent_ ? parent_->inverseTransformPoint(wp) : wp;
  }
  // Needed even when the local pose is untouched: the ancestors differ now, and leaving a recently
  // moved parent could otherwise lower transformStamp.
  bumpStamp();
  propagateActive(wasActive);
}

GameObject* GameObject::find(std::string_view relativePath) const {
  const GameObject* cur = this;
  // An empty path returns this object. Each step takes the first living child of that name and
  // never backtracks, so a later sibling with the same name is not searched.
  while (!relativePath.empty()) {
    auto slash = relativePath.find('/');
    std::string_view part = relativePath.substr(0, slash);
    const GameObject* next = nullptr;
    for (GameObject* c : cur->children_)
      if (!c->destroyed_ && c->name_ == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    relativePath.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

bool GameObject::isDescendantOf(const GameObject& ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

void GameObject::attach(std::unique_ptr<Component> c, bool runCreate) {
  c->object_ = this;
  Component* raw = c.get();
  componentHooks_ |= raw->hooks();
  components_.push_back(std::move(c));
  // Registered last, so onCreate already finds its object and its place among the components.
  world_->registerComponent(raw, runCreate);
}

}  // namespace engine
