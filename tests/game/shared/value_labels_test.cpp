// The stored-value and copied labels in a scene of the kit's own build: what they show
// when their panel opens and while it stays open, and what bad scene data gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/runtime/runtime.h"
#include "game/shared/shared_components.h"
#include "platform/ads/ad_test_double.h"
#include "platform/render/text_label.h"
#include "platform/store/settings_store.h"

namespace {

const std::string kAssets = std::string(MINIGAMES_SOURCE_DIR) + "/tests/game/shared/kit_assets";

class ValueLabels : public ::testing::Test {
 protected:
  ValueLabels() : runtime_(options(), {registerSharedComponents}) {}

  void start() {
    std::string error;
    ASSERT_TRUE(runtime_.start(error)) << error;
    runtime_.frames(1);
  }
  engine::GameObject* at(const std::string& path) { return runtime_.world().findPath(path); }
  std::string text(const std::string& path) { return at(path)->getComponent<engine::TextLabel>()->text(); }
  std::vector<std::string> errors() {
    std::vector<std::string> out;
    for (auto& e : runtime_.events())
      if (e.kind == "error") out.push_back(e.text);
    return out;
  }

  engine::AdTestDouble ads_;
  engine::MemoryStore store_;
  engine::Runtime runtime_;

 private:
  engine::RuntimeOptions options() {
    engine::RuntimeOptions o;
    o.assets = kAssets;
    o.build = "kit";
    o.scene = "Labels";
    o.store = &store_;
    o.ads = &ads_;
    return o;
  }
};

TEST_F(ValueLabels, ShowTheirValueWhenThePanelOpensAndFollowItWhileItShows) {
  start();
  // A key never stored reads 0.
  at("Canvas/Panel")->setActive(true);
  EXPECT_EQ(text("Canvas/Panel/Best"), "Best: 0 pts");
  EXPECT_EQ(text("Canvas/Panel/Copy"), "Score 7");
  at("Canvas/Panel")->setActive(false);

  // Written in the frame the panel opens, before it opens: shown at once.
  store_.setInt("best", 41);
  at("Canvas/Score")->getComponent<engine::TextLabel>()->setText("12");
  at("Canvas/Panel")->setActive(true);
  EXPECT_EQ(text("Canvas/Panel/Best"), "Best: 41 pts");
  EXPECT_EQ(text("Canvas/Panel/Copy"), "Score 12");

  // Changed while the panel shows (another window's better best, a score still counting).
  store_.setInt("best", -3);
  at("Canvas/Score")->getComponent<engine::TextLabel>()->setText("13");
  runtime_.frames(1);
  EXPECT_EQ(text("Canvas/Panel/Best"), "Best: -3 pts");
  EXPECT_EQ(text("Canvas/Panel/Copy"), "Score 13");
}

TEST_F(ValueLabels, ALabelWithoutItsTextLabelIsOneErrorLine) {
  start();
  runtime_.frames(3);
  EXPECT_EQ(errors(), (std::vector<std::string>{
                          "Canvas/Bare: StoredValueLabel needs a TextLabel on its object; it shows nothing"}));
}

}  // namespace
