// A game's score and best, kept beside the game's own components and set up in scene
// data alone: it measures what the game already shows or does, writes that score into
// a HUD label where the game shows none, and when the game-over panel opens raises the
// best under a store key of its own. The games' own components never learn of it.
//
//   {"type": "ScoreRecord", "key": "best.bottle", "over": "Canvas/GameOver",
//    "measures": "label", "label": "Canvas/HUD/Score"}           the score the game shows
//                              (the number the label's text begins with: "7 of 7 words")
//   {"type": "ScoreRecord", "key": "best.rider", "over": "Canvas/GameOver",
//    "measures": "distance", "mover": "Car", "shows": "Canvas/HUD/Distance"}
//                    farthest the mover got from where it stood at the start, in whole
//                    world units
//   {"type": "ScoreRecord", "key": "best.colorswitch", "over": "Canvas/GameOver",
//    "measures": "passed", "mover": "Player", "passed": ["Ring0", "Ring1"], "margin": 2.3}
//                              how many of `passed` the mover rose above (by `margin`)
//   {"type": "ScoreRecord", "key": "best.turret", "measures": "gone",
//    "gone": ["Enemy1", "Enemy2"], ...}             how many of them have been destroyed
//   {"type": "ScoreRecord", "key": "best.turret.time", "measures": "time", ...}
//                                               whole seconds of play (scaled time)
//
// Keys start with "best.", apart from every key a game's own components keep. The best
// is shown on a card by a StoredValueLabel on the same key (value_labels.h).
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/refs.h"
#include "platform/render/text_label.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

class ScoreRecord : public engine::Component {
 public:
  enum class Measure { Label, Distance, Passed, Gone, Time };
  static constexpr const char* kKeyPrefix = "best.";

  std::string key;
  engine::ObjectRef over;  // the game-over panel: when it shows, the round has ended
  Measure measures = Measure::Label;
  engine::ComponentRef<engine::TextLabel> label;  // Label: the game's score label
  engine::ObjectRef mover;                        // Distance, Passed: what moves
  std::vector<engine::ObjectRef> passed;          // Passed: what the mover rises past
  float margin = 0;                               // Passed: world units above each one
  std::vector<engine::ObjectRef> gone;            // Gone: what is counted once destroyed
  engine::ComponentRef<engine::TextLabel> shows;  // optional: a label that shows the score
  std::string prefix;                             // around the score in `shows`
  std::string suffix;

  void onStart() override;
  // After every update of the frame, so it reads what the game wrote in it.
  void onLateUpdate() override;

  // This round's score so far (final once the panel has shown).
  int score() const { return score_; }

  // What is wrong with a record's key, its panel or what it measures, or an empty
  // string; validation reports each under its field.
  static std::string keyFault(const ScoreRecord& r);
  static std::string overFault(const ScoreRecord& r);
  static std::string measureFault(const ScoreRecord& r);

 private:
  int measure();

  int score_ = 0;
  bool recorded_ = false;
  engine::Vec3 start_{};
  double seconds_ = 0;
};

void registerScoreRecord(engine::ComponentRegistry& r);

}  // namespace game
