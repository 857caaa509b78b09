#!/usr/bin/env python3
"""Writes the benchmark scenes and their build profiles into this folder.

Each workload is a scene file read through the real scene loader, so a benchmark pays
for everything a game's scene carries (a sprite or mesh on every body, the loader's
component lists); the raw-library side of each benchmark reads the same file for its
geometry. Run it again after changing a workload:  python3 generate_bench_scenes.py
"""
import json
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))


def write(rel, data, compact=False):
    path = os.path.join(HERE, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        if compact:
            # One object a line: big files stay readable and diff well.
            f.write('{"scene": %s,\n "description": %s,\n "objects": [\n' %
                    (json.dumps(data["scene"]), json.dumps(data["description"])))
            f.write(",\n".join("  " + json.dumps(o, separators=(", ", ": ")) for o in data["objects"]))
            f.write("\n ]}\n")
        else:
            json.dump(data, f, indent=2)
            f.write("\n")


def build(name, scene, file):
    write("builds/%s.json" % name,
          {"name": name, "title": scene, "scenes": [{"name": scene, "file": file}], "first": scene})


def camera(size, y=0):
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, y, -10],
            "components": [{"type": "Camera", "orthographic": True, "orthographicSize": size,
                            "background": "#1B1B2F"}]}


def r(v):
    return round(v, 4)


def pile2d():
    """1,000 boxes of random size falling into a pit between two walls."""
    rng = random.Random(7)
    objects = [camera(24, 18)]
    for name, pos, size in [("Floor", [0, -0.5], [50, 1]), ("WallLeft", [-22, 20], [1, 40]),
                            ("WallRight", [22, 20], [1, 40])]:
        objects.append({"name": name, "position": pos + [0], "components": [
            {"type": "BoxCollider2D", "size": size},
            {"type": "SpriteRenderer", "shape": "rect", "size": size, "color": "#53354A"}]})
    for i in range(1000):
        col, row = i % 40, i // 40
        x = -20 + col * 1.05 + rng.uniform(-0.1, 0.1)
        y = 1 + row * 1.1
        size = [r(rng.uniform(0.5, 1.0)), r(rng.uniform(0.5, 1.0))]
        objects.append({"name": "Crate", "position": [r(x), r(y), 0], "components": [
            {"type": "Rigidbody2D"},
            {"type": "BoxCollider2D", "size": size},
            {"type": "SpriteRenderer", "shape": "rect", "size": size, "color": "#E84545"}]})
    write("scenes/pile2d.json", {"scene": "Pile", "description": "1,000 boxes settling in a pit",
                                 "objects": objects}, compact=True)
    build("pile2d", "Pile", "scenes/pile2d.json")


def steer2d():
    """1,000 round bodies without gravity, each pushed toward a target that circles."""
    rng = random.Random(11)
    objects = [camera(30),
               {"name": "Target", "components": [
                   {"type": "BenchOrbit", "radius": 12, "degreesPerSecond": 45},
                   {"type": "SpriteRenderer", "shape": "circle", "size": [1, 1], "color": "#FFD166"}]}]
    for i in range(1000):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(14, 28)
        objects.append({"name": "Seeker", "position": [r(d * math.cos(a)), r(d * math.sin(a)), 0],
                        "components": [
                            {"type": "Rigidbody2D", "gravityScale": 0, "linearDrag": 1},
                            {"type": "CircleCollider2D", "radius": 0.3},
                            {"type": "SpriteRenderer", "shape": "circle", "size": [0.6, 0.6],
                             "color": "#06D6A0"},
                            {"type": "BenchSeek", "target": "Target", "force": 10}]})
    write("scenes/steer2d.json", {"scene": "Steer", "description": "1,000 bodies chasing a circling target",
                                  "objects": objects}, compact=True)
    build("steer2d", "Steer", "scenes/steer2d.json")


def cubes3d():
    """500 unit cubes falling in five layers onto a floor."""
    objects = [{"name": "Main Camera", "tag": "MainCamera", "position": [0, 12, -30],
                "rotation": [20, 0, 0],
                "components": [{"type": "Camera", "orthographic": False, "fieldOfView": 60,
                                "background": "#1B1B2F"}]},
               {"name": "Floor", "position": [0, -0.5, 0], "scale": [40, 1, 40], "components": [
                   {"type": "BoxCollider"},
                   {"type": "MeshRenderer", "mesh": "cube", "color": [0.33, 0.33, 0.4, 1]}]}]
    for i in range(500):
        x, z, layer = i % 10, (i // 10) % 10, i // 100
        objects.append({"name": "Cube", "position": [x * 1.5 - 7, 2 + layer * 1.5, z * 1.5 - 7],
                        "components": [
                            {"type": "BoxCollider"},
                            {"type": "Rigidbody"},
                            {"type": "MeshRenderer", "mesh": "cube", "color": [0.9, 0.6, 0.3, 1]}]})
    write("scenes/cubes3d.json", {"scene": "Cubes", "description": "500 cubes falling onto a floor",
                                  "objects": objects}, compact=True)
    build("cubes3d", "Cubes", "scenes/cubes3d.json")


if __name__ == "__main__":
    pile2d()
    steer2d()
    cubes3d()
