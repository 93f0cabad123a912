#!/usr/bin/env python3
"""Writes the runner game's three level scenes (assets/scenes/Runner_Game_N.json): Juju runs to the
right on her own; the reader swipes up to jump over the gaps and logs and down to crouch under the
low branches, picking up leaves on the way, until the burrow (grandma's den on level 3) opens the
win panel. The furniture (pause, win and lose panels) is the shared game panels template.

  python3 tools/games/runner_scenes.py

A scene's start runs in this order: its SceneConfig_Runner writes the level (from the start
events of the systems object, which starts first), then the level set-up reads it back, places
Juju and names the next book part.
"""
import os

import game_scene_kit as KIT
from game_scene_kit import ASSETS, call, gesture_hint, overlay_canvas, write_level_scenes
from frame_scenes import level_panels
import runner_art as ART  # noqa: E402

PICS = "pictures/games/runner/"
GROUND_Y = -3.0              # the top of the ground
SPEED = 5.0                  # VelocityX, world units a second
MASS = 2.1                   # so the one-step jump force lifts her about 2.5 units
CAMERA_AHEAD = 3.5           # the camera looks this far in front of Juju
CAMERA_Y = -0.5
WATER_TOP = 0.8              # a gap's water picture reaches this far above the gap's middle
# Juju and the run ahead of her, as wide as a 16:9 screen shows them, kept in view on narrower ones.
PLAYFIELD_WIDTH = round(2 * 4 * 16 / 9, 2)
PANELS = "Interface/Paineis"
# The start of each level (entry n - 1 for level n); every level scene holds the whole list.
STARTS = [(0.0, GROUND_Y + ART.BOX[1] / 2 + 0.02, 0.0), (-1.0, GROUND_Y + ART.BOX[1] / 2 + 0.02, 0.0),
          (-2.0, GROUND_Y + ART.BOX[1] / 2 + 0.02, 0.0)]

# Each level: the gaps ([x, width], water below), the logs and low branches by their middle x,
# the leaves ([x, height above the ground]) and the finish's middle x.
LEVELS = [
    {"level": 1, "gaps": [[21.0, 2.6]], "logs": [12.0], "branches": [34.0], "finish": 46.0,
     "leaves": [[5, 0.5], [6.5, 0.5], [8, 0.5], [12, 2.4], [26, 0.5], [27.5, 0.5], [29, 0.5], [38, 0.5], [40, 0.5]]},
    {"level": 2, "gaps": [[33.0, 3.0]], "logs": [10.0, 26.0], "branches": [18.0, 44.0], "finish": 55.0,
     "leaves": [[5, 0.5], [10, 2.4], [14, 0.5], [21, 0.5], [22.5, 0.5], [26, 2.4], [34.5, 2.3], [40, 0.5],
                [48, 0.5], [50, 0.5]]},
    {"level": 3, "gaps": [[10.0, 2.8], [36.0, 3.0]], "logs": [20.0, 47.0], "branches": [28.0], "finish": 58.0,
     "leaves": [[4, 0.5], [11.4, 2.4], [16, 0.5], [20, 2.4], [24, 0.5], [32, 0.5], [37.5, 2.3], [42, 0.5],
                [47, 2.4], [52, 0.5], [54, 0.5]]},
]
NEXT = {1: "Runner_Book_2", 2: "Runner_Book_3", 3: "Runner_Book_4"}
END_OF_GROUND = 12.0         # ground past the finish, so the camera never shows its end


def sprite(name, picture, position, order, extra=(), children=()):
    entry = {"name": name, "transform": {"position": list(position)},
             "components": [{"type": "SpriteRenderer", "sprite": PICS + picture, "sortingOrder": order}] + list(extra)}
    if children:
        entry["children"] = list(children)
    return entry


def label(text, size, color="#3b2417"):
    return KIT.label(text, size, color, align="MiddleLeft")


def ground_pieces(level):
    """The ground between the gaps, in tiles; every collider is named "Ground" and its top is
    GROUND_Y. The last tile of a piece ends at the piece's edge, over its neighbour."""
    edges = [STARTS[level["level"] - 1][0] - 12.0]
    for x, width in level["gaps"]:
        edges += [x, x + width]
    edges.append(level["finish"] + END_OF_GROUND)
    pieces = []
    tw, th = ART.TILE
    for i in range(0, len(edges), 2):
        left, right = edges[i], edges[i + 1]
        middle = (left + right) / 2
        count = max(1, round((right - left) / tw + 0.49))
        xs = [min(left + tw / 2 + k * tw, right - tw / 2) for k in range(count)]
        tiles = [sprite(f"Pedaco{k}", f"ground_{level['level']}", (x - middle, 0.1, 0), 0) for k, x in enumerate(xs)]
        pieces.append({"name": "Ground", "transform": {"position": [middle, GROUND_Y - th / 2, 0]},
                       "components": [{"type": "BoxCollider2D", "size": [right - left, th], "friction": 0}],
                       "children": tiles})
    return pieces


def gaps(level, lose):
    """The water at the bottom of each gap: the death zone."""
    out = []
    ww, wh = ART.WATER
    for i, (x, width) in enumerate(level["gaps"]):
        pictures = []
        n = 0
        while n * ww < width - 0.01:
            pictures.append(sprite(f"Agua{n}", "water", (-width / 2 + ww / 2 + n * ww, WATER_TOP - wh / 2, 0), 1))
            n += 1
        out.append({"name": f"Rio{i}", "comment": "A gap: falling in loses the level.",
                    "transform": {"position": [x + width / 2, GROUND_Y - 1.6, 0]},
                    "components": [{"type": "BoxCollider2D", "size": [width, 1.0]},
                                   {"type": "_DeathZones", "PanelLose": lose, "SomQueda": "sounds/runner_fall"}],
                    "children": pictures})
    return out


def obstacles(level):
    out = []
    lw, lh = ART.LOG
    for i, x in enumerate(level["logs"]):
        out.append(sprite(f"Tronco{i}", "log", (x, GROUND_Y + lh / 2 - 0.04, 0), 2,
                          [{"type": "BoxCollider2D", "size": [lw - 0.1, lh - 0.1], "friction": 0}]))
    bw, bh = ART.BRANCH
    wood = ART.BRANCH_WOOD
    # The wood's bottom edge sits above a crouching Juju and below a standing one.
    bottom = GROUND_Y + ART.BOX[1] * 0.72
    for i, x in enumerate(level["branches"]):
        out.append(sprite(f"Galho{i}", "branch", (x, bottom + bh / 2, 0), 6,
                          [{"type": "BoxCollider2D", "size": [0.5, wood], "offset": [0, -bh / 2 + wood / 2],
                            "friction": 0}]))
    return out


def leaves(level):
    return [sprite(f"Folha{i}", "leaf", (x, GROUND_Y + h, 0), 3,
                   [{"type": "CircleCollider2D", "radius": ART.LEAF / 2 - 0.05, "isTrigger": True},
                    {"type": "Item_Collect2D", "NameOfHeroToCollect": "Player", "CollectSound": "sounds/runner_leaf"}])
            for i, (x, h) in enumerate(level["leaves"])]


def finish(level, win):
    fw, fh = ART.FINISH
    return sprite("Chegada", f"finish_{level['level']}", (level["finish"] + fw / 2 - 0.6, GROUND_Y + fh / 2 - 0.06, 0), 1,
                  [{"type": "BoxCollider2D", "size": [0.6, 3.0], "offset": [0, 0.4], "isTrigger": True},
                   {"type": "Runner_Finish", "PanelWin": win, "SomVitoria": "sounds/runner_win"}])


def parallax(level):
    n = level["level"]
    # A layer sits at its start plus the camera's x times its speed: centred on the camera's start.
    camera = STARTS[n - 1][0] + CAMERA_AHEAD
    w = ART.LAYER_W
    layers = [("Longe", f"far_{n}", 0.85, -20, 0.0), ("Perto", f"near_{n}", 0.55, -15, -0.6)]
    out = []
    for name, picture, speed, order, y in layers:
        copies = [sprite("Esquerda", picture, (-w, 0, 0), order), sprite("Direita", picture, (w, 0, 0), order)]
        out.append(sprite(name, picture, (camera * (1 - speed), y, 0), order, [{"type": "_Parallax", "ParallaxSpeed": speed}],
                          copies))
    return out


def jaguar(level):
    n = level["level"]
    # The picture's foot point on the bottom of her box (a sprite is drawn about its middle).
    _, fy = ART.JUJU_FEET
    figure = [0, -ART.BOX[1] / 2 + (fy - ART.JUJU_H / 2) / ART.PPU, 0]
    run = [f"{PICS}juju_run_{i}" for i in range(4)]
    states = [
        {"name": "Onca_Correndo", "loop": True, "frames": run, "frameRate": 12},
        {"name": "Onca_Pulando", "loop": True, "frames": [PICS + "juju_jump"], "frameRate": 1},
        {"name": "Onca_Abaixando", "loop": True, "frames": [PICS + "juju_crouch"], "frameRate": 1},
        {"name": "Onca_CaindoDoPulo", "loop": False, "frames": [PICS + "juju_land"], "frameRate": 8},
    ]
    return {"name": "Player", "comment": "Juju; the level set-up places her at her level's start.",
            "transform": {"position": list(STARTS[n - 1])},
            "components": [
                {"type": "Rigidbody2D", "mass": MASS, "gravityScale": 1, "freezeRotation": True, "linearDrag": 0},
                {"type": "BoxCollider2D", "size": list(ART.BOX), "friction": 0},
                {"type": "Runner_TouchController", "MyRB": "Player", "MyBox2D": "Player", "Ground": "Player",
                 "Anim": "Player/Figura", "SomPulo": "sounds/runner_jump"},
                {"type": "Runner_RunFront", "Player_Rb": "Player", "VelocityX": SPEED},
                {"type": "_GroundDetection", "Anim": "Player/Figura", "TouchController": "Player"},
                {"type": "_PlayerCollectItem", "TMP_FolhaCount": "Interface/Folhas/Texto"},
                {"type": "Runner_Antibug", "_LosePanel": f"{PANELS}/Derrota", "_WinPanel": f"{PANELS}/Vitoria"}],
            "children": [{"name": "Figura", "transform": {"position": figure},
                          "components": [{"type": "SpriteRenderer", "sprite": run[0], "sortingOrder": 5},
                                         {"type": "StateAnimator", "defaultState": "Onca_Correndo", "states": states}]}]}


def hud():
    return overlay_canvas("Interface", 10, [

                {"name": "Folhas", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                            "size": [260, 90], "position": [22, -22]},
                 "components": [{"type": "Image", "sprite": PICS + "hud_leaves", "raycastTarget": False}],
                 "children": [{"name": "Texto", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-110, 0],
                                                         "position": [40, 0]},
                               "components": label("x00", 46)}]},
                level_panels([call("Sistemas", "Runner_ManagerPlayerData", "_SaveData"),
                              call("Nivel", "Sc_CallScene", "_StartScene")], "RunnerLevel", PICS + "lose")])


def game_scene(level):
    n = level["level"]
    x0 = STARTS[n - 1][0]
    start = [call("Nivel", "SceneConfig_Runner", "_SetConfig")]
    lose, win = f"{PANELS}/Derrota", f"{PANELS}/Vitoria"
    objects = [
        {"name": "Sistemas", "comment": "Starts first: the level is written before the set-up reads it.",
         "components": [{"type": "_Language", "_CurrentLanguage": "Portugues"}, {"type": "SI_AudioManger"},
                        {"type": "_GameState"}, {"type": "Runner_ManagerPlayerData"},
                        {"type": "_GameStart", "Musics": ["sounds/music_runner"], "StartEvents": start}]},
        {"name": "Main Camera", "transform": {"position": [x0 + CAMERA_AHEAD, CAMERA_Y, -10]},
         "components": [{"type": "Camera", "orthographicSize": 4, "playfieldWidth": PLAYFIELD_WIDTH,
                         "backgroundColor": "#8fd6f6"},
                        {"type": "AudioListener"},
                        {"type": "_CameraFollowSmooth", "SmoothSpeed": 8, "FollowY": False,
                         "Offset": [CAMERA_AHEAD, 0, 0], "StartOnInit": True, "ObjectToFollow": "Player"}],
         "children": [sprite("Ceu", f"sky_{n}", (0, 0, 10), -30)]},
        {"name": "Nivel", "comment": "This scene's level and its set-up; the scene call is the win's way on.",
         "components": [{"type": "SceneConfig_Runner", "RunnerLevel": n},
                        {"type": "Runner_LoadSceneInfo", "ContinuarHistoria": "Nivel", "Player": "Player",
                         "CameraM": "Main Camera", "PositionsLevel": [list(p) for p in STARTS]},
                        {"type": "Sc_CallScene", "SceneToCall": NEXT[n]}]},
        jaguar(level),
        *parallax(level),
        *ground_pieces(level),
        *gaps(level, lose),
        *obstacles(level),
        *leaves(level),
        finish(level, win),
        hud(),
        hint(n),
    ]
    return {"objects": objects}


def hint(n):
    """Swipe up to jump, down to crouch: the hand swipes both ways once, in front of Juju."""
    x, y, _ = STARTS[n - 1]
    at = (x + 2.2, y + 0.6, 0)
    up, down = (at[0], at[1] + 1.3, 0), (at[0], at[1] - 1.3, 0)
    return gesture_hint("Runner", "Deslizar", [(at, up), (at, down)], 1.0)


def main():
    write_level_scenes("Runner", {level["level"]: game_scene(level) for level in LEVELS})
    print("runner scenes written")


if __name__ == "__main__":
    main()
