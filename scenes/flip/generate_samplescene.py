#!/usr/bin/env python3
"""Writes samplescene.json, the flip runner's scene: a runner clings to the left or the
right wall of a shaft and flips across at every tap; spikes and saws slide down the
walls at it.

Layout: the runner is turned so its own +y points right, so a flip (3.3 units along +y)
carries it from the left lane (x = -1.65) to the right lane (x = +1.65), and mirroring
its sprite puts its feet on the other wall. Obstacles appear above the view at x = 0;
each template draws and collides in one lane only, so the template drawn at random
chooses the lane. At 7 units/s and one obstacle every 0.9 s they come 6.3 units apart.

Run it from anywhere: python3 scenes/flip/generate_samplescene.py
"""
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from scene_kit import (  # noqa: E402
    sprite, obj, rect, stretch, label, copied_line, best_line, records, score_record, write_beside)

LANE_X = 1.65
WALL_X = 2.1         # inner face of each wall
PLAYER_Y = -3.6
SPAWN_Y = 7.6        # above the top of the view (6.4)
MOVE_SPEED = 7
RESPAWN_TIME = 0.9


def button(name, anchor, pivot, position, size, color, text, target, component, handler):
    return obj(name, components=[
        rect(anchor, pivot, position, size),
        {"type": "UIImage", "color": color, "shape": "roundedRect", "cornerRadius": 40},
        {"type": "Button", "onClick": {"target": target, "component": component, "handler": handler}}],
        children=[obj("Label", components=[stretch(), label(text, 60, "#1B1B2F")])])


def wall(name, side):
    x = side * (WALL_X + 0.75)
    studs = [obj(f"Stud{k}", [-side * 0.55, -6 + 1.6 * k, 0], [sprite("rect", [0.12, 0.7], "#4B4B7A", -8)])
             for k in range(8)]
    return obj(name, [x, 0, 0], [sprite("rect", [1.5, 12.8], "#2E2E4D", -9)], children=[
        obj("Face", [-side * 0.72, 0, 0], [sprite("rect", [0.06, 12.8], "#00D1B2", -7)]),
    ] + studs)


def spikes(side):
    """A block on one wall with a spike reaching into that lane."""
    s = side
    base_x = s * (WALL_X - 0.3)
    tip_x = s * (WALL_X - 1.3)
    return {
        "name": "Spikes", "tag": "Obstacles",
        "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "BoxCollider2D", "size": [1.2, 0.5], "offset": [s * (WALL_X - 0.65), 0]},
            {"type": "ObsMove", "moveSpeed": MOVE_SPEED},
            {"type": "OutOfPlayRemover", "margin": 2},
        ],
        "children": [
            obj("Base", [base_x, 0, 0], [sprite("rect", [0.6, 0.7], "#B8336A", 1)]),
            obj("Spike", [0, 0, 0], [sprite("polygon", [1, 1], "#E94560", 2,
                                            points=[[base_x, -0.32], [tip_x, 0], [base_x, 0.32]])]),
        ],
    }


def saw(side):
    """A spinning-saw look: a disc on a short arm from one wall."""
    s = side
    cx = s * (WALL_X - 0.6)
    teeth = []
    for k in range(8):
        a = k * math.pi / 4
        teeth.append(obj(f"Tooth{k}", [cx + 0.55 * math.cos(a), 0.55 * math.sin(a), 0],
                         [sprite("circle", [0.2, 0.2], "#9AA5C4", 1)]))
    return {
        "name": "Saw", "tag": "Obstacles",
        "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "CircleCollider2D", "radius": 0.5, "offset": [cx, 0]},
            {"type": "ObsMove", "moveSpeed": MOVE_SPEED},
            {"type": "OutOfPlayRemover", "margin": 2},
        ],
        "children": teeth + [
            obj("Arm", [s * (WALL_X - 0.15), 0, 0], [sprite("rect", [0.3, 0.16], "#6C6C8F", 1)]),
            obj("Disc", [cx, 0, 0], [sprite("circle", [1.1, 1.1], "#C9D1E8", 2)]),
            obj("Hub", [cx, 0, 0], [sprite("circle", [0.3, 0.3], "#4B4B7A", 3)]),
        ],
    }


def player():
    # Drawn upright in its own frame: feet at -y on the wall, a pointed head at +y. The
    # object is turned -90 degrees, so +y points right across the shaft.
    outline = [[-0.3, -0.45], [0.3, -0.45], [0.3, 0.1], [0.0, 0.45], [-0.3, 0.1]]
    return obj("Player", [-LANE_X, PLAYER_Y, 0], [
        {"type": "Rigidbody2D", "gravityScale": 0, "fixedRotation": True},
        {"type": "BoxCollider2D", "size": [0.56, 0.84]},
        {"type": "SoundCue", "clip": "hit", "on": "contact", "tag": "Obstacles"},
        sprite("polygon", [1, 1], "#FFD166", 5, points=outline),
        {"type": "PlayerController", "PlayerPos": "Player", "Sp": "Player", "GameOver": "Canvas/GameOver"},
    ], tag="Player", rotation=[0, 0, -90])


def scene():
    objects = [
        obj("Main Camera", [0, 0, -10], [{"type": "Camera", "orthographic": True, "orthographicSize": 6.4,
                                           "background": "#1A1A2E"}], tag="MainCamera"),
        obj("GameManager", components=[{"type": "GameManager1", "MainMenuUI": "Canvas/MainMenu",
                                        "ControlsUI": "Canvas/Controls", "HUD": "Canvas/HUD"}]),
        obj("AdsManager", components=[{"type": "AdsManager1"}]),
        obj("Spawner", components=[{"type": "Spawn", "L1": ["SpikesLeft", "SpikesRight", "SawLeft", "SawRight"],
                                    "respawnTime": RESPAWN_TIME, "spawnPoint": "SpawnPoint",
                                    "Score": "Canvas/HUD/Score"}]),
        obj("SpawnPoint", [0, SPAWN_Y, 0]),
        wall("LeftWall", -1),
        wall("RightWall", 1),
        obj("Lanes", children=[
            obj(f"Dash{k}", [0, -6 + 1.2 * k, 0], [sprite("rect", [0.06, 0.5], "#2A2A48", -6)]) for k in range(11)
        ]),
        player(),
    ]
    hud = obj("HUD", components=[stretch()], active=False, children=[
        obj("Score", components=[rect([0.5, 0], [0.5, 0], [0, 40], [300, 110]), label("10", 88, "#FFFFFF")]),
    ])
    controls = obj("Controls", components=[stretch()], active=False, children=[
        # The whole screen is the flip control: it sounds a jump, not a button's click.
        obj("TapArea", components=[stretch(), {"type": "UIImage", "color": "#00000000"},
                                   {"type": "Button", "onClick": {"target": "Player", "component": "PlayerController",
                                                                  "handler": "Touch"}, "clickSound": False},
                                   {"type": "SoundCue", "clip": "jump", "on": "press"}]),
        # Narrower than the 420-pixel run between the walls, so it does not cross them.
        obj("Hint", components=[rect([0.5, 1], [0.5, 1], [0, -30], [400, 50]),
                                label("Tap anywhere to flip sides", 26, "#9AA5C4")]),
    ])
    game_over = obj("GameOver", active=False, components=[stretch(), {"type": "UIImage", "color": "#0B1020B0"}],
                    children=[obj("Card", components=[
                        rect([0.5, 0], [0.5, 0], [0, 380], [600, 460]),
                        {"type": "UIImage", "color": "#2E2E4D", "shape": "roundedRect", "cornerRadius": 36}],
                        children=[
                            obj("Title", components=[rect([0.5, 0], [0.5, 0], [0, 24], [560, 90]),
                                                     label("GAME OVER", 76, "#E94560")]),
                            obj("Note", components=[rect([0.5, 0], [0.5, 0], [0, 120], [560, 50]),
                                                    label("You ran into an obstacle.", 32, "#C9D1E8")]),
                            copied_line("Score", "Canvas/HUD/Score", "Score ", 178, [560, 64], 50, "#FFD166"),
                            best_line("Best", "best.flip", "Best ", 246, [560, 56], 44, "#C9D1E8"),
                            button("RestartButton", [0.5, 1], [0.5, 1], [0, -26], [420, 104], "#00D1B2",
                                   "RESTART", "GameManager", "GameManager1", "Restart"),
                        ])])
    main_menu = obj("MainMenu", components=[stretch(), {"type": "UIImage", "color": "#0B1020C8"}], children=[
        obj("Title", components=[rect([0.5, 0], [0.5, 0], [0, 200], [680, 130]), label("FLIP RUNNER", 96, "#FFD166")]),
        obj("HowTo1", components=[rect([0.5, 0], [0.5, 0], [0, 660], [680, 50]),
                                  label("Tap to flip to the other wall.", 32, "#C9D1E8")]),
        obj("HowTo2", components=[rect([0.5, 0], [0.5, 0], [0, 710], [680, 50]),
                                  label("One touch of a spike or saw ends it.", 32, "#C9D1E8")]),
        button("StartButton", [0.5, 0], [0.5, 0], [0, 820], [440, 140], "#00D1B2", "PLAY",
               "GameManager", "GameManager1", "StartGameZestor"),
    ])
    objects.append(records(score_record("best.flip", "label", label="Canvas/HUD/Score")))
    objects.append(obj("Canvas", components=[stretch()], children=[hud, controls, game_over, main_menu]))
    templates = {"SpikesLeft": spikes(-1), "SpikesRight": spikes(1), "SawLeft": saw(-1), "SawRight": saw(1)}
    return {"scene": "SampleScene",
            "description": "Flip runner: tap to flip between the walls and dodge what slides down them.",
            "objects": objects, "templates": templates}


def main():
    write_beside(__file__, "samplescene.json", scene())


if __name__ == "__main__":
    main()
