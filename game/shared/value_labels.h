// Labels that show a value kept elsewhere, set up in scene data alone; no game code
// calls them. Each writes `prefix`, the value and `suffix` into the TextLabel on its own
// object, when it is shown and every frame while it shows, so it never shows a stale
// value (a best score raised in the frame a game-over panel opens, a score still
// counting behind it).
//
//   {"type": "StoredValueLabel", "key": "score", "prefix": "Best "}    a store key
//   {"type": "CopiedLabel", "source": "Canvas/HUD/Score", "prefix": "Score "}
//                                                                        another label
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/refs.h"
#include "platform/render/text_label.h"

namespace game {

class ValueLabel : public engine::Component {
 public:
  std::string prefix;
  std::string suffix;

  void onCreate() override;
  void onEnable() override { refresh(); }
  void onUpdate() override { refresh(); }

 protected:
  // The class name, for the error line of a missing TextLabel.
  virtual const char* className() const = 0;
  // The value to show, or nothing when there is none to show.
  virtual bool value(std::string& out) const = 0;

 private:
  void refresh();
  engine::ComponentRef<engine::TextLabel> label_;
};

// Shows the integer stored under `key` (0 while the key is missing).
class StoredValueLabel : public ValueLabel {
 public:
  std::string key;

 protected:
  const char* className() const override { return "StoredValueLabel"; }
  bool value(std::string& out) const override;
};

// Shows the text of the `source` label (a score the game writes there).
class CopiedLabel : public ValueLabel {
 public:
  engine::ComponentRef<engine::TextLabel> source;

  void onCreate() override;

 protected:
  const char* className() const override { return "CopiedLabel"; }
  bool value(std::string& out) const override;
};

}  // namespace game
