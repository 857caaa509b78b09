/*
 * Runs a small state machine per ad location: cache starts a fetch from Idle, tick counts it down
 * to Ready or back to Idle, and show uses up a Ready ad. A shown ad may first wait in pending_ for
 * a short beat before cover makes it the overlay. All times advance through tick alone, and at
 * most one ad is pending or on screen.
 */
#include "platform/ads/house_ad_service.h"

#include <algorithm>

namespace engine {

namespace {
// Frames of 1/60 s add up with rounding; ninety of them are the full 1.5 s they stand for.
constexpr float kSlackSeconds = 1e-4f;
}  // namespace

HouseAdService::HouseAdService(HouseAdSettings settings, std::vector<HouseAd> ads)
    : settings_(settings), ads_(std::move(ads)), random_(settings.seed) {
  // Settings are brought into range once here, so the code below can rely on them. The ad list
  // must not stay empty either, as startFetch draws an index into it.
  settings_.fillRate = std::clamp(settings_.fillRate, 0.0f, 1.0f);
  settings_.fetchSeconds = std::max(settings_.fetchSeconds, 0.0f);
  settings_.closeDelaySeconds = std::max(settings_.closeDelaySeconds, 0.0f);
  settings_.showDelaySeconds = std::max(settings_.showDelaySeconds, 0.0f);
  settings_.minIntervalSeconds = std::max(settings_.minIntervalSeconds, 0.0f);
  if (ads_.empty()) ads_ = defaultHouseAds();
}

void HouseAdService::startFetch(Slot& slot) {
  // Both draws happen on every fetch, so one fetch's outcome never shifts the next one's.
  float roll = random_.value();
  // The first test makes a full fill rate certain, whatever the roll.
  slot.fills = settings_.fillRate >= 1.0f || roll < settings_.fillRate;
  slot.ad = static_cast<std::size_t>(random_.range(0, static_cast<int>(ads_.size())));
  slot.remainingSeconds = settings_.fetchSeconds;
  slot.state = Slot::State::Fetching;
  // A zero fetch time is settled here, without waiting for a tick.
  if (slot.remainingSeconds <= 0) slot.state = slot.fills ? Slot::State::Ready : Slot::State::Idle;
}

void HouseAdService::cache(std::string_view location) {
  auto it = slots_.find(location);
  if (it == slots_.end()) it = slots_.emplace(std::string(location), Slot{}).first;
  // Only an idle slot starts a fetch, so repeated calls neither restart the countdown nor replace
  // an ad that is ready.
  if (it->second.state == Slot::State::Idle) startFetch(it->second);
}

bool HouseAdService::hasCached(std::string_view location) {
  auto it = slots_.find(location);
  return it != slots_.end() && it->second.state == Slot::State::Ready;
}

bool HouseAdService::fetching(std::string_view location) const {
  auto it = slots_.find(location);
  return it != slots_.end() && it->second.state == Slot::State::Fetching;
}

void HouseAdService::show(std::string_view location) {
  if (overlay_.shown || pending_.shown) return;  // one interstitial at a time; this one stays cached
  // A negative count skips the interval test, and tick leaves it negative; the first successful
  // show sets it to 0 and starts the clock.
  if (sinceShowSeconds_ >= 0 && sinceShowSeconds_ + kSlackSeconds < settings_.minIntervalSeconds)
    return;
  auto it = slots_.find(location);
  if (it == slots_.end() || it->second.state != Slot::State::Ready) return;
  // The ad is looked up before any refetch, which would draw a new index into the same slot.
  const HouseAd& ad = ads_[it->second.ad];
  AdOverlayState next;
  next.shown = true;
  next.location = it->first;
  next.title = ad.title;
  next.background = ad.background;
  // The interval runs from this request, not from when the overlay appears or closes.
  sinceShowSeconds_ = 0;
  if (settings_.refetchAfterShow)
    startFetch(it->second);
  else
    it->second.state = Slot::State::Idle;
  if (settings_.showDelaySeconds <= 0) {
    cover(std::move(next));
  } else {
    pending_ = std::move(next);
    pendingSeconds_ = settings_.showDelaySeconds;
  }
}

void HouseAdService::cover(AdOverlayState next) {
  overlay_ = std::move(next);
  overlaySeconds_ = 0;
  overlay_.closeVisible = settings_.closeDelaySeconds <= 0;
}

void HouseAdService::tick(float unscaledSeconds) {
  if (unscaledSeconds <= 0) return;
  for (auto& [location, slot] : slots_) {
    if (slot.state != Slot::State::Fetching) continue;
    slot.remainingSeconds -= unscaledSeconds;
    if (slot.remainingSeconds <= kSlackSeconds)
      slot.state = slot.fills ? Slot::State::Ready : Slot::State::Idle;
  }
  if (sinceShowSeconds_ >= 0) sinceShowSeconds_ += unscaledSeconds;
  // The frame that ends the beat does not count towards the close delay, which starts on the next
  // tick.
  if (pending_.shown) {
    pendingSeconds_ -= unscaledSeconds;
    if (pendingSeconds_ <= kSlackSeconds) {
      cover(std::move(pending_));
      // Moving a struct only copies its bool, so without this reset shown would stay true and the
      // ad would cover the screen again.
      pending_ = AdOverlayState{};
    }
  } else if (overlay_.shown) {
    overlaySeconds_ += unscaledSeconds;
    if (overlaySeconds_ + kSlackSeconds >= settings_.closeDelaySeconds)
      overlay_.closeVisible = true;
  }
}

void HouseAdService::overlayTap(Vec2 screenPoint) {
  if (!overlay_.shown || !overlay_.closeVisible) return;
  Vec2 d = screenPoint - overlay_.closeCenter;
  // Compares squared lengths, which needs no root. With the default centre (660, 70) and radius
  // 40, a tap at (690, 90) gives 1300 against 1600 and closes; (690, 100) gives 1800 and does not.
  if (d.x * d.x + d.y * d.y > overlay_.closeRadius * overlay_.closeRadius) return;
  overlay_ = AdOverlayState{};
}

bool HouseAdService::overlayBack() {
  // Back during the beat leaves the game as asked; the ad must not then cover the next scene.
  pending_ = AdOverlayState{};
  // False even if a pending ad was just dropped, so the caller can still act on the back press.
  if (!overlay_.shown) return false;
  // Unlike a tap, back closes the overlay without waiting for the close control.
  overlay_ = AdOverlayState{};
  return true;
}

}  // namespace engine
