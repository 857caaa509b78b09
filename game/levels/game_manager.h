// GameManager: drops a copy of `ball` every `ballDelay` seconds at a random x, from the
// height of `ball`, and moves the catcher `player` to the slider's value. Both stop once
// the run is over (the life bar is empty) or the level is won.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object_template.h"
#include "platform/core/refs.h"
#include "platform/render/slider.h"
#include "platform/render/text_label.h"

namespace game::levels {

class GameOver;

class GameManager : public engine::Component {
 public:
  // Where dropped balls start, whatever the template's own x.
  static constexpr float DROP_MIN_X = -2.56f;
  static constexpr float DROP_MAX_X = 1.81f;

  engine::ObjectRef player;                             // the catcher
  engine::ComponentRef<engine::Slider> Controller;      // its value is the catcher's x
  engine::TemplateRef ball;  // the hidden ball, copied for every drop from its height
  float ballDelay = 0;                                  // seconds between two drops
  engine::ComponentRef<engine::TextLabel> HighScore;    // the stored best
  bool Reset = false;  // while on, the stored best is wiped every frame

  void onStart() override;
  void onUpdate() override;

  engine::Slider* controller() const { return Controller.get(); }

 private:
  void dropBall();

  float delayTime = 0;  // seconds left until the next drop
  std::string highScoreKey;
  engine::ComponentRef<GameOver> go;
};

}  // namespace game::levels
