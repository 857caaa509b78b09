/*
 * Builds ad services by mode name and checks how they answer when driven through the common calls.
 * A check asks with cache, moves the clock with tick, then queries hasCached or shows the ad and
 * closes its overlay. Time passes just through the tick arguments, so delays and intervals are
 * plain sums and nothing sleeps. Tuning passed to the factory shapes the house mode but leaves the
 * instant one as it was.
 */
#include "platform/ads/ad_service_factory.h"

#include <gtest/gtest.h>

namespace {

// How each mode answers the same requests.
TEST(AdServiceFactory, ModesFillAsTheirNamesSay) {
  struct Case {
    std::string_view mode;
    bool readyAtOnce;
    bool readyAfterTwoSeconds;
  };
  for (Case c :
       {Case{"none", false, false}, Case{"instant", true, true}, Case{"house", false, true}}) {
    auto ads = engine::makeAdService(c.mode, 5);
    ASSERT_NE(ads, nullptr) << c.mode;
    ads->cache("Default");
    EXPECT_EQ(ads->hasCached("Default"), c.readyAtOnce) << c.mode;
    // 120 frames of 1/60 s make two seconds, past the 1.5 s a house fetch takes by default.
    for (int i = 0; i < 120; ++i) ads->tick(1.0f / 60.0f);
    EXPECT_EQ(ads->hasCached("Default"), c.readyAfterTwoSeconds) << c.mode;
  }
}

TEST(AdServiceFactory, InstantAdsStillShowAnOverlayThePlayerCloses) {
  auto ads = engine::makeAdService("instant", 5);
  ads->cache("Game Over");
  ads->show("Game Over");
  ASSERT_TRUE(ads->overlay().shown);
  EXPECT_FALSE(ads->overlay().closeVisible);
  EXPECT_TRUE(ads->hasCached("Game Over")) << "the next ad is there at once";
  // The close control is hidden at first, so a second has to pass before the tap can close the
  // overlay.
  ads->tick(1.0f);
  ads->overlayTap(ads->overlay().closeCenter);
  EXPECT_FALSE(ads->overlay().shown);
}

// The house ads' settings from the command line; the test modes ignore them.
TEST(AdServiceFactory, HouseAdsTakeTheirDelayFillAndInterval) {
  engine::AdTuning tuning;
  tuning.fetchSeconds = 0.25f;
  tuning.minIntervalSeconds = 2;
  auto ads = engine::makeAdService("house", 5, tuning);
  // Two rounds on one service; a round lasts 0.25 + 0.5 + 1.0 + apart seconds, which is also the
  // distance between the two shows.
  auto askTwice = [](engine::AdService& a, float apart) {
    int covered = 0;
    for (int i = 0; i < 2; ++i) {
      a.cache("Default");
      // Exactly fetchSeconds, so a house ad that fills is ready for the show below.
      a.tick(0.25f);
      a.show("Default");
      a.tick(0.5f);  // the beat before it covers the screen
      if (a.overlay().shown) ++covered;
      a.tick(1.0f);
      a.overlayTap(a.overlay().closeCenter);
      a.tick(apart);
    }
    return covered;
  };
  EXPECT_EQ(askTwice(*ads, 0), 1) << "1.75 s apart, inside the interval";
  // A fresh service, so the last show of the run above does not count towards this interval.
  ads = engine::makeAdService("house", 5, tuning);
  EXPECT_EQ(askTwice(*ads, 0.5f), 2) << "2.25 s apart";

  tuning.fillRate = 0;
  ads = engine::makeAdService("house", 5, tuning);
  EXPECT_EQ(askTwice(*ads, 5), 0);
  ads = engine::makeAdService("instant", 5, tuning);
  // The tuning still holds fill rate 0 and a 2 s interval, yet both asks 1.75 s apart are covered.
  EXPECT_EQ(askTwice(*ads, 0), 2) << "instant stays exact";
}

TEST(AdServiceFactory, KnowsItsModesAndRefusesOthers) {
  for (std::string_view mode : engine::adServiceModes())
    EXPECT_NE(engine::makeAdService(mode, 1), nullptr) << mode;
  // Mode names match by case, and an unknown or empty one gives null rather than a fallback mode.
  EXPECT_EQ(engine::makeAdService("House", 1), nullptr);
  EXPECT_EQ(engine::makeAdService("", 1), nullptr);
}

}  // namespace
