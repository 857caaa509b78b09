#include "game/flight/game_manager_flight.h"

#include "game/flight/flight_names.h"
#include "game/flight/missile_spawn.h"
#include "game/flight/score.h"
#include "game/shared/game_shell.h"
#include "platform/core/number_text.h"

namespace game::flight {

template <class V>
void FlightManager<V>::onStart() {
  freezeTime(*this);
}

template <class V>
void FlightManager<V>::StartGame1() {
  hidePanels({StartMenu});
  runTime(*this);
  engine::SettingsStore& store = world().store();
  if (store.getInt(kTutorialOnKey) == 1 || store.getInt(kFirstRunKey) == 0) {
    freezeTime(*this);
    showPanels({Tutorial});
  } else {
    // Without the tutorial's button nothing else would bring up the HUD and the controls.
    showPanels({HUD, ControlsUI});
  }
}

template <class V>
void FlightManager<V>::StartAfterTutorial() {
  startGame(*this, {Tutorial}, {HUD, ControlsUI});
}

template <class V>
void FlightManager<V>::PauseStart() {
  world().log().info(kResumeLine);
  runTime(*this);
  hidePanels({MidMenu});
}

template <class V>
void FlightManager<V>::Restart1() {
  reloadScene(*this, kSceneName);
}

template <class V>
void FlightManager<V>::onUpdate() {
  // Polled, not told: contacts between two frames may carry LivesCount past several
  // values at once, and the steps of the values passed over then never run.
  lifeStep(2, L1, p3, &V::Spawner::PlayAds);
  lifeStep(1, L2, p2, &V::Spawner::PlayAds1);
  lifeStep(0, L3, p1, &V::Spawner::PlayAds2);
  if (LivesCount < 0) gameOverStep();
}

template <class V>
void FlightManager<V>::lifeStep(float lives, const engine::ObjectRef& icon, int& allowance, AdOperation ad) {
  if (LivesCount != lives) return;
  hidePanels({icon});
  if (allowance <= 1) return;
  showPanels({MidMenu});
  freezeTime(*this);
  askAd(*this, V::kSpawner, ad);
  allowance -= 1;
}

template <class V>
void FlightManager<V>::gameOverStep() {
  freezeTime(*this);
  showPanels({GameOverUI});
  hidePanels({HUD});
  auto* score = V::kCounter.find(*this);
  if (x == 0) {
    askAd(*this, V::kSpawner, &V::Spawner::PlayRewardedAds);
    x += 1;
  }
  if (HighScore) HighScore->setText(engine::intText(world().store().getInt(kHighScoreKey)));
  if (Score1 && score) Score1->setText(engine::intText(score->x));
}

template class FlightManager<FirstVariant>;
template class FlightManager<SecondVariant>;

}  // namespace game::flight
