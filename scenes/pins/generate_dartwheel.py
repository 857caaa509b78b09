#!/usr/bin/env python3
"""Writes dartwheel.json, the pin shooter's scene: a turning wheel, a launcher below it
that fires a pin straight up at each press of SHOOT, and the panels around a game.

The pin's speed and length are chosen so that rapid tapping never makes two flying
pins meet. Pins move once a frame and the physics steps at 50 a second, so at 60 frames
a second a pin advances SPEED / 60 per step, and a pin fired FASTEST_TAP_FRAMES frames
after another finds it moved by the steps of the frames in between (five of every six
frames hold one). That gap must exceed the pin's collider (tip to the head's centre)
and its drawn head. A tap every fourth frame is fifteen a second, about the quickest
burst anyone manages on one button; fast tapping is more like six to ten a second.
(A tap every third frame would need a pin that moves farther than its own length in
one step.) The wheel is wide enough that, at its opening speed, pins fired
that fast stick side by side without touching (tests/game/pins checks both).

Pins are drawn over the wheel's face: a pin's last step takes it up to SPEED / 60 into
the wheel, so tips sit at varying depths, as darts do, while every pin shows whole. The
wheel's own marks are rings and short bars across the radius, nothing like a pin.

Run it from anywhere: python3 scenes/pins/generate_dartwheel.py
"""
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from scene_kit import (  # noqa: E402
    obj, sprite, rect, stretch, label, copied_line, best_line, records, score_record, write_beside)

HALF_H = 6.4  # the camera's half height: 100 pixels a world unit

FRAME_RATE = 60
STEP_RATE = 50
FASTEST_TAP_FRAMES = 4

PIN_SPEED = 35.0       # world units per second of scaled time
PIN_TIP = 0.52         # the pin's tip above its centre
PIN_HEAD = -0.48       # the head's centre below it
PIN_HEAD_SIZE = 0.22
PIN_SHAFT_WIDTH = 0.07
PIN_COLLIDER_WIDTH = 0.05
PIN_COLLIDER_LENGTH = PIN_TIP - PIN_HEAD

WHEEL_CENTRE = [0, 2, 0]
WHEEL_RADIUS = 1.6
WHEEL_SPEED = 100  # degrees per second at the start
LAUNCHER = [0, -3.4, 0]


def steps_between(frames):
    """The fewest physics steps in `frames` frames in a row."""
    return math.floor(frames * STEP_RATE / FRAME_RATE)


def check_pacing():
    step = PIN_SPEED / FRAME_RATE
    gap = steps_between(FASTEST_TAP_FRAMES - 1) * step
    drawn = PIN_COLLIDER_LENGTH + PIN_HEAD_SIZE / 2
    assert gap > drawn, f"pins {FASTEST_TAP_FRAMES} frames apart are {gap:.3f} apart, drawn {drawn:.3f} long"


def wheel():
    face = [
        obj("Ring", [0, 0, 0], [sprite("circle", [2.5, 2.5], "#C7344F", 2)]),
        obj("Face", [0, 0, 0], [sprite("circle", [2.24, 2.24], "#E94560", 2)]),
        obj("Inner", [0, 0, 0], [sprite("circle", [1.3, 1.3], "#D63B57", 2)]),
    ]
    # Short bars across the radius, every 60 degrees at two radii: they show the turn.
    bars = []
    for i in range(6):
        a = math.radians(90 + 60 * i)
        r = 0.9 if i % 2 == 0 else 1.38
        bars.append(obj(f"Bar{i + 1}", [round(r * math.cos(a), 4), round(r * math.sin(a), 4), 0],
                        [sprite("roundedRect", [0.42, 0.12], "#A8263F", 3, cornerRadius=0.06)],
                        rotation=round(60 * i, 4)))
    hub = obj("Hub", [0, 0, 0], [sprite("circle", [1.0, 1.0], "#0F3460", 6)])
    return obj("Target", WHEEL_CENTRE, [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "CircleCollider2D", "isTrigger": True, "radius": WHEEL_RADIUS},
        sprite("circle", [2 * WHEEL_RADIUS, 2 * WHEEL_RADIUS], "#E94560", 1),
        {"type": "Rotator", "score": "Canvas/HUD/Score", "speed": WHEEL_SPEED},
    ], children=face + bars + [hub], tag="Rotator")


def pin_parts(shaft_color, head_color, order):
    shaft_bottom = PIN_HEAD
    shaft_len = PIN_TIP - shaft_bottom
    return [
        obj("Shaft", [0, round((PIN_TIP + shaft_bottom) / 2, 4), 0],
            [sprite("rect", [PIN_SHAFT_WIDTH, round(shaft_len, 4)], shaft_color, order)]),
        obj("Head", [0, PIN_HEAD, 0], [sprite("circle", [PIN_HEAD_SIZE, PIN_HEAD_SIZE], head_color, order)]),
    ]


def launcher():
    loaded = pin_parts("#8A93B0", "#B39550", -1)
    loaded[0]["name"], loaded[1]["name"] = "LoadedShaft", "LoadedHead"
    return obj("Launcher", LAUNCHER, [{"type": "PinSpawner", "pin": "Pin"}], children=[
        obj("Rail", [0, -0.05, 0], [sprite("roundedRect", [0.5, 1.5], "#1F4068", -2, cornerRadius=0.2)]),
    ] + loaded + [
        obj("Base", [0, -0.85, 0], [sprite("roundedRect", [1.5, 0.32], "#53D8FB", -1, cornerRadius=0.14)]),
    ])


def pin():
    return obj("Pin", components=[
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        # Tip to the head's centre, a little slimmer than the drawn shaft.
        {"type": "BoxCollider2D", "isTrigger": True, "size": [PIN_COLLIDER_WIDTH, round(PIN_COLLIDER_LENGTH, 4)],
         "offset": [0, round((PIN_TIP + PIN_HEAD) / 2, 4)]},
        {"type": "PinMovement", "rb": "./", "speed": PIN_SPEED},
    ], children=pin_parts("#F5F5F5", "#FFD166", 4), tag="Pin")


def button(name, anchor, pivot, position, size, color, text, font, target, component, handler, key=None):
    """A button; `key` names the virtual button (Space's "Jump") that also presses it."""
    press = {"type": "Button", "onClick": {"target": target, "component": component, "handler": handler}}
    if key:
        press["heldBy"] = key
    return obj(name, components=[
        rect(anchor, pivot, position, size),
        {"type": "UIImage", "color": color, "shape": "roundedRect", "cornerRadius": 40},
        press,
    ], children=[obj("Label", components=[stretch(), label(text, font, "#1B1B2F")])])


def canvas():
    hud = obj("HUD", active=False, components=[stretch()], children=[
        obj("Hint", components=[rect([0.5, 0], [0.5, 0], [0, 40], [680, 60]),
                                label("Stick every pin. Never hit one!", 34, "#9AA5C4")]),
        # In the wheel's hub.
        obj("Score", components=[rect([0, 0], [0.5, 0.5], [360, 440], [160, 90]), label("0", 64, "#FFFFFF")]),
    ])
    controls = obj("Controls", active=False, components=[stretch()], children=[
        button("ShootButton", [0.5, 1], [0.5, 1], [0, -30], [520, 130], "#FF9F1C", "SHOOT", 60,
               "Launcher", "PinSpawner", "Shoot", key="Jump"),
    ])
    # The card ends above the shoot button and below where a pin can meet a pin.
    card = obj("Card", components=[
        rect([0.5, 0], [0.5, 0], [0, 775], [600, 340]),
        {"type": "UIImage", "color": "#1F4068", "shape": "roundedRect", "cornerRadius": 36},
    ], children=[
        obj("Title", components=[rect([0.5, 0], [0.5, 0], [0, 14], [560, 86]), label("GAME OVER", 72, "#E94560")]),
        obj("Note", components=[rect([0.5, 0], [0.5, 0], [0, 100], [560, 46]),
                                label("Your pin hit another pin.", 32, "#C9D1E8")]),
        # Side by side: the card has no height to spare.
        copied_line("Score", "Canvas/HUD/Score", "Score ", 148, [270, 62], 46, "#FFD166", x=-140),
        best_line("Best", "best.pins", "Best ", 148, [270, 62], 46, "#C9D1E8", x=140),
        button("RestartButton", [0.5, 1], [0.5, 1], [0, -20], [420, 104], "#06D6A0", "RESTART", 54,
               "GameManager", "PinManager", "Restart"),
    ])
    game_over = obj("GameOver", active=False, components=[stretch(), {"type": "UIImage", "color": "#0B1020A8"}],
                    children=[card])
    # The title stays above the wheel, which shows through the menu.
    main_menu = obj("MainMenu", components=[stretch(), {"type": "UIImage", "color": "#0B1020D0"}], children=[
        obj("Title", components=[rect([0.5, 0], [0.5, 0], [0, 50], [680, 130]), label("DARTWHEEL", 100, "#FFD166")]),
        obj("Subtitle", components=[rect([0.5, 0], [0.5, 0], [0, 180], [680, 60]),
                                    label("Pins into a turning wheel", 44, "#F5F5F5")]),
        obj("HowTo1", components=[rect([0.5, 0], [0.5, 0], [0, 720], [680, 50]),
                                  label("Tap SHOOT to fire a pin into the wheel.", 32, "#C9D1E8")]),
        obj("HowTo2", components=[rect([0.5, 0], [0.5, 0], [0, 770], [680, 50]),
                                  label("Don't hit a pin that is already stuck!", 32, "#C9D1E8")]),
        button("StartButton", [0.5, 0], [0.5, 0], [0, 880], [440, 140], "#06D6A0", "PLAY", 64,
               "GameManager", "PinManager", "StartGame"),
    ])
    return obj("Canvas", components=[stretch()], children=[hud, controls, game_over, main_menu])


def scene():
    check_pacing()
    objects = [
        obj("Main Camera", [0, 0, -10], [{"type": "Camera", "orthographic": True, "orthographicSize": HALF_H,
                                           "background": "#16213E"}], tag="MainCamera"),
        obj("GameManager", components=[{"type": "PinManager", "MainMenuUI": "Canvas/MainMenu",
                                        "ControlsUI": "Canvas/Controls", "HUD": "Canvas/HUD",
                                        "GameOverUI": "Canvas/GameOver"}]),
        obj("AdsManager", components=[{"type": "PinAdsManager"}]),
        wheel(),
        launcher(),
        canvas(),
        records(score_record("best.pins", "label", label="Canvas/HUD/Score")),
    ]
    return {"scene": "Dartwheel",
            "description": "Pin shooter: fire pins into the turning wheel; a pin that hits a stuck pin ends the game.",
            "objects": objects, "templates": {"Pin": pin()}}


def main():
    write_beside(__file__, "dartwheel.json", scene())


if __name__ == "__main__":
    main()
