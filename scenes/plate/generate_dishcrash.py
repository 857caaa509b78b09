#!/usr/bin/env python3
"""Writes dishcrash.json, the plate game's scene: racks on both kitchen walls push
plates out across the room; the player smashes each one before it lands on the tiled
floor, which ends the game.

Tuning: a plate (mass 1, gravity scale 0.45) gets one push of MinSpeed..MaxSpeed + 1
acting over one 0.02 s physics step, so it leaves its rack at push x 0.02 units/s:
100..161 gives 2..3.2 units/s. It falls 7.1 units to the floor in about 1.8 s and lands
between a third and four fifths of the way across. The two racks put out a plate every
1.7 s and 2.3 s, together about one a second.

Run it from anywhere: python3 scenes/plate/generate_dishcrash.py
"""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from scene_kit import (  # noqa: E402
    sprite, obj, rect, stretch, label, copied_line, best_line, records, score_record, write_beside)

RACK_X = 3.1
RACK_Y = 2.6
FLOOR_TOP = -4.8
MIN_SPEED = 100
MAX_SPEED = 160


def button(name, anchor, pivot, position, size, color, text, handler):
    return obj(name, components=[
        rect(anchor, pivot, position, size),
        {"type": "UIImage", "color": color, "shape": "roundedRect", "cornerRadius": 40},
        {"type": "Button", "onClick": {"target": "GameManager", "component": "GameManagerSpace",
                                       "handler": handler}}],
        children=[obj("Label", components=[stretch(), label(text, 60, "#1B1B2F")])])


def plate_template(mover):
    return {
        "name": "Plate",
        "components": [
            {"type": "Rigidbody2D", "mass": 1, "gravityScale": 0.45},
            # Taller than the plate: a flat dish in flight is a thin target for a thumb.
            {"type": "BoxCollider2D", "size": [1.2, 0.6]},
            {"type": mover, "MinSpeed": MIN_SPEED, "MaxSpeed": MAX_SPEED},
            {"type": "Controls", "smashEffect": "Shards"},
            {"type": "OutOfPlayRemover", "margin": 1},
        ],
        "children": [
            obj("Rim", [0, 0, 0], [sprite("circle", [1.1, 0.38], "#3D7CC9", 3)]),
            obj("Dish", [0, 0.02, 0], [sprite("circle", [0.92, 0.28], "#FDFDFB", 4)]),
            obj("Well", [0, 0.03, 0], [sprite("circle", [0.5, 0.14], "#E6E9EF", 5)]),
        ],
    }


def shards_template():
    pieces = []
    spots = [(-0.45, 0.05), (-0.25, 0.12), (0, 0.15), (0.25, 0.12), (0.45, 0.05), (-0.3, -0.1), (0.05, -0.12),
             (0.3, -0.1)]
    for k, (x, y) in enumerate(spots):
        color = "#3D7CC9" if k % 3 == 0 else "#FDFDFB"
        pts = [[-0.13, -0.06], [0.12, -0.08], [0.03, 0.1]]
        pieces.append(obj(f"Piece{k}", [x, y, 0], [sprite("polygon", [1, 1], color, 4, points=pts)]))
    return {"name": "Shards", "components": [{"type": "Shatter", "speed": 4, "gravity": 10, "lifetime": 0.6},
                                             {"type": "AudioSource", "clip": "cut", "playOnAwake": True}],
            "children": pieces}


def rack(name, side):
    return obj(name, [side * RACK_X, RACK_Y, 0], [], children=[
        obj("Board", [side * 0.25, -0.35, 0], [sprite("rect", [1.0, 0.14], "#8C5A2B", 1)]),
        obj("Bracket", [side * 0.45, -0.6, 0], [sprite("rect", [0.12, 0.5], "#6B4423", 1)]),
        obj("Stack", [side * 0.3, -0.18, 0], [sprite("circle", [0.9, 0.22], "#D5DCE6", 0)]),
    ])


def wall_tiles():
    lines = [obj(f"Row{k}", [0, FLOOR_TOP + 1.2 * k, 0], [sprite("rect", [7.2, 0.04], "#27605F", -9)])
             for k in range(1, 10)]
    lines += [obj(f"Col{k}", [-3.6 + 1.2 * k, 0.8, 0], [sprite("rect", [0.04, 11.2], "#27605F", -9)])
              for k in range(1, 6)]
    return obj("WallTiles", children=lines)


def scene():
    objects = [
        obj("Main Camera", [0, 0, -10], [{"type": "Camera", "orthographic": True, "orthographicSize": 6.4,
                                           "background": "#2F6F73"}], tag="MainCamera"),
        obj("GameManager", components=[{"type": "GameManagerSpace", "MainMenuUI": "Canvas/MainMenu",
                                        "GameOverUI": "Canvas/GameOver", "HUD": "Canvas/HUD",
                                        "ScoreText": "Canvas/HUD/Score"}]),
        obj("AdsManager", components=[{"type": "AdsManagerSpace"}]),
        wall_tiles(),
        obj("Skirting", [0, FLOOR_TOP + 0.08, 0], [sprite("rect", [7.2, 0.16], "#D9C7A7", 2)]),
        rack("LeftRack", -1),
        rack("RightRack", 1),
        # The left rack pushes its plates right, the right rack pushes left.
        obj("LeftSpawner", components=[{"type": "PlateSpawner", "plate": "PlateRight", "WaitTime": 1.7,
                                        "spawnPoint": "LeftRack"}]),
        obj("RightSpawner", components=[{"type": "PlateSpawner", "plate": "PlateLeft", "WaitTime": 2.3,
                                         "spawnPoint": "RightRack"}]),
        obj("Floor", [0, FLOOR_TOP - 0.8, 0], [
            {"type": "BoxCollider2D", "size": [9, 1.6]},
            sprite("rect", [7.2, 1.6], "#C9B79C", 0),
            # A plate on the floor ends the game.
            {"type": "SoundCue", "clip": "lose", "on": "collision"},
            {"type": "ColliderObj"},
        ], children=[obj(f"Tile{k}", [-3.3 + 0.9 * k, 0, 0], [sprite("rect", [0.05, 1.6], "#A8967C", 1)])
                     for k in range(8)]),
    ]
    hud = obj("HUD", components=[stretch()], active=False, children=[
        obj("Score", components=[rect([0.5, 0], [0.5, 0], [0, 40], [300, 110]), label("0", 88, "#FFFFFF")]),
        obj("Hint", components=[rect([0.5, 0], [0.5, 0], [0, 150], [680, 50]),
                                label("Smash every plate before it hits the floor!", 30, "#D7EDEC")]),
    ])
    game_over = obj("GameOver", active=False, components=[stretch(), {"type": "UIImage", "color": "#0B1020A0"}],
                    children=[obj("Card", components=[
                        rect([0.5, 0], [0.5, 0], [0, 300], [600, 460]),
                        {"type": "UIImage", "color": "#1F4E50", "shape": "roundedRect", "cornerRadius": 36}],
                        children=[
                            obj("Title", components=[rect([0.5, 0], [0.5, 0], [0, 24], [560, 90]),
                                                     label("GAME OVER", 76, "#FF8C69")]),
                            obj("Note", components=[rect([0.5, 0], [0.5, 0], [0, 120], [560, 50]),
                                                    label("A plate hit the floor.", 32, "#D7EDEC")]),
                            copied_line("Score", "Canvas/HUD/Score", "Score ", 178, [560, 64], 50, "#FFD166"),
                            best_line("Best", "best.plate", "Best ", 246, [560, 56], 44, "#D7EDEC"),
                            button("RestartButton", [0.5, 1], [0.5, 1], [0, -26], [420, 104], "#FFD166",
                                   "RESTART", "Restart"),
                        ])])
    main_menu = obj("MainMenu", components=[stretch(), {"type": "UIImage", "color": "#0B1020C0"}], children=[
        obj("Title", components=[rect([0.5, 0], [0.5, 0], [0, 200], [680, 130]), label("DISH CRASH", 100, "#FFD166")]),
        obj("Subtitle", components=[rect([0.5, 0], [0.5, 0], [0, 330], [680, 60]), label("Smash the sliding plates", 44, "#F5F5F5")]),
        obj("HowTo1", components=[rect([0.5, 0], [0.5, 0], [0, 660], [680, 50]),
                                  label("Tap a flying plate to smash it: 10 points.", 32, "#D7EDEC")]),
        obj("HowTo2", components=[rect([0.5, 0], [0.5, 0], [0, 710], [680, 50]),
                                  label("One plate on the floor ends the game.", 32, "#D7EDEC")]),
        button("StartButton", [0.5, 0], [0.5, 0], [0, 820], [440, 140], "#FFD166", "PLAY", "StartGameZestor"),
    ])
    objects.append(records(score_record("best.plate", "label", label="Canvas/HUD/Score")))
    objects.append(obj("Canvas", components=[stretch()], children=[hud, game_over, main_menu]))
    # Played with keys: the arrows pick a plate, Space smashes it. Last, so its mark lies over the HUD.
    objects.append(obj("KeyCursor", components=[{"type": "KeyCursor", "targets": ["Plate"]}]))
    templates = {"PlateLeft": plate_template("PlateMovement"), "PlateRight": plate_template("PlateMovement1"),
                 "Shards": shards_template()}
    return {"scene": "DishCrash",
            "description": "Plate game: smash the plates pushed off the racks before one hits the floor.",
            "objects": objects, "templates": templates}


def main():
    write_beside(__file__, "dishcrash.json", scene())


if __name__ == "__main__":
    main()
