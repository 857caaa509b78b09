/*
 * Pointer events are queued on a world's input and frames are run to see which button, slider or
 * world object reacts, and how often. The helpers that press, move and lift only queue; nothing
 * reacts until a frame runs, so a check on input has to follow one. Reactions are gathered in
 * plain counters and vectors, by a probe bound as a scene handler, by listeners, and by components
 * that watch the pointer or count presses. The tests build their own scenes, so no state passes
 * from one to the next.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/camera.h"
#include "platform/render/text_label.h"
#include "tests/render/ui_fixture.h"

namespace engine::test {
namespace {

// Sees what the game sees of the pointer in its own frame step.
class PointerWatcher : public Component {
 public:
  int downs = 0;
  void onUpdate() override {
    // This is polled once an update, so it counts frames in which a press began. Two presses
    // queued into one frame would add only one.
    if (world().input().pointerDown()) ++downs;
  }
};

// The world owns what the pointers refer to. The probe and the watcher both sit on GameManager, so
// neither may be used once that object is destroyed; the button is a separate root and outlives
// it.
struct ButtonScene {
  World w;
  HandlerProbe* probe;
  Button* button;
  PointerWatcher* watcher;
  ButtonScene() {
    installUi(w);
    GameObject* manager = w.createObject("GameManager");
    probe = manager->addComponent<HandlerProbe>();
    watcher = manager->addComponent<PointerWatcher>();
    // Covers x 100..300 and y 100..180, which the tap points in the tests are chosen against.
    button = addButton(w, "Play", {100, 100}, {200, 80});
    button->onClick = bindClicked(manager);
  }
};

TEST(ButtonTap, FiresOnReleaseOverTheButtonWhereThePressBegan) {
  ButtonScene s;
  press(s.w, {150, 120});
  frame(s.w);
  EXPECT_TRUE(s.probe->calls.empty()) << "a press alone is not a click";
  EXPECT_TRUE(s.button->pressed());
  move(s.w, {160, 130});
  frame(s.w);
  // The release is 100 px across and 50 px down from the press but still on the button. Without a
  // scroll view around it, the distance travelled does not cancel the click.
  lift(s.w, {250, 170});
  frame(s.w);
  EXPECT_EQ(s.probe->calls, std::vector<std::string>{"Clicked"});
  EXPECT_FALSE(s.button->pressed());
  EXPECT_EQ(s.watcher->downs, 1) << "the tap is still a pointer press for the game";
}

TEST(ButtonTap, ScriptedTapInOneFrameClicks) {
  ButtonScene s;
  tap(s.w, {200, 140});
  EXPECT_EQ(s.probe->calls.size(), 1u);
  // Press and release arrive in the same frame, and the game's update must still see the press
  // although the finger is already up by then.
  EXPECT_EQ(s.watcher->downs, 1);
}

TEST(ButtonTap, NoClickWhenThePressOrTheReleaseIsElsewhere) {
  ButtonScene s;
  press(s.w, {150, 120});
  frame(s.w);
  lift(s.w, {600, 900});  // dragged off the button
  frame(s.w);
  press(s.w, {600, 900});  // pressed elsewhere, released on the button
  frame(s.w);
  lift(s.w, {150, 120});
  frame(s.w);
  // One pixel left of the button's edge at x 100.
  tap(s.w, {99, 120});  // just outside
  EXPECT_TRUE(s.probe->calls.empty());
  // The three presses all count for the game, wherever they landed and whether or not they could
  // click.
  EXPECT_EQ(s.watcher->downs, 3);
}

TEST(ButtonTap, DisabledHiddenOrCoveredButtonsIgnoreTaps) {
  {
    ButtonScene s;
    s.button->interactable = false;
    tap(s.w, {150, 120});
    EXPECT_TRUE(s.probe->calls.empty()) << "not interactable";
    EXPECT_EQ(s.button->currentColor(), s.button->disabledColor);
    s.button->interactable = true;
    tap(s.w, {150, 120});
    EXPECT_EQ(s.probe->calls.size(), 1u) << "interactable again";
  }
  {
    ButtonScene s;
    s.button->gameObject().setActive(false);
    tap(s.w, {150, 120});
    EXPECT_TRUE(s.probe->calls.empty()) << "hidden";
  }
  {
    ButtonScene s;
    // Made after the button as another root, so it is drawn over it, and its image makes it
    // something a tap can hit.
    GameObject* panel = s.w.createObject("GameOverPanel");
    addRect(panel, {0, 0}, {720, 1280});
    panel->addComponent<UIImage>();
    tap(s.w, {150, 120});
    EXPECT_TRUE(s.probe->calls.empty()) << "a panel drawn over the button shields it";
    panel->setActive(false);
    tap(s.w, {150, 120});
    EXPECT_EQ(s.probe->calls.size(), 1u) << "the panel hidden again";
  }
  {
    ButtonScene s;
    press(s.w, {150, 120});
    frame(s.w);
    // The press was accepted while the button was enabled, so the release has to check
    // interactable again for the click to be dropped.
    s.button->interactable = false;  // disabled while held
    lift(s.w, {150, 120});
    frame(s.w);
    EXPECT_TRUE(s.probe->calls.empty()) << "disabled between press and release";
  }
}

// The UI system's kept list of shown UI answers as a fresh walk over the scene would, through
// every change to what is shown: hidden and shown again, a panel made, moved to another
// parent (drawn in another order), its rect turned off, destroyed.
TEST(ShownUi, FollowsEveryChangeToWhatIsShown) {
  ButtonScene s;
  auto* ui = s.w.system<UiSystem>();
  ASSERT_NE(ui, nullptr);
  const Vec2 at{150, 120};
  auto same = [&](const char* when) {
    EXPECT_EQ(ui->topAt(s.w, at), UiSystem::hitTest(s.w, at)) << when;
    std::vector<GameObject*> walked;
    // The walk can return objects whose rect is turned off, so those are left out before
    // comparing. The vectors are compared in order as well as content, because the order decides
    // what is on top.
    for (GameObject* o : UiSystem::uiObjects(s.w))
      if (o->getComponent<UIRect>()->enabled()) walked.push_back(o);
    EXPECT_EQ(ui->shownUi(s.w), walked) << when;
  };
  GameObject* button = &s.button->gameObject();
  same("at first");
  EXPECT_EQ(ui->topAt(s.w, at), button);

  GameObject* panel = s.w.createObject("Panel");
  addRect(panel, {0, 0}, {720, 1280});
  panel->addComponent<UIImage>();
  same("a panel made over the button");
  EXPECT_EQ(ui->topAt(s.w, at), panel);

  button->setActive(false);
  same("the button hidden");
  button->setActive(true);
  same("the button shown again");

  // It has a rect but no image. Being made after the panel, it gives the button a later place in
  // the drawing order once the button is moved under it.
  GameObject* holder = s.w.createObject("Holder");
  addRect(holder, {0, 0}, {720, 1280})->stretch = true;
  same("an empty holder made after the panel");
  button->setParent(holder);
  same("the button moved under a later root, now drawn over the panel");
  EXPECT_EQ(ui->topAt(s.w, at), button);

  // The object stays active and only its rect component is off, which is a different way of
  // leaving the list than setActive(false).
  button->getComponent<UIRect>()->setEnabled(false);
  same("the button's rect turned off");
  button->getComponent<UIRect>()->setEnabled(true);

  s.w.destroy(holder);
  // The destroyed objects are given a frame to go before the lists are compared. From here on
  // `button` and `s.button` must not be used.
  frame(s.w);
  same("the holder destroyed with the button");
  EXPECT_EQ(ui->topAt(s.w, at), panel);
}

TEST(ButtonTap, ALabelInsideTheButtonPressesTheButton) {
  ButtonScene s;
  GameObject* label = s.w.createObject("Text", &s.button->gameObject());
  label->addComponent<UIRect>()->stretch = true;
  label->addComponent<TextLabel>()->setText("Play");
  GameObject* icon = s.w.createObject("Icon", &s.button->gameObject());
  // Placed relative to the button, so on screen it covers 110..140 both ways. The tap at (120,
  // 120) hits the icon and the one at (200, 140) misses it; both must end up at the button.
  addRect(icon, {10, 10}, {30, 30});
  icon->addComponent<UIImage>();  // a tap target inside the button
  tap(s.w, {200, 140});
  tap(s.w, {120, 120});
  EXPECT_EQ(s.probe->calls.size(), 2u);
}

// Presses on objects in the world, behind the UI: a stand-in for a collider under every
// point, and a component that counts its presses.
class EverywherePick : public WorldSystem {
 public:
  GameObject* target = nullptr;
  // The point is ignored, so if the UI lets a press through, it reaches the target wherever it was
  // made.
  GameObject* pick(World&, Vec2) override { return target; }
};
class PressCount : public Component {
 public:
  int presses = 0;
  void onPress() override { ++presses; }
};

TEST(WorldPress, APanelOrControlInFrontOfTheWorldTakesThePressAndTheGameStillSeesIt) {
  ButtonScene s;
  s.w.createObject("Main Camera")->addComponent<Camera>();
  GameObject* thing = s.w.createObject("Thing");
  auto* count = thing->addComponent<PressCount>();
  auto picker = std::make_unique<EverywherePick>();
  picker->target = thing;
  s.w.addSystem(std::move(picker));
  GameObject* panel = s.w.createObject("Panel");
  addRect(panel, {0, 600}, {720, 400});
  auto* image = panel->addComponent<UIImage>();
  GameObject* note = s.w.createObject("Note");  // text alone takes no taps
  addRect(note, {0, 0}, {720, 90});
  note->addComponent<TextLabel>()->setText("Score");

  struct Case {
    const char* what;
    Vec2 at;
    int presses;  // on the thing, after this tap
  };
  // The expected numbers are running totals on one counter, so the order of the cases matters: the
  // first two add nothing and the last two add one each.
  const Case cases[] = {
      {"on the button", {150, 120}, 0},
      {"on the panel", {360, 800}, 0},
      {"on a label", {360, 40}, 1},
      {"on bare world", {360, 400}, 2},
  };
  for (const Case& c : cases) {
    tap(s.w, c.at);
    EXPECT_EQ(count->presses, c.presses) << c.what;
  }
  image->raycastTarget = false;  // drawn only: the world behind it takes the press
  tap(s.w, {360, 800});
  EXPECT_EQ(count->presses, 3);
  image->raycastTarget = true;
  panel->setActive(false);  // a hidden panel covers nothing
  tap(s.w, {360, 800});
  EXPECT_EQ(count->presses, 4);
  // Four taps from the table and two on the panel afterwards.
  EXPECT_EQ(s.watcher->downs, 6) << "every tap is still a pointer press for the game";
}

TEST(ButtonTap, HandlerWhoseTargetIsGoneIsLoggedNotCalled) {
  ButtonScene s;
  std::vector<std::string> warnings;
  s.w.log().addSink([&](LogLevel l, std::string_view t) {
    if (l == LogLevel::Warning) warnings.emplace_back(t);
  });
  // The button keeps its onClick binding, which now refers to an object that is gone.
  s.w.destroyNow(s.w.findObject("GameManager"));
  int listened = 0;
  s.button->addListener([&] { ++listened; });
  tap(s.w, {150, 120});
  // The missing scene target must not stop listeners added in code from running.
  EXPECT_EQ(listened, 1);
  ASSERT_EQ(warnings.size(), 1u);
  // The warning has to name the button, so that the broken binding can be found in the scene.
  EXPECT_NE(warnings[0].find("Play"), std::string::npos);
}

struct SliderScene {
  World w;
  Slider* slider;
  std::vector<float> changes;
  SliderScene() {
    installUi(w);
    GameObject* o = w.createObject("Volume");
    addRect(o, {100, 600}, {500, 40});  // x from 100 to 600
    slider = o->addComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 1;
    // The start value is set without an event and before the listener is added, so `changes`
    // begins empty.
    slider->setValueWithoutNotify(0.5f);
    slider->addListener([this](float v) { changes.push_back(v); });
  }
};

TEST(SliderValue, SetValueClampsAndFiresOnlyOnChange) {
  SliderScene s;
  s.slider->setValue(0.25f);
  s.slider->setValue(0.25f);  // same value: no event
  // 7 is clamped to 1 before it is compared with the stored value, so this fires once and the next
  // call, with 1, does not. -3 likewise becomes 0 and fires.
  s.slider->setValue(7);
  s.slider->setValue(1);  // already clamped to 1
  s.slider->setValue(-3);
  EXPECT_EQ(s.changes, (std::vector<float>{0.25f, 1.0f, 0.0f}));
  EXPECT_EQ(s.slider->value(), 0.0f);
}

TEST(SliderValue, PressingAndDraggingSetTheValueFromThePointerX) {
  SliderScene s;
  press(s.w, {200, 620});
  frame(s.w);
  // The track starts at x 100 and is 500 px wide, so (200 - 100) / 500 = 0.2. The later move to
  // 475 gives 375 / 500 = 0.75.
  EXPECT_NEAR(s.slider->value(), 0.2f, 1e-5);
  move(s.w, {475, 700});  // dragging below the track still follows x
  frame(s.w);
  EXPECT_NEAR(s.slider->value(), 0.75f, 1e-5);
  // 800 / 500 = 1.6 is clamped to 1. The lift below repeats this point, which changes nothing and
  // so adds no fourth event.
  move(s.w, {900, 700});
  frame(s.w);
  EXPECT_EQ(s.slider->value(), 1.0f);
  lift(s.w, {900, 700});
  frame(s.w);
  // x 100 would set the value to 0 if the slider still followed the finger.
  move(s.w, {100, 620});  // after release the slider no longer follows
  frame(s.w);
  EXPECT_EQ(s.slider->value(), 1.0f);
  EXPECT_EQ(s.changes.size(), 3u);
}

TEST(SliderValue, FiresItsSceneBindingAndIgnoresTapsWhenNotInteractable) {
  SliderScene s;
  GameObject* menu = s.w.createObject("MainMenu");
  auto* probe = menu->addComponent<HandlerProbe>();
  s.slider->onValueChanged = bindClicked(menu);
  // (350 - 100) / 500 = 0.5 is the value it already has, so the binding must stay silent. The tap
  // at 600, the track's right end, gives 1 and fires it.
  tap(s.w, {350, 610});
  EXPECT_NEAR(s.slider->value(), 0.5f, 1e-5);
  EXPECT_TRUE(probe->calls.empty()) << "the value did not change";
  tap(s.w, {600, 610});
  EXPECT_EQ(probe->calls.size(), 1u);
  s.slider->interactable = false;
  // An accepted tap here would bring the value down to 0.
  tap(s.w, {100, 610});
  EXPECT_EQ(s.slider->value(), 1.0f);
}

}  // namespace
}  // namespace engine::test
