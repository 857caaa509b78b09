// The house ads advertise the collection's own games, each by the name its hub card
// shows, and every game has one.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/ads/house_ad_catalog.h"
#include "platform/data/build_files.h"

namespace {

TEST(HouseAdCatalog, NamesEveryGameOfTheCollectionAsItsCardDoesAndNoOther) {
  std::set<std::string> titles;  // the games' names; a variant's card adds to its game's
  for (const std::string& name : engine::listBuilds(std::filesystem::path(MINIGAMES_SOURCE_DIR)))
    if (name != "hub")
      titles.insert(engine::readBuildProfile(std::filesystem::path(MINIGAMES_SOURCE_DIR), name).title);
  ASSERT_FALSE(titles.empty());
  std::set<std::string> advertised;
  for (const engine::HouseAd& ad : engine::defaultHouseAds()) {
    EXPECT_TRUE(titles.count(ad.title)) << "\"" << ad.title << "\" is no game's card";
    EXPECT_TRUE(advertised.insert(ad.title).second) << "\"" << ad.title << "\" twice";
  }
  for (const std::string& t : titles) {
    bool named = false;
    for (const std::string& a : advertised) named = named || t == a || t.rfind(a + ": ", 0) == 0;
    EXPECT_TRUE(named) << "no house ad for \"" << t << "\"";
  }
}

}  // namespace
