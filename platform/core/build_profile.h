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

class GameObject;
class World;

// A scene read and checked, ready to be created in a world.
class PreparedScene {
 public:
  virtual ~PreparedScene() = default;
  // The roots SceneLoader::build already made in the world, none of whose components
  // has been created yet; empty when instantiate makes the objects.
  virtual const std::vector<GameObject*>& builtRoots() const {
    static const std::vector<GameObject*> none;
    return none;
  }
  // Creates the scene's components (onCreate, then onEnable), making its objects first
  // unless they were built already.
  virtual void instantiate(World& world) const = 0;
};

// Reads scene files; implemented by the scene-file layer. A scene that fails to read
// or check is refused before the scene being left is taken down.
class SceneLoader {
 public:
  virtual ~SceneLoader() = default;
  // Null with `error` filled when the scene cannot be loaded.
  virtual std::unique_ptr<PreparedScene> prepare(const SceneEntry& scene, std::string& error) = 0;
  // Reads the scene and builds its objects into `world`, beside the scene running there,
  // and checks them: null with `error` filled when it is refused, with nothing of it left
  // in the world. No callback runs and the running scene is not touched. Paths in the
  // scene reach `staying` (the roots that outlive the load) before the scene's own
  // objects, as they will once it is loaded. By default the objects are made later, by
  // instantiate.
  virtual std::unique_ptr<PreparedScene> build(World& world, const SceneEntry& scene,
                                               const std::vector<GameObject*>& staying, std::string& error) {
    (void)world;
    (void)staying;
    return prepare(scene, error);
  }
};

}  // namespace engine
