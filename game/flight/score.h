// Score / Score1: the flight game's score, on "GameManager". Every second of play adds
// 10 and rewrites the label; missile contacts add to `x` between ticks, and the label
// catches up at the next tick.
#pragma once

#include "game/flight/flight_variant.h"
#include "platform/core/component.h"
#include "platform/core/refs.h"
#include "platform/render/text_label.h"

namespace game {
namespace flight {

template <class V>
class ScoreCounter : public engine::Component {
 public:
  static constexpr float TICK = 1;      // seconds of scaled time
  static constexpr int TICK_POINTS = 10;

  engine::ComponentRef<engine::TextLabel> Scores;  // the running score
  int x = 0;                                       // the score

  void onStart() override;
  // One tick: +10, the label rewritten, the next tick started.
  void Next();

 private:
  engine::Routine ScoreUpdate();
};

}  // namespace flight

class Score final : public flight::ScoreCounter<flight::FirstVariant> {};
class Score1 final : public flight::ScoreCounter<flight::SecondVariant> {};

}  // namespace game
