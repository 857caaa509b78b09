// The house ads: each advertises one game of the collection, on a colour of its own.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {

struct HouseAd {
  std::string title;
  Color background;
};

// One ad for each game of the collection.
const std::vector<HouseAd>& defaultHouseAds();

}  // namespace engine
