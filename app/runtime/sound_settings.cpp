/*
 * Keeps the stored sound settings and the world's listener volume in step: apply pushes the
 * store's value out and remembers it in applied_, against which afterInput detects changes made
 * elsewhere.
 */
#include "app/runtime/sound_settings.h"

#include <cmath>

#include "platform/core/world.h"

namespace engine {

namespace {
int percent(float v) { return static_cast<int>(std::lround(clamp01(v) * 100)); }
}  // namespace

bool SoundSettings::soundOn(World& world) {
  return !world.store().hasKey(kOnKey) || world.store().getInt(kOnKey) != 0;
}

float SoundSettings::volume(World& world) {
  if (!world.store().hasKey(kVolumeKey)) return 1;
  return clamp01(static_cast<float>(world.store().getInt(kVolumeKey)) / 100.0f);
}

// Sound off applies 0 but leaves the saved percent alone, so switching it on again restores the
// volume.
void SoundSettings::apply(World& world) {
  applied_ = soundOn(world) ? volume(world) : 0.0f;
  world.setListenerVolume(applied_);
}

void SoundSettings::setSoundOn(World& world, bool on) {
  world.store().setInt(kOnKey, on ? 1 : 0);
  apply(world);
}

void SoundSettings::setVolume(World& world, float v) {
  world.store().setInt(kVolumeKey, percent(v));
  apply(world);
}

void SoundSettings::afterInput(World& world) {
  // Negative means nothing was applied yet; without this the world's starting volume could be
  // saved as the player's.
  if (applied_ < 0) apply(world);
  float now = world.listenerVolume();
  if (std::fabs(now - applied_) < 0.5f / 100) return;
  // A game's own control moved the volume: that is the player's volume now, heard.
  world.store().setInt(kVolumeKey, percent(now));
  // Otherwise a saved mute would silence the raised volume at the next apply.
  if (now > 0) world.store().setInt(kOnKey, 1);
  applied_ = now;
}

}  // namespace engine
