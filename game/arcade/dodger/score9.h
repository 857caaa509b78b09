// Score9: the height score. Every frame `x` is the player's world y times 10, and the
// heads-up label shows its ceiling as a whole number (negative below y = 0).
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"
#include "platform/render/text_label.h"

namespace game {

class Score9 : public engine::Component {
 public:
  engine::ComponentRef<engine::TextLabel> ScoreText;
  engine::ObjectRef player;
  float x = 0;

  static constexpr float POINTS_PER_UNIT = 10;

  void onUpdate() override;
  // The score as both labels show it.
  static std::string shown(float score);
};

}  // namespace game
