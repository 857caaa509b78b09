// AudioSource: plays a clip at its volume under the world's listener volume.
// Without an audio system in the world (some unit tests) a play is only counted.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioClip clip;
  float volume = 1;  // 0..1
  bool loop = false;
  bool playOnAwake = false;  // play when the object is first enabled

  void setClip(AudioClip c) { clip = std::move(c); }
  // Starts the clip from its beginning (a voice of this source still sounding stops).
  void play();
  // Starts the clip as an extra voice, leaving any sounding one alone.
  void playOneShot(const AudioClip& c);
  void stop();
  bool isPlaying() const;
  void setVolume(float v);
  // Plays asked of this source so far, whether or not any backend sounded them.
  int playCount() const { return plays_; }

  void onEnable() override;
  void onDisable() override;

 private:
  int voice_ = 0;
  int plays_ = 0;
  bool awoken_ = false;
};

}  // namespace engine
