#!/usr/bin/env python3
"""Writes samplescene.json, the road game's scene "SampleScene": a car drives up an
endless two-lane road, a tap switches lanes, obstacle groups cost a life each, coins
add to a total kept across games that buys the second car in the shop.

Layout, in world units: the road is 60 wide (x from -30 to 30) with its lanes at
x = -14 and x = 14, 28 apart (one tap). The car starts in the left lane at y = 33, so
the score counts the units driven. Road pieces are 168 long, one every 1.1 s of play:
152.7 units of road a second, a little more than the top speed of 152, so the car never
reaches the end of the road, and the pieces removed 30 s after they are laid stay
behind the car for over 40 minutes of driving at top speed.

Obstacle groups are 160 high (see GROUP_SPAN) and placed with their root at x = -6.4, so a child in the left lane sits
at local x -7.6 and one in the right lane at local x 20.4. Every group leaves one lane
open at each height and lines coins in the lane that is open.

The two cars are drawn from shapes (CARS); the shop shows them as car1.png and car2.png,
which render_car_pictures.py makes from the same shapes: run it after changing a car.

Run it from anywhere: python3 scenes/road/generate_samplescene.py
"""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from scene_kit import (  # noqa: E402
    sprite, obj, rect, stretch, label, best_line, records, score_record, write_beside)

ROAD_HALF = 30
LANE_X = 14
PIECE_LENGTH = 168
CAR_Y = 33
CAR_LENGTH = 15
CAR_WIDTH = 8.5
CAMERA_SIZE = 57            # half the visible height: 64 units across at 720 x 1280
CAMERA_AHEAD = 35           # the camera looks this far above the car
GROUP_X = -6.4
LEFT = -LANE_X - GROUP_X    # a group child's local x in the left lane
RIGHT = LANE_X - GROUP_X    # ... and in the right lane
BLOCK = (18, 9)             # an obstacle's width and depth
COIN = 4.2                  # coin diameter
# A group's height. A spawn attempt succeeds 3 times in 4 (a repeated draw of the 4
# drawable groups is skipped) and moves up by the height plus 150 on average, so groups
# are laid 0.75 x 310 / 1.5 = 155 units a second, a little more than the top speed: the
# car meets every group for minutes before the 30-second lifetime outruns it.
GROUP_SPAN = 160

GRASS = "#2F7D4A"
ASPHALT = "#3C4048"
KERB = "#E8E8E8"
KERB_RED = "#D64545"
MARK = "#F2F2F2"
CONE = "#FF7A1A"
CONE_STRIPE = "#FFFFFF"
COIN_GOLD = "#FFC93C"
COIN_EDGE = "#E09F1F"
UI_DARK = "#14161F"
UI_CARD = "#262B3A"
ACCENT = "#2EC4B6"
CAR1 = "#E63946"
CAR2 = "#3A86FF"


def binding(component, handler, target="GameManager"):
    return {"target": target, "component": component, "handler": handler}


def button(name, position, size, color, text, on_click, text_size=56, anchor=(0.5, 0), active=True):
    extra = {} if active else {"active": False}
    return obj(name, components=[
        rect(list(anchor), [0.5, 0], position, size),
        {"type": "UIImage", "color": color, "shape": "roundedRect", "cornerRadius": 36},
        {"type": "Button", "onClick": on_click}],
        children=[obj("Label", components=[stretch(), label(text, text_size, UI_DARK)])], **extra)


def road_piece(name, position):
    """One piece of road: asphalt, kerbs and the dashed line between the lanes. Its
    trigger box is one piece long: the road layer reads the length from it."""
    half = PIECE_LENGTH / 2
    children = [
        obj("VergeL", [-ROAD_HALF - 2, 0, 0], [sprite("rect", [4, PIECE_LENGTH + 0.1], KERB, -9)]),
        obj("VergeR", [ROAD_HALF + 2, 0, 0], [sprite("rect", [4, PIECE_LENGTH + 0.1], KERB, -9)]),
    ]
    # Red kerb blocks and lane dashes, 12 of each along a piece.
    step = PIECE_LENGTH / 12
    for k in range(12):
        y = -half + step * (k + 0.5)
        children.append(obj(f"KerbL{k}", [-ROAD_HALF - 2, y, 0], [sprite("rect", [4, step / 2], KERB_RED, -8)]))
        children.append(obj(f"KerbR{k}", [ROAD_HALF + 2, y, 0], [sprite("rect", [4, step / 2], KERB_RED, -8)]))
        children.append(obj(f"Dash{k}", [0, y, 0], [sprite("rect", [1.2, step * 0.55], MARK, -8)]))
    children.append(obj("EdgeL", [-ROAD_HALF + 1.5, 0, 0], [sprite("rect", [0.8, PIECE_LENGTH + 0.1], MARK, -8)]))
    children.append(obj("EdgeR", [ROAD_HALF - 1.5, 0, 0], [sprite("rect", [0.8, PIECE_LENGTH + 0.1], MARK, -8)]))
    return obj(name, position, [
        {"type": "BoxCollider2D", "size": [2 * ROAD_HALF, PIECE_LENGTH], "isTrigger": True},
        sprite("rect", [2 * ROAD_HALF, PIECE_LENGTH + 0.1], ASPHALT, -10)], children=children)


def obstacle(name, x, y):
    """A barrier of traffic cones across one lane."""
    w, d = BLOCK
    return obj(name, [x, y, 0], [
        {"type": "BoxCollider2D", "size": [w, d]},
        sprite("roundedRect", [w, d], CONE, 2, cornerRadius=1.5)], tag="Obstacles", children=[
        obj("Stripe", [0, 0, 0], [sprite("rect", [w - 2, d * 0.3], CONE_STRIPE, 3)]),
        obj("PostL", [-w / 2 + 1.5, 0, 0], [sprite("circle", [2.4, 2.4], UI_DARK, 4)]),
        obj("PostR", [w / 2 - 1.5, 0, 0], [sprite("circle", [2.4, 2.4], UI_DARK, 4)]),
    ])


def coin(name, x, y):
    return obj(name, [x, y, 0], [
        {"type": "CircleCollider2D", "radius": COIN / 2, "isTrigger": True},
        sprite("circle", [COIN, COIN], COIN_EDGE, 1),
        {"type": "Coins"}], children=[
        obj("Face", [0, 0, 0], [sprite("circle", [COIN * 0.72, COIN * 0.72], COIN_GOLD, 2)]),
        obj("Mark", [0, 0, 0], [sprite("rect", [COIN * 0.16, COIN * 0.4], COIN_EDGE, 3)]),
    ])


def group(name, blocks, coins):
    """A group: obstacles (lane, local y) and coins (lane, local y); the root's box spans
    them and its height sets the gap to the next group."""
    top = GROUP_SPAN
    children = [obstacle(f"Block{k}", LEFT if lane == "L" else RIGHT, y) for k, (lane, y) in enumerate(blocks)]
    children += [coin(f"Coin{k}", LEFT if lane == "L" else RIGHT, y) for k, (lane, y) in enumerate(coins)]
    return {"name": name, "components": [
        {"type": "BoxCollider2D", "size": [2 * ROAD_HALF, top], "offset": [-GROUP_X, top / 2],
         "isTrigger": True}], "children": children}


def coin_run(lane, y0, n, step=10):
    return [(lane, y0 + step * k) for k in range(n)]


GROUPS = {
    "ConesLeft": ([("L", 5)], coin_run("R", 0, 4)),
    "ConesRight": ([("R", 5)], coin_run("L", 0, 4)),
    # Left, then right 45 further on: one lane change between them.
    "Chicane": ([("L", 5), ("R", 50)], coin_run("R", -5, 3) + coin_run("L", 40, 3)),
    "CoinsAhead": ([("R", 30)], coin_run("L", 0, 3) + coin_run("R", 0, 2)),
    # Last in the list, so never drawn; kept as a ready group for a later list.
    "Wall": ([("L", 5), ("R", 5)], []),
}


# The two cars: the classic, and the turbo with racing stripes and a rear wing. Their
# shop pictures are these same shapes rendered to PNG by render_car_pictures.py.
CARS = {
    "Look1": {"body": CAR1, "trim": "#9D1C27", "sport": False, "picture": "scenes/road/car1.png"},
    "Look2": {"body": CAR2, "trim": "#1B4FA8", "sport": True, "picture": "scenes/road/car2.png"},
}
PICTURE_SIZE = [264, 384]   # shop picture, pixels: the PNG's 11 x 16 units around the car


def car_look(name, active=True):
    """One of CARS, drawn along its own x axis (the scene turns the car so that x points up
    the road)."""
    extra = {} if active else {"active": False}
    body, trim, sport = CARS[name]["body"], CARS[name]["trim"], CARS[name]["sport"]
    L, W = CAR_LENGTH, CAR_WIDTH
    parts = [obj("Body", [0, 0, 0], [sprite("roundedRect", [L, W], body, 6, cornerRadius=2.2)])]
    if sport:
        parts += [obj(f"Stripe{side}", [0, y, 0], [sprite("rect", [L - 0.8, 0.9], "#FFFFFF", 7)])
                  for side, y in (("L", 1.1), ("R", -1.1))]
    parts += [
        obj("Roof", [-1, 0, 0], [sprite("roundedRect", [L * 0.42, W * 0.72], trim, 8, cornerRadius=1.4)]),
        obj("Windscreen", [2.6, 0, 0], [sprite("roundedRect", [1.6, W * 0.66], "#9ED8F5", 9, cornerRadius=0.5)]),
        obj("Rear", [-4.6, 0, 0], [sprite("roundedRect", [1.2, W * 0.6], "#9ED8F5", 9, cornerRadius=0.4)]),
        obj("LampL", [L / 2 - 0.6, W / 2 - 1.2, 0], [sprite("circle", [1.1, 1.1], "#FFF3B0", 9)]),
        obj("LampR", [L / 2 - 0.6, -W / 2 + 1.2, 0], [sprite("circle", [1.1, 1.1], "#FFF3B0", 9)]),
    ]
    if sport:
        parts.append(obj("Wing", [-L / 2 + 0.5, 0, 0], [sprite("roundedRect", [1.2, W + 1], UI_DARK, 9,
                                                                cornerRadius=0.4)]))
    for k, (x, y) in enumerate([(4.2, W / 2), (4.2, -W / 2), (-4.2, W / 2), (-4.2, -W / 2)]):
        parts.insert(0, obj(f"Wheel{k}", [x, y, 0], [sprite("roundedRect", [3.2, 1.6], UI_DARK, 5, cornerRadius=0.5)]))
    return obj(name, [0, 0, 0], children=parts, **extra)


def car():
    return obj("Car", [-LANE_X, CAR_Y, 0], [
        {"type": "Rigidbody2D", "gravityScale": 0, "fixedRotation": True, "mass": 1},
        {"type": "BoxCollider2D", "size": [CAR_LENGTH - 1, CAR_WIDTH - 1], "isTrigger": True},
        {"type": "CarMovement", "Car": "Car", "CarT": "Car"},
        {"type": "CarCollision", "L1": "Canvas/HUD/Lives/L1", "L2": "Canvas/HUD/Lives/L2",
         "L3": "Canvas/HUD/Lives/L3", "MidMenu": "Canvas/MidMenu", "GameOverUI": "Canvas/GameOver",
         "HUD": "Canvas/HUD", "LivesLeft": "Canvas/HUD/Lives/Count"},
    ], tag="Player", rotation=[0, 0, 90], children=[
        car_look("Look1"),
        car_look("Look2", active=False),
    ])


def heart(name, x):
    return obj(name, components=[rect([0, 0], [0, 0], [x, 36], [56, 56]),
                                 {"type": "UIImage", "color": CAR1, "shape": "circle"}])


def text(name, anchor, pivot, position, size, value, font, color):
    return obj(name, components=[rect(anchor, pivot, position, size), label(value, font, color)])


def shop_page(name, title, look, active, buttons):
    """A car's page: its name, its picture and its own buttons and marker, so that only
    the shown page's buttons can be pressed."""
    extra = {} if active else {"active": False}
    return obj(name, components=[stretch()], children=[
        text("Name", [0.5, 0], [0.5, 0], [0, 230], [560, 80], title, 56, "#FFFFFF"),
        # The car on a patch of road, so its dark wheels show against the shop's backdrop.
        obj("Backdrop", components=[rect([0.5, 0], [0.5, 0], [0, 330], [PICTURE_SIZE[0] + 90, PICTURE_SIZE[1] + 40]),
                                    {"type": "UIImage", "color": ASPHALT, "shape": "roundedRect", "cornerRadius": 36}]),
        obj("Picture", components=[rect([0.5, 0], [0.5, 0], [0, 350], PICTURE_SIZE),
                                   {"type": "UIImage", "color": "#FFFFFF", "image": CARS[look]["picture"]}]),
    ] + buttons, **extra)


def selected_marker(name):
    return text(name, [0.5, 0], [0.5, 0], [0, 940], [400, 60], "SELECTED", 44, ACCENT) | {"active": False}


def canvas():
    hud = obj("HUD", components=[stretch()], active=False, children=[
        # A backing under the digits, which would otherwise sit on the centre line.
        obj("ScoreBacking", components=[rect([0.5, 0], [0.5, 0], [0, 28], [230, 104]),  # clear of the coins
                                        {"type": "UIImage", "color": "#0A0C14A0", "shape": "roundedRect",
                                         "cornerRadius": 36}]),
        text("Score", [0.5, 0], [0.5, 0], [0, 24], [360, 110], "0", 88, "#FFFFFF"),
        obj("Lives", components=[stretch()], children=[
            heart("L1", 28), heart("L2", 100), heart("L3", 172),
            text("Count", [0, 0], [0, 0], [28, 100], [200, 50], "3", 36, "#FFFFFF")]),
        obj("Coins", components=[rect([1, 0], [1, 0], [-28, 36], [220, 60])], children=[
            obj("Icon", components=[rect([0, 0.5], [0, 0.5], [0, 0], [52, 52]),
                                    {"type": "UIImage", "color": COIN_GOLD, "shape": "circle"}]),
            obj("Count", components=[rect([0, 0.5], [0, 0.5], [64, 0], [150, 60]),
                                     label("0", 52, COIN_GOLD) | {"alignment": "left"}])]),
    ])
    shade = {"type": "UIImage", "color": "#0A0C14C8"}

    def card(children, height, y=360):
        return obj("Card", components=[rect([0.5, 0], [0.5, 0], [0, y], [620, height]),
                                       {"type": "UIImage", "color": UI_CARD, "shape": "roundedRect",
                                        "cornerRadius": 36}], children=children)

    start = obj("StartMenu", components=[stretch(), shade], children=[
        text("Title", [0.5, 0], [0.5, 0], [0, 200], [620, 130], "ROAD RUSH", 92, COIN_GOLD),
        text("Subtitle", [0.5, 0], [0.5, 0], [0, 340], [620, 50], "tap to switch lanes", 38, "#D8DEE9"),
        text("Hint", [0.5, 0], [0.5, 0], [0, 400], [620, 50], "collect coins, buy a faster look", 32, "#A8B0C0"),
        button("PlayButton", [0, 760], [440, 140], ACCENT, "PLAY", binding("GameManager12", "GameStart")),
        button("ShopButton", [0, 940], [440, 120], COIN_GOLD, "SHOP", binding("GameManager12", "ShopUI"), 52),
    ])
    shop = obj("Shop", active=False, components=[stretch(), {"type": "UIImage", "color": "#10131DF0"}], children=[
        text("Title", [0.5, 0], [0.5, 0], [0, 110], [620, 100], "CAR SHOP", 80, COIN_GOLD),
        shop_page("Car1Page", "CLASSIC", "Look1", True, [
            button("SelectCar1", [0, 800], [400, 120], ACCENT, "SELECT", binding("ShopManager", "Select1")),
            selected_marker("SelectedCar1")]),
        shop_page("Car2Page", "TURBO  -  500", "Look2", False, [
            button("BuyButton", [0, 800], [400, 120], COIN_GOLD, "BUY 500", binding("ShopManager", "Buy"),
                   active=False),
            button("SelectCar2", [0, 800], [400, 120], ACCENT, "SELECT", binding("ShopManager", "Select2"),
                   active=False),
            selected_marker("SelectedCar2")]),
        button("LeftArrow", [-290, 480], [110, 160], "#FFFFFF", "<", binding("ShopManager", "ShopLeftButton"), 90),
        button("RightArrow", [290, 480], [110, 160], "#FFFFFF", ">", binding("ShopManager", "ShopRightButton"), 90),
        text("DrivingLabel", [0.5, 0], [0.5, 0], [-80, 1040], [240, 50], "driving:", 34, "#A8B0C0"),
        obj("ActualCarRoad", components=[rect([0.5, 0], [0.5, 0], [80, 1010], [96, 110]),
                                         {"type": "UIImage", "color": ASPHALT, "shape": "roundedRect",
                                          "cornerRadius": 20}]),
        obj("ActualCar", components=[rect([0.5, 0], [0.5, 0], [80, 1020], [62, 90]),
                                     {"type": "UIImage", "color": "#FFFFFF", "image": CARS["Look1"]["picture"]}]),
        # Bottom left, clear of the wallet in the bottom right corner.
        button("BackButton", [-192, 1167], [280, 110], "#FFFFFF", "BACK", binding("GameManager12", "BackButton"), 50),
    ])
    mid = obj("MidMenu", active=False, components=[stretch(), shade], children=[
        card([text("Title", [0.5, 0], [0.5, 0], [0, 30], [580, 100], "CRASH!", 80, CONE),
              text("Note", [0.5, 0], [0.5, 0], [0, 140], [580, 50], "You lost a life.", 38, "#D8DEE9"),
              button("ContinueButton", [0, 210], [420, 110], ACCENT, "CONTINUE",
                     binding("CarCollision", "StartAgain", "Car"), 52)], 360),
    ])
    over = obj("GameOver", active=False, components=[stretch(), shade], children=[
        card([text("Title", [0.5, 0], [0.5, 0], [0, 24], [580, 100], "GAME OVER", 80, CONE),
              text("ScoreLabel", [0.5, 0], [0.5, 0], [0, 130], [580, 44], "distance", 34, "#D8DEE9"),
              text("Score", [0.5, 0], [0.5, 0], [0, 170], [580, 110], "0", 96, "#FFFFFF"),
              # The road's own best beside the high score it shares with the ball game.
              text("BestLabel", [0.5, 0], [0.5, 0], [-150, 290], [280, 44], "best", 34, "#D8DEE9"),
              best_line("RoadBest", "best.road", "", 330, [280, 80], 64, COIN_GOLD, x=-150),
              text("HighScoreLabel", [0.5, 0], [0.5, 0], [150, 290], [280, 44], "high score", 34, "#D8DEE9"),
              text("Best", [0.5, 0], [0.5, 0], [150, 330], [280, 80], "0", 64, COIN_GOLD),
              button("RestartButton", [0, 440], [420, 110], ACCENT, "RESTART",
                     binding("GameManager12", "Restart"), 52)], 580, 300),
    ])
    # A dark chip keeps the total readable over the road; it lets taps through to the road.
    wallet = obj("Wallet", components=[rect([1, 1], [1, 1], [-28, -28], [220, 64]),
                                       {"type": "UIImage", "color": "#0A0C14B0", "shape": "roundedRect",
                                        "cornerRadius": 32, "raycastTarget": False}], children=[
        obj("Icon", components=[rect([0, 0.5], [0, 0.5], [10, 0], [44, 44]),
                                {"type": "UIImage", "color": COIN_GOLD, "shape": "circle", "raycastTarget": False}]),
        obj("Total", components=[rect([0, 0.5], [0, 0.5], [66, 0], [150, 60]),
                                 label("0", 44, "#FFFFFF") | {"alignment": "left"}])])
    return obj("Canvas", components=[stretch()], children=[hud, mid, over, start, shop, wallet])


def scene():
    shop = "Canvas/Shop"
    objects = [
        obj("Main Camera", [0, CAR_Y + CAMERA_AHEAD, -10], [
            {"type": "Camera", "orthographic": True, "orthographicSize": CAMERA_SIZE, "background": GRASS},
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
            {"type": "CameraMovement", "Car": "Main Camera"}], tag="MainCamera"),
        obj("GameManager", components=[
            {"type": "GameManager12", "StartMenu": "Canvas/StartMenu", "Shop": shop, "HUD": "Canvas/HUD",
             "CoinsNumberDisplay": "Canvas/HUD/Coins/Count", "TotalCoinsDisplay": "Canvas/Wallet/Total"},
            {"type": "Score12", "player": "Car", "YourScore": "Canvas/HUD/Score",
             "HighScore": "Canvas/GameOver/Card/Best", "YourScore1": "Canvas/GameOver/Card/Score"},
            {"type": "VungleAdsPlay"},
            {"type": "Initializer"},
            {"type": "ShopManager", "LeftButton": shop + "/LeftArrow", "RightButton": shop + "/RightArrow",
             "Car1": shop + "/Car1Page", "Car2": shop + "/Car2Page", "BuyButton": shop + "/Car2Page/BuyButton",
             "CarSelect1": shop + "/Car1Page/SelectCar1", "CarSelect2": shop + "/Car2Page/SelectCar2",
             "CarSelected1": shop + "/Car1Page/SelectedCar1", "CarSelected2": shop + "/Car2Page/SelectedCar2",
             "ActualCarImage": shop + "/ActualCar", "CarSprite1": shop + "/Car1Page/Picture",
             "CarSprite2": shop + "/Car2Page/Picture", "CarLook1": "Car/Look1", "CarLook2": "Car/Look2"}]),
        # The scene's own first piece, under the start; the layer copies it ahead.
        road_piece("Road", [0, PIECE_LENGTH / 2 - 20, 0]),
        obj("RoadLayer", components=[{"type": "RoadSpawn1", "Car": "Car", "Road": "Road", "Col": "Road"}]),
        obj("ObstacleLayer", components=[{"type": "ObstacleSpawner1", "Obstacles": list(GROUPS), "player": "Car"}]),
        car(),
        canvas(),
        records(score_record("best.road", "label", label="Canvas/GameOver/Card/Score")),
    ]
    templates = {name: group(name, blocks, coins) for name, (blocks, coins) in GROUPS.items()}
    return {"scene": "SampleScene",
            "description": "Road game: drive up the endless road, tap to switch lanes, collect coins for the car shop.",
            "objects": objects, "templates": templates}


def main():
    write_beside(__file__, "samplescene.json", scene())


if __name__ == "__main__":
    main()
