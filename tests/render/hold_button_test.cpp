// Buttons held by fingers of their own: press and release handlers, several fingers at
// once, and every way a held control can lose its finger.
#include <gtest/gtest.h>

#include "platform/ads/ad_service.h"
#include "tests/render/ui_fixture.h"

namespace engine::test {
namespace {

HandlerBinding bindProbe(GameObject* target, const std::string& handler, const std::string& argument) {
  HandlerBinding b;
  b.target = ObjectRef(target);
  b.componentClass = "HandlerProbe";
  b.handler = handler;
  b.argument = argument;
  b.componentType = typeid(HandlerProbe);
  if (handler == "Pressed")
    b.call = [](Component& c, const std::string& a) { static_cast<HandlerProbe&>(c).Pressed(a); };
  else
    b.call = [](Component& c, const std::string& a) { static_cast<HandlerProbe&>(c).Released(a); };
  return b;
}

// Two turn buttons side by side in a controls panel, and a click button above them.
struct TurnScene {
  World w;
  HandlerProbe* probe;
  GameObject* controls;
  Button* left;
  Button* right;
  Button* pause;
  static constexpr Vec2 kLeft{150, 1100}, kRight{550, 1100}, kPause{360, 200}, kNowhere{360, 700};
  TurnScene() {
    installUi(w);
    GameObject* plane = w.createObject("Airplane");
    probe = plane->addComponent<HandlerProbe>();
    controls = w.createObject("ControlsUI");
    addRect(controls, {0, 0}, {720, 1280});
    left = holdButton(plane, "Left", {50, 1000});
    right = holdButton(plane, "Right", {450, 1000});
    pause = addButton(w, "Pause", {260, 150}, {200, 100});
    pause->onClick = bindClicked(plane);
  }
  Button* holdButton(GameObject* plane, const std::string& name, Vec2 topLeft) {
    Button* b = addButton(w, name, topLeft, {200, 200}, controls);
    b->onPress = bindProbe(plane, "Pressed", name);
    b->onRelease = bindProbe(plane, "Released", name);
    return b;
  }
  std::vector<std::string> calls() { return std::exchange(probe->calls, {}); }
};

using Calls = std::vector<std::string>;

TEST(HoldButton, EachFingerHoldsItsOwnControl) {
  TurnScene s;
  press(s.w, s.kLeft, 0);
  frame(s.w);
  EXPECT_EQ(s.calls(), (Calls{"Pressed:Left"}));
  EXPECT_EQ(s.left->pressingFinger(), 0);
  press(s.w, s.kRight, 1);
  frame(s.w);
  EXPECT_EQ(s.calls(), (Calls{"Pressed:Right"}));
  EXPECT_TRUE(s.left->pressed() && s.right->pressed()) << "both held at once";
  // The first finger slides onto the other control and lifts there: only its own control
  // lets go, and the other control is not pressed a second time.
  move(s.w, s.kRight, 0);
  frame(s.w);
  lift(s.w, s.kRight, 0);
  frame(s.w);
  EXPECT_EQ(s.calls(), (Calls{"Released:Left"}));
  EXPECT_TRUE(s.right->pressed());
  lift(s.w, s.kNowhere, 1);
  frame(s.w);
  EXPECT_EQ(s.calls(), (Calls{"Released:Right"}));
  EXPECT_FALSE(s.right->pressed());
  EXPECT_EQ(s.right->pressingFinger(), -1);
}

TEST(HoldButton, AnotherFingerTapsAButtonWhileAControlIsHeld) {
  TurnScene s;
  press(s.w, s.kLeft, 3);
  frame(s.w);
  press(s.w, s.kPause, 4);
  lift(s.w, s.kPause, 4);
  frame(s.w);
  EXPECT_EQ(s.calls(), (Calls{"Pressed:Left", "Clicked"}));
  EXPECT_TRUE(s.left->pressed());
  // A second finger on a control already held does nothing, nor does its lifting.
  press(s.w, s.kLeft, 5);
  frame(s.w);
  lift(s.w, s.kLeft, 5);
  frame(s.w);
  EXPECT_TRUE(s.calls().empty());
  EXPECT_TRUE(s.left->pressed());
}

TEST(HoldButton, APressAndReleaseInOneFrameIsBothAndAClick) {
  TurnScene s;
  s.left->onClick = bindClicked(&s.probe->gameObject());
  tap(s.w, s.kLeft);
  EXPECT_EQ(s.calls(), (Calls{"Pressed:Left", "Released:Left", "Clicked"}));
}

TEST(HoldButton, AHeldControlLetsGoWhenItCanNoLongerBeTouched) {
  struct Case {
    const char* what;
    void (*change)(TurnScene&);
  };
  const Case cases[] = {
      {"its panel hidden", [](TurnScene& s) { s.controls->setActive(false); }},
      {"itself hidden", [](TurnScene& s) { s.left->gameObject().setActive(false); }},
      {"the button disabled", [](TurnScene& s) { s.left->setEnabled(false); }},
      {"destroyed", [](TurnScene& s) { s.w.destroyNow(&s.left->gameObject()); }},
  };
  for (const Case& c : cases) {
    TurnScene s;
    press(s.w, s.kLeft, 1);
    frame(s.w);
    s.calls();
    c.change(s);
    EXPECT_EQ(s.calls(), (Calls{"Released:Left"})) << c.what << ": at once, not a frame later";
    lift(s.w, s.kLeft, 1);
    frame(s.w);
    EXPECT_TRUE(s.calls().empty()) << c.what << ": the lift later releases nothing more";
  }
  {
    TurnScene s;
    press(s.w, s.kLeft, 1);
    frame(s.w);
    s.calls();
    s.left->interactable = false;
    frame(s.w);
    EXPECT_EQ(s.calls(), (Calls{"Released:Left"})) << "made not interactable";
    s.left->interactable = true;
    lift(s.w, s.kLeft, 1);
    frame(s.w);
    EXPECT_TRUE(s.calls().empty());
  }
  {
    // Shown again while the finger still lies on it: not pressed until a new touch.
    TurnScene s;
    press(s.w, s.kLeft, 1);
    frame(s.w);
    s.controls->setActive(false);
    s.controls->setActive(true);
    frame(s.w);
    EXPECT_FALSE(s.left->pressed());
    EXPECT_EQ(s.calls(), (Calls{"Pressed:Left", "Released:Left"}));
  }
}

// An interstitial that comes up takes the whole screen, fingers and all.
class OverlayAds : public AdService {
 public:
  bool up = false;
  void cache(std::string_view) override {}
  bool hasCached(std::string_view) override { return false; }
  void show(std::string_view) override {}
  AdOverlayState overlay() const override {
    AdOverlayState o;
    o.shown = up;
    return o;
  }
};

TEST(HoldButton, AnInterstitialOverTheScreenLetsGoOfHeldControls) {
  TurnScene s;
  OverlayAds ads;
  s.w.setAds(&ads);
  press(s.w, s.kLeft, 1);
  press(s.w, s.kRight, 2);
  frame(s.w);
  s.calls();
  ads.up = true;
  frame(s.w);
  EXPECT_EQ(s.calls(), (Calls{"Released:Left", "Released:Right"}));
  EXPECT_TRUE(s.w.input().fingers().empty());
  ads.up = false;
  lift(s.w, s.kLeft, 1);
  frame(s.w);
  EXPECT_TRUE(s.calls().empty()) << "the finger's lift after the ad is nobody's";
}

}  // namespace
}  // namespace engine::test
