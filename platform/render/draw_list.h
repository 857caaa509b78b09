// DrawList: one frame's picture as plain data, in screen pixels of the 720 × 1280
// screen: coloured (optionally textured) triangles and text runs, in painting order.
// Built from a World without any graphics library, so the layout of a frame can be
// checked headless and the SDL side only has to submit it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/data/asset_source.h"
#include "platform/render/rect.h"
#include "platform/render/text_label.h"

namespace engine {

class World;
struct AdOverlayState;

struct DrawVertex {
  Vec2 position;  // screen pixels
  Color32 color;
  Vec2 uv;  // texture coordinates 0..1, top left at (0, 0)
};

struct TextDraw {
  std::string text;
  // Screen text: the rect it is laid out in (wrapped to its width, centred vertically).
  // World text: a rect of zero size at the anchor point.
  Rect box;
  float pixelSize = 0;  // height of a line, pixels
  Color color;
  TextAlignment alignment = TextAlignment::Center;
  bool wrap = false;
  float angleDegrees = 0;  // clockwise on screen, about the anchor
};

struct DrawCommand {
  enum class Kind { Triangles, Text };
  Kind kind = Kind::Triangles;
  AssetPath texture;                 // a PNG in the assets, or empty for plain colour
  std::vector<DrawVertex> vertices;  // three per triangle
  TextDraw text;
  std::optional<Rect> clip;          // only pixels inside it are painted (a scroll view's area)
};

struct DrawList {
  Color clearColor{0, 0, 0, 1};
  std::vector<DrawCommand> commands;

  // Appends triangles, joining them to the previous command when it draws the same way.
  void addTriangles(const DrawVertex* vertices, std::size_t count, const AssetPath& texture = {});
  void addText(TextDraw text);
  // What is added from now on is painted only inside `area` (none: the whole screen).
  void clipTo(std::optional<Rect> area) { clip_ = area; }
  // Empties the list for the next frame, keeping its commands' memory for reuse.
  void clear();

 private:
  DrawCommand& next();
  std::optional<Rect> clip_;
  std::vector<DrawCommand> spare_;  // emptied commands whose vertex memory is kept
};

// The whole frame: world through the main camera, then UI, then the ad overlay.
DrawList buildDrawList(World& world);
// The same into `list`, emptied first: a list kept from frame to frame reuses its memory.
void buildDrawList(World& world, DrawList& list);

// The parts, in painting order.
void drawWorld(World& world, DrawList& out);
void drawUi(World& world, DrawList& out);
void drawAdOverlay(const AdOverlayState& overlay, DrawList& out);

}  // namespace engine
