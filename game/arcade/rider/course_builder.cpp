/*
 * Turns the points of a CourseShape into scene objects, kept as a queue of pieces that grows ahead
 * of the buggy and shrinks behind it. onStart creates the shape and lays the first stretch; each
 * onUpdate then lays what is missing ahead before dropping what lies too far back. The queue,
 * next_ and the shape share one numbering of points, so points are forgotten only up to the start
 * of the oldest piece kept. Neighbouring pieces share their seam point, which leaves no gap
 * between them.
 */
#include "game/arcade/rider/course_builder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/shared/panels.h"
#include "platform/core/game_object.h"
#include "platform/core/number_text.h"
#include "platform/core/world.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// The first TextLabel at or under `o`, or null.
engine::TextLabel* firstLabel(GameObject& o) {
  if (auto* label = o.getComponent<engine::TextLabel>()) return label;
  for (GameObject* child : o.children())
    if (auto* label = firstLabel(*child)) return label;
  return nullptr;
}

}  // namespace

void CourseBuilder::onStart() {
  if (!Piece) reportUnset(*this, "CourseBuilder.Piece");
  GameObject* buggy = car.get();
  if (!buggy) reportUnset(*this, "CourseBuilder.car");
  startX_ = buggy ? buggy->position().x : 0;
  rider::CourseShape::Settings settings;
  settings.start = gameObject().position().x;
  settings.hardAfter = hardAfter;
  shape_.emplace(static_cast<std::uint64_t>(seed), settings);
  decor_.reseed(static_cast<std::uint64_t>(seed) + 1);
  // Must come before the first layAhead: seamAfter searches a range of four times this count and
  // reads the point before its first candidate.
  pointsPerPiece = std::max(2, pointsPerPiece);
  next_ = shape_->first();
  layAhead(startX_);
}

void CourseBuilder::onUpdate() {
  GameObject* buggy = car.get();
  if (!buggy || !shape_) return;
  float x = buggy->position().x;
  layAhead(x);
  dropBehind(x);
}

// Can extend the shape, hence not const. Features are drawn in order, so asking far ahead does not
// change the course. Behind the ground kept it gives the height of the first point kept.
float CourseBuilder::heightAt(float x) { return shape_ ? shape_->heightAt(x) : 0; }

float CourseBuilder::backEdge() const {
  if (!shape_) return 0;
  return shape_->point(laid_.empty() ? shape_->first() : laid_.front().from).x;
}

float CourseBuilder::frontEdge() const {
  if (!shape_ || laid_.empty()) return backEdge();
  return shape_->point(laid_.back().to).x;
}

void CourseBuilder::layAhead(float carX) {
  if (!Piece) return;
  while (laid_.empty() || frontEdge() < carX + ahead) {
    std::size_t to = seamAfter(next_ + static_cast<std::size_t>(pointsPerPiece));
    lay(next_, to);
    next_ = to;
  }
  placeWall();
}

std::size_t CourseBuilder::seamAfter(std::size_t i) {
  // A piece's collider continues past its ends in a straight line for the wheels (Box2D's
  // ghost vertices), so two pieces meet smoothly only where the ground runs straight on:
  // on a flat, a ramp or a face. Every feature ends on a flat rest, so one comes soon.
  const std::size_t last = i + 4 * static_cast<std::size_t>(pointsPerPiece);
  // With next_ at 0 and 24 points per piece, the candidates are points 24 to 119.
  for (std::size_t at = i; at < last; ++at) {
    while (shape_->end() <= at + 1) shape_->extendTo(shape_->point(shape_->end() - 1).x + 1);
    Vec2 a = shape_->point(at - 1), b = shape_->point(at), c = shape_->point(at + 1);
    Vec2 in = b - a, out = c - b;
    // The cross product over both lengths is the sine of the bend, so the limit holds for segments
    // of any length. From (1, 0) to (1, 0.1) it is 0.1 against about 0.0001, so that point is
    // passed over.
    if (std::abs(in.x * out.y - in.y * out.x) <= 1e-4f * in.length() * out.length()) return at;
  }
  return i;
}

void CourseBuilder::dropBehind(float carX) {
  bool dropped = false;
  // The last piece always stays, so front() is valid below. With `behind` at 30 and the buggy at
  // 100, a piece goes once its end is left of 70.
  while (laid_.size() > 1 && shape_->point(laid_.front().to).x < carX - behind) {
    if (GameObject* piece = laid_.front().object.get()) world().destroy(piece);
    laid_.pop_front();
    dropped = true;
  }
  if (!dropped) return;
  shape_->forgetBefore(laid_.front().from);
  // layAhead has already placed the wall this frame, but at the piece just removed.
  placeWall();
}

void CourseBuilder::lay(std::size_t from, std::size_t to) {
  const Vec2 origin = shape_->point(from);
  GameObject* piece = world().spawn(Piece, {origin.x, 0, 0}, {}, &gameObject());
  if (!piece) return;
  laid_.push_back({piece, from, to});

  std::vector<Vec2> line;
  float lowest = origin.y;
  for (std::size_t i = from; i <= to; ++i) {
    Vec2 p = shape_->point(i);
    // x counts from the piece's own origin, while y stays the course height because the piece is
    // spawned at y 0.
    line.push_back({p.x - origin.x, p.y});
    lowest = std::min(lowest, p.y);
  }
  if (auto* edge = piece->getComponent<engine::EdgeCollider2D>()) edge->setPoints(line);
  if (auto* fill = piece->getComponent<engine::SpriteRenderer>()) {
    std::vector<Vec2> outline = line;
    float bottom = lowest - fillDepth;
    outline.push_back({line.back().x, bottom});
    outline.push_back({line.front().x, bottom});
    fill->points = std::move(outline);
  }
  for (GameObject* child : piece->children()) {
    auto* strip = child->getComponent<engine::SpriteRenderer>();
    if (!strip) continue;
    const Vec3 at = child->localPosition();
    std::vector<Vec2> outline;
    // Taking off the child's offset keeps the strip on the line wherever the template puts the
    // child. The lower edge then runs backwards, so the outline closes without crossing itself.
    for (Vec2 p : line) outline.push_back({p.x - at.x, p.y - at.y});
    for (auto p = line.rbegin(); p != line.rend(); ++p) outline.push_back({p->x - at.x, p->y - at.y - strip->size.y});
    strip->points = std::move(outline);
  }
  decorate(*piece, from, to);
}

void CourseBuilder::decorate(GameObject& piece, std::size_t from, std::size_t to) {
  const float x0 = shape_->point(from).x, x1 = shape_->point(to).x;
  if (Marker && markerEvery > 0) {
    for (;;) {
      // The count runs on across pieces, so a marker exactly on a seam is placed once, by the
      // earlier piece. With a start at 5 and 100 between signs, the first stands at 105 and reads
      // "100 m".
      float x = startX_ + markerEvery * static_cast<float>(markersPlaced_ + 1);
      if (x > x1) break;
      ++markersPlaced_;
      if (x < x0) continue;  // behind the first piece laid
      GameObject* marker = world().spawn(Marker, {x, shape_->heightAt(x), 0}, {}, &piece);
      if (!marker) break;
      if (engine::TextLabel* sign = firstLabel(*marker))
        sign->setText(engine::intText(std::lround(x - startX_)) + " m");
    }
  }
  if (Cloud) {
    float x = decor_.range(x0, x1), top = shape_->point(from).y;
    for (std::size_t i = from; i <= to; ++i) top = std::max(top, shape_->point(i).y);
    world().spawn(Cloud, {x, top + decor_.range(4.0f, 9.0f), 0}, {}, &piece);
  }
}

void CourseBuilder::placeWall() {
  GameObject* wall = BackWall.get();
  if (!wall || laid_.empty()) return;
  Vec2 at = shape_->point(laid_.front().from);
  Vec3 now = wall->position();
  if (now.x != at.x || now.y != at.y) wall->setPosition({at.x, at.y, now.z});
}

}  // namespace game
