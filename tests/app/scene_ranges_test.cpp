// Values of the engine's own components that a physics library asserts on, or that a
// player would see only as nonsense, are named faults at load (and so in validation)
// with file, object, component and field, and the values the scenes use are let through.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/runtime/modules.h"
#include "platform/audio/audio_backend.h"
#include "platform/core/world.h"
#include "platform/data/file_asset_source.h"
#include "platform/data/registry.h"
#include "platform/data/scene_loader.h"
#include "tests/support/test_folder.h"

namespace engine::test {
namespace {

struct RangeCase {
  const char* what;
  // A JSON array, put into the scene file as it stands, so it must be valid JSON by itself.
  const char* components;  // the components of object "A"
  const char* expected;    // "" for a value that must load
};

// Each expected text is a fragment of the message, so a row need spell out only what it is about:
// the component, the field, the axis of a vector, or the limits and the value. Some limits leave
// out zero and some let it in: a mass of 0 is a fault, while a drag, a friction or a volume of 0
// loads. The far clip is judged against another field: with nearClip at 5, a farClip of 2 is
// refused though it is above zero.
const RangeCase kCases[] = {
    {"negative angular drag", R"([{"type": "Rigidbody2D", "angularDrag": -1}])",
     "component \"Rigidbody2D\", field \"angularDrag\": must be within 0 to 10000, got -1"},
    {"negative linear drag", R"([{"type": "Rigidbody2D", "linearDrag": -0.5}])", "field \"linearDrag\": must be within"},
    {"negative 2D mass", R"([{"type": "Rigidbody2D", "mass": -1}])",
     "field \"mass\": must be above 0 and at most 1e+06, got -1"},
    {"zero 2D mass", R"([{"type": "Rigidbody2D", "mass": 0}])", "field \"mass\": must be above 0"},
    {"gravity scale beyond reason", R"([{"type": "Rigidbody2D", "gravityScale": 1e9}])", "field \"gravityScale\""},
    {"negative inertia", R"([{"type": "Rigidbody2D", "inertia": -2}])", "field \"inertia\""},
    {"negative box size", R"([{"type": "BoxCollider2D", "size": [-1, 1]}])",
     "component \"BoxCollider2D\", field \"size\": x must be above 0"},
    {"box size of two billion", R"([{"type": "BoxCollider2D", "size": [1, 2147483648]}])",
     "field \"size\": y must be above 0 and at most 10000, got 2.14748e+09"},
    {"box size of minus two billion", R"([{"type": "BoxCollider2D", "size": [-2147483648, 1]}])",
     "field \"size\": x must be above 0"},
    {"negative circle radius", R"([{"type": "CircleCollider2D", "radius": -1}])",
     "component \"CircleCollider2D\", field \"radius\""},
    {"negative friction", R"([{"type": "CircleCollider2D", "friction": -0.1}])", "field \"friction\""},
    {"bounciness above one", R"([{"type": "EdgeCollider2D", "bounciness": 1.5}])", "field \"bounciness\""},
    {"negative 3D mass", R"([{"type": "Rigidbody", "mass": -1}])", "component \"Rigidbody\", field \"mass\""},
    {"negative 3D drag", R"([{"type": "Rigidbody", "drag": -1}])", "field \"drag\""},
    {"negative 3D angular drag", R"([{"type": "Rigidbody", "angularDrag": -1}])", "field \"angularDrag\""},
    {"negative 3D box size", R"([{"type": "BoxCollider", "size": [1, 1, -1]}])",
     "component \"BoxCollider\", field \"size\": z must be above 0"},
    {"zero sphere radius", R"([{"type": "SphereCollider", "radius": 0}])", "field \"radius\""},
    {"negative 3D bounciness", R"([{"type": "SphereCollider", "bounciness": -1}])", "field \"bounciness\""},
    {"negative font size", R"([{"type": "TextLabel", "fontSize": -1}])",
     "component \"TextLabel\", field \"fontSize\": must be above 0 and at most 1000, got -1"},
    {"negative UI size", R"([{"type": "UIRect", "size": [-1, 40]}])", "component \"UIRect\", field \"size\": x must be"},
    {"UI size of two billion", R"([{"type": "UIRect", "size": [2147483648, 40]}])", "field \"size\": x must be"},
    {"negative corner radius", R"([{"type": "UIImage", "cornerRadius": -4}])", "field \"cornerRadius\""},
    {"negative sprite size", R"([{"type": "SpriteRenderer", "size": [1, -1]}])",
     "component \"SpriteRenderer\", field \"size\": y must be"},
    {"negative far clip", R"([{"type": "Camera", "farClip": -1}])", "component \"Camera\", field \"farClip\""},
    {"far clip before near clip", R"([{"type": "Camera", "nearClip": 5, "farClip": 2}])",
     "field \"farClip\": must lie beyond nearClip (5), got 2"},
    {"zero near clip", R"([{"type": "Camera", "nearClip": 0}])", "field \"nearClip\""},
    {"negative view size", R"([{"type": "Camera", "orthographicSize": -6}])", "field \"orthographicSize\""},
    {"field of view of a half turn", R"([{"type": "Camera", "fieldOfView": 180}])", "field \"fieldOfView\""},
    {"volume above one", R"([{"type": "AudioSource", "volume": 2}])", "component \"AudioSource\", field \"volume\""},
    {"negative drag threshold", R"([{"type": "ScrollView", "dragThreshold": -1}])", "field \"dragThreshold\""},
    // What the scenes hold stays loadable: the ends of each span, zeros where they mean something.
    {"a body as the scenes set it",
     R"([{"type": "Rigidbody2D", "mass": 0.05, "gravityScale": -2, "linearDrag": 0, "angularDrag": 0, "inertia": 0},
         {"type": "BoxCollider2D", "size": [168, 0.05], "friction": 0, "bounciness": 1}])",
     ""},
    {"a camera and labels as the scenes set them",
     R"([{"type": "Camera", "orthographicSize": 120, "nearClip": 0.3, "farClip": 200},
         {"type": "UIRect", "size": [0, 0]}, {"type": "TextLabel", "fontSize": 0.4},
         {"type": "AudioSource", "volume": 0}])",
     ""},
};

class SceneRanges : public ::testing::TestWithParam<RangeCase> {
 protected:
  // The folder is emptied before use, so no scene of an earlier case can be read by mistake. The
  // registry needs the platform's components before a loader uses it, since the scenes name them
  // by type.
  void SetUp() override {
    root_ = testFolder("minigames-ranges");
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "scenes");
    modules::registerPlatformComponents(registry_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::filesystem::path root_;
  ComponentRegistry registry_;
};

TEST_P(SceneRanges, AreNamedFaultsAtLoad) {
  // The case's array closes the gap left after the components key, and the closing brackets then
  // end the object, the object list and the scene. The stream is a temporary, so the file is
  // complete before the loader opens it.
  std::ofstream(root_ / "scenes/s.json") << R"({"scene": "S", "objects": [{"name": "A", "components": )"
                                         << GetParam().components << "}]}";
  JsonSceneLoader loader(registry_, std::make_shared<FileAssetSource>(root_));
  // Checking needs no world: the file is read against the registry alone, and the faults come back
  // as a list.
  auto errors = loader.check({"S", "scenes/s.json"});
  std::string expected = GetParam().expected;
  // A case with no expected fault ends here, as there is no refusal left to look for; its scene is
  // checked but not built into a world.
  if (expected.empty()) {
    EXPECT_TRUE(errors.empty()) << GetParam().what << ": " << ::testing::PrintToString(errors);
    return;
  }
  // One matching fault is enough, and others may stand beside it. It has to begin with the file
  // and the object, and hold the case's fragment somewhere after that, so a right message about
  // the wrong object does not count.
  bool found = false;
  for (auto& e : errors)
    found |= e.rfind("scenes/s.json: object \"A\", ", 0) == 0 && e.find(expected) != std::string::npos;
  EXPECT_TRUE(found) << GetParam().what << ": got " << ::testing::PrintToString(errors);
  // A load into a running world refuses it the same way, before any body is made.
  World world;
  modules::installSystems(world, nullptr);
  std::string error;
  // Here the fault comes back as a single text and the result is null. The same fragment is looked
  // for in it, which ties the load to the wording of the check above; if only one of the two knew
  // a limit, this would fail.
  EXPECT_EQ(loader.build(world, {"S", "scenes/s.json"}, {}, error), nullptr) << GetParam().what;
  EXPECT_NE(error.find(expected), std::string::npos) << error;
}

// Test names may hold only letters, digits and underscores, so every other character becomes an
// underscore: "negative 2D mass" turns into negative_2D_mass. Names must also differ within the
// suite, so two rows whose descriptions differ only in spaces or punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Table, SceneRanges, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string n;
  // The cast is needed because isalnum is undefined for negative values, which a plain char can
  // hold.
  for (const char* c = info.param.what; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return n;
});

}  // namespace
}  // namespace engine::test
