// TileField: a background that looks endless. Its object holds a grid of tiles a few
// periods wider than the view; after the camera has moved each frame, the object jumps
// to the camera's position rounded to whole periods, so the pattern never runs out and
// never seems to jump. Scene furniture only; no game rule reads it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"

namespace game {

class TileField : public engine::Component {
 public:
  engine::ObjectRef camera;  // what the tiles stay under; unset: the main camera
  float period = 100;        // world units after which the pattern repeats (both axes)

  void onLateUpdate() override;
};

}  // namespace game
