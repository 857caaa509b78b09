// Build profile: the ordered scene list of one build (a scene's build index is its
// position) and the scene that opens first.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The 2D collision layers of a build by index, at most 16: "Default" (layer 0), then the
// names the build profile lists.
using LayerNames = std::vector<std::string>;
inline constexpr std::size_t kMaxLayers = 16;

struct SceneEntry {
  std::string name;  // what games load it by
  std::string file;  // scene file, relative to the asset folder
  LayerNames layers{"Default"};  // the build's, for the colliders the scene names layers of
};

struct BuildProfile {
  std::string name;
  std::string title;  // shown in the hub
  std::vector<SceneEntry> scenes;
  std::string firstScene;
  LayerNames layers{"Default"};

  std::optional<int> indexOf(std::string_view sceneName) const {
    for (std::size_t i = 0; i < scenes.size(); ++i)
      if (scenes[i].name == sceneName) return static_cast<int>(i);
    return std::nullopt;
  }
  // The index of a collision layer by name, or -1.
  int layerIndex(std::string_view layer) const {
    for (std::size_t i = 0; i < layers.size(); ++i)
      if (layers[i] == layer) return static_cast<int>(i);
    return -1;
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
