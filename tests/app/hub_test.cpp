// The hub over a scratch asset folder (the real hub scene and build profile beside test
// builds) and over the real assets: a card for every other profile by its own title,
// in a grid that scrolls under a drag and opens a build on a tap; a picture on every
// card, or its placeholder; Quit and Back leave; nothing a build kept across its scene
// loads outlives that build.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <fstream>
#include <string>
#include <vector>

#include "app/games.h"
#include "app/hub/hub_menu.h"
#include "app/runtime/runtime.h"
#include "game/words/create_words.h"
#include "platform/ads/ad_test_double.h"
#include "platform/data/build_files.h"
#include "platform/data/file_asset_source.h"
#include "platform/render/scroll_view.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_rect.h"
#include "platform/store/settings_store.h"
#include "tests/support/test_folder.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Keeps its own object across scene loads, as a game's long-lived service would.
struct Keeper : Component {
  // The object registers itself as it is created, so naming this component in a scene is enough to
  // have its object carried through later loads.
  void onCreate() override { world().keepAcrossLoads(&gameObject()); }
};

// The string is the component type that keep_a.json names; open() passes this function as a
// registrar, and without it that scene could not make its Keeper.
void registerKeeper(ComponentRegistry& r) { r.add<Keeper>("Keeper"); }

// Each test gets a scratch folder built anew. Profiles and pictures are written before open(),
// since the cards are read straight after its first frame.
class Hub : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = testFolder("minigames-hub");
    // Leftovers of a run that broke off would add cards to the list, and copy_file below throws
    // when its target already exists.
    fs::remove_all(root_);
    fs::create_directories(root_ / "builds");
    fs::create_directories(root_ / "scenes/hub");
    const fs::path source = MINIGAMES_SOURCE_DIR;
    fs::copy_file(source / "builds/hub.json", root_ / "builds/hub.json");
    fs::copy_file(source / "scenes/hub/hub.json", root_ / "scenes/hub/hub.json");
    // Only KeepA declares a Keeper, so one counted after a move to KeepB can only be the object
    // carried over, not a fresh one from the new scene.
    write("scenes/keep_a.json", R"({"scene": "KeepA", "objects": [
      {"name": "Keeper", "components": [{"type": "Keeper"}]}, {"name": "OnlyInA"}]})");
    write("scenes/keep_b.json", R"({"scene": "KeepB", "objects": [{"name": "OnlyInB"}]})");
    write("scenes/plain.json", R"({"scene": "Plain", "objects": [{"name": "Plain"}]})");
    // Two scenes in one build let a test tell a load inside a build from the opening of another.
    // The build starts in KeepA, the first listed.
    write("builds/keeper.json", R"({"name": "keeper", "title": "Keeper Game",
      "scenes": [{"name": "KeepA", "file": "scenes/keep_a.json"}, {"name": "KeepB", "file": "scenes/keep_b.json"}]})");
    profile("other", "Other Game");
  }
  void TearDown() override { fs::remove_all(root_); }

  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next call. The folder must exist already: a failed write is not reported here.
  void write(const std::string& file, const std::string& text) { std::ofstream(root_ / file) << text; }
  // A one-scene build; an empty title leaves the key out.
  void profile(const std::string& name, const std::string& title) {
    // Name and title are pasted in unescaped, so they must hold no quotes or backslashes. With the
    // title empty, "untitled" becomes {"name": "untitled", "scenes": [...]}.
    write("builds/" + name + ".json", "{\"name\": \"" + name + "\", " +
                                          (title.empty() ? "" : "\"title\": \"" + title + "\", ") +
                                          R"("scenes": [{"name": "Plain", "file": "scenes/plain.json"}]})");
  }

  // The runtime gets plain pointers to the fixture's ad double and store. The caller holds it in
  // the test body, so it is gone before TearDown removes the folder and before those members are
  // destroyed.
  std::unique_ptr<Runtime> open(const std::string& build) {
    RuntimeOptions o;
    o.assets = root_;
    o.build = build;
    o.ads = &ads_;
    o.store = &store_;
    auto rt = std::make_unique<Runtime>(o, std::vector<Runtime::Registrar>{registerHubComponents, registerKeeper});
    std::string error;
    // ASSERT cannot be used in a function that returns a value, so a failed start is recorded and
    // the test still goes on with this runtime.
    EXPECT_TRUE(rt->start(error)) << error;
    rt->frames(1);
    return rt;
  }
  // Objects of that name, active or not.
  static int count(Runtime& rt, const std::string& name) {
    // A count, not a lookup, so that a second copy left by a load shows as 2 and a leftover that
    // is merely inactive is still seen.
    int n = 0;
    for (GameObject* o : rt.world().allObjects()) n += o->name() == name;
    return n;
  }
  // Card name -> its title, in the order the hub made them.
  static std::vector<std::pair<std::string, std::string>> cards(Runtime& rt) {
    std::vector<std::pair<std::string, std::string>> out;
    GameObject* grid = rt.world().findPath(kGrid);
    // A missing grid gives an empty list and a card without a title label gives "<no title>", so a
    // broken hub scene fails the comparison with readable output instead of a crash.
    if (!grid) return out;
    for (GameObject* card : grid->children()) {
      GameObject* title = card->find("Title");
      auto* label = title ? title->getComponent<TextLabel>() : nullptr;
      out.emplace_back(card->name(), label ? label->text() : "<no title>");
    }
    return out;
  }
  static constexpr const char* kGrid = "Canvas/Games/Grid";

 public:
  // RealHub does not derive from this fixture and cannot reach the protected constant, so the path
  // is made public under a second name.
  static constexpr const char* kGridPath = kGrid;

 protected:

  fs::path root_;
  AdTestDouble ads_;
  MemoryStore store_;
};

TEST_F(Hub, ListsEveryOtherProfileByTheTitleItGives) {
  // The names are chosen so that each wrong order shows: "aaa" would come first by build name but
  // is last by title, and "untitled" would come after "Zebra Run" in plain byte order, where small
  // letters follow capitals.
  profile("untitled", "");
  profile("aaa", "Zebra Run");
  write("builds/broken.json", "{");
  auto rt = open("hub");
  EXPECT_EQ(cards(*rt), (std::vector<std::pair<std::string, std::string>>{{"keeper", "Keeper Game"},
                                                                         {"other", "Other Game"},
                                                                         {"untitled", "untitled"},
                                                                         {"aaa", "Zebra Run"}}))
      << "sorted by title whatever the case; a broken profile is left to validate";
}

TEST_F(Hub, ManyGamesFillAGridOfTwoColumnsThatScrollsToTheLastCard) {
  // Counting from 10 keeps every number at two digits, game10 to game27. These 18 and the
  // fixture's keeper and other make the 20 cards expected below.
  for (int i = 0; i < 18; ++i) profile("game" + std::to_string(10 + i), "Game " + std::to_string(10 + i));
  auto rt = open("hub");
  GameObject* grid = rt->world().findPath(kGrid);
  ASSERT_NE(grid, nullptr);
  std::vector<Rect> rects;
  for (GameObject* c : grid->children()) rects.push_back(c->getComponent<UIRect>()->screenRect());
  ASSERT_EQ(rects.size(), 20u);
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const Rect& r = rects[i];
    EXPECT_TRUE(r.x >= 0 && r.x + r.w <= 720) << "card " << i << " leaves the screen's sides";
    // i - i % 2 is the left card of the row: card 5 is compared with card 4, and card 4 with
    // itself.
    EXPECT_FLOAT_EQ(r.y, rects[i - i % 2].y) << "two cards a row";
    for (std::size_t j = i + 1; j < rects.size(); ++j) {
      const Rect& q = rects[j];
      // The comparisons are strict, so cards that share an edge do not count as overlapping.
      // Starting j at i + 1 looks at each pair once.
      EXPECT_FALSE(r.x < q.x + q.w && q.x < r.x + r.w && r.y < q.y + q.h && q.y < r.y + r.h)
          << "cards " << i << " and " << j << " overlap";
    }
  }
  auto* view = rt->world().findPath("Canvas/Games")->getComponent<ScrollView>();
  // The offset is far beyond the content, so the view has to stop at its own end. Were it taken as
  // given, the last card would lie far above the viewport and the check of its top edge would
  // fail.
  view->scrollTo(1e9f);
  Rect last = grid->children().back()->getComponent<UIRect>()->screenRect();
  Rect shown = view->viewport();
  EXPECT_LE(last.y + last.h, shown.y + shown.h) << "the last card can be scrolled fully into view";
  EXPECT_GE(last.y, shown.y);
}

TEST_F(Hub, ACardWithoutAPictureShowsItsPlaceholder) {
  fs::create_directories(root_ / "thumbnails");
  // Only "other" gets a picture, under its build name; what the image shows does not matter.
  // Keeper has none, so one hub shows both kinds of card.
  fs::copy_file(MINIGAMES_SOURCE_DIR "/docs/hub.png", root_ / "thumbnails/other.png");
  auto rt = open("hub");
  GameObject* other = rt->world().findPath(std::string(kGrid) + "/other");
  GameObject* keeper = rt->world().findPath(std::string(kGrid) + "/keeper");
  ASSERT_TRUE(other && keeper);
  EXPECT_TRUE(other->find("Picture")->activeInHierarchy());
  EXPECT_FALSE(other->find("Placeholder")->activeInHierarchy());
  EXPECT_EQ(other->find("Picture")->getComponent<UIImage>()->image.relative, "thumbnails/other.png");
  EXPECT_FALSE(keeper->find("Picture")->activeInHierarchy());
  EXPECT_TRUE(keeper->find("Placeholder")->activeInHierarchy());
  EXPECT_EQ(keeper->find("Placeholder/Initial")->getComponent<TextLabel>()->text(), "K");
  // A few more frames pass before the events are read, so an error raised while the cards are
  // being shown is caught too, not just one from the opening.
  rt->frames(5);
  for (auto& e : rt->events()) EXPECT_NE(e.kind, "error") << e.text;
}

TEST_F(Hub, ObjectsKeptByOneBuildAreGoneWhenTheHubOpensAnother) {
  auto rt = open("keeper");
  ASSERT_EQ(count(*rt, "Keeper"), 1);
  // The load is posted to run within the next frame, which is why a frame follows before anything
  // is counted.
  rt->post([&] { rt->world().loadScene("KeepB"); });
  rt->frames(1);
  EXPECT_EQ(count(*rt, "OnlyInB"), 1);
  EXPECT_EQ(count(*rt, "Keeper"), 1) << "kept across loads inside its own build";

  // No profile of this name was written. The request itself returns nothing to check, so the test
  // looks at what is left after the frame that handles it.
  rt->world().requestBuild("missing");
  rt->frames(1);
  EXPECT_EQ(count(*rt, "Keeper"), 1) << "a build that fails to open changes nothing";

  rt->world().requestBuild("hub");
  rt->frames(1);
  EXPECT_EQ(rt->world().build().name, "hub");
  EXPECT_EQ(count(*rt, "Keeper"), 0);

  std::string error;
  // A card's object carries its build's name, so a click on "other" is a click on that card.
  ASSERT_TRUE(rt->click("other", error)) << error;
  rt->frames(2);
  EXPECT_EQ(rt->world().build().name, "other");
  EXPECT_EQ(count(*rt, "Keeper"), 0);
  // Finding the new scene's object shows that the build really loaded; a count of no Keepers alone
  // would also hold in an empty world.
  EXPECT_EQ(count(*rt, "Plain"), 1);
}

// The same rule without the hub in between, so the clearing cannot depend on the hub's scene
// having been loaded first.
TEST_F(Hub, ObjectsKeptByOneBuildAreGoneWhenItOpensAnotherDirectly) {
  auto rt = open("keeper");
  rt->world().requestBuild("other");
  rt->frames(1);
  EXPECT_EQ(rt->world().build().name, "other");
  EXPECT_EQ(count(*rt, "Keeper"), 0);
}

// The real hub over the real assets, with the pictures the build made.
class RealHub : public ::testing::Test {
 protected:
  void SetUp() override {
    RuntimeOptions o;
    o.assets = MINIGAMES_SOURCE_DIR;
    // The source tree is joined by the folder of assets made during the build, where the cards'
    // pictures come from.
    o.assetSource = std::make_shared<FileAssetSource>(fs::path(MINIGAMES_SOURCE_DIR),
                                                      std::vector<fs::path>{MINIGAMES_BUILD_ASSETS});
    o.build = "hub";
    o.ads = &ads_;
    o.store = &store_;
    rt_ = std::make_unique<Runtime>(o, allGames());
    std::string error;
    // A fatal failure in SetUp keeps the test body from running, so the tests may use rt_ and
    // view_ without checking them.
    ASSERT_TRUE(rt_->start(error)) << error;
    rt_->frames(1);
    // This pointer belongs to the hub scene now loaded. A test that leaves the hub and returns
    // must look it up again before using it.
    view_ = rt_->world().findPath("Canvas/Games")->getComponent<ScrollView>();
  }
  // The result is null for a build without a card, and also while another build is open.
  GameObject* card(const std::string& build) { return rt_->world().findPath(std::string(Hub::kGridPath) + "/" + build); }
  // The rectangle moves as the grid scrolls, so the centre has to be taken after a drag, not kept
  // from before it. The card must exist.
  Vec2 centre(const std::string& build) { return card(build)->getComponent<UIRect>()->screenRect().center(); }
  // This reads the whole log, not just its end: one logged opening of any other build makes it
  // false, even if the right build is open now. It therefore fits the first opening in a test.
  bool opened(const std::string& build) {
    for (auto& line : rt_->logLines())
      if (line.find("open ") != std::string::npos && line.find("open " + build) == std::string::npos) return false;
    return rt_->world().build().name == build;
  }
  void finger(InputEvent::Kind kind, Vec2 at) { rt_->world().input().queue({kind, at, {}, 0}); }
  // A finger put down at `from`, moved `dy` in ten frames, held still a moment, lifted.
  void drag(Vec2 from, float dy) {
    finger(InputEvent::Kind::PointerDown, from);
    rt_->frames(1);
    for (int i = 1; i <= 10; ++i) {
      // With dy = -600 the finger moves 60 pixels a frame, and the tenth step lands exactly on
      // from.y + dy, where it is lifted later.
      finger(InputEvent::Kind::PointerMove, {from.x, from.y + dy * static_cast<float>(i) / 10});
      rt_->frames(1);
    }
    // The pause makes the lift come from rest, as the tests expect the offset to equal the
    // finger's travel exactly.
    rt_->frames(6);
    finger(InputEvent::Kind::PointerUp, {from.x, from.y + dy});
    rt_->frames(2);
  }
  AdTestDouble ads_;
  MemoryStore store_;
  // Declared after the ad double and the store, so it is destroyed before them; it holds pointers
  // to both.
  std::unique_ptr<Runtime> rt_;
  ScrollView* view_ = nullptr;
};

TEST_F(RealHub, EveryBuildButTheHubHasACardWithItsTitleAndItsPicture) {
  FileAssetSource source{fs::path(MINIGAMES_SOURCE_DIR)};
  auto builds = listBuilds(source);
  // A floor on the count, so that a listing that came back nearly empty cannot pass the loop below
  // by having little to check.
  ASSERT_GE(builds.size(), 17u);
  int cardsSeen = 0;
  for (const std::string& name : builds) {
    GameObject* c = card(name);
    if (name == "hub") {
      EXPECT_EQ(c, nullptr) << "the hub lists itself";
      continue;
    }
    ASSERT_NE(c, nullptr) << "no card for " << name;
    ++cardsSeen;
    EXPECT_EQ(c->find("Title")->getComponent<TextLabel>()->text(), readBuildProfile(source, name).title) << name;
    EXPECT_TRUE(c->find("Picture")->activeInHierarchy()) << name << ": the build made no picture of it";
    EXPECT_FALSE(c->find("Placeholder")->activeInHierarchy()) << name;
  }
  EXPECT_EQ(cardsSeen, static_cast<int>(builds.size()) - 1);
  // The loop finds one card per name and would miss a duplicate or a card for no known build; the
  // number of children shows either.
  EXPECT_EQ(rt_->world().findPath(Hub::kGridPath)->children().size(), builds.size() - 1);
}

// What a card says of the progress planted in the store: each game's best from its own
// key, the road's coins and car, the ball game's level past its last, the word puzzle's
// round; the shared "HighScore" is never anyone's best, and an unplayed game says nothing.
struct ProgressCase {
  const char* build;
  // A key left out is absent from the store, which is not the same as 0: pins with a best of 0
  // shows "Best 0", without the key it would show nothing.
  std::map<std::string, int> store;
  const char* shown;  // "" for none
};

TEST_F(RealHub, CardsShowTheProgressInTheStore) {
  // Parts with nothing to say are dropped along with their separator: road without a best and with
  // CarOwned 0 is just "3 coins". A words record counts only when it is the full 7, so 4 gives no
  // text.
  const std::vector<ProgressCase> cases = {
      {"stack", {{"score", 31}, {"HighScore", 99}}, "Best 31"},
      {"pins", {{"best.pins", 12}, {"HighScore", 99}}, "Best 12"},
      {"pins", {{"best.pins", 0}}, "Best 0"},
      {"road", {{"best.road", 7}, {"TotalCoins", 40}, {"CarOwned", 1}}, "Best 7 \u00b7 40 coins \u00b7 car owned"},
      {"road", {{"TotalCoins", 3}, {"CarOwned", 0}}, "3 coins"},
      {"balls", {{"currentLvlNo", 8}, {"currentLvl", 4}}, "level 8"},
      {"words", {{"Levels", 3}}, "3 of 7 words"},
      {"words", {{"best.words", 7}}, "all 7 words"},
      {"words", {{"Levels", 2}, {"best.words", 7}}, "2 of 7 words \u00b7 all 7 before"},
      {"words", {{"best.words", 4}}, ""},
      {"flight", {{"HighScore", 99}}, ""},
      {"turret", {}, ""},
  };
  for (const ProgressCase& c : cases) {
    // The cases share one store. Without this the second road case would still find best.road at 7
    // and show "Best 7" before its coins.
    for (const auto& [key, value] : store_.snapshot()) store_.deleteKey(key);
    for (const auto& [key, value] : c.store) store_.setInt(key, value);
    // The hub reads the store as it opens.
    std::string error;
    // The hub opens within this call, with no frame needed, and its cards are made anew; hence
    // each card is looked up after it, never kept from the previous case.
    ASSERT_TRUE(rt_->openBuild("hub", error)) << error;
    GameObject* progress = card(c.build)->find("Progress");
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->activeInHierarchy(), *c.shown != 0) << c.build << ": " << c.shown;
    EXPECT_EQ(progress->find("Text")->getComponent<TextLabel>()->text(), c.shown) << c.build;
    // Chaser has no case of its own, so whatever is planted for the others, the shared "HighScore"
    // included, must leave its card silent.
    EXPECT_FALSE(card("chaser")->find("Progress")->activeInHierarchy()) << "a game never played says nothing";
  }
}

// The word puzzle played from the hub to its last word: the game clears its round, and the
// card says the puzzle was finished, not that it was never played, until the reset.
TEST_F(RealHub, AFinishedWordPuzzleSaysAllSevenWordsUntilItIsReset) {
  std::string error;
  auto click = [&](const std::string& name) {
    // ASSERT leaves only this lambda, so after a failed click the test itself carries on to its
    // next check.
    ASSERT_TRUE(rt_->click(name, error)) << error;
    rt_->frames(2);
  };
  ASSERT_TRUE(rt_->openBuild("words", error)) << error;  // as its card's tap does
  rt_->frames(2);
  click("@Play");
  for (int word = 1; word <= 7; ++word) {
    // Looked up afresh for each word, so no pointer is held across the move to the next level.
    game::words::CreateWords* level = nullptr;
    for (auto* c : rt_->world().findComponents<game::words::CreateWords>()) level = c;
    ASSERT_NE(level, nullptr) << "word " << word;
    // WinCode1 gives the names of the tiles in the order they are to be clicked, so the test
    // solves each word without knowing it.
    for (const std::string& tile : level->WinCode1) click(tile);
    click("CheckLevelButton");
    // The seventh word has no next level: the game shows its ThankYou panel instead, checked after
    // the loop.
    if (word < 7) {
      ASSERT_TRUE(rt_->world().findPath("Canvas/LevelFinished")->activeInHierarchy()) << "word " << word;
      click("@NextLevel");
      rt_->frames(1);
    }
  }
  ASSERT_TRUE(rt_->world().findPath("Canvas/ThankYou")->activeInHierarchy());
  EXPECT_FALSE(store_.hasKey("Levels")) << "the game clears its round";
  EXPECT_EQ(store_.getInt("best.words"), 7);
  // False means that the program goes on, here by returning to the hub; in the hub itself back()
  // returns true.
  EXPECT_FALSE(rt_->back());
  rt_->frames(2);
  ASSERT_EQ(rt_->world().build().name, "hub");
  EXPECT_EQ(card("words")->find("Progress/Text")->getComponent<TextLabel>()->text(), "all 7 words");

  // The settings' reset of the word puzzle takes its record too: the card says nothing.
  click("Settings");
  rt_->frames(1);
  ASSERT_EQ(rt_->world().activeSceneName(), "Settings");
  click("Reset.words");
  click("ConfirmYes");
  EXPECT_FALSE(store_.hasKey("best.words"));
  click("SettingsBack");
  rt_->frames(1);
  ASSERT_EQ(rt_->world().activeSceneName(), "Hub");
  // Coming back from Settings is a scene change within the hub's build, and the card must read the
  // store again then too.
  EXPECT_FALSE(card("words")->find("Progress")->activeInHierarchy());
}

TEST_F(RealHub, ACardReadsTheStoreAgainWhenAGameReturns) {
  ASSERT_FALSE(card("pins")->find("Progress")->activeInHierarchy());
  rt_->tap(centre("balls"));
  rt_->frames(3);
  ASSERT_TRUE(opened("balls"));
  // Written while the ball game is open, so the pins card can show it only by reading the store on
  // the way back.
  store_.setInt("best.pins", 5);  // as another game, or another window, would
  EXPECT_FALSE(rt_->back());
  rt_->frames(2);
  ASSERT_EQ(rt_->world().build().name, "hub");
  EXPECT_EQ(card("pins")->find("Progress/Text")->getComponent<TextLabel>()->text(), "Best 5");
  EXPECT_EQ(card("balls")->find("Progress/Text")->getComponent<TextLabel>()->text(), "level 1")
      << "the ball game's first visit starts it at level 1";
}

TEST_F(RealHub, ATapOnACardOpensItsBuild) {
  rt_->tap(centre("balls"));
  rt_->frames(3);
  EXPECT_TRUE(opened("balls"));
}

TEST_F(RealHub, ACardFarDownOpensOnceDraggedIntoView) {
  Rect shown = view_->viewport();
  // Each drag moves the grid up by 600 pixels until the card's centre is at least 100 above the
  // viewport's lower edge, clear of it for the tap. The limit of 20 ends the loop if the grid
  // stops moving.
  for (int i = 0; i < 20 && centre("words").y > shown.y + shown.h - 100; ++i) drag({360, 1100}, -600);
  ASSERT_LT(centre("words").y, shown.y + shown.h) << "the last card never came into view";
  EXPECT_EQ(rt_->world().build().name, "hub") << "the drags opened nothing";
  rt_->tap(centre("words"));
  rt_->frames(3);
  EXPECT_TRUE(opened("words"));
}

TEST_F(RealHub, ADragScrollsTheGridAndOpensNothing) {
  // The drag starts where a tap would open the ball game, so only the finger's movement tells the
  // two apart.
  Vec2 start = centre("balls");
  drag(start, -500);
  EXPECT_FLOAT_EQ(view_->offset(), 500);
  EXPECT_FLOAT_EQ(centre("balls").y, start.y - 500);
  drag({360, 600}, 200);
  EXPECT_FLOAT_EQ(view_->offset(), 300) << "and back down";
  // Time for an opening that comes late to show itself, before the build and the log are checked.
  rt_->frames(30);
  EXPECT_EQ(rt_->world().build().name, "hub");
  for (auto& line : rt_->logLines()) EXPECT_EQ(line.find("open "), std::string::npos) << line;
}

TEST_F(RealHub, BackFromAGameReturnsToTheGridWhereItWasLeft) {
  // The cards go by title: the plate game's is in the third row, in view 600 pixels down.
  drag({360, 1000}, -600);
  ASSERT_FLOAT_EQ(view_->offset(), 600);
  rt_->tap(centre("plate"));
  rt_->frames(3);
  ASSERT_TRUE(opened("plate"));
  EXPECT_FALSE(rt_->back()) << "back from a game stays in the collection";
  rt_->frames(3);
  ASSERT_EQ(rt_->world().build().name, "hub");
  // The hub's scene was loaded again, so the view found in SetUp no longer exists.
  view_ = rt_->world().findPath("Canvas/Games")->getComponent<ScrollView>();
  EXPECT_FLOAT_EQ(view_->offset(), 600);
}

TEST_F(RealHub, TheMouseWheelScrollsTheGrid) {
  InputEvent e{InputEvent::Kind::Wheel, {360, 700}, {}, 0};
  // Negative notches scroll down the list, each by wheelStep.
  e.notches = -3;
  rt_->world().input().queue(e);
  rt_->frames(1);
  EXPECT_FLOAT_EQ(view_->offset(), 3 * view_->wheelStep);
  // Ten notches up from three down would end seven steps above the top; the offset has to stop at
  // 0.
  e.notches = 10;
  rt_->world().input().queue(e);
  rt_->frames(1);
  EXPECT_EQ(view_->offset(), 0);
}

TEST_F(RealHub, QuitAndBackLeaveTheCollection) {
  std::string error;
  ASSERT_TRUE(rt_->click("Quit", error)) << error;
  rt_->frames(2);
  // Quit only raises a flag that the runtime reports, so the test can go on and try Back in the
  // same run.
  EXPECT_TRUE(rt_->quitRequested());
  EXPECT_TRUE(rt_->back()) << "Back in the hub leaves too";
}

}  // namespace
}  // namespace engine::test
