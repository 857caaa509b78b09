// The collection's settings through the real hub and games: a reset deletes exactly its
// game's keys (shared keys with it, which the question names), behind a confirmation that
// can be declined; sound off and the volume are saved and reach every game, the stacking
// game's own slider included, and what that slider sets is kept too.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/games.h"
#include "app/hub/progress_keys.h"
#include "app/runtime/runtime.h"
#include "app/runtime/sound_settings.h"
#include "platform/ads/ad_test_double.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/silent_audio.h"
#include "platform/render/slider.h"
#include "platform/render/text_label.h"
#include "platform/store/settings_store.h"

namespace engine::test {
namespace {

// The store and the ad double belong to the fixture, not to the runtime, so a test can drop rt_
// and call start() again to play a second run of the program on the same saved keys. An ASSERT
// inside a helper ends only that helper, and the test goes on with the failure recorded.
class Settings : public ::testing::Test {
 protected:
  void start() {
    RuntimeOptions o;
    o.assets = MINIGAMES_SOURCE_DIR;
    o.build = "hub";
    o.ads = &ads_;
    o.store = &store_;
    rt_ = std::make_unique<Runtime>(o, allGames());
    std::string error;
    ASSERT_TRUE(rt_->start(error)) << error;
    rt_->frames(1);
  }
  void click(const std::string& name) {
    std::string error;
    ASSERT_TRUE(rt_->click(name, error)) << error;
    rt_->frames(2);
  }
  void openSettings() {
    click("Settings");
    rt_->frames(1);
    ASSERT_EQ(rt_->world().activeSceneName(), "Settings");
  }
  // Reads the child named Label when the object has one, as a button does, else the object's own
  // label. An object or label that is not found reads as "".
  std::string text(const std::string& name) {
    GameObject* o = rt_->world().findObject(name);
    if (o && o->find("Label")) o = o->find("Label");
    auto* l = o ? o->getComponent<TextLabel>() : nullptr;
    return l ? l->text() : "";
  }
  // The cast is to a reference, so a backend of another kind throws std::bad_cast instead of
  // giving wrong counts.
  SilentAudio& audio() { return dynamic_cast<SilentAudio&>(*audioOf(rt_->world())); }
  // Every key of every game's progress, and keys that are no game's progress.
  void plantEverything() {
    // Each write gets a new number. A key that several games share is simply written again and
    // keeps the last one, which does no harm because the tests compare key names, not values.
    int n = 1;
    for (const auto& b : rt_->world().availableBuilds())
      if (b.name != "hub")
        for (const std::string& k : progressKeys(b.name)) store_.setInt(k, n++);
    store_.setInt(SoundSettings::kVolumeKey, 70);
    store_.setInt("someone.else", 5);
  }
  // A copy of the names, so a caller may delete from the store while looping over the result.
  std::set<std::string> keys() {
    std::set<std::string> out;
    for (const auto& [k, v] : store_.snapshot()) out.insert(k);
    return out;
  }
  AdTestDouble ads_;
  MemoryStore store_;
  // Declared last so that it is destroyed first: the runtime holds pointers to ads_ and store_.
  std::unique_ptr<Runtime> rt_;
};

struct ResetCase {
  const char* control;
  std::set<std::string> deleted;
  const char* sharedWith;  // in the question, or "" for none named
};

TEST_F(Settings, EachResetDeletesExactlyItsKeysOnceConfirmed) {
  const std::vector<ResetCase> cases = {
      {"Reset.pins", {"best.pins"}, ""},
      {"Reset.stack", {"score"}, ""},
      {"Reset.words", {"best.words", "Levels"}, ""},
      {"Reset.turret", {"best.turret", "best.turret.time"}, ""},
      {"Reset.road", {"best.road", "HighScore", "TotalCoins", "CarOwned", "Car", "ActiveCar"}, "Ball Catcher"},
      {"Reset.flight11",
       {"best.flight11", "HighScore", "TutorialOn", "isRunningFirstTime"}, "Missile Escape, Road Rush"},
  };
  start();
  // All cases share one runtime, so each starts by emptying the store and planting it afresh.
  // Otherwise a key deleted by an earlier case, such as HighScore, which both road and flight11
  // delete, would already be gone.
  for (const ResetCase& c : cases) {
    for (const std::string& k : keys()) store_.deleteKey(k);
    plantEverything();
    const std::set<std::string> before = keys();
    openSettings();
    click(c.control);
    EXPECT_NE(text("ConfirmText").find("delete"), std::string::npos) << c.control;
    for (const std::string& k : c.deleted) EXPECT_NE(text("ConfirmText").find(k), std::string::npos) << k;
    if (*c.sharedWith) {
      EXPECT_NE(text("ConfirmText").find("Shared with"), std::string::npos) << c.control;
      // One search for the whole text, so with two games named their order and the comma between
      // them count too.
      EXPECT_NE(text("ConfirmText").find(c.sharedWith), std::string::npos) << text("ConfirmText");
    } else {
      EXPECT_EQ(text("ConfirmText").find("Shared"), std::string::npos) << text("ConfirmText");
    }
    click("ConfirmNo");
    EXPECT_EQ(keys(), before) << c.control << ": declined, nothing goes";
    click(c.control);
    click("ConfirmYes");
    // Compared as whole sets, so a key left behind fails as surely as one deleted in excess. For
    // Reset.pins that is everything planted except best.pins.
    std::set<std::string> expected;
    for (const std::string& k : before)
      if (!c.deleted.count(k)) expected.insert(k);
    EXPECT_EQ(keys(), expected) << c.control;
    click("SettingsBack");
    rt_->frames(1);
    // The next case opens the settings from the hub, so it must really be back there.
    ASSERT_EQ(rt_->world().activeSceneName(), "Hub");
  }
}

TEST_F(Settings, ResetAllKeepsTheSoundAndWhatIsNoGamesProgress) {
  start();
  plantEverything();
  openSettings();
  click("ResetAll");
  click("ConfirmYes");
  // plantEverything() never writes the sound on/off key, so the volume and the foreign key are all
  // that can remain.
  EXPECT_EQ(keys(), (std::set<std::string>{SoundSettings::kVolumeKey, "someone.else"}));
}

TEST_F(Settings, SoundOffIsSavedAndSilencesEveryGame) {
  start();
  openSettings();
  EXPECT_EQ(text("SoundToggle"), "Sound: on");
  click("SoundToggle");
  EXPECT_EQ(text("SoundToggle"), "Sound: off");
  EXPECT_EQ(store_.getInt(SoundSettings::kOnKey), 0);
  EXPECT_EQ(rt_->world().listenerVolume(), 0);
  // A game opened now plays its sounds (the buttons' clicks at least) to nobody.
  std::string error;
  ASSERT_TRUE(rt_->back() == false);
  rt_->frames(2);
  ASSERT_TRUE(rt_->openBuild("pins", error)) << error;
  // Counted from here, so that only the plays made inside the game are compared: if three sounds
  // play, the silent count must rise by three as well.
  const int plays = audio().playCount(), silentBefore = audio().silentPlayCount();
  click("StartButton");
  click("ShootButton");
  rt_->frames(30);
  ASSERT_GT(audio().playCount(), plays);
  EXPECT_EQ(audio().silentPlayCount() - silentBefore, audio().playCount() - plays) << "every play heard at volume 0";

  // The next run starts silent too: the setting is in the store.
  rt_.reset();
  start();
  EXPECT_EQ(rt_->world().listenerVolume(), 0);
  openSettings();
  click("SoundToggle");
  EXPECT_EQ(rt_->world().listenerVolume(), 1);
  // Read after the toggle, so however the toggle's own click was counted, only the Back click is
  // judged.
  const int silent = audio().silentPlayCount();
  click("SettingsBack");
  EXPECT_GT(audio().playCount(), 0);
  EXPECT_EQ(audio().silentPlayCount(), silent) << "sound on again: the Back click is heard";
}

TEST_F(Settings, TheVolumeIsOneWithTheStackingGamesSlider) {
  start();
  openSettings();
  std::string error;
  ASSERT_TRUE(rt_->slide("Volume", 0.4f, error)) << error;
  rt_->frames(1);
  // The store keeps a whole percentage while the listener takes a fraction: 0.4 is saved as 40,
  // and 75 comes back as 0.75 in the next run.
  EXPECT_EQ(store_.getInt(SoundSettings::kVolumeKey), 40);
  EXPECT_FLOAT_EQ(rt_->world().listenerVolume(), 0.4f);
  EXPECT_EQ(text("VolumeText"), "Volume 40%");

  ASSERT_TRUE(rt_->openBuild("stack", error)) << error;
  rt_->frames(2);
  auto* slider = rt_->world().findPath("Canvas/UI_Setting/VolumeSlider")->getComponent<Slider>();
  EXPECT_FLOAT_EQ(slider->value(), 0.4f) << "the stacking game's slider shows the collection's volume";
  // Its own slider moves the volume the collection keeps.
  rt_->post([slider] { slider->setValue(0.75f); });
  rt_->frames(2);
  EXPECT_FLOAT_EQ(rt_->world().listenerVolume(), 0.75f);
  EXPECT_EQ(store_.getInt(SoundSettings::kVolumeKey), 75);
  // This destroys the world that slider points into, so the pointer must not be used below.
  rt_.reset();
  start();
  EXPECT_FLOAT_EQ(rt_->world().listenerVolume(), 0.75f);
}

}  // namespace
}  // namespace engine::test
