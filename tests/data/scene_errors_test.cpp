/*
 * Writes broken scene and build files to a scratch folder and checks that the loader and the build
 * reader refuse them with messages that name the place of the fault. Two tables drive
 * parameterized tests: a scene row is checked for its list of faults and then prepared, which must
 * yield nothing, while a build row must throw when read directly and also turn up in the
 * validation of all builds. Separate tests generate texts too large for a table, such as doubling
 * templates and extreme nesting, where the refusal must also be brief.
 */
#include <algorithm>

#include "tests/data/fixture.h"

namespace engine::test {
namespace {

// A row only points at string literals. Its first member also becomes part of the test's name, so
// it must stay unique after every character other than a letter or digit has become an underscore.
struct BrokenCase {
  const char* what;
  const char* scene;     // contents of scenes/s.json
  const char* expected;  // must appear in one of the reported faults
};

// Several rows sit on different sides of a numeric limit. A speed of 1e300 is a valid double, so
// the JSON is read and the float field refuses it; 1e400 exceeds a double and the whole file
// counts as malformed. A position of 1e39 passes the float limit of about 3.4e38. The colour
// channel 4294967296 is 2 to the power 32, which would become 0 if cut to 32 bits before its range
// was checked.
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
    {"scale beyond reason", R"({"objects": [{"name": "A", "scale": [1e30, 1, 1]}]})",
     "object \"A\", field \"transform\": scale x must be within -10000 to 10000, got 1e+30"},
    {"uniform scale beyond reason", R"({"objects": [{"name": "A", "scale": -20000}]})",
     "object \"A\", field \"transform\": scale x must be within -10000 to 10000, got -20000"},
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
    {"number beyond double range", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "speed": 1e400}]}]})",
     "scenes/s.json: malformed JSON: a number beyond the range of a double"},
    {"negative number beyond double range", R"({"objects": [{"name": "A", "position": [-2e+308, 0, 0]}]})",
     "scenes/s.json: malformed JSON: a number beyond the range of a double"},
    {"hex colour with signs", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "colour": "#-1-1-1"}]}]})",
     "field \"colour\": expected \"#RRGGBB\" or \"#RRGGBBAA\", got \"#-1-1-1\""},
    {"hex colour with blanks", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "tint": "# f f f"}]}]})",
     "field \"tint\": expected \"#RRGGBB\" or \"#RRGGBBAA\""},
    {"hex colour with a plus", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "tint": "#+f+f+fff"}]}]})",
     "field \"tint\": expected \"#RRGGBB\" or \"#RRGGBBAA\""},
    {"colour part above one", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "tint": [1.5, 0, 0]}]}]})",
     "field \"tint\": expected [r, g, b, a] in 0..1, got [1.5, 0, 0]"},
    {"colour alpha below zero", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "tint": [1, 1, 1, -0.1]}]}]})",
     "field \"tint\": expected [r, g, b, a] in 0..1"},
    {"template with a fault",
     R"({"objects": [], "templates": {"Pin": {"name": "Pin", "components": [{"type": "Holder", "speed": true}]}}})",
     "object \"Pin\", component \"Holder\", field \"speed\": expected a number"},
    {"placed from a template the file lacks", R"({"objects": [{"name": "A", "from": "Pin"}]})",
     "scenes/s.json: object \"A\", field \"from\": no template named \"Pin\" in this scene file"},
    {"placed from no name", R"({"objects": [{"name": "A", "from": 3}], "templates": {"3": {"name": "P"}}})",
     "object \"A\", field \"from\": must name a template of this scene file"},
    {"placed from a template that is no object", R"({"objects": [{"name": "A", "from": "Pin"}], "templates": {"Pin": 5}})",
     "object \"A\", field \"from\": template \"Pin\" is not an object"},
    {"templates made from each other",
     R"({"objects": [{"name": "A", "from": "P"}], "templates": {"P": {"name": "P", "from": "Q"}, "Q": {"name": "Q", "from": "P"}}})",
     "object \"A\", field \"from\": template \"P\" is made from itself"},
    {"fault in the placed template's component",
     R"({"objects": [{"name": "A", "from": "Pin"}],
        "templates": {"Pin": {"name": "Pin", "components": [{"type": "Holder", "speed": true}]}}})",
     "object \"A\", component \"Holder\", field \"speed\": expected a number"},
    {"template made from itself beneath",
     R"({"objects": [{"name": "A", "from": "P"}],
        "templates": {"P": {"name": "P", "children": [{"name": "B", "children": [{"name": "C", "from": "P"}]}]}}})",
     "object \"A/B/C\", field \"from\": template \"P\" is made from itself"},
    {"fault in the placing object's own keys",
     R"({"objects": [{"name": "A", "from": "Pin", "postion": [0, 0, 0]}], "templates": {"Pin": {"name": "Pin"}}})",
     "object \"A\", field \"postion\": unknown object key"},
};

// The table mentions this class only by name inside JSON, so it can be defined after the rows that
// use it.
struct Binder : Component {
  HandlerBinding onClick;
};

// The scratch folder and registry come from one base and the table row from the other, so each row
// runs in a freshly emptied folder.
class SceneErrors : public AssetFolder, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(SceneErrors, AreNamedWithFileObjectComponentAndField) {
  // The shared fixture does not register this class. Without this line the row about an unknown
  // handler would stop at an unknown component class and never reach the binding.
  registry_.add<Binder>("Binder").field("onClick", &Binder::onClick);
  write("scenes/s.json", GetParam().scene);
  JsonSceneLoader loader(registry_, root_);
  // The name "S" matters: one row's file calls itself "Other" and must be refused for differing
  // from the name given here.
  auto errors = loader.check({"S", "scenes/s.json"});
  // Asserted first so that a row that is wrongly accepted is reported as such, not as a missing
  // message.
  ASSERT_FALSE(errors.empty()) << GetParam().what;
  bool found = false;
  // One match among the faults is enough, since a broken scene may give rise to more than the one
  // the row is about.
  for (auto& e : errors) found |= e.find(GetParam().expected) != std::string::npos;
  EXPECT_TRUE(found) << GetParam().what << ": got\n" << ::testing::PrintToString(errors);
  std::string error;
  // check returns the faults as a list, whereas prepare is the loading path: it must return null
  // and put a message in the string. The wording was compared above, so here the message only has
  // to exist.
  EXPECT_EQ(loader.prepare({"S", "scenes/s.json"}, error), nullptr);
  EXPECT_FALSE(error.empty());
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so the row's
// description is converted: "looked-up object twice" becomes "looked_up_object_twice".
INSTANTIATE_TEST_SUITE_P(Table, SceneErrors, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string n;
                           for (const char* c = info.param.what; *c; ++c) n += std::isalnum(*c) ? *c : '_';
                           return n;
                         });

TEST_F(AssetFolder, ValidateReportsBrokenBuildProfiles) {
  write("builds/ok.json", R"({"name": "ok", "scenes": [{"name": "S", "file": "scenes/s.json"}]})");
  write("scenes/s.json", R"({"scene": "S", "objects": [{"name": "A"}]})");
  // A baseline without faults: whatever is reported later comes from the two profiles added below.
  EXPECT_TRUE(validateBuilds(registry_, root_).empty());
  // The scene it lists is the sound one from above, so the only fault is a first scene that is
  // missing from its own list.
  write("builds/bad.json", R"({"name": "bad", "scenes": [{"name": "S", "file": "scenes/s.json"}], "first": "T"})");
  write("builds/gone.json", R"({"name": "gone", "scenes": [{"name": "G", "file": "scenes/missing.json"}]})");
  auto errors = validateBuilds(registry_, root_);
  // One fault for each broken profile and none for the sound one. The indices below rely on
  // bad.json being reported before gone.json.
  ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("builds/bad.json: first scene \"T\" is not in the scene list"), std::string::npos);
  EXPECT_NE(errors[1].find("scenes/missing.json: asset \"scenes/missing.json\" does not exist"), std::string::npos);
}

// A short file whose templates are each made of two of the next would make a million
// objects: the load is refused once it has made more than any real scene holds.
TEST_F(AssetFolder, TemplatesThatDoubleAtEachLevelAreAnErrorNotAMillionObjects) {
  std::string templates;
  // Template T0 holds two objects made from T1, each of those two from T2, and so on down to T20.
  // Level n has 2 to the power n objects, so the last level alone would hold 1048576.
  for (int level = 0; level < 20; ++level) {
    // The child gives no name of its own and takes the one in its template, which is why the path
    // in the fault reads A/T/T.
    std::string next = "{\"from\": \"T" + std::to_string(level + 1) + "\"}";
    // Each entry ends in a comma because the plain T20 is appended after the loop; it closes both
    // the list and the chain of references.
    templates += "\"T" + std::to_string(level) + "\": {\"name\": \"T\", \"children\": [" + next + ", " + next + "]}, ";
  }
  write("scenes/s.json", R"({"objects": [{"name": "A", "from": "T0"}], "templates": {)" + templates +
                             R"("T20": {"name": "T"}}})");
  JsonSceneLoader loader(registry_, root_);
  auto errors = loader.check({"S", "scenes/s.json"});
  // The load has to stop at the limit. Going on would cost the time and memory that the limit is
  // there to save, and could repeat the fault for each further object.
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("scenes/s.json: object \"A/T/T"), std::string::npos) << errors[0];
  // Levels 0 to 14 hold 32767 objects together and levels 0 to 15 hold 65535, so a chain of twenty
  // levels is sure to pass 50000.
  EXPECT_NE(errors[0].find(": the scene makes more than 50000 objects"), std::string::npos) << errors[0];
}

TEST_F(AssetFolder, NestingBeyondAnyRealHierarchyIsAnErrorNotACrash) {
  std::string open, close;
  // Each turn opens an object and its children list and adds the matching pair of closing
  // brackets. The result is valid JSON, a hundred times deeper than the 1000 levels allowed, so
  // the refusal comes from the depth check and not from the parser.
  for (int i = 0; i < 100000; ++i) {
    open += R"({"name": "A", "children": [)";
    close += "]}";
  }
  write("scenes/s.json", R"({"objects": [)" + open + close + "]}");
  JsonSceneLoader loader(registry_, root_);
  auto errors = loader.check({"S", "scenes/s.json"});
  // A single fault is wanted, not one for each enclosing level.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("field \"children\": objects nest deeper than 1000 levels"), std::string::npos)
      << errors[0].substr(0, 200);
}

// A value nested far deeper than any scene needs, where a field, a tag or the scene's own
// name is expected: each is named in one short line, and nothing runs out of stack.
TEST_F(AssetFolder, DeeplyNestedValuesAreNamedErrorsNotACrash) {
  // The brackets balance, so the text parses and every fault has to come from the code that
  // expected some other kind of value.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The same deep value stands for the scene's name, a tag, a scale, an integer field and a list
  // of strings, so several readers meet it in one load and one bad value must not hide the others.
  write("scenes/s.json", R"({"scene": )" + deep + R"(, "objects": [{"name": "A", "tag": )" + deep +
                             R"(, "scale": )" + deep + R"(, "components": [{"type": "Holder", "count": )" + deep +
                             R"(, "names": )" + deep + "}]}]}");
  JsonSceneLoader loader(registry_, root_);
  auto errors = loader.check({"S", "scenes/s.json"});
  // What each fault must say; the value itself is shown cut short.
  const std::string shown = "got [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[...";
  // A bad tag is reported under the field "transform". For the list of strings the fault names the
  // entry, and only the first 20 characters of the shown value are compared.
  for (const std::string& expected : std::vector<std::string>{
           "scenes/s.json: \"scene\" names [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[...",
        "object \"A\", field \"transform\": \"tag\" must be a string",
        "object \"A\", component \"Holder\", field \"count\": expected an integer, " + shown,
        "object \"A\", component \"Holder\", field \"names\": entry 0: expected a string, " + shown.substr(0, 20)}) {
    bool found = std::any_of(errors.begin(), errors.end(), [&](auto& e) { return e.find(expected) != std::string::npos; });
    EXPECT_TRUE(found) << expected << "\n" << ::testing::PrintToString(errors);
  }
  // Printed in full, the value alone would take 200000 characters; the bound proves that every
  // message cuts it short.
  for (auto& e : errors) EXPECT_LT(e.size(), 200u) << e.substr(0, 200);
}

// The build text may be null, which tells the test to generate the deeply nested profile itself.
struct BuildCase {
  const char* what;
  const char* build;     // contents of builds/b.json
  const char* expected;  // the fault reported
};

// The overflowing number sits under a key that has no bearing on the outcome: parsing fails before
// any key is looked at.
const BuildCase kBuildCases[] = {
    {"title of the wrong type", R"({"title": 7, "scenes": [{"name": "S", "file": "scenes/s.json"}]})",
     "builds/b.json: \"title\" must be a string"},
    {"title that is an array", R"({"title": ["Pins"], "scenes": [{"name": "S", "file": "scenes/s.json"}]})",
     "builds/b.json: \"title\" must be a string"},
    {"number beyond double range", R"({"title": "B", "scenes": [{"name": "S", "file": "scenes/s.json", "x": 1e400}]})",
     "builds/b.json: malformed JSON: a number beyond the range of a double"},
    {"deeply nested first scene", nullptr, "builds/b.json: \"first\" must be a scene name"},
};

// Unlike the scene rows, these go through readBuildProfile and validateBuilds and need no scene
// loader.
class BuildErrors : public AssetFolder, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(BuildErrors, AreNamedWithTheFile) {
  // The listed scene exists and is sound, leaving the profile as the only source of faults.
  write("scenes/s.json", R"({"scene": "S", "objects": []})");
  // The generated text lists a proper scene and puts 100000 nested arrays where the first scene's
  // name belongs. It is assembled here because a row can only hold a literal.
  std::string text = GetParam().build ? GetParam().build
                                      : R"({"scenes": [{"name": "S", "file": "scenes/s.json"}], "first": )" +
                                            std::string(100000, '[') + std::string(100000, ']') + "}";
  write("builds/b.json", text);
  try {
    // The profile is asked for by its bare name; folder and extension are added by the reader, as
    // the "builds/b.json" in the messages shows.
    readBuildProfile(root_, "b");
    ADD_FAILURE() << GetParam().what << ": accepted";
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
  }
  auto errors = validateBuilds(registry_, root_);
  // The fault that was thrown above must appear once in the list, so a profile that cannot be read
  // yields no further faults about its scenes.
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find(GetParam().expected), std::string::npos) << errors[0];
}

// The prefix "Table" is used for the scene rows as well; the two suites stay apart because the
// fixture's name is part of the full test name.
INSTANTIATE_TEST_SUITE_P(Table, BuildErrors, ::testing::ValuesIn(kBuildCases),
                         [](const auto& info) {
                           std::string n;
                           for (const char* c = info.param.what; *c; ++c) n += std::isalnum(*c) ? *c : '_';
                           return n;
                         });

TEST_F(AssetFolder, BuildNamesCannotReachOutsideTheBuildsFolder) {
  // Joined to the builds folder as it stands, this name would lead up and over to scenes/s.json.
  EXPECT_THROW(readBuildProfile(root_, "../scenes/s"), DataError);
  // A profile that does not exist raises the same kind of exception, so a caller handles both with
  // one catch and never gets an empty profile.
  EXPECT_THROW(readBuildProfile(root_, "nothing"), DataError);
}

}  // namespace
}  // namespace engine::test
