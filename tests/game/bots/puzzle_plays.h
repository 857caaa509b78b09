// The table's games of aim and wits: the stacking game, the word puzzle and the ball
// catcher.
#pragma once

#include <cmath>
#include <string>

#include "game/words/create_words.h"
#include "game/words/words_components.h"
#include "tests/game/balls/balls_run.h"
#include "tests/game/bots/bot_table.h"
#include "tests/game/bots/fingers.h"
#include "tests/game/stack/stack_run.h"
#include "tests/game/words/words_run.h"

namespace bots {

// The stacking game: the careless player taps at random; the good one presses when the
// sliding tile is over the tile below.
class Stack : public Play {
 public:
  GameRun& run() override { return s_.run; }
  void start() override { press("PlayButton"); }
  bool over() override { return s_.run.shown("Canvas/EndPanel"); }
  int score() override { return numberIn(s_.run, "Canvas/Score"); }
  void taps(int) { taps_.frame(s_.run); }
  void aligns(int) {
    game::TheStackver2& s = s_.stack();
    engine::GameObject* tile = s_.moving();
    if (!tile) return;
    float at = s.isMovingOnX ? tile->localPosition().x : tile->localPosition().z;
    float below = s.isMovingOnX ? s.lastTilePosition.x : s.lastTilePosition.z;
    float step = at - last_;  // how far it slid in the last frame
    last_ = at;
    // The press is read in the coming frame before the tile slides on, so it stops where
    // it is now: pressed when now is nearer the tile below than the next frame will be.
    const float now = std::abs(at - below);
    if (now < game::TheStackver2::ERROR_MARGIN && now <= std::abs(at + step - below)) {
      if (byKeys)
        s_.run.key("Space");
      else
        s_.press();
    }
  }

 private:
  game::test::StackRun s_;
  RandomTaps taps_{1.5f};
  float last_ = 0;
};

// The word puzzle: the good player reads the level's answer off its tiles' order and taps
// them in, then CHECK. No careless player loses it: it has no game over.
class Words : public Play {
 public:
  GameRun& run() override { return w_.run(); }
  void start() override {
    if (byKeys)
      press("PlayButton");
    else
      w_->click("@Play");
  }
  bool over() override { return false; }
  // The level's "Well done!" card, and the words solved so far.
  bool won() override { return w_->shown("Canvas/LevelFinished"); }
  int score() override { return w_.logCount("Level Complete!!!!!"); }
  void solves(int) {
    game::words::CreateWords* level = nullptr;
    for (engine::GameObject* o : w_->world().allObjects())
      if (o->activeInHierarchy())
        if (auto* c = o->getComponent<game::words::CreateWords>()) level = c;
    if (!level || !level->WinCheck1.empty()) return;
    for (const std::string& tile : level->WinCode1) w_->click(tile);
    w_->click("CheckLevelButton");
  }

 private:
  words_test::WordsRun w_;
};

// The ball catcher from its start screen: the careless player leaves the basket where it
// is; the good one keeps it under the lowest falling ball.
class Balls : public Play {
 public:
  Balls() { b_.frames(1); }
  GameRun& run() override { return b_; }
  void start() override { press("PlayButton"); }
  bool over() override { return b_.shown("Canvas/Lose"); }
  bool won() override { return b_.shown("Canvas/Win"); }
  int score() override { return numberIn(b_, "Canvas/HUD/Score"); }
  void idle(int) {}
  void catches(int) {
    if (!byKeys) return b_.steer(false);
    // Slides the basket under the lowest ball with the arrows.
    engine::Slider* s = b_.controller();
    engine::GameObject* ball = b_.lowestBall();
    float off = s && ball ? ball->position().x - s->value() : 0;
    keys_.steer(b_, {off * 10, 0});
  }

 private:
  balls_test::BallsRun b_;
  HeldKeys keys_;
};

}  // namespace bots
