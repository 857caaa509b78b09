// The offline house-ad backend: interstitials advertising the collection's own games.
//
// cache(location) starts a fetch that completes after `fetchSeconds` of real time (counted
// by tick) and brings an ad with probability `fillRate`; hasCached is true once it has.
// show() uses the ad and, after a short beat (`showDelaySeconds`, so the player sees how
// the game ended), puts a full-screen overlay up; its close control appears after
// `closeDelaySeconds` and a tap on it (or back) closes the overlay. As a real network, the
// location stays empty until the next cache request, and two interstitials are kept
// `minIntervalSeconds` apart; `refetchAfterShow` refills at once instead, for test runs
// that want every ask filled. Every random draw comes from one seeded source, so the same
// seed and the same calls give the same ads.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_service.h"
#include "platform/ads/house_ad_catalog.h"
#include "platform/core/random.h"

namespace engine {

struct HouseAdSettings {
  float fetchSeconds = 1.5f;       // real seconds from cache() to a ready ad; 0 fills at once
  float fillRate = 1.0f;           // chance (0..1) that a fetch brings an ad
  float closeDelaySeconds = 1.0f;  // real seconds before the close control shows
  float showDelaySeconds = 0.5f;   // real seconds from show() until the overlay covers the screen
  float minIntervalSeconds = 30;   // real seconds from one show to the next that is allowed
  bool refetchAfterShow = false;   // start the next fetch the moment an ad is shown
  std::uint64_t seed = 1;
};

class HouseAdService final : public AdService {
 public:
  explicit HouseAdService(HouseAdSettings settings = {},
                          std::vector<HouseAd> ads = defaultHouseAds());

  // Nothing new while a fetch for the location runs or an ad is ready; after a fetch that
  // brought nothing, a new call fetches again.
  void cache(std::string_view location) override;
  bool hasCached(std::string_view location) override;
  // Does nothing unless an ad is ready at the location, no overlay is up or about to be,
  // and the last show is at least the minimum interval ago.
  void show(std::string_view location) override;
  void tick(float unscaledSeconds) override;
  AdOverlayState overlay() const override { return overlay_; }
  void overlayTap(Vec2 screenPoint) override;
  // Back (the phone's back button): closes the overlay; true when there was one to close.
  bool overlayBack() override;

  bool fetching(std::string_view location) const;
  const HouseAdSettings& settings() const { return settings_; }

 private:
  struct Slot {
    enum class State { Idle, Fetching, Ready } state = State::Idle;
    float remainingSeconds = 0;
    bool fills = false;
    std::size_t ad = 0;
  };
  void startFetch(Slot& slot);
  void cover(AdOverlayState next);

  HouseAdSettings settings_;
  std::vector<HouseAd> ads_;
  Random random_;
  std::map<std::string, Slot, std::less<>> slots_;
  AdOverlayState overlay_;
  AdOverlayState pending_;    // shown, waiting out the beat before it covers the screen
  float pendingSeconds_ = 0;  // real seconds left of that beat
  float overlaySeconds_ = 0;  // real seconds the overlay has been up
  float sinceShowSeconds_ = -1;  // real seconds since the last show; negative: none yet
};

}  // namespace engine
