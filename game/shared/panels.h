// Panels: scene objects shown or hidden as a whole (start menu, heads-up display,
// game-over panel). A list of them changes in one call, in the order given:
//
//   hidePanels({MainMenuUI});
//   showPanels({HUD, ControlsUI});
//
// A panel the scene leaves unset is skipped. Where an unset panel is a fault worth a
// line in the log, showPanel(by, "Class.Field", panel, shown) reports it.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "platform/core/refs.h"

namespace game {

using PanelList = std::initializer_list<std::reference_wrapper<const engine::ObjectRef>>;

void setPanelsShown(PanelList panels, bool shown);
inline void showPanels(PanelList panels) { setPanelsShown(panels, true); }
inline void hidePanels(PanelList panels) { setPanelsShown(panels, false); }

// Shows or hides one panel; when it is not set, one error line
// "<object path>: <field> is not set in the scene" (field as "Class.Field").
void showPanel(const engine::Component& by, std::string_view field, const engine::ObjectRef& panel,
               bool shown);

// The error line of a scene setting that is missing: "<object path>: <field> is not set
// in the scene", field as "Class.Field".
void reportUnset(const engine::Component& by, std::string_view field);

}  // namespace game
