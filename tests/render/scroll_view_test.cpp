// A scrolling list of buttons: taps press them, drags scroll and press nothing, flicks
// glide, the wheel scrolls, and what is scrolled out of the view is neither hit nor drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/scroll_view.h"
#include "tests/render/ui_fixture.h"

namespace engine::test {
namespace {

// A 600 px high view at y 200 over ten 180 px rows, one every 200 px (2000 px in all).
struct ListScene {
  // At offset 0 these are the middles of rows 0 and 1: 200 + 90 = 290 and 200 + 200 + 90 = 490.
  // The third point is below the view's bottom edge at 800.
  static constexpr Vec2 kRow0{360, 290}, kRow1{360, 490}, kBelowView{360, 900};
  World w;
  ScrollView* view;
  GameObject* content;
  std::vector<std::string> clicked;
  ListScene() {
    installUi(w);
    GameObject* list = w.createObject("List");
    addRect(list, {0, 200}, {720, 600});
    view = list->addComponent<ScrollView>();
    content = w.createObject("Content", list);
    addRect(content, {0, 0}, {720, 2000});
    view->content = ObjectRef(content);
    for (int i = 0; i < 10; ++i) {
      std::string name = "Row" + std::to_string(i);
      Button* b = addButton(w, name, {0, 200.0f * i}, {720, 180}, content);
      // The listener holds this scene's address, so the scene must stay where it was built and not
      // be copied or moved. The name is captured by value because the loop's string is gone before
      // a tap comes.
      b->addListener([this, name] { clicked.push_back(name); });
    }
  }
  // A finger from `from` moved `dy` pixels in `steps` frames, held still, lifted.
  void drag(Vec2 from, float dy, int steps = 6, int still = 4) {
    press(w, from);
    frame(w);
    // Counting from 1 puts the last move exactly at from.y + dy. With dy -300 and 6 steps the
    // finger goes up 50 px a frame.
    for (int i = 1; i <= steps; ++i) {
      move(w, {from.x, from.y + dy * i / steps});
      frame(w);
    }
    // The pause lets the finger's speed die away, so the lift starts no glide and tests can expect
    // the exact distance dragged. Pass still = 0 to get a flick instead.
    for (int i = 0; i < still; ++i) frame(w);
    lift(w, {from.x, from.y + dy});
    frame(w);
  }
  Rect rowRect(int i) { return w.findObject("Row" + std::to_string(i))->getComponent<UIRect>()->screenRect(); }
};

TEST(ScrollView, TapsThatStayWithinTheThresholdPressTheRowUnderThem) {
  ListScene s;
  tap(s.w, ListScene::kRow1);
  press(s.w, ListScene::kRow0);
  frame(s.w);
  // 5 px across and 6 px up is about 7.8 px in all. That must stay under the drag threshold, or
  // the row would not be pressed and the offset would leave 0.
  move(s.w, {ListScene::kRow0.x + 5, ListScene::kRow0.y - 6});  // a finger's wobble
  frame(s.w);
  lift(s.w, {ListScene::kRow0.x + 5, ListScene::kRow0.y - 6});
  frame(s.w);
  EXPECT_EQ(s.clicked, (std::vector<std::string>{"Row1", "Row0"}));
  EXPECT_EQ(s.view->offset(), 0);
}

TEST(ScrollView, ADragScrollsTheContentUnderTheFingerAndPressesNothing) {
  ListScene s;
  // The finger ends at y 190, above the view's top edge at 200, and the content must still follow
  // it the whole way. Row 1 has moved along to 100..280, so the lift is over the very row that was
  // pressed and still must not click it.
  s.drag(ListScene::kRow1, -300);
  EXPECT_TRUE(s.clicked.empty());
  EXPECT_FLOAT_EQ(s.view->offset(), 300);
  EXPECT_FLOAT_EQ(s.rowRect(1).y, 200 + 200 - 300) << "the row followed the finger";
  EXPECT_FALSE(s.w.findObject("Row1")->getComponent<Button>()->pressed());
  // 540 - 200 + 300 = 640, which falls in Row3's span of 600..780.
  tap(s.w, {360, 540});  // 640 px down the content
  EXPECT_EQ(s.clicked, std::vector<std::string>{"Row3"}) << "a tap then presses the row now there";
}

TEST(ScrollView, ADragWithinOneFrameStillPressesNothing) {
  ListScene s;
  press(s.w, ListScene::kRow0);
  move(s.w, {360, 100});
  lift(s.w, {360, 100});
  frame(s.w);
  EXPECT_TRUE(s.clicked.empty());
  // The finger covers 290 - 100 = 190 px. Only a lower bound is checked because a lift without a
  // pause may add some glide in the same frame.
  EXPECT_GE(s.view->offset(), 190) << "followed the finger, then a flick";
}

TEST(ScrollView, StopsAtBothEnds) {
  ListScene s;
  s.drag(ListScene::kRow0, 400);
  EXPECT_EQ(s.view->offset(), 0) << "nothing above the first row";
  // Four drags ask for 2000 px where only 2000 - 600 = 1400 are available, so the third reaches
  // the end and the fourth pushes against it.
  for (int i = 0; i < 4; ++i) s.drag({360, 750}, -500);
  EXPECT_FLOAT_EQ(s.view->offset(), 1400) << "the last row's bottom stops at the view's";
  // Row 9 ends at 1980 of the content's 2000 px, so at full scroll its bottom is at 200 + 1980 -
  // 1400 = 780.
  EXPECT_FLOAT_EQ(s.rowRect(9).y + s.rowRect(9).h, 780);
  EXPECT_FLOAT_EQ(s.view->maxOffset(), 1400);
}

TEST(ScrollView, AFlickGlidesAndSlowsToAStopAndATouchStopsItWithoutPressing) {
  ListScene s;
  press(s.w, ListScene::kRow1);
  frame(s.w);
  for (int i = 1; i <= 3; ++i) {
    move(s.w, {360, 490.0f - 40 * i});
    frame(s.w);
  }
  // Lifted where the last move ended, with no still frames between, so the 40 px a frame of the
  // drag is left as glide speed.
  lift(s.w, {360, 370});
  frame(s.w);
  float released = s.view->offset();
  EXPECT_GT(s.view->glideSpeed(), 0);
  for (int i = 0; i < 10; ++i) frame(s.w);
  float gliding = s.view->offset();
  EXPECT_GT(gliding, released) << "it carries on after the finger lifts";
  tap(s.w, ListScene::kRow0);
  EXPECT_TRUE(s.clicked.empty()) << "the touch that stops a glide presses nothing";
  EXPECT_EQ(s.view->glideSpeed(), 0);
  float stopped = s.view->offset();
  frame(s.w);
  EXPECT_EQ(s.view->offset(), stopped);

  s.drag(ListScene::kRow1, -120, 2, 0);  // a flick left alone
  // The cap of 600 frames, ten seconds of game time, makes a glide that never ends fail the check
  // below instead of hanging the test.
  for (int i = 0; i < 600 && s.view->glideSpeed() != 0; ++i) frame(s.w);
  EXPECT_EQ(s.view->glideSpeed(), 0) << "a glide comes to rest";
}

TEST(ScrollView, TheWheelScrollsTheViewUnderTheMouse) {
  ListScene s;
  auto wheel = [&](Vec2 at, float notches) {
    InputEvent e{InputEvent::Kind::Wheel, at, {}, 0};
    e.notches = notches;
    s.w.input().queue(std::move(e));
    frame(s.w);
  };
  wheel(ListScene::kRow0, -2);
  EXPECT_FLOAT_EQ(s.view->offset(), 2 * s.view->wheelStep) << "towards the user scrolls down";
  // Fractions of a notch count, and a positive one scrolls back: 2 - 0.5 = 1.5 steps.
  wheel(ListScene::kRow0, 0.5f);
  EXPECT_FLOAT_EQ(s.view->offset(), 1.5f * s.view->wheelStep);
  wheel({360, 1000}, -3);
  EXPECT_FLOAT_EQ(s.view->offset(), 1.5f * s.view->wheelStep) << "not over the view";
  EXPECT_TRUE(s.clicked.empty());
}

TEST(ScrollView, RowsOutsideTheViewAreNeitherTappedNorDrawn) {
  ListScene s;
  // It spans y 820..1020, so the tap at 900 is within its rect as well as within the unclipped
  // rect of Row 3.
  Button* behind = addButton(s.w, "Behind", {0, 820}, {720, 200});
  bool behindClicked = false;
  behind->addListener([&] { behindClicked = true; });
  // Row 3 lies at 800..980 on screen, under the view's bottom edge.
  tap(s.w, ListScene::kBelowView);
  EXPECT_TRUE(s.clicked.empty());
  EXPECT_TRUE(behindClicked) << "the tap goes to what is drawn there";

  DrawList list = buildDrawList(s.w);
  int clipped = 0;
  for (const DrawCommand& c : list.commands) {
    // Only what is drawn inside the view carries a clip here. The count guards against the checks
    // below passing because no such command was found.
    if (!c.clip) continue;
    ++clipped;
    EXPECT_EQ(*c.clip, (Rect{0, 200, 720, 600}));
    // The clip rectangle would hide an outside row anyway; this checks that its vertices are not
    // emitted at all. Row 2 ends at 780 and passes, while Row 3's lower corners at 980 fail the
    // strict comparison.
    for (const DrawVertex& v : c.vertices) EXPECT_LT(v.position.y, 800 + 180) << "a row beyond the view was drawn";
  }
  EXPECT_GT(clipped, 0);
}

TEST(ScrollView, ASliderInsideKeepsItsFingerAndAHeldButtonLetsGoOnADrag) {
  ListScene s;
  GameObject* row = s.w.findObject("Row0");
  GameObject* knob = s.w.createObject("Volume", row);
  // The slider covers the whole of Row0, so a finger anywhere on that row lands on the slider
  // first.
  addRect(knob, {0, 0}, {720, 180});
  auto* slider = knob->addComponent<Slider>();
  s.drag({100, 290}, -200);
  EXPECT_EQ(s.view->offset(), 0) << "dragging a slider does not scroll";
  EXPECT_NEAR(slider->normalizedValue(), 100.0f / 720, 1e-3);
  EXPECT_TRUE(s.clicked.empty());

  auto* hold = s.w.findObject("Row1")->getComponent<Button>();
  HandlerProbe* probe = s.w.createObject("Probe")->addComponent<HandlerProbe>();
  // The probe's "Clicked" is bound to the release here, so each recorded call stands for one
  // release and not for a click.
  hold->onRelease = bindClicked(&probe->gameObject());
  press(s.w, ListScene::kRow1);
  frame(s.w);
  EXPECT_TRUE(hold->pressed());
  // A move of 90 px is enough to become a scroll. The checks that follow come before the lift, so
  // the release they see can only come from the view taking the finger over.
  move(s.w, {360, 400});
  frame(s.w);
  EXPECT_FALSE(hold->pressed());
  EXPECT_EQ(probe->calls.size(), 1u) << "a hold control hears its release when the drag takes its finger";
  lift(s.w, {360, 400});
  frame(s.w);
  EXPECT_TRUE(s.clicked.empty());
}

TEST(ScrollView, AViewWithANameComesBackWhereItWasLeft) {
  ListScene s;
  s.view->rememberAs = "List";
  s.drag(ListScene::kRow1, -300);
  ASSERT_FLOAT_EQ(s.view->offset(), 300);
  s.w.findObject("List")->setActive(false);  // the scene left, a new one made

  // The object has another name than the first list; what the two views share is the rememberAs
  // key.
  GameObject* again = s.w.createObject("ListAgain");
  addRect(again, {0, 200}, {720, 600});
  auto* view = again->addComponent<ScrollView>();
  GameObject* content = s.w.createObject("Content", again);
  addRect(content, {0, 0}, {720, 2000});
  view->content = ObjectRef(content);
  view->rememberAs = "List";
  frame(s.w);
  EXPECT_FLOAT_EQ(view->offset(), 300);
  EXPECT_FLOAT_EQ(content->getComponent<UIRect>()->screenRect().y, 200 - 300);

  // The content stays a child of ListAgain and the third view only refers to it. With 700 px of
  // content in a 600 px view the furthest offset is 100, so the remembered 300 has to be cut down
  // to that.
  content->getComponent<UIRect>()->size.y = 700;  // a shorter list than before
  GameObject* third = s.w.createObject("ListThird");
  addRect(third, {0, 200}, {720, 600});
  auto* shorter = third->addComponent<ScrollView>();
  shorter->content = ObjectRef(content);
  shorter->rememberAs = "List";
  frame(s.w);
  EXPECT_FLOAT_EQ(shorter->offset(), 100) << "no further than its content goes";
}

}  // namespace
}  // namespace engine::test
