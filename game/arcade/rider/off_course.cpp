/*
 * Checks the object against the course each frame and ends the game at most once.
 */
#include "game/arcade/rider/off_course.h"

#include "game/shared/panels.h"
#include "platform/core/game_object.h"

namespace game {

void OffCourse::onStart() {
  if (!course) reportUnset(*this, "OffCourse.course");
  if (!gameOver) reportUnset(*this, "OffCourse.gameOver");
}

void OffCourse::onUpdate() {
  if (ended_ || !course || !gameOver) return;
  engine::Vec3 at = gameObject().position();
  // With ground at 2 and depth 6, y = -4 still passes.
  if (at.y >= course->heightAt(at.x) - depth && at.x >= course->backEdge()) return;
  ended_ = true;
  gameOver->End();
}

}  // namespace game
