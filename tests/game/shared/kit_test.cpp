// The game kit through the real engine: a manager built from the kit's pieces in a
// small build of its own (kit_assets/), with the real ad placement manager, the ad test
// double and scene loads at the end of the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/runtime/runtime.h"
#include "game/shared/ad_managers.h"
#include "game/shared/game_shell.h"
#include "game/shared/score_record.h"
#include "game/shared/shared_components.h"
#include "platform/ads/ad_test_double.h"
#include "platform/data/build_files.h"
#include "platform/data/registry.h"
#include "platform/render/render_components.h"
#include "platform/render/text_label.h"
#include "platform/store/settings_store.h"
#include "tests/support/test_folder.h"

namespace {

using namespace game;

// Names an object and the component it must carry. A look-up gives null and logs one error line
// when no active object fits, so code using it has to cope with a missing ad manager.
inline constexpr SceneRef<PinAdsManager> kAds{"AdsManager", "PinAdsManager"};

// A manager with the usual shell: frozen start, start, game over, first-press restart.
struct KitManager : engine::Component {
  // Presses of Restart on this manager. Two presses in one frame leave it at 1 and ask for one ad.
  // The reload builds a new manager, so it reads 0 again in the next scene.
  float Count = 0;
  // Filled from the scene through the fields registerKit declares. Each may be left unset:
  // StartGame passes over an unset panel in silence, while showPanel reports it.
  engine::ObjectRef MainMenuUI, HUD, ControlsUI, GameOverUI;

  void onStart() override { freezeTime(*this); }
  // The first list is hidden and the second shown, and the time scale goes from 0 to 1. The ad
  // manager is not looked up here, so a scene without one starts with no error.
  void StartGame() { startGame(*this, {MainMenuUI}, {HUD, ControlsUI}); }
  // The freeze and the panel do not depend on the ad: with no active ad manager both still happen,
  // and the look-up leaves one error line.
  void GameOver() { endGame(*this, GameOverUI, kAds, &PinAdsManager::RewardedAdsPlay3); }
  // The load waits for the end of the frame, so a second press in the same frame still reaches
  // this manager. Count is what tells the presses apart: only the first logs the dashes and asks
  // for the ad.
  void Restart() { restartFirstPress(*this, "Shell", Count, kAds, &PinAdsManager::RewardedAdsPlay2, "-----"); }
  // Reloads whichever scene is in play, where Restart goes to "Shell" by name. Pressed in "Other",
  // it loads "Other" again.
  void RestartActive() { reloadActiveScene(*this); }
};

// The strings are the names the scene files use, so renaming one here means changing kit_assets
// too. needsObject lets validation report a scene that has a KitManager but no "AdsManager"
// object, before anything is played.
void registerKit(engine::ComponentRegistry& r) {
  r.add<KitManager>("KitManager")
      .field("Count", &KitManager::Count)
      .field("MainMenuUI", &KitManager::MainMenuUI)
      .field("HUD", &KitManager::HUD)
      .field("ControlsUI", &KitManager::ControlsUI)
      .field("GameOverUI", &KitManager::GameOverUI)
      .needsObject(kAds);
}

const std::string kAssets = std::string(MINIGAMES_SOURCE_DIR) + "/tests/game/shared/kit_assets";

class Kit : public ::testing::Test {
 protected:
  // The runtime is built from options(), which hands it the addresses of store_ and ads_. A failed
  // start is recorded with EXPECT because gtest's ASSERT macros return from the function, which a
  // constructor does not allow.
  explicit Kit(const std::string& scene = {}) : runtime_(options(scene), {registerSharedComponents, registerKit}) {
    std::string error;
    EXPECT_TRUE(runtime_.start(error)) << error;
    // Tests count on the scene having started by the time their body runs: the first one reads the
    // frozen time scale without running a frame itself.
    runtime_.frames(1);
  }

  engine::World& world() { return runtime_.world(); }
  // Runs `f` inside the next frame, where button handlers run.
  void inFrame(std::function<void()> f) {
    // The posted function has run by the time inFrame returns, so a test's lambda can capture its
    // locals by reference.
    runtime_.post(std::move(f));
    runtime_.frames(1);
  }
  float timeScale() { return world().time().timeScale(); }
  // Looked up afresh on every call, because a scene reload replaces the manager. A reference kept
  // across a reload would point at the one that is gone.
  KitManager& manager() { return *world().findObject("GameManager")->getComponent<KitManager>(); }
  // The first object with the name decides, and a name that no object bears reads as not shown.
  bool shown(const std::string& name) {
    for (engine::GameObject* o : world().allObjects())
      if (o->name() == name) return o->activeInHierarchy();
    return false;
  }
  // Gives the texts of one kind in the order they were logged, counting from the last clearEvents.
  // Tests that compare the whole list therefore clear the events just before the step they check.
  std::vector<std::string> events(const std::string& kind) {
    std::vector<std::string> out;
    for (auto& e : runtime_.events())
      if (e.kind == kind) out.push_back(e.text);
    return out;
  }
  long count(const std::string& kind, const std::string& text) {
    auto v = events(kind);
    return std::count(v.begin(), v.end(), text);
  }

  // The order of these three members matters. The runtime is given pointers to the ad double and
  // the store, so both must be declared above it: they are then built before it and destroyed
  // after it.
  engine::AdTestDouble ads_;
  engine::MemoryStore store_;
  engine::Runtime runtime_;

 private:
  engine::RuntimeOptions options(const std::string& scene) {
    engine::RuntimeOptions o;
    o.assets = kAssets;
    o.build = "kit";
    o.scene = scene;
    o.store = &store_;
    o.ads = &ads_;
    return o;
  }
};

TEST_F(Kit, OpensFrozenThenStartRunsTimeAndSwapsPanels) {
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(shown("Menu"));
  EXPECT_FALSE(shown("HUD"));
  manager().StartGame();
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(shown("Menu"));
  EXPECT_TRUE(shown("HUD"));
  EXPECT_TRUE(shown("Controls"));
  EXPECT_FALSE(shown("GameOver"));
}

TEST_F(Kit, GameOverFreezesShowsItsPanelAndAsksItsAd) {
  ads_.setCached("Default", true);
  manager().StartGame();
  // Drops what opening and starting the scene logged, so the exact list below holds only what
  // GameOver caused.
  runtime_.clearEvents();
  manager().GameOver();
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(shown("GameOver"));
  EXPECT_EQ(events("ad"), (std::vector<std::string>{"cached? Default yes", "show Default"}));
}

TEST_F(Kit, RestartLoadsAfterTheFrameAndAsksTheAdOnTheFirstPressOnly) {
  ads_.setCached("Level Complete", true);
  // A shown ad stays cached, so a missing ad cannot be the reason the second press shows nothing:
  // only the press count can. It also leaves an ad ready for the press after the reload.
  ads_.setShowConsumes(false);
  runtime_.clearEvents();
  inFrame([&] {
    manager().Restart();
    manager().Restart();
    EXPECT_EQ(manager().Count, 1);
    EXPECT_TRUE(events("scene").empty()) << "the scene left is still the one pressed in";
  });
  // Two presses give one load. The text is the scene's name and its index in the build.
  EXPECT_EQ(events("scene"), (std::vector<std::string>{"Shell 0"}));
  EXPECT_EQ(count("ad", "show Level Complete"), 1);
  EXPECT_EQ(count("log", "-----"), 1);
  EXPECT_EQ(manager().Count, 0) << "the reloaded scene's manager starts afresh";
  inFrame([&] { manager().Restart(); });
  // Counted since the clearEvents at the top: one ad from the first manager's first press and one
  // from the reloaded manager's.
  EXPECT_EQ(count("ad", "show Level Complete"), 2);
}

TEST_F(Kit, ReloadActiveSceneReloadsTheSceneInPlayByItsIndex) {
  inFrame([&] { world().loadScene("Other"); });
  // Forgets the load of "Other" itself, so the one scene event left below is the reload.
  runtime_.clearEvents();
  inFrame([&] { manager().RestartActive(); });
  EXPECT_EQ(events("scene"), (std::vector<std::string>{"Other 1"}));
}

TEST_F(Kit, AMissingAdManagerIsOneErrorLineAndNoAd) {
  world().findObject("AdsManager")->setActive(false);
  runtime_.clearEvents();
  manager().StartGame();
  manager().GameOver();
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(shown("GameOver"));
  EXPECT_EQ(events("error"), (std::vector<std::string>{
                                 "GameManager: no active object \"AdsManager\" with a PinAdsManager in this scene"}));
  EXPECT_TRUE(events("ad").empty());
}

TEST_F(Kit, ALookUpFindsOnlyAnActiveObjectCarryingTheComponent) {
  engine::GameObject* ads = world().findObject("AdsManager");
  EXPECT_EQ(kAds.find(manager()), ads->getComponent<PinAdsManager>());
  // Moves the real ad manager out from under its name. The bare object created next has the right
  // name but no PinAdsManager, so the two kinds of reference give different answers.
  ads->setName("Elsewhere");
  world().createObject("AdsManager");
  runtime_.clearEvents();
  EXPECT_EQ(kAds.find(manager()), nullptr) << "no PinAdsManager on it";
  EXPECT_NE(SceneObjectRef("AdsManager").find(manager()), nullptr);
  world().findObject("AdsManager")->setActive(false);
  EXPECT_EQ(SceneObjectRef("AdsManager").find(manager()), nullptr);
  // One line for each failed look-up, in order. The successful ones log nothing, and the second
  // message names no component because SceneObjectRef asks only for the object.
  EXPECT_EQ(events("error"), (std::vector<std::string>{
                                 "GameManager: no active object \"AdsManager\" with a PinAdsManager in this scene",
                                 "GameManager: no active object \"AdsManager\" in this scene"}));
}

TEST_F(Kit, TheScenesOnlyComponentOfAClassIsFoundWhereverItSits) {
  // Holds a class name and no object name, so renaming or moving the object does not matter, but
  // it must still be active.
  constexpr SceneOnlyRef<PinAdsManager> only("PinAdsManager");
  engine::GameObject* ads = world().findObject("AdsManager");
  EXPECT_EQ(only.find(manager()), ads->getComponent<PinAdsManager>());
  ads->setActive(false);
  runtime_.clearEvents();
  EXPECT_EQ(only.find(manager()), nullptr);
  EXPECT_EQ(events("error"), (std::vector<std::string>{"GameManager: no active PinAdsManager in this scene"}));
}

TEST_F(Kit, UnsetPanelsAreSkippedAndShowPanelReportsThem) {
  manager().HUD = {};
  runtime_.clearEvents();
  manager().StartGame();
  EXPECT_TRUE(shown("Controls"));
  // The HUD object still exists and stays hidden as the scene opened it, since the manager no
  // longer refers to it.
  EXPECT_FALSE(shown("HUD"));
  EXPECT_TRUE(events("error").empty());
  // The second argument is only the name the error line gives the field; the reference itself
  // comes third.
  showPanel(manager(), "KitManager.HUD", manager().HUD, true);
  EXPECT_EQ(events("error"), (std::vector<std::string>{"GameManager: KitManager.HUD is not set in the scene"}));
}

// The stored-value and copied labels on a panel that opens later.
class KitLabels : public Kit {
 protected:
  KitLabels() : Kit("Labels") {}
  engine::GameObject* at(const std::string& path) { return world().findPath(path); }
  std::string text(const std::string& path) { return at(path)->getComponent<engine::TextLabel>()->text(); }
};

TEST_F(KitLabels, ShowTheirValueWhenThePanelOpensAndFollowItWhileItShows) {
  // A key never stored reads 0.
  at("Canvas/Panel")->setActive(true);
  EXPECT_EQ(text("Canvas/Panel/Best"), "Best: 0 pts");
  EXPECT_EQ(text("Canvas/Panel/Copy"), "Score 7");
  at("Canvas/Panel")->setActive(false);

  // Written in the frame the panel opens, before it opens: shown at once.
  store_.setInt("best", 41);
  at("Canvas/Score")->getComponent<engine::TextLabel>()->setText("12");
  // No frame runs between this and the checks, so the texts must be set by the opening itself and
  // not by a later update.
  at("Canvas/Panel")->setActive(true);
  EXPECT_EQ(text("Canvas/Panel/Best"), "Best: 41 pts");
  EXPECT_EQ(text("Canvas/Panel/Copy"), "Score 12");

  // Changed while the panel shows (another window's better best, a score still counting).
  store_.setInt("best", -3);
  at("Canvas/Score")->getComponent<engine::TextLabel>()->setText("13");
  // An open label catches up in the next frame. The stored value falls from 41 to -3 here, which
  // shows that the label follows the store and does not keep the highest value.
  runtime_.frames(1);
  EXPECT_EQ(text("Canvas/Panel/Best"), "Best: -3 pts");
  EXPECT_EQ(text("Canvas/Panel/Copy"), "Score 13");
}

TEST_F(KitLabels, ALabelWithoutItsTextLabelIsOneErrorLine) {
  // Several frames run so that an error repeated each frame would show up as more than one line.
  runtime_.frames(3);
  EXPECT_EQ(events("error"), (std::vector<std::string>{
                                 "Canvas/Bare: StoredValueLabel needs a TextLabel on its object; it shows nothing"}));
}

// Score records of every measure, and the panel that ends their round.
class KitRecords : public Kit {
 protected:
  KitRecords() : Kit("Records") {}
  engine::GameObject* at(const std::string& path) { return world().findPath(path); }
  std::string text(const std::string& path) { return at(path)->getComponent<engine::TextLabel>()->text(); }
  // The frame makes the records measure at this position. Two moves without one between them would
  // count only the second.
  void moveTo(float x, float y) {
    at("Mover")->setPosition({x, y, 0});
    runtime_.frames(1);
  }
  // Keyed by each record's store key, so comparisons do not depend on the order the components are
  // found in. Two records sharing a key would collapse into one entry.
  std::map<std::string, int> scores() {
    std::map<std::string, int> out;
    for (auto* r : world().findComponents<ScoreRecord>()) out[r->key] = r->score();
    return out;
  }
};

TEST_F(KitRecords, MeasureTheRoundShowItAndRaiseTheirBestsOnlyWhenThePanelOpens) {
  at("Canvas/Score")->getComponent<engine::TextLabel>()->setText("15.5");  // never more than shown
  moveTo(4, 3);   // 5 away; clear of the first ring, not of the second
  moveTo(0, -2);  // back: the farthest and the most passed stay
  world().destroy(at("Turret2"));
  runtime_.runSeconds(2.5f);
  // The mover ends 2 away, yet the distance stays at its peak of 5. Fractions are dropped: 2.5
  // seconds of play give 2, and the label's 15.5 gives 15. The destroyed turret makes "gone" 1.
  EXPECT_EQ(scores(), (std::map<std::string, int>{{"best.kit.distance", 5}, {"best.kit.passed", 1},
                                                  {"best.kit.gone", 1}, {"best.kit.time", 2},
                                                  {"best.kit.label", 15}}));
  EXPECT_EQ(text("Canvas/Distance"), "Far 5 m");
  EXPECT_EQ(text("Canvas/Passed"), "1");
  EXPECT_TRUE(store_.snapshot().empty()) << "nothing is stored before the round ends";

  store_.setInt("best.kit.gone", 4);  // a best from before
  at("Canvas/Over")->setActive(true);
  runtime_.frames(1);
  // Opening the panel stores each score under its own key, but "gone" keeps the earlier 4 because
  // this round reached only 1.
  EXPECT_EQ(store_.snapshot(), (std::map<std::string, int>{{"best.kit.distance", 5}, {"best.kit.passed", 1},
                                                          {"best.kit.gone", 4}, {"best.kit.time", 2},
                                                          {"best.kit.label", 15}}));
  // The round is over: what moves after it counts no more.
  moveTo(0, 10);
  runtime_.runSeconds(2);
  EXPECT_EQ(store_.getInt("best.kit.passed"), 1);
  EXPECT_EQ(store_.getInt("best.kit.time"), 2);
  EXPECT_EQ(text("Canvas/Passed"), "1");
}

// A label's score is the number its text begins with, a whole word: a text that begins
// otherwise leaves the score where it was.
TEST_F(KitRecords, ALabelCountsTheNumberItsTextBeginsWith) {
  // The rows run in order on one record, so their order is part of the test. "9words" expects 7
  // because it is refused and the 7 from the row before stands. "4.9 m" then takes the score from
  // 12 down to 4, so a label's score can fall.
  const std::vector<std::pair<const char*, int>> texts = {
      {"", 0}, {"words: 3", 0}, {"7 of 7 words", 7}, {"9words", 7}, {"12", 12}, {"4.9 m", 4}};
  for (const auto& [shown, score] : texts) {
    at("Canvas/Score")->getComponent<engine::TextLabel>()->setText(shown);
    runtime_.frames(1);
    EXPECT_EQ(scores()["best.kit.label"], score) << '"' << shown << '"';
  }
}

// A score record's settings that cannot work, each refused by validation with one line
// naming the field.
struct BadRecord {
  const char* name;
  // Pasted as it stands into the component's JSON object, so it must be a valid list of fields
  // with no comma at the end.
  const char* fields;   // after "type"
  const char* message;  // part of the one error; empty: none
};
// gtest finds this by the argument's type and uses it when it prints a case; without it the struct
// would be shown as raw bytes.
void PrintTo(const BadRecord& c, std::ostream* os) { *os << c.name; }

class BadScoreRecord : public ::testing::TestWithParam<BadRecord> {
 protected:
  // Clears the folder first, in case an interrupted run left files behind. The build lists a
  // single scene file, which each case then writes with its own fields.
  void SetUp() override {
    root_ = engine::test::testFolder("minigames-records");
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "builds");
    std::filesystem::create_directories(root_ / "scenes");
    std::ofstream(root_ / "builds/records.json")
        << R"({"name": "records", "title": "Records", "scenes": [{"name": "R", "file": "scenes/r.json"}]})";
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::filesystem::path root_;
};

TEST_P(BadScoreRecord, IsOneValidationErrorNamingItsField) {
  // The scene holds an object called "Over", so cases that name it point at something real and the
  // one error comes from the field under test.
  std::ofstream(root_ / "scenes/r.json") << std::string(R"({"scene": "R", "objects": [
    {"name": "Over", "components": []},
    {"name": "Records", "components": [{"type": "ScoreRecord", )") + GetParam().fields + "}]}]}";
  engine::ComponentRegistry registry;
  registerSharedComponents(registry);
  auto errors = engine::validateBuilds(registry, root_);
  std::string all;
  for (auto& e : errors) all += e + "\n";
  if (std::string(GetParam().message).empty()) {
    EXPECT_TRUE(errors.empty()) << all;
    return;
  }
  // Asserted, not just expected, because the lines below read errors[0].
  ASSERT_EQ(errors.size(), 1u) << all;
  EXPECT_NE(errors[0].find(R"(object "Records", component "ScoreRecord")"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(GetParam().message), std::string::npos) << errors[0];
}

// The names become part of the gtest test names, so they may use only letters, digits and
// underscores. "label_unset" gives no "measures" at all and is still told that its label is
// missing: label is the measure when none is named.
INSTANTIATE_TEST_SUITE_P(
    SceneData, BadScoreRecord,
    ::testing::Values(
        BadRecord{"sound", R"("key": "best.kit", "over": "Over", "measures": "time")", ""},
        BadRecord{"a_games_own_key", R"("key": "score", "over": "Over", "measures": "time")",
                  R"(field "key": must be a key of the records' own, "best." and a name, got "score")"},
        BadRecord{"the_shared_key", R"("key": "HighScore", "over": "Over", "measures": "time")",
                  R"(field "key": must be a key of the records' own)"},
        BadRecord{"no_name", R"("key": "best.", "over": "Over", "measures": "time")",
                  R"(field "key": must be a key of the records' own)"},
        BadRecord{"no_panel", R"("key": "best.kit", "measures": "time")", R"(field "over": needs "over")"},
        BadRecord{"label_unset", R"("key": "best.kit", "over": "Over")",
                  R"(field "measures": measures a label but names none in "label")"},
        BadRecord{"distance_without_mover", R"("key": "best.kit", "over": "Over", "measures": "distance")",
                  R"(field "measures": measures a distance but names no "mover")"},
        BadRecord{"passed_without_list", R"("key": "best.kit", "over": "Over", "measures": "passed", "mover": "Over")",
                  R"(lacks "mover" or "passed")"},
        BadRecord{"gone_without_list", R"("key": "best.kit", "over": "Over", "measures": "gone")",
                  R"(names nothing in "gone")"},
        BadRecord{"unknown_measure", R"("key": "best.kit", "over": "Over", "measures": "height")",
                  R"(unknown value "height"; expected one of label, distance, passed, gone, time)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KitValidation, ADeclaredReferenceIsCheckedInEveryScene) {
  engine::ComponentRegistry registry;
  engine::registerRenderComponents(registry);  // the labels scene's UI
  registerSharedComponents(registry);
  registerKit(registry);
  auto errors = engine::validateBuilds(registry, kAssets);
  // The whole list is compared, so this also proves that the other kit scenes validate without an
  // error. A component left out of the registry above could add lines here.
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "scenes/bare.json: object \"GameManager\", component \"KitManager\": looks up an object "
                        "named \"AdsManager\", which the scene lacks"}));
}

}  // namespace
