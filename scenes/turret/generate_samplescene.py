#!/usr/bin/env python3
"""Writes samplescene.json, the turret shooter's scene: a ship dragged around an arena
by a joystick under the finger, three turrets on the right that turn to it and fire
every 3 s, and an ammunition pickup that appears on the left after 15 s and gives the
ship a fire button for its twin forward guns.

Layout: the view is 7.2 x 12.8 units (camera size 6.4). The ship's guns face +x, so a
turret is struck by flying level with it from the left. Walls tagged "Destroyer" frame
the arena and remove bullets; turrets are tagged "Obstacles", so a player bullet is
gone at the hit it scores.

Collision layers (listed in builds/turret.json) keep every bullet off its own shooter,
wherever its muzzle sits: the ship's bullets meet the walls and the turrets only, the
turrets' bullets the walls and the ship only, so they fly through every turret, their
own and the others, as the turrets' fire has no business with them; bullets never meet
one another, and only the ship meets the ammo crate.

Run it from anywhere: python3 scenes/turret/generate_samplescene.py
"""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from scene_kit import (  # noqa: E402
    sprite, obj, rect, stretch, label, best_line, copied_line, records, score_record, write_beside)

HALF_W, HALF_H = 3.6, 6.4
ARENA_TOP = 5.1          # below the heads-up display
PLAYER_START = [-2.2, -4.2, 0]
ENEMIES = [[2.3, 3.6], [2.3, 0.2], [0.6, -2.4]]
ENEMY_RADIUS = 0.55
MUZZLE = 1.0             # along the turret's own -y
PICKUP_AT = [-1.8, 0.6, 0]
ENEMY_BULLET_SPEED = 5
PLAYER_BULLET_SPEED = 12

# What each collider is, and what it meets (see the docstring).
LAYERS = {
    "Player": ["Default", "Enemy", "EnemyBullet", "Pickup"],
    "Enemy": ["Default", "Player", "PlayerBullet"],
    "PlayerBullet": ["Default", "Enemy"],
    "EnemyBullet": ["Default", "Player"],
    "Pickup": ["Player"],
}


def on_layer(collider, layer):
    collider = dict(collider)
    collider.update({"layer": layer, "meets": LAYERS[layer]})
    return collider


def button(name, anchor, pivot, position, size, color, text, target, component, handler, font=60, key=None,
           **extra):
    """A button; `key` names the virtual button (Space's "Jump") that also presses it."""
    press = {"type": "Button", "onClick": {"target": target, "component": component, "handler": handler}}
    if key:
        press["heldBy"] = key
    return obj(name, components=[
        rect(anchor, pivot, position, size),
        {"type": "UIImage", "color": color, "shape": "roundedRect", "cornerRadius": 40},
        press],
        children=[obj("Label", components=[stretch(), label(text, font, "#1B1B2F")])], **extra)


def wall(name, position, size):
    return obj(name, position, [sprite("rect", size, "#3A3F6B", -5), {"type": "BoxCollider2D", "size": size}],
               tag="Destroyer")


def arena():
    t = 0.3
    mid_y = (ARENA_TOP - HALF_H) / 2
    height = ARENA_TOP + HALF_H
    walls = [
        wall("WallTop", [0, ARENA_TOP + t / 2, 0], [2 * HALF_W, t]),
        wall("WallBottom", [0, -HALF_H + t / 2, 0], [2 * HALF_W, t]),
        wall("WallLeft", [-HALF_W + t / 2, mid_y, 0], [t, height]),
        wall("WallRight", [HALF_W - t / 2, mid_y, 0], [t, height]),
    ]
    grid = [obj(f"GridX{k}", [-3 + k, mid_y, 0], [sprite("rect", [0.03, height], "#22264A", -9)]) for k in range(7)]
    grid += [obj(f"GridY{k}", [0, -6 + k, 0], [sprite("rect", [2 * HALF_W, 0.03], "#22264A", -9)]) for k in range(12)]
    return [obj("Floor", [0, mid_y, 0], [sprite("rect", [2 * HALF_W, height], "#151833", -10)])] + grid + walls


def enemy(k, at):
    return obj(f"Enemy{k + 1}", [at[0], at[1], 0], [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        on_layer({"type": "CircleCollider2D", "radius": ENEMY_RADIUS}, "Enemy"),
        {"type": "EnemyMovement1", "player": "Player", "enemy2": f"Enemy{k + 1}", "turret": f"Enemy{k + 1}/Muzzle",
         "bullet": "EnemyBullet", "respawnTime": 3},
        {"type": "EnemyDeath"},
    ], children=[
        obj("Base", [0, 0, 0], [sprite("circle", [1.3, 1.3], "#5C2A3D", 2)]),
        obj("Dome", [0, 0, 0], [sprite("circle", [1.0, 1.0], "#E94560", 4)]),
        obj("Barrel", [0, -0.55, 0], [sprite("rect", [0.26, 0.8], "#F5A3B5", 3)]),
        obj("Eye", [0, -0.15, 0], [sprite("circle", [0.28, 0.28], "#1B1B2F", 5)]),
        obj("Muzzle", [0, -MUZZLE, 0]),
    ], tag="Obstacles")


def player():
    hull = [[-0.45, -0.4], [0.5, 0], [-0.45, 0.4], [-0.25, 0]]
    return obj("Player", PLAYER_START, [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        on_layer({"type": "CircleCollider2D", "radius": 0.42}, "Player"),
        {"type": "PlayerMovement1", "player": "Player", "speed": 5, "turret1": "Player/Gun1/Muzzle",
         "turret2": "Player/Gun2/Muzzle", "bullet": "PlayerBullet", "GameOverUI": "Canvas/GameOver",
         "L1": "Canvas/HUD/Lives/L1", "L2": "Canvas/HUD/Lives/L2", "L3": "Canvas/HUD/Lives/L3",
         "joystickRing": "JoystickRing", "joystickKnob": "JoystickKnob", "viewMargin": 0.5},
    ], children=[
        obj("Gun1", [0.2, 0.28, 0], [sprite("rect", [0.55, 0.12], "#9AA5C4", 4)],
            children=[obj("Muzzle", [0.55, 0, 0])]),
        obj("Gun2", [0.2, -0.28, 0], [sprite("rect", [0.55, 0.12], "#9AA5C4", 4)],
            children=[obj("Muzzle", [0.55, 0, 0])]),
        obj("Hull", [0, 0, 0], [sprite("polygon", [1, 1], "#06D6A0", 5, points=hull)]),
        obj("Cockpit", [0.05, 0, 0], [sprite("circle", [0.26, 0.26], "#E6FFF7", 6)]),
    ], tag="Player")


def joystick():
    return [
        # Under the ships, the turrets and their fire (which begin at order 2), over the floor.
        obj("JoystickRing", [0, 0, 0], [sprite("circle", [2.0, 2.0], "#FFFFFF30", 0)], active=False,
            children=[obj("Inner", [0, 0, 0], [sprite("circle", [1.8, 1.8], "#15183380", 1)])]),
        obj("JoystickKnob", [0, 0, 0], [sprite("circle", [0.8, 0.8], "#FFFFFFA0", 22)], active=False),
    ]


def templates():
    return {
        "EnemyBullet": {
            "name": "EnemyBullet", "tag": "EnemyBullet",
            "components": [
                {"type": "Rigidbody2D", "gravityScale": 0, "mass": 0.05},
                on_layer({"type": "CircleCollider2D", "radius": 0.14}, "EnemyBullet"),
                sprite("circle", [0.3, 0.3], "#FF7B54", 8),
                {"type": "EnemyBulletMovement1", "speed": ENEMY_BULLET_SPEED},
                {"type": "OutOfPlayRemover", "margin": 1},
            ],
        },
        "PlayerBullet": {
            "name": "PlayerBullet", "tag": "PlayerBullet",
            "components": [
                {"type": "Rigidbody2D", "gravityScale": 0, "mass": 0.05},
                on_layer({"type": "BoxCollider2D", "size": [0.34, 0.12]}, "PlayerBullet"),
                sprite("rect", [0.34, 0.12], "#FFD166", 8),
                {"type": "PlayerBulletMovement", "speed": PLAYER_BULLET_SPEED},
                {"type": "OutOfPlayRemover", "margin": 1},
            ],
        },
        "Ammo": {
            "name": "Ammo",
            "components": [
                {"type": "Rigidbody2D", "gravityScale": 0, "mass": 50, "linearDrag": 20, "fixedRotation": True},
                on_layer({"type": "CircleCollider2D", "radius": 0.4}, "Pickup"),
                {"type": "BulletGain"},
            ],
            "children": [
                obj("Glow", [0, 0, 0], [sprite("circle", [1.0, 1.0], "#FFD16640", 6)]),
                obj("Box", [0, 0, 0], [sprite("rect", [0.56, 0.56], "#FFD166", 7)]),
                obj("Shell1", [-0.12, 0, 0], [sprite("rect", [0.1, 0.34], "#8C5E00", 8)]),
                obj("Shell2", [0.12, 0, 0], [sprite("rect", [0.1, 0.34], "#8C5E00", 8)]),
            ],
        },
    }


def panel_card(name, title, title_color, note, buttons, y, active=False, shade=True, height=330):
    card = obj("Card", components=[rect([0.5, 0], [0.5, 0], [0, y], [600, height]),
                                   {"type": "UIImage", "color": "#2E2E4D", "shape": "roundedRect", "cornerRadius": 36}],
               children=[obj("Title", components=[rect([0.5, 0], [0.5, 0], [0, 24], [560, 90]),
                                                  label(title, 70, title_color)]),
                         obj("Note", components=[rect([0.5, 0], [0.5, 0], [0, 120], [560, 50]),
                                                 label(note, 30, "#C9D1E8")])] + buttons)
    comps = [stretch(), {"type": "UIImage", "color": "#0B1020B0"}] if shade else [
        rect([0.5, 0], [0.5, 0], [0, 0], [720, 1])]
    return obj(name, active=active, components=comps, children=[card])


def canvas():
    lives = obj("Lives", components=[rect([0, 0], [0, 0], [24, 26], [240, 80])], children=[
        obj(f"L{k + 1}", components=[rect([0, 0], [0, 0], [k * 76, 0], [64, 64]),
                                     {"type": "UIImage", "color": "#06D6A0", "shape": "circle"}])
        for k in range(3)])
    hud = obj("HUD", components=[stretch()], active=False, children=[
        lives,
        # The turret shooter's own HUD shows lives only; the record keeps these two.
        obj("Turrets", components=[rect([1, 0], [1, 0], [-236, 30], [220, 50]), label("Turrets 0", 34, "#FFD166")]),
        obj("Time", components=[rect([1, 0], [1, 0], [-24, 30], [200, 50]), label("Time 0 s", 34, "#C9D1E8")]),
        button("FireButton", [1, 1], [1, 1], [-40, -60], [220, 220], "#FFD166", "FIRE", "Player", "PlayerMovement1",
               "BulletShoot", font=52, key="Jump", active=False),
    ])
    restart = button("RestartButton", [0.5, 1], [0.5, 1], [0, -26], [420, 104], "#06D6A0", "RESTART",
                     "GameManager", "GameManager2", "Restart")
    lines = [copied_line("Turrets", "Canvas/HUD/Turrets", "", 178, [270, 60], 40, "#FFD166", x=-140),
             copied_line("Time", "Canvas/HUD/Time", "", 178, [270, 60], 40, "#FFD166", x=140),
             best_line("BestTurrets", "best.turret", "Best ", 244, [270, 52], 36, "#C9D1E8", x=-140),
             best_line("BestTime", "best.turret.time", "Best ", 244, [270, 52], 36, "#C9D1E8", x=140, suffix=" s"),
             restart]
    game_over = panel_card("GameOver", "GAME OVER", "#E94560", "Four hits brought you down.", lines, 420,
                           height=440)
    again = button("PlayAgainButton", [0.5, 1], [0.5, 1], [0, -26], [420, 104], "#06D6A0", "PLAY AGAIN",
                   "GameManager", "GameManager2", "Restart")
    level = panel_card("LevelComplete", "LEVEL COMPLETE", "#FFD166", "Two turrets down. Fight on!", [again], 140,
                       shade=False)
    main_menu = obj("MainMenu", components=[stretch(), {"type": "UIImage", "color": "#0B1020C8"}], children=[
        # Between the first turret and the second, clear of both.
        obj("Title", components=[rect([0.5, 0], [0.5, 0], [0, 385], [680, 130]),
                                 label("TURRET SHOOTER", 80, "#06D6A0")]),
        obj("HowTo1", components=[rect([0.5, 0], [0.5, 0], [0, 610], [680, 50]),
                                  label("Drag anywhere to fly; the turrets aim at you.", 30, "#C9D1E8")]),
        obj("HowTo2", components=[rect([0.5, 0], [0.5, 0], [0, 660], [680, 50]),
                                  label("Grab the ammo crate to get your guns.", 30, "#C9D1E8")]),
        obj("HowTo3", components=[rect([0.5, 0], [0.5, 0], [0, 710], [680, 50]),
                                  label("Four hits destroy a turret; four hits end you.", 30, "#C9D1E8")]),
        button("StartButton", [0.5, 0], [0.5, 0], [0, 820], [440, 140], "#06D6A0", "PLAY",
               "GameManager", "GameManager2", "StartGameZestor"),
    ])
    return obj("Canvas", components=[stretch()], children=[hud, level, game_over, main_menu])


def scene():
    objects = [
        obj("Main Camera", [0, 0, -10], [{"type": "Camera", "orthographic": True, "orthographicSize": HALF_H,
                                           "background": "#0E1028"}], tag="MainCamera"),
        obj("GameManager", components=[{"type": "GameManager2", "MainMenuUI": "Canvas/MainMenu", "HUD": "Canvas/HUD",
                                        "LevelComplete": "Canvas/LevelComplete"}]),
        obj("AdsManager", components=[{"type": "AdsManager2"}]),
        obj("SpawnPoint", PICKUP_AT, [{"type": "BulletSpawn", "BulletButton": "Canvas/HUD/FireButton",
                                       "spawnPoint": "SpawnPoint", "Bullet": "Ammo"}]),
    ] + arena() + [enemy(k, at) for k, at in enumerate(ENEMIES)] + [player()] + joystick() + [canvas()]
    enemies = [f"Enemy{k + 1}" for k in range(len(ENEMIES))]
    objects.append(records(
        score_record("best.turret", "gone", gone=enemies, shows="Canvas/HUD/Turrets", prefix="Turrets "),
        score_record("best.turret.time", "time", shows="Canvas/HUD/Time", prefix="Time ", suffix=" s")))
    return {"scene": "SampleScene",
            "description": "Turret shooter: drag to fly, dodge the turrets' fire, grab the ammo and shoot them down.",
            "objects": objects, "templates": templates()}


def main():
    write_beside(__file__, "samplescene.json", scene())


if __name__ == "__main__":
    main()
