#include "tests/data/fixture.h"

namespace engine::test {
namespace {

struct BrokenCase {
  const char* what;
  const char* scene;     // contents of scenes/s.json
  const char* expected;  // must appear in one of the reported faults
};

const BrokenCase kCases[] = {
    {"malformed JSON", R"({"scene": "S", "objects": [)", "scenes/s.json: malformed JSON"},
    {"unknown component", R"({"objects": [{"name": "A", "components": [{"type": "Holdr"}]}]})",
     "scenes/s.json: object \"A\", component \"Holdr\": unknown component class"},
    {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "cout": 1}]}]})",
     "object \"A\", component \"Holder\", field \"cout\": unknown field"},
    {"wrong type", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "count": "three"}]}]})",
     "object \"A\", component \"Holder\", field \"count\": expected an integer, got \"three\""},
    {"float for an integer", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "count": 1.5}]}]})",
     "field \"count\": expected an integer"},
    {"dangling reference",
     R"({"objects": [{"name": "P", "children": [{"name": "A", "components": [{"type": "Holder", "target": "P/B"}]}]}]})",
     "object \"P/A\", component \"Holder\", field \"target\": no object at path \"P/B\""},
    {"missing template", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "prefab": "Pin"}]}]})",
     "field \"prefab\": no template named \"Pin\""},
    {"bad colour", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "colour": [300, 0, 0, 255]}]}]})",
     "field \"colour\": expected [r, g, b, a] in 0..255"},
    {"asset outside the folder",
     R"({"objects": [{"name": "A", "components": [{"type": "Holder", "clip": "../../etc/passwd"}]}]})",
     "field \"clip\": asset path \"../../etc/passwd\" leaves the asset folder"},
    {"absolute asset", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "clip": "/etc/passwd"}]}]})",
     "must be relative to the asset folder"},
    {"missing asset", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "clip": "sounds/none.wav"}]}]})",
     "asset \"sounds/none.wav\" does not exist"},
    {"looked-up object missing", R"({"objects": [{"name": "A", "components": [{"type": "Needy"}]}]})",
     "component \"Needy\": looks up an object named \"GameManager\", which the scene lacks"},
    {"looked-up object twice",
     R"({"objects": [{"name": "GameManager", "components": [{"type": "Holder"}]}, {"name": "GameManager"},
                     {"name": "A", "components": [{"type": "Needy"}]}]})",
     "but 2 objects bear that name"},
    {"looked-up object lacks its class",
     R"({"objects": [{"name": "GameManager"}, {"name": "A", "components": [{"type": "Needy"}]}]})",
     "needs component \"Holder\" on the object named \"GameManager\""},
    {"only one of a class",
     R"({"objects": [{"name": "A", "components": [{"type": "Only"}]}, {"name": "B", "components": [{"type": "Only"}]}]})",
     "component \"Only\" is looked up as the scene's only one, but 2 objects carry it"},
    {"unknown object key", R"({"objects": [{"name": "A", "postion": [0, 0, 0]}]})",
     "object \"A\", field \"postion\": unknown object key"},
    {"object without name", R"({"objects": [{"components": []}]})", "an object needs a non-empty \"name\""},
    {"name not a string", R"({"objects": [{"name": 5}]})", "an object needs a non-empty \"name\""},
    {"template not an object", R"({"objects": [], "templates": {"Pin": 5}})",
     "scenes/s.json: object \"Pin\": an object must be a JSON object"},
    {"scene object not an object", R"({"objects": [5]})", "scenes/s.json: an object must be a JSON object"},
    {"null name in a template", R"({"objects": [], "templates": {"Pin": {"name": null}}})",
     "an object needs a non-empty \"name\""},
    {"float beyond its range", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "speed": 1e300}]}]})",
     "object \"A\", component \"Holder\", field \"speed\": expected a number"},
    {"position beyond float range", R"({"objects": [{"name": "A", "position": [1e39, 0, 0]}]})",
     "object \"A\", field \"transform\": expected a number"},
    {"scale beyond float range", R"({"objects": [{"name": "A", "scale": -1e300}]})",
     "object \"A\", field \"transform\": expected a number"},
    {"rotation beyond float range", R"({"objects": [{"name": "A", "rotation": 1e300}]})",
     "object \"A\", field \"transform\": expected a number"},
    {"integer beyond its range", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "count": 99999999999}]}]})",
     "field \"count\": expected an integer"},
    {"colour channel beyond int range",
     R"({"objects": [{"name": "A", "components": [{"type": "Holder", "colour": [4294967296, 0, 0, 255]}]}]})",
     "field \"colour\": expected [r, g, b, a] in 0..255"},
    {"scene name differs", R"({"scene": "Other", "objects": []})", "\"scene\" names \"Other\" but the build calls it \"S\""},
    {"button to unknown handler",
     R"({"objects": [{"name": "A", "components": [{"type": "Holder"}]},
       {"name": "B", "components": [{"type": "Binder", "onClick": {"target": "A", "component": "Holder", "handler": "Restart"}}]}]})",
     "field \"onClick\": component class \"Holder\" has no handler \"Restart\""},
    {"template with a fault",
     R"({"objects": [], "templates": {"Pin": {"name": "Pin", "components": [{"type": "Holder", "speed": true}]}}})",
     "object \"Pin\", component \"Holder\", field \"speed\": expected a number"},
};

struct Binder : Component {
  HandlerBinding onClick;
};

class SceneErrors : public AssetFolder, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(SceneErrors, AreNamedWithFileObjectComponentAndField) {
  registry_.add<Binder>("Binder").field("onClick", &Binder::onClick);
  write("scenes/s.json", GetParam().scene);
  JsonSceneLoader loader(registry_, root_);
  auto errors = loader.check({"S", "scenes/s.json"});
  ASSERT_FALSE(errors.empty()) << GetParam().what;
  bool found = false;
  for (auto& e : errors) found |= e.find(GetParam().expected) != std::string::npos;
  EXPECT_TRUE(found) << GetParam().what << ": got\n" << ::testing::PrintToString(errors);
  std::string error;
  EXPECT_EQ(loader.prepare({"S", "scenes/s.json"}, error), nullptr);
  EXPECT_FALSE(error.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, SceneErrors, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string n;
                           for (const char* c = info.param.what; *c; ++c) n += std::isalnum(*c) ? *c : '_';
                           return n;
                         });

TEST_F(AssetFolder, ValidateReportsBrokenBuildProfiles) {
  write("builds/ok.json", R"({"name": "ok", "scenes": [{"name": "S", "file": "scenes/s.json"}]})");
  write("scenes/s.json", R"({"scene": "S", "objects": [{"name": "A"}]})");
  EXPECT_TRUE(validateBuilds(registry_, root_).empty());
  write("builds/bad.json", R"({"name": "bad", "scenes": [{"name": "S", "file": "scenes/s.json"}], "first": "T"})");
  write("builds/gone.json", R"({"name": "gone", "scenes": [{"name": "G", "file": "scenes/missing.json"}]})");
  auto errors = validateBuilds(registry_, root_);
  ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("builds/bad.json: first scene \"T\" is not in the scene list"), std::string::npos);
  EXPECT_NE(errors[1].find("scenes/missing.json: asset \"scenes/missing.json\" does not exist"), std::string::npos);
}

TEST_F(AssetFolder, NestingBeyondAnyRealHierarchyIsAnErrorNotACrash) {
  std::string open, close;
  for (int i = 0; i < 100000; ++i) {
    open += R"({"name": "A", "children": [)";
    close += "]}";
  }
  write("scenes/s.json", R"({"objects": [)" + open + close + "]}");
  JsonSceneLoader loader(registry_, root_);
  auto errors = loader.check({"S", "scenes/s.json"});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("field \"children\": objects nest deeper than 1000 levels"), std::string::npos)
      << errors[0].substr(0, 200);
}

TEST_F(AssetFolder, BuildNamesCannotReachOutsideTheBuildsFolder) {
  EXPECT_THROW(readBuildProfile(root_, "../scenes/s"), DataError);
  EXPECT_THROW(readBuildProfile(root_, "nothing"), DataError);
}

}  // namespace
}  // namespace engine::test
