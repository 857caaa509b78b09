// Validation of what code looks up at run time: scenes loaded by name, tags compared,
// intervals that must be positive, lists and keys that must not be empty and counts
// of the build's scenes.
#include "tests/data/fixture.h"

namespace engine::test {
namespace {

// The class asks for scenes in two ways that SetUp declares separately: "Game" by merely being
// present, and whatever scene a binding passes to Load. A Restarter that no button calls still
// requires "Game" in the build.
struct Restarter : Component {
  void Load(const std::string& scene) { world().loadScene(scene); }
};
// It has no code of its own; its need for an object tagged "Pin" exists only through the testsTag
// call in SetUp.
struct TagTester : Component {};
// The defaults decide what leaving a field out means. An interval of 0 and an empty template list
// break their rules, so a scene must set both, while 1 for every and "k" for key already satisfy
// theirs.
struct Spawner : Component {
  float interval = 0;  // the default a scene must override
  int every = 1;
  std::vector<TemplateRef> templates;
  std::string key = "k";  // a store key
};
struct Caller : Component {
  HandlerBinding onClick;
};
// Zero lies below the registered least of 2, so a scene that leaves the field out is refused just
// like one that writes too small a number.
struct LevelCounter : Component {
  int levels = 0;
};

class BuildNeeds : public AssetFolder {
 protected:
  void SetUp() override {
    // The base goes first because it empties the scratch folder and creates the builds and scenes
    // folders that the tests write to.
    AssetFolder::SetUp();
    // loadsScene ties a fixed scene name to the class; handlerLoadsScene marks the argument of
    // Load as a scene name, so the argument of a binding is compared with the build's list as
    // well.
    registry_.add<Restarter>("Restarter").loadsScene("Game").handler("Load", &Restarter::Load).handlerLoadsScene("Load");
    registry_.add<TagTester>("TagTester").testsTag("Pin");
    registry_.add<Spawner>("Spawner")
        .field("interval", &Spawner::interval, mustBePositive)
        .field("every", &Spawner::every, mustBePositive)
        .field("templates", &Spawner::templates, mustNotBeEmpty)
        .field("key", &Spawner::key, mustNotBeEmpty);
    registry_.add<Caller>("Caller").field("onClick", &Caller::onClick);
    // Counting starts at build index 1, which leaves out the menu at index 0. With a menu and
    // three levels the indices run from 0 to 3 and the only right value is 3.
    registry_.add<LevelCounter>("LevelCounter")
        .field("levels", &LevelCounter::levels, CountsBuildScenes{.from = 1, .atLeast = 2});
  }
  // A build "b" of the given scenes, each {name, objects JSON, templates JSON}.
  struct Scene {
    // Templates default to an empty JSON object so that the scene file stays well formed when a
    // case gives none. The objects text has no such default and must be at least "[]".
    std::string name, objects, templates = "{}";
  };
  // Writes one file per scene, then the profile that lists them in the given order, which fixes
  // their build indices. The texts are pasted in unescaped, so a name must not contain a quote or
  // backslash. A later call in the same test replaces the profile, but scene files written earlier
  // stay on disk, unlisted.
  std::vector<std::string> validate(const std::vector<Scene>& scenes) {
    std::string list;
    for (auto& s : scenes) {
      // The separator depends on the list still being empty, so the first entry gets no comma: two
      // scenes give one comma between them and none at either end.
      list += std::string(list.empty() ? "" : ", ") + R"({"name": ")" + s.name + R"(", "file": "scenes/)" + s.name +
              R"(.json"})";
      write("scenes/" + s.name + ".json", R"({"scene": ")" + s.name + R"(", "objects": )" + s.objects +
                                              R"(, "templates": )" + s.templates + "}");
    }
    write("builds/b.json", R"({"name": "b", "scenes": [)" + list + "]}");
    // Validation covers the whole builds folder, so faults of another profile that a test wrote
    // itself are returned here too.
    return validateBuilds(registry_, root_);
  }
  // A substring search for tests that care about one fault, whatever its position or the number of
  // others.
  static bool has(const std::vector<std::string>& errors, const std::string& text) {
    for (auto& e : errors)
      if (e.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(BuildNeeds, ASceneLoadedByNameMustBeInTheBuild) {
  const std::string manager = R"([{"name": "GameManager", "components": [{"type": "Restarter"}]}])";
  // Only Menu is listed, so the Restarter's fixed need for "Game" fails although nothing in the
  // scene calls Load.
  auto errors = validate({{"Menu", manager}});
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_EQ(errors[0],
            "builds/b.json: scenes/Menu.json: object \"GameManager\", component \"Restarter\": loads the scene "
            "\"Game\", which the build does not list");
  // Listed in the build, loaded from another scene: sound.
  EXPECT_TRUE(validate({{"Menu", manager}, {"Game", "[]"}}).empty());
  // A class on a template asks as much as one on a scene object.
  errors = validate({{"Menu", "[]", R"({"Boss": {"name": "Boss", "components": [{"type": "Restarter"}]}})"}});
  // The scene's object list is empty here, so the fault can only come from the template. Game.json
  // still lies on disk from the call before, which does not count: the profile must list it.
  EXPECT_TRUE(has(errors, "scenes/Menu.json: object \"Boss\", component \"Restarter\": loads the scene \"Game\""))
      << ::testing::PrintToString(errors);
}

TEST_F(BuildNeeds, AHandlerArgumentThatNamesASceneMustBeInTheBuild) {
  // The scene built from this text is always named "Game", which satisfies the Restarter's own
  // fixed need. Only the button's argument is left to decide the outcome.
  auto button = [](const std::string& argument) {
    return R"([{"name": "Game", "components": [{"type": "Restarter"}]},
               {"name": "Back", "components": [{"type": "Caller", "onClick":
                 {"target": "Game", "component": "Restarter", "handler": "Load", "argument": ")" +
           argument + R"("}}]}])";
  };
  EXPECT_TRUE(validate({{"Game", button("Game")}}).empty());
  auto errors = validate({{"Game", button("Menu")}});
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  // The fault is reported at the Caller's field, where the wrong name is written, and not at the
  // Restarter that would load the scene.
  EXPECT_EQ(errors[0],
            "builds/b.json: scenes/Game.json: object \"Back\", component \"Caller\", field \"onClick\": loads the "
            "scene \"Menu\", which the build does not list");
}

TEST_F(BuildNeeds, ATestedTagMustBeCarriedSomewhereInTheBuild) {
  const std::string tester = R"([{"name": "Wheel", "components": [{"type": "TagTester"}]}])";
  auto errors = validate({{"S", tester}});
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_EQ(errors[0],
            "builds/b.json: scenes/S.json: object \"Wheel\", component \"TagTester\": tests the tag \"Pin\", which "
            "no object in the build's scenes carries");
  // Carried by a template (a spawned pin), by an object of another scene of the build, or
  // by a scene object: each will do.
  EXPECT_TRUE(validate({{"S", tester, R"({"Pin": {"name": "Pin", "tag": "Pin"}})"}}).empty());
  // The tag is sought over the whole build: the tester sits in one scene and the only carrier in
  // another.
  EXPECT_TRUE(validate({{"S", tester}, {"T", R"([{"name": "P", "tag": "Pin"}])"}}).empty());
  EXPECT_TRUE(validate({{"S", R"([{"name": "Wheel", "tag": "Pin", "components": [{"type": "TagTester"}]}])"}})
                  .empty());
  // A tag that differs only in case is another tag.
  EXPECT_FALSE(validate({{"S", tester}, {"T", R"([{"name": "P", "tag": "pin"}])"}}).empty());
}

TEST_F(BuildNeeds, AnUnreadableSceneIsNamedWithoutGuessingAtTheTagsItWouldCarry) {
  const std::string tester = R"([{"name": "Wheel", "components": [{"type": "TagTester"}]}])";
  // Called only for the files it writes, so its result is dropped. The second scene is broken
  // afterwards and validateBuilds is called directly, because another call to this helper would
  // write a sound file again.
  validate({{"S", tester}, {"T", "[]"}});
  write("scenes/T.json", "{");
  auto errors = validateBuilds(registry_, root_);
  // Exactly one fault: no object that could be read carries "Pin", but the unreadable scene might,
  // so the missing tag must not be reported beside the malformed file.
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("scenes/T.json: malformed JSON"), std::string::npos);
}

TEST_F(BuildNeeds, IntervalsMustBePositiveAndTemplateListsAndKeysNotEmpty) {
  // The template has to exist, or the reference to "Pin" would add a fault of its own and upset
  // the count of one.
  const std::string pin = R"({"Pin": {"name": "Pin"}})";
  struct Case {
    const char* fields;
    const char* expected;  // empty: sound
  };
  // Each unsound row breaks a single rule and keeps the other fields valid, since the loop demands
  // exactly one fault.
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
      {R"("interval": 1, "templates": ["Pin"], "key": "")", "field \"key\": must not be empty"},
  };
  for (auto& c : cases) {
    // The row's fields follow a comma already written after the type, so a row must hold at least
    // one field to keep the JSON valid.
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
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("field \"interval\": expected a number"), std::string::npos);
}

TEST_F(BuildNeeds, AZeroIntervalRefusesTheSceneAtLoadToo) {
  // No profile is written: the loader gets the scene's name and path directly, so the rule is
  // enforced here without any validation of builds.
  write("scenes/S.json", R"({"objects": [{"name": "Spawner", "components": [{"type": "Spawner", "interval": 0,
                                           "templates": ["Pin"]}]}], "templates": {"Pin": {"name": "Pin"}}})");
  JsonSceneLoader loader(registry_, root_);
  std::string error;
  EXPECT_EQ(loader.prepare({"S", "scenes/S.json"}, error), nullptr);
  EXPECT_NE(error.find("field \"interval\": must be positive, got 0"), std::string::npos) << error;
}

// A menu at build index 0, then `levels` scenes, each carrying the count `value`.
TEST_F(BuildNeeds, ACountOfTheBuildsScenesMustMatchTheBuild) {
  struct Case {
    const char* what;
    int levels;
    const char* value;  // JSON, or empty to leave the field out
    const char* expected;  // each scene's fault; empty: sound
  };
  const Case cases[] = {
      {"as many as the build holds", 3, "3", ""},
      {"the fewest", 2, "2", ""},
      {"one level", 1, "1", "field \"levels\": must be at least 2, got 1"},
      {"left out", 3, "", "field \"levels\": must be at least 2, got 0"},
      {"negative", 3, "-4", "field \"levels\": must be at least 2, got -4"},
      {"past the last index", 3, "5",
       "object \"Levels\", component \"LevelCounter\", field \"levels\": is 5, past the last build index 3; "
       "expected 3, the number of scenes at build indices 1 to 3"},
      {"one past", 3, "4", "field \"levels\": is 4, past the last build index 3; expected 3"},
      {"fewer than the build holds", 4, "3", "field \"levels\": is 3; expected 4, the number of scenes at build "
                                            "indices 1 to 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The leading comma belongs to the optional part. A value of "3" yields a comma and the levels
    // key, while an empty one adds nothing and leaves the component with its type alone.
    std::string fields = *c.value ? std::string(R"(, "levels": )") + c.value : "";
    std::string counter = R"([{"name": "Levels", "components": [{"type": "LevelCounter")" + fields + "}]}]";
    std::vector<Scene> scenes{{"Menu", "[]"}};
    // The menu takes index 0 and the levels follow from 1, so the last build index equals the
    // row's number of levels.
    for (int k = 1; k <= c.levels; ++k) scenes.push_back({"L" + std::to_string(k), counter});
    auto errors = validate(scenes);
    if (!*c.expected) {
      EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
      continue;
    }
    // Once per scene that carries the value, each naming its own file.
    ASSERT_EQ(errors.size(), static_cast<std::size_t>(c.levels)) << ::testing::PrintToString(errors);
    // Faults are expected in build order, which is why entry k - 1 must belong to scene k. A
    // search by rfind from position 0 tests for a prefix.
    for (int k = 1; k <= c.levels; ++k) {
      const std::string file = "scenes/L" + std::to_string(k) + ".json: object \"Levels\"";
      // The scene's path may stand first or follow the profile's path; both forms are accepted, as
      // the table mixes faults of the value alone with faults against the build.
      EXPECT_TRUE(errors[k - 1].rfind(file, 0) == 0 || errors[k - 1].rfind("builds/b.json: " + file, 0) == 0)
          << errors[k - 1];
      EXPECT_NE(errors[k - 1].find(c.expected), std::string::npos) << errors[k - 1];
    }
  }
  // A build with nothing after its first scene holds no levels to count.
  auto errors = validate({{"Menu", R"([{"name": "Levels", "components": [{"type": "LevelCounter", "levels": 2}]}])"}});
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("is 2, past the last build index 0; expected the number of scenes from build index 1, but "
                           "the build holds none there"),
            std::string::npos)
      << errors[0];
}

TEST_F(BuildNeeds, ASceneSharedByTwoBuildsIsCountedAgainstEach) {
  const std::string counter = R"([{"name": "Levels", "components": [{"type": "LevelCounter", "levels": 2}]}])";
  EXPECT_TRUE(validate({{"Menu", "[]"}, {"L1", counter}, {"L2", counter}}).empty());
  // Written by hand, because the validate helper would replace the shorter profile, which has to
  // stay beside the longer one.
  write("scenes/L3.json", R"({"scene": "L3", "objects": []})");
  write("builds/longer.json", R"({"name": "longer", "scenes": [{"name": "Menu", "file": "scenes/Menu.json"},
      {"name": "L1", "file": "scenes/L1.json"}, {"name": "L2", "file": "scenes/L2.json"},
      {"name": "L3", "file": "scenes/L3.json"}]})");
  auto errors = validateBuilds(registry_, root_);
  // The shorter build has two levels and agrees with 2. The longer has three, so its two scenes
  // that carry the count each give one fault, and none may name the shorter build.
  ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
  for (auto& e : errors) EXPECT_EQ(e.rfind("builds/longer.json: ", 0), 0u) << e;
}

TEST_F(BuildNeeds, ACountBelowItsLeastRefusesTheSceneAtLoad) {
  write("scenes/S.json", R"({"objects": [{"name": "Levels", "components": [{"type": "LevelCounter", "levels": 1}]}]})");
  // The loader is given one scene and no build, so only the least value can be enforced here, not
  // the match with a number of scenes.
  JsonSceneLoader loader(registry_, root_);
  std::string error;
  EXPECT_EQ(loader.prepare({"S", "scenes/S.json"}, error), nullptr);
  EXPECT_NE(error.find("object \"Levels\", component \"LevelCounter\", field \"levels\": must be at least 2, got 1"),
            std::string::npos)
      << error;
}

TEST_F(BuildNeeds, ABuildThatListsASceneTwiceIsRefused) {
  write("scenes/S.json", R"({"objects": []})");
  write("builds/b.json", R"({"name": "b", "scenes": [{"name": "S", "file": "scenes/S.json"},
                                                     {"name": "S", "file": "scenes/S.json"}]})");
  try {
    // Reading the profile directly must throw; reaching the next line is the failure.
    readBuildProfile(root_, "b");
    ADD_FAILURE() << "a scene listed twice was accepted";
  } catch (const DataError& e) {
    EXPECT_STREQ(e.what(), "builds/b.json: scene \"S\" is listed twice");
  }
  // Through validation the same fault comes back as an entry in the list instead of an exception,
  // with the same wording.
  auto errors = validateBuilds(registry_, root_);
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_EQ(errors[0], "builds/b.json: scene \"S\" is listed twice");
}

}  // namespace
}  // namespace engine::test
