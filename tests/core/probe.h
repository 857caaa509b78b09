// A component that records the callbacks it receives, for lifecycle tests.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace engine::test {

// Each callback appends the object's name, a dot and the step, such as "Kid.start", so a test can
// compare a whole frame with a list of strings.
class Probe : public Component {
 public:
  explicit Probe(std::vector<std::string>* out = nullptr) : out_(out) {}
  void onCreate() override { record("create"); }
  void onEnable() override { record("enable"); }
  void onStart() override { record("start"); }
  void onFixedUpdate() override { record("fixed"); }
  void onUpdate() override { record("update"); }
  void onLateUpdate() override { record("late"); }
  void onDisable() override { record("disable"); }
  void onDestroy() override { record("destroy"); }
  void onPress() override { record("press"); }
  void record(const std::string& what) {
    if (out_) out_->push_back(gameObject().name() + "." + what);
  }
  // Not owned, so the log must outlive the probe. Null turns recording off, for tests that need
  // only a component.
  std::vector<std::string>* out_;
};

}  // namespace engine::test
