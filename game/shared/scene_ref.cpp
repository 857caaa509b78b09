/*
 * Builds the error line shared by the look-ups that return null.
 */
#include "game/shared/scene_ref.h"

#include <string>

namespace game::detail {

void reportMissing(const engine::Component& by, std::string_view objectName,
                   std::string_view componentClass) {
  std::string line = by.gameObject().path() + ": no active ";
  // Gives "no active T" without an object name, otherwise "no active object "X"", plus " with a T"
  // when a class is given.
  if (objectName.empty())
    line += std::string(componentClass);
  else
    line += "object \"" + std::string(objectName) + "\"" +
            (componentClass.empty() ? "" : " with a " + std::string(componentClass));
  by.world().log().error(line + " in this scene");
}

}  // namespace game::detail
