// PinSpawner: the launcher. Each Shoot copies the pin template at the launcher's own
// position and rotation; the pin then flies up by itself.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object_template.h"

namespace game {

class PinSpawner : public engine::Component {
 public:
  engine::TemplateRef pin;  // the pin template

  // Button handler: fires one pin.
  void Shoot();
};

}  // namespace game
