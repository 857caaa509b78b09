// A scratch folder under the system's temp directory named after the process and the
// running test. Parameterised tests are named "Case/3"; the slash is flattened so the
// folder is one level deep and goes whole when the test removes it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace engine::test {

inline std::filesystem::path testFolder(const std::string& prefix) {
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(name.begin(), name.end(), '/', '_');
  return std::filesystem::temp_directory_path() /
         (prefix + "-" + std::to_string(::getpid()) + "-" + name);
}

}  // namespace engine::test
