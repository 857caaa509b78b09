// Built-in sound clips, synthesized in memory as 16-bit mono WAV data:
//   "click" (UI tap), "cut" (a tile cut off), "coin", "hit", "jump", "shoot",
//   "win", "lose".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr int kSynthSampleRate = 22050;  // samples per second

bool isBuiltinClip(std::string_view name);
// Every built-in clip's name, comma-separated, for messages.
std::string builtinClipNames();
// The clip as a complete WAV file image; empty if there is no clip of that name.
std::vector<std::uint8_t> synthesizeWav(std::string_view name);
// Length in seconds; 0 if there is no clip of that name.
float builtinClipSeconds(std::string_view name);
// Length in seconds of a PCM WAV file's bytes, read from its header; 0 if it cannot be read.
float wavSeconds(std::string_view wav);

}  // namespace engine
