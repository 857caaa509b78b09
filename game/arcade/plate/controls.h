// Controls: on the plate templates. A press smashes the plate for 10 points; presses on
// plates frozen behind the game-over panel do nothing.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object_template.h"

namespace game {

class Controls : public engine::Component {
 public:
  engine::TemplateRef smashEffect;  // optional: shown where the plate was smashed

  void onPress() override;

 private:
  static constexpr float SMASH_POINTS = 10;
};

}  // namespace game
