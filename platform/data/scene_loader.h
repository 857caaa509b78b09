// Scene files: JSON under the asset folder's scenes/, read into objects and
// components through the component registry.
//
//   {"scene": "Dartwheel",
//    "objects": [OBJECT, ...],
//    "templates": {"Pin": OBJECT}}
//   OBJECT = {"name", "tag", "active", "position", "rotation", "scale",
//             "components": [{"type": "Class", "enabled": true, "<field>": value}],
//             "children": [OBJECT, ...], "from": "Template"}
//
// An object with "from" is made from that template of the file: it takes the
// template's keys, its own winning, and its components and children come after the
// template's. A file with many alike objects holds one of them and where each goes.
//
// Object references are paths of names from the scene root; inside a template "./a/b"
// is relative to the template's own root. A template field names a template of the
// file or, when the file has none of that name, a scene object by its path, which is
// copied as it is at the moment of each spawn (platform/data/object_copy.h). A scene is
// built once, into the world it loads into, beside the running scene and apart from it,
// with no component created, and checked in full before it is accepted: every fault
// (malformed JSON, unknown class, field or handler, wrong type, dangling reference, a
// looked-up object missing or not unique, a path leaving the asset folder) is reported,
// and what was built taken down, before the running scene is touched. Validation
// builds into a scratch world the same way.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/build_profile.h"
#include "platform/data/asset_source.h"
#include "platform/data/registry.h"

namespace engine {

// What a scene file asks of the build it ships in, and what it offers the build's
// other scenes; validation checks one against the other across the whole build.
struct SceneSummary {
  struct Need {
    std::string where;  // "file: object \"path\", component \"Class\"" (and field)
    std::string name;   // a scene name, or a tag
  };
  std::vector<Need> scenesLoaded;  // by name, by its components or bound handlers
  std::vector<Need> tagsTested;
  struct Count {
    std::string where;  // as for a Need, with the field
    long long value;
    CountsBuildScenes rule;
  };
  std::vector<Count> sceneCounts;  // fields that count the build's scenes
  std::set<std::string> tags;      // carried by its objects and templates
  bool complete = false;           // false when the file could not be read far enough
};

class JsonSceneLoader final : public SceneLoader {
 public:
  JsonSceneLoader(const ComponentRegistry& registry, std::shared_ptr<const AssetSource> assets);
  // Scene files under a folder.
  JsonSceneLoader(const ComponentRegistry& registry, const std::filesystem::path& assetRoot);
  ~JsonSceneLoader() override;

  // Checked in a scratch world; instantiate builds it again.
  std::unique_ptr<PreparedScene> prepare(const SceneEntry& scene, std::string& error) override;
  std::unique_ptr<PreparedScene> build(World& world, const SceneEntry& scene, const std::vector<GameObject*>& staying,
                                       std::string& error) override;
  // Reads and checks a scene file; every fault found, one line each. `summary`, when
  // given, is filled with what the scene needs of its build.
  std::vector<std::string> check(const SceneEntry& scene, SceneSummary* summary = nullptr);

  const AssetSource& assets() const { return *assets_; }
  const ComponentRegistry& registry() const { return registry_; }

 private:
  const ComponentRegistry& registry_;
  std::shared_ptr<const AssetSource> assets_;
  // Files read lately, as parsed: a restart reads the same one again.
  struct Recent;
  std::unique_ptr<Recent> recent_;
};

}  // namespace engine
