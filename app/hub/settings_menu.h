// The collection's settings, a scene of the hub's build: sound on or off and its volume
// (saved in the store, applied to every game: see app/runtime/sound_settings.h), and a
// reset of one game's progress or of all, each behind a confirmation that names the keys
// it deletes and the games that share them. Back (the button, Escape) returns to the hub.
//
// Its controls, by name: SoundToggle, Volume (a slider 0..1), Reset.BUILD for each game,
// ResetAll, then on the confirmation ConfirmYes / ConfirmNo (text on ConfirmText);
// SettingsBack.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/refs.h"

namespace engine {

class ComponentRegistry;

class SettingsMenu : public Component {
 public:
  ObjectRef canvas;     // the UI object the screen is laid out in
  std::string hubScene = "Hub";

  void onCreate() override;
  void Back();

 private:
  void build();
  void showSound();
  void ask(const std::vector<std::string>& builds, const std::string& what);
  void confirm();
  void cancel();
  std::vector<std::string> games_;  // build names, in the hub's order
  std::vector<std::string> pending_;  // the builds the open confirmation would reset
  ObjectRef soundLabel_, volumeLabel_, volume_, confirm_, confirmText_, note_;
};

void registerSettingsComponents(ComponentRegistry& registry);

}  // namespace engine
