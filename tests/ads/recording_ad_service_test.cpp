/*
 * Wraps an ad service, passes calls on to it and keeps a log of the ad requests with the answers
 * given. The log is checked against the inner service's own record, so a lost, doubled or
 * reordered call would show. Time and overlay calls go through as well but stay out of the log.
 */
#include "platform/ads/recording_ad_service.h"

#include <gtest/gtest.h>

#include "platform/ads/ad_service_factory.h"
#include "platform/ads/ad_test_double.h"

using engine::AdEvent;
using Kind = engine::AdEvent::Kind;

namespace {

TEST(RecordingAdService, RecordsAndReportsEveryRequestAndForwardsIt) {
  engine::AdTestDouble inner;
  inner.setCached("Level Complete");
  std::vector<std::string> lines;
  // The wrapper works on the test's own double here, so inner can still be inspected afterwards;
  // the callback gets the events as they happen.
  engine::RecordingAdService ads(inner, [&](const AdEvent& e) { lines.push_back(toString(e)); });

  ads.cache("Default");
  EXPECT_FALSE(ads.hasCached("Game Over"));
  EXPECT_TRUE(ads.hasCached("Level Complete"));
  ads.show("Level Complete");
  // No ad is cached there, so the request is logged and forwarded although nothing shows.
  ads.show("Game Over");

  EXPECT_EQ(lines, (std::vector<std::string>{"cache Default", "cached? Game Over no",
                                             "cached? Level Complete yes", "show Level Complete",
                                             "show Game Over"}));
  EXPECT_EQ(ads.events(), (std::vector<AdEvent>{{Kind::Cache, "Default"},
                                                {Kind::HasCached, "Game Over", false},
                                                {Kind::HasCached, "Level Complete", true},
                                                {Kind::Show, "Level Complete"},
                                                {Kind::Show, "Game Over"}}));
  // The comparison covers the hasCached answers too, not just names and order.
  EXPECT_EQ(inner.calls(), ads.events()) << "every call reached the wrapped service, in order";
  EXPECT_EQ(inner.shown(), std::vector<std::string>{"Level Complete"});
}

TEST(RecordingAdService, PassesTimeAndTheOverlayThrough) {
  // Nothing else holds the inner service here, so its effects are visible through the wrapper
  // alone.
  engine::RecordingAdService ads(engine::makeAdService("instant", 3));
  ads.cache("Game Over");
  ads.tick(1.5f);
  ASSERT_TRUE(ads.hasCached("Game Over"));
  ads.show("Game Over");
  EXPECT_TRUE(ads.overlay().shown);
  ads.tick(1.0f);
  ads.overlayTap(ads.overlay().closeCenter);
  EXPECT_FALSE(ads.overlay().shown);
  // The three are cache, hasCached and show.
  EXPECT_EQ(ads.events().size(), 3u) << "time and taps are not ad requests";
}

}  // namespace
