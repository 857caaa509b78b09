/*
 * Keeps the score with a chain of one-shot waits: onStart begins the first, and each one ends in
 * Next, which adds points and begins another.
 */
#include "game/flight/score.h"

#include "platform/core/number_text.h"

namespace game::flight {

template <class V>
void ScoreCounter<V>::onStart() {
  startRoutine(ScoreUpdate());
}

template <class V>
void ScoreCounter<V>::Next() {
  x += TICK_POINTS;
  if (Scores) Scores->setText(engine::intText(x));
  startRoutine(ScoreUpdate());
}

template <class V>
engine::Routine ScoreCounter<V>::ScoreUpdate() {
  co_await engine::WaitSeconds{TICK};
  Next();
}

template class ScoreCounter<FirstVariant>;
template class ScoreCounter<SecondVariant>;

}  // namespace game::flight
