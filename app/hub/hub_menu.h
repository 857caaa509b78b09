// The hub: a card for every build profile but its own, in the order of their titles,
// laid out row by row in a grid inside a scroll view; a tap on a card opens that build.
// A card shows the build's title and its picture, `pictures`/NAME.png in the assets
// (made from a screenshot of the build when the program is built); a build without one
// shows the card's drawn placeholder with the title's first letter instead.
//
// The card template's UIRect gives the card's size; it carries a Button, a TextLabel on
// its child "Title", a UIImage on its child "Picture", and a child "Placeholder" with a
// TextLabel on its child "Initial", and may carry a child "Progress" (shown only for a game
// played: the line of hub_progress.h on its child "Text").
#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object_template.h"
#include "platform/core/refs.h"
#include "platform/data/asset_source.h"

namespace engine {

class ComponentRegistry;

class HubMenu : public Component {
 public:
  TemplateRef cardTemplate;
  ObjectRef grid;         // UI object the cards go in (a scroll view's content); it grows to hold them
  int columns = 2;
  Vec2 gap{40, 40};       // pixels between columns and between rows, and above and below the grid
  std::string pictures;   // folder of the pictures in the assets
  std::shared_ptr<const AssetSource> assets;  // where the pictures are looked for

  void onCreate() override;
  // Opens the named build after this frame.
  void Open(const std::string& build);
  // Leaves the collection.
  void Quit();
  // The settings screen.
  void Settings();
  static constexpr const char* kSettingsScene = "Settings";

 private:
  void showPicture(GameObject& card, const std::string& build, const std::string& title);
};

void registerHubComponents(ComponentRegistry& registry);

}  // namespace engine
