#!/usr/bin/env python3
"""Writes main.json, the rider's scene "Main": a buggy on a long run of rolling hills.

The buggy is one dynamic body: a chassis box and two wheel circles are colliders of that
body (the wheels slide with little friction; RollingWheel turns their pictures), and the
driver's helmet is a solid circle on top that carries GameOverRider, so landing on the
roof ends the run. The ground is one EdgeCollider2D along the hills, drawn in chunks of
filled polygons with a grass strip on top. The camera follows the buggy, looking ahead.

Run it from anywhere: python3 scenes/rider/generate_main.py
"""
import math
import os
import random
import sys

VIEW_HALF_HEIGHT = 8.0
TERRAIN_START = -30.0
TERRAIN_END = 3000.0    # minutes of driving at 10-20 units/s
STEP = 1.0              # units between terrain points
CHUNK = 24              # points per drawn chunk
GROUND_DEPTH = 14.0     # how far below the surface the fill reaches
FLAT_UNTIL = 12.0       # a flat start
CAR_Y = 1.2
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from scene_kit import label, obj, rect, sprite, stretch, write_beside  # noqa: E402


def button(name, position, size, color, text, handler, anchor=(0.5, 0), pivot=(0.5, 0)):
    return obj(name, components=[
        rect(list(anchor), list(pivot), position, size),
        {"type": "UIImage", "color": color, "shape": "roundedRect", "cornerRadius": 40},
        {"type": "Button", "onClick": {"target": "GameManager", "component": "GameManagerRider", "handler": handler}}],
        children=[obj("Label", components=[stretch(), label(text, 60, "#FFFFFF")])])


def r3(v):
    return round(v, 3)


def height(x):
    """Hills that grow taller and steeper the farther the buggy gets."""
    if x < FLAT_UNTIL:
        return 0.0
    d = x - FLAT_UNTIL
    ramp = min(1.0, d / 60.0)
    grow = min(1.35, 1.0 + d / 1500.0)  # steeper, but never too steep to climb
    h = (1.6 * math.sin(d / 9.0) + 0.9 * math.sin(d / 4.3 + 1.0) + 2.4 * math.sin(d / 23.0 + 2.0)) * grow
    return ramp * h


def terrain_points():
    n = int((TERRAIN_END - TERRAIN_START) / STEP) + 1
    return [[r3(TERRAIN_START + k * STEP), r3(height(TERRAIN_START + k * STEP))] for k in range(n)]


def terrain(points):
    chunks = []
    for c in range(0, len(points) - 1, CHUNK):
        part = points[c:c + CHUNK + 1]
        if len(part) < 2:
            break
        bottom = min(p[1] for p in part) - GROUND_DEPTH
        fill = part + [[part[-1][0], r3(bottom)], [part[0][0], r3(bottom)]]
        grass = part + [[p[0], r3(p[1] - 0.35)] for p in reversed(part)]
        chunks.append(obj(f"Chunk{c // CHUNK}", [0, 0, 0], [sprite("polygon", [1, 1], "#7A5230", -4, points=fill)],
                          children=[obj("Grass", [0, 0, 0], [sprite("polygon", [1, 1], "#4CAF50", -3, points=grass)])]))
    return obj("Terrain", [0, 0, 0], [{"type": "EdgeCollider2D", "points": points, "friction": 0.6}], children=chunks)


def wheel(name, x):
    spokes = [obj(f"Spoke{k}", [0, 0, 0], [sprite("rect", [0.08, 0.62], "#BDBDBD", 7)], rotation=[0, 0, 60 * k])
              for k in range(3)]
    picture = obj("Picture", [0, 0, 0], [sprite("circle", [0.76, 0.76], "#212121", 6),
                                         {"type": "RollingWheel", "radius": 0.38}],
                  children=spokes + [obj("Hub", [0, 0, 0], [sprite("circle", [0.22, 0.22], "#FFC107", 8)])])
    return obj(name, [x, -0.32, 0], [{"type": "CircleCollider2D", "radius": 0.38, "friction": 0.05}],
               children=[picture])


def car():
    body = obj("Body", [0, 0.05, 0], [sprite("roundedRect", [1.9, 0.42], "#E53935", 4, cornerRadius=0.15)])
    cab = obj("Cab", [-0.15, 0.36, 0], [sprite("polygon", [1, 1], "#C62828", 3,
                                                points=[[-0.55, -0.12], [0.5, -0.12], [0.25, 0.3], [-0.45, 0.3]])])
    bar = obj("RollBar", [-0.55, 0.55, 0], [sprite("rect", [0.08, 0.6], "#424242", 2)])
    helmet = obj("Helmet", [-0.2, 0.78, 0], [
        {"type": "CircleCollider2D", "radius": 0.22},
        sprite("circle", [0.44, 0.44], "#1E88E5", 5),
        {"type": "SoundCue", "clip": "lose", "on": "collision"},
        {"type": "GameOverRider", "GameOverUI": "Canvas/GameOver"},
    ], children=[obj("Visor", [0.09, 0.02, 0], [sprite("roundedRect", [0.2, 0.12], "#B3E5FC", 6, cornerRadius=0.05)])])
    return obj("Car", [0, CAR_Y, 0], [
        {"type": "Rigidbody2D", "mass": 6, "linearDrag": 0.3, "angularDrag": 0.8, "inertia": 0.9},
        {"type": "BoxCollider2D", "size": [1.9, 0.42], "offset": [0, 0.05], "friction": 0.3},
        {"type": "CarController", "rb": "Car", "speed": 20, "rotationSpeed": 2},
    ], children=[body, cab, bar, helmet, wheel("WheelBack", -0.68), wheel("WheelFront", 0.68)], tag="Player")


def scenery(rng):
    clouds = []
    for k in range(400):
        x = r3(TERRAIN_START + k * (TERRAIN_END - TERRAIN_START) / 400 + rng.uniform(0, 5))
        y = r3(height(x) + rng.uniform(4, 9))
        puffs = [obj(f"Puff{j}", [r3(j * 0.7 - 0.7), r3(rng.uniform(-0.15, 0.2)), 0],
                     [sprite("circle", [s, s], "#FFFFFF", -8)]) for j, s in enumerate([1.0, 1.4, 1.1])]
        clouds.append(obj(f"Cloud{k}", [x, y, 0], children=puffs))
    flags = []
    for k, x in enumerate(range(100, int(TERRAIN_END), 100)):
        y = r3(height(x))
        # The post is planted: its lower half is behind the ground, not painted over it.
        flags.append(obj(f"Marker{k}", [x, y, 0], [sprite("rect", [0.08, 2.2], "#5D4037", -5)], children=[
            obj("Flag", [0.35, 0.85, 0], [sprite("triangle", [0.7, 0.5], "#FFEB3B", -2)],
                rotation=[0, 0, -90]),
            obj("Sign", [0, 0.2, 0], [{"type": "TextLabel", "text": f"{x} m", "fontSize": 0.45,
                                        "color": "#FFFFFF", "sortingOrder": -1}]),
        ]))
    return [obj("Clouds", children=clouds), obj("Markers", children=flags)]


def scene():
    rng = random.Random(11)
    points = terrain_points()
    objects = [
        obj("Main Camera", [4, 2.5, -10], [
            {"type": "Camera", "orthographic": True, "orthographicSize": VIEW_HALF_HEIGHT, "background": "#87CEEB"},
            {"type": "CameraController", "target": "Car", "offset": [2.5, 2.0, 25]},
        ], tag="MainCamera"),
        obj("GameManager", components=[{"type": "GameManagerRider", "MainMenuUI": "Canvas/MainMenu"}]),
        obj("AdsManager", components=[{"type": "AdsManagerRider"}]),
        obj("Sun", [30, 14, 0], [sprite("circle", [3, 3], "#FFF59D", -9)]),
    ] + scenery(rng) + [terrain(points), car()]

    hud = obj("HUD", components=[stretch()], children=[
        obj("Hint", components=[rect([0.5, 0], [0.5, 0], [0, 40], [680, 50]),
                                label("Hold to drive - in the air, hold to flip", 32, "#0D47A1")]),
    ])
    # The buggy waits low on the left behind the menu: the lines stay above it.
    main_menu = obj("MainMenu", components=[stretch(), {"type": "UIImage", "color": "#0D1B2AE0"}], children=[
        obj("Title", components=[rect([0.5, 0], [0.5, 0], [0, 200], [680, 130]), label("HILL RIDER", 100, "#FFC107")]),
        obj("HowTo1", components=[rect([0.5, 0], [0.5, 0], [0, 370], [680, 50]),
                                  label("Hold the screen to drive up the hills.", 32, "#E3F2FD")]),
        obj("HowTo2", components=[rect([0.5, 0], [0.5, 0], [0, 420], [680, 50]),
                                  label("In the air, holding flips the buggy.", 32, "#E3F2FD")]),
        obj("HowTo3", components=[rect([0.5, 0], [0.5, 0], [0, 470], [680, 50]),
                                  label("Don't land on your helmet!", 32, "#E3F2FD")]),
        button("StartButton", [0, 860], [440, 140], "#E53935", "PLAY", "Play"),
    ])
    game_over = obj("GameOver", active=False, components=[stretch(), {"type": "UIImage", "color": "#0D1B2AB0"}],
                    children=[obj("Card", components=[
                        rect([0.5, 0], [0.5, 0], [0, 420], [600, 330]),
                        {"type": "UIImage", "color": "#263238", "shape": "roundedRect", "cornerRadius": 36}],
                        children=[
                            obj("Title", components=[rect([0.5, 0], [0.5, 0], [0, 24], [560, 90]),
                                                     label("GAME OVER", 76, "#FFC107")]),
                            obj("Note", components=[rect([0.5, 0], [0.5, 0], [0, 120], [560, 50]),
                                                    label("Your helmet hit the ground.", 32, "#E3F2FD")]),
                            button("RestartButton", [0, -26], [420, 104], "#E53935", "RESTART", "Restart",
                                   anchor=(0.5, 1), pivot=(0.5, 1)),
                        ])])
    objects.append(obj("Canvas", components=[stretch()], children=[hud, game_over, main_menu]))
    return {"scene": "Main", "description": "Rider: hold to drive a buggy over the hills; flip it in the air.",
            "objects": objects}


def main():
    write_beside(__file__, "main.json", scene())


if __name__ == "__main__":
    main()
