#!/usr/bin/env python3
"""Writes colorswitch.json, the colour-switch jumper's one scene: a ball kept aloft by
taps climbs through a tower of turning rings. Each ring is four quarter arcs in the four
colours, on one kinematic body that the ring's RotatorCS turns; the ball passes only the
arc of its own colour. A colour changer floats halfway between two rings. The file holds
one ring of each size and one colour changer as templates, and places each ring and
changer of the tower from them. The Destroyer
rides under the camera's bottom edge, so a ball that drops out of view ends the game.

Nothing else in the scene has a collider: any contact whose tag is not the ball's colour
ends the game, untagged things included.

Run it from anywhere: python3 scenes/colorswitch/generate_colorswitch.py
"""
import math
import os
import random
import sys

COLORS = [("Cyan", "#35E2F2"), ("Yellow", "#F6DF0E"), ("Magenta", "#8C13FB"), ("Pink", "#FF0080")]
VIEW_HALF_HEIGHT = 6.4
PLAYER_START_Y = -3.5
PLAYER_RADIUS = 0.22
JUMP_FORCE = 7.5        # units/s a tap gives
GRAVITY_SCALE = 2.2     # of 9.81 units/s^2: a tap lifts the ball about 1.3 units
FIRST_RING_Y = 3.0
RING_SPACING = 8.0
RING_COUNT = 60         # about four minutes of climbing
ARC_STEPS = 7           # straight pieces per quarter arc
RING_THICKNESS = 0.3
RING_CLEAR = 2.5        # the ball's centre this far above a ring's has passed it (radius 2.2 at most)
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from scene_kit import (  # noqa: E402
    best_line, copied_line, label, obj, rect, records, score_record, sprite, stretch, write_beside)


def button(name, position, size, color, text, handler):
    return obj(name, components=[
        rect([0.5, 0], [0.5, 0], position, size),
        {"type": "UIImage", "color": color, "shape": "roundedRect", "cornerRadius": 40},
        {"type": "Button", "onClick": {"target": "GameManager", "component": "GameManagerCS", "handler": handler}}],
        children=[obj("Label", components=[stretch(), label(text, 60, "#FFFFFF")])])


def r3(v):
    return round(v, 4)


def arc_outline(outer, inner, a0, a1, steps):
    pts = []
    for k in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * k / steps)
        pts.append([r3(outer * math.cos(a)), r3(outer * math.sin(a))])
    for k in range(steps, -1, -1):
        a = math.radians(a0 + (a1 - a0) * k / steps)
        pts.append([r3(inner * math.cos(a)), r3(inner * math.sin(a))])
    return pts


RING_RADII = [1.8, 2.0, 2.2]   # outer radii; one ring of each in the file's templates


def ring_template(outer):
    """Four quarter arcs, arc q in colour q from q*90 degrees: a ring turned by -90*k
    degrees is the same ring with its colours k places round."""
    inner = outer - RING_THICKNESS
    arcs = []
    for q, (name, color) in enumerate(COLORS):
        pts = arc_outline(outer, inner, q * 90, (q + 1) * 90, ARC_STEPS)
        arcs.append(obj(f"Arc{q}", [0, 0, 0], [
            sprite("polygon", [1, 1], color, 1, points=pts),
            {"type": "PolygonCollider2D", "isTrigger": True, "points": pts},
        ], tag=name))
    return obj(ring_name(outer), [0, 0, 0], [{"type": "Rigidbody2D", "bodyType": "Kinematic"}], children=arcs)


def ring_name(outer):
    return {1.8: "SmallRing", 2.0: "MiddleRing", 2.2: "LargeRing"}[outer]


def ring(index, rng):
    outer = rng.choice(RING_RADII)
    speed = rng.choice([60, 75, 90, 105]) * rng.choice([-1, 1])
    offset = rng.randrange(4)
    y = FIRST_RING_Y + index * RING_SPACING
    ring = {"name": f"Ring{index}", "from": ring_name(outer), "position": [0, y, 0]}
    if offset:
        ring["rotation"] = -90 * offset
    ring["components"] = [{"type": "RotatorCS", "speed": speed}]
    return ring


def color_changer_template():
    wedges = []
    for q in range(4):
        pts = [[0, 0]]
        for k in range(5):
            a = math.radians(q * 90 + 90 * k / 4)
            pts.append([r3(0.3 * math.cos(a)), r3(0.3 * math.sin(a))])
        wedges.append(obj(f"Wedge{q}", [0, 0, 0], [sprite("polygon", [1, 1], COLORS[q][1], 2, points=pts)]))
    return obj("ColorChanger", [0, 0, 0], [
        {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.3},
        {"type": "RotatorCS", "speed": -120},
    ], children=wedges, tag="ColorChanger")


def color_changer(index):
    y = FIRST_RING_Y + index * RING_SPACING + RING_SPACING / 2
    return {"name": f"ColorChanger{index}", "from": "ColorChanger", "position": [0, y, 0]}


def stars(rng):
    top = FIRST_RING_Y + RING_COUNT * RING_SPACING
    return obj("Stars", children=[
        obj(f"Star{k}", [r3(rng.uniform(-3.5, 3.5)), r3(rng.uniform(-7, top)), 0],
            [sprite("circle", [s, s], "#3A3A55", -5)])
        for k, s in ((k, rng.choice([0.05, 0.08, 0.12])) for k in range(150))])


def scene():
    rng = random.Random(7)
    camera = obj("Main Camera", [0, 0, -10], [
        {"type": "Camera", "orthographic": True, "orthographicSize": VIEW_HALF_HEIGHT, "background": "#17171F"},
        {"type": "FollowPlayer", "player": "Player"},
    ], tag="MainCamera", children=[
        # Just under the view's bottom edge, moving with the camera.
        obj("Destroyer", [0, -VIEW_HALF_HEIGHT - 0.8, 10], [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [12, 1]},
        ], tag="Destroyer"),
    ])
    player = obj("Player", [0, PLAYER_START_Y, 0], [
        {"type": "Rigidbody2D", "gravityScale": GRAVITY_SCALE, "fixedRotation": True},
        {"type": "CircleCollider2D", "isTrigger": True, "radius": PLAYER_RADIUS},
        {"type": "SoundCue", "clip": "coin", "on": "trigger", "tag": "ColorChanger"},
        sprite("circle", [2 * PLAYER_RADIUS, 2 * PLAYER_RADIUS], "#FFFFFF", 5),
        {"type": "Player", "jumpForce": JUMP_FORCE, "rb": "Player", "sr": "Player",
         "colorCyan": [0.208, 0.886, 0.949, 1], "colorYellow": [0.965, 0.875, 0.055, 1],
         "colorMagenta": [0.549, 0.075, 0.984, 1], "colorPink": [1, 0, 0.502, 1]},
    ])
    objects = [
        camera,
        obj("GameManager", components=[{"type": "GameManagerCS", "MainMenuUI": "Canvas/MainMenu",
                                        "GameOverUI": "Canvas/GameOver"}]),
        obj("AdsManager", components=[{"type": "AdsManagerCS"}]),
        stars(rng),
        player,
    ]
    objects += [ring(k, rng) for k in range(RING_COUNT)]
    objects += [color_changer(k) for k in range(RING_COUNT - 1)]

    title_letters = []
    for k, (ch, col) in enumerate(zip("COLOR", [c[1] for c in COLORS] + [COLORS[0][1]])):
        title_letters.append(obj(f"Letter{k}", components=[rect([0.5, 0], [0.5, 0], [-180 + 90 * k, 170], [90, 120]),
                                                            label(ch, 100, col)]))
    main_menu = obj("MainMenu", components=[stretch(), {"type": "UIImage", "color": "#17171FE0"}], children=title_letters + [
        obj("Title2", components=[rect([0.5, 0], [0.5, 0], [0, 290], [680, 120]), label("SWITCH", 100, "#FFFFFF")]),
        obj("HowTo1", components=[rect([0.5, 0], [0.5, 0], [0, 640], [680, 50]),
                                  label("Tap to jump. Pass only your own colour.", 32, "#C9C9D9")]),
        obj("HowTo2", components=[rect([0.5, 0], [0.5, 0], [0, 690], [680, 50]),
                                  label("Grab the pinwheel to change colour.", 32, "#C9C9D9")]),
        button("StartButton", [0, 820], [440, 140], "#8C13FB", "PLAY", "Play"),
    ])
    game_over = obj("GameOver", active=False, components=[stretch(), {"type": "UIImage", "color": "#0B0B12B0"}],
                    children=[obj("Card", components=[
                        rect([0.5, 0], [0.5, 0], [0, 400], [600, 460]),
                        {"type": "UIImage", "color": "#2A2A3A", "shape": "roundedRect", "cornerRadius": 36}],
                        children=[
                            obj("Title", components=[rect([0.5, 0], [0.5, 0], [0, 24], [560, 90]),
                                                     label("GAME OVER", 76, "#FF0080")]),
                            obj("Note", components=[rect([0.5, 0], [0.5, 0], [0, 120], [560, 50]),
                                                    label("Wrong colour, or you fell!", 34, "#C9C9D9")]),
                            copied_line("Rings", "Canvas/HUD/Rings", "Rings ", 178, [560, 64], 50, "#F6DF0E"),
                            best_line("Best", "best.colorswitch", "Best ", 246, [560, 56], 44, "#C9C9D9"),
                            obj("RestartButton", components=[
                                rect([0.5, 1], [0.5, 1], [0, -26], [420, 104]),
                                {"type": "UIImage", "color": "#35E2F2", "shape": "roundedRect", "cornerRadius": 40},
                                {"type": "Button", "onClick": {"target": "GameManager", "component": "GameManagerCS",
                                                               "handler": "Restart"}}],
                                children=[obj("Label", components=[stretch(), label("RESTART", 60, "#17171F")])]),
                        ])])
    # The game itself counts nothing: the record counts the rings the ball rose clear of.
    hud = obj("HUD", components=[stretch()], children=[
        obj("Rings", components=[rect([0.5, 0], [0.5, 0], [0, 30], [300, 110]), label("0", 88, "#FFFFFF")]),
    ])
    objects.append(records(score_record("best.colorswitch", "passed", mover="Player",
                                        passed=[f"Ring{k}" for k in range(RING_COUNT)], margin=RING_CLEAR,
                                        shows="Canvas/HUD/Rings")))
    objects.append(obj("Canvas", components=[stretch()], children=[hud, game_over, main_menu]))
    templates = {ring_name(outer): ring_template(outer) for outer in RING_RADII}
    templates["ColorChanger"] = color_changer_template()
    return {"scene": "ColorSwitch",
            "description": "Colour switch: tap to climb through turning rings, passing only your own colour.",
            "objects": objects, "templates": templates}


def main():
    write_beside(__file__, "colorswitch.json", scene())


if __name__ == "__main__":
    main()
