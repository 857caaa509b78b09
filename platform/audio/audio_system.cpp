/*
 * Ties one audio backend to a world. Installing first gives the backend the world's current volume
 * and pause state; after that, the system's hooks pass on changes.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/silent_audio.h"
#include "platform/core/world.h"

namespace engine {

void AudioSystem::afterInput(World& world) {
  backend_->setListenerVolume(world.listenerVolume());
  backend_->tick(world.time().unscaledDeltaTime());
}

void AudioSystem::pausedChanged(World& world) { backend_->setPaused(world.paused()); }

AudioBackend& installAudio(World& world, std::unique_ptr<AudioBackend> backend) {
  if (auto* s = world.system<AudioSystem>()) return s->backend();
  if (!backend) backend = std::make_unique<SilentAudio>();
  backend->setListenerVolume(world.listenerVolume());
  backend->setPaused(world.paused());
  auto sys = std::make_unique<AudioSystem>(std::move(backend));
  // Taken before sys is moved into the world; the move hands over the pointer, not the object, so
  // the reference holds.
  AudioBackend& b = sys->backend();
  world.addSystem(std::move(sys));
  return b;
}

AudioBackend* audioOf(World& world) {
  auto* s = world.system<AudioSystem>();
  return s ? &s->backend() : nullptr;
}

}  // namespace engine
