#!/usr/bin/env python3
"""Writes the dance game's three level scenes (assets/scenes/Veduvad_Game_N.json) and its floating
number (assets/templates/dance_number.json): a night stage with four lanes in the step colours,
step arrows falling down them, four big buttons at the bottom and Vevé and her three friends
dancing beside the lanes. A press on a button takes the arrow over it: +20 and the button's dancer
steps; a press with no arrow there costs 5. The furniture (pause, win and time's-up panels) is the
shared game panels template.

The world unit is one screen pixel (the camera shows 1280 x 720 units), so the reach of a button
(17 units) and the arrows' fall to y -100 are in pixels.

  python3 tools/games/dance_scenes.py

A scene's start runs in this order: its SceneConfig_Veduvad writes the level (from the start events
of the systems object, which starts first), then the level set-up reads it back.
"""
import os

from game_scene_kit import ASSETS, call, gesture_hint, label, overlay_canvas, write_level_scenes
from frame_scenes import level_panels
import scene_json  # noqa: E402
import dance_art as ART  # noqa: E402

PICS = "pictures/games/dance/"
CAMERA = (0, 240)            # the camera's middle; it shows y -120 to 600
LANE_X = ART.LANE_X           # the lanes are drawn on the stage picture
SPAWN_Y = 640                # where the arrows appear (just above the screen)
FALL_TO = -100               # where they end (the spawner's bottom)
FALL_SECONDS = 2.5
BUTTON_Y = -40
BUTTON_BOX = (130, 120)
ITEM_RADIUS = 40
REACH = 17
PANELS = "Interface/Paineis"
POINTS = "Interface/Pontos/Texto"
CLOCK = "Interface/Relogio/Texto"
# Per level: the target, the period between arrows and the game's time (the level set-up's table).
LEVELS = {1: (1500, 0.8, 90), 2: (2000, 0.6, 80), 3: (3000, 0.4, 70)}
# Where each dancer stands (feet), her size and which button she dances to.
DANCERS = [(-530, 30, 1.15), (-395, 250, 0.85), (395, 250, 0.85), (530, 30, 1.15)]
SCALE = 100                  # world pictures are drawn at 100 pixels a unit
PLAYFIELD_WIDTH = 2 * (LANE_X[-1] + BUTTON_BOX[0] / 2 + 25)  # the four lanes and their buttons


def picture(name, file, position, order, extra=(), children=(), active=True):
    entry = {"name": name, "transform": {"position": list(position)}}
    if not active:
        entry["active"] = False
    visual = {"name": "Figura", "transform": {"scale": [SCALE, SCALE, 1]},
              "components": [{"type": "SpriteRenderer", "sprite": PICS + file, "sortingOrder": order}]}
    entry["components"] = list(extra)
    entry["children"] = [visual] + list(children)
    return entry


def lanes():
    out, templates = [], []
    for i, ((name, _, _), x) in enumerate(zip(ART.LANES, LANE_X)):
        cap = name.capitalize()
        out.append({"name": f"Pista_{cap}", "transform": {"position": [x, 240, 0]}, "children": [
            {"name": "Queda", "transform": {"position": [0, SPAWN_Y - 240, 0]}},
            {"name": "Fundo", "transform": {"position": [0, FALL_TO - 240, 0]}}]})
        out.append(picture(f"BT_{cap}_0{i + 1}", f"button_{name}", (x, BUTTON_Y, 0), 0,
                           [{"type": "BoxCollider2D", "size": list(BUTTON_BOX)}]))
        templates.append(picture(f"Pb_ButtonFall_{cap}", f"item_{name}", (0, 0, 0), 5,
                                 [{"type": "CircleCollider2D", "radius": ITEM_RADIUS, "isTrigger": True}]))
    spawner = {"type": "Veduvad_RandomButtonFalls"}
    for key, (name, _, _) in zip(["PontoA", "PontoB", "PontoC", "PontoD"], ART.LANES):
        cap = name.capitalize()
        spawner[key] = [f"Moldes/Pb_ButtonFall_{cap}", f"Pista_{cap}/Queda", f"Pista_{cap}/Fundo"]
    return out, templates, spawner


def dancers():
    out = []
    for n, (x, y, s) in enumerate(DANCERS, 1):
        out.append({"name": f"Dancarino{n}", "comment": ART.DANCERS[n - 1][0],
                    "transform": {"position": [x, y, 0], "scale": [s, s, 1]},
                    "components": [{"type": "RigPlayer", "rig": f"rigs/dancer_{n}", "animation": "idle",
                                    "sortingOrder": 2 + (n % 2)},
                                   {"type": "Veduvad_RandomPasso"}]})
    return out


def number_template():
    # On a light pill, so a red or green number reads over any picture under it.
    return {"name": "Numero", "comment": "A floating score number: rises and fades out.",
            "rect": {"size": [130, 64]},
            "components": [{"type": "Image", "sprite": PICS + "hud_pill", "raycastTarget": False},
                           {"type": "Veduvad_Sc_NumberUp"}],
            "children": [{"name": "Texto", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                          "components": label("0", 46)}]}


def hud():
    pill = {"type": "Image", "sprite": PICS + "hud_pill", "raycastTarget": False}
    return overlay_canvas("Interface", 10, [

                {"name": "Pontos", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                            "size": [300, 84], "position": [22, -22]},
                 "components": [pill],
                 "children": [{"name": "Texto", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-30, 0]},
                               "components": label("0 / 0", 40) + [{"type": "Veduvad_Pontos"}]}]},
                {"name": "Relogio", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                             "size": [200, 84], "position": [-150, -22]},
                 "components": [pill],
                 "children": [{"name": "Icone", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                                                         "size": [70, 70], "position": [42, 0]},
                               "components": [{"type": "Image", "sprite": PICS + "clock", "raycastTarget": False}]},
                              {"name": "Texto", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-80, 0],
                                                         "position": [34, 0]},
                               "components": label("0:00", 40)}]},
                level_panels([call("Nivel", "Veduvad_SetLevelConfigGame", "_ContinueHistory")], "VeduvadLevel", PICS + "lose")])


def game_scene(n):
    target, period, seconds = LEVELS[n]
    start = [call("Nivel", "SceneConfig_Veduvad", "_SetConfig")]
    lane_objects, templates, spawner = lanes()
    buttons = [f"Dancarino{i}" for i in range(1, 5)]
    objects = [
        {"name": "Sistemas", "comment": "Starts first: the level is written before the set-up reads it.",
         "components": [{"type": "_Language", "_CurrentLanguage": "Portugues"}, {"type": "SI_AudioManger"},
                        {"type": "_GameState"},
                        {"type": "_GameStart", "Musics": [f"sounds/music_dance_{n}"], "StartEvents": start}]},
        {"name": "Main Camera", "transform": {"position": [CAMERA[0], CAMERA[1], -10]},
         "components": [{"type": "Camera", "orthographicSize": 360, "playfieldWidth": PLAYFIELD_WIDTH,
                         "backgroundColor": "#1b1640"},
                        {"type": "AudioListener"}]},
        {"name": "Nivel", "comment": "This scene's level and its set-up.",
         "components": [{"type": "SceneConfig_Veduvad", "VeduvadLevel": n},
                        {"type": "Veduvad_SetLevelConfigGame", "PointManager": POINTS,
                         "RespownTime": "Nivel/Batida", "GameTime": "Nivel/Tempo",
                         "Chuva": "Chuva"}],
         "children": [
             {"name": "Batida", "comment": "The beat: each end drops the next arrow and starts again.",
              "components": [{"type": "Countdown", "startValue": period, "currentTime": period, "loop": True,
                              "onEnd": [call("Chuva", "Veduvad_RandomButtonFalls", "_CreateRandomObjet")]}]},
             {"name": "Tempo", "comment": "The game's time: its end opens the time's-up panel.",
              "components": [{"type": "Countdown", "startValue": seconds, "currentTime": seconds,
                              "label": CLOCK, "format": "MinutesSeconds",
                              "onEnd": [call(f"{PANELS}/Derrota", "_PanelSize", "Open")]}]}]},
        picture("Palco", "stage", (CAMERA[0], CAMERA[1], 20), -30),
        {"name": "Moldes", "active": False, "comment": "The arrow templates, one per lane.", "children": templates},
        *lane_objects,
        {"name": "Chuva", "components": [spawner]},
        *dancers(),
        {"name": "Numeros", "comment": "The floating numbers, in world units over the stage.",
         "transform": {"position": [CAMERA[0], CAMERA[1], 0]}, "rect": {"size": [1280, 720]},
         "components": [{"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 5}]},
        {"name": "Juiz", "comment": "Judges the presses on the buttons.",
         "components": [{"type": "Veduvad_ClickCollider", "GO_Number": "templates/dance_number",
                         "PanelNumber": "Numeros", "ScriptPoints": POINTS,
                         "Sfx_Error": "Sons/Erro", "Sfx_Success": "Sons/Acerto",
                         "PlayerRandomPasso": buttons}]},
        {"name": "Sons", "children": [
            {"name": "Erro", "components": [{"type": "FeedbackPlayer", "steps": [
                {"kind": "PlayClip", "clip": "sounds/dance_miss"}]}]},
            {"name": "Acerto", "components": [{"type": "FeedbackPlayer", "steps": [
                {"kind": "PlayClip", "clip": "sounds/dance_hit"}]}]}]},
        hud(),
        # Tap the button when its arrow arrives: the hand taps the second button once.
        gesture_hint("Veduvad", "Tocar", [((LANE_X[1], BUTTON_Y, 0), (LANE_X[1], BUTTON_Y, 0))], 94),
    ]
    # The win list opens the win panel (every hit at or above the target opens it again).
    interface = next(o for o in objects if o["name"] == "Interface")
    interface["children"][0]["children"][0]["components"][-1].update(
        {"_Points2Win": target, "OnWin": [call(f"{PANELS}/Vitoria", "_PanelSize", "Open")]})
    return {"objects": objects}


def main():
    scene_json.write(os.path.join(ASSETS, "templates", "dance_number.json"), number_template())
    write_level_scenes("Veduvad", {n: game_scene(n) for n in LEVELS})
    print("dance scenes written")


if __name__ == "__main__":
    main()
