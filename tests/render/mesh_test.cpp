// The built-in meshes as a renderer and a scene rely on them: closed, facing outward,
// filling the unit box.
#include "platform/render/mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace engine::test {
namespace {


TEST(BuiltinMesh, ClosedOutwardAndUnitSized) {
  const struct {
    const char* name;
    std::size_t triangles;
  } cases[] = {{"cube", 12}, {"sphere", 2 * 24 * 11}, {"cylinder", 4 * 24}};
  for (auto [name, triangles] : cases) {
    SCOPED_TRACE(name);
    Mesh m;
    ASSERT_TRUE(Mesh::builtin(name, m));
    ASSERT_EQ(m.triangles.size(), 3 * triangles);
    Vec3 lo{1, 1, 1}, hi{-1, -1, -1};
    for (Vec3 v : m.vertices) {
      lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
      hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    for (float e : {lo.x, lo.y, lo.z}) EXPECT_NEAR(e, -0.5f, 1e-5f);
    for (float e : {hi.x, hi.y, hi.z}) EXPECT_NEAR(e, 0.5f, 1e-5f);
    // Every edge, by where its ends lie, is walked once each way: the surface is closed
    // and wound one way throughout; and every face looks away from the centre.
    auto key = [](Vec3 v) {
      return std::make_tuple(std::lround(v.x * 1e4f), std::lround(v.y * 1e4f), std::lround(v.z * 1e4f));
    };
    std::map<std::pair<decltype(key(Vec3{})), decltype(key(Vec3{}))>, int> edges;
    for (std::size_t t = 0; t < m.triangles.size(); t += 3) {
      int idx[3] = {m.triangles[t], m.triangles[t + 1], m.triangles[t + 2]};
      for (int i : idx) ASSERT_TRUE(i >= 0 && i < static_cast<int>(m.vertices.size()));
      Vec3 a = m.vertices[idx[0]], b = m.vertices[idx[1]], c = m.vertices[idx[2]];
      Vec3 n = cross(b - a, c - a);
      EXPECT_GT(dot(n, (a + b + c) / 3), 1e-6f) << "triangle " << t / 3 << " faces inward or is flat";
      for (int i = 0; i < 3; ++i) ++edges[{key(m.vertices[idx[i]]), key(m.vertices[idx[(i + 1) % 3]])}];
    }
    for (auto& [edge, count] : edges) {
      EXPECT_EQ(count, 1);
      auto back = edges.find({edge.second, edge.first});
      EXPECT_TRUE(back != edges.end() && back->second == 1) << "an edge without its twin";
    }
  }
  Mesh none;
  EXPECT_FALSE(Mesh::builtin("torus", none));
}

TEST(BuiltinMesh, TheSphereIsRound) {
  Mesh m = Mesh::sphere();
  for (Vec3 v : m.vertices) EXPECT_NEAR(v.length(), 0.5f, 1e-5f);
  Mesh c = Mesh::cylinder(8);
  for (Vec3 v : c.vertices) {
    float r = std::sqrt(v.x * v.x + v.z * v.z);
    EXPECT_TRUE(std::fabs(r - 0.5f) < 1e-5f || r < 1e-6f) << "on the rim or the cap's centre";
  }
}

}  // namespace
}  // namespace engine::test
