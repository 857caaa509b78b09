#!/usr/bin/env python3
"""Writes the flight game's two scenes, both named "ActualScene", from the tables below:

    scenes/flight/actual_scene.json     first variant (day: fields seen from above)
    scenes/flight/actual_scene11.json   second variant (night: sea and stars)

The variants share one layout and one set of tuned values and differ in their class
names and colours. The world is large (a wave starts 100 to 212 units from the plane),
so the camera shows 135 x 240 units, 5.33 pixels a unit.

    python3 scenes/flight/generate_actual_scene.py      # rewrites both files beside it
"""
import os
import random
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from scene_kit import (  # noqa: E402
    label, rect, records, score_record, sprite as kit_sprite, stretch as kit_stretch, write_beside)

# --- tuned values ---------------------------------------------------------------------
CAMERA_SIZE = 120.0          # half the view height, world units
# The plane flies at PLANE_SPEED; a held button's torque against the body's inertia and
# angular drag gives a top turn rate of TORQUE / (INERTIA * DRAG) rad/s (here about
# 150 degrees a second, reached in about a third of a second), so the plane circles in
# about 2.4 s on a radius of 17 units.
PLANE_SPEED = 45.0
PLANE_TORQUE = -8.0          # torqueForce: negative turns left counter-clockwise
PLANE_INERTIA = 1.0          # kg u^2
PLANE_ANGULAR_DRAG = 3.0
# Missiles are faster than the plane but turn wider (radius speed / rate, about 35
# units), so an idle plane is caught within seconds of the first wave, and a turning
# one can shake them off or make them meet one another.
MISSILES = [  # template, speed, rotateSpeed (degrees a second at a right angle), colour
    ("Missile1", 62.0, 100.0),
    ("Missile2", 58.0, 110.0),
    ("Missile3", 66.0, 92.0),
]
# Missiles are drawn (and collide) at this scale of their outline below: 11.5 units long.
MISSILE_SCALE = 1.4
TILE = 30.0                  # background tile edge
PERIOD = 4                   # the pattern repeats every 4 tiles (120 units) both ways
MARKS_PER_TILE = 3
# The field snaps to the camera's position rounded to a period, so it must cover the
# view (135 x 240) plus half a period either way.
TILE_COLS = range(-4, 5)
TILE_ROWS = range(-6, 7)

VARIANTS = {
    "actual_scene.json": {
        "description": "Missile dodging by day: steer the plane with the two turn buttons and "
                       "lead the homing missiles into one another.",
        "classes": {"plane": "CarSteering", "missile": "Missile", "spawner": "MissileSpawn",
                    "manager": "GameManager_1", "score": "Score", "instructions": "Instructions"},
        "extras": ["NewBehaviourScript"],  # an empty component kept with the first variant
        "title": "MISSILE ESCAPE", "subtitle": "Day patrol", "record": "best.flight",
        "sky": "#7DB46C", "tiles": ["#86BD73", "#7AB067", "#A8C66C", "#8CBF6A", "#C9C27A", "#6FA65F"],
        # colour, shape, smallest and largest size (world units): trees, bushes, hay bales
        "marks": [("#3F7A35", "circle", 2.5, 5.5), ("#4E8A3E", "circle", 1.5, 3.5),
                  ("#E2C877", "roundedRect", 2.0, 3.0)],
        "plane": {"body": "#F4F1E8", "wing": "#D64545", "tail": "#D64545", "cockpit": "#2B4C7E"},
        # Dark on the light fields, where pale missiles were lost among the hay and the trees.
        "missiles": ["#263238", "#8E1B1B", "#3A2E6E"],
        "ui": {"panel": "#10243EA8", "card": "#1F3B5C", "accent": "#FFD166", "text": "#F5F5F5",
               "soft": "#C9D6E8", "go": "#06D6A0", "danger": "#EF476F", "hud": "#10243E99"},
    },
    "actual_scene11.json": {
        "description": "Missile dodging by night: steer the plane with the two turn buttons and "
                       "lead the homing missiles into one another.",
        "classes": {"plane": "CarSteering11", "missile": "Missile11", "spawner": "MissileSpawn11",
                    "manager": "GameManager11", "score": "Score1", "instructions": "Instructions11"},
        "extras": [],
        "title": "MISSILE ESCAPE", "subtitle": "Night flight", "record": "best.flight11",
        "sky": "#0E1B33", "tiles": ["#10213F", "#112341", "#0F203C", "#122443", "#13254A", "#0F1E3A"],
        # stars, faint stars, dark cloud puffs
        "marks": [("#F4F7FF", "circle", 0.6, 1.3), ("#8FA6D6", "circle", 0.5, 1.0),
                  ("#1B3160", "circle", 5.0, 9.0)],
        "plane": {"body": "#C9D1DE", "wing": "#3A86FF", "tail": "#3A86FF", "cockpit": "#FFBE0B"},
        "missiles": ["#F1F1F1", "#FF9F1C", "#E9C46A"],
        "ui": {"panel": "#050B18A8", "card": "#1B2A4A", "accent": "#FFBE0B", "text": "#F5F5F5",
               "soft": "#AFC0DD", "go": "#3A86FF", "danger": "#FF5D73", "hud": "#050B1899"},
    },
}


def r(v):
    return round(v, 3)


def pts(points):
    return [[r(x), r(y)] for x, y in points]


def mirror(points):
    """A left-right symmetric outline from its right half, listed nose to tail."""
    right = list(points)
    left = [(-x, y) for x, y in reversed(right) if x != 0]
    return right + left


def sprite(name, shape, pos, size, color, order, points=None, corner=None):
    extra = {}
    if points is not None:
        extra["points"] = pts(points)
    if corner is not None:
        extra["cornerRadius"] = corner
    comp = kit_sprite(shape, [r(size[0]), r(size[1])], color, order, **extra)
    return {"name": name, "position": [r(pos[0]), r(pos[1]), 0], "components": [comp]}


def ui(name, anchor, pivot, pos, size, *components, children=None, active=True):
    # Not the kit's obj: these scene files list "active" after the components.
    obj = {"name": name, "components": [rect(anchor, pivot, pos, size)] + list(components)}
    if not active:
        obj["active"] = False
    if children:
        obj["children"] = children
    return obj


def stretch(name, *components, children=None, active=True):
    obj = {"name": name, "components": [kit_stretch()] + list(components)}
    if not active:
        obj["active"] = False
    if children:
        obj["children"] = children
    return obj


def image(color, shape="rect", corner=None, catches=True):
    c = {"type": "UIImage", "color": color, "shape": shape}
    if corner is not None:
        c["cornerRadius"] = corner
    if not catches:
        c["raycastTarget"] = False
    return c


def text(t, size, color, align=None):
    c = label(t, size, color)
    if align:
        c["alignment"] = align
    return c


def button(target, component, handler):
    return {"type": "Button", "onClick": {"target": target, "component": component, "handler": handler}}


def hold_button(component, press, release, key):
    """A control held down: `press` on the plane when a finger lands on it (or the arrow
    `key` is held), `release` when that finger lifts (or the control goes away)."""
    def binding(handler):
        return {"target": "Airplane", "component": component, "handler": handler}
    return {"type": "Button", "onPress": binding(press), "onRelease": binding(release),
            "pressedColor": [0.7, 0.85, 1.0, 1], "heldBy": key}


def line(name, y, t, size, color, height=None, width=640):
    return ui(name, [0.5, 0], [0.5, 0], [0, y], [width, height or int(size * 1.4)], text(t, size, color))


def big_button(name, pos, size, color, label, label_color, binding, anchor=(0.5, 0), pivot=(0.5, 0)):
    return ui(name, list(anchor), list(pivot), pos, size, image(color, "roundedRect", 40), binding,
              children=[stretch("Label", text(label, 58, label_color))])


# --- the plane and the missiles (nose along +y) ----------------------------------------

PLANE_FUSELAGE = mirror([(0, 7.0), (0.9, 5.6), (1.25, 3.5), (1.25, -4.2), (0.6, -6.6), (0, -6.9)])
PLANE_WING = mirror([(0, 2.6), (6.8, -0.9), (6.8, -2.5), (0, -1.4)])
PLANE_TAIL = mirror([(0, -4.0), (3.0, -6.0), (3.0, -7.0), (0, -6.2)])
# One outline for the collider: one pair of colliders, one contact, one life.
PLANE_OUTLINE = mirror([(0, 7.0), (1.25, 3.5), (1.25, 1.9), (6.8, -0.9), (6.8, -2.5), (1.25, -1.7),
                        (1.0, -4.3), (3.0, -6.0), (3.0, -7.0), (0, -6.9)])


def plane(v):
    c = v["plane"]
    cls = v["classes"]
    return {
        "name": "Airplane", "tag": "Player", "position": [0, 0, 0],
        "components": [
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "mass": 1, "gravityScale": 0,
             "inertia": PLANE_INERTIA, "angularDrag": PLANE_ANGULAR_DRAG, "linearDrag": 0},
            {"type": "PolygonCollider2D", "points": pts(PLANE_OUTLINE)},
            {"type": cls["plane"], "speedForce": PLANE_SPEED, "torqueForce": PLANE_TORQUE},
        ],
        "children": [
            sprite("Shadow", "polygon", (1.6, -1.6), (1, 1), "#00000033", 4, points=PLANE_WING),
            sprite("Wing", "polygon", (0, 0), (1, 1), c["wing"], 5, points=PLANE_WING),
            sprite("Tail", "polygon", (0, 0), (1, 1), c["tail"], 5, points=PLANE_TAIL),
            sprite("Fuselage", "polygon", (0, 0), (1, 1), c["body"], 6, points=PLANE_FUSELAGE),
            sprite("Cockpit", "roundedRect", (0, 3.6), (1.3, 2.6), c["cockpit"], 7, corner=0.6),
            sprite("Stripe", "rect", (0, -2.2), (2.5, 0.7), c["wing"], 7),
        ],
    }


MISSILE_NOSE = [(0, 4.3), (0.7, 2.9), (-0.7, 2.9)]
MISSILE_FINS = mirror([(0, -1.6), (1.9, -3.5), (1.9, -4.0), (0, -3.2)])
FLAME_OUTER = [(0.65, -3.4), (0, -6.6), (-0.65, -3.4)]


def missile(v, index):
    name, speed, rotate = MISSILES[index]
    body = v["missiles"][index]
    return {
        "name": name, "tag": "Missile", "scale": MISSILE_SCALE,
        "components": [
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "mass": 0.3, "gravityScale": 0,
             "angularDrag": 0, "linearDrag": 0},
            {"type": "BoxCollider2D", "size": [1.4, 7.6], "offset": [0, 0.4]},
            # Before the missile, which is gone at its first contact: a hit on the plane, or
            # a score when two missiles meet.
            {"type": "SoundCue", "clip": "hit", "on": "collision", "tag": "Player"},
            {"type": "SoundCue", "clip": "coin", "on": "collision", "tag": "Missile", "volume": 0.6},
            {"type": v["classes"]["missile"], "rb": "./", "speed": speed, "rotateSpeed": rotate},
        ],
        "children": [
            # Few parts: thousands of missiles may be alive at once.
            sprite("Smoke2", "circle", (0, -9.4), (1.3, 1.3), "#FFFFFF44", 1),
            sprite("Smoke1", "circle", (0, -7.5), (1.6, 1.6), "#FFFFFF88", 1),
            sprite("Flame", "polygon", (0, 0), (1, 1), "#FF9F1C", 2, points=FLAME_OUTER),
            sprite("Fins", "polygon", (0, 0), (1, 1), "#6C757D", 3, points=MISSILE_FINS),
            sprite("Body", "rect", (0, -0.25), (1.4, 6.3), body, 4),
            sprite("Nose", "polygon", (0, 0), (1, 1), "#D62828", 4, points=MISSILE_NOSE),
        ],
    }


# --- the background ------------------------------------------------------------------

def background(v, seed):
    """A patchwork of tiles and marks that repeats every PERIOD x PERIOD tiles, so the
    field can jump by a period under the camera without a visible change."""
    rng = random.Random(seed)
    cells = {}
    for cx in range(PERIOD):
        for cy in range(PERIOD):
            marks = []
            for _ in range(MARKS_PER_TILE):
                color, shape, low, high = v["marks"][rng.randrange(len(v["marks"]))]
                size = rng.uniform(low, high)
                half = TILE / 2 - size / 2 - 0.5
                marks.append((rng.uniform(-half, half), rng.uniform(-half, half), color, shape, size))
            cells[cx, cy] = (rng.choice(v["tiles"]), marks)
    tiles, marks = [], []
    for col in TILE_COLS:
        for row in TILE_ROWS:
            color, cell_marks = cells[col % PERIOD, row % PERIOD]
            x, y = col * TILE, row * TILE
            tiles.append(sprite("Tile%d_%d" % (col - TILE_COLS.start, row - TILE_ROWS.start), "rect", (x, y),
                                (TILE + 0.05, TILE + 0.05), color, -20))
            for i, (dx, dy, mcolor, shape, size) in enumerate(cell_marks):
                marks.append(sprite("Mark%d_%d_%d" % (col - TILE_COLS.start, row - TILE_ROWS.start, i), shape,
                                    (x + dx, y + dy), (size, size), mcolor, -19))
    return {"name": "Background", "position": [0, 0, 5],
            "components": [{"type": "TileField", "camera": "Main Camera", "period": PERIOD * TILE}],
            "children": tiles + marks}


# --- the UI ----------------------------------------------------------------------------

def life_icon(name, x, color):
    # A small plane seen from above: fuselage, wings, tail.
    return ui(name, [0, 0], [0, 0], [x, 28], [64, 72], children=[
        ui("Body", [0.5, 0], [0.5, 0], [0, 0], [14, 72], image(color, "roundedRect", 7, catches=False)),
        ui("Wings", [0.5, 0], [0.5, 0], [0, 22], [64, 14], image(color, "roundedRect", 7, catches=False)),
        ui("Tail", [0.5, 0], [0.5, 0], [0, 56], [32, 10], image(color, "roundedRect", 5, catches=False)),
    ])


def canvas(v):
    u = v["ui"]
    cls = v["classes"]
    gm = "GameManager"
    hud = stretch("HUD", children=[
        ui("Lives", [0, 0], [0, 0], [0, 0], [300, 130], children=[
            life_icon("L3", 30, u["accent"]),
            life_icon("L2", 110, u["accent"]),
            life_icon("L1", 190, u["accent"]),
        ]),
        ui("ScoreBox", [1, 0], [1, 0], [-24, 24], [250, 96], image(u["hud"], "roundedRect", 30, catches=False),
           children=[stretch("Score", text("0", 64, u["text"]))]),
    ], active=False)

    controls = stretch("Controls", children=[
        ui("LeftButton", [0, 1], [0, 1], [24, -24], [320, 180], image(u["hud"], "roundedRect", 48),
           hold_button(cls["plane"], "TurnLeft", "StopTurnLeft", "Left"),
           children=[stretch("Label", text("\u25C0  LEFT", 52, u["text"]))]),
        ui("RightButton", [1, 1], [1, 1], [-24, -24], [320, 180], image(u["hud"], "roundedRect", 48),
           hold_button(cls["plane"], "TurnRight", "StopTurnRight", "Right"),
           children=[stretch("Label", text("RIGHT  \u25B6", 52, u["text"]))]),
    ], active=False)

    tutorial = stretch("Tutorial", image(u["panel"]), {"type": cls["instructions"]}, children=[
        ui("Card", [0.5, 0], [0.5, 0], [0, 300], [640, 640], image(u["card"], "roundedRect", 40), children=[
            line("Title", 40, "HOW TO FLY", 64, u["accent"]),
            line("Line1", 170, "Hold LEFT or RIGHT to turn.", 36, u["text"]),
            line("Line2", 230, "Missiles home in on you:", 36, u["text"]),
            line("Line3", 280, "lead them into each other!", 36, u["text"]),
            line("Line4", 360, "+10 every second, +50 a missile.", 32, u["soft"]),
            line("Line5", 410, "Three lives: the fourth hit ends it.", 32, u["soft"]),
            big_button("GotItButton", [0, -40], [400, 120], u["go"], "GOT IT", "#10243E",
                       button(gm, cls["manager"], "StartAfterTutorial"), anchor=(0.5, 1), pivot=(0.5, 1)),
        ]),
    ], active=False)

    # The cards leave the middle of the screen free: the plane is there, with what hit it.
    mid = stretch("MidMenu", image(u["panel"]), children=[
        ui("Card", [0.5, 0], [0.5, 0], [0, 140], [600, 320], image(u["card"], "roundedRect", 40), children=[
            line("Title", 16, "HIT!", 72, u["danger"]),
            line("Note", 118, "You lost a life. Catch your breath.", 32, u["soft"]),
            big_button("ContinueButton", [0, -24], [420, 120], u["go"], "CONTINUE", "#10243E",
                       button(gm, cls["manager"], "PauseStart"), anchor=(0.5, 1), pivot=(0.5, 1)),
        ]),
    ], active=False)

    over = stretch("GameOver", image(u["panel"]), children=[
        ui("Card", [0.5, 0], [0.5, 0], [0, 30], [620, 560], image(u["card"], "roundedRect", 40), children=[
            # Lines as wide as the score's, inside the card, one under the other.
            line("Title", 24, "GAME OVER", 76, u["danger"], width=600),
            line("ScoreCaption", 132, "SCORE", 32, u["soft"], width=600),
            ui("Score", [0.5, 0], [0.5, 0], [0, 176], [600, 96], text("0", 76, u["text"])),
            # This variant's own best beside the high score the game reads, which other games write.
            ui("BestCaption", [0.5, 0], [0.5, 0], [-150, 276], [290, 44], text("BEST", 32, u["soft"])),
            ui("Best", [0.5, 0], [0.5, 0], [-150, 320], [290, 66], text("0", 54, u["accent"]),
               {"type": "StoredValueLabel", "key": v["record"]}),
            ui("HighScoreCaption", [0.5, 0], [0.5, 0], [150, 276], [290, 44], text("HIGH SCORE", 32, u["soft"])),
            ui("HighScore", [0.5, 0], [0.5, 0], [150, 320], [290, 66], text("0", 54, u["accent"])),
            big_button("RestartButton", [0, -30], [420, 120], u["go"], "RESTART", "#10243E",
                       button(gm, cls["manager"], "Restart1"), anchor=(0.5, 1), pivot=(0.5, 1)),
        ]),
    ], active=False)

    start = stretch("StartMenu", image(u["panel"]), children=[
        line("Title", 220, v["title"], 76, u["accent"]),
        line("Subtitle", 340, v["subtitle"], 44, u["text"]),
        line("Hint1", 760, "Steer with the two turn buttons.", 34, u["soft"]),
        line("Hint2", 810, "Dodge the homing missiles.", 34, u["soft"]),
        big_button("StartButton", [0, 900], [440, 140], u["go"], "PLAY", "#10243E",
                   button(gm, cls["manager"], "StartGame1")),
    ])

    return {"name": "Canvas",
            "components": [{"type": "UIRect", "stretch": True}] + [{"type": c} for c in v["extras"]],
            "children": [hud, controls, mid, over, tutorial, start]}


def scene(v):
    cls = v["classes"]
    return {
        "scene": "ActualScene",
        "description": v["description"],
        "objects": [
            {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Camera", "orthographic": True, "orthographicSize": CAMERA_SIZE,
                             "background": v["sky"]},
                            # The plane stays in the middle of the view; the field moves past.
                            {"type": "FollowCamera", "target": "Airplane", "offset": [0, 0, -10]}]},
            {"name": "GameManager",
             "components": [
                 {"type": cls["manager"], "L1": "Canvas/HUD/Lives/L1", "L2": "Canvas/HUD/Lives/L2",
                  "L3": "Canvas/HUD/Lives/L3", "GameOverUI": "Canvas/GameOver", "HUD": "Canvas/HUD",
                  "ControlsUI": "Canvas/Controls", "StartMenu": "Canvas/StartMenu",
                  "HighScore": "Canvas/GameOver/Card/HighScore", "Score1": "Canvas/GameOver/Card/Score",
                  "Tutorial": "Canvas/Tutorial", "MidMenu": "Canvas/MidMenu"},
                 {"type": cls["score"], "Scores": "Canvas/HUD/ScoreBox/Score"},
             ]},
            {"name": "MissileSpawner",
             "components": [{"type": cls["spawner"], "Missile1": "Missile1", "Missile2": "Missile2",
                             "Missile3": "Missile3", "player": "Airplane"}]},
            # Looked up by name while the game runs (look-ups walk the scene in order), so
            # ahead of the hundreds of background tiles.
            plane(v),
            background(v, 7),
            canvas(v),
            # The card's score, written as the round ends.
            records(score_record(v["record"], "label", label="Canvas/GameOver/Card/Score")),
        ],
        "templates": {MISSILES[i][0]: missile(v, i) for i in range(len(MISSILES))},
    }


def main():
    for filename, v in VARIANTS.items():
        write_beside(__file__, filename, scene(v))


if __name__ == "__main__":
    main()
