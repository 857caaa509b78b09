#include "platform/audio/sdl_mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/alsa_quiet.h"
#include "platform/audio/clip_synth.h"
#include "platform/core/log.h"
#include "platform/core/math.h"

namespace engine {

namespace {
constexpr int kChannels = 32;

// The drivers this SDL was built with, for a driver name it does not know.
std::string driverNames() {
  std::string names;
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
    names += (names.empty() ? "" : ", ") + std::string(SDL_GetAudioDriver(i));
  return names;
}

}  // namespace

MixerAudio::MixerAudio(Log& log) : log_(log) {
  // SDL picks the driver: the one SDL_AUDIODRIVER names (a comma-separated list is tried in
  // order), else the first of its own that starts. Of those, only ALSA's library writes to
  // stderr by itself; SDL's error says what failed.
  quietAlsaDiagnostics();
  std::string why;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    if (const char* asked = SDL_GetHint(SDL_HINT_AUDIODRIVER); asked && *asked)
      why += "; SDL_AUDIODRIVER may name " + driverNames();
  } else if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (!why.empty()) {
    log_.warning("audio: no sound device (" + why + "); running silent");
    return;
  }
  open_ = true;
  channels_.resize(Mix_AllocateChannels(kChannels));
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  // Sounds are halted before their chunks are freed, and chunks are freed before the mixer closes.
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunkFor(const AudioClip& clip) {
  std::string key = clip.builtin.empty() ? "file:" + clip.file.relative : "builtin:" + clip.builtin;
  if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (!clip.builtin.empty()) {
    std::vector<std::uint8_t> wav = synthesizeWav(clip.builtin);
    if (!wav.empty())
      chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  } else {
    // Mix_LoadWAV_RW decodes the whole clip at once, so the bytes need not outlive it.
    if (std::optional<std::string> bytes = clip.file.read())
      chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    else
      SDL_SetError("no such file in %s", clip.file.source ? clip.file.source->where().c_str() : "the assets");
  }
  if (!chunk) log_.warning("sound \"" + clip.name() + "\" cannot be loaded: " + Mix_GetError());
  chunks_[key] = chunk;
  return chunk;
}

int MixerAudio::play(const AudioClip& clip, float volume, bool loop) {
  if (!open_ || clip.empty()) return 0;
  Mix_Chunk* chunk = chunkFor(clip);
  if (!chunk) return 0;
  int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (ch < 0 || ch >= static_cast<int>(channels_.size())) return 0;  // every channel busy
  // A channel held by a pause would keep a new sound silent too.
  if (paused_) Mix_Resume(ch);
  int voice = nextVoice_++;
  channels_[ch] = {voice, volume};
  applyVolume(ch);
  return voice;
}

int MixerAudio::channelOf(int voice) const {
  if (voice == 0) return -1;
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].voice == voice) return static_cast<int>(i);
  return -1;
}

void MixerAudio::stop(int voice) {
  int ch = channelOf(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  channels_[ch].voice = 0;
}

bool MixerAudio::isPlaying(int voice) const {
  int ch = channelOf(voice);
  // A sound that ended by itself keeps its id in the table until the channel is reused, so the
  // mixer must be asked too.
  return ch >= 0 && Mix_Playing(ch);
}

void MixerAudio::setVoiceVolume(int voice, float volume) {
  int ch = channelOf(voice);
  if (ch < 0) return;
  channels_[ch].volume = volume;
  applyVolume(ch);
}

void MixerAudio::setListenerVolume(float volume) {
  if (volume == listener_) return;
  listener_ = volume;
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].voice) applyVolume(static_cast<int>(i));
}

void MixerAudio::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (!open_) return;
  // Every channel (-1) and the music hold where they are, and go on from there.
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

void MixerAudio::applyVolume(int ch) {
  // Adding 0.5 rounds to the nearest step: 0.7 under a listener volume of 0.8 is 0.56, or 71.68 of
  // 128, set as 72.
  Mix_Volume(ch,
             static_cast<int>(clamp01(channels_[ch].volume * listener_) * MIX_MAX_VOLUME + 0.5f));
}

}  // namespace engine
