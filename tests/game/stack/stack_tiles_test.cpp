// The stacking game through its real scene "ver2": presses, the cut, the hit margin,
// combos, the tile pool, the glide of the tower, the gradient, the game over.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/stack/the_stack_ver2.h"
#include "platform/audio/audio_source.h"
#include "platform/render/mesh_renderer.h"
#include "tests/game/stack/stack_run.h"

namespace game::test {
namespace {

using engine::Color32;
using engine::GameObject;
using engine::Vec3;

constexpr int kPoolSize = 16;                       // tiles under "Stack" in ver2
constexpr Color32 kFirstColour{92, 201, 189, 255};  // the scene's first gradient stop

TEST(StackPresses, TheStartButtonIsTheFirstPressAndPlacesNothing) {
  StackRun s;
  EXPECT_TRUE(s.run.shown("Canvas/StartMenu"));
  EXPECT_FALSE(s.run.shown("Canvas/Score"));
  EXPECT_EQ(s.run.world().time().timeScale(), 0.0f);

  s.start();
  EXPECT_FALSE(s.run.shown("Canvas/StartMenu"));
  EXPECT_TRUE(s.run.shown("Canvas/Score"));
  EXPECT_EQ(s.run.world().time().timeScale(), 1.0f);
  EXPECT_EQ(s.score(), "0");
  EXPECT_EQ(s.stack().scoreCount, 0);

  s.press();
  EXPECT_EQ(s.score(), "1");
}

TEST(StackPresses, PressesBehindTheStartOverlayPlaceNothingAndAreNotCounted) {
  // However many taps land behind the overlay, the start button is the first press and
  // the next one places the first tile.
  for (int behind : {0, 1, 5}) {
    SCOPED_TRACE(behind);
    StackRun s;
    GameObject* first = s.moving();
    for (int i = 0; i < behind; ++i) {
      s.press();
      s.run.seconds(0.5f);
    }
    EXPECT_EQ(s.stack().count, 0);
    EXPECT_EQ(s.stack().scoreCount, 0);
    EXPECT_EQ(s.moving(), first) << "no tile taken from the pool";
    EXPECT_EQ(first->localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(s.rubbleCount(), 0);
    EXPECT_TRUE(s.run.shown("Canvas/StartMenu"));

    s.start();
    EXPECT_EQ(s.stack().count, 1);
    EXPECT_EQ(s.score(), "0");
    EXPECT_EQ(s.moving(), first);
    s.dropAt(0);
    EXPECT_EQ(s.stack().count, 2);
    EXPECT_EQ(s.score(), "1");
    EXPECT_NE(s.moving(), first);
  }
}

TEST(StackPresses, TheStartButtonCountsAsTheFirstPressEvenWhenPressedByItsHandler) {
  StackRun s;
  s.run.click("@Play");
  EXPECT_EQ(s.stack().count, 1);
  s.press();
  EXPECT_EQ(s.stack().scoreCount, 1);
}

TEST(StackPlacement, TheFirstTileIsJudgedAgainstTheCentre) {
  StackRun s;
  s.start();
  s.run.seconds(0.35f);  // the tile is well into its slide along x
  GameObject* first = s.moving();
  float x = first->position().x;
  ASSERT_GT(std::fabs(x), 0.5f);

  s.press();
  EXPECT_NEAR(first->localScale().x, 3.5f - std::fabs(x), 1e-5f);
  EXPECT_EQ(first->localScale().z, 3.5f);
  EXPECT_NEAR(first->localPosition().x, x / 2, 1e-5f);  // centred on the overlap
  EXPECT_EQ(first->localPosition().z, 0.0f);
}

struct MarginCase {
  float offset;
  bool hit;
};

class StackHitMargin : public ::testing::TestWithParam<MarginCase> {};

TEST_P(StackHitMargin, OnlyAnOffsetBeyondTheMarginCuts) {
  const MarginCase c = GetParam();
  for (bool secondAxis : {false, true}) {
    SCOPED_TRACE(secondAxis ? "sliding along z" : "sliding along x");
    StackRun s;
    s.start();
    if (secondAxis) s.hits(1);
    auto& cut = *s.stackRoot()->getComponent<engine::AudioSource>();
    int soundsBefore = cut.playCount();
    GameObject* tile = s.moving();
    Vec3 below = s.stack().lastTilePosition;

    s.dropAt(c.offset);
    ASSERT_EQ(s.stack().scoreCount, secondAxis ? 2 : 1);
    Vec3 scale = tile->localScale();
    float cutSize = secondAxis ? scale.z : scale.x;
    if (c.hit) {
      EXPECT_EQ(cutSize, 3.5f);
      EXPECT_EQ(tile->localPosition().x, below.x);  // snapped onto the tile below
      EXPECT_EQ(tile->localPosition().z, below.z);
      EXPECT_EQ(s.rubbleCount(), 0);
      EXPECT_EQ(cut.playCount(), soundsBefore);
    } else {
      EXPECT_NEAR(cutSize, 3.5f - std::fabs(c.offset), 1e-5f);
      EXPECT_EQ(s.rubbleCount(), 1);
      EXPECT_EQ(cut.playCount(), soundsBefore + 1);
    }
    EXPECT_EQ(secondAxis ? scale.x : scale.z, 3.5f);  // the other axis is never cut
  }
}

INSTANTIATE_TEST_SUITE_P(Offsets, StackHitMargin,
                         ::testing::Values(MarginCase{0.0f, true}, MarginCase{0.05f, true},
                                           MarginCase{0.1f, true}, MarginCase{-0.1f, true},
                                           MarginCase{0.1001f, false}, MarginCase{-0.5f, false},
                                           MarginCase{2.0f, false}));

// A cut along either axis starts level with its tile, also once the tower has been
// lowered; across the cut it is placed on the tile's side of the tower's centre.
TEST(StackPlacement, ARubblePieceIsPlacedOnTheTilesSide) {
  StackRun s;
  s.start();
  s.hits(4);         // the next tile slides along x
  s.run.seconds(2);  // the tower glides three units down
  for (float offset : {0.8f, -0.6f}) {  // one cut along x, then one along z
    bool onX = s.stack().isMovingOnX;
    GameObject* tile = s.moving();
    Vec3 before = tile->position();
    TheStackver2& st = s.stack();
    Vec3 below = st.lastTilePosition;
    st.isMovingOnX
        ? tile->setLocalPosition({below.x + offset, float(st.scoreCount), st.secondaryPosition})
        : tile->setLocalPosition({st.secondaryPosition, float(st.scoreCount), below.z + offset});
    before = tile->position();
    s.run.runtime().tap({360, 1240});
    s.run.frames(1);

    GameObject* piece = nullptr;
    for (GameObject* o : s.run.world().allObjects())
      if (o->name() == "Rubble") piece = o;
    ASSERT_NE(piece, nullptr);
    float newSize = onX ? tile->localScale().x : tile->localScale().z;
    Vec3 expected = onX ? before : tile->localPosition();
    if (!onX) expected.z = below.z + offset;  // the stack-frame z before re-centring
    float along = onX ? before.x : expected.z;
    float shifted = along > 0 ? along + newSize / 2 : along - newSize / 2;
    (onX ? expected.x : expected.z) = shifted;
    EXPECT_NEAR(piece->position().x, expected.x, 1e-4f);
    EXPECT_NEAR(piece->position().z, expected.z, 1e-4f);
    // At most one physics step of fall, from the tile's own world height.
    ASSERT_LT(s.stackRoot()->position().y, -2.9f) << "the tower has been lowered";
    EXPECT_NEAR(piece->position().y, before.y, 0.05f);
    Vec3 pieceScale = piece->localScale();
    EXPECT_NEAR(onX ? pieceScale.x : pieceScale.z, std::fabs(offset), 1e-5f);
    EXPECT_EQ(pieceScale.y, 1.0f);
    // Across the cut the piece is as wide as its tile (2.7 along x once x was cut).
    EXPECT_FLOAT_EQ(onX ? pieceScale.z : pieceScale.x,
                    onX ? tile->localScale().z : tile->localScale().x);
    // Coloured for the score at the cut, as is the tile taken in the same frame.
    const auto& pieceColours = piece->getComponent<engine::MeshRenderer>()->colors();
    ASSERT_EQ(pieceColours.size(), piece->getComponent<engine::MeshRenderer>()->vertexCount());
    EXPECT_EQ(pieceColours, s.moving()->getComponent<engine::MeshRenderer>()->colors());
    EXPECT_NE(pieceColours[0], kFirstColour);
    s.run.frames(1);
    s.run.seconds(5);  // the catcher takes it
  }
}

TEST(StackPlacement, AMissLeavingNoTileEndsTheGame) {
  StackRun s;
  s.run.ads().setCached("Game Over");
  s.start();
  s.hits(2);
  GameObject* tile = s.moving();
  s.run.clearEvents();
  float rootBefore = s.stackRoot()->position().y;  // still gliding toward -1

  s.dropAt(3.5f);  // exactly the tile's size: nothing would be left
  // The game-over frame still glides the root one step; the release frame does not.
  EXPECT_NEAR(s.stackRoot()->position().y, engine::lerp(rootBefore, -1.0f, 5.0f / 60), 1e-5f);
  EXPECT_TRUE(s.run.shown("Canvas/EndPanel"));
  EXPECT_EQ(s.score(), "2");
  EXPECT_TRUE(s.logged("Lose"));
  EXPECT_TRUE(s.logged("Ads1"));
  EXPECT_EQ(s.run.adCalls(), (std::vector<std::string>{"cached? Game Over yes", "show Game Over"}));
  EXPECT_EQ(s.run.store().getInt("score"), 2);
  EXPECT_EQ(s.rubbleCount(), 0);  // no tile of zero size, no piece
  EXPECT_EQ(s.run.world().time().timeScale(), 1.0f);

  // Nothing moves any more but physics: the tile that missed falls and the catcher
  // takes it; presses are ignored.
  Vec3 rootAt = s.stackRoot()->position();
  float tileY = tile->position().y;
  s.run.seconds(0.5f);
  EXPECT_LT(tile->position().y, tileY - 0.5f);
  EXPECT_EQ(s.stackRoot()->position(), rootAt);
  s.press();
  EXPECT_EQ(s.score(), "2");
  engine::ObjectRef fallen(tile);
  s.run.seconds(4);
  EXPECT_FALSE(fallen);
}

TEST(StackPlacement, AMissThatLeavesASliverGoesOn) {
  StackRun s;
  s.start();
  GameObject* tile = s.moving();
  s.dropAt(3.4f);
  EXPECT_FALSE(s.run.shown("Canvas/EndPanel"));
  EXPECT_EQ(s.score(), "1");
  EXPECT_NEAR(tile->localScale().x, 0.1f, 1e-5f);
}

TEST(StackCombo, FromTheFourthHitInARowTilesGrowOnTheirAxisUpToTheLargestSize) {
  StackRun s;
  s.start();
  s.dropAt(1.5f);  // along x: width 2
  s.dropAt(1.0f);  // along z: depth 2.5
  // Hits alternate x, z, x, ...; from the fourth on each grows its own axis by 0.25.
  struct Step {
    float width, depth;
  };
  const std::vector<Step> expected = {
      {2.0f, 2.5f},   {2.0f, 2.5f},  {2.0f, 2.5f},  // three hits: no growth
      {2.0f, 2.75f},                                // 4th, along z
      {2.25f, 2.75f}, {2.25f, 3.0f}, {2.5f, 3.0f}, {2.5f, 3.25f}, {2.75f, 3.25f},
      {2.75f, 3.5f},  {3.0f, 3.5f},  {3.0f, 3.5f},  // depth stays at 3.5
      {3.25f, 3.5f},  {3.25f, 3.5f}, {3.5f, 3.5f}, {3.5f, 3.5f},  {3.5f, 3.5f},  // width stays
                                                                                 // at 3.5
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("hit " + std::to_string(i + 1));
    GameObject* tile = s.moving();
    s.dropAt(0.05f);
    EXPECT_FLOAT_EQ(tile->localScale().x, expected[i].width);
    EXPECT_FLOAT_EQ(tile->localScale().z, expected[i].depth);
  }

  // A miss that leaves a tile resets the run of hits: three more hits do not grow.
  s.dropAt(0.5f);
  float width = s.stack().stackBounds.x, depth = s.stack().stackBounds.y;
  for (int i = 0; i < 3; ++i) {
    GameObject* tile = s.moving();
    s.dropAt(0);
    EXPECT_EQ(tile->localScale().x, width);
    EXPECT_EQ(tile->localScale().z, depth);
  }
  GameObject* fourth = s.moving();
  bool alongX = s.stack().isMovingOnX;
  s.dropAt(0);
  EXPECT_FLOAT_EQ(alongX ? fourth->localScale().x : fourth->localScale().z,
                  (alongX ? width : depth) + 0.25f);
}

TEST(StackPool, TilesAreReusedFromTheBottomAndWrapAround) {
  StackRun s;
  GameObject* root = s.stackRoot();
  ASSERT_EQ(root->children().size(), std::size_t(kPoolSize));
  s.start();
  std::size_t objects = s.run.world().objectCount();
  std::vector<GameObject*> moving;
  for (int i = 0; i < kPoolSize + 2; ++i) {
    moving.push_back(s.moving());
    GameObject* lowest = nullptr;
    for (GameObject* t : root->children())
      if (t != s.moving() && (!lowest || t->position().y < lowest->position().y)) lowest = t;
    s.dropAt(0);
    // The next moving tile is the one that was lowest in the tower.
    EXPECT_EQ(s.moving(), lowest) << "placement " << i + 1;
  }
  EXPECT_EQ(moving[0], root->children().back());  // the last child moves first
  EXPECT_EQ(moving[kPoolSize], moving[0]);
  EXPECT_EQ(moving[kPoolSize + 1], moving[1]);
  EXPECT_EQ(s.run.world().objectCount(), objects);  // no tile created or destroyed
  EXPECT_EQ(s.stack().scoreCount, kPoolSize + 2);
}

TEST(StackTower, TheRootGlidesSoThePlacedTileSettlesAtHeightZero) {
  StackRun s;
  s.start();
  s.hits(1);
  s.run.seconds(1);
  EXPECT_NEAR(s.stackRoot()->position().y, 0.0f, 1e-4f);
  for (int placed = 2; placed <= 4; ++placed) {
    GameObject* tile = s.moving();
    s.dropAt(0);
    s.run.seconds(2);
    EXPECT_NEAR(s.stackRoot()->position().y, -(placed - 1.0f), 1e-3f);
    EXPECT_NEAR(tile->position().y, 0.0f, 1e-3f);        // the top placed tile
    EXPECT_NEAR(s.moving()->position().y, 1.0f, 1e-3f);  // the next one slides above it
  }
  EXPECT_EQ(s.stackRoot()->position().x, 0.0f);
  EXPECT_EQ(s.stackRoot()->position().z, 0.0f);
}

// A long frame (a hitch of 0.3 s) ends the glide on its target, never past it.
TEST(StackTower, ALongFrameLandsTheGlideOnItsTarget) {
  StackRun s;
  s.start();
  s.hits(2);
  ASSERT_GT(s.stackRoot()->position().y, -1.0f + 1e-3f) << "still gliding";
  s.run.runtime().frame(0.3f);
  EXPECT_NEAR(s.stackRoot()->position().y, -1.0f, 1e-5f);
}

TEST(StackRubble, TheCatcherDestroysFallingPieces) {
  StackRun s;
  s.start();
  s.dropAt(1.0f);
  s.dropAt(-1.2f);
  ASSERT_EQ(s.rubbleCount(), 2);
  s.run.seconds(5);
  EXPECT_EQ(s.rubbleCount(), 0);
}

struct GradientCase {
  float t;
  Color32 expected;
};

class StackLerp4 : public ::testing::TestWithParam<GradientCase> {};

TEST_P(StackLerp4, BlendsThroughFourStops) {
  const Color32 a{0, 0, 0, 0}, b{255, 0, 0, 255}, c{0, 255, 0, 255}, d{0, 0, 255, 255};
  EXPECT_EQ(TheStackver2::Lerp4(a, b, c, d, GetParam().t), GetParam().expected)
      << "t = " << GetParam().t;
}

INSTANTIATE_TEST_SUITE_P(
    Stops, StackLerp4,
    ::testing::Values(GradientCase{-1.0f, {0, 0, 0, 0}}, GradientCase{-0.1f, {0, 0, 0, 0}},
                      GradientCase{0.0f, {0, 0, 0, 0}}, GradientCase{0.0825f, {64, 0, 0, 64}},
                      GradientCase{0.33f, {255, 0, 0, 255}},
                      GradientCase{0.4125f, {191, 64, 0, 255}},
                      GradientCase{0.66f, {0, 255, 0, 255}},
                      // The last band divides by 0.66: at t = 1 it is barely past halfway.
                      GradientCase{1.0f, {0, 124, 131, 255}},
                      GradientCase{1.32f, {0, 0, 255, 255}}));

TEST(StackColours, TilesTakeTheGradientOfTheScoreAndTheFirstColourWhileItsSineIsNegative) {
  StackRun s;
  for (GameObject* t : s.stackRoot()->children()) {
    const auto* mesh = t->getComponent<engine::MeshRenderer>();
    ASSERT_EQ(mesh->colors().size(), mesh->vertexCount()) << t->name() << " was not coloured";
    for (Color32 c : mesh->colors()) ASSERT_EQ(c, kFirstColour);
  }

  s.start();
  auto colourOfNext = [&] { return s.moving()->getComponent<engine::MeshRenderer>()->colors(); };
  bool sawOther = false;
  for (int score = 1; score <= 26; ++score) {
    s.dropAt(0);  // the new moving tile is coloured with the score before this placement
    int before = score - 1;
    auto colours = colourOfNext();
    ASSERT_EQ(colours.size(), s.moving()->getComponent<engine::MeshRenderer>()->vertexCount());
    for (Color32 c : colours) ASSERT_EQ(c, colours[0]);
    if (std::sin(before * 0.25f) <= 0)
      EXPECT_EQ(colours[0], kFirstColour) << "score " << before;
    else if (colours[0] != kFirstColour)
      sawOther = true;
  }
  EXPECT_TRUE(sawOther);
}

struct BestScoreCase {
  int storedBefore;  // -1: never stored
  int expected;
};

class StackBestScore : public ::testing::TestWithParam<BestScoreCase> {};

TEST_P(StackBestScore, IsOnlyEverRaisedAndTheEndPanelShowsItBesideTheScore) {
  StackRun s;
  if (GetParam().storedBefore >= 0) s.run.store().setInt("score", GetParam().storedBefore);
  s.start();
  s.hits(5);
  s.dropAt(-3.5f);
  ASSERT_TRUE(s.run.shown("Canvas/EndPanel"));
  EXPECT_EQ(s.run.store().getInt("score"), GetParam().expected);
  EXPECT_EQ(s.run.label("Canvas/EndPanel/Score"), "Score 5");
  EXPECT_EQ(s.run.label("Canvas/EndPanel/Best"), "Best " + std::to_string(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Stored, StackBestScore,
                         ::testing::Values(BestScoreCase{-1, 5}, BestScoreCase{3, 5},
                                           BestScoreCase{5, 5}, BestScoreCase{9, 9}));

}  // namespace
}  // namespace game::test
