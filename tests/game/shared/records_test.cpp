// Every arcade game's score and best (and the flight and road games', whose cards show
// the shared high score beside it), played headless through its real scene: the
// game-over card shows the round's score and the best under it, the best goes into
// the store under the game's own key when beaten, a round that does not beat it leaves
// it, and no other key is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/arcade/bottle/bottle_components.h"
#include "game/arcade/chaser/chaser_components.h"
#include "game/arcade/colorswitch/colorswitch_components.h"
#include "game/arcade/crate/crate_components.h"
#include "game/arcade/dodger/dodger_components.h"
#include "game/arcade/flip/flip_components.h"
#include "game/arcade/pins/pins_components.h"
#include "game/arcade/plate/plate_components.h"
#include "game/arcade/rider/rider_components.h"
#include "game/arcade/turret/turret_components.h"
#include "game/flight/flight_components.h"
#include "game/levels/levels_components.h"
#include "game/road/road_components.h"
#include "game/shared/shared_components.h"
#include "platform/input/input_state.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/slider.h"
#include "platform/render/ui_rect.h"
#include "tests/support/game_run.h"

namespace {

using engine::GameObject;
using engine::test::GameRun;

// A player: called once a frame until the game-over card shows.
using Player = std::function<void(GameRun&, int frame)>;

// Taps the first `count` objects named `name` it sees, then nothing more.
Player tapsFirst(const char* name, int count) {
  return [name, count, tapped = 0](GameRun& run, int frame) mutable {
    if (tapped >= count || frame % 10 != 0) return;
    if (GameObject* o = run.find(name)) {
      run.tapOn(o);
      ++tapped;
    }
  };
}
// Clicks the control `name` every `every` frames.
Player clicksEvery(const char* name, int every) {
  return [name, every](GameRun& run, int frame) {
    if (frame % every == 0) run.click(name);
  };
}
// Does nothing but go on after each lost life.
Player continuesOn(const char* panel, const char* button) {
  return [panel, button](GameRun& run, int) {
    if (run.shown(panel)) run.click(button);
  };
}
void idle(GameRun&, int) {}
// Holds the screen from the first frame on and never lets go.
void holdsOn(GameRun& run, int frame) {
  if (frame == 0) run.world().input().queue({engine::InputEvent::Kind::ButtonDown, {}, "Fire1"});
}
// Lifts the colour-switch ball clear above the first ring once, then lets it fall.
Player liftedPastTheFirstRing() {
  return [done = false](GameRun& run, int) mutable {
    if (done) return;
    done = true;
    float ringY = run.find("Ring0")->position().y;
    run.find("Player")->getComponent<engine::Rigidbody2D>()->setPosition({0, ringY + 3.5f});
  };
}

// Keeps the ball game's basket under the lowest falling ball, with a finger of its own
// on the slider (lifted first, should the last round have left it down).
Player steersUnderTheBalls() {
  return [down = false](GameRun& run, int frame) mutable {
    constexpr int kFinger = 1;
    GameObject* track = run.world().findPath("Canvas/Controller");
    if (frame == 0) {
      run.world().input().queue({engine::InputEvent::Kind::PointerUp, {}, {}, kFinger});
      return;
    }
    GameObject* low = nullptr;
    for (GameObject* b : run.world().findObjectsWithTag("ball"))
      if (!low || b->position().y < low->position().y) low = b;
    if (!track || !track->activeInHierarchy() || !low) return;
    auto* slider = track->getComponent<engine::Slider>();
    engine::Rect r = track->getComponent<engine::UIRect>()->screenRect();
    float t = std::clamp((low->position().x - slider->minValue) / (slider->maxValue - slider->minValue), 0.0f, 1.0f);
    run.world().input().queue({down ? engine::InputEvent::Kind::PointerMove : engine::InputEvent::Kind::PointerDown,
                               {r.x + r.w * t, r.y + r.h / 2}, {}, kFinger});
    down = true;
  };
}

struct Game {
  const char* build;
  engine::Runtime::Registrar registrar;
  std::vector<const char*> start;  // buttons clicked to start a round
  const char* key;                 // the record's own key
  const char* score;               // the card's score line, and what it writes before the number
  const char* scorePrefix;
  const char* best;  // the card's best line
  const char* bestPrefix;
  const char* bestSuffix;
  std::function<Player()> player;
  float seconds;  // a round ends within this much play
  // Keys the game's own components write, besides the record's (none in most games), and
  // of them the best the game keeps itself, which must stay the game's own.
  std::set<std::string> own = {};
  const char* ownBest = nullptr;
  const char* scoreSuffix = "";
  // The scene opened, the panel that ends a round and the button that starts the next.
  const char* scene = "";
  const char* over = "Canvas/GameOver";
  const char* restart = "RestartButton";
};

// The ball game's level, opened directly: a round ends on either panel, and its catches
// beside the shared "HighScore" it keeps with the currentLvl keys (and raises only as
// the level closes, so not checked here).
Game ballsRow(const char* scene, const char* over, const char* restart, std::function<Player()> player = [] {
  return Player(idle);
}) {
  Game g{"balls", registerLevelsComponents, {}, "best.balls", "Canvas/HUD/Score", "", "", "Best ", "",
         std::move(player), 150, {"HighScore", "currentLvl", "currentLvlNo", "currentCoins"}};
  g.scene = scene;
  g.over = over;
  g.best = over == std::string("Canvas/Win") ? "Canvas/Win/Best" : "Canvas/Lose/Best";
  g.score = over == std::string("Canvas/Win") ? "Canvas/Win/Caught" : "Canvas/Lose/Caught";
  g.restart = restart;
  return g;
}

// gtest names a row by its build, not by its bytes.
void PrintTo(const Game& g, std::ostream* os) { *os << g.build; }

const std::vector<Game>& games() {
  static const std::vector<Game> kGames = {
      {"bottle", registerBottleComponents, {"StartButton"}, "best.bottle", "Canvas/GameOver/Card/Score", "Score ",
       "Canvas/GameOver/Card/Best", "Best ", "", [] { return tapsFirst("Bottle", 2); }, 40},
      {"plate", registerPlateComponents, {"StartButton"}, "best.plate", "Canvas/GameOver/Card/Score", "Score ",
       "Canvas/GameOver/Card/Best", "Best ", "", [] { return tapsFirst("Plate", 2); }, 40},
      {"flip", registerFlipComponents, {"StartButton"}, "best.flip", "Canvas/GameOver/Card/Score", "Score ",
       "Canvas/GameOver/Card/Best", "Best ", "", [] { return Player(idle); }, 40},
      {"crate", registerCrateComponents, {"StartButton"}, "best.crate", "Canvas/GameOver/Card/Score", "Score ",
       "Canvas/GameOver/Card/Best", "Best ", "", [] { return Player(idle); }, 40},
      {"chaser", registerChaserComponents, {"StartButton"}, "best.chaser", "Canvas/GameOver/Card/Score", "Score ",
       "Canvas/GameOver/Card/Best", "Best ", "", [] { return Player(idle); }, 40},
      {"pins", registerPinsComponents, {"StartButton"}, "best.pins", "Canvas/GameOver/Card/Score", "Score ",
       "Canvas/GameOver/Card/Best", "Best ", "", [] { return clicksEvery("ShootButton", 27); }, 40},
      {"dodger", registerDodgerComponents, {"PlayButton", "GoButton"}, "best.dodger", "Canvas/GameOver/Card/Score",
       "", "Canvas/GameOver/Card/Best", "best ", "",
       [] { return continuesOn("Canvas/MidMenu", "ContinueButton"); }, 120},
      {"colorswitch", registerColorSwitchComponents, {"StartButton"}, "best.colorswitch",
       "Canvas/GameOver/Card/Rings", "Rings ", "Canvas/GameOver/Card/Best", "Best ", "", liftedPastTheFirstRing, 20},
      // The flight game's card reads the shared "HighScore" too, which nothing here writes.
      {"flight", registerFlightComponents, {"StartButton", "GotItButton"}, "best.flight",
       "Canvas/GameOver/Card/Score", "", "Canvas/GameOver/Card/Best", "", "",
       [] { return continuesOn("Canvas/MidMenu", "ContinueButton"); }, 300},
      {"flight11", registerFlightComponents, {"StartButton", "GotItButton"}, "best.flight11",
       "Canvas/GameOver/Card/Score", "", "Canvas/GameOver/Card/Best", "", "",
       [] { return continuesOn("Canvas/MidMenu", "ContinueButton"); }, 300},
      // The road keeps coins, its shop page and the shared "HighScore" itself.
      {"road", registerRoadComponents, {"PlayButton"}, "best.road", "Canvas/GameOver/Card/Score", "",
       "Canvas/GameOver/Card/RoadBest", "", "", [] { return continuesOn("Canvas/MidMenu", "ContinueButton"); },
       300, {"Car", "TotalCoins", "HighScore"}, "HighScore"},
      {"turret", registerTurretComponents, {"StartButton"}, "best.turret.time", "Canvas/GameOver/Card/Time", "Time ",
       "Canvas/GameOver/Card/BestTime", "Best ", " s", [] { return Player(idle); }, 40},
      // The rider's distance is DistanceMeter's, read off the HUD.
      {"rider", registerRiderComponents, {"StartButton"}, "best.rider", "Canvas/GameOver/Card/Distance", "Distance ",
       "Canvas/GameOver/Card/Best", "Best ", " m", [] { return Player(holdsOn); }, 60, {}, nullptr, " m"},
      ballsRow("Level2", "Canvas/Lose", "AgainButton"),
      ballsRow("Level1", "Canvas/Win", "NextButton", steersUnderTheBalls),
  };
  return kGames;
}

class Records : public ::testing::TestWithParam<Game> {
 protected:
  Records() : run(GetParam().build, {GetParam().registrar, registerSharedComponents}, GetParam().scene) {}

  // Starts a round and plays it until the card shows; false if it never does.
  bool playRound() {
    for (const char* b : GetParam().start) run.click(b);
    Player player = GetParam().player();
    int frame = 0;
    return run.runUntil([&] {
      if (!run.shown(GetParam().over)) player(run, frame++);
      return run.shown(GetParam().over);
    }, GetParam().seconds);
  }
  // The number a card line shows after its prefix, checked to be written as expected.
  int number(const char* path, const std::string& prefix, const std::string& suffix = "") {
    std::string text = run.label(path);
    EXPECT_EQ(text.rfind(prefix, 0), 0u) << path << " reads \"" << text << "\"";
    EXPECT_TRUE(text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0)
        << path << " reads \"" << text << "\"";
    std::string digits = text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
    EXPECT_FALSE(digits.empty()) << path;
    return digits.empty() ? -1 : std::stoi(digits);
  }
  int shownScore() { return number(GetParam().score, GetParam().scorePrefix, GetParam().scoreSuffix); }
  // The store holds the record's key and none but the game's own others.
  void expectOnlyTheGamesOwnKeysBeside(const std::string& key) {
    for (const auto& [k, v] : run.store().snapshot())
      EXPECT_TRUE(k == key || GetParam().own.count(k)) << "\"" << k << "\" written";
  }
  int shownBest() { return number(GetParam().best, GetParam().bestPrefix, GetParam().bestSuffix); }

  GameRun run;
};

TEST_P(Records, TheCardShowsTheScoreAndTheBestWhichTheStoreKeepsUnderTheGamesOwnKey) {
  const Game& g = GetParam();
  run.seconds(0.5f);
  ASSERT_TRUE(playRound()) << "no game over within " << g.seconds << " s";
  run.frames(2);
  int first = shownScore();
  EXPECT_GT(first, 0) << "the first round's player scores";
  EXPECT_EQ(shownBest(), first) << "a first round is the best";
  EXPECT_EQ(run.store().getInt(g.key), first);
  expectOnlyTheGamesOwnKeysBeside(g.key);
  if (g.ownBest) {
    EXPECT_EQ(run.store().getInt(g.ownBest), first) << "the game's own best, as the game keeps it";
  }

  // A best from before that this round will not reach.
  const int before = first + 1000;
  run.store().setInt(g.key, before);
  run.click(g.restart);
  run.seconds(0.5f);
  EXPECT_FALSE(run.shown(g.over));
  ASSERT_TRUE(playRound()) << "no second game over within " << g.seconds << " s";
  run.frames(2);
  int second = shownScore();
  EXPECT_LT(second, before);
  EXPECT_EQ(shownBest(), before) << "a lower round keeps the best";
  EXPECT_EQ(run.store().getInt(g.key), before);
  expectOnlyTheGamesOwnKeysBeside(g.key);
  // The record's best from before is none of the game's own business.
  if (g.ownBest) {
    EXPECT_EQ(run.store().getInt(g.ownBest), std::max(first, second));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryArcadeGame, Records, ::testing::ValuesIn(games()),
                         [](const ::testing::TestParamInfo<Game>& info) {
                           std::string name = info.param.build;
                           if (*info.param.scene) name += std::string("_") + info.param.scene;
                           // The ball game's level ends on either panel.
                           if (std::string(info.param.over) != "Canvas/GameOver")
                             name += std::string("_") + (std::strrchr(info.param.over, '/') + 1);
                           return name;
                         });

}  // namespace
