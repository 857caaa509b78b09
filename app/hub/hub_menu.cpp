#include "app/hub/hub_menu.h"

#include "platform/core/world.h"
#include "platform/data/registry.h"
#include "platform/render/button.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_rect.h"

namespace engine {

void HubMenu::onCreate() {
  if (!buttonTemplate || !list) return;
  int row = 0;
  for (const auto& b : world().availableBuilds()) {
    if (b.name == world().build().name) continue;  // not the hub itself
    GameObject* button = world().spawn(buttonTemplate, {}, {}, list.get());
    button->setName(b.name);
    if (auto* rect = button->getComponent<UIRect>()) rect->position.y += row * spacing;
    TextLabel* label = button->getComponent<TextLabel>();
    for (GameObject* c : button->children())
      if (!label) label = c->getComponent<TextLabel>();
    if (label) label->setText(b.title);
    if (auto* click = button->getComponent<Button>()) {
      std::string name = b.name;
      click->addListener([this, name] { Open(name); });
    }
    ++row;
  }
}

void HubMenu::Open(const std::string& build) {
  world().log().info("open " + build);
  world().requestBuild(build);
}

void registerHubComponents(ComponentRegistry& registry) {
  registry.add<HubMenu>("HubMenu")
      .field("buttonTemplate", &HubMenu::buttonTemplate)
      .field("list", &HubMenu::list)
      .field("spacing", &HubMenu::spacing)
      .handler("Open", &HubMenu::Open);
}

}  // namespace engine
