// The world pass: sprites, meshes and world-space text through the main camera.
// Everything becomes an item with a sorting order and a depth; items are painted
// lower order first, then farther first, then in hierarchy order. Mesh triangles
// are items of their own, so overlapping boxes come out in the right depth order.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/core/camera.h"
#include "platform/core/world.h"
#include "platform/render/draw_list.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shape_geometry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_rect.h"

namespace engine {

namespace {

// Light from the upper left, a little in front: tops are brightest and two side
// faces of a box never come out in the same shade.
const Vec3 kTowardLight = Vec3{-0.45f, 1.0f, -0.7f}.normalized();
constexpr float kAmbient = 0.5f;

struct Item {
  int order;
  long long depthKey;        // depth in 1/1000 units: ties stay in hierarchy order
  std::size_t first, count;  // vertices in the pool
  int texture;               // index into textures, -1: none
  int text;                  // index into texts, -1: triangles
};

// An object's world pose, read once per object instead of once per vertex (each read
// walks the parent chain). Same maths as GameObject::transformPoint.
struct Pose {
  Vec3 position;
  Quat rotation;
  Vec3 scale;
  explicit Pose(const GameObject& o)
      : position(o.position()), rotation(o.rotation()), scale(o.lossyScale()) {}
  Vec3 apply(Vec3 local) const { return position + rotation.rotate(Vec3::scaled(scale, local)); }
};

// The main camera's projection with its pose read once per frame; same maths as
// Camera::worldToScreen.
class Projector {
 public:
  explicit Projector(const Camera& cam)
      : position_(cam.gameObject().position()),
        inverse_(cam.gameObject().rotation().inverse()),
        orthographic_(cam.orthographic),
        halfHeight_(cam.orthographic ? cam.orthographicSize
                                     : std::tan(cam.fieldOfView * 0.5f * kDegToRad)),
        aspect_(cam.aspect()) {}
  Vec3 toScreen(Vec3 world) const {
    Vec3 v = inverse_.rotate(world - position_);
    float nx, ny;
    if (orthographic_) {
      nx = v.x / (halfHeight_ * aspect_);
      ny = v.y / halfHeight_;
    } else {
      float z = v.z > 1e-6f ? v.z : 1e-6f;
      nx = v.x / (z * halfHeight_ * aspect_);
      ny = v.y / (z * halfHeight_);
    }
    return {(nx + 1.0f) * 0.5f * kScreenWidth, (1.0f - ny) * 0.5f * kScreenHeight, v.z};
  }

 private:
  Vec3 position_;
  Quat inverse_;
  bool orthographic_;
  float halfHeight_, aspect_;
};

Color32 shade(Color32 c, float f) {
  auto ch = [f](std::uint8_t v) {
    return static_cast<std::uint8_t>(std::min(255.0f, v * f + 0.5f));
  };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

// The pass's working memory, kept from frame to frame (one set a thread: passes never
// nest). Grown afresh every frame, a scene of thousands of shapes paid for megabytes of
// new pages whenever the heap had given them back, most of all in the first frame drawn
// after a scene was built.
struct PassMemory {
  std::vector<Item> items;
  std::vector<DrawVertex> pool;
  std::vector<AssetPath> textures;
  std::vector<TextDraw> texts;
  std::vector<Vec3> world, screen;  // one shape's or mesh's points
};

class WorldPass {
 public:
  WorldPass(const Camera& cam, PassMemory& memory)
      : cam_(cam),
        projector_(cam),
        items_(memory.items),
        pool_(memory.pool),
        textures_(memory.textures),
        texts_(memory.texts),
        world_(memory.world),
        screen_(memory.screen) {
    items_.clear();
    pool_.clear();
    textures_.clear();
    texts_.clear();
    const GameObject& o = cam.gameObject();
    camPos_ = o.position();
    camFwd_ = o.forward();
    camUp_ = o.up();
  }

  void sprite(const SpriteRenderer& s) {
    const GameObject& o = s.gameObject();
    bool image = !s.image.empty();
    Pose pose(o);
    if (offScreen(pose, localBounds(s))) return;
    // How many screen pixels a local unit covers here, so curves get the detail they show.
    Vec2 origin = projector_.toScreen(pose.position).xy();
    float ppu = std::max((projector_.toScreen(pose.apply({1, 0, 0})).xy() - origin).length(),
                         (projector_.toScreen(pose.apply({0, 1, 0})).xy() - origin).length());
    ShapeMesh shape = image ? shapeMesh(Shape::Rect, s.size, 0)
                            : shapeMesh(s.shape, s.size, s.cornerRadius, s.points, ppu);
    const std::vector<Vec2>& outline = shape.points;
    const std::vector<int>& tris = shape.triangles;
    if (tris.empty()) return;
    std::vector<Vec3>& screen = screen_;
    screen.resize(outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
      Vec2 p = outline[i];
      if (s.flipX) p.x = -p.x;
      if (s.flipY) p.y = -p.y;
      screen[i] = projector_.toScreen(pose.apply({p.x, p.y, 0}));
      if (!inFront(screen[i].z)) return;
    }
    Color32 col = Color32::fromColor(s.color);
    std::size_t first = pool_.size();
    for (int i : tris) {
      Vec2 local = outline[i];
      // uv from the unflipped outline: a flipped sprite shows its picture mirrored.
      Vec2 uv{local.x / s.size.x + 0.5f, 0.5f - local.y / s.size.y};
      pool_.push_back({screen[i].xy(), col, uv});
    }
    int tex = -1;
    if (image) {
      textures_.push_back(s.image);
      tex = static_cast<int>(textures_.size()) - 1;
    }
    Vec3 centre = projector_.toScreen(pose.position);
    items_.push_back({s.sortingOrder, key(centre.z), first, pool_.size() - first, tex, -1});
  }

  void mesh(const MeshRenderer& m) {
    const GameObject& o = m.gameObject();
    const Mesh& mesh = m.mesh();
    Color32 base = Color32::fromColor(m.color);
    Pose pose(o);
    std::vector<Vec3>& world = world_;
    std::vector<Vec3>& screen = screen_;
    world.resize(mesh.vertices.size());
    screen.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
      world[i] = pose.apply(mesh.vertices[i]);
      screen[i] = projector_.toScreen(world[i]);
    }
    bool hasColors = mesh.colors.size() == mesh.vertices.size();
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
      int ia = mesh.triangles[t], ib = mesh.triangles[t + 1], ic = mesh.triangles[t + 2];
      Vec3 a = world[ia], b = world[ib], c = world[ic];
      Vec3 n = cross(b - a, c - a);
      if (n.length() < 1e-12f) continue;
      n = n.normalized();
      Vec3 view = cam_.orthographic ? camFwd_ : (a - camPos_);
      if (dot(n, view) >= 0) continue;  // facing away
      if (!inFront(screen[ia].z) || !inFront(screen[ib].z) || !inFront(screen[ic].z)) continue;
      if (offScreen({screen[ia].xy(), screen[ib].xy(), screen[ic].xy()})) continue;
      float light = kAmbient + (1 - kAmbient) * std::max(0.0f, dot(n, kTowardLight));
      std::size_t first = pool_.size();
      for (int i : {ia, ib, ic})
        pool_.push_back({screen[i].xy(), shade(hasColors ? mesh.colors[i] : base, light), {}});
      float depth = (screen[ia].z + screen[ib].z + screen[ic].z) / 3;
      items_.push_back({m.sortingOrder, key(depth), first, 3, -1, -1});
    }
  }

  void text(const TextLabel& label) {
    const GameObject& o = label.gameObject();
    Vec3 p = o.position();
    Vec3 at = projector_.toScreen(p);
    if (!inFront(at.z)) return;
    // The height of a line on screen: the label's height in world units, projected at
    // its own depth, so text on a tile shrinks and grows with the tile.
    Vec3 top = projector_.toScreen(p + camUp_ * (label.fontSize * o.lossyScale().y));
    float px = (top.xy() - at.xy()).length();
    Vec3 right = projector_.toScreen(p + o.right());
    float angle = std::atan2(right.y - at.y, right.x - at.x) * kRadToDeg;
    TextDraw d;
    d.text = label.text();
    d.box = {at.x, at.y, 0, 0};
    d.pixelSize = px;
    d.color = label.color;
    d.alignment = label.alignment;
    d.angleDegrees = std::fabs(angle) < 0.01f ? 0 : angle;
    texts_.push_back(std::move(d));
    items_.push_back(
        {label.sortingOrder, key(at.z), 0, 0, -1, static_cast<int>(texts_.size()) - 1});
  }

  void emit(DrawList& out) {
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
      if (a.order != b.order) return a.order < b.order;
      return a.depthKey > b.depthKey;
    });
    for (const Item& it : items_) {
      if (it.text >= 0)
        out.addText(texts_[it.text]);
      else
        out.addTriangles(pool_.data() + it.first, it.count,
                         it.texture >= 0 ? textures_[it.texture] : AssetPath());
    }
  }

 private:
  bool inFront(float depth) const { return depth >= cam_.nearClip && depth <= cam_.farClip; }

  // A long level holds far more shapes than the screen shows: those wholly beside it
  // are not cut into triangles nor sent to the rasteriser.
  static bool offScreen(std::initializer_list<Vec2> points) {
    bool left = true, right = true, above = true, below = true;
    for (Vec2 p : points) {
      left = left && p.x < 0;
      right = right && p.x > kScreenWidth;
      above = above && p.y < 0;
      below = below && p.y > kScreenHeight;
    }
    return left || right || above || below;
  }
  // The box around a sprite's local outline: its size, or its polygon's points.
  struct LocalBox {
    Vec2 lo, hi;
  };
  static LocalBox localBounds(const SpriteRenderer& s) {
    if (s.image.empty() && s.shape == Shape::Polygon && !s.points.empty()) {
      LocalBox b{s.points[0], s.points[0]};
      for (Vec2 p : s.points) {
        b.lo = {std::min(b.lo.x, p.x), std::min(b.lo.y, p.y)};
        b.hi = {std::max(b.hi.x, p.x), std::max(b.hi.y, p.y)};
      }
      return b;
    }
    Vec2 half{0.5f * std::fabs(s.size.x), 0.5f * std::fabs(s.size.y)};
    return {{-half.x, -half.y}, half};
  }
  // Whether the local box, placed by the pose, projects wholly beside the screen. A box
  // reaching behind the camera is kept: its projection would not bound it.
  bool offScreen(const Pose& pose, const LocalBox& box) const {
    Vec2 corners[4] = {box.lo, {box.hi.x, box.lo.y}, {box.lo.x, box.hi.y}, box.hi};
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i) {
      Vec3 p = projector_.toScreen(pose.apply({corners[i].x, corners[i].y, 0}));
      if (!inFront(p.z)) return false;
      screen[i] = p.xy();
    }
    return offScreen({screen[0], screen[1], screen[2], screen[3]});
  }
  static long long key(float depth) { return std::llround(static_cast<double>(depth) * 1000.0); }

  const Camera& cam_;
  Projector projector_;
  Vec3 camPos_, camFwd_, camUp_;
  std::vector<Item>& items_;
  std::vector<DrawVertex>& pool_;
  std::vector<AssetPath>& textures_;
  std::vector<TextDraw>& texts_;
  std::vector<Vec3>& world_;
  std::vector<Vec3>& screen_;
};

}  // namespace

void drawWorld(World& world, DrawList& out) {
  Camera* cam = world.mainCamera();
  if (!cam) return;
  thread_local PassMemory memory;
  WorldPass pass(*cam, memory);
  for (GameObject* o : world.allObjects()) {
    if (!o->activeInHierarchy() || o->getComponent<UIRect>()) continue;
    for (auto& c : o->components()) {
      if (!c->enabled()) continue;
      if (auto* s = dynamic_cast<SpriteRenderer*>(c.get()); s && s->visible)
        pass.sprite(*s);
      else if (auto* m = dynamic_cast<MeshRenderer*>(c.get()); m && m->visible)
        pass.mesh(*m);
      else if (auto* t = dynamic_cast<TextLabel*>(c.get()))
        pass.text(*t);
    }
  }
  pass.emit(out);
}

}  // namespace engine
