// The hub: a button for every build profile but its own, labelled with the profile's
// title, in the order of the titles; a tap opens that build. Buttons run down the list
// and, when they no longer fit its height, across further columns, row by row.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object_template.h"
#include "platform/core/refs.h"

namespace engine {

class ComponentRegistry;

class HubMenu : public Component {
 public:
  TemplateRef buttonTemplate;  // a UI button with a TextLabel on it or on a child
  ObjectRef list;              // UI object the buttons are laid out in, top to bottom
  float spacing = 110;         // pixels from one button's top to the next one's

  void onCreate() override;
  // Opens the named build after this frame.
  void Open(const std::string& build);
};

void registerHubComponents(ComponentRegistry& registry);

}  // namespace engine
