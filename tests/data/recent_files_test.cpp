#include "platform/data/recent_files.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RecentFiles, GivesBackWhatWasMadeFromTheSameTextOnly) {
  RecentFiles<int> recent(2);
  recent.keep("a", "text of a", std::make_shared<const int>(1));
  auto a = recent.find("a", "text of a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(*a, 1);
  EXPECT_EQ(recent.find("b", "text of a"), nullptr);
  EXPECT_EQ(recent.find("a", "text of A"), nullptr);
  // A changed file drops what was made from its old text.
  EXPECT_EQ(recent.find("a", "text of a"), nullptr);
  EXPECT_EQ(recent.size(), 0u);
}

TEST(RecentFiles, HoldsAtMostItsCapacityDroppingTheLeastRecentlyUsed) {
  RecentFiles<int> recent(2);
  recent.keep("a", "1", std::make_shared<const int>(1));
  recent.keep("b", "2", std::make_shared<const int>(2));
  ASSERT_NE(recent.find("a", "1"), nullptr);  // now b is the oldest
  recent.keep("c", "3", std::make_shared<const int>(3));
  EXPECT_EQ(recent.size(), 2u);
  EXPECT_EQ(recent.find("b", "2"), nullptr);
  EXPECT_NE(recent.find("a", "1"), nullptr);
  EXPECT_NE(recent.find("c", "3"), nullptr);
  // Kept again under a key it holds: replaced, not held twice.
  recent.keep("c", "33", std::make_shared<const int>(33));
  EXPECT_EQ(recent.size(), 2u);
  ASSERT_NE(recent.find("c", "33"), nullptr);
  EXPECT_EQ(*recent.find("c", "33"), 33);

  RecentFiles<int> none(0);
  none.keep("a", "1", std::make_shared<const int>(1));
  EXPECT_EQ(none.size(), 0u);
  EXPECT_EQ(none.find("a", "1"), nullptr);
}

}  // namespace
}  // namespace engine
