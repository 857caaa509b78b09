// Validation of what code looks up at run time: scenes loaded by name, tags compared,
// intervals that must be positive and lists that must not be empty.
#include "tests/data/fixture.h"

namespace engine::test {
namespace {

// Registration gives this class two scene demands: the fixed name "Game", and whatever name a
// binding passes to Load. The tests here only read files and create no World, so the registration
// matters and not the body of Load.
struct Restarter : Component {
  void Load(const std::string& scene) { world().loadScene(scene); }
};
struct TagTester : Component {};
// The defaults of interval and templates break their own rules, so a scene that leaves either out
// is faulted just like one that sets a bad value.
struct Spawner : Component {
  float interval = 0;  // the default a scene must override
  // Positive by default, so scenes may leave it out without a fault. The cases below that omit it
  // rely on this to get exactly one error.
  int every = 1;
  std::vector<TemplateRef> templates;
};
struct Caller : Component {
  HandlerBinding onClick;
};

// Each test writes a build "b" into the scratch folder, validates the whole folder and compares
// the returned error lines. An empty list means the build is sound.
class BuildNeeds : public AssetFolder {
 protected:
  void SetUp() override {
    // Must come first: the base sets root_, empties it and makes the folders that write and
    // validateBuilds use.
    AssetFolder::SetUp();
    // loadsScene ties the class to one scene by name, while handlerLoadsScene marks the argument
    // of "Load" as a scene name. Any scene that holds a Restarter therefore needs "Game" in the
    // build, whatever its buttons do.
    registry_.add<Restarter>("Restarter").loadsScene("Game").handler("Load", &Restarter::Load).handlerLoadsScene("Load");
    registry_.add<TagTester>("TagTester").testsTag("Pin");
    // The rules go with the fields. They are checked on the value a component ends up with, so an
    // omitted field is judged by its default.
    registry_.add<Spawner>("Spawner")
        .field("interval", &Spawner::interval, mustBePositive)
        .field("every", &Spawner::every, mustBePositive)
        .field("templates", &Spawner::templates, mustNotBeEmpty);
    registry_.add<Caller>("Caller").field("onClick", &Caller::onClick);
  }
  // A build "b" of the given scenes, each {name, objects JSON, templates JSON}.
  struct Scene {
    // Templates default to an empty JSON object, so a test can give just a name and objects and
    // the file still parses.
    std::string name, objects, templates = "{}";
  };
  // Rewrites builds/b.json on each call, but leaves scene files from earlier calls on disk. Only
  // the scenes passed in are listed: after a call with Menu and Game, a call with Menu alone
  // faults "Game" again although scenes/Game.json still exists.
  std::vector<std::string> validate(const std::vector<Scene>& scenes) {
    std::string list;
    for (auto& s : scenes) {
      // The separator is added from the second entry on, as a leading or trailing comma would make
      // the list malformed JSON.
      list += std::string(list.empty() ? "" : ", ") + R"({"name": ")" + s.name + R"(", "file": "scenes/)" + s.name +
              R"(.json"})";
      // Objects and templates are pasted in as raw JSON and the name is not escaped, so callers
      // must pass text that is valid at that spot.
      write("scenes/" + s.name + ".json", R"({"scene": ")" + s.name + R"(", "objects": )" + s.objects +
                                              R"(, "templates": )" + s.templates + "}");
    }
    write("builds/b.json", R"({"name": "b", "scenes": [)" + list + "]}");
    return validateBuilds(registry_, root_);
  }
  // Matches part of a line, for checks that should not depend on how many errors there are or on
  // their order.
  static bool has(const std::vector<std::string>& errors, const std::string& text) {
    for (auto& e : errors)
      if (e.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(BuildNeeds, ASceneLoadedByNameMustBeInTheBuild) {
  const std::string manager = R"([{"name": "GameManager", "components": [{"type": "Restarter"}]}])";
  auto errors = validate({{"Menu", manager}});
  // ASSERT and not EXPECT, because the next check reads errors[0], which an empty list does not
  // have.
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_EQ(errors[0],
            "builds/b.json: scenes/Menu.json: object \"GameManager\", component \"Restarter\": loads the scene "
            "\"Game\", which the build does not list");
  // Listed in the build, loaded from another scene: sound.
  EXPECT_TRUE(validate({{"Menu", manager}, {"Game", "[]"}}).empty());
  // A class on a template asks as much as one on a scene object.
  errors = validate({{"Menu", "[]", R"({"Boss": {"name": "Boss", "components": [{"type": "Restarter"}]}})"}});
  EXPECT_TRUE(has(errors, "scenes/Menu.json: object \"Boss\", component \"Restarter\": loads the scene \"Game\""))
      << ::testing::PrintToString(errors);
}

TEST_F(BuildNeeds, AHandlerArgumentThatNamesASceneMustBeInTheBuild) {
  // The scene that gets this JSON must be called "Game": that meets the fixed demand of Restarter,
  // so the only name left to fault is the argument. With "Menu" the binding ends in "argument":
  // "Menu", and the build lists no such scene.
  auto button = [](const std::string& argument) {
    return R"([{"name": "Game", "components": [{"type": "Restarter"}]},
               {"name": "Back", "components": [{"type": "Caller", "onClick":
                 {"target": "Game", "component": "Restarter", "handler": "Load", "argument": ")" +
           argument + R"("}}]}])";
  };
  // A scene that reloads itself is sound, since it is in the build's list like any other.
  EXPECT_TRUE(validate({{"Game", button("Game")}}).empty());
  auto errors = validate({{"Game", button("Menu")}});
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_EQ(errors[0],
            "builds/b.json: scenes/Game.json: object \"Back\", component \"Caller\", field \"onClick\": loads the "
            "scene \"Menu\", which the build does not list");
}

TEST_F(BuildNeeds, ATestedTagMustBeCarriedSomewhereInTheBuild) {
  const std::string tester = R"([{"name": "Wheel", "components": [{"type": "TagTester"}]}])";
  // Wheel tests for "Pin" but has no tag of its own, and testing a tag does not count as carrying
  // it.
  auto errors = validate({{"S", tester}});
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_EQ(errors[0],
            "builds/b.json: scenes/S.json: object \"Wheel\", component \"TagTester\": tests the tag \"Pin\", which "
            "no object in the build's scenes carries");
  // Carried by a template (a spawned pin), by an object of another scene of the build, or
  // by a scene object: each will do.
  EXPECT_TRUE(validate({{"S", tester, R"({"Pin": {"name": "Pin", "tag": "Pin"}})"}}).empty());
  EXPECT_TRUE(validate({{"S", tester}, {"T", R"([{"name": "P", "tag": "Pin"}])"}}).empty());
  // The tag is on the tester itself here, which is enough.
  EXPECT_TRUE(validate({{"S", R"([{"name": "Wheel", "tag": "Pin", "components": [{"type": "TagTester"}]}])"}})
                  .empty());
  // A tag that differs only in case is another tag.
  EXPECT_FALSE(validate({{"S", tester}, {"T", R"([{"name": "P", "tag": "pin"}])"}}).empty());
}

TEST_F(BuildNeeds, AnUnreadableSceneIsNamedWithoutGuessingAtTheTagsItWouldCarry) {
  const std::string tester = R"([{"name": "Wheel", "components": [{"type": "TagTester"}]}])";
  // Only puts the files and the build in place, so the result is ignored: at this point no object
  // carries "Pin".
  validate({{"S", tester}, {"T", "[]"}});
  write("scenes/T.json", "{");
  // Called directly, because validate would write scenes/T.json afresh and undo the broken text.
  auto errors = validateBuilds(registry_, root_);
  // One error, for the broken file. A second one about "Pin" would be a guess, as T might have
  // carried the tag.
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("scenes/T.json: malformed JSON"), std::string::npos);
}

TEST_F(BuildNeeds, IntervalsMustBePositiveAndTemplateListsNotEmpty) {
  // Defined in each case, so that a list naming "Pin" resolves and adds no fault of its own.
  const std::string pin = R"({"Pin": {"name": "Pin"}})";
  struct Case {
    const char* fields;
    const char* expected;  // empty: sound
  };
  // Each faulty row breaks one rule and keeps the other fields sound, as the loop demands exactly
  // one error.
  const Case cases[] = {
      {R"("interval": 1.5, "templates": ["Pin"])", ""},
      {R"("interval": 0, "templates": ["Pin"])",
       "scenes/S.json: object \"Spawner\", component \"Spawner\", field \"interval\": must be positive, got 0"},
      {R"("interval": -0.5, "templates": ["Pin"])", "field \"interval\": must be positive, got -0.5"},
      {R"("templates": ["Pin"])", "field \"interval\": must be positive, got 0"},  // the default left as is
      {R"("interval": 1, "every": 0, "templates": ["Pin"])", "field \"every\": must be positive, got 0"},
      {R"("interval": 1, "templates": [])",
       "scenes/S.json: object \"Spawner\", component \"Spawner\", field \"templates\": must not be empty"},
      {R"("interval": 1)", "field \"templates\": must not be empty"},
  };
  for (auto& c : cases) {
    // The fields follow a comma after the type, so a row must hold at least one field to stay
    // valid JSON.
    auto errors = validate(
        {{"S", std::string(R"([{"name": "Spawner", "components": [{"type": "Spawner", )") + c.fields + "}]}]", pin}});
    if (!*c.expected) {
      EXPECT_TRUE(errors.empty()) << c.fields << ": " << ::testing::PrintToString(errors);
    } else {
      ASSERT_EQ(errors.size(), 1u) << c.fields << ": " << ::testing::PrintToString(errors);
      EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
    }
  }
  // A value of the wrong type is named once, as such, not again as a broken rule.
  auto errors = validate({{"S", R"([{"name": "Spawner", "components": [{"type": "Spawner", "interval": "soon",
                                     "templates": ["Pin"]}]}])", pin}});
  // Spawner's interval defaults to 0, so a rule check after the failed read could add "must be
  // positive" as a second line. The count rules that out.
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("field \"interval\": expected a number"), std::string::npos);
}

TEST_F(BuildNeeds, AZeroIntervalRefusesTheSceneAtLoadToo) {
  write("scenes/S.json", R"({"objects": [{"name": "Spawner", "components": [{"type": "Spawner", "interval": 0,
                                           "templates": ["Pin"]}]}], "templates": {"Pin": {"name": "Pin"}}})");
  JsonSceneLoader loader(registry_, root_);
  std::string error;
  // A refused scene comes back as null with the reason in error, not as an exception.
  EXPECT_EQ(loader.prepare({"S", "scenes/S.json"}, error), nullptr);
  EXPECT_NE(error.find("field \"interval\": must be positive, got 0"), std::string::npos) << error;
}

TEST_F(BuildNeeds, ABuildThatListsASceneTwiceIsRefused) {
  write("scenes/S.json", R"({"objects": []})");
  write("builds/b.json", R"({"name": "b", "scenes": [{"name": "S", "file": "scenes/S.json"},
                                                     {"name": "S", "file": "scenes/S.json"}]})");
  try {
    readBuildProfile(root_, "b");
    // Reached only if readBuildProfile returns, which would mean the duplicate was accepted.
    ADD_FAILURE() << "a scene listed twice was accepted";
  } catch (const DataError& e) {
    EXPECT_STREQ(e.what(), "builds/b.json: scene \"S\" is listed twice");
  }
  // The same fault through validateBuilds arrives as a returned line with the same text, not as a
  // throw.
  auto errors = validateBuilds(registry_, root_);
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_EQ(errors[0], "builds/b.json: scene \"S\" is listed twice");
}

}  // namespace
}  // namespace engine::test
