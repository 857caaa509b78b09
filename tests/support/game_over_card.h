// What a player reads on a game-over card: the score the HUD showed as the game ended,
// and a card whose lines and buttons all lie on it, clear of one another.
//
//   std::string hud;
//   ASSERT_TRUE(playUntilShown(run, "Canvas/GameOver", "Canvas/HUD/Score", hud, 30));
//   EXPECT_EQ(run.label("Canvas/GameOver/Card/Score"), "Score " + hud);
//   EXPECT_TRUE(linesApartOnCard(run, "Canvas/GameOver/Card"));
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/render/ui_rect.h"
#include "tests/support/game_run.h"

namespace engine::test {

// Frames until the panel at `panel` shows, for at most `seconds` of play; `hudText` is
// what the label at `hud` showed in the last frame it was on screen (some games hide
// their HUD under the card). Whether the panel came to show.
inline bool playUntilShown(GameRun& run, const std::string& panel, const std::string& hud, std::string& hudText,
                           float seconds) {
  return run.runUntil([&] {
    if (run.shown(hud)) hudText = run.label(hud);
    return run.shown(panel);
  }, seconds);
}

// Every child of the card at `card` that is shown and laid out lies inside the card and
// overlaps none of the others.
inline ::testing::AssertionResult linesApartOnCard(GameRun& run, const std::string& card) {
  GameObject* c = run.world().findPath(card);
  if (!c || !c->getComponent<UIRect>()) return ::testing::AssertionFailure() << "no card at " << card;
  Rect outer = c->getComponent<UIRect>()->screenRect();
  struct Line {
    std::string name;
    Rect r;
  };
  std::vector<Line> lines;
  for (GameObject* child : c->children())
    if (child->activeSelf() && child->getComponent<UIRect>())
      lines.push_back({child->name(), child->getComponent<UIRect>()->screenRect()});
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Rect& r = lines[i].r;
    if (r.x < outer.x || r.y < outer.y || r.x + r.w > outer.x + outer.w || r.y + r.h > outer.y + outer.h)
      return ::testing::AssertionFailure() << lines[i].name << " reaches past the edge of " << card;
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      const Rect& q = lines[j].r;
      if (r.x < q.x + q.w && q.x < r.x + r.w && r.y < q.y + q.h && q.y < r.y + r.h)
        return ::testing::AssertionFailure() << lines[i].name << " and " << lines[j].name << " overlap on " << card;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace engine::test
