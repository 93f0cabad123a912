"""What the game scene generators share: the repository's folders, the story and art tools on
the import path (scene_json, the games' art modules), the pieces every game screen is made of
(calls, labels, the interface canvas, the gesture hint) and the scene build list. The game panels
are in frame_scenes. Import it before those modules."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
sys.path.insert(0, os.path.join(ROOT, "tools", "story"))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))
sys.path.insert(0, HERE)

import scene_json  # noqa: E402


# A script's saved start state that plays the level tables exactly, without gentle easing: the
# scripts rely on the designed tries, targets and times.
# The gestures count as shown too, so play starts at once.
AS_DESIGNED = {"preferences": {"JogosComoProjetado": 1, "GestoMostradoBasquete": 1, "GestoMostradoVeduvad": 1,
                               "GestoMostradoDazodoruz": 1, "GestoMostradoRunner": 1}}


def call(path, component, op, arg=None):
    """A button's or an event's call of an operation on a component of the object at path."""
    c = {"target": path, "component": component, "call": op}
    if arg is not None:
        c["arg"] = arg
    return c


def label(text, size, color="#3b2417", translated=False, bold=True, align="MiddleCenter"):
    """The components of a text on a game screen (translated: relabelled in the reader's language)."""
    comps = [{"type": "TextLabel", "text": text, "fontSize": size, "bold": bold, "color": color,
              "alignment": align, "raycastTarget": False}]
    if translated:
        comps.append({"type": "Sc_MultiLanguageTMP"})
    return comps


def overlay_canvas(name, sorting_order, children, extra=(), active=None):
    """An interface canvas over the game, laid out for 1280x720."""
    node = {"name": name}
    if active is not None:
        node["active"] = active
    node["components"] = [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": sorting_order},
                          {"type": "CanvasScaler", "referenceResolution": [1280, 720]}] + list(extra)
    node["children"] = children
    return node


# The hand picture's fingertip, in world units at scale 1 from its middle (100 pixels a unit).
HAND_TIP = (-0.05, 0.74)


def gesture_hint(game, kind, strokes, scale, taps=1):
    """The hand that shows the game's gesture the first time a child meets it: `kind` Puxar, Tocar
    or Deslizar, `strokes` pairs of world points (press at the first, lift at the second), the
    picture drawn at `scale` (about 150 pixels tall on screen)."""
    return {"name": "Gesto", "comment": "Shows the gesture once, in place; play waits for it or for 3 s.",
            "components": [{"type": "Sc_GestureHint", "Jogo": game, "Gesto": kind, "Toques": taps,
                            "Mao": "Gesto/Mao", "Tracos": [list(p) for s in strokes for p in s]}],
            "children": [{"name": "Mao", "active": False, "children": [
                {"name": "Figura", "transform": {"position": [-HAND_TIP[0] * scale, -HAND_TIP[1] * scale, 0],
                                                 "scale": [scale, scale, 1]},
                 "components": [{"type": "SpriteRenderer", "sprite": "pictures/ui/hand", "sortingOrder": 60}]}]}]}


def write_level_scenes(story, scenes):
    """Writes a game's level scenes, {level: scene}, as assets/scenes/<story>_Game_<level>.json and
    adds them to the build list."""
    for level, scene in scenes.items():
        scene_json.write(os.path.join(ASSETS, "scenes", f"{story}_Game_{level}.json"), scene)
    add_to_build([f"{story}_Game_{level}" for level in scenes])


def add_to_build(names):
    """Adds the scenes to the build list (assets/scenes/build.json), each once."""
    path = os.path.join(ASSETS, "scenes", "build.json")
    with open(path, encoding="utf-8") as source:
        build = json.load(source)
    missing = [n for n in names if n not in build["scenes"]]
    if missing:
        build["scenes"] += missing
        with open(path, "w", encoding="utf-8") as out:
            json.dump(build, out, ensure_ascii=False)
