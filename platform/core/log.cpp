/*
 * Hands each line to the sinks in the order they were added, or prints it to stderr with a level
 * prefix when there are none.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace engine {

void Log::write(LogLevel level, std::string_view text) {
  if (sinks_.empty()) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    return;
  }
  for (auto& s : sinks_) s(level, text);
}

}  // namespace engine
