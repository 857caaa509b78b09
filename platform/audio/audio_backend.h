// Where sound goes: the SDL_mixer backend on a device, the silent backend headless.
// Voices are small integer ids; 0 is never a voice.
#pragma once

#include <string>

#include "platform/audio/audio_clip.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts the clip; `volume` 0..1 is the source's own, under the listener volume.
  // Returns the voice, or 0 when it cannot play (no such file, no free channel).
  virtual int play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void stop(int voice) = 0;
  virtual bool isPlaying(int voice) const = 0;
  virtual void setVoiceVolume(int voice, float volume) = 0;
  // The listener volume 0..1, applied to every voice.
  virtual void setListenerVolume(float volume) = 0;
  // Holds every voice sounding now, and the music, where they are; false lets them go on.
  // A clip started while paused plays (a click on the pause panel is heard).
  virtual void setPaused(bool /*paused*/) {}
  // Once a frame, with real seconds.
  virtual void tick(float /*unscaledSeconds*/) {}
};

}  // namespace engine
