/*
 * Spawns the buttons once, when the component is created, and arranges them in a grid inside the
 * list object. A click on a button leads to Open, which only files a request with the world; the
 * runtime takes it up after the frame and switches builds. Without a template, a list or another
 * build, the menu stays empty.
 */
#include "app/hub/hub_menu.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/data/registry.h"
#include "platform/render/button.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_rect.h"

namespace engine {

void HubMenu::onCreate() {
  if (!buttonTemplate || !list) return;
  std::vector<const World::BuildInfo*> games;
  for (const auto& b : world().availableBuilds())
    if (b.name != world().build().name) games.push_back(&b);  // not the hub itself
  if (games.empty()) return;
  // In the order a player looks for them: by title, whatever the case.
  auto folded = [](const std::string& s) {
    std::string out(s);
    // The cast matters: tolower is undefined for the negative char values that bytes of accented
    // letters can have.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
  };
  std::stable_sort(games.begin(), games.end(), [&](const World::BuildInfo* a, const World::BuildInfo* b) {
    return folded(a->title) < folded(b->title);
  });

  // One column while the buttons fit the list's height; beyond that, as many columns
  // as needed, filled row by row, so every game stays on the screen.
  UIRect* area = list->getComponent<UIRect>();
  float height = area ? area->screenRect().h : 0;
  float width = area ? area->screenRect().w : 0;
  // A height of 1000 at spacing 110 gives 9 rows; a missing height or spacing gives a single row.
  int rows = spacing > 0 && height > 0 ? std::max(1, static_cast<int>(height / spacing)) : 1;
  if (rows > static_cast<int>(games.size())) rows = static_cast<int>(games.size());
  // Rounds up, so 13 games in 5 rows take 3 columns; rows is at least 1 here because games is not
  // empty.
  int columns = (static_cast<int>(games.size()) + rows - 1) / rows;

  for (int i = 0; i < static_cast<int>(games.size()); ++i) {
    const World::BuildInfo& b = *games[i];
    GameObject* button = world().spawn(buttonTemplate, {}, {}, list.get());
    button->setName(b.name);
    TextLabel* label = button->getComponent<TextLabel>();
    for (GameObject* c : button->children())
      if (!label) label = c->getComponent<TextLabel>();
    if (auto* rect = button->getComponent<UIRect>()) {
      rect->position.y += static_cast<float>(i / columns) * spacing;
      if (columns > 1 && width > 0) {
        // The vertical gap between buttons serves between columns too: with spacing 110, button
        // height 90 and width 640, three columns get a gap of 20 and a width of 200.
        float gap = std::max(0.0f, spacing - rect->size.y);
        float w = (width - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
        // Centres the columns around the template's own x: three columns give -1, 0 and 1, two
        // give -0.5 and 0.5.
        float column = static_cast<float>(i % columns) - static_cast<float>(columns - 1) / 2;
        rect->position.x += column * (w + gap);
        if (label) label->fontSize *= 0.8f;  // narrower buttons; titles wrap within them
        rect->size.x = w;
      }
    }
    if (label) label->setText(b.title);
    if (auto* click = button->getComponent<Button>()) {
      // The listener keeps its own copy of the name, since it runs long after this loop.
      std::string name = b.name;
      click->addListener([this, name] { Open(name); });
    }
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
