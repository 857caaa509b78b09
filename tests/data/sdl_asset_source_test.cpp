// The RWops backend: what it reads, and listings from the index a packed app carries.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/data/sdl_asset_source.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// The process id in the folder name keeps test processes running at the same time out of each
// other's files.
class RwopsSource : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("minigames-rwops-unit-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "builds");
    // The explicit length 3 keeps the zero byte in the middle; taken as a C string the text would
    // end after the brace.
    std::ofstream(dir_ / "builds" / "a.json", std::ios::binary) << std::string("{\0}", 3);
  }
  void TearDown() override { fs::remove_all(dir_); }
  SdlAssetSource source() const { return SdlAssetSource(dir_.string() + "/"); }
  fs::path dir_;
};

TEST_F(RwopsSource, ReadsWholeFilesByteForByte) {
  SdlAssetSource s = source();
  EXPECT_EQ(s.read("builds/a.json"), std::string("{\0}", 3));
  EXPECT_TRUE(s.exists("builds/a.json"));
  EXPECT_EQ(s.read("builds/none.json"), std::nullopt);
  EXPECT_FALSE(s.exists("builds/none.json"));
  EXPECT_EQ(s.where(), dir_.string() + "/");
  EXPECT_EQ(SdlAssetSource().where(), "the app's assets");
}

TEST_F(RwopsSource, ListsOnlyWhatItsIndexNames) {
  EXPECT_TRUE(source().list("builds").empty()) << "no index: nothing to list, even with files there";
  // Unsorted, with a CRLF ending, an empty line and a deeper path. The listing must come out
  // sorted, without the carriage return, and with direct children only.
  std::ofstream(dir_ / kAssetIndex) << "scenes/s.json\r\nbuilds/b.json\nbuilds/a.json\n\nbuilds/deeper/c.json\n";
  SdlAssetSource s = source();
  EXPECT_EQ(s.list("builds"), (std::vector<std::string>{"a.json", "b.json"}));
  EXPECT_EQ(s.list("scenes"), std::vector<std::string>{"s.json"});
  // "build" is a prefix of "builds" but not a folder in the index, so whole folder names must
  // match.
  EXPECT_TRUE(s.list("build").empty());
}

}  // namespace
}  // namespace engine::test
