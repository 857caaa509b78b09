/*
 * Turns a scene's clip value into an AudioClip and registers AudioSource's scene fields, with the
 * volume held to a declared range.
 */
#include "platform/audio/audio_components.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/clip_synth.h"
#include "platform/data/registry.h"

namespace engine {

void FieldCodec<AudioClip>::read(const Json& j, AudioClip& out, FieldContext& ctx) {
  if (j.is_null()) {
    out = {};
    return;
  }
  if (!j.is_string()) detail::typeError("a built-in clip name or a WAV path", j);
  std::string s = j.get<std::string>();
  // Built-in names are tried first, so they win over a file of the same name.
  if (isBuiltinClip(s)) {
    out = AudioClip::named(s);
    return;
  }
  try {
    out = AudioClip{{}, ctx.asset(s)};
  } catch (const DataError&) {
    // A bare word was meant as a built-in name, not a file.
    if (s.find_first_of("/.") == std::string::npos)
      throw DataError("no built-in clip \"" + s + "\" (built-in: " + builtinClipNames() + ")");
    // A value with a slash or dot, such as "sfx/hit.wav", was meant as a path, so the asset error
    // goes on unchanged.
    throw;
  }
}

void registerAudioComponents(ComponentRegistry& r) {
  r.add<AudioSource>("AudioSource")
      .field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume, ranges::kVolume)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake);
}

}  // namespace engine
