/*
 * Builds the settings screen in code and carries out its actions. Creation lists the games and
 * lays out the controls; the sound controls write through the sound system, then redraw their
 * labels from the current settings. A reset takes two steps: a button calls ask, which remembers
 * the builds and shows the confirmation, then confirm deletes their keys or cancel drops the
 * request. The open confirmation and the remembered builds belong together: ask sets both, and
 * cancel, which confirm ends with, clears both.
 */
#include "app/hub/settings_menu.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "app/hub/progress_keys.h"
#include "app/runtime/sound_settings.h"
#include "app/runtime/ui_build.h"
#include "platform/core/world.h"
#include "platform/data/registry.h"
#include "platform/render/slider.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_rect.h"

namespace engine {

namespace {

constexpr Color kBlue{0.22f, 0.47f, 0.86f, 1};
constexpr Color kRed{0.89f, 0.34f, 0.18f, 1};
constexpr Color kGrey{0.27f, 0.32f, 0.45f, 1};
constexpr Vec2 kTop{0.5f, 0};

// Takes a button, whose text sits on its child Label, or an object carrying the label itself; a
// missing object or label is passed over.
void setText(const ObjectRef& o, const std::string& text) {
  if (GameObject* g = o.get())
    if (auto* l = g->find("Label") ? g->find("Label")->getComponent<TextLabel>() : g->getComponent<TextLabel>())
      l->setText(text);
}

SoundSettings* soundOf(World& w) { return w.system<SoundSettings>(); }

std::string titleOf(World& w, const std::string& build) {
  for (const auto& b : w.availableBuilds())
    if (b.name == build) return b.title;
  // A build that is not listed goes by its plain name.
  return build;
}

}  // namespace

void SettingsMenu::onCreate() {
  for (const auto& b : world().availableBuilds())
    if (b.name != world().build().name) games_.push_back(b.name);
  std::stable_sort(games_.begin(), games_.end(), [this](const std::string& a, const std::string& b) {
    return titleOf(world(), a) < titleOf(world(), b);
  });
  if (canvas) build();
}

void SettingsMenu::build() {
  World& w = world();
  GameObject* root = canvas.get();
  GameObject* title = ui::rect(w, "Title", root, kTop, {0, 30}, {500, 90});
  ui::label(w, title, "Settings", 60, {1, 0.82f, 0.4f, 1});
  ui::button(w, "SettingsBack", root, {0, 0}, {22, 40}, {140, 64}, "Back", 30, kGrey, [this] { Back(); });

  GameObject* sound = ui::button(w, "SoundToggle", root, kTop, {0, 150}, {440, 90}, "", 40, kBlue, [this] {
    // Without a sound system the press changes nothing and the label is redrawn as it was.
    if (auto* s = soundOf(world())) s->setSoundOn(world(), !SoundSettings::soundOn(world()));
    showSound();
  });
  soundLabel_ = ObjectRef(sound);
  GameObject* volumeText = ui::rect(w, "VolumeText", root, kTop, {0, 262}, {600, 44});
  volumeLabel_ = ObjectRef(ui::label(w, volumeText, "", 32));
  GameObject* slider = ui::rect(w, "Volume", root, kTop, {0, 316}, {520, 56});
  auto* s = slider->addComponent<Slider>();
  // The starting value goes in silently and before the listener is attached, so opening the screen
  // does not write the volume back.
  s->setValueWithoutNotify(SoundSettings::volume(w));
  s->addListener([this](float v) {
    if (auto* sys = soundOf(world())) sys->setVolume(world(), v);
    showSound();
  });
  volume_ = ObjectRef(slider);

  GameObject* heading = ui::rect(w, "ResetHeading", root, kTop, {0, 400}, {640, 50});
  ui::label(w, heading, "Reset progress", 36, {0.8f, 0.84f, 0.93f, 1});
  for (std::size_t i = 0; i < games_.size(); ++i) {
    const std::string build = games_[i];
    float x = i % 2 == 0 ? -170.0f : 170.0f;
    // Two columns, 84 pixels a row: the game with i = 3 lands at x 170, y 462 + 84 = 546.
    float y = 462 + static_cast<float>(i / 2) * 84;
    ui::button(w, "Reset." + build, root, kTop, {x, y}, {320, 70}, titleOf(w, build), 26, kGrey,
               [this, build] { ask({build}, titleOf(world(), build)); });
  }
  // The row count rounds up: 5 games fill 3 rows, so this button stands at 462 + 252 + 10 = 724.
  float below = 462 + static_cast<float>((games_.size() + 1) / 2) * 84 + 10;
  ui::button(w, "ResetAll", root, kTop, {0, below}, {440, 76}, "Reset all games", 32, kRed,
             [this] { ask(games_, "all games"); });

  // The confirmation covers the screen, so nothing behind it can be pressed.
  GameObject* panel = w.createObject("Confirm", root);
  panel->addComponent<UIRect>()->stretch = true;
  panel->addComponent<UIImage>()->color = {0.03f, 0.04f, 0.07f, 0.85f};
  GameObject* text = ui::rect(w, "ConfirmText", panel, {0.5f, 0.5f}, {0, -140}, {640, 360});
  confirmText_ = ObjectRef(ui::label(w, text, "", 32));
  ui::button(w, "ConfirmYes", panel, {0.5f, 0.5f}, {-130, 120}, {220, 90}, "Reset", 36, kRed, [this] { confirm(); });
  ui::button(w, "ConfirmNo", panel, {0.5f, 0.5f}, {130, 120}, {220, 90}, "Cancel", 36, kGrey, [this] { cancel(); });
  panel->setActive(false);
  confirm_ = ObjectRef(panel);
  // The sound labels were made with empty text, so they are filled once both exist.
  showSound();
}

void SettingsMenu::showSound() {
  bool on = SoundSettings::soundOn(world());
  setText(soundLabel_, on ? "Sound: on" : "Sound: off");
  // Rounded, not cut: 0.456 shows as 46%.
  int percent = static_cast<int>(std::lround(SoundSettings::volume(world()) * 100));
  if (GameObject* l = volumeLabel_.get())
    l->getComponent<TextLabel>()->setText("Volume " + std::to_string(percent) + "%" + (on ? "" : " (sound off)"));
}

void SettingsMenu::ask(const std::vector<std::string>& builds, const std::string& what) {
  pending_ = builds;
  // Games share keys, and a set names each once, in sorted order. For the road alone the list
  // reads ActiveCar, Car, CarOwned, HighScore, TotalCoins, best.road, since capitals sort first.
  std::set<std::string> keys;
  for (const std::string& b : builds)
    for (const std::string& k : progressKeys(b)) keys.insert(k);
  std::string text = "Reset " + what + "?\nThis deletes";
  std::string list;
  for (const std::string& k : keys) list += (list.empty() ? " " : ", ") + k;
  text += list + ".";
  // Only a single game's reset can touch a game the player did not pick; resetting all takes every
  // listed game anyway.
  if (builds.size() == 1) {
    std::vector<std::string> sharing = buildsSharingKeys(builds.front(), games_);
    if (!sharing.empty()) {
      std::string names;
      for (const std::string& s : sharing) names += (names.empty() ? "" : ", ") + titleOf(world(), s);
      text += "\nShared with " + names + ": their progress in those keys is reset too.";
    }
  }
  if (GameObject* t = confirmText_.get()) t->getComponent<TextLabel>()->setText(text);
  if (GameObject* p = confirm_.get()) p->setActive(true);
}

void SettingsMenu::confirm() {
  // Worked out from the pending builds just as ask did for its text, so the keys deleted are the
  // keys named.
  std::set<std::string> keys;
  for (const std::string& b : pending_)
    for (const std::string& k : progressKeys(b)) keys.insert(k);
  for (const std::string& k : keys) world().store().deleteKey(k);
  world().log().info("reset " + std::to_string(pending_.size()) + " game(s): " + std::to_string(keys.size()) + " key(s)");
  // This empties pending_, so it has to come after the log line that counts the builds.
  cancel();
}

void SettingsMenu::cancel() {
  pending_.clear();
  if (GameObject* p = confirm_.get()) p->setActive(false);
}

void SettingsMenu::Back() {
  if (GameObject* p = confirm_.get(); p && p->activeSelf()) {
    cancel();  // back closes the question first, as it closes an ad
    return;
  }
  world().loadScene(hubScene);
}

void registerSettingsComponents(ComponentRegistry& registry) {
  registry.add<SettingsMenu>("SettingsMenu")
      .field("canvas", &SettingsMenu::canvas)
      .field("hubScene", &SettingsMenu::hubScene)
      .handler("Back", &SettingsMenu::Back);
}

}  // namespace engine
