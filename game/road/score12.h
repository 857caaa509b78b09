// Score12: the distance score, the car's y less its start at 33 cut toward zero, shown
// every frame. At game over HighScoreUpdate stores it when it beats the stored best (a
// tie writes nothing) and shows the best and the final score.
#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/refs.h"
#include "platform/render/text_label.h"

namespace game {

class Score12 : public engine::Component {
 public:
  engine::ObjectRef player;
  engine::ComponentRef<engine::TextLabel> YourScore;
  std::int32_t YourScoreInt = 0;
  engine::ComponentRef<engine::TextLabel> HighScore;
  std::int32_t HighScoreInt = 0;
  engine::ComponentRef<engine::TextLabel> YourScore1;

  static constexpr float START_Y = 33;

  void onUpdate() override;
  void HighScoreUpdate();
  // The score for a car at world y.
  static std::int32_t scoreAt(float y);
};

}  // namespace game
