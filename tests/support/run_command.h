// Runs another program, as a second window or a killed game would be, and returns what
// it printed (stdout and stderr together).
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace engine::test {

struct CommandResult {
  std::string output;  // stdout and stderr together
  int exitCode = -1;   // -1: it did not exit normally (killed by a signal, or not started)
};

// Each argument is quoted for the shell; none may hold a single quote.
inline CommandResult runCommandWithStatus(const std::string& program, const std::vector<std::string>& args) {
  std::string command = program;
  for (const auto& a : args) command += " '" + a + "'";
  command += " 2>&1";
  CommandResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    result.output = "<popen failed>";
    return result;
  }
  std::array<char, 256> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
  int status = pclose(pipe);
  if (status != -1 && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

inline std::string runCommand(const std::string& program, const std::vector<std::string>& args) {
  return runCommandWithStatus(program, args).output;
}

}  // namespace engine::test
