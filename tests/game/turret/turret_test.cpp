// The turret shooter played headless through its real scene, with real 2D physics.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "game/arcade/turret/enemy_bullet_movement1.h"
#include "game/arcade/turret/player_bullet_movement.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/button.h"
#include "tests/game/turret/turret_play.h"

namespace {

using namespace turret_test;

// Base for the tests that play the scene itself. GoogleTest builds a new fixture for each test, so
// each one starts from a freshly loaded scene on its start menu and must call start() before game
// time runs.
class TurretGame : public ::testing::Test, public TurretPlay {
 protected:
  bool runUntil(const std::function<bool()>& done, float seconds) { return run.runUntil(done, seconds); }
  // Frames until the object is gone (true) or `seconds` have passed.
  bool goneWithin(GameObject* o, float seconds) {
    engine::ObjectRef ref(o);
    return runUntil([&] { return !ref; }, seconds);
  }
  // An enemy bullet fired at the player from `distance` units to its right.
  void shootPlayer(float distance = 1.5f) {
    // The aim is fixed at the moment of the call: the bullet starts level with the player and
    // flies straight, so a test that moves the player afterwards makes it miss.
    Vec3 p = player()->position();
    enemyBullet({p.x + distance, p.y, 0}, -90);  // turned so its own -y is world -x
  }
};

TEST_F(TurretGame, OpensFrozenOnTheStartMenuAndStartsOnPlay) {
  // Four seconds is longer than the three-second firing interval, so a turret whose timer ran on
  // behind the menu would have logged a shot by now.
  run.seconds(4);
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(run.shown("Canvas/MainMenu"));
  EXPECT_FALSE(run.shown("Canvas/HUD"));
  EXPECT_EQ(countOf(run.logLines(), "Shoot!!!"), 0);

  start();
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(run.shown("Canvas/MainMenu"));
  EXPECT_TRUE(run.shown("Canvas/HUD"));
  EXPECT_FALSE(run.shown("Canvas/HUD/FireButton"));
  EXPECT_FALSE(run.shown("Canvas/LevelComplete"));
  for (const char* life : {"Canvas/HUD/Lives/L1", "Canvas/HUD/Lives/L2", "Canvas/HUD/Lives/L3"})
    EXPECT_TRUE(run.shown(life)) << life;
  // The streamed part is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

// The angle is not wrapped to one turn: an offset of (-2, 1) gives 153.43 + 90 = 243.43, while
// (-2, -1) gives -153.43 + 90 = -63.43. The expected values depend on that form.
TEST_F(TurretGame, AnEnemyTurnsItsMinusYTowardsThePlayerInEveryQuadrant) {
  start();
  struct Case {
    Vec2 offset;
    float degrees;
  };
  // atan2(y, x) in degrees + 90.
  const Case cases[] = {{{2, 1}, 116.56505f}, {{-2, 1}, 243.43495f}, {{-2, -1}, -63.43495f}, {{2, -1}, 63.43495f}};
  GameObject* turret = enemy(2);
  Vec3 at = turret->position();
  for (const Case& c : cases) {
    place(player(), {at.x + c.offset.x, at.y + c.offset.y, 0});
    run.frames(1);
    auto* body = turret->getComponent<engine::Rigidbody2D>();
    EXPECT_NEAR(body->rotation(), c.degrees, 1e-3f) << c.offset.x << "," << c.offset.y;
    EXPECT_NEAR(game::EnemyMovement1::aimDegrees(c.offset), c.degrees, 1e-3f);
    // Seen on screen: the barrel's side, the turret's own -y, points at the player.
    Vec3 down = -turret->up();
    // Dividing the offset by its length gives the unit direction to the player, (0.894, 0.447) for
    // (2, 1). Comparing directions also holds for angles that differ by a full turn.
    float length = std::hypot(c.offset.x, c.offset.y);
    EXPECT_NEAR(down.x, c.offset.x / length, 1e-4f);
    EXPECT_NEAR(down.y, c.offset.y / length, 1e-4f);
  }
}

TEST_F(TurretGame, EachEnemyFiresEveryThreeSecondsFromItsMuzzleWithItsRotation) {
  start();
  place(player(), {-2.5f, 5, 0});  // out of every line of fire
  double started = run.world().time().timePrecise();
  ASSERT_TRUE(runUntil([&] { return countOf(run.logLines(), "Shoot!!!") > 0; }, 4));
  double first = run.world().time().timePrecise() - started;
  // The tolerance is a little over two frames at 60 a second, as the shot can only be seen at a
  // frame's end.
  EXPECT_NEAR(first, 3, 0.04);
  // The wait ended on the first frame with a shot, so finding three lines here means that the
  // turrets fire in the same frame.
  EXPECT_EQ(countOf(run.logLines(), "Shoot!!!"), 3);  // one line per enemy

  auto bullets = tagged("EnemyBullet");
  ASSERT_EQ(bullets.size(), 3u);
  for (int k = 1; k <= 3; ++k) {
    GameObject* muzzle = run.world().findPath("Enemy" + std::to_string(k) + "/Muzzle");
    bool matched = false;
    for (GameObject* b : bullets) {
      // Bullets are paired with muzzles by position, not by list order. This works only in the
      // frame they are fired, before they have flown away from the muzzle, so no frame may run
      // between the wait and this loop.
      Vec3 d = b->position() - muzzle->position();
      if (std::hypot(d.x, d.y) > 1e-3f) continue;
      matched = true;
      EXPECT_NEAR(b->zRotation(), muzzle->zRotation(), 1e-3f);
    }
    EXPECT_TRUE(matched) << "no bullet at the muzzle of enemy " << k;
  }

  // This ends about 6.05 s after the start: past the second round of shots and well short of the
  // third at 9 s.
  run.seconds(3.05f);
  EXPECT_EQ(countOf(run.logLines(), "Shoot!!!"), 6);
}

TEST_F(TurretGame, AnEnemyBulletFliesAtWhereThePlayerWasWhenFired) {
  start();
  place(player(), {-1.5f, 3.6f, 0});  // level with enemy 1, to its left
  ASSERT_TRUE(runUntil([&] { return !tagged("EnemyBullet").empty(); }, 4));
  place(player(), {-2.5f, 5, 0});  // steps aside: the bullet goes on to the wall
  run.frames(1);
  GameObject* shot = nullptr;
  // The other turrets fire in the same frame, so enemy 1's bullet is picked out by its height,
  // within 0.2 of y = 3.6.
  for (GameObject* b : tagged("EnemyBullet"))
    if (std::abs(b->position().y - 3.6f) < 0.2f) shot = b;
  ASSERT_NE(shot, nullptr);
  Vec3 before = shot->position();
  run.frames(6);
  Vec3 after = shot->position();
  EXPECT_LT(after.x, before.x - 0.3f);
  // The player is now at y = 5, so a bullet that followed its target would have begun to climb.
  EXPECT_NEAR(after.y, before.y, 1e-3f);
}

// Records the contacts its object begins, by the other object's name.
struct ContactLog : engine::Component {
  std::vector<std::string> met;
  void onCollisionEnter2D(const engine::Contact2D& c) override { note(c); }
  void onTriggerEnter2D(const engine::Contact2D& c) override { note(c); }
  void note(const engine::Contact2D& c) {
    if (c.other) met.push_back(c.other->name());
  }
};

class BulletPath : public TurretGame {
 protected:
  // A bullet's flight from where it is now, watched for `frames` frames: it must stay in
  // the game, meet nothing, and cover speed x time along `direction` without a push.
  void expectUntouchedFlight(GameObject* bullet, Vec2 direction, float speed, int frames) {
    ASSERT_NE(bullet, nullptr);
    auto* log = bullet->addComponent<ContactLog>();
    engine::ObjectRef ref(bullet);
    Vec3 from = bullet->position();
    double started = run.world().time().timePrecise();
    run.frames(frames);
    ASSERT_TRUE(ref) << "the bullet is gone";
    float travelled = speed * static_cast<float>(run.world().time().timePrecise() - started);
    EXPECT_NEAR(bullet->position().x, from.x + direction.x * travelled, 0.02f);
    EXPECT_NEAR(bullet->position().y, from.y + direction.y * travelled, 0.02f);
    Vec2 v = bullet->getComponent<engine::Rigidbody2D>()->velocity();
    EXPECT_NEAR(std::hypot(v.x, v.y), 0, 1e-3f) << "pushed by a contact";
    EXPECT_TRUE(log->met.empty()) << ::testing::PrintToString(log->met);
  }
};

TEST_F(BulletPath, TheShipsBulletsFiredFromInsideTheShipNeverMeetItNorEachOther) {
  start();
  silenceEnemies();
  place(player(), {-2, -4.5f, 0});
  run.frames(1);
  // Both guns at the ship's centre: the pair starts inside its collider, one on the other.
  for (const char* gun : {"Player/Gun1/Muzzle", "Player/Gun2/Muzzle"})
    run.world().findPath(gun)->setPosition(player()->position());
  ammo()->bulletCount = true;
  run.frames(1);
  run.click("FireButton");
  auto bullets = tagged("PlayerBullet");
  ASSERT_EQ(bullets.size(), 2u);
  const float speed = bullets[0]->getComponent<game::PlayerBulletMovement>()->speed;
  auto* second = bullets[1]->addComponent<ContactLog>();
  expectUntouchedFlight(bullets[0], {1, 0}, speed, 12);  // 0.2 s: well clear of the ship
  EXPECT_TRUE(second->met.empty()) << ::testing::PrintToString(second->met);
  EXPECT_EQ(ship()->count, 0);
  EXPECT_NEAR(player()->position().x, -2, 1e-4f);
  EXPECT_NEAR(player()->position().y, -4.5f, 1e-4f);
}

TEST_F(BulletPath, ATurretsBulletFiredFromInsideTheTurretNeverMeetsIt) {
  start();
  for (int k : {1, 3}) enemy(k)->getComponent<game::EnemyMovement1>()->setEnabled(false);
  place(player(), {-2.5f, 5, 0});
  GameObject* turret = enemy(2);
  run.world().findPath("Enemy2/Muzzle")->setPosition(turret->position());
  ASSERT_TRUE(runUntil([&] { return !tagged("EnemyBullet").empty(); }, 4));
  place(player(), {-2.5f, -5, 0});  // out of the way: the bullet goes on towards the wall
  GameObject* bullet = tagged("EnemyBullet").front();
  Vec3 down = -bullet->up();
  const float speed = bullet->getComponent<game::EnemyBulletMovement1>()->speed;
  expectUntouchedFlight(bullet, {down.x, down.y}, speed, 18);  // 0.3 s: out of the turret
  EXPECT_EQ(turret->getComponent<game::EnemyDeath>()->count, 0);
  EXPECT_EQ(manager()->TotalCount, 0);
}

TEST_F(BulletPath, ATurretsBulletFliesStraightThroughAnotherTurret) {
  start();
  silenceEnemies();
  place(player(), {-2.5f, 5, 0});
  GameObject* other = enemy(2);
  Vec3 at = other->position();
  // Fired from below enemy 2, turned so its own -y is world +y.
  GameObject* bullet = enemyBullet({at.x, at.y - 1.5f, 0}, 180);
  const float speed = bullet->getComponent<game::EnemyBulletMovement1>()->speed;
  expectUntouchedFlight(bullet, {0, 1}, speed, 30);  // 0.5 s: in, through and out of it
  EXPECT_GT(bullet->position().y, at.y + 0.7f);
  EXPECT_EQ(other->getComponent<game::EnemyDeath>()->count, 0);
  // Through enemy 1 above it too; the top wall still stops it.
  EXPECT_TRUE(goneWithin(bullet, 1.5f));
}

// One bullet, fired at one kind of target, and whether that contact should destroy it.
struct DeathCase {
  const char* name;
  bool playerBullet;
  Vec3 from;     // where it is fired from; player bullets fly to +x, enemy bullets as turned
  float degrees;  // an enemy bullet's rotation: -90 flies to -x, 90 to +x
  bool dies;
};

class BulletContact : public ::testing::TestWithParam<DeathCase> {};

TEST_P(BulletContact, DiesOnlyOnTheTagsItIsMeantToStopAt) {
  const DeathCase& c = GetParam();
  TurretPlay game;
  game.start();
  game.silenceEnemies();
  game.place(game.player(), {-1.5f, -4.5f, 0});
  game.run.frames(1);
  GameObject* bullet = c.playerBullet ? game.playerBullet(c.from) : game.enemyBullet(c.from, c.degrees);
  // The bullet may be destroyed during the frames below, which would leave the plain pointer
  // dangling; the reference turns false instead.
  engine::ObjectRef ref(bullet);
  game.run.frames(24);  // 0.4 s: far enough to meet what it was fired at
  // Survival is checked as strictly as death: a bullet that should pass its target fails the test
  // if it is gone.
  EXPECT_EQ(!ref, c.dies) << c.name;
  EXPECT_TRUE(game.run.errors().empty()) << game.run.errors().front();
}

// The player stands at (-1.5, -4.5), enemy 2 at (2.3, 0.2), the right wall's face at x = 3.3.
INSTANTIATE_TEST_SUITE_P(
    Tags, BulletContact,
    ::testing::Values(DeathCase{"player bullet at an enemy (Obstacles)", true, {0.8f, 0.2f, 0}, 0, true},
                      DeathCase{"player bullet at a wall (Destroyer)", true, {2.2f, -3, 0}, 0, true},
                      DeathCase{"player bullet at the player", true, {-3, -4.5f, 0}, 0, false},
                      DeathCase{"enemy bullet at the player", false, {0, -4.5f, 0}, -90, true},
                      DeathCase{"enemy bullet at a wall (Destroyer)", false, {2.2f, -3, 0}, 90, true},
                      DeathCase{"enemy bullet at an enemy", false, {0.8f, 0.2f, 0}, 90, false}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(TurretGame, ThreeHitsHideTheLivesAndTheFourthEndsTheGameWithItsAdOnce) {
  run.ads().setCached("Level Complete");
  // The ad stays available after being shown, so a repeated request would raise the count below
  // instead of finding nothing to show.
  run.ads().setShowConsumes(false);
  start();
  silenceEnemies();
  place(player(), {-2, -3, 0});
  // Listed in the order they go out. After hit 1 only index 0, L3, is hidden; after hit 3 all are,
  // which is the k >= hit test below.
  const char* lives[] = {"Canvas/HUD/Lives/L3", "Canvas/HUD/Lives/L2", "Canvas/HUD/Lives/L1"};
  for (int hit = 1; hit <= 3; ++hit) {
    shootPlayer();
    ASSERT_TRUE(runUntil([&] { return ship()->count == hit; }, 1)) << hit;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(run.shown(lives[k]), k >= hit) << "hit " << hit << " " << lives[k];
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(run.shown("Canvas/GameOver"));
  }
  EXPECT_EQ(countOf(run.adCalls(), "show Level Complete"), 0);

  shootPlayer();
  ASSERT_TRUE(runUntil([&] { return run.shown("Canvas/GameOver"); }, 1));
  EXPECT_EQ(timeScale(), 0);
  EXPECT_EQ(countOf(run.logLines(), "++++++"), 1);
  EXPECT_EQ(countOf(run.adCalls(), "show Level Complete"), 1);
  // Frames keep running while game time stands still, so an ending repeated on every frame would
  // show up in both counts.
  run.seconds(2);
  EXPECT_EQ(countOf(run.adCalls(), "show Level Complete"), 1);
  EXPECT_EQ(countOf(run.logLines(), "++++++"), 1);
}

TEST_F(TurretGame, AnEnemyFallsAtItsFourthHitAndCountsOnce) {
  start();
  silenceEnemies();
  place(player(), {-2.5f, 5, 0});
  // This pointer lives only as long as the enemy, so it is used for the first three hits; the
  // fourth is watched through an ObjectRef.
  auto* death = enemy(2)->getComponent<game::EnemyDeath>();
  for (int hit = 1; hit <= 3; ++hit) {
    volley(2, {0});
    ASSERT_TRUE(runUntil([&] { return death->count == hit; }, 1)) << hit;
  }
  run.frames(10);
  ASSERT_NE(enemy(2), nullptr);
  EXPECT_EQ(manager()->TotalCount, 0);

  engine::ObjectRef turret(enemy(2));
  volley(2, {0});
  ASSERT_TRUE(runUntil([&] { return !turret; }, 1));
  // The extra frames give a second, mistaken count time to appear before the total is read.
  run.frames(10);
  EXPECT_EQ(manager()->TotalCount, 1);
}

TEST_F(TurretGame, TwoBulletsTogetherAfterThreeHitsStillDestroyTheEnemyOnce) {
  start();
  silenceEnemies();
  place(player(), {-2.5f, 5, 0});
  auto* death = enemy(1)->getComponent<game::EnemyDeath>();
  for (int hit = 1; hit <= 3; ++hit) {
    volley(1, {0});
    ASSERT_TRUE(runUntil([&] { return death->count == hit; }, 1)) << hit;
  }
  engine::ObjectRef turret(enemy(1));
  // Both start at the same x, so the fourth and fifth hits arrive together. The hit count may jump
  // past four, and the enemy must still fall and add just one to the total.
  volley(1, {0.25f, -0.25f});  // a pair strikes in the same step: two hits
  ASSERT_TRUE(runUntil([&] { return !turret; }, 1));
  run.frames(10);
  EXPECT_EQ(manager()->TotalCount, 1);
}

TEST_F(TurretGame, TwoDestroyedEnemiesShowLevelCompleteWhileTheGameGoesOn) {
  run.ads().setCached("Level Complete");
  start();
  silenceEnemies();
  place(player(), {-2.5f, 5, 0});
  for (int k : {1, 3}) {
    engine::ObjectRef turret(enemy(k));
    for (int shot = 0; shot < 4 && turret; ++shot) {
      volley(k, {0});
      run.frames(20);
    }
    ASSERT_TRUE(runUntil([&] { return !turret; }, 1)) << k;
    if (k == 1) {
      EXPECT_FALSE(run.shown("Canvas/LevelComplete"));
    }
  }
  ASSERT_TRUE(runUntil([&] { return run.shown("Canvas/LevelComplete"); }, 0.1f));
  EXPECT_EQ(manager()->TotalCount, 2);
  EXPECT_EQ(timeScale(), 1);

  // The player can still be hit, and four hits still end the game.
  place(player(), {-2, -3, 0});
  for (int hit = 0; hit < 4; ++hit) {
    shootPlayer();
    run.frames(30);
  }
  ASSERT_TRUE(run.shown("Canvas/GameOver"));
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(run.shown("Canvas/LevelComplete"));
}

TEST_F(TurretGame, ThePickupComesAfterFifteenSecondsAndItsTouchGivesTheTwinGuns) {
  start();
  silenceEnemies();
  place(player(), {-2.5f, 5, 0});
  // Without the pickup there is no fire button.
  run.seconds(14.8f);
  EXPECT_TRUE(tagged("PlayerBullet").empty());
  EXPECT_EQ(run.find("Ammo"), nullptr);
  EXPECT_FALSE(run.shown("Canvas/HUD/FireButton"));
  // With the 14.8 s already played, this accepts a pickup only between about 14.8 and 15.3 s.
  ASSERT_TRUE(runUntil([&] { return run.find("Ammo") != nullptr; }, 0.5f));
  Vec3 at = run.find("Ammo")->position();
  Vec3 point = run.find("SpawnPoint")->position();
  EXPECT_NEAR(at.x, point.x, 1e-3f);
  EXPECT_NEAR(at.y, point.y, 1e-3f);
  EXPECT_FALSE(run.shown("Canvas/HUD/FireButton"));

  // Flown onto it: gone, and the fire button stays from then on.
  place(player(), {at.x - 1.5f, at.y, 0});
  // A drag of one unit is full deflection, so the ship flies right at 5 units a second and covers
  // the 1.5 units in about 0.3 s.
  drag({200, 900}, {1, 0});
  ASSERT_TRUE(runUntil([&] { return run.find("Ammo") == nullptr; }, 2));
  release();
  run.frames(2);
  EXPECT_TRUE(ammo()->bulletCount);
  EXPECT_TRUE(run.shown("Canvas/HUD/FireButton"));

  // Far from the right wall, whose face is at x = 3.3: bullets from the first volleys must still
  // be flying when the later ones are counted, or the totals 2, 4, 6 would fall short.
  place(player(), {-2, -4.5f, 0});
  run.frames(2);
  for (int volleyNo = 1; volleyNo <= 3; ++volleyNo) {
    run.click("FireButton");
    EXPECT_EQ(tagged("PlayerBullet").size(), 2u * volleyNo);
  }
  // Unrotated, from the two muzzles, towards +x.
  auto bullets = tagged("PlayerBullet");
  for (GameObject* b : bullets) EXPECT_NEAR(b->zRotation(), 0, 1e-4f);
  Vec3 before = bullets.front()->position();
  run.frames(6);
  EXPECT_GT(bullets.front()->position().x, before.x + 0.5f);
  EXPECT_NEAR(bullets.front()->position().y, before.y, 1e-3f);
  EXPECT_TRUE(run.shown("Canvas/HUD/FireButton"));
}

TEST_F(TurretGame, RestartReloadsTheSceneAndAsksForTheDefaultAdOnTheFirstPressOnly) {
  start();
  silenceEnemies();
  for (int hit = 0; hit < 4; ++hit) {
    shootPlayer();
    run.frames(30);
  }
  ASSERT_TRUE(run.shown("Canvas/GameOver"));
  run.ads().setCached("Default");
  run.ads().setShowConsumes(false);
  // Clears the ad calls and log lines of the first game, so the counts below start from zero.
  run.clearEvents();

  auto* button = run.find("RestartButton")->getComponent<engine::Button>();
  // Both clicks run inside one posted task, so the second reaches the same button before the
  // reload replaces it. The pointer belongs to the old scene and must not be used after that.
  run.runtime().post([button] {
    button->click();
    button->click();
  });
  run.frames(1);
  EXPECT_EQ(countOf(run.adCalls(), "show Default"), 1);
  EXPECT_EQ(countOf(run.logLines(), "-----"), 1);

  run.frames(2);
  EXPECT_TRUE(run.shown("Canvas/MainMenu"));
  EXPECT_FALSE(run.shown("Canvas/GameOver"));
  EXPECT_EQ(timeScale(), 0);
  // The helpers look objects up by name on every call, so ship() now returns the new scene's ship.
  EXPECT_EQ(ship()->count, 0);
  for (const char* life : {"Canvas/HUD/Lives/L1", "Canvas/HUD/Lives/L2", "Canvas/HUD/Lives/L3"})
    EXPECT_NE(run.world().findPath(life), nullptr);

  // The fresh scene's manager asks again on its own first press.
  start();
  silenceEnemies();
  for (int hit = 0; hit < 4; ++hit) {
    shootPlayer();
    run.frames(30);
  }
  ASSERT_TRUE(run.shown("Canvas/GameOver"));
  run.click("RestartButton");
  // The events were not cleared after the first restart, so this total is one request from each
  // scene.
  EXPECT_EQ(countOf(run.adCalls(), "show Default"), 2);
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

}  // namespace
