// The collection's sound, kept in the store and applied to every game as the world's
// listener volume: "sound.on" (missing: on) and "sound.volume" (percent, missing: 100).
// A game's own volume control (the stacking game's slider) sets the listener volume; the
// next frame finds it changed and keeps it too, so every volume the player chose, here
// or there, outlives the session.
#pragma once

#include "platform/core/world_system.h"

namespace engine {

class SoundSettings final : public WorldSystem {
 public:
  static constexpr const char* kOnKey = "sound.on";
  static constexpr const char* kVolumeKey = "sound.volume";

  // What the store says, 0..1 and on or off.
  static bool soundOn(World& world);
  static float volume(World& world);
  // Saves and applies at once.
  void setSoundOn(World& world, bool on);
  void setVolume(World& world, float volume);
  // Applies what the store holds (the run starts, another window may have changed it).
  void apply(World& world);

  void afterInput(World& world) override;
  int order() const override { return 50; }  // after the UI's handlers

 private:
  float applied_ = -1;
};

}  // namespace engine
