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
  ads->tick(1.0f);
  ads->overlayTap(ads->overlay().closeCenter);
  EXPECT_FALSE(ads->overlay().shown);
}

TEST(AdServiceFactory, KnowsItsModesAndRefusesOthers) {
  for (std::string_view mode : engine::adServiceModes())
    EXPECT_NE(engine::makeAdService(mode, 1), nullptr) << mode;
  EXPECT_EQ(engine::makeAdService("House", 1), nullptr);
  EXPECT_EQ(engine::makeAdService("", 1), nullptr);
}

}  // namespace
