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

// Shows the integer stored under `key` (0 while the key is missing).
class StoredValueLabel : public engine::Component {
 public:
  std::string key;
  std::string prefix;
  std::string suffix;

  void onCreate() override;
  void onEnable() override { refresh(); }
  void onUpdate() override { refresh(); }

 private:
  void refresh();
  engine::ComponentRef<engine::TextLabel> label_;
};

// Shows the text of the `source` label (a score the game writes there).
class CopiedLabel : public engine::Component {
 public:
  engine::ComponentRef<engine::TextLabel> source;
  std::string prefix;
  std::string suffix;

  void onCreate() override;
  void onEnable() override { refresh(); }
  void onUpdate() override { refresh(); }

 private:
  void refresh();
  engine::ComponentRef<engine::TextLabel> label_;
};

}  // namespace game
