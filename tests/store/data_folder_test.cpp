/*
 * Checks that the default data folder follows XDG_DATA_HOME and is created on request.
 */
#include "platform/store/data_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

namespace fs = std::filesystem;

TEST(DataFolder, IsThePerUserFolderOfTheCollectionAndExists) {
  fs::path home = fs::path(::testing::TempDir()) / ("data-home-" + std::to_string(getpid()));
  fs::remove_all(home);
  fs::create_directories(home);
  ASSERT_EQ(setenv("XDG_DATA_HOME", home.c_str(), 1), 0);
  std::string error;
  fs::path folder = engine::defaultDataFolder(&error);
  EXPECT_TRUE(error.empty()) << error;
  // Both sides are canonicalised because the temporary folder may be reached through a symbolic
  // link.
  EXPECT_EQ(fs::weakly_canonical(folder), fs::weakly_canonical(home / "minigames" / "collection"));
  EXPECT_TRUE(fs::is_directory(folder));
  fs::remove_all(home);
}
