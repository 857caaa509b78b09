/*
 * Supplies the fixed list of house ads, a title and an opaque background colour for each.
 */
#include "platform/ads/house_ad_catalog.h"

namespace engine {

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid; HouseAdService takes its list by value and so works on its own copy.
const std::vector<HouseAd>& defaultHouseAds() {
  static const std::vector<HouseAd> ads = {
      {"Stack", {0.95f, 0.55f, 0.20f, 1}},   {"Glyphquiz", {0.30f, 0.45f, 0.90f, 1}},
      {"Missile Escape", {0.25f, 0.65f, 0.85f, 1}}, {"Road Rush", {0.35f, 0.70f, 0.30f, 1}},
      {"Ball Catcher", {0.85f, 0.30f, 0.45f, 1}},  {"Dartwheel", {0.60f, 0.35f, 0.80f, 1}},
      {"Color Switch", {0.15f, 0.15f, 0.20f, 1}}, {"Flask Smash", {0.20f, 0.75f, 0.70f, 1}},
      {"Dish Crash", {0.90f, 0.75f, 0.25f, 1}},    {"Quick Crate", {0.70f, 0.50f, 0.30f, 1}},
      {"Side Dodge", {0.45f, 0.30f, 0.65f, 1}},    {"Turret Shooter", {0.55f, 0.60f, 0.20f, 1}},
      {"Flip Runner", {0.95f, 0.40f, 0.40f, 1}},   {"Chaser", {0.40f, 0.80f, 0.45f, 1}},
      {"Hill Rider", {0.30f, 0.55f, 0.60f, 1}},
  };
  return ads;
}

}  // namespace engine
