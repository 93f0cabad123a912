#!/usr/bin/env python3
"""Writes the figure-pairs game's three level scenes (assets/scenes/Dazodoruz_Game_N.json) and the
figure records (assets/ScriptableObjects/Figures/): a board of cards in Dazô's garden, growing with
the level, each card showing a sock (the good kinds) or another piece of laundry. Two cards with
the same sock earn 10 points, two of the same other laundry cost 10 (a small cross shows over both
cards for a moment, so the loss explains itself); Dazô and Dona Coruja react
beside the board, and level 3 plays their evening pair instead. The furniture (pause, win and
time's-up panels) is the shared game panels template.

  python3 tools/games/pairs_scenes.py
"""
import os

from game_scene_kit import ASSETS, call, gesture_hint, label, overlay_canvas, write_level_scenes
from frame_scenes import level_panels
import scene_json  # noqa: E402
import pairs_art as ART  # noqa: E402

PICS = "pictures/games/pairs/"
FIGS = "ScriptableObjects/Figures/"
PANELS = "Interface/Paineis"
POINTS = "Interface/Pontos/Texto"
CLOCK = "Interface/Relogio/Texto"
BOARD_AT = (-1.7, -0.35)
# Kept in view on every screen shape, around the camera's middle: the whole board (x -5.7 to 2.3)
# and both friends beside it (to x 6.4).
PLAYFIELD_WIDTH = 12.9
# Canvas units between cards, per level (the board canvas is 100 units a world unit): the first,
# small board has bigger cards, so its grid fills the board as the later ones do instead of
# sitting small inside it.
SPACING = {1: 140, 2: 120, 3: 120}
CARD_GAP = 16                # between two cards' edges
# Per level: target, seconds, columns and rows of the board, the socks and the other laundry.
BAD = ["glove", "hat", "shirt", "towel"]
LEVELS = {1: (300, 100, 4, 3, 4, 2), 2: (500, 110, 5, 3, 6, 3), 3: (750, 120, 6, 3, 8, 4)}
GOOD_MOVES = list(range(1, len(ART.SOCKS) + 1))
NEXT = {n: f"Dazodoruz_Book_{n + 1}" for n in LEVELS}


def bad_id(name):
    return 11 + BAD.index(name)


def figure_records():
    out = {}
    for i in range(1, len(ART.SOCKS) + 1):
        out[f"sock_{i}"] = {"type": "SO_Figure", "_Icon": PICS + f"sock_{i}", "_ID": i}
    for name in BAD:
        out[name] = {"type": "SO_Figure", "_Icon": PICS + name, "_ID": bad_id(name)}
    return out


def level_figures(n):
    _, _, _, _, socks, bad = LEVELS[n]
    return [FIGS + f"sock_{i}" for i in range(1, socks + 1)] + [FIGS + b for b in BAD[:bad]]


def cells(n):
    _, _, cols, rows, _, _ = LEVELS[n]
    spacing = SPACING[n]
    card = spacing - CARD_GAP
    out, backs = [], []
    for r in range(rows):
        for c in range(cols):
            i = r * cols + c
            at = [(c - (cols - 1) / 2) * spacing, ((rows - 1) / 2 - r) * spacing]
            backs.append({"name": f"Fundo_{i}", "rect": {"size": [card, card], "position": at},
                          "components": [{"type": "Image", "sprite": PICS + "cell", "raycastTarget": False}]})
            out.append({"name": f"Casa_{i}", "rect": {"size": [card - 20, card - 20], "position": at},
                        "components": [{"type": "Image", "sprite": PICS + "sock_1", "raycastTarget": False},
                                       {"type": "BoxCollider2D", "size": [card, card]},
                                       {"type": "Dazodoruz_Figure", "IM_MyBackground": f"Tabuleiro/Fundos/Fundo_{i}"}]})
    return out, backs


def characters(name, dazo, active, x0=3.6):
    def poses(prefix, names, x):
        return [{"name": f"{prefix}_{p}", **({} if k == 0 else {"active": False}),
                 "transform": {"position": [x, 0, 0], "scale": [100 * 0.011, 100 * 0.011, 1]},
                 "components": [{"type": "SpriteRenderer", "sprite": PICS + f"{prefix}_{p}", "sortingOrder": 4}]}
                for k, p in enumerate(names)]
    h = poses(dazo, ["idle", "happy", "jump"], 0)
    m = poses("owl", ["idle", "happy", "hop"], 2.0)
    entry = {"name": name, "transform": {"position": [x0, -1.0, 0]},
             "components": [{"type": "Dazodoruz_RandomAnim",
                             "H_Anim": [f"{name}/{p['name']}" for p in h],
                             "M_Anim": [f"{name}/{p['name']}" for p in m]}],
             "children": h + m}
    if not active:
        entry["active"] = False
    return entry


def hud(n):
    pill = {"type": "Image", "sprite": PICS + "hud_pill", "raycastTarget": False}
    target, seconds = LEVELS[n][0], LEVELS[n][1]
    return overlay_canvas("Interface", 10, [

                {"name": "Pontos", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                            "size": [300, 84], "position": [22, -22]},
                 "components": [pill],
                 "children": [{"name": "Texto", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-30, 0]},
                               "components": label(f"0 / {target}", 40) + [
                                   {"type": "Dazodoruz_Points", "_PointsToWin": target, "Text": POINTS,
                                    "WinPanel": f"{PANELS}/Vitoria", "Sfx_Win": "Sons/Vitoria",
                                    "_TimerCD": "Nivel/Tempo"}]}]},
                {"name": "Relogio", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                             "size": [200, 84], "position": [-150, -22]},
                 "components": [pill],
                 "children": [{"name": "Texto", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                               "components": label(f"{seconds // 60}:{seconds % 60:02d}", 40)}]},
                level_panels([call("Nivel", "Dazodoruz_SetLevelConfigGame", "_ContinueHistory")],
                             "DazodoruzLevel", PICS + "dazo_idle")])


def cross_template():
    return {"name": "Cruz", "comment": "Over a card of a pair of other laundry for a moment: why it cost 10.",
            "rect": {"size": [70, 70]},
            "components": [{"type": "Image", "sprite": PICS + "cross", "raycastTarget": False},
                           {"type": "Sc_DestroyMe", "TimeToDie": 1.0, "InitOnStart": True}]}


def game_scene(n):
    target, seconds = LEVELS[n][0], LEVELS[n][1]
    board, backs = cells(n)
    objects = [
        {"name": "Sistemas", "comment": "Starts first: the level is written before the set-up reads it.",
         "components": [{"type": "_Language", "_CurrentLanguage": "Portugues"}, {"type": "SI_AudioManger"},
                        {"type": "_GameState"},
                        {"type": "_GameStart", "Musics": ["sounds/music_pairs"],
                         "StartEvents": [call("Nivel", "SceneConfig_Dazodoruz", "_SetConfig")]}]},
        {"name": "Main Camera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographicSize": 3.6, "playfieldWidth": PLAYFIELD_WIDTH,
                         "backgroundColor": "#d8c8f0"},
                        {"type": "AudioListener"}]},
        {"name": "Jardim", "transform": {"position": [0, 0, 20], "scale": [100 * 0.01, 100 * 0.01, 1]},
         "components": [{"type": "SpriteRenderer", "sprite": PICS + "garden", "sortingOrder": -30}]},
        {"name": "Juiz", "comment": "Judges the presses on the cards.",
         "components": [{"type": "Dazodoruz_SelectItens", "GoodMoves": GOOD_MOVES,
                         "Anim_Level_1_2": "Personagens", "Anim_Level_3": "PersonagensNoite",
                         "Pb_Number": "templates/dance_number", "Pb_Cruz": "templates/pairs_cross",
                         "Pn_NumberArea": "Numeros",
                         "SoundError": "Sons/Erro", "SoundOk": "Sons/Acerto"}]},
        {"name": "Distribuir", "components": [{"type": "Dazodoruz_DistribuirID", "PaternObjects": "Tabuleiro/Casas",
                                                "SO_Figures_L1": level_figures(1), "SO_Figures_L2": level_figures(2),
                                                "SO_Figures_L3": level_figures(3), "LevelScConfig": "Nivel"}]},
        {"name": "Nivel", "comment": "This scene's level, its set-up and the clock.",
         "components": [{"type": "SceneConfig_Dazodoruz", "DazodoruzLevel": n},
                        {"type": "Dazodoruz_SetLevelConfigGame", "DazodoruzSc_Points": POINTS,
                         "Distribuir": "Distribuir", "HomemGordo": "Personagens", "HomemForte": "PersonagensNoite"}],
         "children": [{"name": "Tempo", "comment": "The level's time: its end opens the time's-up panel.",
                       "components": [{"type": "Countdown", "startValue": seconds, "currentTime": seconds,
                                       "label": CLOCK, "format": "MinutesSeconds",
                                       "onEnd": [call(f"{PANELS}/Derrota", "_PanelSize", "Open")]}]}]},
        {"name": "Tabuleiro", "comment": "The board, 100 canvas units a world unit.",
         "transform": {"position": [BOARD_AT[0], BOARD_AT[1], 0], "scale": [0.01, 0.01, 1]},
         "rect": {"size": [800, 480]},
         "components": [{"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 1},
                        {"type": "Image", "sprite": PICS + "board", "raycastTarget": False}],
         "children": [{"name": "Fundos", "rect": {"size": [800, 480]}, "children": backs},
                      {"name": "Casas", "rect": {"size": [800, 480]}, "children": board}]},
        characters("Personagens", "dazo", True),
        characters("PersonagensNoite", "dazo_night", False),
        {"name": "Numeros", "transform": {"position": [0, 0, 0], "scale": [0.01, 0.01, 1]},
         "rect": {"size": [1280, 720]},
         "components": [{"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 6}]},
        {"name": "Sons", "children": [
            {"name": nm, "components": [{"type": "FeedbackPlayer", "steps": [{"kind": "PlayClip", "clip": clip}]}]}
            for nm, clip in (("Erro", "sounds/pairs_error"), ("Acerto", "sounds/pairs_ok"),
                             ("Vitoria", "sounds/pairs_win"))]},
        hud(n),
        hint(),
    ]
    return {"objects": objects}


def hint():
    """Tap two socks that match: the hand taps two cards once; the pair finder points it at a good
    pair of the filled board."""
    first = (BOARD_AT[0], BOARD_AT[1], 0)
    entry = gesture_hint("Dazodoruz", "Tocar", [(first, first), (first, first)], 0.94, taps=2)
    entry["components"].append({"type": "Dazodoruz_HintPair", "Dica": "Gesto", "Tabuleiro": "Tabuleiro/Casas"})
    return entry


def main():
    folder = os.path.join(ASSETS, "ScriptableObjects", "Figures")
    os.makedirs(folder, exist_ok=True)
    for name, record in figure_records().items():
        scene_json.write(os.path.join(folder, name + ".json"), record)
    scene_json.write(os.path.join(ASSETS, "templates", "pairs_cross.json"), cross_template())
    write_level_scenes("Dazodoruz", {n: game_scene(n) for n in LEVELS})
    print("pairs scenes written")


if __name__ == "__main__":
    main()
