#!/usr/bin/env python3
"""Writes the ball catcher's scenes beside this script: the start screen (build index 0)
and one scene per row of LEVELS (build indices 1..N), plus builds/balls.json.

Every level shares one layout: a lit floor that drains the life bar when a ball lands on
it, the catcher (a basket whose trigger counts the balls it takes in), the hidden ball
that every drop copies, and the canvas: heads-up display (level number, coins, catch
count, best, life bar, target), the catcher's slider, the tutorial, win and lose panels.

    python3 scenes/balls/generate_levels.py      # rewrites the scenes and the build
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from scene_kit import write_json  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))

# --- world (units; the orthographic camera shows 7.2 x 12.8) --------------------------
DROP_MIN_X, DROP_MAX_X = -2.56, 1.81    # where balls start; the slider spans the same
VIEW_X = (DROP_MIN_X + DROP_MAX_X) / 2  # camera centred on the drop range
# World units a second the held arrows slide the basket: the whole way across in under a
# second, so a ball is reached from anywhere before it lands, and slow enough to stop on.
ARROW_SPEED = 5.0
BALL_Y = 6.0                            # the drop height
BALL_SIZE = 0.45
CATCHER_Y = -3.0
WALL = 0.1                              # the basket's wall thickness
FLOOR_TOP = -3.6
BALL_MESH = "sphere"
BEST_KEY = "best.balls"                # the records' best round, beside the shared "HighScore"

# --- level table: ball colour, floor colour, sky, seconds between balls, balls to catch,
# basket width, coins the level is worth; the first level opens with the tutorial.
# A basket left resting anywhere takes in about a third of the balls, so its ten
# misses come well before the target: only a player who follows the balls gets there.
# Later levels drop faster into a narrower basket and ask for more. -------------------------
LEVELS = [
    ("#FF6B6B", "#6BBF59", "#8ECAE6", 1.6, 19, 1.3, 10),
    ("#FFD166", "#52A447", "#90BEDE", 1.4, 20, 1.25, 15),
    ("#06D6A0", "#C9A66B", "#A2D2FF", 1.25, 21, 1.2, 20),
    ("#EF476F", "#8D99AE", "#BDB2FF", 1.1, 22, 1.15, 25),
    ("#118AB2", "#E9C46A", "#FFC8DD", 0.95, 23, 1.1, 30),
    ("#F78C6B", "#2A9D8F", "#CDB4DB", 0.85, 25, 1.0, 40),
]
TUTORIAL_SECONDS = 3

WHITE = "#FFFFFF"
INK = "#23395B"
PANEL = [0.08, 0.11, 0.2, 0.82]
# The win and lose panels hide the level whole: through a see-through one the basket,
# which stands just above their buttons, showed as if it stuck out over them.
END_PANEL = [0.08, 0.11, 0.2, 1]


def ui(name, y, size, components=(), children=(), x=0, active=True):
    obj = {"name": name,
           "components": [{"type": "UIRect", "anchor": [0.5, 0], "pivot": [0.5, 0],
                           "position": [x, y], "size": list(size)}] + list(components)}
    if children:
        obj["children"] = list(children)
    if not active:
        obj["active"] = False
    return obj


def text(name, y, size, value, font, color=WHITE, x=0, align=None):
    label = {"type": "TextLabel", "text": value, "fontSize": font, "color": color}
    if align:
        label["alignment"] = align
    return ui(name, y, size, [label], x=x)


def copied(label_object, source):
    """The label shows the text of the label at `source`."""
    label_object["components"].append({"type": "CopiedLabel", "source": source})
    return label_object


def button(name, y, label, color, handler):
    return ui(name, y, (440, 130), [
        {"type": "UIImage", "color": color, "shape": "roundedRect", "cornerRadius": 40},
        {"type": "Button", "onClick": {"target": "UIManager", "component": "UIManager",
                                       "handler": handler}}],
        [{"name": "Label", "components": [{"type": "UIRect", "stretch": True},
                                          {"type": "TextLabel", "text": label, "fontSize": 56,
                                           "color": WHITE}]}])


def panel(name, children, active=False, color=PANEL, blocks=True):
    image = {"type": "UIImage", "color": color}
    if not blocks:
        image["raycastTarget"] = False
    obj = {"name": name, "components": [{"type": "UIRect", "stretch": True}, image],
           "children": children}
    if not active:
        obj["active"] = False
    return obj


def mesh(name, pos, scale, color, shape="cube", extra=(), children=(), tag=None, active=True):
    obj = {"name": name, "position": [round(v, 3) for v in pos],
           "scale": [round(v, 3) for v in scale],
           "components": [{"type": "MeshRenderer", "mesh": shape, "color": color}] + list(extra)}
    if tag:
        obj["tag"] = tag
    if children:
        obj["children"] = list(children)
    if not active:
        obj["active"] = False
    return obj


def camera(sky):
    return {"name": "Main Camera", "tag": "MainCamera", "position": [VIEW_X, 1.4, -20],
            "rotation": [8, 0, 0],
            "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 6.4,
                            "nearClip": 0.3, "farClip": 100, "background": sky}]}


def floor(color, extra=()):
    # Wide and deep enough that every ball that misses the catcher lands on it.
    return mesh("Ground", (VIEW_X, FLOOR_TOP - 2.2, 0), (9, 4.4, 5), color,
                extra=[{"type": "BoxCollider"}] + list(extra))


def basket(width, name="Catcher", extra=(), x=VIEW_X):
    # The trigger sits inside the rim, so a ball counts once it is in the basket.
    rim = "#5B3A29"
    wall_x = (width - WALL) / 2
    walls = [
        mesh("Bottom", (0, -0.3, 0), (width, 0.16, 1.4), rim),
        mesh("LeftWall", (-wall_x, 0.05, 0), (WALL, 0.7, 1.4), "#7A4E36"),
        mesh("RightWall", (wall_x, 0.05, 0), (WALL, 0.7, 1.4), "#7A4E36"),
        mesh("BackWall", (0, 0.05, 0.63), (width, 0.7, WALL), "#8B5E3C"),
    ]
    return {"name": name, "position": [round(x, 3), CATCHER_Y, 0],
            "components": [{"type": "BoxCollider", "isTrigger": True,
                            "size": [round(width - 2 * WALL - 0.02, 3), 0.5, 1.2]}]
            + list(extra), "children": walls}


def best_line():
    return ui("Best", 644, (600, 46), [{"type": "TextLabel", "text": "", "fontSize": 38, "color": "#FFD166"},
                                       {"type": "StoredValueLabel", "key": BEST_KEY, "prefix": "Best "}])


def level_scene(number, ball_color, floor_color, sky, delay, target, width, coins, total):
    tutorial = number == 1
    hud = panel("HUD", [
        text("LevelNo", 36, (300, 70), "1", 52, INK, x=-190),
        text("LevelCaption", 96, (300, 40), "LEVEL", 28, INK, x=-190),
        ui("CoinIcon", 44, (54, 54), [{"type": "UIImage", "color": "#FFC43D", "shape": "circle"}],
           x=170),
        text("Coins", 36, (160, 70), str(coins), 48, INK, x=270),
        text("Score", 150, (400, 150), "0", 130, WHITE),
        text("Target", 300, (500, 50), "Catch %d balls" % target, 38, INK),
        text("HighScore", 350, (500, 46), "HighScore 0", 34, INK),
        ui("LifeBar", 410, (520, 34), [{"type": "Slider", "minValue": 0, "maxValue": 100,
                                        "value": 100, "interactable": False,
                                        "backgroundColor": [0.2, 0.2, 0.25, 0.6],
                                        "fillColor": "#EF476F",
                                        "handleColor": [1, 1, 1, 0]}]),
    ], active=True, color=[0, 0, 0, 0])
    canvas_children = [
        hud,
        ui("Controller", 1120, (640, 80), [{"type": "Slider", "minValue": DROP_MIN_X,
                                             "maxValue": DROP_MAX_X, "value": VIEW_X,
                                             "arrowSpeed": ARROW_SPEED,
                                             "backgroundColor": [1, 1, 1, 0.45],
                                             "fillColor": [1, 1, 1, 0.45],
                                             "handleColor": "#FFB703"}]),
        panel("Tutorial", [
            text("Title", 200, (640, 100), "Get ready!", 84),
            text("Timer", 320, (400, 240), str(TUTORIAL_SECONDS), 220, "#FFD166"),
            text("Hint", 580, (640, 140), "Slide to move the basket.\nCatch %d balls!" % target,
                 44),
        # Balls fall during the countdown, so the slider stays in reach under it.
        ], color=[0.08, 0.11, 0.2, 0.55], blocks=False),
        panel("Win", [
            text("Title", 260, (640, 110), "Level complete!", 80, "#FFD166"),
            text("Caption", 430, (600, 50), "Balls caught", 40),
            text("Caught", 490, (400, 150), "0", 130),
            best_line(),
            button("NextButton", 760, "Next", "#06D6A0", "Next"),
        ], color=END_PANEL),
        panel("Lose", [
            text("Title", 260, (640, 110), "Out of lives", 80, "#EF476F"),
            text("Caption", 430, (600, 50), "Balls caught", 40),
            # The round's catches, as the HUD's score shows them.
            copied(text("Caught", 490, (400, 150), "0", 130), "Canvas/HUD/Score"),
            best_line(),
            text("CoinsWon", 700, (600, 50), "+%d coins" % coins, 42, "#FFC43D"),
            button("AgainButton", 760, "Again", "#F78C6B", "Again"),
        ], color=END_PANEL),
    ]
    ball = mesh("Ball", (VIEW_X, BALL_Y, 0), (BALL_SIZE,) * 3, ball_color, BALL_MESH,
                extra=[{"type": "Rigidbody", "mass": 1}, {"type": "SphereCollider"},
                       {"type": "BallController"}, {"type": "OutOfPlayRemover", "margin": 2}],
                tag="ball", active=False)
    ui_manager = {"type": "UIManager", "HUD": "Canvas/HUD", "Win": "Canvas/Win",
                  "Lose": "Canvas/Lose", "Tutorial": "Canvas/Tutorial", "totalLevels": total,
                  "coinCount": coins, "levelNoCount": "Canvas/HUD/LevelNo",
                  "timerCount": "Canvas/Tutorial/Timer", "coinText": "Canvas/HUD/Coins",
                  "tutorialOn": tutorial, "tutorialTimerValue": TUTORIAL_SECONDS if tutorial else 0}
    return {
        "scene": "Level%d" % number,
        "description": "Ball catcher, level %d: catch %d balls before the life bar runs out."
                       % (number, target),
        "objects": [
            camera(sky),
            {"name": "UIManager", "components": [ui_manager]},
            {"name": "GameManager",
             "components": [{"type": "GameManager", "player": "Catcher",
                             "Controller": "Canvas/Controller", "ball": "Ball",
                             "ballDelay": delay, "HighScore": "Canvas/HUD/HighScore"},
                            {"type": "CatchTarget", "target": target}]},
            floor(floor_color, [{"type": "GameOver", "_gameOver": "Canvas/HUD/LifeBar"}]),
            basket(width, extra=[{"type": "CheckCollosion", "s1": "Canvas/HUD/Score",
                           "s2": "Canvas/Win/Caught"}]),
            ball,
            # The most balls caught in one round, whichever panel ends it, under a key of the
            # records' own: the shared "HighScore" is kept by other games too.
            {"name": "Records", "components": [
                {"type": "ScoreRecord", "key": BEST_KEY, "over": "Canvas/" + end, "measures": "label",
                 "label": "Canvas/HUD/Score"} for end in ("Win", "Lose")]},
            {"name": "Canvas", "components": [{"type": "UIRect", "stretch": True}],
             "children": canvas_children},
        ],
    }


def entry_scene(total):
    colors = [row[0] for row in LEVELS]
    decor = [mesh("Ball%d" % i, (VIEW_X - 2 + i * 0.8, -1.2 + (i % 3) * 0.9, 0), (BALL_SIZE,) * 3,
                  c, BALL_MESH) for i, c in enumerate(colors)]
    return {
        "scene": "Start",
        "description": "The ball catcher's start screen: Play opens the level the player is on.",
        "objects": [
            camera("#8ECAE6"),
            {"name": "Session", "components": [{"type": "Singleton"}]},
            {"name": "UIManager", "components": [{"type": "UIManager", "totalLevels": total}]},
            floor("#6BBF59"),
            {"name": "Decor", "children": decor},
            basket(LEVELS[0][5]),
            {"name": "Canvas", "components": [{"type": "UIRect", "stretch": True}],
             "children": [
                 text("Title", 150, (680, 130), "Ball Catcher", 104, INK),
                 text("Subtitle", 290, (640, 60), "Catch the falling balls", 44, INK),
                 button("PlayButton", 980, "Play", "#06D6A0", "Play"),
             ]},
        ],
    }


def main():
    total = len(LEVELS)
    write_json(os.path.join(HERE, "start.json"), entry_scene(total))
    scenes = [{"name": "Start", "file": "scenes/balls/start.json"}]
    for i, row in enumerate(LEVELS, start=1):
        write_json(os.path.join(HERE, "level%d.json" % i), level_scene(i, *row, total))
        scenes.append({"name": "Level%d" % i, "file": "scenes/balls/level%d.json" % i})
    write_json(os.path.join(ROOT, "builds", "balls.json"),
               {"name": "balls", "title": "Ball Catcher", "scenes": scenes, "first": "Start"})


if __name__ == "__main__":
    main()
