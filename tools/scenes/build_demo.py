#!/usr/bin/env python3
"""Writes the widgets demo (assets/scenes/Demo.json): pictures, a mask, rich text, a button, a
slider, a dropdown, a grid laid out by its component, and the console (Enter opens it).

  python3 tools/scenes/build_demo.py
"""
import os

from ui_kit import ASSETS, button, call, dropdown, fill, image, node, slider, text_label
from demo_kit import camera, click_sound, overlay, systems
import scene_json  # noqa: E402

INK = "#3B2417"
WHITE = "#FFFFFF"
PRESSED = {"pressedColor": "#C8C8C8"}
CLICK = call("Click", "Play", "AudioPlayer")
TITLE = ("<b>Olá!</b> Este é o nosso <color=#E0602A>livro de histórias</color> <sprite=\"RetBTMP\" name=\"RetB\">\n"
         "A capivara <b>Nina</b> adora <color=green>correr</color> e pular: ação, coração, ñandú, ¿sí?")
CELL_COLORS = ["#F08A3C", "#7CC35A", "#4FA3E0", "#E06A9A", "#F2C94C", "#9B7BD4"]


def at(size, position=None):
    """A rect of a fixed size around a point of the middle of its parent."""
    rect = {"size": list(size)}
    if position:
        rect["position"] = list(position)
    return rect


def pictures():
    """A still picture, a star the button hides, and a tilted window that masks a spread."""
    return [
        node("Stage", at((360, 270), (-420, 60)), [image("pictures/stages/Basquete", raycast=False)]),
        node("Star", at((120, 120), (-420, -170)), [image("pictures/ui/star", raycast=False, preserveAspect=True)]),
        node("Window", at((360, 260), (20, 70)), transform={"rotation": 12},
             components=[image("pictures/ui/panel"), {"type": "Mask", "showMaskGraphic": True}],
             children=[node("Spread", at((560, 392), (60, -20)),
                            [{"type": "RawImage", "sprite": "pictures/storybook/basquete/book1_spread1",
                              "raycastTarget": False}])])]


def play_button():
    clicks = [call("Canvas/Star", "SetActive", arg=False), CLICK]
    return node("Play", at((300, 100), (-60, -230)),
                [image("pictures/ui/button_green"), button(clicks, PRESSED, "Canvas/Play")],
                [node("Label", fill(), [text_label(24, WHITE, text="Esconder a estrela", bold=True)])])


def music_slider():
    components, parts = slider("Canvas/Music", [{"type": "Sc_AudioSliderUpdate", "NomeTipoAudio": "Musica"}],
                               track=(0.25, 0.75), inset=20, fill_width=10, handle=(40, 12),
                               colors=("#E2CFA8", "#F08A3C", INK))
    caption = node("Caption", at((400, 40), (0, 44)), [text_label(28, INK, text="Música")])
    return node("Music", at((400, 40), (400, 150)), components, parts + [caption])


def grid():
    cells = [node(f"Cell {n}", at((100, 100)),
                  [image(color=color), button([CLICK], PRESSED, f"Canvas/Grid/Cell {n}")],
                  [node("Label", fill(), [text_label(40, WHITE, text=str(n), bold=True)])])
             for n, color in enumerate(CELL_COLORS, 1)]
    layout = {"type": "Sc_FlexibleGridLayout", "_FitType": "FixedColumns", "_Columns": 3,
              "padding": {"left": 16, "right": 16, "top": 16, "bottom": 16}, "_Spacing": [12, 12],
              "_FitX": True, "_FitY": True}
    return node("Grid", at((420, 260), (400, -200)), [image(color="#EBDDC0", raycast=False), layout], cells)


def language():
    components, parts = dropdown("Canvas/Language", ["Portugues", "English", "Español"], 28, INK, list_height=180,
                                 item_height=60, check=24, item_label=(60, 20), item_size=26)
    return node("Language", at((320, 64), (400, 50)), [image("pictures/ui/button")] + components, parts)


def console():
    rect = {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [-40, 56], "position": [0, 12]}
    return node("Console", rect, [image(color="#3B2417E0"), {"type": "InputField", "textComponent": "Canvas/Console/Text"}],
                [node("Text", fill((-24, 0)), [text_label(26, WHITE, "MiddleLeft")])], active=False)


def demo():
    title = node("Title", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "size": [1200, 120],
                           "position": [0, -24]},
                 [{"type": "RichTextLabel", "fontSize": 34, "color": INK, "alignment": "MiddleCenter",
                   "raycastTarget": False, "text": TITLE}])
    widgets = [node("Paper", fill(), [image(color="#FBF3E4", raycast=False)]), title] + pictures() + [
        play_button(), music_slider(), grid(), language(), console()]
    return {"objects": [camera("#F6E7C8"),
                        systems("Systems", [{"type": "QZ_CheatController", "IP_Cheat": "Canvas/Console"}]),
                        click_sound(), overlay(widgets)]}


def main():
    scene_json.write(os.path.join(ASSETS, "scenes", "Demo.json"), demo())
    print("widgets demo written")


if __name__ == "__main__":
    main()
