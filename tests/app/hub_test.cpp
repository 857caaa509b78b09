// The hub over a scratch asset folder: the real hub scene and build profile beside test
// builds. It lists every profile by its own title, keeps every button on the screen,
// and nothing a build kept across its scene loads outlives that build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/hub/hub_menu.h"
#include "app/runtime/runtime.h"
#include "platform/ads/ad_test_double.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_rect.h"
#include "platform/store/settings_store.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Keeps its own object across scene loads, as a game's long-lived service would.
struct Keeper : Component {
  // The object marks itself as it is created, so loading a scene that contains it is enough.
  void onCreate() override { world().keepAcrossLoads(&gameObject()); }
};

void registerKeeper(ComponentRegistry& r) { r.add<Keeper>("Keeper"); }

class Hub : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together give each test its own folder, even when several processes
    // run at once.
    root_ = fs::temp_directory_path() /
            ("minigames-hub-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "builds");
    fs::create_directories(root_ / "scenes/hub");
    // The real hub files are copied, so what the tests write stays out of the source tree.
    const fs::path source = MINIGAMES_SOURCE_DIR;
    fs::copy_file(source / "builds/hub.json", root_ / "builds/hub.json");
    fs::copy_file(source / "scenes/hub/hub.json", root_ / "scenes/hub/hub.json");
    // Keeper and OnlyInA appear in this scene alone; a Keeper found after KeepB or another build
    // has loaded must have been carried over.
    write("scenes/keep_a.json", R"({"scene": "KeepA", "objects": [
      {"name": "Keeper", "components": [{"type": "Keeper"}]}, {"name": "OnlyInA"}]})");
    write("scenes/keep_b.json", R"({"scene": "KeepB", "objects": [{"name": "OnlyInB"}]})");
    write("scenes/plain.json", R"({"scene": "Plain", "objects": [{"name": "Plain"}]})");
    write("builds/keeper.json", R"({"name": "keeper", "title": "Keeper Game",
      "scenes": [{"name": "KeepA", "file": "scenes/keep_a.json"}, {"name": "KeepB", "file": "scenes/keep_b.json"}]})");
    // With keeper this makes two games that every hub list in these tests contains.
    profile("other", "Other Game");
  }
  void TearDown() override { fs::remove_all(root_); }

  // The folder must already exist, since a stream creates no directories. It closes at the end of
  // the statement, which completes the file.
  void write(const std::string& file, const std::string& text) { std::ofstream(root_ / file) << text; }
  // A one-scene build; an empty title leaves the key out.
  void profile(const std::string& name, const std::string& title) {
    // The name doubles as file name and as the build's own name. Texts go in unescaped, so they
    // must not contain quotes.
    write("builds/" + name + ".json", "{\"name\": \"" + name + "\", " +
                                          (title.empty() ? "" : "\"title\": \"" + title + "\", ") +
                                          R"("scenes": [{"name": "Plain", "file": "scenes/plain.json"}]})");
  }

  // Starts a build and runs its first frame before handing it over. The runtime gets pointers to
  // ads_ and store_, which belong to the fixture and so outlive a runtime held in a test body.
  std::unique_ptr<Runtime> open(const std::string& build) {
    RuntimeOptions o;
    o.assets = root_;
    o.build = build;
    o.ads = &ads_;
    o.store = &store_;
    // Both registrars go in whatever the build, because one runtime switches between the hub and
    // the games and needs the components of both.
    auto rt = std::make_unique<Runtime>(o, std::vector<Runtime::Registrar>{registerHubComponents, registerKeeper});
    std::string error;
    EXPECT_TRUE(rt->start(error)) << error;
    rt->frames(1);
    return rt;
  }
  // Objects of that name, active or not.
  static int count(Runtime& rt, const std::string& name) {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (GameObject* o : rt.world().allObjects()) n += o->name() == name;
    return n;
  }
  // Button name -> its label, in the order the hub made them.
  static std::vector<std::pair<std::string, std::string>> buttons(Runtime& rt) {
    std::vector<std::pair<std::string, std::string>> out;
    GameObject* list = rt.world().findPath("Canvas/List");
    // Without a list the result is empty, so the test fails on a readable comparison and not on a
    // null pointer.
    if (!list) return out;
    for (GameObject* b : list->children()) {
      TextLabel* label = nullptr;
      // The first child with a label counts; a button without one still appears, marked as such.
      for (GameObject* c : b->children())
        if (!label) label = c->getComponent<TextLabel>();
      out.emplace_back(b->name(), label ? label->text() : "<no label>");
    }
    return out;
  }

  fs::path root_;
  AdTestDouble ads_;
  MemoryStore store_;
};

TEST_F(Hub, ListsEveryOtherProfileByTheTitleItGives) {
  profile("untitled", "");
  // The name sorts first but the title last, which tells sorting by title from sorting by file
  // name.
  profile("aaa", "Zebra Run");
  write("builds/broken.json", "{");
  auto rt = open("hub");
  // The hub itself is missing from its own list, and a profile without a title goes by its name.
  // Ignoring case puts "untitled" before "Zebra Run"; comparing plain characters would put the
  // capital Z first.
  EXPECT_EQ(buttons(*rt), (std::vector<std::pair<std::string, std::string>>{{"keeper", "Keeper Game"},
                                                                           {"other", "Other Game"},
                                                                           {"untitled", "untitled"},
                                                                           {"aaa", "Zebra Run"}}))
      << "sorted by title whatever the case; a broken profile is left to validate";
}

TEST_F(Hub, ManyGamesStayOnTheScreenWithoutOverlapping) {
  // Names run from game10 to game27; these 18 with keeper and other make the 20 buttons expected
  // below.
  for (int i = 0; i < 18; ++i) profile("game" + std::to_string(10 + i), "Game " + std::to_string(i));
  auto rt = open("hub");
  GameObject* list = rt->world().findPath("Canvas/List");
  ASSERT_NE(list, nullptr);
  std::vector<Rect> rects;
  for (GameObject* b : list->children()) rects.push_back(b->getComponent<UIRect>()->screenRect());
  ASSERT_EQ(rects.size(), 20u);
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const Rect& r = rects[i];
    // Edges may lie exactly on the border of the 720 by 1280 screen.
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= 720 && r.y + r.h <= 1280) << "button " << i;
    // Starting at i + 1 compares each pair once and leaves out a button against itself.
    for (std::size_t j = i + 1; j < rects.size(); ++j) {
      const Rect& q = rects[j];
      // The comparisons are strict, so buttons that merely touch do not count as overlapping.
      EXPECT_FALSE(r.x < q.x + q.w && q.x < r.x + r.w && r.y < q.y + q.h && q.y < r.y + r.h)
          << "buttons " << i << " and " << j << " overlap";
    }
  }
}

TEST_F(Hub, ObjectsKeptByOneBuildAreGoneWhenTheHubOpensAnother) {
  auto rt = open("keeper");
  ASSERT_EQ(count(*rt, "Keeper"), 1);
  // The posted call runs within the next frame. It holds rt by reference, so that frame has to run
  // while rt is alive.
  rt->post([&] { rt->world().loadScene("KeepB"); });
  rt->frames(1);
  EXPECT_EQ(count(*rt, "OnlyInB"), 1);
  EXPECT_EQ(count(*rt, "Keeper"), 1) << "kept across loads inside its own build";

  // The request is taken up by the next frame. No such profile exists, so the running build and
  // its kept object must survive.
  rt->world().requestBuild("missing");
  rt->frames(1);
  EXPECT_EQ(count(*rt, "Keeper"), 1) << "a build that fails to open changes nothing";

  rt->world().requestBuild("hub");
  rt->frames(1);
  EXPECT_EQ(rt->world().build().name, "hub");
  EXPECT_EQ(count(*rt, "Keeper"), 0);

  std::string error;
  // The button is found by its object name, which is the profile's name and not the title on its
  // label.
  ASSERT_TRUE(rt->click("other", error)) << error;
  // Leaves room for the click to be handled and the requested build to open.
  rt->frames(2);
  EXPECT_EQ(rt->world().build().name, "other");
  EXPECT_EQ(count(*rt, "Keeper"), 0);
  // Shows that the new scene really loaded, so the missing Keeper is not just the sign of an empty
  // world.
  EXPECT_EQ(count(*rt, "Plain"), 1);
}

TEST_F(Hub, ObjectsKeptByOneBuildAreGoneWhenItOpensAnotherDirectly) {
  auto rt = open("keeper");
  // Goes from one game to the other without the hub between, so dropping kept objects has to
  // belong to the change of build and not to the hub's own scene.
  rt->world().requestBuild("other");
  rt->frames(1);
  EXPECT_EQ(rt->world().build().name, "other");
  EXPECT_EQ(count(*rt, "Keeper"), 0);
}

}  // namespace
}  // namespace engine::test
