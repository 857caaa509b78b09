// The hub: a button for every game of the collection, by its title; a tap opens
// that game's build.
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
  float spacing = 110;         // pixels from one button to the next

  void onCreate() override;
  // Opens the named build after this frame.
  void Open(const std::string& build);
};

void registerHubComponents(ComponentRegistry& registry);

}  // namespace engine
