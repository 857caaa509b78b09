// Initializer: logs the stored shop page and resets it to car 1's, so the shop opens on
// car 1 after every scene load.
#pragma once

#include "platform/core/component.h"

namespace game {

class Initializer : public engine::Component {
 public:
  void onStart() override;
};

}  // namespace game
