// A headless run of the real Glyphquiz scene with what the word-puzzle tests need to
// read off the screen: which tiles spell a word (by their letter labels), where a tile,
// an answer slot or a home slot lies, and how often a log line appeared.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/shared/shared_components.h"
#include "game/words/words_components.h"
#include "tests/support/game_run.h"

namespace words_test {

using engine::Vec3;
using engine::test::GameRun;

class WordsRun {
 public:
  // `storedLevels`: the "Levels" value the store holds when the scene opens (-1: none).
  explicit WordsRun(int storedLevels = -1)
      : run_("words", {registerWordsComponents, registerSharedComponents}) {
    if (storedLevels >= 0) run_.store().setInt("Levels", storedLevels);
    run_.ads().setCached("Level Complete");
    run_.ads().setShowConsumes(false);
    run_.frames(2);
  }

  GameRun& run() { return run_; }
  GameRun* operator->() { return &run_; }

  // The shown level object's name ("Level3"), or "" when none or several are shown.
  std::string shownLevel() {
    std::string shown;
    for (int n = 1; n <= 7; ++n)
      if (run_.shown(level(n))) {
        if (!shown.empty()) return "";
        shown = level(n);
      }
    return shown;
  }
  static std::string level(int n) { return "Level" + std::to_string(n); }

  // The letter on the shown tile `name`.
  std::string letterOf(const std::string& name) {
    engine::GameObject* t = run_.find(name);
    return t ? run_.label(t->path() + "/Letter") : "<no tile " + name + ">";
  }
  // Tile names that spell `word` on the shown level, a repeated letter taken left to right.
  std::vector<std::string> tilesSpelling(const std::string& word) {
    std::vector<std::string> out;
    for (char ch : word) {
      std::string found;
      for (int k = 1; k <= 12 && found.empty(); ++k) {
        std::string name = std::to_string(k);
        if (letterOf(name) == std::string(1, ch) &&
            std::find(out.begin(), out.end(), name) == out.end())
          found = name;
      }
      EXPECT_FALSE(found.empty()) << "no tile shows " << ch;
      out.push_back(found);
    }
    return out;
  }
  // A shown tile whose letter is in none of `word`'s letters.
  std::vector<std::string> distractors(const std::string& word) {
    std::vector<std::string> out;
    for (int k = 1; k <= 12; ++k)
      if (word.find(letterOf(std::to_string(k))) == std::string::npos)
        out.push_back(std::to_string(k));
    return out;
  }

  Vec3 tile(const std::string& name) {
    engine::GameObject* t = run_.find(name);
    EXPECT_NE(t, nullptr) << "no shown tile " << name;
    return t ? t->position() : Vec3{};
  }
  Vec3 at(const std::string& path) {
    engine::GameObject* o = run_.world().findPath(path);
    EXPECT_NE(o, nullptr) << "no object " << path;
    return o ? o->position() : Vec3{};
  }
  // Answer slot i (1-based) and the home slot of tile k of the shown level.
  Vec3 slot(int i) { return at(shownLevel() + "/AnswerRow/Slot" + std::to_string(i)); }
  Vec3 home(const std::string& tile) { return at(shownLevel() + "/LetterRow/Home" + tile); }

  void clickAll(const std::vector<std::string>& names) {
    for (auto& n : names) run_.click(n);
  }
  int logCount(const std::string& line) const {
    auto lines = run_.logLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }

 private:
  GameRun run_;
};

// Same place on screen, to a hundredth of a unit (about a pixel).
inline ::testing::AssertionResult samePlace(const Vec3& a, const Vec3& b) {
  if (std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

}  // namespace words_test
