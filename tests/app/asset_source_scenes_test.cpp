// Every scene of every build, read from memory, or through SDL's RWops as a phone reads
// its packed assets, loads into the same objects as read from the files on disk, and
// plays the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

#include "app/games.h"
#include "app/runtime/runtime.h"
#include "platform/ads/ad_test_double.h"
#include "platform/data/build_files.h"
#include "platform/data/memory_asset_source.h"
#include "platform/data/sdl_asset_source.h"
#include "platform/store/settings_store.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// builds/ and scenes/ of the source tree, copied into memory.
std::shared_ptr<MemoryAssetSource> assetsInMemory(std::vector<std::string>* paths = nullptr) {
  auto memory = std::make_shared<MemoryAssetSource>();
  // Only these two folders are copied, so a scene that needed a file from elsewhere in the tree
  // would not find it in memory.
  for (const char* folder : {"builds", "scenes"})
    for (auto& e : fs::recursive_directory_iterator(fs::path(MINIGAMES_SOURCE_DIR) / folder)) {
      if (!e.is_regular_file()) continue;
      std::ifstream in(e.path(), std::ios::binary);
      // The key is the path from the source root with forward slashes on every platform, such as
      // builds/pins.json, the form the tests below read back.
      std::string path = fs::relative(e.path(), MINIGAMES_SOURCE_DIR).generic_string();
      memory->put(path, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
      if (paths) paths->push_back(path);
    }
  return memory;
}

// The same files copied to a folder with the index a packed app carries, read through RWops.
class RwopsCopy {
 public:
  // Every entry of paths must be a key of files, because the result of each read is dereferenced
  // unchecked. Passing the list that assetsInMemory filled along with the same source keeps that
  // true.
  explicit RwopsCopy(const MemoryAssetSource& files, const std::vector<std::string>& paths)
      : dir_(fs::temp_directory_path() / ("minigames-rwops-" + std::to_string(::getpid()))) {
    // A folder left behind by an earlier process with the same id would otherwise mix its files
    // into this copy.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // One path per line. The stream is local, so the index is flushed and closed by the time the
    // constructor returns and source() can be called.
    std::ofstream index(dir_ / kAssetIndex);
    for (const std::string& p : paths) {
      fs::create_directories((dir_ / p).parent_path());
      // The temporary stream closes at the end of the statement, so each file is complete before
      // the next one starts.
      std::ofstream(dir_ / p, std::ios::binary) << *files.read(p);
      index << p << "\n";
    }
  }
  // The files go with this object, so it has to stay alive for as long as a source made from it is
  // read.
  ~RwopsCopy() { fs::remove_all(dir_); }
  std::shared_ptr<const AssetSource> source() const {
    return std::make_shared<SdlAssetSource>(dir_.string() + "/");
  }

 private:
  fs::path dir_;
};

// The whole object tree: every object (inactive ones too) with its tag, flags, local
// transform and component classes, in tree order.
void describe(const GameObject& o, const ComponentRegistry& registry, std::ostream& out) {
  // Numbers print at the stream's default six significant digits, so 1 and 1.0000001 compare as
  // equal.
  auto v = [&](Vec3 p) { out << p.x << ',' << p.y << ',' << p.z << ' '; };
  out << o.path() << " [" << o.tag() << "] " << o.activeSelf() << o.keptAcrossLoads() << ' ';
  v(o.localPosition());
  Quat q = o.localRotation();
  out << q.x << ',' << q.y << ',' << q.z << ',' << q.w << ' ';
  v(o.localScale());
  for (auto& c : o.components()) {
    // An empty component slot is written as "?(off)" instead of being dereferenced, and an enabled
    // component of an unregistered class as "?", so neither vanishes from the comparison.
    const ComponentClass* cls = c ? registry.classOf(*c) : nullptr;
    out << (cls ? cls->name : "?") << (c && c->enabled() ? "" : "(off)") << ' ';
  }
  out << '\n';
  for (const GameObject* child : o.children()) describe(*child, registry, out);
}

std::string tree(Runtime& rt) {
  std::ostringstream out;
  // Only roots start a description, since describe walks down to the children itself; without the
  // parent check a child would be written again for each level above it.
  for (const GameObject* o : rt.world().allObjects())
    if (!o->parent()) describe(*o, rt.registry(), out);
  return out.str();
}

std::string view(Runtime& rt) {
  std::ostringstream out;
  for (auto& o : rt.sceneView())
    out << o.path << ' ' << o.position.x << ',' << o.position.y << ',' << o.position.z << ' '
        << o.text.value_or("") << '\n';
  return out.str();
}

// The store and the ads are declared before the runtime, which is handed pointers to them: they
// are built first and destroyed last. Each run has its own pair, so nothing one run saves can
// reach the other.
struct SourcedRun {
  MemoryStore store;
  AdTestDouble ads;
  Runtime runtime;
  SourcedRun(const std::string& build, const std::string& scene, std::shared_ptr<const AssetSource> source)
      : runtime(options(build, scene, std::move(source)), allGames()) {}
  RuntimeOptions options(const std::string& build, const std::string& scene,
                         std::shared_ptr<const AssetSource> source) {
    RuntimeOptions o;
    o.assets = MINIGAMES_SOURCE_DIR;
    // Null for the run that reads from disk, which leaves only the assets folder set above.
    o.assetSource = std::move(source);
    o.build = build;
    o.scene = scene;
    o.store = &store;
    o.ads = &ads;
    return o;
  }
};

// Loads every scene of every build from `source` and from disk and compares them.
void expectEverySceneAsFromDisk(std::shared_ptr<const AssetSource> source) {
  auto builds = listBuilds(fs::path(MINIGAMES_SOURCE_DIR));
  ASSERT_FALSE(builds.empty());
  EXPECT_EQ(listBuilds(*source), builds);
  int scenes = 0;
  for (const std::string& build : builds) {
    for (const SceneEntry& scene : readBuildProfile(*source, build).scenes) {
      SCOPED_TRACE(build + " / " + scene.name);
      SourcedRun disk(build, scene.name, nullptr), mem(build, scene.name, source);
      std::string diskError, memError;
      ASSERT_TRUE(disk.runtime.start(diskError)) << diskError;
      ASSERT_TRUE(mem.runtime.start(memError)) << memError;
      // Two empty trees would match each other, so an empty one fails here first.
      ASSERT_NE(tree(disk.runtime), "");
      // Compared before any frame runs, so a difference here comes from loading and not from play.
      EXPECT_EQ(tree(mem.runtime), tree(disk.runtime));
      disk.runtime.frames(30);
      mem.runtime.frames(30);
      EXPECT_EQ(view(mem.runtime), view(disk.runtime)) << "after half a second";
      EXPECT_EQ(mem.runtime.logLines(), disk.runtime.logLines());
      ++scenes;
    }
  }
  // Guards against profiles that list too little: with 10 builds, 10 scenes compared would fail
  // and 11 pass, so at least one build must have several scenes.
  EXPECT_GT(scenes, static_cast<int>(builds.size()));
}

TEST(AssetSourceScenes, EverySceneFromMemoryLoadsAndPlaysAsFromDisk) { expectEverySceneAsFromDisk(assetsInMemory()); }

TEST(AssetSourceScenes, EverySceneThroughRwopsLoadsAndPlaysAsFromDisk) {
  std::vector<std::string> paths;
  auto memory = assetsInMemory(&paths);
  // Held in a local so that the folder outlasts the whole comparison.
  RwopsCopy copy(*memory, paths);
  expectEverySceneAsFromDisk(copy.source());
}

TEST(AssetSourceScenes, TheHubListsTheBuildsItFindsInMemory) {
  auto memory = assetsInMemory();
  SourcedRun mem("hub", "", memory);
  std::string error;
  ASSERT_TRUE(mem.runtime.start(error)) << error;
  std::vector<std::string> listed;
  for (auto& b : mem.runtime.world().availableBuilds()) listed.push_back(b.name);
  EXPECT_EQ(listed, listBuilds(fs::path(MINIGAMES_SOURCE_DIR)));
}

TEST(AssetSourceScenes, ASceneMissingFromMemoryIsAClearError) {
  auto memory = assetsInMemory();
  auto broken = std::make_shared<MemoryAssetSource>();
  // Only the build's profile is put in, so the build is found but the scene file it names is not.
  broken->put("builds/pins.json", *memory->read("builds/pins.json"));
  SourcedRun mem("pins", "", broken);
  std::string error;
  EXPECT_FALSE(mem.runtime.start(error));
  EXPECT_NE(error.find("scenes/pins/"), std::string::npos) << error;
  EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine::test
