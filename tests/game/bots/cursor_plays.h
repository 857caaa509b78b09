// The table's keyboard players of the games whose tap picks an object (the bottle and plate
// smashers, the word puzzle): they press keys only, as a keyboard does, through the real
// input path, and read the world, the cursor's place included, to decide. Each move is one
// key: an arrow that takes the cursor towards what the player wants, or Space on it.
#pragma once

#include <cmath>
#include <string>

#include "app/runtime/key_cursor.h"
#include "game/words/create_words.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "tests/game/bots/bot_table.h"

namespace bots {

// A key down for a frame, then up for a frame.
inline void pressKey(GameRun& run, const char* key) {
  engine::queueKey(run.world().input(), key, true);
  run.frames(1);
  engine::queueKey(run.world().input(), key, false);
  run.frames(1);
}

// One key towards `want`: Space when the cursor shows on it, else the arrow of the larger
// way from the cursor to it (the first arrow only shows the cursor).
inline void keyToward(GameRun& run, const engine::GameObject* want) {
  auto* cursor = run.world().findComponent<engine::KeyCursor>();
  if (!cursor || !want) return;
  engine::GameObject* at = cursor->target();
  if (!cursor->markShown() || !at) return pressKey(run, "Down");
  if (at == want) return pressKey(run, "Space");
  engine::Vec2 d = engine::KeyCursor::tapPoint(*want) - engine::KeyCursor::tapPoint(*at);
  if (std::abs(d.x) > std::abs(d.y)) return pressKey(run, d.x > 0 ? "Right" : "Left");
  pressKey(run, d.y > 0 ? "Down" : "Up");
}

// The bottle and plate smashers: the lowest of what a tap could reach is the most urgent.
inline void smashesWithKeys(Play& game, int) {
  GameRun& run = game.run();
  auto* cursor = run.world().findComponent<engine::KeyCursor>();
  if (!cursor) return;
  const engine::GameObject* lowest = nullptr;
  for (const engine::KeyCursor::Candidate& c : cursor->candidates())
    if (!lowest || c.object->position().y < lowest->position().y) lowest = c.object;
  keyToward(run, lowest);
}

// The word puzzle: the next tile of the answer, read off the shown level, then CHECK.
inline void spellsWithKeys(Play& game, int) {
  GameRun& run = game.run();
  game::words::CreateWords* level = nullptr;
  for (auto* c : run.world().findComponents<game::words::CreateWords>()) level = c;
  if (!level) return;
  const std::size_t placed = level->WinCheck1.size();
  if (placed > 0 && level->WinCheck1.back() != level->WinCode1[placed - 1])
    return keyToward(run, run.find(level->WinCheck1.back()));  // a wrong tile: take it back
  const std::string next =
      placed < level->WinCode1.size() ? level->WinCode1[placed] : "CheckLevelButton";
  keyToward(run, run.find(next));
}

}  // namespace bots
