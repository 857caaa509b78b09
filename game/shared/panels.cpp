/*
 * Switches panels with setActive; a list passes over unset references silently, while showPanel
 * turns one into an error line through reportUnset.
 */
#include "game/shared/panels.h"

#include <string>

namespace game {

void setPanelsShown(PanelList panels, bool shown) {
  for (const engine::ObjectRef& panel : panels)
    if (engine::GameObject* o = panel.get()) o->setActive(shown);
}

void showPanel(const engine::Component& by, std::string_view field, const engine::ObjectRef& panel,
               bool shown) {
  if (engine::GameObject* o = panel.get())
    o->setActive(shown);
  else
    reportUnset(by, field);
}

// The view is copied into a std::string because operator+ does not join the two types.
void reportUnset(const engine::Component& by, std::string_view field) {
  by.world().log().error(by.gameObject().path() + ": " + std::string(field) + " is not set in the scene");
}

}  // namespace game
