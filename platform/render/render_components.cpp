/*
 * Binds the string names used in scene data to the members of the drawing and UI components, so a
 * registry can create and fill them from JSON. Most fields are plain member pointers, some with a
 * range check or a table of enum names. Where a value needs a setter, a check or a later step, a
 * lambda reads the JSON instead, and a copies() function beside it says what a duplicate takes
 * over. The quoted names are the scene format: renaming a C++ member leaves scenes working, while
 * changing a string breaks those that use it.
 */
#include "platform/render/render_components.h"

#include "platform/data/registry.h"
#include "platform/render/button.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/scroll_view.h"
#include "platform/render/slider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_rect.h"

namespace engine {

namespace {

// Both tables are filled during static initialisation, so registration has to run after that, not
// from another file's static initialiser. UI images accept three of the names that sprites do.
const std::vector<std::pair<std::string, Shape>> kUiShapes = {
    {"rect", Shape::Rect}, {"roundedRect", Shape::RoundedRect}, {"circle", Shape::Circle}};
const std::vector<std::pair<std::string, Shape>> kSpriteShapes = {
    {"rect", Shape::Rect},         {"roundedRect", Shape::RoundedRect}, {"circle", Shape::Circle},
    {"triangle", Shape::Triangle}, {"polygon", Shape::Polygon},         {"image", Shape::Image}};

}  // namespace

// Being a friend of MeshRenderer lets the lambdas in this body reach its private mesh_ and pending
// data; moved to a free helper function they would no longer compile.
void registerRenderComponents(ComponentRegistry& r) {
  r.add<UIRect>("UIRect")
      .field("anchor", &UIRect::anchor)
      .field("pivot", &UIRect::pivot)
      .field("position", &UIRect::position)
      .field("size", &UIRect::size, ranges::kUiSize)
      .field("stretch", &UIRect::stretch);

  r.add<UIImage>("UIImage")
      .field("color", &UIImage::color)
      .enumField("shape", &UIImage::shape, kUiShapes)
      .field("image", &UIImage::image)
      .field("cornerRadius", &UIImage::cornerRadius, ranges::kUiSize)
      .field("raycastTarget", &UIImage::raycastTarget);

  // Text goes through setText() both when read and when copied, so the label's setter sees each
  // change.
  r.add<TextLabel>("TextLabel")
      .field("text", std::function<void(TextLabel&, const Json&, FieldContext&)>(
                         [](TextLabel& t, const Json& j, FieldContext& ctx) {
                           std::string s;
                           FieldCodec<std::string>::read(j, s, ctx);
                           t.setText(std::move(s));
                         }))
      .copies([](const TextLabel& from, TextLabel& to, const CopyContext&) { to.setText(from.text()); })
      .field("fontSize", &TextLabel::fontSize, ranges::kFontSize)
      .field("color", &TextLabel::color)
      .enumField("alignment", &TextLabel::alignment,
                 {{"left", TextAlignment::Left},
                  {"center", TextAlignment::Center},
                  {"right", TextAlignment::Right}})
      .field("sortingOrder", &TextLabel::sortingOrder);

  r.add<Button>("Button")
      .field("onClick", &Button::onClick)
      .field("onPress", &Button::onPress)
      .field("onRelease", &Button::onRelease)
      .field("interactable", &Button::interactable)
      .field("normalColor", &Button::normalColor)
      .field("pressedColor", &Button::pressedColor)
      .field("disabledColor", &Button::disabledColor)
      .field("clickSound", &Button::clickSound)
      .field("heldBy", &Button::heldBy);

  // A positive deceleration is what ends a glide: onUpdate multiplies the speed by
  // exp(-deceleration * dt), so 4 over 0.25 s leaves about 37 % of it, while 0 would never slow it
  // and a negative value would speed it up.
  r.add<ScrollView>("ScrollView")
      .field("content", &ScrollView::content)
      .field("dragThreshold", &ScrollView::dragThreshold, ranges::kUiSize)
      .field("wheelStep", &ScrollView::wheelStep, mustBePositive)
      .field("deceleration", &ScrollView::deceleration, mustBePositive)
      .field("rememberAs", &ScrollView::rememberAs);

  r.add<Slider>("Slider")
      .field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("value", std::function<void(Slider&, const Json&, FieldContext&)>(
                          [](Slider& s, const Json& j, FieldContext&) {
                            // Clamped in onCreate, once both ends are known.
                            float v = detail::readFloat(j);
                            // Stored raw because the limits may be read later: 50 read before a
                            // maxValue of 100 would otherwise be cut to whatever limit stood at
                            // that moment.
                            s.value_ = v;
                          }))
      .copies([](const Slider& from, Slider& to, const CopyContext&) { to.value_ = from.value_; })
      .field("onValueChanged", &Slider::onValueChanged)
      .field("interactable", &Slider::interactable)
      .field("arrowSpeed", &Slider::arrowSpeed, ranges::kUiSize)
      .field("backgroundColor", &Slider::backgroundColor)
      .field("fillColor", &Slider::fillColor)
      .field("handleColor", &Slider::handleColor);

  r.add<SpriteRenderer>("SpriteRenderer")
      .enumField("shape", &SpriteRenderer::shape, kSpriteShapes)
      .field("size", &SpriteRenderer::size, ranges::kDrawnSize)
      .field("color", &SpriteRenderer::color)
      .field("image", &SpriteRenderer::image)
      .field("points", &SpriteRenderer::points)
      .field("cornerRadius", &SpriteRenderer::cornerRadius, ranges::kDrawnSize)
      .field("flipX", &SpriteRenderer::flipX)
      .field("flipY", &SpriteRenderer::flipY)
      .field("visible", &SpriteRenderer::visible)
      .field("sortingOrder", &SpriteRenderer::sortingOrder);

  using MeshReader = std::function<void(MeshRenderer&, const Json&, FieldContext&)>;
  // The built-in mesh is written at once, but vertices, triangles and colours wait in pending
  // vectors with a flag each, since they depend on one another and may come in any order. A copy
  // takes the mesh_ as it stands, not the pending data or flags.
  r.add<MeshRenderer>("MeshRenderer")
      .field("mesh", MeshReader([](MeshRenderer& m, const Json& j, FieldContext& ctx) {
               std::string name;
               FieldCodec<std::string>::read(j, name, ctx);
               // With no "mesh" field the constructor's cube stays. The message lists the names by
               // hand, so a new built-in has to be added here too.
               if (!Mesh::builtin(name, m.mesh_))
                 throw DataError("unknown built-in mesh \"" + name + "\"; expected \"cube\", \"sphere\" or \"cylinder\"");
             }))
      .field("vertices", MeshReader([](MeshRenderer& m, const Json& j, FieldContext& ctx) {
               FieldCodec<std::vector<Vec3>>::read(j, m.pendingVertices_, ctx);
               // The flag tells a field that was given, even as an empty array, from one that was
               // left out.
               m.sceneVertices_ = true;
             }))
      .field("triangles", MeshReader([](MeshRenderer& m, const Json& j, FieldContext& ctx) {
               FieldCodec<std::vector<int>>::read(j, m.pendingTriangles_, ctx);
               // Just the lower bound can be checked here, as the vertex count may not be known
               // yet; indices past the end are left to onCreate.
               for (int i : m.pendingTriangles_)
                 if (i < 0) throw DataError("triangle vertex indices must not be negative");
               // Seven indices leave a remainder of 1 and are refused; an empty list passes.
               if (m.pendingTriangles_.size() % 3 != 0)
                 throw DataError("triangles need three vertex indices each");
               m.sceneTriangles_ = true;
             }))
      .field("colors", MeshReader([](MeshRenderer& m, const Json& j, FieldContext& ctx) {
               // The length is not compared with the vertex count here, because the vertices may
               // still be unread.
               FieldCodec<std::vector<Color32>>::read(j, m.pendingColors_, ctx);
               m.sceneColors_ = true;
             }))
      .copies([](const MeshRenderer& from, MeshRenderer& to, const CopyContext&) { to.mesh_ = from.mesh_; })
      .field("color", &MeshRenderer::color)
      .field("material", &MeshRenderer::material)
      .field("visible", &MeshRenderer::visible)
      .field("sortingOrder", &MeshRenderer::sortingOrder);
}

}  // namespace engine
