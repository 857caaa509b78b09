// LevelManagerL: shows the level object that matches the stored level number. Every
// frame it hides only the level just before the current one, so the scene starts with
// every level object hidden and a shown level stays shown until the number moves on.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"

namespace game::words {

class LevelManagerL : public engine::Component {
 public:
  engine::ObjectRef L1, L2, L3, L4, L5, L6, L7;  // the seven level objects
  engine::ObjectRef L8, L9, L10;                 // nothing reads them

  // Reports level objects the scene left unset, once.
  void onCreate() override;
  void onUpdate() override;

 private:
  engine::ObjectRef& level(int number);  // 1..7
};

}  // namespace game::words
