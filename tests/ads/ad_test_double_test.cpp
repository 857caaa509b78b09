/*
 * Pins down the scripted ad service that other tests rely on. The test decides what is cached,
 * show uses an ad up unless told otherwise, and requests land in one ordered log beside a shorter
 * list of the ads that really showed.
 */
#include "platform/ads/ad_test_double.h"

#include <gtest/gtest.h>

using engine::AdEvent;
using engine::AdTestDouble;
using Kind = engine::AdEvent::Kind;

namespace {

TEST(AdTestDouble, AnswersWhatTheTestSetAndRecordsEveryCall) {
  AdTestDouble ads;
  ads.setCached("Game Over");
  ads.cache("Default");
  EXPECT_FALSE(ads.hasCached("Default")) << "cache alone fills nothing";
  EXPECT_TRUE(ads.hasCached("Game Over"));
  // Nothing is cached here, so this show enters calls() but not shown().
  ads.show("Default");
  ads.show("Game Over");
  EXPECT_EQ(ads.calls(), (std::vector<AdEvent>{{Kind::Cache, "Default"},
                                               {Kind::HasCached, "Default", false},
                                               {Kind::HasCached, "Game Over", true},
                                               {Kind::Show, "Default"},
                                               {Kind::Show, "Game Over"}}));
  EXPECT_EQ(ads.shown(), std::vector<std::string>{"Game Over"});
  EXPECT_EQ(ads.locations(Kind::Show), (std::vector<std::string>{"Default", "Game Over"}));
  // Clears both records, the shown ads as well as the calls.
  ads.clearCalls();
  EXPECT_TRUE(ads.calls().empty());
  EXPECT_TRUE(ads.shown().empty());
}

TEST(AdTestDouble, ShowConsumesUnlessTheTestSaysOtherwise) {
  AdTestDouble ads;
  ads.setCached("Default");
  ads.show("Default");
  EXPECT_FALSE(ads.hasCached("Default"));
  // The first show used the ad up, so this one finds nothing and the count stays at 1.
  ads.show("Default");
  EXPECT_EQ(ads.shown().size(), 1u);

  ads.setShowConsumes(false);
  ads.setCached("Default");
  ads.show("Default");
  // With consuming off one ad serves both shows, which brings the count from 1 to 3.
  ads.show("Default");
  EXPECT_TRUE(ads.hasCached("Default"));
  EXPECT_EQ(ads.shown().size(), 3u);

  ads.setCached("Default", false);
  EXPECT_FALSE(ads.hasCached("Default"));
}

TEST(AdTestDouble, CacheCanBeMadeToFill) {
  AdTestDouble ads;
  ads.setCacheFills(true);
  ads.cache("Level Complete");
  EXPECT_TRUE(ads.hasCached("Level Complete"));
  EXPECT_FALSE(ads.hasCached("Default"));
}

}  // namespace
