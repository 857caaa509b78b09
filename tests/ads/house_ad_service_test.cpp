/*
 * Drives the house ad service by hand-fed time and checks its whole cycle: a cache request starts
 * a timed fetch, the fetch brings an ad or nothing, show uses the ad up and, after an optional
 * beat, an overlay covers the screen until it is closed. Fetches are kept per location, while the
 * overlay and the interval between shows are shared by all locations. Fill outcomes come from a
 * seeded random source, so a run can be repeated exactly. Tests that are not about pacing switch
 * the beat and the interval off, since either would hold back or refuse their shows.
 */
#include "platform/ads/house_ad_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/world.h"

using engine::HouseAdService;
using engine::HouseAdSettings;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Steps frame by frame rather than in one long tick, so a test can stop one frame short of a limit
// and then cross it.
void runFrames(engine::AdService& ads, int frames) {
  for (int i = 0; i < frames; ++i) ads.tick(kFrame);
}

// No beat and no interval: each show covers the screen at once.
HouseAdSettings unpaced() {
  HouseAdSettings s;
  s.showDelaySeconds = 0;
  s.minIntervalSeconds = 0;
  return s;
}

// The fixed default seed keeps the outcomes the same from run to run.
HouseAdSettings withFill(float fillRate, std::uint64_t seed = 7) {
  HouseAdSettings s = unpaced();
  s.fillRate = fillRate;
  s.seed = seed;
  return s;
}

// The outcomes of `count` fetches in a row (default 1.5 s fetches), one per round.
std::vector<bool> fillPattern(HouseAdService& ads, int count) {
  std::vector<bool> filled;
  for (int i = 0; i < count; ++i) {
    ads.cache("Default");
    // Longer than the 1.5 s fetch, so the outcome is settled by the time it is read.
    ads.tick(2.0f);
    filled.push_back(ads.hasCached("Default"));
    if (filled.back()) {
      // The ad has to be used up: while one is ready, the next cache call starts no fetch and the
      // round would report the old ad again.
      ads.show("Default");
      ads.tick(1.0f);  // the close control shows
      // The overlay must go as well, because an open one refuses the next show.
      ads.overlayTap(ads.overlay().closeCenter);
    }
  }
  return filled;
}

TEST(HouseAdService, AFetchIsReadyAfterItsDelayOfRealTime) {
  struct Case {
    float fetchSeconds;
    int framesNotReady;  // frames of 1/60 s after which the ad is still not ready
  };
  // At 60 frames a second 1.5 s is 90 frames, so 89 fall just short and one more completes the
  // fetch; 0.5 s and 3 s give 30 and 180 in the same way.
  for (Case c : {Case{1.5f, 89}, Case{0.5f, 29}, Case{3.0f, 179}}) {
    HouseAdSettings s;
    s.fetchSeconds = c.fetchSeconds;
    HouseAdService ads(s);
    ads.cache("Game Over");
    EXPECT_TRUE(ads.fetching("Game Over"));
    runFrames(ads, c.framesNotReady);
    EXPECT_FALSE(ads.hasCached("Game Over")) << c.fetchSeconds;
    runFrames(ads, 1);
    EXPECT_TRUE(ads.hasCached("Game Over")) << c.fetchSeconds;
    EXPECT_FALSE(ads.fetching("Game Over"));
    EXPECT_FALSE(ads.hasCached("Default")) << "locations are independent";
  }
}

TEST(HouseAdService, DefaultDelayIsAboutOneAndAHalfSeconds) {
  HouseAdService ads;
  ads.cache("Default");
  ads.tick(1.4f);
  EXPECT_FALSE(ads.hasCached("Default"));
  // Brackets the default delay: more than 1.4 s and no more than 1.5 s.
  ads.tick(0.1f);
  EXPECT_TRUE(ads.hasCached("Default"));
}

TEST(HouseAdService, ZeroDelayFillsDuringCache) {
  HouseAdSettings s;
  s.fetchSeconds = 0;
  HouseAdService ads(s);
  EXPECT_FALSE(ads.hasCached("Default"));
  // With no delay the fetch settles inside the call itself, without a tick.
  ads.cache("Default");
  EXPECT_TRUE(ads.hasCached("Default"));
}

TEST(HouseAdService, CachingAgainWhileFetchingOrReadyChangesNothing) {
  HouseAdService ads;
  ads.cache("Level Complete");
  ads.tick(1.0f);
  ads.cache("Level Complete");  // does not restart the running fetch
  // 1.0 + 0.5 reaches 1.5 s counted from the first request; a restarted fetch would have run for
  // just 0.5 s.
  ads.tick(0.5f);
  EXPECT_TRUE(ads.hasCached("Level Complete"));
  ads.cache("Level Complete");
  EXPECT_TRUE(ads.hasCached("Level Complete"));
  EXPECT_FALSE(ads.fetching("Level Complete"));

  // Extra calls draw nothing from the random source: later fetches come out the same.
  HouseAdService plain(withFill(0.5f, 99));
  HouseAdService extra(withFill(0.5f, 99));
  extra.cache("Default");
  extra.cache("Default");
  plain.cache("Default");
  runFrames(plain, 90);
  runFrames(extra, 45);
  extra.cache("Default");
  runFrames(extra, 45);
  // If the first fetch filled, this call is ignored. If it brought nothing, the call starts the
  // same fetch that the first round of fillPattern would start, so both services stay in step
  // either way.
  extra.cache("Default");
  EXPECT_EQ(fillPattern(plain, 40), fillPattern(extra, 40));
}

TEST(HouseAdService, FillRateDecidesHowManyFetchesBringAnAd) {
  struct Case {
    float fillRate;
    int minFilled, maxFilled;  // out of 400 fetches
  };
  // Rates 0 and 1 must be exact. For the others the bounds leave room around the mean: 0.5 of 400
  // is 200, give or take 40, and 0.1 is 40, give or take 20.
  for (Case c :
       {Case{0.0f, 0, 0}, Case{1.0f, 400, 400}, Case{0.5f, 160, 240}, Case{0.1f, 20, 60}}) {
    HouseAdService ads(withFill(c.fillRate, 12345));
    std::vector<bool> pattern = fillPattern(ads, 400);
    int filled = static_cast<int>(std::count(pattern.begin(), pattern.end(), true));
    EXPECT_GE(filled, c.minFilled) << c.fillRate;
    EXPECT_LE(filled, c.maxFilled) << c.fillRate;
    EXPECT_FALSE(ads.overlay().shown);
  }
}

TEST(HouseAdService, AFetchThatBroughtNothingCanBeAskedForAgain) {
  HouseAdService ads(withFill(0.0f));
  ads.cache("Default");
  ads.tick(2.0f);
  EXPECT_FALSE(ads.hasCached("Default"));
  EXPECT_FALSE(ads.fetching("Default"));
  // An empty fetch leaves the location idle, neither ready nor fetching, until someone asks again.
  ads.cache("Default");
  EXPECT_TRUE(ads.fetching("Default"));
}

// A fixed script of calls; returns what a player would have seen.
std::vector<std::string> playScript(std::uint64_t seed) {
  HouseAdService ads(withFill(0.5f, seed));
  std::vector<std::string> seen;
  const char* locations[] = {"Default", "Level Complete", "Game Over"};
  for (int round = 0; round < 30; ++round) {
    for (const char* l : locations) ads.cache(l);
    // 100 frames are about 1.67 s, enough for the three fetches, which run side by side.
    runFrames(ads, 100);
    for (const char* l : locations) {
      ads.show(l);
      seen.push_back(ads.overlay().shown ? ads.overlay().location + ": " + ads.overlay().title
                                         : "-");
      // Time passes and the tap is made whether or not an ad came up, so the script is the same
      // for every seed and just the outcomes differ.
      ads.tick(1.0f);
      ads.overlayTap(ads.overlay().closeCenter);
    }
  }
  return seen;
}

TEST(HouseAdService, TheSameSeedRepeatsExactly) {
  EXPECT_EQ(playScript(2024), playScript(2024));
  EXPECT_NE(playScript(2024), playScript(2025));
}

TEST(HouseAdService, ShowPutsUpAHouseAdThatClosesOnItsCloseControl) {
  HouseAdService ads(unpaced());
  ads.cache("Game Over");
  ads.tick(1.5f);
  ASSERT_TRUE(ads.hasCached("Game Over"));
  ads.show("Game Over");
  // A copy, so the close control's place stays at hand while the overlay itself changes.
  engine::AdOverlayState o = ads.overlay();
  ASSERT_TRUE(o.shown);
  EXPECT_EQ(o.location, "Game Over");
  // The seed picks the ad, so the test asks for a match with some catalogue entry and not for a
  // particular one.
  bool fromCatalogue = false;
  for (const auto& ad : engine::defaultHouseAds())
    if (ad.title == o.title && ad.background == o.background) fromCatalogue = true;
  EXPECT_TRUE(fromCatalogue) << o.title;
  EXPECT_FALSE(o.closeVisible);

  ads.overlayTap(o.closeCenter);  // the control is not there yet
  EXPECT_TRUE(ads.overlay().shown);
  // The close control appears one second after the cover, on the 60th frame, and the early tap
  // above does not change that.
  runFrames(ads, 59);
  EXPECT_FALSE(ads.overlay().closeVisible);
  runFrames(ads, 1);
  EXPECT_TRUE(ads.overlay().closeVisible);
  ads.overlayTap({360, 640});  // the ad itself, not its close control
  // Two units left of the close circle, so this is a miss.
  ads.overlayTap({o.closeCenter.x - o.closeRadius - 2, o.closeCenter.y});
  EXPECT_TRUE(ads.overlay().shown);
  // 0.7 of the radius on both axes is about 0.99 of it along the diagonal, just inside the circle.
  ads.overlayTap({o.closeCenter.x + o.closeRadius * 0.7f, o.closeCenter.y - o.closeRadius * 0.7f});
  EXPECT_FALSE(ads.overlay().shown);
}

TEST(HouseAdService, AShownAdIsGoneUntilTheNextCacheRequest) {
  HouseAdService ads(unpaced());
  ads.cache("Level Complete");
  ads.tick(1.5f);
  ads.show("Level Complete");
  EXPECT_FALSE(ads.hasCached("Level Complete"));
  EXPECT_FALSE(ads.fetching("Level Complete")) << "a show fetches nothing by itself";
  ads.tick(1.0f);
  ads.overlayTap(ads.overlay().closeCenter);
  // Far longer than a fetch takes, so one started by the show would have finished by now.
  ads.tick(5.0f);
  EXPECT_FALSE(ads.hasCached("Level Complete"));
  ads.show("Level Complete");
  EXPECT_FALSE(ads.overlay().shown);

  ads.cache("Level Complete");
  ads.tick(1.5f);
  EXPECT_TRUE(ads.hasCached("Level Complete"));

  HouseAdSettings refill = unpaced();
  // With this setting a show starts the next fetch for its location without a cache call.
  refill.refetchAfterShow = true;
  HouseAdService eager(refill);
  eager.cache("Default");
  eager.tick(1.5f);
  eager.show("Default");
  EXPECT_TRUE(eager.fetching("Default")) << "the test mode refills at once";
}

TEST(HouseAdService, TwoAsksWithinTheIntervalShowOneAd) {
  HouseAdSettings s;  // the house defaults: 30 s apart, half a second's beat
  HouseAdService ads(s);
  EXPECT_EQ(s.minIntervalSeconds, 30.0f);
  int covered = 0;
  // Asks at 1.5 s, then about 10 s and 12 s (the same location and another), then at 31.5 s.
  auto askAndClose = [&](const char* location) {
    ads.cache(location);
    ads.tick(1.5f);
    // A failed ASSERT leaves just this lambda; the test goes on after the call.
    ASSERT_TRUE(ads.hasCached(location));
    ads.show(location);
    EXPECT_FALSE(ads.overlay().shown) << "the game's end shows for a beat first";
    runFrames(ads, 30);
    if (ads.overlay().shown) {
      ++covered;
      ads.tick(1.0f);
      ads.overlayTap(ads.overlay().closeCenter);
    }
  };
  askAndClose("Game Over");
  EXPECT_EQ(covered, 1);
  ads.tick(6.0f);
  askAndClose("Game Over");
  askAndClose("Default");
  EXPECT_EQ(covered, 1) << "asks within 30 s of a show show nothing";
  EXPECT_TRUE(ads.hasCached("Default")) << "a refused show keeps its ad";
  // The first ad was asked for at 1.5 s, covered at 2 s and was closed at 3 s. The refused asks
  // came at 10.5 s and 12.5 s, and the last one ended at 13 s. These 19 s lead to 32 s, 30 s after
  // the first cover.
  ads.tick(19.0f);
  ads.show("Default");
  runFrames(ads, 30);
  EXPECT_TRUE(ads.overlay().shown) << "30 s after the first show the next may come";
}

TEST(HouseAdService, TheOverlayCoversTheScreenAfterAShortBeat) {
  HouseAdService ads;
  ads.cache("Game Over");
  ads.tick(1.5f);
  ads.show("Game Over");
  EXPECT_FALSE(ads.hasCached("Game Over")) << "the ad is used at the ask";
  // The beat is half a second, 30 frames, so the overlay must still be missing after 29.
  runFrames(ads, 29);
  EXPECT_FALSE(ads.overlay().shown);
  runFrames(ads, 1);
  ASSERT_TRUE(ads.overlay().shown);
  EXPECT_EQ(ads.overlay().location, "Game Over");
  EXPECT_FALSE(ads.overlay().closeVisible) << "the close delay counts from the cover";
  runFrames(ads, 60);
  EXPECT_TRUE(ads.overlay().closeVisible);
}

TEST(HouseAdService, BackClosesTheOverlayOrDropsOneStillToCome) {
  HouseAdService ads;
  EXPECT_FALSE(ads.overlayBack()) << "nothing up: back is the game's";
  ads.cache("Default");
  ads.tick(1.5f);
  ads.show("Default");
  runFrames(ads, 30);
  ASSERT_TRUE(ads.overlay().shown);
  EXPECT_TRUE(ads.overlayBack()) << "closes it even before its close control shows";
  EXPECT_FALSE(ads.overlay().shown);

  // Gets past the 30 s interval; otherwise the next show would be refused for that reason and the
  // last check would prove nothing about back.
  ads.tick(40.0f);
  ads.cache("Default");
  ads.tick(1.5f);
  ads.show("Default");
  runFrames(ads, 10);
  // The call returns false, so the game handles the back, yet it also drops the waiting ad.
  EXPECT_FALSE(ads.overlayBack()) << "in the beat the back still goes to the game";
  // 10 + 60 frames go well past the 30-frame beat, so an ad still waiting would be up by now.
  runFrames(ads, 60);
  EXPECT_FALSE(ads.overlay().shown) << "and the ad does not cover what comes next";
}

TEST(HouseAdService, ShowWithoutAReadyAdDoesNothing) {
  HouseAdService ads;
  ads.show("Default");
  EXPECT_FALSE(ads.overlay().shown);
  EXPECT_FALSE(ads.fetching("Default")) << "show never fetches by itself";
  ads.cache("Default");
  ads.tick(1.0f);
  // Comes 0.5 s before the fetch is done; the request is dropped, not kept for later.
  ads.show("Default");
  EXPECT_FALSE(ads.overlay().shown);
  ads.tick(0.5f);
  EXPECT_TRUE(ads.hasCached("Default")) << "the early show did not disturb the fetch";
}

TEST(HouseAdService, OneOverlayAtATime) {
  HouseAdService ads(unpaced());
  ads.cache("Default");
  ads.cache("Game Over");
  ads.tick(1.5f);
  ads.show("Default");
  // Refused because the first overlay is still up, not because of the interval, which is zero
  // here.
  ads.show("Game Over");
  EXPECT_EQ(ads.overlay().location, "Default");
  EXPECT_TRUE(ads.hasCached("Game Over")) << "the refused show keeps its ad";
  ads.tick(1.0f);
  ads.overlayTap(ads.overlay().closeCenter);
  ads.show("Game Over");
  EXPECT_EQ(ads.overlay().location, "Game Over");
}

TEST(HouseAdService, TheWorldAdvancesFetchesInRealTimeAndTheOverlayTakesTheTap) {
  engine::World world;
  HouseAdService ads(unpaced());
  world.setAds(&ads);
  world.time().setTimeScale(0);  // a frozen game still gets its ad
  ads.cache("Game Over");
  // The world ticks the ad service from runFrame, so this test makes no tick calls of its own.
  for (int i = 0; i < 90; ++i) world.runFrame(kFrame, false);
  ASSERT_TRUE(ads.hasCached("Game Over"));
  ads.show("Game Over");
  for (int i = 0; i < 60; ++i) world.runFrame(kFrame, false);
  // Queued input is handled by the next runFrame, after the 60 frames that bring up the close
  // control.
  world.input().queue({engine::InputEvent::Kind::PointerDown, ads.overlay().closeCenter, {}});
  world.runFrame(kFrame, false);
  EXPECT_FALSE(ads.overlay().shown);
  EXPECT_FALSE(world.input().pointerDown()) << "the tap closed the ad and reached no game";
}

}  // namespace
