// The asset sources: how paths are named, what each backend reads and lists, and that a
// build profile reads the same from any of them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/data/build_files.h"
#include "platform/data/file_asset_source.h"
#include "platform/data/memory_asset_source.h"
#include "platform/data/registry.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

TEST(AssetPaths, AreNormalisedOrRefused) {
  const std::pair<const char*, const char*> kNamed[] = {
      {"scenes/a.json", "scenes/a.json"}, {"scenes/./a.json", "scenes/a.json"},
      {"scenes//a.json", "scenes/a.json"}, {"scenes/x/../a.json", "scenes/a.json"},
      {"a", "a"}};
  for (auto& [written, named] : kNamed) EXPECT_EQ(normalAssetPath(written), named) << written;
  // Each ".." takes away the part before it. In "scenes/../../a.json" the first one cancels
  // "scenes" and the second has nothing left to cancel, so the path leaves the folder; "scenes/.."
  // merely ends up at the folder itself, which is no file.
  const std::pair<const char*, const char*> kRefused[] = {
      {"", "empty asset path"},
      {"/etc/passwd", "must be relative"},
      {"../builds/a.json", "leaves the asset folder"},
      {"scenes/../../a.json", "leaves the asset folder"},
      {".", "names the asset folder itself"},
      {"scenes/..", "names the asset folder itself"}};
  for (auto& [written, why] : kRefused) {
    try {
      normalAssetPath(written);
      ADD_FAILURE() << "\"" << written << "\" was accepted";
    } catch (const DataError& e) {
      // Looks for a part of the message only, so the wording around it may change but the reason
      // for the refusal may not.
      EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << written << ": " << e.what();
    }
  }
}

class FileSource : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's files; the
    // removal clears what an earlier run with the same id left, on which create_symlink would
    // fail.
    base_ = fs::temp_directory_path() / ("minigames-assets-" + std::to_string(::getpid()));
    fs::remove_all(base_);
    write(root() / "builds" / "b.json", "{}");
    write(root() / "builds" / "a.json", "[]");
    fs::create_directories(root() / "builds" / "sub");
    write(extra() / "fonts" / "f.ttf", "font");
    // Sits in the fallback's folder of the same name, to show that list() does not merge the two.
    write(extra() / "builds" / "c.json", "not listed");
    write(base_ / "outside.txt", "secret");
    fs::create_symlink(base_ / "outside.txt", root() / "link.txt");
  }
  void TearDown() override { fs::remove_all(base_); }
  static void write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before a source reads it.
    std::ofstream(p, std::ios::binary) << text;
  }
  fs::path root() const { return base_ / "root"; }
  fs::path extra() const { return base_ / "extra"; }
  fs::path base_;
};

TEST_F(FileSource, ReadsListsAndFallsBackForFilesTheFolderLacks) {
  FileAssetSource s(root(), {extra()});
  EXPECT_EQ(s.read("builds/b.json"), "{}");
  EXPECT_EQ(s.read("fonts/f.ttf"), "font") << "from the fallback";
  EXPECT_EQ(s.read("builds/none.json"), std::nullopt);
  EXPECT_TRUE(s.exists("builds/a.json"));
  // A folder does not count as an existing asset; for the same reason "sub" is absent from the
  // list below.
  EXPECT_FALSE(s.exists("builds"));
  EXPECT_EQ(s.list("builds"), (std::vector<std::string>{"a.json", "b.json"}))
      << "files only, sorted, the folder's own";
  EXPECT_TRUE(s.list("none").empty());
  EXPECT_EQ(s.where(), root().string());
}

TEST_F(FileSource, ALinkLeadingOutOfTheFolderIsNotFollowed) {
  FileAssetSource s(root());
  // read() and exists() treat the link as a missing file, while resolve() throws for the same
  // path.
  EXPECT_EQ(s.read("link.txt"), std::nullopt);
  EXPECT_FALSE(s.exists("link.txt"));
  EXPECT_THROW(s.resolve("link.txt"), DataError);
  EXPECT_EQ(s.resolve("builds/./a.json"), "builds/a.json");
}

TEST(MemorySource, ListsTheFilesDirectlyInAFolder) {
  // Two near misses for list("builds"): a file one level deeper, and a folder whose name merely
  // begins with "builds".
  MemoryAssetSource s({{"builds/a.json", "1"}, {"builds/deeper/b.json", "2"}, {"buildsx/c.json", "3"},
                       {"scenes/./s.json", "4"}});
  EXPECT_EQ(s.list("builds"), (std::vector<std::string>{"a.json"}));
  EXPECT_EQ(s.read("scenes/s.json"), "4") << "stored under its normal name";
  EXPECT_EQ(s.read("builds/none.json"), std::nullopt);
  EXPECT_THROW(s.put("../x", ""), DataError);
}

TEST(MemorySource, ABuildProfileReadsAsFromAFile) {
  const std::string profile =
      R"({"name": "p", "title": "P", "scenes": [{"name": "S", "file": "scenes/s.json"}, {"name": "T", "file": "scenes/t.json"}], "first": "T"})";
  // listBuilds must pass over the text file and give the profile's name without its ".json"
  // ending.
  MemoryAssetSource s({{"builds/p.json", profile}, {"builds/readme.txt", "not a profile"}});
  EXPECT_EQ(listBuilds(s), std::vector<std::string>{"p"});
  BuildProfile b = readBuildProfile(s, "p");
  EXPECT_EQ(b.title, "P");
  // "T" is the second scene in the list, so this cannot pass by taking the first entry.
  EXPECT_EQ(b.firstScene, "T");
  ASSERT_EQ(b.scenes.size(), 2u);
  EXPECT_EQ(b.scenes[1].file, "scenes/t.json");
  // A missing profile is an error here, whereas a plain read() of a missing file gives nullopt.
  EXPECT_THROW(readBuildProfile(s, "q"), DataError);
}

}  // namespace
}  // namespace engine::test
