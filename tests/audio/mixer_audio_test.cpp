// The SDL_mixer backend on SDL's "dummy" audio driver: no sound card needed.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include "platform/data/memory_asset_source.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/sdl_mixer_audio.h"
#include "platform/core/world.h"

namespace engine::test {
namespace {

TEST(MixerAudio, PlaysBuiltInClipsAndRefusesMissingFiles) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  World w;
  std::vector<std::string> warnings;
  w.log().addSink([&](LogLevel l, std::string_view t) {
    if (l == LogLevel::Warning) warnings.emplace_back(t);
  });
  auto backend = std::make_unique<MixerAudio>(w.log());
  ASSERT_TRUE(backend->available()) << (warnings.empty() ? "" : warnings[0]);
  installAudio(w, std::move(backend));

  auto* src = w.createObject("Stack")->addComponent<AudioSource>();
  src->clip = AudioClip::named("win");
  src->play();
  EXPECT_TRUE(src->isPlaying());
  src->stop();
  EXPECT_FALSE(src->isPlaying());

  src->loop = true;
  src->play();
  w.setListenerVolume(0.2f);
  w.runFrame(1.0f / 60, false);  // the listener volume reaches the mixer; nothing breaks
  EXPECT_TRUE(src->isPlaying());

  src->loop = false;
  src->clip = AudioClip{{}, {"sounds/none.wav", std::make_shared<MemoryAssetSource>()}};
  src->play();
  EXPECT_FALSE(src->isPlaying());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("sounds/none.wav"), std::string::npos) << warnings[0];
  src->play();
  EXPECT_EQ(warnings.size(), 1u) << "a clip that failed is reported once";
}

// The world's pause holds the mixer's channels (Mix_Pause) and resume lets them go on; a
// sound started during the pause plays.
TEST(MixerAudio, APausedWorldHoldsItsChannels) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  World w;
  auto backend = std::make_unique<MixerAudio>(w.log());
  ASSERT_TRUE(backend->available());
  installAudio(w, std::move(backend));
  auto* win = w.createObject("Win")->addComponent<AudioSource>();
  win->clip = AudioClip::named("win");
  win->loop = true;
  auto* click = w.createObject("Click")->addComponent<AudioSource>();
  click->clip = AudioClip::named("click");
  click->loop = true;
  win->play();
  ASSERT_EQ(Mix_Paused(-1), 0);
  // SDL_mixer marks a held channel with the time in milliseconds since SDL started, and 0
  // reads as not held: a pause in SDL's first millisecond would not show.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  w.setPaused(true);
  EXPECT_EQ(Mix_Paused(-1), 1) << "the sounding channel is held";
  EXPECT_TRUE(win->isPlaying()) << "held, not stopped";
  click->play();
  EXPECT_TRUE(click->isPlaying());
  EXPECT_EQ(Mix_Paused(-1), 1) << "a sound of the pause plays";
  w.setPaused(false);
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_TRUE(win->isPlaying());
}

}  // namespace
}  // namespace engine::test
