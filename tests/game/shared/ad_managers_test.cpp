// The ad placement managers in a running world, against the ad test double: what each
// class caches before its first frame and where each of its operations shows.
#include "game/shared/ad_managers.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/initialize_playmaker_ads.h"
#include "game/shared/shared_components.h"
#include "platform/ads/ad_test_double.h"
#include "platform/core/world.h"
#include "platform/data/registry.h"

namespace {

using engine::AdEvent;
using Kind = engine::AdEvent::Kind;
using namespace game;

// Runs one table of ad managers through a shared set of parameterised tests. A table row gives a
// class, the locations it caches in order, and its operations with the location and log line
// expected of them. For a row, ManagerScene builds a world with that manager and the ad double,
// and the tests compare the double's recorded calls with lists worked out from the row. The last
// tests go the other way, from the registry to the table, so a newly registered manager without a
// row fails.
constexpr std::string_view LC = "Level Complete";
constexpr std::string_view GO = "Game Over";
constexpr std::string_view DF = "Default";
constexpr std::string_view kNoBehaviour = "";

// The method is a template argument, so each instantiation is a plain function that fits
// Operation::direct. The cast is unchecked: the component passed must really be a T.
template <class T, auto Method>
void callDirectly(engine::Component& c) {
  (static_cast<T&>(c).*Method)();
}
// Gives addComponent<T> a single plain signature, so that rows for different classes can store it
// in the same field.
template <class T>
engine::Component* addTo(engine::GameObject& o) {
  return o.addComponent<T>();
}

// The name has to be both the method's name and its registered handler name, since tests call the
// operation both ways.
struct Operation {
  std::string_view name;
  void (*direct)(engine::Component&);
  std::string_view location;  // kNoBehaviour: the operation does nothing
  std::string_view logLine = {};
};

// The order of caches matters, as it is compared with the recorded calls as a sequence. The views
// point at string literals, so copies of a row stay valid.
struct ManagerCase {
  std::string_view className;
  std::string_view objectName;
  engine::Component* (*add)(engine::GameObject&);
  std::vector<std::string_view> caches;
  std::vector<Operation> operations;
};

// An operation's name and a direct call of the method of that name.
// clang-format off
#define OP(T, M) #M, &callDirectly<T, &T::M>
// clang-format on

const std::vector<ManagerCase>& managerCases() {
  // Built on the first call and kept, so it is ready whenever test registration asks for it.
  // Caching and showing are listed apart because they differ: AdsManagerRider caches Default
  // though neither of its operations shows it, and AdsManager9 has two handlers that are
  // registered but do nothing.
  static const std::vector<ManagerCase> cases = {
      {"AdsManager1",
       "AdsManager",
       &addTo<AdsManager1>,
       {LC, DF},
       {{OP(AdsManager1, PlayRewardedAds1), DF}, {OP(AdsManager1, PlayRewardedAds2), LC}}},
      {"AdsManager12",
       "AdsManager",
       &addTo<AdsManager12>,
       {LC, GO, DF},
       {{OP(AdsManager12, RewardedAdsPlay), LC},
        {OP(AdsManager12, RewardedAdsPlay1), GO},
        {OP(AdsManager12, RewardedAdsPlay2), LC},
        {OP(AdsManager12, RewardedAdsPlay3), DF}}},
      {"AdsManager2",
       "AdsManager",
       &addTo<AdsManager2>,
       {LC, DF},
       {{OP(AdsManager2, PlayRewardedAds1), DF}, {OP(AdsManager2, PlayRewardedAds2), LC}}},
      {"AdsManager33",
       "AdsManager",
       &addTo<AdsManager33>,
       {LC, DF},
       {{OP(AdsManager33, PlayRewardedAds1), DF}, {OP(AdsManager33, PlayRewardedAds2), LC}}},
      {"AdsManager9",
       "AdsManager",
       &addTo<AdsManager9>,
       {LC, GO, DF},
       {{OP(AdsManager9, RewardedAdsPlay), LC},
        {OP(AdsManager9, RewardedAdsPlay1), kNoBehaviour},
        {OP(AdsManager9, RewardedAdsPlay2), kNoBehaviour},
        {OP(AdsManager9, RewardedAdsPlay3), DF}}},
      {"AdsManagerCS",
       "AdsManager",
       &addTo<AdsManagerCS>,
       {LC, DF},
       {{OP(AdsManagerCS, PlayRewardedAds1), DF}, {OP(AdsManagerCS, PlayRewardedAds3), LC}}},
      {"AdsManagerRider",
       "AdsManager",
       &addTo<AdsManagerRider>,
       {LC, GO, DF},
       {{OP(AdsManagerRider, RewardedAdsPlay), LC, "Ads"},
        {OP(AdsManagerRider, RewardedAdsPlay1), GO, "Ads1"}}},
      {"AdsManagerSpace",
       "AdsManager",
       &addTo<AdsManagerSpace>,
       {LC, GO, DF},
       {{OP(AdsManagerSpace, RewardedAdsPlay), LC},
        {OP(AdsManagerSpace, RewardedAdsPlay1), GO},
        {OP(AdsManagerSpace, RewardedAdsPlay2), LC},
        {OP(AdsManagerSpace, RewardedAdsPlay3), DF}}},
      {"AdsManagerStack",
       "AdsManager",
       &addTo<AdsManagerStack>,
       {LC, GO, DF},
       {{OP(AdsManagerStack, RewardedAdsPlay), LC, "Ads"},
        {OP(AdsManagerStack, RewardedAdsPlay1), GO, "Ads1"}}},
      {"BottleAdsManager",
       "AdsManager",
       &addTo<BottleAdsManager>,
       {LC, DF},
       {{OP(BottleAdsManager, PlayRewardedAds1), DF},
        {OP(BottleAdsManager, PlayRewardedAds3), LC}}},
      {"PinAdsManager",
       "AdsManager",
       &addTo<PinAdsManager>,
       {LC, GO, DF},
       {{OP(PinAdsManager, RewardedAdsPlay), LC},
        {OP(PinAdsManager, RewardedAdsPlay1), GO},
        {OP(PinAdsManager, RewardedAdsPlay2), LC},
        {OP(PinAdsManager, RewardedAdsPlay3), DF}}},
      {"VungleAdsPlay",
       "GameManager",
       &addTo<VungleAdsPlay>,
       {LC, DF},
       {{OP(VungleAdsPlay, PlayAds), DF},
        {OP(VungleAdsPlay, PlayAds1), DF},
        {OP(VungleAdsPlay, PlayAds2), LC},
        {OP(VungleAdsPlay, PlayRewardedAds), LC}}},
  };
  return cases;
}

#undef OP

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of ManagerCase.
// Failures then print the class name instead of the raw bytes of the row.
void PrintTo(const ManagerCase& c, std::ostream* os) { *os << c.className; }

std::vector<AdEvent> cacheEvents(const std::vector<std::string_view>& locations) {
  std::vector<AdEvent> out;
  for (auto l : locations) out.push_back({Kind::Cache, std::string(l)});
  return out;
}

// A world with one manager on its scene object, past its first frame.
class ManagerScene {
 public:
  // Runs no frame, which lets a test look at the manager before it has cached anything.
  explicit ManagerScene(const ManagerCase& c) : case_(c) {
    registerSharedComponents(registry_);
    // Attached before the manager is added, so no call of the manager can miss the double.
    world_.setAds(&ads_);
    // The line is copied, as the view need not outlive the call. The sink captures this, so a
    // scene must stay where it was built.
    world_.log().addSink(
        [this](engine::LogLevel, std::string_view line) { log_.emplace_back(line); });
    component_ = c.add(*world_.createObject(std::string(c.objectName)));
  }
  void firstFrame() { world_.runFrame(1.0f / 60.0f, false); }
  // Calls an operation the way a button does: by class and handler name.
  void press(std::string_view handler) {
    // The ASSERTs here end just this helper; the calling test carries on, so the missing class or
    // handler is the first failure to read.
    const engine::ComponentClass* cls = registry_.find(case_.className);
    ASSERT_NE(cls, nullptr);
    auto it = cls->handlers.find(handler);
    ASSERT_NE(it, cls->handlers.end()) << case_.className << "." << handler;
    it->second(*component_, "");
  }

  // A reference to the test's parameter, which must outlive the scene.
  const ManagerCase& case_;
  engine::ComponentRegistry registry_;
  engine::World world_;
  engine::AdTestDouble ads_;
  std::vector<std::string> log_;
  engine::Component* component_ = nullptr;
};

class AdManagerTest : public ::testing::TestWithParam<ManagerCase> {};

TEST_P(AdManagerTest, CachesItsLocationsInOrderBeforeItsFirstFrameAndNeverAgain) {
  ManagerScene scene(GetParam());
  EXPECT_TRUE(scene.ads_.calls().empty()) << "nothing is cached at creation";
  scene.firstFrame();
  EXPECT_EQ(scene.ads_.calls(), cacheEvents(GetParam().caches));
  // Two more simulated seconds; an identical call list proves that nothing was cached again or
  // shown unasked.
  for (int i = 0; i < 120; ++i) scene.world_.runFrame(1.0f / 60.0f, false);
  EXPECT_EQ(scene.ads_.calls(), cacheEvents(GetParam().caches));
  EXPECT_TRUE(scene.log_.empty());
}

TEST_P(AdManagerTest, IsRegisteredUnderItsNameWithExactlyItsOperations) {
  ManagerScene scene(GetParam());
  // Looked up from the live component, so the row's add function and its class name are checked
  // against each other.
  const engine::ComponentClass* byType = scene.registry_.classOf(*scene.component_);
  ASSERT_NE(byType, nullptr);
  EXPECT_EQ(byType->name, GetParam().className);
  EXPECT_TRUE(byType->fields.empty());
  std::set<std::string> expected;
  for (const Operation& op : GetParam().operations) expected.emplace(op.name);
  std::set<std::string> registered;
  for (const auto& [name, fn] : byType->handlers) registered.insert(name);
  // Comparing whole sets catches a handler without a table entry as well as an operation that was
  // never registered.
  EXPECT_EQ(registered, expected);
}

// Each operation, called by its button handler and as a method, with and without an ad ready.
TEST_P(AdManagerTest, EachOperationShowsAtItsLocationOnlyWhenAnAdIsReady) {
  for (const Operation& op : GetParam().operations) {
    for (bool byHandler : {true, false}) {
      for (bool ready : {false, true}) {
        SCOPED_TRACE(std::string(op.name) + (byHandler ? " by handler" : " as method") +
                     (ready ? ", ads ready everywhere" : ", nothing ready"));
        // A new scene for each of the four combinations, so ads and log lines from one cannot
        // reach the next.
        ManagerScene scene(GetParam());
        scene.firstFrame();
        // Removes the first frame's caching calls; the exact comparison below would otherwise
        // include them.
        scene.ads_.clearCalls();
        // All three locations get the same state, so an operation that asks for the wrong one
        // still shows up as a different location in the calls.
        for (auto l : {LC, GO, DF}) scene.ads_.setCached(l, ready);
        if (byHandler)
          scene.press(op.name);
        else
          op.direct(*scene.component_);

        std::vector<AdEvent> expected;
        std::vector<std::string> shown;
        // For PlayRewardedAds1 of AdsManager1 the calls are a query for Default answered no, or a
        // query answered yes followed by a show. For RewardedAdsPlay1 of AdsManager9 both lists
        // stay empty.
        if (op.location != kNoBehaviour) {
          expected.push_back({Kind::HasCached, std::string(op.location), ready});
          if (ready) {
            expected.push_back({Kind::Show, std::string(op.location)});
            shown.emplace_back(op.location);
          }
        }
        EXPECT_EQ(scene.ads_.calls(), expected);
        EXPECT_EQ(scene.ads_.shown(), shown);
        std::vector<std::string> log;
        if (!op.logLine.empty()) log.emplace_back(op.logLine);
        EXPECT_EQ(scene.log_, log) << "the line is written whether or not an ad is shown";
      }
    }
  }
}

TEST_P(AdManagerTest, TwoCallsInARowShowOnlyWhatTheServiceHasReady) {
  for (const Operation& op : GetParam().operations) {
    if (op.location == kNoBehaviour) continue;
    SCOPED_TRACE(op.name);
    ManagerScene scene(GetParam());
    scene.firstFrame();
    scene.ads_.clearCalls();
    // One ad is made ready and showing uses it up, so the second press asks again, gets no and
    // shows nothing.
    scene.ads_.setCached(op.location);
    scene.press(op.name);
    scene.press(op.name);
    EXPECT_EQ(scene.ads_.shown(), std::vector<std::string>{std::string(op.location)});
    EXPECT_TRUE(scene.ads_.locations(Kind::Cache).empty()) << "a manager never caches by itself";
    // Two lines for two presses, although just one of them showed an ad.
    EXPECT_EQ(scene.log_.size(), op.logLine.empty() ? 0u : 2u);
  }
}

TEST_P(AdManagerTest, AsksOnlyForTheLocationsItCaches) {
  ManagerScene scene(GetParam());
  scene.firstFrame();
  for (auto l : {LC, GO, DF}) scene.ads_.setCached(l);
  // Ads stay ready after being shown, so operations that share a location all go through to their
  // show.
  scene.ads_.setShowConsumes(false);
  for (const Operation& op : GetParam().operations) scene.press(op.name);
  std::set<std::string> cached(GetParam().caches.begin(), GetParam().caches.end());
  // The calls still include the first frame's caching, which passes by definition; the queries and
  // shows are what this tests.
  for (const AdEvent& e : scene.ads_.calls()) EXPECT_TRUE(cached.count(e.location)) << toString(e);
}

// gtest needs parameter names that are unique and made of letters and digits, so a class may have
// one row.
INSTANTIATE_TEST_SUITE_P(Managers, AdManagerTest, ::testing::ValuesIn(managerCases()),
                         [](const auto& info) { return std::string(info.param.className); });

TEST(AdManagers, EveryManagerOfTheFamilyIsCovered) {
  engine::ComponentRegistry registry;
  registerSharedComponents(registry);
  std::set<std::string> tested;
  for (const ManagerCase& c : managerCases()) tested.emplace(c.className);
  // The kit registers other shared components too; every ad placement manager among them
  // must have its case above.
  std::set<std::string> managers;
  for (const std::string& name : registry.names()) {
    // Managers are recognised by their base class and not by name: an instance is made without a
    // world, tested with the cast, and freed at the end of the pass.
    std::unique_ptr<engine::Component> made = registry.find(name)->make();
    if (dynamic_cast<game::AdPlacementManager*>(made.get())) managers.insert(name);
  }
  // Fails both for a registered manager without a row and for a row whose class is no longer
  // registered.
  EXPECT_EQ(managers, tested);
}

TEST(AdManagers, InitializePlaymakerAdsHasNoFieldsNoHandlersAndDoesNothing) {
  engine::ComponentRegistry registry;
  registerSharedComponents(registry);
  const engine::ComponentClass* cls = registry.find("InitializePlaymakerAds");
  ASSERT_NE(cls, nullptr);
  EXPECT_TRUE(cls->fields.empty());
  EXPECT_TRUE(cls->handlers.empty());
  engine::World world;
  engine::AdTestDouble ads;
  world.setAds(&ads);
  world.createObject("AdsManager")->addComponent<InitializePlaymakerAds>();
  for (int i = 0; i < 10; ++i) world.runFrame(1.0f / 60.0f, false);
  EXPECT_TRUE(ads.calls().empty());
}

}  // namespace
