// GameManagerX: the word puzzle's manager on the object "GameManagerPi". It holds the
// panels around a level, moves the stored level number on, ends the puzzle after the
// last level and asks the ad service directly for the "Level Complete" interstitial.
// It never touches the time scale.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"
#include "platform/render/text_label.h"

namespace game::words {

class GameManagerX : public engine::Component {
 public:
  engine::ObjectRef LevelFinishUI;      // shown by CreateWords, hidden here; button: NextLevel
  engine::ObjectRef ThankYouUI;         // shown after the last level
  engine::ObjectRef ControlsUI;         // nothing reads it
  engine::ObjectRef MainMenuUI;         // the start overlay
  engine::ObjectRef IncorrectAnswerUI;  // button: IncorrectAnswerDisable
  // Optional: on the thank-you panel, how many of the words were solved ("7 of 7 words").
  engine::ComponentRef<engine::TextLabel> SolvedText;

  // Caches "Level Complete", then "Default"; the puzzle caches nothing later.
  void onStart() override;

  void Play();
  // Reloads "Glyphquiz"; the stored level number stays, so the same level opens again.
  void Restart();
  void NextLevel();
  void IncorrectAnswerEnable();
  void IncorrectAnswerDisable();
  // After the last level: thank-you panel with the words solved, progress cleared.
  void ThankYou();

  // One per point of the ad cadence; each shows the "Level Complete" ad if one is ready.
  void Ad1() { showLevelCompleteAd(); }
  void Ad2() { showLevelCompleteAd(); }
  void Ad3() { showLevelCompleteAd(); }
  void Ad4() { showLevelCompleteAd(); }
  void Ad5() { showLevelCompleteAd(); }
  void Ad6() { showLevelCompleteAd(); }
  void Ad7() { showLevelCompleteAd(); }

 private:
  void showLevelCompleteAd();
};

}  // namespace game::words
