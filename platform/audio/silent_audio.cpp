/*
 * Does a sound device's accounting without the device. play records the request and opens a voice
 * with the clip's length, tick counts that down, and the voice leaves voices_ once it runs out or
 * is stopped. Ids start at 1, so 0 can mean that nothing was played.
 */
#include "platform/audio/silent_audio.h"

#include "platform/audio/clip_synth.h"

namespace engine {

int SilentAudio::play(const AudioClip& clip, float volume, bool loop) {
  if (clip.empty()) return 0;
  ++plays_;
  if (listenerVolume_ <= 0 || volume <= 0) ++silentPlays_;
  ++perClip_[clip.name()];
  // At 1000 names the oldest 500 go in one erase, so the rest shift once in 500 plays, not on
  // each.
  if (played_.size() >= kPlayedKept)
    played_.erase(played_.begin(), played_.begin() + kPlayedKept / 2);
  played_.push_back(clip.name());
  float seconds =
      clip.builtin.empty() ? wavSeconds(clip.file.read().value_or("")) : builtinClipSeconds(clip.builtin);
  int id = nextVoice_++;
  voices_[id] = {seconds, loop, volume};
  return id;
}

void SilentAudio::stop(int voice) { voices_.erase(voice); }

bool SilentAudio::isPlaying(int voice) const { return voices_.count(voice) > 0; }

void SilentAudio::setVoiceVolume(int voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void SilentAudio::setPaused(bool paused) {
  paused_ = paused;
  // As SDL_mixer's pause: what sounds now holds; a voice started later is not held.
  for (auto& [id, s] : voices_) s.held = paused;
}

int SilentAudio::heldCount() const {
  int n = 0;
  for (const auto& [id, s] : voices_) n += s.held ? 1 : 0;
  return n;
}

void SilentAudio::tick(float dt) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Sounding& s = it->second;
    if (!s.loop && !s.held) s.remaining -= dt;
    // erase returns the next voice, so removing during the walk is valid.
    it = (!s.loop && s.remaining <= 0) ? voices_.erase(it) : std::next(it);
  }
}

int SilentAudio::playCount(const std::string& clipName) const {
  auto it = perClip_.find(clipName);
  return it == perClip_.end() ? 0 : it->second;
}

}  // namespace engine
