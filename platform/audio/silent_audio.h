// SilentAudio: the headless audio backend. It plays nothing but keeps the books:
// how many plays each clip got, and which voices are still "sounding" (for the
// clip's length in real time, or until stopped when looping).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace engine {

class SilentAudio : public AudioBackend {
 public:
  int play(const AudioClip& clip, float volume, bool loop) override;
  void stop(int voice) override;
  bool isPlaying(int voice) const override;
  void setVoiceVolume(int voice, float volume) override;
  void setListenerVolume(float volume) override { listenerVolume_ = volume; }
  void tick(float unscaledSeconds) override;

  // Every play so far, and per clip name.
  int playCount() const { return plays_; }
  int playCount(const std::string& clipName) const;
  // The plays nobody would have heard: listener or clip volume 0 (the sound is muted).
  int silentPlayCount() const { return silentPlays_; }
  float listenerVolume() const { return listenerVolume_; }
  // The clip names of the latest plays (up to kPlayedKept), oldest first.
  const std::vector<std::string>& played() const { return played_; }
  static constexpr std::size_t kPlayedKept = 1000;  // long soak runs must not grow without end

 private:
  struct Sounding {
    float remaining;  // seconds; ignored when looping
    bool loop;
    float volume;
  };
  std::map<int, Sounding> voices_;
  std::map<std::string, int> perClip_;
  std::vector<std::string> played_;
  int plays_ = 0;
  int silentPlays_ = 0;
  int nextVoice_ = 1;
  float listenerVolume_ = 1;
};

}  // namespace engine
