// RotatorCS: turns a ring about its own z axis at `speed` degrees per second of scaled
// time, so a frozen game freezes the rings too.
#pragma once

#include "platform/core/component.h"

namespace game {

class RotatorCS : public engine::Component {
 public:
  float speed = 100;  // degrees per second, counter-clockwise positive

  void onUpdate() override;
};

}  // namespace game
