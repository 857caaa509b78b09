// MixerAudio: the audio backend on SDL_mixer. Clips are loaded once and kept; the
// built-in clips are synthesized into memory. Where no device opens it logs one
// warning ("audio: no sound device (why); running silent") and stays silent, never
// failing the game.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;

namespace engine {

class Log;

class MixerAudio : public AudioBackend {
 public:
  explicit MixerAudio(Log& log);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  bool available() const { return open_; }
  int play(const AudioClip& clip, float volume, bool loop) override;
  void stop(int voice) override;
  bool isPlaying(int voice) const override;
  void setVoiceVolume(int voice, float volume) override;
  void setListenerVolume(float volume) override;
  void setPaused(bool paused) override;

 private:
  Mix_Chunk* chunkFor(const AudioClip& clip);
  int channelOf(int voice) const;
  void applyVolume(int channel);

  Log& log_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;  // null: failed once, not retried
  struct Channel {
    int voice = 0;
    float volume = 1;
  };
  std::vector<Channel> channels_;
  int nextVoice_ = 1;
  float listener_ = 1;
  bool paused_ = false;
};

}  // namespace engine
