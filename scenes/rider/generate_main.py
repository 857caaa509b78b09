#!/usr/bin/env python3
"""Writes main.json, the rider's scene "Main": a buggy on an endless course of hills, dips,
jumps and ledges.

The buggy is one dynamic body: a chassis box and two wheel circles are colliders of that
body (the wheels slide with little friction; RollingWheel turns their pictures), and the
driver's helmet is a solid circle on top that carries GameOverRider, so landing on the
roof ends the run. The ground is not in the file: CourseBuilder lays copies of the Piece
template (an EdgeCollider2D, a filled polygon and a grass strip) from its seed ahead of the
buggy and drops them behind it, with a distance sign every 100 m and clouds; a wall stands
at the back of the ground kept. The camera follows the buggy, looking ahead; the HUD shows
the distance driven.

Run it from anywhere: python3 scenes/rider/generate_main.py
"""
import os
import sys

VIEW_HALF_HEIGHT = 10.0
COURSE_START = -1.6     # the back wall; the buggy starts at x = 0 just ahead of it
COURSE_SEED = 7
CAR_Y = 1.2
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from scene_kit import label, obj, rect, sprite, stretch, write_beside  # noqa: E402


def button(name, position, size, color, text, handler, anchor=(0.5, 0), pivot=(0.5, 0)):
    return obj(name, components=[
        rect(list(anchor), list(pivot), position, size),
        {"type": "UIImage", "color": color, "shape": "roundedRect", "cornerRadius": 40},
        {"type": "Button", "onClick": {"target": "GameManager", "component": "GameManagerRider", "handler": handler}}],
        children=[obj("Label", components=[stretch(), label(text, 60, "#FFFFFF")])])


def piece():
    # The points are the course's; these are placeholders the builder replaces.
    outline = [[0, 0], [1, 0], [1, -1], [0, -1]]
    return obj("Piece", [0, 0, 0], [{"type": "EdgeCollider2D", "points": [[0, 0], [1, 0]], "friction": 0.6},
                                    sprite("polygon", [1, 1], "#7A5230", -4, points=outline)],
               children=[obj("Grass", [0, 0, 0], [sprite("polygon", [1, 0.35], "#4CAF50", -3, points=outline)])])


def marker():
    # The post is planted: its lower half is behind the ground, not painted over it.
    return obj("Marker", [0, 0, 0], [sprite("rect", [0.1, 4.4], "#5D4037", -5)], children=[
        obj("Flag", [0.4, 1.85, 0], [sprite("triangle", [0.7, 0.6], "#FFEB3B", -2)], rotation=[0, 0, -90]),
        obj("Sign", [0, 2.6, 0], [{"type": "TextLabel", "text": "0 m", "fontSize": 0.6,
                                   "color": "#FFFFFF", "sortingOrder": -1}]),
    ])


def cloud():
    puffs = [obj(f"Puff{j}", [round(j * 0.7 - 0.7, 3), dy, 0], [sprite("circle", [s, s], "#FFFFFF", -8)])
             for j, (s, dy) in enumerate([(1.0, 0.05), (1.4, 0.15), (1.1, -0.1)])]
    return obj("Cloud", [0, 0, 0], children=puffs)


def back_wall():
    # Solid far above and below the ground, so nothing passes it; drawn as a stone wall.
    return obj("BackWall", [COURSE_START, 0, 0], [{"type": "EdgeCollider2D", "points": [[0, -20], [0, 60]]}],
               children=[obj("Stones", [-0.4, 0, 0], [sprite("rect", [0.8, 28], "#757575", -1)]),
                         obj("Cap", [-0.4, 14.1, 0], [sprite("rect", [1.0, 0.3], "#616161", 0)])])


def course():
    return obj("Course", [COURSE_START, 0, 0], [{
        "type": "CourseBuilder", "car": "Car", "Piece": "Piece", "Marker": "Marker", "Cloud": "Cloud",
        "BackWall": "BackWall", "seed": COURSE_SEED, "pointsPerPiece": 24, "ahead": 50, "behind": 30,
        "fillDepth": 12, "markerEvery": 100, "hardAfter": 2000}])


def wheel(name, x):
    spokes = [obj(f"Spoke{k}", [0, 0, 0], [sprite("rect", [0.08, 0.62], "#BDBDBD", 7)], rotation=[0, 0, 60 * k])
              for k in range(3)]
    picture = obj("Picture", [0, 0, 0], [sprite("circle", [0.76, 0.76], "#212121", 6),
                                         {"type": "RollingWheel", "radius": 0.38}],
                  children=spokes + [obj("Hub", [0, 0, 0], [sprite("circle", [0.22, 0.22], "#FFC107", 8)])])
    return obj(name, [x, -0.32, 0], [{"type": "CircleCollider2D", "radius": 0.38, "friction": 0.05}],
               children=[picture])


def car():
    body = obj("Body", [0, 0.05, 0], [sprite("roundedRect", [1.9, 0.42], "#E53935", 4, cornerRadius=0.15)])
    cab = obj("Cab", [-0.15, 0.36, 0], [sprite("polygon", [1, 1], "#C62828", 3,
                                                points=[[-0.55, -0.12], [0.5, -0.12], [0.25, 0.3], [-0.45, 0.3]])])
    bar = obj("RollBar", [-0.55, 0.55, 0], [sprite("rect", [0.08, 0.6], "#424242", 2)])
    helmet = obj("Helmet", [-0.2, 0.78, 0], [
        {"type": "CircleCollider2D", "radius": 0.22},
        sprite("circle", [0.44, 0.44], "#1E88E5", 5),
        {"type": "SoundCue", "clip": "lose", "on": "collision"},
        {"type": "GameOverRider", "GameOverUI": "Canvas/GameOver"},
    ], children=[obj("Visor", [0.09, 0.02, 0], [sprite("roundedRect", [0.2, 0.12], "#B3E5FC", 6, cornerRadius=0.05)])])
    return obj("Car", [0, CAR_Y, 0], [
        {"type": "Rigidbody2D", "mass": 6, "linearDrag": 0.3, "angularDrag": 0.8, "inertia": 0.9},
        {"type": "BoxCollider2D", "size": [1.9, 0.42], "offset": [0, 0.05], "friction": 0.3},
        {"type": "CarController", "rb": "Car", "speed": 20, "rotationSpeed": 2},
        {"type": "OffCourse", "course": "Course", "gameOver": "Car/Helmet", "depth": 6},
    ], children=[body, cab, bar, helmet, wheel("WheelBack", -0.68), wheel("WheelFront", 0.68)], tag="Player")


def scene():
    objects = [
        # The sun goes along with the camera: it stays in the sky however far the buggy drives.
        obj("Main Camera", [3.5, 3.7, -10], [
            {"type": "Camera", "orthographic": True, "orthographicSize": VIEW_HALF_HEIGHT, "background": "#87CEEB"},
            {"type": "CameraController", "target": "Car", "offset": [3.5, 2.5, 25]},
        ], children=[obj("Sun", [2.6, 5.2, 10], [sprite("circle", [2.2, 2.2], "#FFF59D", -9)])], tag="MainCamera"),
        obj("GameManager", components=[{"type": "GameManagerRider", "MainMenuUI": "Canvas/MainMenu"}]),
        obj("AdsManager", components=[{"type": "AdsManagerRider"}]),
        course(), back_wall(), car(),
        # The best distance is the records' own, read off the HUD that DistanceMeter writes.
        obj("Records", components=[{"type": "ScoreRecord", "key": "best.rider", "over": "Canvas/GameOver",
                                    "measures": "label", "label": "Canvas/HUD/Distance"}]),
    ]

    # Distance holds the bare number, for whatever reads it off the HUD.
    hud = obj("HUD", components=[stretch()], children=[
        obj("Distance", components=[rect([0.5, 0], [0.5, 0], [0, 150], [400, 110]), label("0", 96, "#FFFFFF"),
                                    {"type": "DistanceMeter", "target": "Car"}]),
        obj("DistanceUnit", components=[rect([0.5, 0], [0.5, 0], [0, 258], [400, 40]),
                                        label("METRES", 30, "#0D47A1")]),
        obj("Hint", components=[rect([0.5, 0], [0.5, 0], [0, 40], [680, 50]),
                                label("Hold to drive - in the air, hold to flip", 32, "#0D47A1")]),
    ])
    # The buggy waits low on the left behind the menu: the lines stay above it.
    main_menu = obj("MainMenu", components=[stretch(), {"type": "UIImage", "color": "#0D1B2AE0"}], children=[
        obj("Title", components=[rect([0.5, 0], [0.5, 0], [0, 200], [680, 130]), label("HILL RIDER", 100, "#FFC107")]),
        obj("HowTo1", components=[rect([0.5, 0], [0.5, 0], [0, 370], [680, 50]),
                                  label("Hold the screen to drive up the hills.", 32, "#E3F2FD")]),
        obj("HowTo2", components=[rect([0.5, 0], [0.5, 0], [0, 420], [680, 50]),
                                  label("In the air, holding flips the buggy.", 32, "#E3F2FD")]),
        obj("HowTo3", components=[rect([0.5, 0], [0.5, 0], [0, 470], [680, 50]),
                                  label("Don't land on your helmet!", 32, "#E3F2FD")]),
        button("StartButton", [0, 860], [440, 140], "#E53935", "PLAY", "Play"),
    ])
    game_over = obj("GameOver", active=False, components=[stretch(), {"type": "UIImage", "color": "#0D1B2AB0"}],
                    children=[obj("Card", components=[
                        rect([0.5, 0], [0.5, 0], [0, 380], [600, 500]),
                        {"type": "UIImage", "color": "#263238", "shape": "roundedRect", "cornerRadius": 36}],
                        children=[
                            obj("Title", components=[rect([0.5, 0], [0.5, 0], [0, 24], [560, 90]),
                                                     label("GAME OVER", 76, "#FFC107")]),
                            obj("Note", components=[rect([0.5, 0], [0.5, 0], [0, 120], [560, 50]),
                                                    label("Your helmet hit the ground.", 32, "#E3F2FD")]),
                            obj("Distance", components=[rect([0.5, 0], [0.5, 0], [0, 184], [560, 70]),
                                                        label("", 56, "#FFFFFF"),
                                                        {"type": "CopiedLabel", "source": "Canvas/HUD/Distance",
                                                         "prefix": "Distance ", "suffix": " m"}]),
                            obj("Best", components=[rect([0.5, 0], [0.5, 0], [0, 258], [560, 56]),
                                                    label("", 44, "#E3F2FD"),
                                                    {"type": "StoredValueLabel", "key": "best.rider",
                                                     "prefix": "Best ", "suffix": " m"}]),
                            button("RestartButton", [0, -26], [420, 104], "#E53935", "RESTART", "Restart",
                                   anchor=(0.5, 1), pivot=(0.5, 1)),
                        ])])
    objects.append(obj("Canvas", components=[stretch()], children=[hud, game_over, main_menu]))
    return {"scene": "Main", "description": "Rider: hold to drive a buggy over an endless course of hills and jumps; flip it in the air.",
            "objects": objects, "templates": {"Piece": piece(), "Marker": marker(), "Cloud": cloud()}}


def main():
    write_beside(__file__, "main.json", scene())


if __name__ == "__main__":
    main()
