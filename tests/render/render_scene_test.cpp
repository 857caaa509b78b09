/*
 * Puts scenes through JSON loading and checks both outcomes: good fields arrive in live
 * components, and bad ones come back as messages. The fixture writes each test's JSON to one
 * demo.json in a scratch folder; load() then brings it into a World, while check() asks the loader
 * for errors without one. Both go through the same registry, which must know every component type
 * a scene names. The last two tests need no scene and examine cube meshes built in code.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/data/scene_loader.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_components.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"
#include "tests/render/ui_fixture.h"
#include "tests/support/test_folder.h"

namespace engine::test {
namespace {

// The registry and loader are rebuilt for each test. Since loader_ is declared last it is
// destroyed first, while the registry_ and root_ it was built from still exist.
class RenderScene : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = testFolder("minigames-render");
    // Clears whatever an interrupted run left behind, as TearDown would not have run then.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "scenes");
    std::filesystem::create_directories(root_ / "sprites");
    std::ofstream(root_ / "sprites" / "bird.png") << "not read by these tests";
    registerRenderComponents(registry_);
    registry_.add<HandlerProbe>("HandlerProbe").handler("Clicked", &HandlerProbe::Clicked);
    loader_ = std::make_unique<JsonSceneLoader>(registry_, root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  // Overwrites demo.json, so a second call replaces the first scene. The World gets a plain
  // pointer to the loader, which stays owned by the fixture and outlives a World local to the test
  // body.
  bool load(World& w, const std::string& json) {
    std::ofstream(root_ / "scenes" / "demo.json") << json;
    BuildProfile b{"demo", "Demo", {{"Demo", "scenes/demo.json"}}, "Demo"};
    w.setBuild(b, loader_.get());
    return w.loadSceneNow("Demo");
  }
  // Returns one message per problem found, and an empty list for a good scene.
  std::vector<std::string> check(const std::string& json) {
    std::ofstream(root_ / "scenes" / "demo.json") << json;
    return loader_->check({"Demo", "scenes/demo.json"});
  }
  std::filesystem::path root_;
  ComponentRegistry registry_;
  std::unique_ptr<JsonSceneLoader> loader_;
};

TEST_F(RenderScene, SceneFieldsReachTheComponentsAndButtonsCallTheirHandlers) {
  World w;
  installUi(w);
  ASSERT_TRUE(load(w, R"({"scene": "Demo", "objects": [
    {"name": "GameManager", "components": [{"type": "HandlerProbe"}]},
    {"name": "Canvas", "children": [
      {"name": "Play", "components": [
        {"type": "UIRect", "anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -100],
         "size": [300, 120]},
        {"type": "UIImage", "color": "#3366FF", "shape": "roundedRect", "cornerRadius": 24},
        {"type": "Button", "interactable": true,
         "onClick": {"target": "GameManager", "component": "HandlerProbe", "handler": "Clicked"}}],
       "children": [{"name": "Label", "components": [
         {"type": "UIRect", "stretch": true},
         {"type": "TextLabel", "text": "Play", "fontSize": 48, "alignment": "left",
          "color": [1, 1, 0]}]}]},
      {"name": "Volume", "components": [
        {"type": "UIRect", "size": [400, 40]},
        {"type": "Slider", "minValue": 0, "maxValue": 10, "value": 25}]}]},
    {"name": "Tile", "position": [1, 2, 0], "components": [
      {"type": "SpriteRenderer", "shape": "polygon", "points": [[0, 0], [1, 0], [0, 1]],
       "size": [2, 3], "flipY": true, "sortingOrder": 4, "image": "sprites/bird.png"},
      {"type": "TextLabel", "text": "A", "fontSize": 0.8}]},
    {"name": "Wedge", "components": [
      {"type": "MeshRenderer", "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]],
       "triangles": [0, 1, 2], "colors": [[255, 0, 0, 255], [0, 255, 0, 255], "#0000FFFF"],
       "material": "Rubble"}]},
    {"name": "Box", "components": [{"type": "MeshRenderer", "mesh": "cube"}]}
  ]})"));

  auto* label = w.findObject("Label")->getComponent<TextLabel>();
  EXPECT_EQ(label->text(), "Play");
  EXPECT_EQ(label->alignment, TextAlignment::Left);
  EXPECT_EQ(label->fontSize, 48);
  // Anchor (0.5, 1) of a 720 × 1280 screen is (360, 1280); position moves it to (360, 1180). Pivot
  // (0.5, 1) puts the rect's bottom centre there, so left is 360 - 150 = 210 and top is 1180 - 120
  // = 1060. The label stretches over its parent and so reports the button's rect.
  EXPECT_EQ(w.findObject("Label")->getComponent<UIRect>()->screenRect(),
            (Rect{210, 1060, 300, 120}));
  EXPECT_EQ(w.findObject("Volume")->getComponent<Slider>()->value(), 10) << "clamped";

  auto* sprite = w.findObject("Tile")->getComponent<SpriteRenderer>();
  EXPECT_EQ(sprite->shape, Shape::Polygon);
  EXPECT_EQ(sprite->points.size(), 3u);
  EXPECT_TRUE(sprite->flipY);
  EXPECT_EQ(sprite->sortingOrder, 4);
  EXPECT_EQ(sprite->image.relative, "sprites/bird.png");

  auto* wedge = w.findObject("Wedge")->getComponent<MeshRenderer>();
  EXPECT_EQ(wedge->vertexCount(), 3u);
  // The third colour is written as hex text beside two number arrays, so both notations must work
  // within one list.
  EXPECT_EQ(wedge->colors()[2], (Color32{0, 0, 255, 255}));
  EXPECT_EQ(wedge->material, "Rubble");
  EXPECT_EQ(w.findObject("Box")->getComponent<MeshRenderer>()->vertexCount(), 24u);

  // The middle of the Play button: 1060 + 120 / 2 = 1120. The label covers the same spot and must
  // not keep the tap from the button.
  tap(w, {360, 1120});
  EXPECT_EQ(w.findObject("GameManager")->getComponent<HandlerProbe>()->calls.size(), 1u);
}

TEST_F(RenderScene, BadFieldValuesAreReportedWithObjectComponentAndField) {
  struct Case {
    const char* component;
    const char* expectInMessage;
  };
  // Each case holds one fault. Some messages must name the field, others the offending value, such
  // as the unknown mesh or a target that no object in the scene bears.
  const Case cases[] = {
      {R"({"type": "SpriteRenderer", "shape": "hexagon"})", "shape"},
      {R"({"type": "UIImage", "shape": "triangle"})", "shape"},
      {R"({"type": "MeshRenderer", "mesh": "teapot"})", "teapot"},
      {R"({"type": "MeshRenderer", "triangles": [0, 1]})", "triangles"},
      {R"({"type": "TextLabel", "alignment": "justified"})", "alignment"},
      {R"({"type": "UIRect", "size": "big"})", "size"},
      {R"({"type": "Button", "onClick": {"target": "Nobody", "component": "HandlerProbe",
            "handler": "Clicked"}})",
       "Nobody"},
  };
  for (const auto& c : cases) {
    auto errors =
        check(std::string(R"({"scene": "Demo", "objects": [{"name": "Thing", "components": [)") +
              c.component + "]}]}");
    // Stops here on any other count, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u) << c.component;
    EXPECT_NE(errors[0].find("Thing"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.expectInMessage), std::string::npos) << errors[0];
  }
}

TEST(MeshColours, EachRendererOwnsItsMeshAndWrongLengthsAreRefused) {
  World w;
  std::vector<std::string> errors;
  w.log().addSink([&](LogLevel l, std::string_view t) {
    if (l == LogLevel::Error) errors.emplace_back(t);
  });
  GameObject* a = createCube(w, "A");
  GameObject* b = createCube(w, "B");
  auto* ma = a->getComponent<MeshRenderer>();
  auto* mb = b->getComponent<MeshRenderer>();
  ASSERT_EQ(ma->vertexCount(), 24u);
  ma->setColors(std::vector<Color32>(24, Color32{10, 20, 30, 255}));
  EXPECT_EQ(ma->colors().size(), 24u);
  EXPECT_TRUE(mb->colors().empty()) << "colouring one cube leaves the other alone";
  // Three colours cannot cover 24 vertices. The earlier array must survive whole, and the single
  // logged error also shows that the matching call before it logged nothing.
  ma->setColors(std::vector<Color32>(3, Color32{}));
  EXPECT_EQ(ma->colors()[0], (Color32{10, 20, 30, 255})) << "a short array is refused";
  EXPECT_EQ(errors.size(), 1u);
}

TEST(MeshShape, CubeIsAUnitCubeWoundOutward) {
  Mesh m = Mesh::cube();
  ASSERT_EQ(m.triangles.size(), 36u);
  for (Vec3 v : m.vertices) {
    EXPECT_EQ(std::abs(v.x), 0.5f);
    EXPECT_EQ(std::abs(v.y), 0.5f);
    EXPECT_EQ(std::abs(v.z), 0.5f);
  }
  for (std::size_t i = 0; i < m.triangles.size(); i += 3) {
    Vec3 a = m.vertices[m.triangles[i]], b = m.vertices[m.triangles[i + 1]],
         c = m.vertices[m.triangles[i + 2]];
    // The cube is centred on the origin, so a triangle's centre also points outward and the dot
    // product gives the winding. On the top face, (-0.5, 0.5, -0.5), (-0.5, 0.5, 0.5), (0.5, 0.5,
    // 0.5) give the normal (0, 1, 0) and a dot product of 0.5; swapping two corners gives -0.5.
    Vec3 n = cross(b - a, c - a);
    Vec3 centre = (a + b + c) / 3;
    EXPECT_GT(dot(n, centre), 0) << "triangle " << i / 3 << " faces inward";
  }
}

}  // namespace
}  // namespace engine::test
