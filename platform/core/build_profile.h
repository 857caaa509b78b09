// Build profile: the ordered scene list of one build (a scene's build index is its
// position) and the scene that opens first.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SceneEntry {
  std::string name;  // what games load it by
  std::string file;  // scene file, relative to the asset folder
};

struct BuildProfile {
  std::string name;
  std::string title;  // shown in the hub
  std::vector<SceneEntry> scenes;
  std::string firstScene;

  std::optional<int> indexOf(std::string_view sceneName) const {
    for (std::size_t i = 0; i < scenes.size(); ++i)
      if (scenes[i].name == sceneName) return static_cast<int>(i);
    return std::nullopt;
  }
};

class World;

// A scene read and checked, ready to be created in a world.
class PreparedScene {
 public:
  virtual ~PreparedScene() = default;
  virtual void instantiate(World& world) const = 0;
};

// Reads scene files; implemented by the scene-file layer. A scene that fails to read
// or check is refused before the scene being left is taken down.
class SceneLoader {
 public:
  virtual ~SceneLoader() = default;
  // Null with `error` filled when the scene cannot be loaded.
  virtual std::unique_ptr<PreparedScene> prepare(const SceneEntry& scene, std::string& error) = 0;
};

}  // namespace engine
