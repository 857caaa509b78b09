// DistanceMeter: beside a TextLabel (the HUD's distance). It shows the farthest the
// `target` has got to the right of where it stood at the start, in whole units (metres
// to the player), as a bare number, so other components can read it off the label. It
// counts before each physics step, so a game over in a step (which freezes time) leaves
// the number it ends on already shown.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"
#include "platform/render/text_label.h"

namespace game {

class DistanceMeter : public engine::Component {
 public:
  engine::ObjectRef target;  // the buggy

  void onStart() override;
  void onFixedUpdate() override;

  // Whole units driven so far.
  int metres() const { return metres_; }

 private:
  engine::ComponentRef<engine::TextLabel> label_;
  float startX_ = 0;
  int metres_ = 0;
};

}  // namespace game
