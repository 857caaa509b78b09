// A session recorded as a headless script. The header says what the run started from
// (program version, build, scene, seed, ad service, the store's contents); each input
// follows at the game frame that took it in, in game pixels (720 x 1280):
//
//   # minigames recording
//   #! version 0.1.0
//   #! build pins
//   #! seed 1
//   #! ads house
//   #! store 12 score
//   f31 down 360 1100 0
//   f33 up 0 360 1100
//   f540 back
//
// Header lines ("#! NAME VALUE") are comments to the script reader, so a recording is a
// script; `minigames --headless --script FILE` reads the header too and starts from it.
// Store keys are written last on their line, %-escaped where they hold a blank, a
// control character, a quote or a '%'.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_service_factory.h"
#include "platform/input/input_state.h"

namespace engine {

struct RecordingHeader {
  bool present = false;  // false: a plain script, with no header
  std::string version;
  std::string build;
  std::string scene;
  std::uint64_t seed = 1;
  std::string ads;
  AdTuning adTuning;
  std::map<std::string, int> store;
};

std::string formatHeader(const RecordingHeader& header);
// The header of a recording; lines that cannot be read go into `errors`.
RecordingHeader readHeader(const std::string& text, std::vector<std::string>& errors);

// Collects a session's inputs as script lines.
class SessionRecorder {
 public:
  explicit SessionRecorder(const RecordingHeader& header);
  // An input the world takes in at game frame `frame`.
  void input(long frame, const InputEvent& event);
  // An application command before game frame `frame`: "back", "pause" or "quit".
  void command(long frame, std::string_view verb);
  // The whole recording so far.
  const std::string& text() const { return text_; }
  // What was added since the last call (for writing the file as the session goes).
  std::string takeNew();

 private:
  void line(long frame, const std::string& rest);
  std::string text_;
  std::size_t taken_ = 0;
};

}  // namespace engine
