// CourseBuilder: lays the rider's endless course. Every frame it copies the `Piece`
// template along the ground line of a CourseShape until the ground reaches `ahead` units
// past the buggy, and removes the pieces that lie wholly more than `behind` units behind
// it, so the scene holds a few pieces however far the buggy goes. `BackWall` stands at
// the start of the oldest piece kept: at the start of the course first, and later where
// the dropped ground ended, so the buggy can never roll off the back.
//
// A piece holds about `pointsPerPiece` points of the line, and ends where the line runs
// straight, so the wheels roll smoothly from one piece onto the next. Its own
// EdgeCollider2D takes the line, its own SpriteRenderer the ground under the line down to
// `fillDepth` below its lowest point, and each child's SpriteRenderer a strip along the
// top as deep as that sprite's size in y (grass). A `Marker` (optional) stands
// every `markerEvery` units from the buggy's start, its TextLabel showing "N m"; a `Cloud`
// (optional) floats over each piece. Both are children of the piece they stand on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "game/arcade/rider/course_shape.h"
#include "platform/core/component.h"
#include "platform/core/object_template.h"
#include "platform/core/refs.h"

namespace game {

class CourseBuilder : public engine::Component {
 public:
  engine::ObjectRef car;          // the buggy the course is laid around
  engine::TemplateRef Piece;      // one stretch of ground
  engine::TemplateRef Marker;     // a distance sign
  engine::TemplateRef Cloud;      // decoration over a piece
  engine::ObjectRef BackWall;     // moved to the course's first point
  std::int32_t seed = 1;          // the same seed lays the same course
  std::int32_t pointsPerPiece = 24;
  float ahead = 50;               // units of ground kept past the buggy
  float behind = 30;              // units of ground kept behind it
  float fillDepth = 12;           // units of ground drawn under a piece's lowest point
  float markerEvery = 100;        // units between distance signs
  float hardAfter = 2000;         // units of driving over which the course grows hardest

  void onStart() override;
  void onUpdate() override;

  // Height of the ground at x (units).
  float heightAt(float x);
  // x of the course's first point kept, where the back wall stands.
  float backEdge() const;
  // x of the end of the ground laid so far.
  float frontEdge() const;
  std::size_t piecesLaid() const { return laid_.size(); }

 private:
  struct Laid {
    engine::ObjectRef object;
    std::size_t from, to;  // indices of its first and last points in the shape
  };

  void layAhead(float carX);
  // The first point from i on where the ground runs straight through: where a piece may
  // end and the next begin.
  std::size_t seamAfter(std::size_t i);
  void dropBehind(float carX);
  void lay(std::size_t from, std::size_t to);
  void decorate(engine::GameObject& piece, std::size_t from, std::size_t to);
  void placeWall();

  std::optional<rider::CourseShape> shape_;
  std::deque<Laid> laid_;
  std::size_t next_ = 0;  // first point of the next piece
  float startX_ = 0;      // the buggy's x at the start: the markers count from here
  int markersPlaced_ = 0;
  engine::Random decor_;  // apart from the course's, so decoration never changes it
};

}  // namespace game
