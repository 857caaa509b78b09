// Singleton: keeps its scene object alive across scene loads, so exactly one such object
// exists while the player moves from level to level. A later copy (the entry scene
// opened again) removes its own object. The one kept is per running world: a new world,
// or another build opening, starts without one.
#pragma once

#include "platform/core/component.h"

namespace game::levels {

class Singleton : public engine::Component {
 public:
  void onCreate() override;

  // This component is the one whose object survives scene loads.
  bool isInstance() const { return instance_; }

 private:
  bool instance_ = false;
};

}  // namespace game::levels
