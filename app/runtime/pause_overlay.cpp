#include "app/runtime/pause_overlay.h"

#include "app/runtime/free_spot.h"
#include "app/runtime/ui_build.h"

#include <string_view>

#include "platform/core/world.h"
#include "platform/render/button.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_rect.h"

namespace engine {

namespace {

constexpr Vec2 kControlSize{84, 84};
constexpr Vec2 kControlMargin{18, 18};
constexpr long kPlaceEvery = 30;  // frames

constexpr Color kButtonColor{0.22f, 0.47f, 0.86f, 1};

GameObject* panelButton(World& world, GameObject* panel, const char* name, const std::string& text, float y,
                        std::function<void()> act) {
  return ui::button(world, name, panel, {0.5f, 0.5f}, {0, y}, {440, 110}, text, 44, kButtonColor, std::move(act));
}

bool inside(Vec2 p, const Rect& r) { return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h; }

}  // namespace

void PauseOverlay::afterSceneLoad(World& world) {
  // A scene loaded (a restart, the next level, another build) starts unpaused.
  world.setPaused(false);
  root_ = control_ = panel_ = ObjectRef();
  if (world.build().name != hub_) build(world);
}

void PauseOverlay::build(World& world) {
  const Vec2 at = freeSpot(world, kControlSize, kControlMargin);
  GameObject* root = world.createObject(kRoot);
  root->addComponent<UIRect>()->stretch = true;
  GameObject* control = ui::rect(world, kControl, root, {0, 0}, at, kControlSize);
  auto* disc = control->addComponent<UIImage>();
  disc->shape = Shape::Circle;
  disc->color = {0.08f, 0.09f, 0.12f, 0.55f};
  // Two bars: the sign every player reads as pause.
  for (float x : {-14.0f, 14.0f}) {
    GameObject* bar = ui::rect(world, "Bar", control, {0.5f, 0.5f}, {x, 0}, {14, 40});
    auto* image = bar->addComponent<UIImage>();
    image->color = {1, 1, 1, 0.95f};
    image->raycastTarget = false;
  }

  GameObject* panel = world.createObject(kPanel, root);
  panel->addComponent<UIRect>()->stretch = true;
  // Covers the whole screen: no control of the game can be pressed through it.
  panel->addComponent<UIImage>()->color = {0.03f, 0.04f, 0.07f, 0.72f};
  GameObject* title = ui::rect(world, "Title", panel, {0.5f, 0.5f}, {0, -260}, {600, 120});
  ui::label(world, title, "Paused", 80);
  panelButton(world, panel, kResume, "Resume", -80, [this, &world] { resume(world); });
  panelButton(world, panel, kRestart, "Restart", 60, [this, &world] { restart(world); });
  panelButton(world, panel, kBack, "Back to the collection", 200, [this, &world] { backToCollection(world); });
  panel->setActive(false);

  root_ = ObjectRef(root);
  control_ = ObjectRef(control);
  panel_ = ObjectRef(panel);
}

void PauseOverlay::showPanel(bool shown) {
  if (GameObject* p = panel_.get()) p->setActive(shown);
  if (GameObject* c = control_.get()) c->setActive(!shown);
}

bool PauseOverlay::pause(World& world) {
  if (!root_.get() || world.paused() || world.ads().overlay().shown) return false;
  world.setPaused(true);
  showPanel(true);
  world.log().info("paused");
  return true;
}

void PauseOverlay::resume(World& world) {
  if (!world.paused()) return;
  world.setPaused(false);
  showPanel(false);
  world.log().info("resumed");
}

void PauseOverlay::restart(World& world) {
  resume(world);
  // The game's restart button, shown or hidden: its handler is the game's restart.
  for (std::string_view h : kRestartHandlers)
    for (GameObject* o : world.allObjects())
      if (auto* b = o->getComponent<Button>(); b && b->onClick.bound() && b->onClick.handler == h) {
        b->onClick.invoke();
        return;
      }
  world.loadScene(world.activeSceneIndex());
}

void PauseOverlay::backToCollection(World& world) {
  resume(world);
  world.requestBuild(hub_);
}

void PauseOverlay::afterInput(World& world) {
  GameObject* control = control_.get();
  if (!control) return;
  InputState& in = world.input();
  if (in.buttonDown(kButton)) {
    if (world.paused()) resume(world);
    else pause(world);
    return;
  }
  if (world.paused() || !control->activeInHierarchy()) return;
  // What the game shows changes as it goes (a HUD comes up at the start of play), so the
  // control looks again for a place clear of it now and then.
  if (world.time().frameCount() % kPlaceEvery == 0)
    control->getComponent<UIRect>()->position = freeSpot(world, kControlSize, kControlMargin, root_.get());
  // Taken on the press and kept from the game, so a tap on the control is not also the
  // game's tap (a drop, a jump).
  Rect area = control->getComponent<UIRect>()->screenRect();
  for (const InputEvent& e : in.pointerEvents())
    if (e.kind == InputEvent::Kind::PointerDown && inside(e.position, area)) {
      if (pause(world)) in.swallowPointer();
      return;
    }
}

}  // namespace engine
