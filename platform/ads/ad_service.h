// Interstitial ad service: cache, has-a-cached-ad and show, per ad location
// ("Default", "Level Complete", "Game Over").
#pragma once

#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace engine {

// The full-screen ad while one is shown, in screen pixels of the 720 × 1280 screen.
struct AdOverlayState {
  bool shown = false;
  std::string location;
  std::string title;  // what the house ad advertises
  Color background{0.1f, 0.1f, 0.15f, 1};
  bool closeVisible = false;  // the close control appears after a short delay
  Vec2 closeCenter{660, 70};  // screen pixels, origin top left
  float closeRadius = 40;
};

class AdService {
 public:
  virtual ~AdService() = default;
  // Asks for an interstitial at the location; returns at once.
  virtual void cache(std::string_view location) = 0;
  // True only when an interstitial for the location is ready to be shown now.
  virtual bool hasCached(std::string_view location) = 0;
  // Shows the cached interstitial for the location; does nothing if none is ready.
  virtual void show(std::string_view location) = 0;

  // Advances fetches by real (unscaled) seconds; called once a frame.
  virtual void tick(float /*unscaledSeconds*/) {}
  // The overlay, for drawing and for taking the pointer while it is up.
  virtual AdOverlayState overlay() const { return {}; }
  // A pointer tap while the overlay is up; closes it when it hits the close control.
  virtual void overlayTap(Vec2 /*screenPoint*/) {}
  // Back while an overlay is up closes it, as on a phone; true when it took the back.
  virtual bool overlayBack() { return false; }
};

}  // namespace engine
