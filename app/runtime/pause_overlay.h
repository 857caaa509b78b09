// The pause every game gets from the runtime, not from its scenes: a pause control near the
// top left corner, where the game has nothing of its own (free_spot.h), over every game
// scene (never in the hub), and a panel with Resume,
// Restart and Back to the collection. Pausing sets the world's paused state (nothing of
// the game runs, scaled time stands still) and leaves the time scale, the store and the
// ads alone, so Resume gives back exactly the game that was paused, a frozen start menu
// included.
//
// Pause comes from a tap on the control (taken on the press, which the game never sees),
// the virtual button "Pause" (P, a gamepad's Start), or the application (the window lost
// its focus or went to the background). It is refused while an interstitial shows.
// Restart runs the game's own restart: the handler of its restart button (hidden or not),
// with whatever ad ask that handler makes; a game without one has its scene loaded again.
#pragma once

#include <string>

#include "platform/core/refs.h"
#include "platform/core/world_system.h"

namespace engine {

class PauseOverlay final : public WorldSystem {
 public:
  // Objects of the overlay, by name (tests and scripts click them).
  static constexpr const char* kRoot = "PauseOverlay";
  static constexpr const char* kControl = "PauseButton";
  static constexpr const char* kPanel = "PausePanel";
  static constexpr const char* kResume = "PauseResume";
  static constexpr const char* kRestart = "PauseRestart";
  static constexpr const char* kBack = "PauseBack";
  // The virtual button that toggles the pause.
  static constexpr const char* kButton = "Pause";
  // The handlers a game's restart button runs, in the order they are looked for ("Again"
  // is the ball game's; "StartAgain" is a continue in the games that have it, not this).
  static constexpr const char* kRestartHandlers[] = {"Restart", "Again"};

  // `hub`: the build that gets no pause (the collection's own front page).
  explicit PauseOverlay(std::string hub) : hub_(std::move(hub)) {}

  // Pauses now (between frames or inside one); false when there is nothing to pause (the
  // hub, an interstitial up, already paused).
  bool pause(World& world);
  void resume(World& world);
  void restart(World& world);
  void backToCollection(World& world);

  void afterInput(World& world) override;
  void afterSceneLoad(World& world) override;
  int order() const override { return -200; }  // before the UI takes this frame's taps

 private:
  void build(World& world);
  void showPanel(bool shown);
  std::string hub_;
  ObjectRef root_, control_, panel_;
};

}  // namespace engine
