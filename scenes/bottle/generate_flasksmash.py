#!/usr/bin/env python3
"""Writes flasksmash.json, the bottle game's scene: three crates at the bottom throw
bottles up, the player smashes them before they land on the wooden floor.

Tuning: a bottle (mass 1) thrown with an impulse of 10..13 leaves at 10..13 units/s and
rises 5..8.6 units under gravity 9.81, so it is in the air for 2..2.7 s. Each crate
waits longer than that between its own bottles, so bottles of one crate never meet in
the air; together the three crates throw about one bottle a second.

Run it from anywhere: python3 scenes/bottle/generate_flasksmash.py
"""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from scene_kit import (  # noqa: E402
    sprite, obj, rect, stretch, label, copied_line, best_line, records, score_record, write_beside)

CRATES = [  # x of the crate, seconds between its bottles, bottle glass colour
    (-2.3, 2.9, "#3FA34D"),
    (0.0, 3.5, "#8C5A2B"),
    (2.3, 4.3, "#2F7FBF"),
]
FLOOR_TOP = -5.0
SPAWN_Y = -4.1  # the bottle's centre: its collider clears the floor by 0.2


def button(name, anchor, pivot, position, size, color, text, text_color, handler):
    return obj(name, components=[
        rect(anchor, pivot, position, size),
        {"type": "UIImage", "color": color, "shape": "roundedRect", "cornerRadius": 40},
        {"type": "Button", "onClick": {"target": "GameManager", "component": "GameManagerBottle",
                                       "handler": handler}}],
        children=[obj("Label", components=[stretch(), label(text, 60, text_color)])])


def bottle_parts(glass, order):
    """A bottle drawn upright around its centre, 0.56 wide and 1.3 tall."""
    return [
        obj("Body", [0, -0.17, 0], [sprite("roundedRect", [0.56, 0.92], glass, order, cornerRadius=0.16)]),
        obj("Shine", [-0.15, -0.12, 0], [sprite("roundedRect", [0.08, 0.62], "#FFFFFF55", order + 1,
                                               cornerRadius=0.04)]),
        obj("Label", [0, -0.22, 0], [sprite("rect", [0.56, 0.3], "#F2E8CF", order + 1)]),
        obj("Shoulder", [0, 0.3, 0], [sprite("circle", [0.4, 0.28], glass, order)]),
        obj("Neck", [0, 0.45, 0], [sprite("rect", [0.18, 0.3], glass, order)]),
        obj("Cap", [0, 0.62, 0], [sprite("rect", [0.22, 0.08], "#E0B43A", order + 1)]),
    ]


def life_icon(index):
    # Little bottles at the top left; the first to go is the rightmost.
    return obj(f"L{index}", components=[rect([0, 0], [0, 0], [30 + (index - 1) * 58, 36], [44, 96])],
               children=[
                   obj("Neck", components=[rect([0.5, 0], [0.5, 0], [0, 0], [16, 30]),
                                           {"type": "UIImage", "color": "#9ED99B"}]),
                   obj("Body", components=[rect([0.5, 0], [0.5, 0], [0, 26], [44, 70]),
                                           {"type": "UIImage", "color": "#9ED99B", "shape": "roundedRect",
                                            "cornerRadius": 12}]),
               ])


def crate(index, x, interval, glass):
    planks = [obj(f"Plank{k}", [0, -0.35 + 0.35 * k, 0], [sprite("rect", [1.5, 0.06], "#6B4423", 6)])
              for k in range(3)]
    return obj(f"Crate{index}", [x, -4.45, 0], [
        sprite("rect", [1.5, 1.1], "#A0703C", 5),
    ], children=planks + [
        obj("Spawn", [0, SPAWN_Y + 4.45, 0],
            [{"type": "Spawn1", "RespawnTime": interval, "Bottle": f"Bottle{index}"}]),
    ])


def bottle_template(index, glass):
    return {
        "name": "Bottle", "tag": "Obstacles",
        "components": [
            {"type": "Rigidbody2D", "mass": 1},
            # Wider than the glass: a thumb on a spinning bottle should still smash it.
            {"type": "BoxCollider2D", "size": [0.8, 1.4]},
            {"type": "BottleMovement", "torque": 30, "smashEffect": f"Shards{index}"},
            {"type": "OutOfPlayRemover", "margin": 1},
        ],
        "children": bottle_parts(glass, 2),
    }


def shards_template(glass):
    pieces = []
    spots = [(-0.2, 0.3), (0.2, 0.3), (-0.25, -0.1), (0.25, -0.1), (0, 0.55), (-0.1, -0.45), (0.15, -0.4),
             (0, 0)]
    for k, (x, y) in enumerate(spots):
        color = "#F2E8CF" if k == 7 else glass
        pts = [[-0.12, -0.09], [0.14, -0.05], [0.02, 0.13]]
        pieces.append(obj(f"Piece{k}", [x, y, 0], [sprite("polygon", [1, 1], color, 3, points=pts)]))
    return {"name": "Shards", "components": [{"type": "Shatter", "speed": 4.5, "lifetime": 0.6},
                                             {"type": "AudioSource", "clip": "cut", "playOnAwake": True}],
            "children": pieces}


def scene():
    objects = [
        obj("Main Camera", [0, 0, -10], [{"type": "Camera", "orthographic": True, "orthographicSize": 6.4,
                                           "background": "#243447"}], tag="MainCamera"),
        obj("GameManager", components=[{"type": "GameManagerBottle", "StartMenu": "Canvas/StartMenu",
                                        "HUD": "Canvas/HUD", "ActualScore": "Canvas/HUD/Score"}]),
        obj("AdsManager", components=[{"type": "BottleAdsManager"}]),
        # The wall behind: a shelf line and a faint window, for depth.
        obj("Wall", [0, 0.5, 0], [], children=[
            obj("Window", [0, 2.6, 0], [sprite("roundedRect", [3.0, 2.4], "#2E4A66", -9, cornerRadius=0.2)]),
            obj("WindowBar", [0, 2.6, 0], [sprite("rect", [0.1, 2.4], "#243447", -8)]),
            obj("WindowSill", [0, 1.35, 0], [sprite("rect", [3.4, 0.15], "#3B556E", -8)]),
        ]),
        obj("Floor", [0, FLOOR_TOP - 0.7, 0], [
            {"type": "BoxCollider2D", "size": [9, 1.4]},
            sprite("rect", [7.2, 1.4], "#7A4E2D", 0),
            # Before the Destroyer, which takes the bottle (and its contact) away.
            {"type": "SoundCue", "clip": "hit", "on": "contact", "tag": "Obstacles"},
            {"type": "Destroyer", "GameOver": "Canvas/GameOver",
             "L1": "Canvas/HUD/Lives/L1", "L2": "Canvas/HUD/Lives/L2", "L3": "Canvas/HUD/Lives/L3"},
        ], children=[obj("Edge", [0, 0.66, 0], [sprite("rect", [7.2, 0.08], "#A87B4F", 1)])]),
    ]
    objects += [crate(i + 1, x, t, g) for i, (x, t, g) in enumerate(CRATES)]
    hud = obj("HUD", components=[stretch()], active=False, children=[
        obj("Score", components=[rect([0.5, 0], [0.5, 0], [0, 40], [300, 110]), label("0", 88, "#FFFFFF")]),
        obj("Lives", components=[stretch()], children=[life_icon(i) for i in (1, 2, 3)]),
        obj("Hint", components=[rect([0.5, 1], [0.5, 1], [0, -20], [680, 50]),
                                label("Tap the bottles before they land!", 32, "#C9D6E3")]),
    ])
    game_over = obj("GameOver", active=False, components=[stretch(), {"type": "UIImage", "color": "#0B1020B0"}],
                    children=[obj("Card", components=[
                        rect([0.5, 0], [0.5, 0], [0, 380], [600, 460]),
                        {"type": "UIImage", "color": "#2E4A66", "shape": "roundedRect", "cornerRadius": 36}],
                        children=[
                            obj("Title", components=[rect([0.5, 0], [0.5, 0], [0, 24], [560, 90]),
                                                     label("GAME OVER", 76, "#FF6B6B")]),
                            obj("Note", components=[rect([0.5, 0], [0.5, 0], [0, 120], [560, 50]),
                                                    label("Four bottles hit the floor.", 32, "#DCE6F0")]),
                            copied_line("Score", "Canvas/HUD/Score", "Score ", 178, [560, 64], 50, "#F4D35E"),
                            best_line("Best", "best.bottle", "Best ", 246, [560, 56], 44, "#DCE6F0"),
                            button("RestartButton", [0.5, 1], [0.5, 1], [0, -26], [420, 104], "#5FD068",
                                   "RESTART", "#1B1B2F", "Restart"),
                        ])])
    start_menu = obj("StartMenu", components=[stretch(), {"type": "UIImage", "color": "#0B1020C8"}], children=[
        obj("Title", components=[rect([0.5, 0], [0.5, 0], [0, 200], [680, 130]), label("FLASK SMASH", 96, "#F4D35E")]),
        obj("Subtitle", components=[rect([0.5, 0], [0.5, 0], [0, 330], [680, 60]), label("Smash the flying bottles", 44, "#F5F5F5")]),
        obj("HowTo1", components=[rect([0.5, 0], [0.5, 0], [0, 660], [680, 50]),
                                  label("Tap a flying bottle to smash it: 10 points.", 32, "#DCE6F0")]),
        obj("HowTo2", components=[rect([0.5, 0], [0.5, 0], [0, 710], [680, 50]),
                                  label("Let four land and the game is over.", 32, "#DCE6F0")]),
        button("StartButton", [0.5, 0], [0.5, 0], [0, 820], [440, 140], "#5FD068", "PLAY", "#1B1B2F", "StartGame1"),
    ])
    objects.append(records(score_record("best.bottle", "label", label="Canvas/HUD/Score")))
    objects.append(obj("Canvas", components=[stretch()], children=[hud, game_over, start_menu]))
    # Played with keys: the arrows pick a bottle, Space smashes it. Last, so its mark lies over the HUD.
    objects.append(obj("KeyCursor", components=[{"type": "KeyCursor", "targets": ["Bottle"]}]))
    templates = {}
    for i, (_, _, glass) in enumerate(CRATES):
        templates[f"Bottle{i + 1}"] = bottle_template(i + 1, glass)
        templates[f"Shards{i + 1}"] = shards_template(glass)
    return {"scene": "FlaskSmash",
            "description": "Bottle game: smash the thrown bottles before they land; the fourth lost bottle ends the game.",
            "objects": objects, "templates": templates}


def main():
    write_beside(__file__, "flasksmash.json", scene())


if __name__ == "__main__":
    main()
