/*
 * Builds short sounds from a table of parameters and measures WAV lengths. A name is looked up in
 * kVoices; synthesizeWav then writes a 44-byte header and computes each sample as tone mixed with
 * noise under a decaying envelope. wavSeconds goes the other way, walking the chunks of WAV bytes
 * to find the length. No state is kept between calls.
 */
#include "platform/audio/clip_synth.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/core/math.h"

namespace engine {

namespace {

// One clip: a frequency sweep with a decaying envelope, optionally noisy and stepped.
struct Voice {
  std::string_view name;
  float seconds;
  float startHz, endHz;
  float noise;  // 0..1 share of white noise
  int steps;    // >1: the sweep jumps in this many notes (arpeggio)
  float decay;  // envelope decay rate, per second
  bool square;
};

constexpr Voice kVoices[] = {
    {"click", 0.04f, 1500, 1200, 0.0f, 1, 60, false},
    {"cut", 0.14f, 220, 90, 0.55f, 1, 22, false},
    {"coin", 0.18f, 988, 1319, 0.0f, 2, 12, true},
    {"hit", 0.22f, 160, 60, 0.3f, 1, 14, true},
    {"jump", 0.16f, 300, 900, 0.0f, 1, 10, true},
    {"shoot", 0.12f, 1200, 300, 0.1f, 1, 18, true},
    {"win", 0.45f, 523, 1047, 0.0f, 4, 4, true},
    {"lose", 0.55f, 440, 110, 0.0f, 4, 3, true},
};

const Voice* findVoice(std::string_view name) {
  for (const Voice& v : kVoices)
    if (v.name == name) return &v;
  return nullptr;
}

void put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(v & 0xff);
  b.push_back(v >> 8);
}
// WAV numbers are little-endian, so the low byte goes first whatever the host's byte order.
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xff);
}
void putTag(std::vector<std::uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

}  // namespace

bool isBuiltinClip(std::string_view name) { return findVoice(name) != nullptr; }

std::string builtinClipNames() {
  std::string names;
  for (const Voice& v : kVoices) names += (names.empty() ? "" : ", ") + std::string(v.name);
  return names;
}

float builtinClipSeconds(std::string_view name) {
  const Voice* v = findVoice(name);
  return v ? v->seconds : 0;
}

std::vector<std::uint8_t> synthesizeWav(std::string_view name) {
  const Voice* v = findVoice(name);
  if (!v) return {};
  // Rounded down: "win" gives 0.45 × 22050 = 9922 samples, so 19844 data bytes and a RIFF size of
  // 19880, which leaves out the file's first 8 bytes.
  const int n = static_cast<int>(v->seconds * kSynthSampleRate);
  std::vector<std::uint8_t> b;
  b.reserve(44 + n * 2);
  putTag(b, "RIFF");
  put32(b, 36 + n * 2);
  putTag(b, "WAVE");
  putTag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, kSynthSampleRate);
  put32(b, kSynthSampleRate * 2);
  put16(b, 2);
  put16(b, 16);
  putTag(b, "data");
  put32(b, n * 2);
  double phase = 0;
  std::uint32_t noiseState = 0x9e3779b9u;  // fixed seed: the same clip every build
  for (int i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / kSynthSampleRate;
    float progress = t / v->seconds;
    // Four steps give progress 0, 1/3, 2/3 and 1, so "win" plays about 523, 659, 831 and 1047 Hz,
    // the last note landing on endHz.
    if (v->steps > 1) progress = std::floor(progress * v->steps) / (v->steps - 1);
    float hz = v->startHz * std::pow(v->endHz / v->startHz, std::min(progress, 1.0f));
    // Phase is summed in cycles, not computed as hz * t, so a change of pitch bends the wave
    // without a jump.
    phase += hz / kSynthSampleRate;
    phase -= std::floor(phase);
    float tone = v->square ? (phase < 0.5 ? 0.6f : -0.6f) : std::sin(2 * kPi * phase);
    noiseState = noiseState * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly and map to -1 up to just under 1.
    float noise = static_cast<float>(noiseState >> 8) / 8388608.0f - 1.0f;
    float env = std::exp(-v->decay * t);
    // A short fade at both ends keeps the clip from clicking.
    float edge = std::min({1.0f, t / 0.004f, (v->seconds - t) / 0.004f});
    float s = ((1 - v->noise) * tone + v->noise * noise) * env * edge * 0.7f;
    put16(b, static_cast<std::uint16_t>(
                 static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 32000)));
  }
  return b;
}

float wavSeconds(std::string_view wav) {
  auto u32 = [&](std::size_t at) {
    const auto* b = reinterpret_cast<const unsigned char*>(wav.data() + at);
    return b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
  };
  if (wav.size() < 12 || wav.compare(0, 4, "RIFF") != 0 || wav.compare(8, 4, "WAVE") != 0) return 0;
  std::uint32_t byteRate = 0;
  std::size_t at = 12;
  for (int guard = 0; guard < 64 && at + 8 <= wav.size(); ++guard) {
    std::string_view tag = wav.substr(at, 4);
    std::uint32_t size = u32(at + 4);
    at += 8;
    if (tag == "fmt ") {
      if (size < 16 || at + 16 > wav.size()) return 0;
      byteRate = u32(at + 8);
    } else if (tag == "data") {
      // A data chunk met before fmt has no byte rate to divide by and gives 0.
      return byteRate ? static_cast<float>(size) / byteRate : 0;
    }
    // at is still within the data here, so the subtraction cannot wrap; a chunk claiming more than
    // is left ends the search.
    if (size > wav.size() - at) return 0;
    // Chunks are padded to an even length, so a 5-byte one advances 6.
    at += size + (size & 1);
  }
  return 0;
}

}  // namespace engine
