#!/usr/bin/env python3
"""Writes quickcrate.json, the falling-objects dodger's scene "QuickCrate": a box slides
along a warehouse floor under crates (dangerous) and fruit (a bonus) dropped from one
chute at the top.

Everything drops from the chute turned 45 degrees; each template carries its own
sideways speed, so the random pick decides where along the floor it lands (from 1.6 s of
fall at up to 2.2 units/s, anywhere across the 7.2-unit-wide view). The impact effect
"OnCollision" waits out of sight; copies of it are left where things land.

Run it from anywhere: python3 scenes/crate/generate_quickcrate.py
"""
import os
import sys

VIEW_HALF_HEIGHT = 6.4
FLOOR_Y = -5.9
BOX_Y = -4.8
CHUTE_Y = 7.4
SPAWN_RATE = 0.8
BOX_SPEED = 7
CRATE_SPEEDS = [-2.2, -1.4, -0.6, 0.6, 1.4, 2.2]
FRUIT_SPEEDS = [-1.8, 0.0, 1.8]
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from scene_kit import (  # noqa: E402
    copied_line, best_line, records, score_record, label, obj, rect, sprite, stretch, write_beside)


def button(name, position, size, color, text, handler, anchor=(0.5, 0), pivot=(0.5, 0)):
    return obj(name, components=[
        rect(list(anchor), list(pivot), position, size),
        {"type": "UIImage", "color": color, "shape": "roundedRect", "cornerRadius": 40},
        {"type": "Button", "onClick": {"target": "GameManager", "component": "GameManagerBallJump1",
                                       "handler": handler}}],
        children=[obj("Label", components=[stretch(), label(text, 60, "#1D1D1D")])])


def crate(vx):
    planks = [obj("Plank", [0, 0, 0], [sprite("rect", [0.9, 0.14], "#7F4F24", 2)], rotation=[0, 0, 45]),
              obj("Plank2", [0, 0, 0], [sprite("rect", [0.9, 0.14], "#7F4F24", 2)], rotation=[0, 0, -45]),
              obj("Hazard", [0, 0, 0], [sprite("circle", [0.3, 0.3], "#D62828", 3)])]
    return {"name": "Crate", "components": [
        {"type": "Rigidbody2D", "velocity": [vx, 0]},
        {"type": "BoxCollider2D", "size": [0.8, 0.8]},
        # Before Enemies, which takes the crate (and its contact) away.
        {"type": "SoundCue", "clip": "hit", "on": "contact", "tag": "Player"},
        sprite("roundedRect", [0.8, 0.8], "#B08968", 1, cornerRadius=0.08),
        {"type": "Enemies", "speed": 3, "ColEffect": "OnCollision"},
        {"type": "OutOfPlayRemover", "margin": 2},
    ], "children": planks}


def fruit(vx, index):
    colors = ["#E63946", "#F77F00", "#8AC926"]
    return {"name": "Fruit", "components": [
        {"type": "Rigidbody2D", "velocity": [vx, 0]},
        {"type": "CircleCollider2D", "radius": 0.35},
        {"type": "SoundCue", "clip": "coin", "on": "contact", "tag": "Player"},
        sprite("circle", [0.7, 0.7], colors[index % 3], 1),
        {"type": "Fruits", "speed": 2, "ColEffect": "OnCollision"},
        {"type": "OutOfPlayRemover", "margin": 2},
    ], "children": [
        obj("Stem", [0, 0.36, 0], [sprite("rect", [0.06, 0.18], "#5A3E1B", 2)]),
        obj("Leaf", [0.12, 0.36, 0], [sprite("circle", [0.18, 0.1], "#2B9348", 2)]),
        obj("Shine", [-0.12, 0.12, 0], [sprite("circle", [0.14, 0.14], "#FFFFFF80", 2)]),
    ]}


def effect():
    # A low cloud of dust: overlapping puffs of several sizes, heaped over the impact point.
    spots = [(-0.5, -0.08, 0.34), (-0.28, 0.1, 0.46), (0.02, 0.2, 0.54), (0.3, 0.1, 0.44),
             (0.52, -0.06, 0.32), (-0.18, -0.12, 0.4), (0.2, -0.1, 0.42), (0.0, 0.02, 0.3)]
    puffs = [obj(f"Puff{k}", [x, y, 0], [sprite("circle", [d, d], "#E9ECEFB0", 6)])
             for k, (x, y, d) in enumerate(spots)]
    return obj("OnCollision", [0, -20, 0], [sprite("circle", [0.5, 0.5], "#FFFFFFC0", 6)], children=puffs)


def warehouse():
    shelves = []
    for k, x in enumerate([-2.6, 0, 2.6]):
        shelves.append(obj(f"Shelf{k}", [x, -1.5, 0], [sprite("rect", [2.2, 6.5], "#343A40", -9)], children=[
            obj(f"Board{j}", [0, -3.0 + 1.6 * j, 0], [sprite("rect", [2.2, 0.12], "#495057", -8)]) for j in range(5)
        ]))
    return obj("Warehouse", children=shelves + [
        obj("Chute", [0, CHUTE_Y - 0.4, 0], [sprite("rect", [1.4, 1.6], "#6C757D", 8)], children=[
            obj("Mouth", [0, -0.8, 0], [sprite("rect", [1.6, 0.2], "#FFB703", 9)])]),
    ])


def scene():
    box = obj("Box", [0, BOX_Y, 0], [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "BoxCollider2D", "size": [1.2, 1.2]},
        sprite("roundedRect", [1.2, 1.2], "#4CC9F0", 5, cornerRadius=0.15),
        {"type": "BoxPlayerMovement", "player": "Box", "speed": BOX_SPEED, "circle": "JoystickKnob",
         "outerCircle": "JoystickRing"},
    ], children=[
        obj("EyeL", [-0.25, 0.15, 0], [sprite("circle", [0.22, 0.22], "#FFFFFF", 6)]),
        obj("EyeR", [0.25, 0.15, 0], [sprite("circle", [0.22, 0.22], "#FFFFFF", 6)]),
        obj("PupilL", [-0.25, 0.15, 0], [sprite("circle", [0.1, 0.1], "#1D3557", 7)]),
        obj("PupilR", [0.25, 0.15, 0], [sprite("circle", [0.1, 0.1], "#1D3557", 7)]),
        obj("Mouth", [0, -0.25, 0], [sprite("roundedRect", [0.4, 0.1], "#1D3557", 6, cornerRadius=0.04)]),
    ], tag="Player")
    objects = [
        obj("Main Camera", [0, 0, -10], [{"type": "Camera", "orthographic": True,
                                           "orthographicSize": VIEW_HALF_HEIGHT, "background": "#212529"}],
            tag="MainCamera"),
        obj("GameManager", components=[{"type": "GameManagerBallJump1", "MainMenuUI": "Canvas/MainMenu",
                                        "HUD": "Canvas/HUD", "GameOverUI": "Canvas/GameOver",
                                        "p": "Canvas/HUD/Score"}]),
        obj("AdsManager", components=[{"type": "AdsManager12"}]),
        warehouse(),
        obj("Ground", [0, FLOOR_Y, 0], [
            {"type": "BoxCollider2D", "size": [9, 1.0]},
            sprite("rect", [9, 1.0], "#6C757D", 2),
        ], children=[obj(f"Stripe{k}", [-4 + k, 0.42, 0], [sprite("rect", [0.5, 0.16], "#FFB703", 3)])
                     for k in range(9)], tag="Ground"),
        box,
        obj("Spawner", [0, CHUTE_Y, 0], [{"type": "Spawner", "SpawnRate": SPAWN_RATE,
                                          "Enemy": [f"Crate{k}" for k in range(len(CRATE_SPEEDS))] +
                                                   [f"Fruit{k}" for k in range(len(FRUIT_SPEEDS))]}]),
        effect(),
        obj("JoystickRing", [0, 0, 0], [sprite("circle", [2.0, 2.0], "#FFFFFF30", 20, visible=False)]),
        obj("JoystickKnob", [0, 0, 0], [sprite("circle", [0.8, 0.8], "#FFFFFF90", 21, visible=False)]),
    ]
    hud = obj("HUD", active=False, components=[stretch()], children=[
        obj("Score", components=[rect([0.5, 0], [0.5, 0], [0, 40], [300, 110]), label("0", 88, "#FFFFFF")]),
        obj("Hint", components=[rect([0.5, 0], [0.5, 0], [0, 150], [680, 50]),
                                label("Drag left or right to slide the box", 30, "#ADB5BD")]),
    ])
    main_menu = obj("MainMenu", components=[stretch(), {"type": "UIImage", "color": "#0B0D10D0"}], children=[
        obj("Title", components=[rect([0.5, 0], [0.5, 0], [0, 200], [680, 130]), label("QUICK CRATE", 96, "#FFB703")]),
        obj("HowTo1", components=[rect([0.5, 0], [0.5, 0], [0, 640], [680, 50]),
                                  label("Drag to slide the box along the floor.", 32, "#DEE2E6")]),
        obj("HowTo2", components=[rect([0.5, 0], [0.5, 0], [0, 690], [680, 50]),
                                  label("Dodge the crates - fruit is safe to catch.", 32, "#DEE2E6")]),
        button("StartButton", [0, 820], [440, 140], "#FFB703", "PLAY", "StartGameZestor"),
    ])
    game_over = obj("GameOver", active=False, components=[stretch(), {"type": "UIImage", "color": "#0B0D10B0"}],
                    children=[obj("Card", components=[
                        rect([0.5, 0], [0.5, 0], [0, 420], [600, 460]),
                        {"type": "UIImage", "color": "#343A40", "shape": "roundedRect", "cornerRadius": 36}],
                        children=[
                            obj("Title", components=[rect([0.5, 0], [0.5, 0], [0, 24], [560, 90]),
                                                     label("GAME OVER", 76, "#D62828")]),
                            obj("Note", components=[rect([0.5, 0], [0.5, 0], [0, 120], [560, 50]),
                                                    label("A crate landed on you.", 32, "#DEE2E6")]),
                            copied_line("Score", "Canvas/HUD/Score", "Score ", 178, [560, 64], 50, "#FFB703"),
                            best_line("Best", "best.crate", "Best ", 246, [560, 56], 44, "#DEE2E6"),
                            button("RestartButton", [0, -26], [420, 104], "#4CC9F0", "RESTART", "Restart",
                                   anchor=(0.5, 1), pivot=(0.5, 1)),
                        ])])
    objects.append(records(score_record("best.crate", "label", label="Canvas/HUD/Score")))
    objects.append(obj("Canvas", components=[stretch()], children=[hud, game_over, main_menu]))
    templates = {f"Crate{k}": crate(v) for k, v in enumerate(CRATE_SPEEDS)}
    templates.update({f"Fruit{k}": fruit(v, k) for k, v in enumerate(FRUIT_SPEEDS)})
    return {"scene": "QuickCrate",
            "description": "Falling-objects dodger: slide the box to dodge falling crates; fruit is a bonus.",
            "objects": objects, "templates": templates}


def main():
    write_beside(__file__, "quickcrate.json", scene())


if __name__ == "__main__":
    main()
