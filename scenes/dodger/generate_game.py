#!/usr/bin/env python3
"""Writes game.json, the sideways dodger's scene "Game": a ball climbs a road on its own
while the player holds the left or right control to steer it past bars laid across the
road ahead.

Layout, in world units: the scene's own road reaches up to y = 20, so the road
layer lays its pieces above the view from the start. The road is 7.46 wide (x from -3.73 to 3.73), walled on both
sides; obstacle groups are placed with their root at the road's left edge (x = -3.73),
so a group's bars are drawn from local x 0 to 7.46. Road pieces are 3.7 long, one every
0.4 s (25 frames at 60 a second: about 8.9 units of road a second); the ball climbs 8.5
units a second (speed 425 times the 0.02 s physics step), a little slower than the road
is laid, so road is always ahead and, for many minutes of one run, still under it.
Groups come about 9.8 units a second on average (one attempt every 1.5 s, one in five
skipped as a repeat, 19 units apart), a little faster than the ball climbs, so they stay
ahead of it and it meets them for minutes before the 30-second lifetime removes groups
it has not reached.

Run it from anywhere: python3 scenes/dodger/generate_game.py
"""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from scene_kit import (  # noqa: E402
    sprite, obj, rect, stretch, label, best_line, records, score_record, write_beside)

ROAD_HALF = 3.73
ROAD_WIDTH = 2 * ROAD_HALF
PIECE_LENGTH = 3.7
WALL = 0.5
PLAYER_Y = 2.0
ROAD_START = 20.0           # the scene's own stretch of road reaches this far up
PLAYER_RADIUS = 0.4
SPEED = 425
SIDEWAYS_FORCE = 12000
BAR = 0.8                   # thickness of a bar
CAMERA_SIZE = 10            # half the visible height
CAMERA_AHEAD = 6            # the camera looks this far above the ball

ASPHALT = "#3B4252"
KERB = "#ECEFF4"
GRASS = "#3A7D44"
BAR_COLOR = "#E94560"
BAR_EDGE = "#FFB4A2"
PLAYER_COLOR = "#FFD166"
UI_DARK = "#1B1B2F"
UI_CARD = "#2E3440"
ACCENT = "#06D6A0"


def binding(component, handler, target="GameManager"):
    return {"target": target, "component": component, "handler": handler}


def button(name, position, size, color, text, handler, text_size=60):
    return obj(name, components=[
        rect([0.5, 0], [0.5, 0], position, size),
        {"type": "UIImage", "color": color, "shape": "roundedRect", "cornerRadius": 40},
        {"type": "Button", "onClick": binding("GameManager9", handler)}],
        children=[obj("Label", components=[stretch(), label(text, text_size, UI_DARK)])])


def road_piece(name, position=None, apron=0.0):
    """One piece of walled road; `apron` adds that much walled road below it (the start)."""
    half = PIECE_LENGTH / 2
    children = [
        obj("WallL", [-ROAD_HALF - WALL / 2, 0, 0],
            [{"type": "BoxCollider2D", "size": [WALL, PIECE_LENGTH + 0.02]},
             sprite("rect", [WALL, PIECE_LENGTH + 0.02], KERB, -8)]),
        obj("WallR", [ROAD_HALF + WALL / 2, 0, 0],
            [{"type": "BoxCollider2D", "size": [WALL, PIECE_LENGTH + 0.02]},
             sprite("rect", [WALL, PIECE_LENGTH + 0.02], KERB, -8)]),
        obj("Dash", [0, 0, 0], [sprite("rect", [0.14, half], "#D8DEE9", -8)]),
    ]
    if apron:
        # Start stretch: the road already laid up to here, so the first pieces are laid
        # out of sight above the climber.
        cy = -half - apron / 2
        children.append(obj("Apron", [0, cy, 0], [sprite("rect", [ROAD_WIDTH, apron], ASPHALT, -10)]))
        for side, wall_name in ((-1, "ApronWallL"), (1, "ApronWallR")):
            children.append(obj(wall_name, [side * (ROAD_HALF + WALL / 2), cy, 0],
                                [{"type": "BoxCollider2D", "size": [WALL, apron]},
                                 sprite("rect", [WALL, apron], KERB, -8)]))
        start_y = PLAYER_Y - 1.2 - ROAD_START
        children.append(obj("StartLine", [0, start_y, 0], [sprite("rect", [ROAD_WIDTH, 0.25], KERB, -8)]))
        dashes = int(apron / PIECE_LENGTH)
        children += [obj(f"ApronDash{k}", [0, -half - PIECE_LENGTH * (k + 0.5), 0],
                         [sprite("rect", [0.14, half], "#D8DEE9", -8)]) for k in range(dashes)]
    return obj(name, position, [
        {"type": "BoxCollider2D", "size": [ROAD_WIDTH, PIECE_LENGTH], "isTrigger": True},
        sprite("rect", [ROAD_WIDTH, PIECE_LENGTH + 0.02], ASPHALT, -10)], children=children)


def bar(name, x0, x1, y=0.0):
    """A bar across the road from local x0 to x1, its bottom at local y."""
    w = x1 - x0
    return obj(name, [x0 + w / 2, y + BAR / 2, 0], [
        {"type": "BoxCollider2D", "size": [w, BAR]},
        sprite("rect", [w, BAR], BAR_COLOR, 2)], tag="Obstacles",
        children=[obj("Edge", [0, BAR / 2 - 0.08, 0], [sprite("rect", [w, 0.16], BAR_EDGE, 3)])])


def group(name, bars):
    """A group: the root's trigger box spans its bars; its height sets the gap above."""
    top = max(y for _, _, y in bars) + BAR
    return {"name": name, "components": [
        {"type": "BoxCollider2D", "size": [ROAD_WIDTH, top], "offset": [ROAD_HALF, top / 2], "isTrigger": True}],
        "children": [bar(f"Bar{k}", x0, x1, y) for k, (x0, x1, y) in enumerate(bars)]}


GROUPS = {
    "GapLeft": [(2.4, ROAD_WIDTH, 0)],
    "GapRight": [(0, ROAD_WIDTH - 2.4, 0)],
    "GapMiddle": [(0, 2.5, 0), (ROAD_WIDTH - 2.5, ROAD_WIDTH, 0)],
    "TwoGaps": [(1.5, 3.0, 0), (4.46, 5.96, 0)],
    # The second bar high enough above the first that a ball steered across in the gap
    # between them gets past both.
    "Zigzag": [(0, 4.2, 0), (3.26, ROAD_WIDTH, 5.6)],
    # Last in the list, so never drawn; kept as a ready group for a later list.
    "Pillars": [(0.9, 1.9, 0), (3.23, 4.23, 0), (5.56, 6.56, 0)],
}


def player():
    return obj("Player", [0, PLAYER_Y, 0], [
        {"type": "Rigidbody2D", "gravityScale": 0, "fixedRotation": True, "mass": 1},
        {"type": "CircleCollider2D", "radius": PLAYER_RADIUS},
        {"type": "SoundCue", "clip": "hit", "on": "collision", "tag": "Obstacles"},
        sprite("circle", [2 * PLAYER_RADIUS + 0.16, 2 * PLAYER_RADIUS + 0.16], "#FFFFFF", 5),
        {"type": "PlayerMovement9", "speed": SPEED, "sidewaysForce": SIDEWAYS_FORCE},
        {"type": "PlayerCollision", "L1": "Canvas/HUD/Lives/L1", "L2": "Canvas/HUD/Lives/L2",
         "L3": "Canvas/HUD/Lives/L3", "GameOverUI": "Canvas/GameOver", "LastScore": "Canvas/GameOver/Card/Score",
         "MidMenu": "Canvas/MidMenu", "HUD": "Canvas/HUD"},
    ], tag="Player", children=[
        obj("Body", [0, 0, 0], [sprite("circle", [2 * PLAYER_RADIUS, 2 * PLAYER_RADIUS], PLAYER_COLOR, 6)]),
        obj("Eye", [0, 0.12, 0], [sprite("circle", [0.22, 0.22], UI_DARK, 7)]),
    ])


def hold_control(name, x, arrow, handler):
    points = [[-40, -50], [-40, 50], [50, 0]] if arrow > 0 else [[40, -50], [40, 50], [-50, 0]]
    return obj(name, components=[
        rect([0.5, 1], [0.5, 1], [x, -40], [320, 220]),
        {"type": "UIImage", "color": "#FFFFFF30", "shape": "roundedRect", "cornerRadius": 50},
        {"type": "Button", "onPress": binding("PlayerMovement9", handler, "Player"),
         "onRelease": binding("PlayerMovement9", "NoVelocity", "Player"),
         "heldBy": "Right" if arrow > 0 else "Left"}],
        children=[obj("Arrow", components=[stretch(), label(">" if arrow > 0 else "<", 120, "#FFFFFFC0")])])


def heart(name, x):
    return obj(name, components=[rect([0, 0], [0, 0], [x, 40], [56, 56]),
                                 {"type": "UIImage", "color": BAR_COLOR, "shape": "circle"}])


def canvas():
    hud = obj("HUD", components=[stretch()], active=False, children=[
        # A backing under the digits, which would otherwise sit on the road's centre line.
        obj("ScoreBacking", components=[rect([0.5, 0], [0.5, 0], [0, 28], [236, 104]),  # clear of the hearts
                                        {"type": "UIImage", "color": "#1B1B2FA0", "shape": "roundedRect",
                                         "cornerRadius": 36}]),
        obj("Score", components=[rect([0.5, 0], [0.5, 0], [0, 24], [360, 110]), label("0", 88, "#FFFFFF")]),
        obj("Lives", components=[stretch()], children=[heart("L1", 30), heart("L2", 106), heart("L3", 182)]),
    ])
    controls = obj("Controls", components=[stretch()], active=False, children=[
        hold_control("LeftControl", -180, -1, "MoveLeft1"),
        hold_control("RightControl", 180, 1, "MoveRight1"),
    ])
    shade = {"type": "UIImage", "color": "#0B1020C0"}

    def card(children, height):
        return obj("Card", components=[rect([0.5, 0], [0.5, 0], [0, 360], [620, height]),
                                       {"type": "UIImage", "color": UI_CARD, "shape": "roundedRect",
                                        "cornerRadius": 36}], children=children)

    def line(name, y, text, size, color, width=580):
        return obj(name, components=[rect([0.5, 0], [0.5, 0], [0, y], [width, size + 20]), label(text, size, color)])

    main_menu = obj("MainMenu", components=[stretch(), shade], children=[
        # As wide as the screen allows: a title that wraps runs into the subtitle.
        line("Title", 220, "SIDE DODGE", 96, PLAYER_COLOR, 680),
        line("Subtitle", 350, "climb the road, dodge the bars", 34, "#D8DEE9"),
        button("PlayButton", [0, 820], [440, 140], ACCENT, "PLAY", "Play"),
    ])
    instructions = obj("Instructions", active=False, components=[stretch(), shade], children=[
        line("Title", 260, "HOW TO PLAY", 72, PLAYER_COLOR),
        line("Line1", 420, "Hold < or > to steer.", 38, "#FFFFFF"),
        line("Line2", 480, "You climb on your own.", 38, "#FFFFFF"),
        line("Line3", 540, "Three bumps cost a life each;", 38, "#FFFFFF"),
        line("Line4", 600, "the fourth ends the run.", 38, "#FFFFFF"),
        button("GoButton", [0, 820], [440, 140], ACCENT, "GO!", "StartAfterInstructions"),
    ])
    mid_menu = obj("MidMenu", active=False, components=[stretch(), shade], children=[
        card([line("Title", 30, "OUCH!", 80, BAR_COLOR),
              line("Note", 140, "You lost a life.", 38, "#D8DEE9"),
              button("ContinueButton", [0, 210], [420, 110], ACCENT, "CONTINUE", "StartMidWay", 52)], 360),
    ])
    game_over = obj("GameOver", active=False, components=[stretch(), shade], children=[
        card([line("Title", 24, "GAME OVER", 80, BAR_COLOR),
              line("ScoreLabel", 124, "height", 34, "#D8DEE9"),
              obj("Score", components=[rect([0.5, 0], [0.5, 0], [0, 178], [580, 110]),
                                       label("0", 96, "#FFFFFF")]),
              best_line("Best", "best.dodger", "best ", 296, [580, 56], 40, "#D8DEE9"),
              button("RestartButton", [0, 362], [420, 110], ACCENT, "RESTART", "Restart", 52)], 500),
    ])
    return obj("Canvas", components=[stretch()],
               children=[hud, controls, mid_menu, game_over, instructions, main_menu])


def scene():
    objects = [
        obj("Main Camera", [0, PLAYER_Y + CAMERA_AHEAD, -10],
            [{"type": "Camera", "orthographic": True, "orthographicSize": CAMERA_SIZE, "background": GRASS},
             {"type": "FollowCamera", "target": "Player", "offset": [0, CAMERA_AHEAD, -10], "lockX": True}],
            tag="MainCamera"),
        obj("GameManager", components=[
            {"type": "GameManager9", "MainMenuUI": "Canvas/MainMenu", "HUD": "Canvas/HUD",
             "ControlsUI": "Canvas/Controls", "MidMenu": "Canvas/MidMenu", "Instructions": "Canvas/Instructions"},
            {"type": "Score9", "ScoreText": "Canvas/HUD/Score", "player": "Player"}]),
        obj("AdsManager", components=[{"type": "AdsManager9"}]),
        road_piece("Road", [0, ROAD_START, 0], apron=ROAD_START + 2 * CAMERA_SIZE),
        obj("RoadLayer", components=[{"type": "RoadSpawn", "Car": "Player", "Road": "RoadPiece", "Col": "Road"}]),
        obj("ObstacleLayer", components=[{"type": "ObstacleSpawner", "Obstacles": list(GROUPS), "player": "Player"}]),
        player(),
        canvas(),
        # The card's own line: the HUD, hidden under it, may count on a frame past the end.
        records(score_record("best.dodger", "label", label="Canvas/GameOver/Card/Score")),
    ]
    # The template's own position is where the layer starts: the first piece goes above it.
    templates = {"RoadPiece": road_piece("RoadPiece", [0, ROAD_START, 0])}
    templates.update({name: group(name, bars) for name, bars in GROUPS.items()})
    return {"scene": "Game",
            "description": "Sideways dodger: climb the road on your own and steer past the bars laid ahead.",
            "objects": objects, "templates": templates}


def main():
    write_beside(__file__, "game.json", scene())


if __name__ == "__main__":
    main()
