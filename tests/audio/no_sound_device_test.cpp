// A start in a window where no sound device opens: the game goes on silent and says so
// in one line of its own, whatever the audio driver and its library would print. SDL's
// dummy video driver stands in for a display; a TERM ends the run as a window close does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/support/run_command.h"

namespace engine::test {
namespace {

struct DeviceCase {
  const char* name;
  const char* driver;     // SDL_AUDIODRIVER
  bool emptyAlsaConfig;   // ALSA without any device defined: libasound's own complaints
  const char* reason;     // in the warning; null: a device opens and nothing is printed
};
void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.name; }

class NoSoundDevice : public ::testing::TestWithParam<DeviceCase> {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("minigames-nosound-" + std::to_string(::getpid()) + "-" + GetParam().name);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_P(NoSoundDevice, StartsSilentWithOneWarningLine) {
  const DeviceCase& c = GetParam();
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", c.driver, 1);
  if (c.emptyAlsaConfig) {
    std::ofstream(dir_ / "asound.conf") << "\n";
    ::setenv("ALSA_CONFIG_PATH", (dir_ / "asound.conf").c_str(), 1);
  }
  CommandResult run = runCommandWithStatus(
      "timeout", {"--preserve-status", "-s", "TERM", "3", MINIGAMES_PROGRAM, "--build", "bottle",
                  "--ads", "none", "--data-dir", (dir_ / "data").string()});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  if (!c.reason) {
    EXPECT_EQ(run.output, "");
    return;
  }
  std::smatch m;
  ASSERT_TRUE(std::regex_match(run.output, m,
                               std::regex("warning: audio: no sound device \\((.+)\\); running silent\n")))
      << "expected one warning line, got:\n" << run.output;
  EXPECT_NE(m[1].str().find(c.reason), std::string::npos) << m[1];
}

INSTANTIATE_TEST_SUITE_P(
    Drivers, NoSoundDevice,
    ::testing::Values(
        DeviceCase{"unknown_driver", "nosuch", false, "'nosuch' not available; SDL_AUDIODRIVER may name"},
        // Either ALSA finds no device, or this SDL has no ALSA: silent, one line, both ways.
        DeviceCase{"alsa_without_device", "alsa", true, ""},
        DeviceCase{"unknown_then_dummy", "nosuch,dummy", false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
