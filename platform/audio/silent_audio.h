// SilentAudio: the headless audio backend. It plays nothing but keeps the books:
// how many plays each clip got, and which voices are still "sounding" (for the
// clip's length in real time, or until stopped when looping) or held by a pause.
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
  // Held voices keep what they have left to play until let go.
  void setPaused(bool paused) override;
  void tick(float unscaledSeconds) override;

  // Every play so far, and per clip name.
  int playCount() const { return plays_; }
  int playCount(const std::string& clipName) const;
  // The plays nobody would have heard: listener or clip volume 0 (the sound is muted).
  int silentPlayCount() const { return silentPlays_; }
  float listenerVolume() const { return listenerVolume_; }
  // Whether the backend holds its sounds (the game is paused), the voices sounding (held
  // ones included) and those held.
  bool paused() const { return paused_; }
  int soundingCount() const { return static_cast<int>(voices_.size()); }
  int heldCount() const;
  // The clip names of the latest plays (up to kPlayedKept), oldest first.
  const std::vector<std::string>& played() const { return played_; }
  static constexpr std::size_t kPlayedKept = 1000;  // long soak runs must not grow without end

 private:
  struct Sounding {
    float remaining;  // seconds; ignored when looping
    bool loop;
    float volume;
    bool held = false;  // by a pause
  };
  std::map<int, Sounding> voices_;
  std::map<std::string, int> perClip_;
  std::vector<std::string> played_;
  int plays_ = 0;
  int silentPlays_ = 0;
  int nextVoice_ = 1;
  float listenerVolume_ = 1;
  bool paused_ = false;
};

}  // namespace engine
