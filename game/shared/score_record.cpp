/*
 * Measures a round's score each frame by the rule the scene chose and stores it as a best when the
 * round ends. onLateUpdate() drives it: measure() returns the new score, falling back on the last
 * one when it has nothing to read, and the label and the store take it from there. Once the end
 * panel is active, recorded_ stops all further measuring and writing. The fault functions check
 * the scene's settings and are attached to their fields at registration.
 */
#include "game/shared/score_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/game_object.h"
#include "platform/core/number_text.h"
#include "platform/core/world.h"
#include "platform/data/registry.h"

namespace game {

namespace {

// A whole number for the store: the number the text begins with ("12", or "7 of 7 words"),
// never more than was shown (15.5 counts 15); a text that does not begin with a number (a
// label still empty) gives nothing.
bool wholeNumber(const std::string& text, int& out) {
  double v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // The number must end at a space or the end of the text: "7 of 7 words" gives 7, "12/20" is
  // refused. std::from_chars also accepts "inf" and "nan", hence the finite test.
  if (ec != std::errc() || (ptr != end && *ptr != ' ') || !std::isfinite(v)) return false;
  constexpr double kMax = std::numeric_limits<int>::max();
  // Clamped before the cast, because converting a double outside int's range is undefined.
  out = static_cast<int>(std::clamp(std::floor(v), -kMax, kMax));
  return true;
}

int whole(double v) {
  constexpr double kMax = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::floor(v), 0.0, kMax));
}

}  // namespace

void ScoreRecord::onStart() {
  // Where the mover stands when the scene starts, frozen behind its start menu.
  if (mover) start_ = mover->position();
}

int ScoreRecord::measure() {
  switch (measures) {
    case Measure::Label: {
      // Starts from the last score, which stands when the text has no number. A readable number
      // replaces it even when lower.
      int v = score_;
      return label && wholeNumber(label->text(), v) ? v : score_;
    }
    case Measure::Distance: {
      if (!mover) return score_;
      engine::Vec3 d = mover->position() - start_;
      // Ignores z and keeps the farthest value: 3 across and 4 up count 5, and driving back does
      // not lower it.
      return std::max(score_, whole(std::sqrt(double(d.x) * d.x + double(d.y) * d.y)));
    }
    case Measure::Passed: {
      if (!mover) return score_;
      // With y at 10 and margin 2.3, an object at 7 is passed (10 > 9.3) and one at 8 is not (10 <
      // 10.3).
      float y = mover->position().y;
      int n = 0;
      for (const auto& o : passed)
        if (o && y > o->position().y + margin) ++n;
      // A climber that drops back has still passed what it passed.
      return std::max(score_, n);
    }
    case Measure::Gone: {
      int n = 0;
      for (const auto& o : gone)
        if (!o) ++n;
      return n;
    }
    case Measure::Time:
      // The sum keeps its fractions and only the result is floored: three frames of 0.4 s show 0,
      // 0, then 1.
      seconds_ += world().time().deltaTime();
      return whole(seconds_);
  }
  return score_;
}

void ScoreRecord::onLateUpdate() {
  if (recorded_) return;
  score_ = measure();
  if (shows) shows->setText(prefix + engine::intText(score_) + suffix);
  // Tested after measuring, so the frame in which the panel opens still counts towards the stored
  // score.
  if (over && over->activeInHierarchy()) {
    recorded_ = true;
    world().store().raiseInt(key, score_);
  }
}

std::string ScoreRecord::keyFault(const ScoreRecord& r) {
  // rfind from position 0 matches at the very start only; the length test refuses the bare prefix
  // with no name after it.
  if (r.key.rfind(kKeyPrefix, 0) != 0 || r.key.size() == std::char_traits<char>::length(kKeyPrefix))
    return "must be a key of the records' own, \"best.\" and a name, got \"" + r.key + "\"";
  return {};
}

std::string ScoreRecord::overFault(const ScoreRecord& r) {
  return r.over ? std::string() : "needs \"over\", the game-over panel that ends a round";
}

std::string ScoreRecord::measureFault(const ScoreRecord& r) {
  // Looks at the chosen measure's fields alone, so settings left over for another measure raise
  // nothing.
  switch (r.measures) {
    case Measure::Label:
      if (!r.label) return "measures a label but names none in \"label\"";
      break;
    case Measure::Distance:
      if (!r.mover) return "measures a distance but names no \"mover\"";
      break;
    case Measure::Passed:
      if (!r.mover || r.passed.empty()) return "measures what is passed but lacks \"mover\" or \"passed\"";
      break;
    case Measure::Gone:
      if (r.gone.empty()) return "measures what is gone but names nothing in \"gone\"";
      break;
    case Measure::Time:
      break;
  }
  return {};
}

void registerScoreRecord(engine::ComponentRegistry& r) {
  using M = ScoreRecord::Measure;
  r.add<ScoreRecord>("ScoreRecord")
      .field("key", &ScoreRecord::key)
      .field("over", &ScoreRecord::over)
      .enumField("measures", &ScoreRecord::measures,
                 {{"label", M::Label}, {"distance", M::Distance}, {"passed", M::Passed}, {"gone", M::Gone},
                  {"time", M::Time}})
      .field("label", &ScoreRecord::label)
      .field("mover", &ScoreRecord::mover)
      .field("passed", &ScoreRecord::passed)
      .field("margin", &ScoreRecord::margin)
      .field("gone", &ScoreRecord::gone)
      .field("shows", &ScoreRecord::shows)
      .field("prefix", &ScoreRecord::prefix)
      .field("suffix", &ScoreRecord::suffix)
      .check("key", &ScoreRecord::keyFault)
      .check("over", &ScoreRecord::overFault)
      .check("measures", &ScoreRecord::measureFault);
}

}  // namespace game
