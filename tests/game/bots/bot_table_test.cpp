// Every game played to its goal by every player of the table, through the real scenes
// headless: the careless player loses every game with a game over within two minutes of
// play (the word puzzle has none); the good player lasts a minute, wins the ball game's
// level or solves a word, and scores at least the table's number; the player of keys
// reaches the good player's goal with the keyboard alone.
#include "tests/game/bots/bot_table.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <vector>

#include "tests/game/bots/cursor_plays.h"
#include "tests/game/bots/puzzle_plays.h"
#include "tests/game/bots/steer_plays.h"
#include "tests/game/bots/tap_plays.h"

namespace bots {
namespace {

// Each table row names a game and how to open it, and its cells pair a column with a move and a
// goal. The cells are flattened into one test case apiece; the test opens a fresh game for its
// case, lets `play` drive it until a game over, a win or the time limit, then judges the outcome
// by the kind of goal. The errors the run has gathered are checked last, whatever the goal.
constexpr Column kCareless = Column::Careless;
constexpr Column kGood = Column::Good;
constexpr Column kKeys = Column::Keys;

// One row a game, one cell a player: the player's move and its goal with its numbers.
// clang-format off
const std::vector<Row>& table() {
  // Cases keep pointers into these rows and cells, so the vector is static and const: it must
  // outlive the tests and never reallocate. A member given to `move` must belong to the type the
  // row opens or to a base of it, since the cast inside is unchecked. The words row has no
  // careless cell because its `over` is always false, so an `ends` goal could never be met.
  static const std::vector<Row> kRows = {
      {"stack", open<Stack>, {{kCareless, move(&Stack::taps), ends(120)},
                              {kGood, move(&Stack::aligns), lasts(60, 40)},
                              {kKeys, move(&Stack::aligns), lasts(60, 40)}}},
      {"words", open<Words>, {{kGood, move(&Words::solves), wins(20, 1)},
                              {kKeys, spellsWithKeys, wins(20, 1)}}},
      {"pins", open<Pins>, {{kCareless, move(&Pins::shootsOn), ends(120)},
                            {kGood, move(&Pins::shootsClear), lasts(60, 20)},
                            {kKeys, move(&Pins::shootsClear), lasts(60, 20)}}},
      {"flight", open<Day>, {{kCareless, move(&Day::idle), ends(120)},
                             {kGood, move(&Day::breaks), lasts(60, 1000)},
                             {kKeys, move(&Day::breaks), lasts(60, 1000)}}},
      {"flight11", open<Night>, {{kCareless, move(&Night::idle), ends(120)},
                                 {kGood, move(&Night::breaks), lasts(60, 1000)},
                                 {kKeys, move(&Night::breaks), lasts(60, 1000)}}},
      {"bottle", open<Bottle>, {{kCareless, move(&Bottle::idle), ends(120)},
                                {kGood, move(&Bottle::smashes), lasts(60, 400)},
                                {kKeys, smashesWithKeys, lasts(60, 400)}}},
      {"plate", open<Plate>, {{kCareless, move(&Plate::idle), ends(120)},
                              {kGood, move(&Plate::smashes), lasts(60, 500)},
                              {kKeys, smashesWithKeys, lasts(60, 500)}}},
      {"flip", open<Flip>, {{kCareless, move(&Flip::idle), ends(120)},
                            {kGood, move(&Flip::flips), lasts(60, 500)},
                            {kKeys, move(&Flip::flips), lasts(60, 500)}}},
      {"rider", open<Rider>, {{kCareless, move(&Rider::holds), ends(120)},
                              {kGood, move(&Rider::careful), lasts(60, 500)},
                              {kKeys, move(&Rider::careful), lasts(60, 500)}}},
      {"crate", open<Crate>, {{kCareless, move(&Crate::idle), ends(120)},
                              {kGood, move(&Crate::dodges), lasts(60, 290)},
                              {kKeys, move(&Crate::dodges), lasts(60, 290)}}},
      {"colorswitch", open<ColorSwitch>, {{kCareless, move(&ColorSwitch::idle), ends(120)},
                                          {kGood, move(&ColorSwitch::climbs), lasts(60, 8)},
                                          {kKeys, move(&ColorSwitch::climbs), lasts(60, 8)}}},
      {"dodger", open<Dodger>, {{kCareless, move(&Dodger::idle), ends(120)},
                                {kGood, move(&Dodger::steers), lasts(60, 4000)},
                                {kKeys, move(&Dodger::steers), lasts(60, 4000)}}},
      {"turret", open<Turret>, {{kCareless, move(&Turret::idle), ends(120)},
                                {kGood, move(&Turret::evades), lasts(60, 55)},
                                {kKeys, move(&Turret::firesAndEvades), lasts(60, 55)}}},
      {"chaser", open<Chaser>, {{kCareless, move(&Chaser::idle), ends(120)},
                                {kGood, move(&Chaser::evades), lasts(60, 180)},
                                {kKeys, move(&Chaser::evades), lasts(60, 180)}}},
      {"balls", open<Balls>, {{kCareless, move(&Balls::idle), ends(120)},
                              {kGood, move(&Balls::catches), wins(120, 15)},
                              {kKeys, move(&Balls::catches), wins(120, 15)}}},
      {"road", open<Road>, {{kCareless, move(&Road::idle), ends(120)},
                            {kGood, move(&Road::dodges), lasts(60, 5000)},
                            {kKeys, move(&Road::dodges), lasts(60, 5000)}}},
  };
  return kRows;
}
// clang-format on

class BotTable : public ::testing::TestWithParam<Case> {};

TEST_P(BotTable, ThePlayerReachesTheCellsGoal) {
  const Row& row = *GetParam().row;
  const Cell& cell = *GetParam().cell;
  std::unique_ptr<Play> game = row.open();
  // Stops here if the build did not start, before anything reads its world.
  ASSERT_TRUE(game->run().started());
  // A player of keys touches nothing: every pointer event it causes is Space's finger.
  int touches = 0;
  // Installed before `play`, which presses the start button itself, so the menus are watched as
  // well as the round.
  if (cell.column == Column::Keys)
    game->run().world().input().setObserver([&](const engine::InputEvent& e) {
      bool pointer = e.kind == engine::InputEvent::Kind::PointerDown || e.kind == engine::InputEvent::Kind::PointerMove ||
                     e.kind == engine::InputEvent::Kind::PointerUp;
      // Space reaches the game as pointer events of its own finger, kKeyFinger; those are key
      // presses and don't count.
      if (pointer && e.pointer != engine::kKeyFinger) ++touches;
    });
  Outcome o = play(*game, cell);
  // The observer holds a reference to `touches`, which is destroyed before `game`, so it is
  // removed while both still live.
  game->run().world().input().setObserver({});
  // Holds trivially for the other columns, whose taps are not observed.
  EXPECT_EQ(touches, 0) << "the player of keys touched the screen";
  switch (cell.goal.kind) {
    // A round that reaches the limit, or is won first, comes back with `over` false and fails.
    case Goal::Ends:
      EXPECT_TRUE(o.over) << o << "; a game over was due within " << cell.goal.seconds << " s";
      break;
    // The time is checked as well as `over`, because a win also stops play: one at 20 s of a 60 s
    // goal would have no game over yet fall short.
    case Goal::Lasts:
      EXPECT_FALSE(o.over) << o;
      EXPECT_GE(o.seconds, cell.goal.seconds) << o;
      EXPECT_GE(o.score, cell.goal.atLeast) << o;
      break;
    // No check of the seconds is needed: `play` stops at its first look at or past the limit, so a
    // later win is never seen.
    case Goal::Wins:
      EXPECT_TRUE(o.won) << o << "; a win was due within " << cell.goal.seconds << " s";
      EXPECT_GE(o.score, cell.goal.atLeast) << o;
      break;
  }
  const auto errors = game->run().errors();
  // The message is evaluated only on failure, so `front` is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  std::cout << "    " << GetParam().name() << ": " << o << "\n";
}

// Fifteen rows of three cells and the words row of two make 47 cases.
INSTANTIATE_TEST_SUITE_P(EveryGame, BotTable, ::testing::ValuesIn(cases(table())),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // Names such as "flight11_Keys" must be unique and hold only letters,
                           // digits and underscores, so a row's build string must too, and a row
                           // can't repeat a column.
                           return info.param.name();
                         });

}  // namespace
}  // namespace bots
