// GameManagerStack: the shell of the stacking game's scene "ver2". The scene opens
// frozen (time scale 0) behind the start overlay; Play runs it; Restart loads the
// scene afresh and asks for the restart interstitial.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"

namespace game {

class GameManagerStack : public engine::Component {
 public:
  engine::ObjectRef MainMenuUI;  // the start overlay
  engine::ObjectRef GameOverUI;  // kept for the scene; the end panel is TheStackver2's
  engine::ObjectRef Score;       // the score display

  void onStart() override;
  void Play();
  void Restart();
};

}  // namespace game
