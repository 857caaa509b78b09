#!/usr/bin/env python3
"""Writes samplescene.json, the chaser dodger's scene: a ship dragged around an arena
by a joystick under the finger, and one turret that creeps after it, turning to it and
firing every 3 s; each shot adds 10 to the score. Four hits end the run.

The arena, the ship, the joystick and the panels are drawn as in the turret shooter,
whose generator's pieces are used here. The chaser's muzzle lies outside its collider:
its bullets are gone at the first thing they touch, their own chaser included. Its body
is solid and the ship's is not pushed, so the chaser stops where it touches the ship.

Run it from anywhere: python3 scenes/chaser/generate_samplescene.py
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing left beside the turret shooter's scene
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "turret"))
import generate_samplescene as kit  # noqa: E402  the turret shooter's scene pieces

from generate_samplescene import obj, sprite, rect, stretch, label, button, panel_card  # noqa: E402
from scene_kit import best_line, copied_line, records, score_record, write_beside  # noqa: E402

HALF_H = kit.HALF_H
PLAYER_START = [0, -4.0, 0]
CHASER_START = [0, 3.4, 0]
CHASER_RADIUS = 0.6
MUZZLE = 1.05


def chaser():
    return obj("Enemy", CHASER_START, [
        # A solid body, so the ship blocks it: it creeps up to the ship and no further,
        # and a shot fired from there meets the ship at once.
        {"type": "Rigidbody2D", "gravityScale": 0, "mass": 20, "fixedRotation": True},
        {"type": "CircleCollider2D", "radius": CHASER_RADIUS},
        {"type": "EnemyMovement", "player": "Player", "enemy2": "Enemy", "turret": "Enemy/Muzzle",
         "bullet": "EnemyBullet", "respawnTime": 3, "Score": "Canvas/HUD/Score"},
    ], children=[
        obj("Shell", [0, 0, 0], [sprite("circle", [1.4, 1.4], "#4A1F5C", 2)]),
        obj("Body", [0, 0, 0], [sprite("circle", [1.1, 1.1], "#B5179E", 4)]),
        obj("Barrel", [0, -0.6, 0], [sprite("rect", [0.28, 0.8], "#F7AEF8", 3)]),
        obj("EyeL", [-0.22, -0.2, 0], [sprite("circle", [0.26, 0.26], "#FFFFFF", 5)]),
        obj("EyeR", [0.22, -0.2, 0], [sprite("circle", [0.26, 0.26], "#FFFFFF", 5)]),
        obj("Muzzle", [0, -MUZZLE, 0]),
    ])


def player():
    body = [[0, 0.5], [0.42, -0.4], [0, -0.2], [-0.42, -0.4]]
    return obj("Player", PLAYER_START, [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "CircleCollider2D", "radius": 0.4},
        {"type": "PlayerMovement", "player": "Player", "speed": 5, "GameOverUI": "Canvas/GameOver",
         "L1": "Canvas/HUD/Lives/L1", "L2": "Canvas/HUD/Lives/L2", "L3": "Canvas/HUD/Lives/L3",
         "joystickRing": "JoystickRing", "joystickKnob": "JoystickKnob", "viewMargin": 0.5},
    ], children=[
        obj("Hull", [0, 0, 0], [sprite("polygon", [1, 1], "#06D6A0", 5, points=body)]),
        obj("Cockpit", [0, 0.05, 0], [sprite("circle", [0.24, 0.24], "#E6FFF7", 6)]),
    ], tag="Player")


def bullet():
    return {
        "name": "EnemyBullet", "tag": "EnemyBullet",
        "components": [
            {"type": "Rigidbody2D", "gravityScale": 0, "mass": 0.05},
            {"type": "CircleCollider2D", "radius": 0.15},
            sprite("circle", [0.32, 0.32], "#FF7B54", 8),
            # Each shot scores: it sounds as it is fired, and again if it meets the ship.
            {"type": "AudioSource", "clip": "shoot", "playOnAwake": True, "volume": 0.5},
            {"type": "SoundCue", "clip": "hit", "on": "contact", "tag": "Player"},
            {"type": "EnemyBulletMovement"},
            {"type": "OutOfPlayRemover", "margin": 1},
        ],
    }


def canvas():
    lives = obj("Lives", components=[rect([0, 0], [0, 0], [24, 26], [240, 80])], children=[
        obj(f"L{k + 1}", components=[rect([0, 0], [0, 0], [k * 76, 0], [64, 64]),
                                     {"type": "UIImage", "color": "#06D6A0", "shape": "circle"}])
        for k in range(3)])
    hud = obj("HUD", components=[stretch()], active=False, children=[
        lives,
        obj("Score", components=[rect([1, 0], [1, 0], [-30, 20], [300, 100]), label("10", 80, "#FFFFFF")]),
    ])
    controls = obj("Controls", components=[stretch()], active=False, children=[
        obj("Hint", components=[rect([0.5, 1], [0.5, 1], [0, -30], [680, 50]),
                                label("Drag anywhere to steer", 32, "#9AA5C4")]),
    ])
    restart = button("RestartButton", [0.5, 1], [0.5, 1], [0, -26], [420, 104], "#06D6A0", "RESTART",
                     "GameManager", "GameManagerFruit", "Restart")
    score = copied_line("Score", "Canvas/HUD/Score", "Score ", 178, [560, 64], 50, "#FFD166")
    best = best_line("Best", "best.chaser", "Best ", 246, [560, 56], 44, "#C9D1E8")
    game_over = panel_card("GameOver", "GAME OVER", "#E94560", "Four hits caught you.", [score, best, restart], 420,
                           height=460)
    main_menu = obj("MainMenu", components=[stretch(), {"type": "UIImage", "color": "#0B1020C8"}], children=[
        # Below the chaser, which waits at the top of the arena behind the menu.
        obj("Title", components=[rect([0.5, 0], [0.5, 0], [0, 410], [680, 130]),
                                 label("CHASER", 100, "#B5179E")]),
        obj("HowTo1", components=[rect([0.5, 0], [0.5, 0], [0, 610], [680, 50]),
                                  label("Drag anywhere to steer your ship.", 30, "#C9D1E8")]),
        obj("HowTo2", components=[rect([0.5, 0], [0.5, 0], [0, 660], [680, 50]),
                                  label("The chaser creeps after you and fires.", 30, "#C9D1E8")]),
        obj("HowTo3", components=[rect([0.5, 0], [0.5, 0], [0, 710], [680, 50]),
                                  label("Every shot scores 10; four hits end it.", 30, "#C9D1E8")]),
        button("StartButton", [0.5, 0], [0.5, 0], [0, 820], [440, 140], "#06D6A0", "PLAY",
               "GameManager", "GameManagerFruit", "StartGameZestor"),
    ])
    return obj("Canvas", components=[stretch()], children=[hud, controls, game_over, main_menu])


def scene():
    objects = [
        obj("Main Camera", [0, 0, -10], [{"type": "Camera", "orthographic": True, "orthographicSize": HALF_H,
                                           "background": "#0E1028"}], tag="MainCamera"),
        obj("GameManager", components=[{"type": "GameManagerFruit", "MainMenuUI": "Canvas/MainMenu",
                                        "ControlsUI": "Canvas/Controls", "HUD": "Canvas/HUD"}]),
        obj("AdsManager", components=[{"type": "AdsManager33"}]),
    ] + kit.arena() + [chaser(), player()] + kit.joystick() + [
        canvas(), records(score_record("best.chaser", "label", label="Canvas/HUD/Score"))]
    return {"scene": "SampleScene",
            "description": "Chaser dodger: drag to keep away from the chaser and dodge its shots.",
            "objects": objects, "templates": {"EnemyBullet": bullet()}}


def main():
    write_beside(__file__, "samplescene.json", scene())


if __name__ == "__main__":
    main()
