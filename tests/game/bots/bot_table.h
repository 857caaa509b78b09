// The bot table: every game (a row) played headless through its real scenes by scripted
// players (the columns), each cell with a goal and the numbers it must reach.
//
//   Row{"road", open<Road>, {{Column::Careless, move(&Road::idle), ends(120)},
//                            {Column::Good, move(&Road::dodge), lasts(60, 900)}}}
//
// A game is a Play: its run, how a round starts and what a player reads off the screen
// (the game-over panel, a won level, the score). A player's move is one frame of its play,
// called until the goal is settled; a move may step frames itself (a tap takes two), and
// one that steps none is followed by a frame. Play time is counted in frames of the
// headless clock, unscaled, from the round's start.
//
// A new way of playing is a new Column and a cell in the rows it applies to. A Keys cell's
// player works the keyboard alone, its menus included: its Play presses buttons with the
// arrows and Enter (press), and its move sends keys only.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/render/text_label.h"
#include "tests/support/game_run.h"
#include "tests/support/key_focus_press.h"

namespace bots {

using engine::test::GameRun;

enum class Column {
  Careless,  // does nothing, taps at random, or holds everywhere
  Good,      // a short script or a bot that reads the world's state
  Keys,      // key presses only, through the real input path; it may read the world's state
};

inline const char* columnName(Column c) {
  switch (c) {
    case Column::Careless:
      return "Careless";
    case Column::Good:
      return "Good";
    case Column::Keys:
      return "Keys";
  }
  return "?";
}

class Play {
 public:
  virtual ~Play() = default;
  virtual GameRun& run() = 0;
  // From the scene's first frame into play.
  virtual void start() = 0;
  // The round is over: the game-over panel shows.
  virtual bool over() = 0;
  // A level won or a word solved (games that have neither never win).
  virtual bool won() { return false; }
  // The score the player reads now.
  virtual int score() = 0;
  // Whatever the game asks between lives (a Continue after a lost life), done for
  // every player before its move.
  virtual void between() {}

  // Set for a player of keys alone before the round starts.
  bool byKeys = false;
  // Presses a menu's button: a tap on it, or for a player of keys the arrows' focus
  // brought to it and Enter.
  void press(const std::string& button) {
    if (!byKeys) return run().click(button);
    EXPECT_TRUE(engine::test::pressWithKeys(run(), button))
        << "the arrows never brought the focus to " << button << ", only to " << engine::test::focusedName(run());
  }
};

// The first number in the text of the label at `path`, shown or hidden (a HUD hidden
// under the game-over card still holds the round's score); -1 when it holds none.
inline int numberIn(GameRun& run, const std::string& path) {
  engine::GameObject* o = run.world().findPath(path);
  auto* label = o ? o->getComponent<engine::TextLabel>() : nullptr;
  if (!label) return -1;
  const std::string& text = label->text();
  std::size_t digit = text.find_first_of("0123456789");
  return digit == std::string::npos ? -1 : std::stoi(text.substr(digit));
}

using Move = std::function<void(Play&, int frame)>;

// A game's own player, a member function of its Play.
template <class G>
Move move(void (G::*m)(int)) {
  return [m](Play& p, int frame) { (static_cast<G&>(p).*m)(frame); };
}
template <class G>
std::unique_ptr<Play> open() {
  return std::make_unique<G>();
}

struct Goal {
  enum Kind {
    Ends,   // a game over within `seconds`
    Lasts,  // no game over for `seconds`, and `atLeast` scored
    Wins,   // won within `seconds`, with `atLeast` scored
  };
  Kind kind;
  float seconds;
  int atLeast = 0;
};
inline Goal ends(float seconds) { return {Goal::Ends, seconds}; }
inline Goal lasts(float seconds, int atLeast) { return {Goal::Lasts, seconds, atLeast}; }
inline Goal wins(float seconds, int atLeast) { return {Goal::Wins, seconds, atLeast}; }

struct Cell {
  Column column;
  Move move;
  Goal goal;
};

struct Row {
  const char* build;
  std::function<std::unique_ptr<Play>()> open;
  std::vector<Cell> cells;
};

// One cell of the table, as a test parameter.
struct Case {
  const Row* row;
  const Cell* cell;
  std::string name() const { return std::string(row->build) + "_" + columnName(cell->column); }
};
inline void PrintTo(const Case& c, std::ostream* os) { *os << c.name(); }

inline std::vector<Case> cases(const std::vector<Row>& rows) {
  std::vector<Case> out;
  for (const Row& r : rows)
    for (const Cell& c : r.cells) out.push_back({&r, &c});
  return out;
}

// How a cell's play went: seconds played, the score then, and how it ended.
struct Outcome {
  double seconds = 0;
  int score = 0;
  bool over = false;
  bool won = false;
};
inline std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  return os << (o.over  ? "game over"
                : o.won ? "won"
                        : "still playing")
            << " after " << o.seconds << " s, score " << o.score;
}

// Plays the cell until its goal is settled: a game over, a win, or its time up.
inline Outcome play(Play& game, const Cell& cell) {
  game.byKeys = cell.column == Column::Keys;
  game.start();
  engine::World& world = game.run().world();
  const double startedAt = world.time().unscaledTime();
  Outcome o;
  for (int frame = 0;; ++frame) {
    o.seconds = world.time().unscaledTime() - startedAt;
    o.over = game.over();
    o.won = game.won();
    if (o.over || o.won || o.seconds >= cell.goal.seconds) break;
    game.between();
    const double before = world.time().unscaledTime();
    cell.move(game, frame);
    if (world.time().unscaledTime() == before) game.run().frames(1);
  }
  o.score = game.score();
  return o;
}

}  // namespace bots
