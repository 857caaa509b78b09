/*
 * Plays clips through the world's audio backend, remembering in voice_ the one voice that stop,
 * isPlaying and setVolume act on. The backend is looked up on each call, and without one the plays
 * are still counted.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/core/world.h"

namespace engine {

void AudioSource::play() {
  AudioBackend* audio = audioOf(world());
  if (audio && voice_) audio->stop(voice_);
  voice_ = 0;
  if (clip.empty()) {
    world().log().warning("audio source on \"" + gameObject().path() + "\" has no clip");
    return;
  }
  ++plays_;
  if (audio) voice_ = audio->play(clip, clamp01(volume), loop);
}

void AudioSource::playOneShot(const AudioClip& c) {
  if (c.empty()) return;
  ++plays_;
  // The returned voice is dropped, so a later stop() or setVolume() does not reach this sound.
  if (AudioBackend* audio = audioOf(world())) audio->play(c, clamp01(volume), false);
}

void AudioSource::stop() {
  if (AudioBackend* audio = audioOf(world()); audio && voice_) audio->stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const {
  AudioBackend* audio = audioOf(world());
  return audio && voice_ && audio->isPlaying(voice_);
}

void AudioSource::setVolume(float v) {
  volume = clamp01(v);
  if (AudioBackend* audio = audioOf(world()); audio && voice_)
    audio->setVoiceVolume(voice_, volume);
}

void AudioSource::onEnable() {
  if (playOnAwake && !awoken_) play();
  // Set even when nothing played, so switching playOnAwake on after the first enable starts
  // nothing.
  awoken_ = true;
}

// A source that goes away (hidden, destroyed, scene unloaded) stops its sound.
void AudioSource::onDisable() { stop(); }

}  // namespace engine
