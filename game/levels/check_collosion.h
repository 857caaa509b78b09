// CheckCollosion: on the catcher's trigger. Every ball that enters is removed and scores
// a point, shown on two labels; when the component goes away (the level is left or
// played again) a score above the stored best is written and saved at once.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/refs.h"
#include "platform/render/text_label.h"

namespace game::levels {

class CheckCollosion : public engine::Component {
 public:
  int score = 0;      // balls caught in this run
  int highScore = 0;  // the stored best, read before the first frame
  engine::ComponentRef<engine::TextLabel> s1;
  engine::ComponentRef<engine::TextLabel> s2;

  void onStart() override;
  void onUpdate() override;
  void onTriggerEnter(const engine::Contact3D& contact) override;
  void onDisable() override;

 private:
  std::string highScoreKey;
};

}  // namespace game::levels
