/*
 * Reads build profiles into BuildProfile values and checks them together with the scenes they
 * list. Reading throws DataError at the first fault, while validation collects the messages and
 * goes on to the next profile. Validation lists the profiles, reads each one, has a
 * JsonSceneLoader check its scenes, and then compares the scenes' summaries with the build as a
 * whole. The overloads that take a folder wrap it in a FileAssetSource and do the same work.
 */
#include "platform/data/build_files.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/data/file_asset_source.h"
#include "platform/data/json_value.h"
#include "platform/data/scene_loader.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
bool plainName(const std::string& n) {
  // The empty test is needed because all_of accepts an empty string. The cast is needed because
  // isalnum is undefined for a negative char other than EOF.
  return !n.empty() && std::all_of(n.begin(), n.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
  });
}
}  // namespace

BuildProfile readBuildProfile(const AssetSource& assets, const std::string& name) {
  if (!plainName(name)) throw DataError("build name \"" + name + "\" must be letters, digits, '-' or '_'");
  std::string file = "builds/" + name + ".json";
  std::optional<std::string> text = assets.read(file);
  if (!text) throw DataError(file + ": no such build profile");
  Json j;
  try {
    j = parseJsonText(*text);
  } catch (const DataError& e) {
    // The parser knows only the text, so the file's name is put in front of its message here.
    throw DataError(file + ": " + e.what());
  }
  auto fault = [&](const std::string& m) { return DataError(file + ": " + m); };
  if (!j.is_object()) throw fault("a build profile must be a JSON object");
  // Unknown keys are refused so that a misspelt optional key is reported instead of quietly
  // leaving its default in place.
  for (auto& [k, v] : j.items())
    if (k != "name" && k != "title" && k != "scenes" && k != "first" && k != "layers")
      throw fault("unknown key \"" + k + "\"");
  BuildProfile b;
  b.name = name;
  if (j.contains("name") && (!j["name"].is_string() || j["name"].get<std::string>() != name))
    throw fault("\"name\" must be \"" + name + "\", the file's name");
  if (j.contains("title") && !j["title"].is_string()) throw fault("\"title\" must be a string");
  b.title = j.contains("title") ? j["title"].get<std::string>() : name;
  if (!j.contains("scenes") || !j["scenes"].is_array() || j["scenes"].empty())
    throw fault("\"scenes\" must be a non-empty array");
  // Layers are read before scenes because each SceneEntry below is built with b.layers as it
  // stands at that moment.
  if (j.contains("layers")) {
    const Json& l = j["layers"];
    if (!l.is_array()) throw fault("\"layers\" must be an array of layer names");
    for (const Json& n : l) {
      if (!n.is_string() || !plainName(n.get<std::string>()))
        throw fault("each layer name must be letters, digits, '-' or '_'");
      std::string name = n.get<std::string>();
      if (name == "Default") throw fault("\"Default\" is every build's layer 0; list only the others");
      if (b.layerIndex(name) >= 0) throw fault("layer \"" + name + "\" is listed twice");
      b.layers.push_back(name);
    }
    if (b.layers.size() > kMaxLayers)
      throw fault("at most " + std::to_string(kMaxLayers - 1) + " layers besides \"Default\"");
  }
  std::set<std::string> seen;
  for (const Json& s : j["scenes"]) {
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !s.contains("file") ||
        !s["file"].is_string())
      throw fault("each scene needs \"name\" and \"file\" strings");
    SceneEntry e{s["name"].get<std::string>(), s["file"].get<std::string>(), b.layers};
    // Scenes are looked up by name, so names must be unique; two entries may still share a file.
    if (!seen.insert(e.name).second) throw fault("scene \"" + e.name + "\" is listed twice");
    b.scenes.push_back(e);
  }
  if (j.contains("first")) {
    if (!j["first"].is_string()) throw fault("\"first\" must be a scene name");
    b.firstScene = j["first"].get<std::string>();
    if (!b.indexOf(b.firstScene)) throw fault("first scene \"" + b.firstScene + "\" is not in the scene list");
  } else {
    // Without "first" the build starts at the first scene listed; the list was checked above to be
    // non-empty.
    b.firstScene = b.scenes.front().name;
  }
  return b;
}

std::vector<std::string> listBuilds(const AssetSource& assets) {
  std::vector<std::string> out;
  constexpr std::string_view kSuffix = ".json";
  // The strict size test skips a file called just ".json", which would give an empty build name.
  for (const std::string& f : assets.list("builds"))
    if (f.size() > kSuffix.size() && f.ends_with(kSuffix)) out.push_back(f.substr(0, f.size() - kSuffix.size()));
  // Sorted again because dropping the suffix can change the order: "a-b.json" comes before
  // "a.json" ('-' is below '.'), but "a" comes before "a-b".
  std::sort(out.begin(), out.end());
  return out;
}

namespace {
// A field that counts the build's scenes from one index to the last, against the build.
void checkSceneCount(const std::string& file, const BuildProfile& b, const SceneSummary::Count& count,
                     std::vector<std::string>& errors) {
  if (count.value < count.rule.atLeast) return;  // refused with the scene, and named there
  const long long last = static_cast<long long>(b.scenes.size()) - 1;
  // With 5 scenes and a count from index 2, last is 4 and 3 is expected. A value of 4 would reach
  // index 5, so the message also says it runs past the last index. From index 5 the expected
  // number is 0.
  const long long expected = last - count.rule.from + 1;
  if (count.value == expected) return;
  std::string line = file + ": " + count.where + ": is " + std::to_string(count.value);
  if (count.rule.from + count.value - 1 > last) line += ", past the last build index " + std::to_string(last);
  if (expected <= 0)
    line += "; expected the number of scenes from build index " + std::to_string(count.rule.from) +
            ", but the build holds none there";
  else
    line += "; expected " + std::to_string(expected) + ", the number of scenes at build indices " +
            std::to_string(count.rule.from) + " to " + std::to_string(last);
  errors.push_back(line);
}

// What one scene needs of the build it ships in: the scenes it loads by name, met by the
// build's scene list; the tags it tests, met by the tags its scenes carry; the counts of
// the build's scenes it holds.
void checkBuildNeeds(const BuildProfile& b, const std::vector<const SceneSummary*>& scenes,
                     std::vector<std::string>& errors) {
  const std::string file = "builds/" + b.name + ".json";
  for (auto* s : scenes)
    for (auto& count : s->sceneCounts) checkSceneCount(file, b, count, errors);
  std::set<std::string> tags;
  // One incomplete summary makes the tag set unreliable for the whole build, so it is noted while
  // the tags are gathered.
  bool allRead = true;
  for (auto* s : scenes) {
    tags.insert(s->tags.begin(), s->tags.end());
    allRead &= s->complete;
  }
  // This needs only the profile's scene list and the loads already found, so it runs even when
  // some scene could not be read in full.
  for (auto* s : scenes)
    for (auto& need : s->scenesLoaded)
      if (!b.indexOf(need.name))
        errors.push_back(file + ": " + need.where + ": loads the scene \"" + need.name +
                         "\", which the build does not list");
  // A scene that could not be read may carry the tags; its own fault is reported.
  if (!allRead) return;
  for (auto* s : scenes)
    for (auto& need : s->tagsTested)
      if (!tags.count(need.name))
        errors.push_back(file + ": " + need.where + ": tests the tag \"" + need.name +
                         "\", which no object in the build's scenes carries");
}
}  // namespace

std::vector<std::string> validateBuilds(const ComponentRegistry& registry,
                                        std::shared_ptr<const AssetSource> assets) {
  std::vector<std::string> errors;
  auto builds = listBuilds(*assets);
  if (builds.empty()) errors.push_back(assets->where() + "/builds: no build profiles");
  JsonSceneLoader loader(registry, assets);
  std::map<std::string, SceneSummary> checked;  // a scene shared by builds is read once
  for (auto& name : builds) {
    BuildProfile b;
    try {
      b = readBuildProfile(*assets, name);
    } catch (const DataError& e) {
      errors.push_back(e.what());
      // A profile that cannot be read has no scene list to check, but the remaining builds are
      // still validated.
      continue;
    }
    std::vector<const SceneSummary*> scenes;
    for (auto& s : b.scenes) {
      // The newlines keep the joined parts apart, so that name "a" with file "bc" and name "ab"
      // with file "c" get different keys.
      std::string key = s.name + "\n" + s.file;
      for (auto& l : s.layers) key += "\n" + l;  // layer names are read against the build's table
      // Map elements stay where they are as more are added, so the summary pointers gathered in
      // `scenes` remain valid.
      auto [it, fresh] = checked.try_emplace(key);
      if (fresh)
        for (auto& e : loader.check(s, &it->second)) errors.push_back(e);
      scenes.push_back(&it->second);
    }
    // Done for each build even when its scenes were already checked for another one, because the
    // same scene can fit one build's list, tags and counts and not another's.
    checkBuildNeeds(b, scenes, errors);
  }
  return errors;
}

BuildProfile readBuildProfile(const fs::path& assetRoot, const std::string& name) {
  return readBuildProfile(FileAssetSource(assetRoot), name);
}

std::vector<std::string> listBuilds(const fs::path& assetRoot) { return listBuilds(FileAssetSource(assetRoot)); }

std::vector<std::string> validateBuilds(const ComponentRegistry& registry, const fs::path& assetRoot) {
  // Shared ownership because the loader is given the source too; the other two overloads need
  // theirs only during the call and use a temporary.
  return validateBuilds(registry, std::make_shared<FileAssetSource>(assetRoot));
}

}  // namespace engine
