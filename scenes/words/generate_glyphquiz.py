#!/usr/bin/env python3
"""Writes scenes/words/glyphquiz.json, the word puzzle's scene, from the level table below.

Seven levels share one layout: a picture drawn from shapes on a card, the answer row
(slots 0.75 apart, the cursor at the first one), twelve letter tiles "1".."12" on their
home slots in two rows of six, and the check button. The answer of a level lists tile
names. No word repeats a letter and every letter of the word is on exactly one tile, so
a row that reads the word is always the right one; the script refuses a level otherwise.

    python3 scenes/words/generate_glyphquiz.py        # rewrites glyphquiz.json beside it
"""
import json
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from scene_kit import label as kit_label, obj, rect, sprite as kit_sprite, stretch  # noqa: E402

# --- layout (world units; the camera shows 5.4 x 9.6, 133.3 pixels a unit) -----------
CAMERA_SIZE = 4.8          # half the view height
SLOT_SPACING = 0.75        # the answer row's slot spacing, fixed by the game's rules
TILE = 0.7                 # tile edge; below the slot spacing so placed tiles never overlap
HOME_SPACING_X = 0.85
HOME_ROWS_Y = (-1.2, -2.1)
ANSWER_Y = 0.1
CARD_Y = 2.05
CARD_SIZE = (3.8, 2.75)
CAPTION_Y = 3.72
CHECK_Y = -3.4
CHECK_SIZE = (2.6, 0.85)

NAVY = "#3D5A80"
TEAL = "#2A9D8F"
CORAL = "#E76F51"
CREAM = "#FFFDF7"

# word, the twelve tile letters in tile order "1".."12", the picture's card colour
LEVELS = [
    ("SUN", "OMNEASKTUBDP", "#BDE0FE"),
    ("CAT", "LTOERCMISANB", "#E9F5DB"),
    ("FISH", "AHOLFRETSNIM", "#A8DADC"),
    ("BOAT", "ERBKOMLTSAND", "#D7EEF8"),
    ("HOUSE", "ADUMSHKRTOEB", "#CAF0F8"),
    ("CROWN", "KWAOTCESRINL", "#EDE4F7"),
    ("ROCKET", "KEMACRSTOLBN", "#1D3557"),
]


def r(v):
    return round(v, 3)


def sprite(name, shape, pos, size, color, order, rot=0, points=None, radius=None):
    """A shape placed in the level: the kit's sprite on an object, numbers rounded."""
    extra = {}
    if points is not None:
        extra["points"] = [[r(x), r(y)] for x, y in points]
    if radius is not None:
        extra["cornerRadius"] = radius
    placed = obj(name, [r(pos[0]), r(pos[1]), 0],
                 [kit_sprite(shape, [r(size[0]), r(size[1])], color, order, **extra)])
    if rot:
        placed["rotation"] = rot
    return placed


def text(name, pos, value, size, color, order):
    return obj(name, [r(pos[0]), r(pos[1]), 0],
               [dict(kit_label(value, size, color), sortingOrder=order)])


def group(name, pos, children, rot=0):
    # A bare parent: no components, so not the kit's object.
    placed = {"name": name, "position": [r(pos[0]), r(pos[1]), 0], "children": children}
    if rot:
        placed["rotation"] = rot
    return placed


# --- pictures (local units, centred on the card) --------------------------------------
def cloud(name, x, y):
    white = "#FFFFFF"
    return group(name, (x, y), [
        sprite("Puff1", "circle", (-0.18, 0), (0.34, 0.28), white, 1),
        sprite("Puff2", "circle", (0.02, 0.08), (0.4, 0.36), white, 1),
        sprite("Puff3", "circle", (0.22, 0), (0.32, 0.26), white, 1),
    ])


def arc(cx, cy, radius, start, end, step=10):
    n = int(abs(end - start) / step)
    return [(cx + radius * math.cos(math.radians(start + (end - start) * i / n)),
             cy + radius * math.sin(math.radians(start + (end - start) * i / n))) for i in range(n + 1)]


def sun():
    brown = "#5A3E2B"
    rays = []
    for i in range(12):
        a = 30 * i
        rays.append(sprite("Ray%d" % (i + 1), "triangle",
                           (0.88 * math.cos(math.radians(a)), 0.88 * math.sin(math.radians(a))),
                           (0.26, 0.34), "#F8961E", 1, rot=a - 90))
    smile = arc(0, 0, 0.36, 200, 340) + arc(0, 0.05, 0.27, 340, 200)
    return rays + [
        sprite("Disc", "circle", (0, 0), (1.35, 1.35), "#FFD23F", 2),
        sprite("EyeLeft", "circle", (-0.22, 0.16), (0.14, 0.18), brown, 3),
        sprite("EyeRight", "circle", (0.22, 0.16), (0.14, 0.18), brown, 3),
        sprite("Smile", "polygon", (0, 0), (1, 1), brown, 3, points=smile),
        sprite("CheekLeft", "circle", (-0.4, -0.06), (0.16, 0.1), "#F4978E", 3),
        sprite("CheekRight", "circle", (0.4, -0.06), (0.16, 0.1), "#F4978E", 3),
        cloud("CloudLeft", -1.4, 0.9),
        cloud("CloudRight", 1.4, -0.9),
    ]


def cat():
    fur, dark, ink = "#F4A259", "#D9773A", "#2B2D42"
    parts = []
    for side, sx in (("Left", -1), ("Right", 1)):
        parts += [
            sprite("Ear" + side, "triangle", (0.5 * sx, 0.66), (0.55, 0.62), fur, 1, rot=-18 * sx),
            sprite("InnerEar" + side, "triangle", (0.49 * sx, 0.62), (0.3, 0.36), "#F7C6C7", 2,
                   rot=-18 * sx),
            sprite("Eye" + side, "circle", (0.33 * sx, 0.04), (0.3, 0.32), "#FFFFFF", 4),
            sprite("Pupil" + side, "circle", (0.33 * sx, 0.03), (0.11, 0.24), ink, 5),
            sprite("Muzzle" + side, "circle", (0.12 * sx, -0.34), (0.28, 0.22), "#FFF1E6", 4),
            sprite("WhiskerTop" + side, "rect", (0.62 * sx, -0.28), (0.55, 0.03), ink, 5,
                   rot=-8 * sx),
            sprite("WhiskerBottom" + side, "rect", (0.62 * sx, -0.4), (0.55, 0.03), ink, 5,
                   rot=6 * sx),
        ]
    parts += [
        sprite("Head", "circle", (0, -0.1), (1.6, 1.35), fur, 3),
        sprite("Stripe1", "rect", (-0.15, 0.44), (0.08, 0.2), dark, 4),
        sprite("Stripe2", "rect", (0, 0.47), (0.08, 0.22), dark, 4),
        sprite("Stripe3", "rect", (0.15, 0.44), (0.08, 0.2), dark, 4),
        sprite("Nose", "triangle", (0, -0.22), (0.2, 0.14), "#E56B6F", 5, rot=180),
    ]
    return parts


def fish():
    orange, red, white, ink = "#F4A261", CORAL, "#FFFFFF", "#1D3557"
    return [
        sprite("Tail", "triangle", (-0.95, 0), (0.8, 0.7), red, 1, rot=-90),
        sprite("FinTop", "triangle", (0.1, 0.62), (0.6, 0.42), red, 1, rot=-20),
        sprite("FinBottom", "triangle", (0.2, -0.58), (0.4, 0.3), red, 1, rot=200),
        sprite("Body", "circle", (0.15, 0), (1.9, 1.15), orange, 2),
        sprite("StripeBack", "roundedRect", (-0.3, 0), (0.16, 0.92), white, 3, radius=0.07),
        sprite("StripeFront", "roundedRect", (0.22, 0), (0.16, 1.08), white, 3, radius=0.07),
        sprite("Eye", "circle", (0.68, 0.14), (0.3, 0.3), white, 4),
        sprite("Pupil", "circle", (0.72, 0.14), (0.14, 0.14), ink, 5),
        sprite("Bubble1", "circle", (1.3, 0.5), (0.16, 0.16), "#F1FAEECC", 1),
        sprite("Bubble2", "circle", (1.45, 0.8), (0.12, 0.12), "#F1FAEECC", 1),
        sprite("Bubble3", "circle", (1.35, 1.05), (0.08, 0.08), "#F1FAEECC", 1),
    ]


def boat():
    wood, sail, water = "#8D5B3A", "#FFFFFF", "#48CAE4"
    waves = [sprite("Wave%d" % (i + 1), "circle", (-1.5 + 0.5 * i, -0.86), (0.56, 0.3), water, 1)
             for i in range(7)]
    return [cloud("Cloud", -1.25, 0.85)] + waves + [
        sprite("Sea", "roundedRect", (0, -1.08), (3.6, 0.42), water, 1, radius=0.12),
        sprite("Mast", "rect", (0, 0.28), (0.08, 1.42), "#6D4C41", 2),
        sprite("Flag", "polygon", (0, 0), (1, 1), CORAL, 2,
               points=[(0.04, 0.99), (0.04, 1.17), (0.34, 1.08)]),
        sprite("MainSail", "polygon", (0, 0), (1, 1), sail, 3,
               points=[(0.09, -0.32), (0.09, 0.94), (0.88, -0.32)]),
        sprite("Jib", "polygon", (0, 0), (1, 1), "#F1FAEE", 3,
               points=[(-0.09, -0.32), (-0.09, 0.78), (-0.72, -0.32)]),
        sprite("Hull", "polygon", (0, 0), (1, 1), wood, 4,
               points=[(-1.1, -0.42), (1.1, -0.42), (0.78, -0.92), (-0.78, -0.92)]),
        sprite("HullStripe", "rect", (0, -0.55), (2.0, 0.07), "#F2CC8F", 5),
        sprite("PortholeLeft", "circle", (-0.4, -0.72), (0.14, 0.14), "#F1FAEE", 5),
        sprite("PortholeRight", "circle", (0.4, -0.72), (0.14, 0.14), "#F1FAEE", 5),
    ]


def house():
    glass, frame, wood = "#8ECAE6", "#FFFFFF", "#6D4C41"
    parts = [
        sprite("Grass", "roundedRect", (0, -1.1), (3.4, 0.3), "#90BE6D", 1, radius=0.12),
        sprite("Chimney", "rect", (0.5, 0.75), (0.25, 0.5), wood, 1),
        sprite("Walls", "rect", (0, -0.38), (1.7, 1.15), "#F2CC8F", 2),
        sprite("Roof", "triangle", (0, 0.62), (2.1, 0.9), "#C1121F", 3),
        sprite("Door", "roundedRect", (0, -0.6), (0.42, 0.7), wood, 4, radius=0.08),
        sprite("Knob", "circle", (0.12, -0.62), (0.06, 0.06), "#FFD166", 5),
        sprite("AtticWindow", "circle", (0, 0.42), (0.3, 0.3), glass, 4),
    ]
    for side, sx in (("Left", -1), ("Right", 1)):
        parts += [
            sprite("Window" + side, "rect", (0.52 * sx, -0.25), (0.38, 0.38), glass, 4),
            sprite("BarAcross" + side, "rect", (0.52 * sx, -0.25), (0.38, 0.04), frame, 5),
            sprite("BarDown" + side, "rect", (0.52 * sx, -0.25), (0.04, 0.38), frame, 5),
        ]
    return parts


def crown():
    gold, shade = "#F6C646", "#E09F1F"
    body = [(-1.05, -0.3), (1.05, -0.3), (1.12, 0.62), (0.56, 0.08), (0, 0.8), (-0.56, 0.08),
            (-1.12, 0.62)]
    parts = [sprite("Body", "polygon", (0, 0), (1, 1), gold, 2, points=body),
             sprite("Band", "roundedRect", (0, -0.5), (2.2, 0.46), shade, 3, radius=0.08)]
    for i, (x, y) in enumerate([(-1.12, 0.62), (0, 0.8), (1.12, 0.62)]):
        parts.append(sprite("Tip%d" % (i + 1), "circle", (x, y + 0.06), (0.24, 0.24), gold, 3))
    for i, (x, c) in enumerate([(-0.7, "#2A9D8F"), (0, "#E63946"), (0.7, "#457B9D")]):
        parts.append(sprite("Gem%d" % (i + 1), "circle", (x, -0.5), (0.26, 0.26), c, 4))
    parts.append(sprite("Shine", "polygon", (0, 0), (1, 1), "#FFF3B0", 3,
                        points=[(-0.9, -0.2), (-0.78, -0.2), (-0.95, 0.42), (-1.0, 0.35)]))
    return parts


def rocket():
    red, white = "#E63946", "#F1FAEE"
    stars = [(1.2, 0.9), (1.55, 0.3), (-1.5, -0.2), (1.3, -0.9), (-1.15, -1.0), (0.85, 1.15),
             (-0.6, 1.1), (1.6, -0.45), (-1.6, 0.45)]
    parts = [sprite("Star%d" % (i + 1), "circle", p, (0.07, 0.07), white, 1)
             for i, p in enumerate(stars)]
    parts += [
        sprite("Moon", "circle", (-1.3, 0.8), (0.45, 0.45), white, 1),
        sprite("MoonShadow", "circle", (-1.18, 0.88), (0.4, 0.4), "#1D3557", 2),
    ]
    ship = [
        sprite("Flame", "triangle", (0, -0.98), (0.42, 0.55), "#F77F00", 1, rot=180),
        sprite("FlameCore", "triangle", (0, -0.92), (0.22, 0.32), "#FCBF49", 2, rot=180),
        sprite("FinLeft", "polygon", (0, 0), (1, 1), red, 2,
               points=[(-0.28, -0.2), (-0.62, -0.8), (-0.28, -0.7)]),
        sprite("FinRight", "polygon", (0, 0), (1, 1), red, 2,
               points=[(0.28, -0.2), (0.28, -0.7), (0.62, -0.8)]),
        sprite("Body", "roundedRect", (0, -0.05), (0.62, 1.5), white, 3, radius=0.25),
        sprite("Nose", "triangle", (0, 0.85), (0.62, 0.55), red, 4),
        sprite("Band", "rect", (0, -0.45), (0.62, 0.08), red, 4),
        sprite("WindowRim", "circle", (0, 0.22), (0.44, 0.44), "#A8DADC", 4),
        sprite("Window", "circle", (0, 0.22), (0.32, 0.32), "#457B9D", 5),
    ]
    return parts + [group("Ship", (0.15, 0), ship, rot=-18)]


PICTURES = {"SUN": sun, "CAT": cat, "FISH": fish, "BOAT": boat, "HOUSE": house, "CROWN": crown,
            "ROCKET": rocket}


# --- a level ---------------------------------------------------------------------------
def home_position(tile):  # tile 1..12
    row, col = divmod(tile - 1, 6)
    return (HOME_SPACING_X * (col - 2.5), HOME_ROWS_Y[row])


def level_faults(word, letters):
    """What makes a level unfair or unsolvable: a word that repeats a letter (its two tiles
    would read alike, yet only one order is accepted), a letter of the word on no tile or on
    more than one, a tile row that is not twelve capital letters."""
    faults = []
    if not 3 <= len(word) <= 6:
        faults.append("the word has %d letters; the answer row holds 3 to 6" % len(word))
    if len(letters) != 12 or not letters.isalpha() or not letters.isupper():
        faults.append("the tiles must show twelve capital letters, not %r" % letters)
    for ch in sorted(set(word)):
        if word.count(ch) > 1:
            faults.append("%s repeats the letter %s" % (word, ch))
        if letters.count(ch) != 1:
            faults.append("%s is on %d tiles; the word needs it on exactly one" %
                          (ch, letters.count(ch)))
    return faults


def check_levels(levels):
    faults = ["%s: %s" % (word, f) for word, letters, _ in levels
              for f in level_faults(word, letters)]
    faults += ["%s has no picture" % word for word, _, _ in levels if word not in PICTURES]
    if len(levels) != 7:
        faults.append("the puzzle has seven levels, not %d" % len(levels))
    if faults:
        raise SystemExit("refusing to write the scene:\n  " + "\n  ".join(faults))


def answer_code(word, letters):
    """Tile names that spell the word: each letter's one tile."""
    return [str(letters.index(ch) + 1) for ch in word]


def level(number, word, letters, card):
    path = "Level%d" % number
    first_slot = -SLOT_SPACING * (len(word) - 1) / 2
    slots = [sprite("Slot%d" % (i + 1), "roundedRect", (first_slot + SLOT_SPACING * i, 0),
                    (TILE, TILE), "#E0CFA9", 1, radius=0.12) for i in range(len(word))]
    slots.append({"name": "Cursor", "position": [r(first_slot), 0, 0]})
    homes = [sprite("Home%d" % t, "roundedRect", home_position(t), (TILE + 0.04, TILE + 0.04),
                    "#EADFC8", 1, radius=0.14) for t in range(1, 13)]
    tiles = []
    for t in range(1, 13):
        x, y = home_position(t)
        tiles.append(obj(str(t), [r(x), r(y), 0], [
            {"type": "BoxCollider2D", "size": [TILE, TILE]},
            {"type": "SpriteRenderer", "shape": "roundedRect", "size": [TILE, TILE],
             "color": NAVY, "cornerRadius": 0.14, "sortingOrder": 5}], children=[
            sprite("Face", "roundedRect", (0, 0.02), (TILE - 0.08, TILE - 0.1), CREAM, 6,
                   radius=0.1),
            text("Letter", (0, 0.0), letters[t - 1], 0.54, NAVY, 7),
        ]))
    check = obj("CheckLevelButton", [0, CHECK_Y, 0], [
        {"type": "BoxCollider2D", "size": list(CHECK_SIZE)},
        {"type": "SpriteRenderer", "shape": "roundedRect", "size": list(CHECK_SIZE),
         "color": TEAL, "cornerRadius": 0.3, "sortingOrder": 5}], children=[
        sprite("Shadow", "roundedRect", (0, -0.07), CHECK_SIZE, "#1F7168", 4, radius=0.3),
        text("Label", (0, 0), "CHECK", 0.46, "#FFFFFF", 7),
    ])
    caption_color = NAVY
    components = [{
        "type": "CreateWords",
        **{"Position%d" % t: "%s/LetterRow/Home%d" % (path, t) for t in range(1, 13)},
        "WordLength1": path + "/AnswerRow/Cursor",
        "WinCode1": answer_code(word, letters),
        "LevelFinishUI": "Canvas/LevelFinished",
    }]
    return obj(path, components=components, active=False, children=[
        text("Caption", (0, CAPTION_Y), "Level %d of 7" % number, 0.4, caption_color, 1),
        sprite("Card", "roundedRect", (0, CARD_Y), CARD_SIZE, card, 0, radius=0.25),
        group("Picture", (0, CARD_Y), PICTURES[word]()),
        group("AnswerRow", (0, ANSWER_Y), slots),
        group("LetterRow", (0, 0), homes),
    ] + tiles + [check])


# --- screen-space panels (pixels of the 720 x 1280 screen, y down) ---------------------
TOP = [0.5, 0]  # anchor and pivot of a panel's row: centred, measured from the top


def screen_label(name, value, size, color, y, height=80, width=660):
    return obj(name, components=[rect(TOP, TOP, [0, y], [width, height]),
                                 kit_label(value, size, color)])


def button(name, caption, handler, color, size, position=(0, 0), anchor=TOP, pivot=TOP,
           radius=30, font=48):
    return obj(name, components=[
        rect(list(anchor), list(pivot), list(position), list(size)),
        {"type": "UIImage", "color": color, "shape": "roundedRect", "cornerRadius": radius},
        {"type": "Button", "onClick": {"target": "GameManagerPi", "component": "GameManagerX",
                                       "handler": handler}}],
        children=[obj("Label", components=[stretch(), kit_label(caption, font, "#FFFFFF")])])


def panel_button(name, caption, handler, color, y, size=(320, 104)):
    # Panel buttons sit over the picture card, where no tile or check collider lies.
    return button(name, caption, handler, color, size, position=(0, y))


def card_panel(name, title, title_color, lines, btn, cover_name=None):
    """A dimmed screen with a card over the picture; the answer row stays visible. With a
    cover, taps anywhere on the panel reach no tile under it."""
    children = [screen_label("Title", title, 64, title_color, 30, 90, 560)]
    for i, line in enumerate(lines):
        children.append(screen_label("Line%d" % (i + 1), line, 32, NAVY, 126 + 46 * i, 46, 560))
    children.append(btn)
    card = obj("Card", components=[
        rect(TOP, TOP, [0, 168], [600, 392]),
        {"type": "UIImage", "color": CREAM, "shape": "roundedRect", "cornerRadius": 36}],
        children=children)
    panel = obj(name, components=[stretch(), {"type": "UIImage", "color": "#00000066"}],
                children=[card], active=False)
    if cover_name:
        panel["children"].append(cover(cover_name))
    return panel


def cover(name):
    """A world collider over the whole view, nearer the camera than any tile, shown and
    hidden with its panel: taps on the panel hit it, not the level under it."""
    view = (2 * CAMERA_SIZE * 720 / 1280, 2 * CAMERA_SIZE)
    return obj(name, [0, 0, -1], [{"type": "BoxCollider2D", "size": [r(view[0]), r(view[1])]}])


def canvas():
    title = obj("Title", components=[
        rect([1, 0.5], [1, 0.5], [-28, 0], [400, 80]),
        dict(kit_label("Glyphquiz", 48, "#FFD166"), alignment="right")])
    # Left, clear of the close control of a full-screen ad (top right).
    restart = button("RestartButton", "Restart", "Restart", CORAL, (190, 68), position=(20, 0),
                     anchor=(0, 0.5), pivot=(0, 0.5), radius=24, font=34)
    controls = obj("Controls", components=[
        rect(TOP, TOP, [0, 0], [720, 100]),
        {"type": "UIImage", "color": NAVY, "raycastTarget": False}], children=[title, restart])
    finished = card_panel("LevelFinished", "Well done!", TEAL,
                          ["You spelled the word!"],
                          panel_button("NextButton", "Next", "NextLevel", TEAL, 258),
                          cover_name="FinishedCover")
    incorrect = card_panel("IncorrectAnswer", "Not quite!", CORAL,
                           ["Tap the last letter to take it back,", "then try another one."],
                           panel_button("CloseButton", "Try again", "IncorrectAnswerDisable", CORAL,
                                        258, size=(340, 104)))
    thanks = obj("ThankYou", components=[stretch(), {"type": "UIImage", "color": TEAL}],
                 active=False, children=[
                     screen_label("Title", "Thank you!", 96, "#FFD166", 280, 120),
                     # GameManagerX writes how many words were solved here.
                     screen_label("Solved", "", 64, "#FFFFFF", 420, 84),
                     screen_label("Words", "  ".join(word for word, _, _ in LEVELS), 34, "#D8F3DC",
                                  516, 100),
                     panel_button("PlayAgainButton", "Play again", "Restart", CORAL, 680,
                                  size=(380, 110)),
                     cover("ThankYouCover"),
                 ])
    menu = obj("MainMenu", components=[stretch(), {"type": "UIImage", "color": NAVY}], children=[
        screen_label("Title", "Glyphquiz", 104, "#FFD166", 150, 130),
        screen_label("Line1", "Look at the picture and tap", 36, "#FFFFFF", 300, 50),
        screen_label("Line2", "its letters to spell the word.", 36, "#FFFFFF", 350, 50),
        panel_button("PlayButton", "Play", "Play", CORAL, 430, size=(320, 110)),
        screen_label("Footer", "Seven pictures, seven words", 30, "#A8DADC", 1120, 50),
        cover("StartCover"),
    ])
    return obj("Canvas", components=[stretch()],
               children=[controls, finished, incorrect, thanks, menu])


def scene():
    check_levels(LEVELS)
    levels = [level(i + 1, w, letters, card) for i, (w, letters, card) in enumerate(LEVELS)]
    manager = obj("GameManagerPi", components=[{
        "type": "GameManagerX", "LevelFinishUI": "Canvas/LevelFinished",
        "ThankYouUI": "Canvas/ThankYou", "ControlsUI": "Canvas/Controls",
        "MainMenuUI": "Canvas/MainMenu", "IncorrectAnswerUI": "Canvas/IncorrectAnswer",
        "SolvedText": "Canvas/ThankYou/Solved"}])
    level_manager = obj("LevelManager", components=[dict(
        {"type": "LevelManagerL"}, **{"L%d" % (i + 1): "Level%d" % (i + 1) for i in range(7)})])
    camera = obj("Main Camera", [0, 0, -10], [{"type": "Camera", "orthographic": True,
                                               "orthographicSize": CAMERA_SIZE,
                                               "background": "#FDF1D6"}], tag="MainCamera")
    # The furthest the player got: the words solved when the thank-you panel shows ("7 of 7
    # words"), kept after the game clears "Levels" for the next round.
    records = obj("Records", components=[{
        "type": "ScoreRecord", "key": "best.words", "over": "Canvas/ThankYou",
        "measures": "label", "label": "Canvas/ThankYou/Solved"}])
    # Played with keys: the arrows pick a tile or CHECK, Space taps it. Last, over the panels.
    cursor = obj("KeyCursor", components=[{
        "type": "KeyCursor", "targets": [str(k) for k in range(1, 13)] + ["CheckLevelButton"]}])
    return {"scene": "Glyphquiz",
            "description": "The word puzzle: spell the pictured word with letter tiles, seven "
                           "levels. Generated by generate_glyphquiz.py; edit that and rerun it.",
            "objects": [camera, manager, level_manager, records] + levels + [canvas(), cursor]}


# --- output: one object per line block, components inline -------------------------------
def dump(obj, indent=0):
    pad = "  " * indent
    if isinstance(obj, dict) and ("children" in obj or "objects" in obj):
        inner = []
        for k, v in obj.items():
            if k in ("children", "objects"):
                items = ",\n".join(dump(c, indent + 2) for c in v)
                inner.append('%s  "%s": [\n%s\n%s  ]' % (pad, k, items, pad))
            else:
                inner.append("%s  %s: %s" % (pad, json.dumps(k), json.dumps(v)))
        return "%s{\n%s\n%s}" % (pad, ",\n".join(inner), pad)
    return pad + json.dumps(obj)


if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "glyphquiz.json")
    with open(out, "w") as f:
        f.write(dump(scene()) + "\n")
    print("wrote", out)
