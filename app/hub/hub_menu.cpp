/*
 * Fills the hub's grid with clickable cards and answers the hub's buttons. On creation it gathers
 * and sorts the builds, then for each one spawns the card template, sets title, picture and
 * progress line, places the card and ties its button to Open. Leaving goes through the world: Open
 * requests a build, Settings loads a scene, Quit asks the world to quit. The layout reads the
 * registered fields during creation, so they must be set by then.
 */
#include "app/hub/hub_menu.h"
#include "app/hub/hub_progress.h"
#include "app/hub/settings_menu.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/core/camera.h"
#include "platform/core/world.h"
#include "platform/data/registry.h"
#include "platform/render/button.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_rect.h"

namespace engine {

namespace {

// Bytes go through unsigned char because tolower is undefined for negative values other than EOF.
std::string folded(const std::string& s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

void setLabel(GameObject* o, const std::string& text) {
  if (auto* label = o ? o->getComponent<TextLabel>() : nullptr) label->setText(text);
}

// The first letter or digit of a title, for a card without a picture.
std::string initialOf(const std::string& title) {
  for (char c : title)
    if (std::isalnum(static_cast<unsigned char>(c)))
      return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  // Reached when the title has no letter or digit, an empty title included.
  return "?";
}

}  // namespace

void HubMenu::onCreate() {
  if (!cardTemplate || !grid) return;
  // These point into the world's own list, which must not change until the cards are made.
  std::vector<const World::BuildInfo*> games;
  for (const auto& b : world().availableBuilds())
    if (b.name != world().build().name) games.push_back(&b);  // not the hub itself
  // In the order a player looks for them: by title, whatever the case.
  std::stable_sort(games.begin(), games.end(), [](const World::BuildInfo* a, const World::BuildInfo* b) {
    return folded(a->title) < folded(b->title);
  });

  auto* area = grid->getComponent<UIRect>();
  int perRow = std::max(1, columns);
  // Rounds up: 7 games in 2 columns give (7 + 1) / 2 = 4 rows, and no games give 0.
  int rows = (static_cast<int>(games.size()) + perRow - 1) / perRow;
  Vec2 card{};
  for (int i = 0; i < static_cast<int>(games.size()); ++i) {
    const World::BuildInfo& b = *games[i];
    GameObject* o = world().spawn(cardTemplate, {}, {}, grid.get());
    o->setName(b.name);
    setLabel(o->find("Title"), b.title);
    showPicture(*o, b.name, b.title);
    // Read as the hub opens, which it does afresh each time a game returns to it.
    if (GameObject* progress = o->find("Progress")) {
      std::string line = progressLine(b.name, world().store());
      progress->setActive(!line.empty());
      setLabel(progress->find("Text"), line);
    }
    if (auto* rect = o->getComponent<UIRect>()) {
      card = rect->size;
      // Centred as a block across the grid, filled row by row from the top.
      float width = area ? area->size.x : static_cast<float>(kScreenWidth);
      // With cards 300 wide, a gap of 40 and 2 columns the block is 640; in an area 720 wide it
      // starts at 40, so the card with i = 3 stands at x 380 in the second row.
      float block = card.x * static_cast<float>(perRow) + gap.x * static_cast<float>(perRow - 1);
      rect->anchor = rect->pivot = {0, 0};
      rect->stretch = false;
      rect->position = {(width - block) * 0.5f + static_cast<float>(i % perRow) * (card.x + gap.x),
                        gap.y + static_cast<float>(i / perRow) * (card.y + gap.y)};
    }
    if (auto* click = o->getComponent<Button>()) {
      // The listener keeps its own copy, as it runs long after this loop's variables are gone.
      std::string name = b.name;
      click->addListener([this, name] { Open(name); });
    }
  }
  // 4 rows of height 300 with a gap of 40 need 80 + 1200 + 120 = 1400, which lets the scroll view
  // reach the last card.
  if (area && rows > 0) area->size.y = gap.y * 2 + static_cast<float>(rows) * card.y + static_cast<float>(rows - 1) * gap.y;
}

void HubMenu::showPicture(GameObject& card, const std::string& build, const std::string& title) {
  GameObject* picture = card.find("Picture");
  GameObject* placeholder = card.find("Placeholder");
  auto* image = picture ? picture->getComponent<UIImage>() : nullptr;
  std::string file;
  try {
    if (assets) file = assets->resolve((pictures.empty() ? "" : pictures + "/") + build + ".png");
  } catch (const DataError&) {
    file.clear();  // a folder outside the assets holds no picture of ours
  }
  // file is filled only when assets is set, so exists is not reached through a null pointer.
  bool found = image && !file.empty() && assets->exists(file);
  if (found) image->image = AssetPath{file, assets};
  if (picture) picture->setActive(found);
  if (placeholder) {
    placeholder->setActive(!found);
    setLabel(placeholder->find("Initial"), initialOf(title));
  }
}

void HubMenu::Open(const std::string& build) {
  world().log().info("open " + build);
  world().requestBuild(build);
}

void HubMenu::Settings() { world().loadScene(kSettingsScene); }

void HubMenu::Quit() {
  world().log().info("quit");
  world().quit();
}

void registerHubComponents(ComponentRegistry& registry) {
  registerSettingsComponents(registry);
  registry.add<HubMenu>("HubMenu")
      .field("cardTemplate", &HubMenu::cardTemplate)
      .field("grid", &HubMenu::grid)
      .field("columns", &HubMenu::columns, mustBePositive)
      .field("gap", &HubMenu::gap)
      .field("pictures", std::function<void(HubMenu&, const Json&, FieldContext&)>(
                             [](HubMenu& hub, const Json& j, FieldContext& ctx) {
                               FieldCodec<std::string>::read(j, hub.pictures, ctx);
                               // This is the only place here that sets assets; where the field is
                               // not read, the cards show their placeholders.
                               hub.assets = ctx.assets();
                             }))
      .handler("Open", &HubMenu::Open)
      .handler("Quit", &HubMenu::Quit)
      .handler("Settings", &HubMenu::Settings)
      .loadsScene(HubMenu::kSettingsScene);
}

}  // namespace engine
