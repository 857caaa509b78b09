// A cursor among the objects a tap picks, for the games whose tap chooses an object (a
// bottle, a plate, a letter tile) when they are played with keys or a gamepad. The scene
// names the objects in a KeyCursor:
//
//   {"name": "KeyCursor", "components": [{"type": "KeyCursor", "targets": ["Bottle"]}]}
//
// While the game is in play (nothing paused, no interstitial, no panel over the middle of
// the screen), the arrows move the cursor to the nearest target that way that a tap could
// reach now, and Space (a gamepad's A) sends its tap under the cursor instead of to the
// middle of the screen: the game sees a tap there, as from a finger. Space with nothing to
// tap taps nowhere. The first arrow or Space shows the cursor on the target nearest the
// middle; a finger on the screen hides it again, so a touch player never sees it. When its
// object goes (smashed, fallen), the cursor takes the target nearest to where it was.
//
// The arrows have one meaning at a time: while the cursor is in play they are its own, and
// the button focus (key_focus.h) lets go; when a panel comes up over the middle (a start
// menu, a game over, the pause) they go back to the panel's buttons.
//
// The cursor is drawn as four yellow corners around its object's collider, over the HUD,
// and follows the object as it moves (placed after the frame's updates).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/refs.h"
#include "platform/core/world_system.h"
#include "platform/input/input_state.h"
#include "platform/render/rect.h"

namespace engine {

class ComponentRegistry;

class KeyCursor final : public Component {
 public:
  static constexpr const char* kMark = "KeyCursorMark";

  // Names of the objects a tap picks: every active object so named is a target.
  std::vector<std::string> targets;

  void onEnable() override;
  void onDisable() override;
  // Places the mark on its object where the frame left it.
  void onLateUpdate() override;

  // The object under the cursor, or null.
  GameObject* target() const { return target_.get(); }
  // The player plays with keys (an arrow or Space since the last finger on the screen).
  bool keyed() const { return keyed_; }
  // Whether the mark shows now.
  bool markShown() const;

  // The targets a tap could reach now, and where a tap hits each (screen pixels).
  struct Candidate {
    GameObject* object;
    Vec2 at;
  };
  std::vector<Candidate> candidates() const;
  // Where a tap on `o` goes (the middle of its collider), and the screen box around it.
  static Vec2 tapPoint(const GameObject& o);
  static Rect screenBox(const GameObject& o);

  // This frame's keys, right after input; true when play is on and the keys are the
  // cursor's (KeyCursorInput calls it).
  bool takeKeys();

 private:
  bool present(const GameObject* o) const;
  bool isTarget(const GameObject& o) const;
  void choose(Vec2 near);
  void move(Vec2 dir);
  void sendTap();
  void buildMark();
  void showMark(bool shown);

  ObjectRef target_;
  ObjectRef mark_;
  bool keyed_ = false;
  bool inPlay_ = false;
  Vec2 lastAt_ = kKeyTapPoint;    // where the cursor was, to choose the next near it
  std::optional<Vec2> fingerAt_;  // the key's held finger, sent under the cursor
};

// Hands each frame's keys to the scene's cursor, after the pause takes its own and before
// the button focus and the UI see them.
class KeyCursorInput final : public WorldSystem {
 public:
  void afterInput(World& world) override;
  void afterSceneLoad(World&) override { inPlay_ = false; }
  int order() const override { return -175; }
  // The arrows and Space are the cursor's this frame.
  bool inPlay() const { return inPlay_; }

  void attach(KeyCursor* c) { cursor_ = ComponentRef<KeyCursor>(c); }
  void detach(KeyCursor* c) {
    if (cursor_.get() == c) cursor_ = {};
  }

 private:
  ComponentRef<KeyCursor> cursor_;
  bool inPlay_ = false;
};

void registerKeyCursor(ComponentRegistry& registry);

}  // namespace engine
