// The shape most arcade games share in the bot table: a round starts on StartButton and
// ends on Canvas/GameOver, with the score on the HUD. The game's tap is a tap on the
// screen's middle, or Space for a player of keys.
#pragma once

#include "game/shared/shared_components.h"
#include "platform/core/game_object.h"
#include "tests/game/bots/bot_table.h"

namespace bots {

using engine::GameObject;

class Arcade : public Play {
 public:
  Arcade(const char* build, engine::Runtime::Registrar registrar,
         const char* score = "Canvas/HUD/Score")
      : run_(build, {registrar, registerSharedComponents}), score_(score) {
    run_.frames(1);
  }
  GameRun& run() override { return run_; }
  void start() override { press("StartButton"); }
  bool over() override { return run_.shown("Canvas/GameOver"); }
  int score() override { return numberIn(run_, score_); }
  void idle(int) {}
  // The game's tap anywhere.
  void tapAnywhere() {
    if (byKeys)
      run_.key("Space");
    else
      run_.tap(360, 1000);
  }

 protected:
  GameRun run_;
  const char* score_;
};

}  // namespace bots
