/*
 * Checks sound sources against a silent backend that counts plays and tracks how long each voice
 * lasts, so no sound device is needed. Most tests build a World, install the backend, start
 * sources and step the world by sixtieths of a second, then compare what is still playing with the
 * clip's length. The built-in clips are also synthesized and read back as WAV data. The last part
 * writes a scene and a WAV file to a temporary folder and loads them through the scene loader, so
 * that clip names are resolved as they are for a scene on disk.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/audio_components.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clip_synth.h"
#include "platform/audio/silent_audio.h"
#include "platform/core/world.h"
#include "platform/data/scene_loader.h"
#include "tests/support/test_folder.h"

namespace engine::test {
namespace {

// Steps of a fixed 1/60 s turn clip lengths into frame counts: a clip of 0.14 s still plays after
// 8 frames (0.133 s) and has ended after 9 (0.15 s).
void frames(World& w, int n) {
  for (int i = 0; i < n; ++i) w.runFrame(1.0f / 60, false);
}

// The cast is unchecked, so installAudio must give the silent backend here.
SilentAudio& silentAudio(World& w) { return static_cast<SilentAudio&>(installAudio(w)); }

TEST(AudioSource, PlaysAreCountedAndLastTheClipsLengthInRealTime) {
  World w;
  SilentAudio& audio = silentAudio(w);
  auto* src = w.createObject("Stack")->addComponent<AudioSource>();
  src->setClip(AudioClip::named("cut"));
  w.time().setTimeScale(0);  // sounds run in real time, even while the game is frozen
  src->play();
  src->play();  // restarts: one voice, two plays
  EXPECT_EQ(audio.playCount(), 2);
  EXPECT_EQ(audio.playCount("cut"), 2);
  EXPECT_EQ(src->playCount(), 2);
  EXPECT_TRUE(src->isPlaying());
  frames(w, 6);  // 0.1 s < 0.14 s
  EXPECT_TRUE(src->isPlaying());
  // Ten frames in all, about 0.167 s, which is past the clip's 0.14 s counted from the second
  // play.
  frames(w, 4);
  EXPECT_FALSE(src->isPlaying());
}

// A paused world holds what sounds: a held voice keeps what it has left to play however
// long the pause lasts, one started during the pause (a click on the panel) plays and
// ends, and resumed, the held ones go on from where they were.
TEST(AudioSource, APausedWorldHoldsItsSoundsUntilItResumes) {
  World w;
  SilentAudio& audio = silentAudio(w);
  auto* cut = w.createObject("Stack")->addComponent<AudioSource>();
  cut->setClip(AudioClip::named("cut"));  // 0.14 s
  auto* click = w.createObject("Button")->addComponent<AudioSource>();
  click->setClip(AudioClip::named("click"));  // 0.04 s
  cut->play();
  // Plays 0.05 s of the cut and leaves 0.09 s to be held.
  frames(w, 3);
  w.setPaused(true);
  EXPECT_TRUE(audio.paused()) << "at once, not at the next frame";
  EXPECT_EQ(audio.heldCount(), 1);
  click->play();
  // One second: far more than the click's 0.04 s, so it must end, and more than the cut's
  // remaining 0.09 s, so only being held can keep that one alive.
  frames(w, 60);
  EXPECT_TRUE(cut->isPlaying()) << "held a second, more than it had left";
  EXPECT_FALSE(click->isPlaying()) << "a sound of the pause is not held";
  EXPECT_EQ(audio.heldCount(), 1);
  w.setPaused(false);
  EXPECT_FALSE(audio.paused());
  EXPECT_EQ(audio.heldCount(), 0);
  frames(w, 4);  // 0.05 + 0.07 s of 0.14 s
  EXPECT_TRUE(cut->isPlaying()) << "it goes on from where it was held";
  // Nine unpaused frames in all make 0.15 s, just past the clip's end. The 60 paused frames count
  // for nothing.
  frames(w, 2);
  EXPECT_FALSE(cut->isPlaying());
}

TEST(AudioSource, LoopingSoundsPlayUntilStoppedOrHidden) {
  World w;
  silentAudio(w);
  auto* src = w.createObject("Music")->addComponent<AudioSource>();
  src->clip = AudioClip::named("win");
  src->loop = true;
  src->play();
  frames(w, 120);
  EXPECT_TRUE(src->isPlaying());
  // Hiding the object ends the voice at once; no frame runs before the check.
  src->gameObject().setActive(false);
  EXPECT_FALSE(src->isPlaying());
}

TEST(AudioSource, PlayOnAwakePlaysOnceWhenFirstEnabled) {
  World w;
  SilentAudio& audio = silentAudio(w);
  GameObject* o = w.createObject("Ambience");
  // Hidden before the source is added, so that the clip and playOnAwake are set before the source
  // is first enabled.
  o->setActive(false);
  auto* src = o->addComponent<AudioSource>();
  src->clip = AudioClip::named("click");
  src->playOnAwake = true;
  EXPECT_EQ(audio.playCount(), 0) << "inactive: not awake yet";
  o->setActive(true);
  // Enabling it a second time must not play it again, hence a count of 1 and not 2.
  o->setActive(false);
  o->setActive(true);
  EXPECT_EQ(audio.playCount(), 1);
}

TEST(AudioSource, ListenerVolumeReachesTheBackendEachFrame) {
  World w;
  SilentAudio& audio = silentAudio(w);
  w.setListenerVolume(0.25f);
  frames(w, 1);
  EXPECT_EQ(audio.listenerVolume(), 0.25f);
  // Above the range, so the backend must receive it clamped to 1.
  w.setListenerVolume(3);
  frames(w, 1);
  EXPECT_EQ(audio.listenerVolume(), 1.0f);
}

TEST(AudioSource, WithoutAClipOrWithoutAnAudioSystemNothingBreaks) {
  World w;
  std::vector<std::string> warnings;
  w.log().addSink([&](LogLevel l, std::string_view t) {
    if (l == LogLevel::Warning) warnings.emplace_back(t);
  });
  auto* src = w.createObject("Mute")->addComponent<AudioSource>();
  src->play();
  // The play without a clip warns and is not counted: after the second play below, the source's
  // count is 1, not 2.
  EXPECT_EQ(warnings.size(), 1u);
  src->clip = AudioClip::named("click");
  src->play();  // no audio system: counted, silent
  EXPECT_EQ(src->playCount(), 1);
  EXPECT_FALSE(src->isPlaying());
}

TEST(ClipSynth, BuiltInClipsAreWellFormedWavFiles) {
  for (const char* name : {"click", "cut", "coin", "hit", "jump", "shoot", "win", "lose"}) {
    auto wav = synthesizeWav(name);
    // A plain WAV header takes 44 bytes, so anything longer carries samples.
    ASSERT_GT(wav.size(), 44u) << name;
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_NEAR(wavSeconds(std::string(wav.begin(), wav.end())), builtinClipSeconds(name), 1e-3) << name;
    bool sounds = false;
    // Walks the 16-bit samples two bytes at a time; one byte that is not zero is enough to prove
    // the clip is not silence.
    for (std::size_t i = 44; i + 1 < wav.size(); i += 2)
      if (wav[i] | wav[i + 1]) sounds = true;
    EXPECT_TRUE(sounds) << name << " is silent";
  }
  // An unknown name gives no bytes at all.
  EXPECT_TRUE(synthesizeWav("trumpet").empty());
}

class AudioScene : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = testFolder("minigames-audio");
    std::filesystem::create_directories(root_ / "scenes");
    std::filesystem::create_directories(root_ / "sounds");
    auto wav = synthesizeWav("coin");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(root_ / "sounds" / "coin.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    registerAudioComponents(registry_);
    loader_ = std::make_unique<JsonSceneLoader>(registry_, root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  // Replaces the scene file and returns the loader's complaints about it; an empty list means it
  // was accepted.
  std::vector<std::string> write(const std::string& json) {
    std::ofstream(root_ / "scenes" / "demo.json") << json;
    return loader_->check({"Demo", "scenes/demo.json"});
  }
  std::filesystem::path root_;
  // Declared before loader_, which is built from it, so it is destroyed after it.
  ComponentRegistry registry_;
  std::unique_ptr<JsonSceneLoader> loader_;
};

TEST_F(AudioScene, ClipsAreBuiltInNamesOrWavFilesInTheAssetFolder) {
  EXPECT_TRUE(write(R"({"scene": "Demo", "objects": [
    {"name": "Stack", "components": [{"type": "AudioSource", "clip": "cut", "volume": 0.5}]},
    {"name": "Coin", "components": [{"type": "AudioSource", "clip": "sounds/coin.wav",
      "playOnAwake": true, "loop": false}]}]})")
                  .empty());
  World w;
  // Installed before the scene loads, because the coin plays during loading and would otherwise
  // miss the backend's count.
  SilentAudio& audio = silentAudio(w);
  w.setBuild({"demo", "Demo", {{"Demo", "scenes/demo.json"}}, "Demo"}, loader_.get());
  ASSERT_TRUE(w.loadSceneNow("Demo"));
  auto* stack = w.findObject("Stack")->getComponent<AudioSource>();
  EXPECT_EQ(stack->clip.builtin, "cut");
  EXPECT_EQ(stack->volume, 0.5f);
  EXPECT_EQ(audio.playCount("sounds/coin.wav"), 1) << "played on awake";
  auto* coin = w.findObject("Coin")->getComponent<AudioSource>();
  EXPECT_TRUE(coin->isPlaying()) << "lasts the WAV file's length";

  auto errors = write(R"({"scene": "Demo", "objects": [
    {"name": "Stack", "components": [{"type": "AudioSource", "clip": "sounds/missing.wav"}]}]})");
  // A missing file is reported by the check, before any play, and the message names the field at
  // fault.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("clip"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace engine::test
