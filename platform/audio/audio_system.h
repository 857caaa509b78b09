// AudioSystem: holds the world's audio backend, keeps it at the world's listener
// volume, holds its sounds while the world is paused and advances it once a frame.
// AudioSources reach it through the world.
#pragma once

#include <memory>

#include "platform/audio/audio_backend.h"
#include "platform/core/world_system.h"

namespace engine {

class AudioSystem : public WorldSystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}
  void afterInput(World& world) override;
  // A paused game's sounds hold until it resumes.
  void pausedChanged(World& world) override;
  AudioBackend& backend() { return *backend_; }

 private:
  std::unique_ptr<AudioBackend> backend_;
};

// Installs audio into the world; with no backend, the silent one. A second call
// replaces nothing and returns the backend already installed.
AudioBackend& installAudio(World& world, std::unique_ptr<AudioBackend> backend = nullptr);
// The world's audio backend, or null when none is installed.
AudioBackend* audioOf(World& world);

}  // namespace engine
