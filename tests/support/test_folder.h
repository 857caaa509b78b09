// A scratch folder under the system's temp directory named after the process and the
// running test and its suite. Parameterised tests are named "Case/3" (their suites
// "Values/Suite"); the slashes are flattened so the folder is one level deep and goes
// whole when the test removes it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace engine::test {

inline std::filesystem::path testFolder(const std::string& prefix) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "-" + info->name();
  std::replace(name.begin(), name.end(), '/', '_');
  return std::filesystem::temp_directory_path() /
         (prefix + "-" + std::to_string(::getpid()) + "-" + name);
}

}  // namespace engine::test
