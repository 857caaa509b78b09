// AudioClip: the sound an AudioSource plays: a WAV file inside the asset folder, or a
// clip synthesized at run time by name ("click", "cut", "coin", ...; see clip_synth.h),
// so the build carries no recorded sound it would have to download.
// In a scene a clip is a string: a built-in name, else a path inside the asset folder.
#pragma once

#include <string>

#include "platform/data/registry.h"

namespace engine {

struct AudioClip {
  std::string builtin;  // a synthesized clip's name, or empty
  AssetPath file;       // a WAV file, or empty
  bool empty() const { return builtin.empty() && file.empty(); }
  // What the clip is called in logs and play counters.
  std::string name() const { return builtin.empty() ? file.relative : builtin; }
  bool operator==(const AudioClip& o) const {
    return builtin == o.builtin && file == o.file;
  }
  static AudioClip named(std::string builtinName) { return {std::move(builtinName), {}}; }
};

template <>
struct FieldCodec<AudioClip> {
  static void read(const Json& j, AudioClip& out, FieldContext& ctx);
};

}  // namespace engine
