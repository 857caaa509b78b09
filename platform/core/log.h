// The engine log: one line per call. Game debug lines are `info`; engine problems
// (bad scene data, a scene not in the build, a damaged store) are `warning` or `error`.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  void info(std::string_view text) { write(LogLevel::Info, text); }
  void warning(std::string_view text) { write(LogLevel::Warning, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }
  void write(LogLevel level, std::string_view text);

  // Sinks receive every line; with none, lines go to stderr.
  void addSink(Sink sink) { sinks_.push_back(std::move(sink)); }
  void clearSinks() { sinks_.clear(); }

 private:
  std::vector<Sink> sinks_;
};

}  // namespace engine
