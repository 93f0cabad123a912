#!/usr/bin/env python3
"""Writes the rig demo (assets/scenes/Rig_Demo.json): Nina the capybara as a rig, played in the
world and on a canvas, and a flip-book ball, each animation played by name from a button.

  python3 tools/scenes/build_rig_demo.py
"""
import os

from ui_kit import ASSETS, anchored, band, button, call, fill, image, node, text_label
from demo_kit import camera, click_sound, overlay, systems
import scene_json  # noqa: E402

SKY = "#8fd6f6"
CLICK = call("Click", "Play", "AudioPlayer")
# The rig's animations, one button each along the top of the screen.
RIG_BUTTONS = [("ComABola", "Com a bola", -435, [call("Nina", "SetAnimationName", "RigPlayer", "idle_ball")]),
               ("Arremesso", "Arremesso", -150, [call("Nina", "PlayOnce", "RigPlayer", "throw"),
                                                 call("Nina", "QueueAnimation", "RigPlayer", "idle")]),
               ("Esperando", "Esperando", 135, [call("Nina", "SetAnimationName", "RigPlayer", "idle")]),
               ("Festa", "Festa!", 420, [call("Nina", "SetAnimationName", "RigPlayer", "cheer")])]
# The flip-book's states, at the bottom right.
BALL_BUTTONS = [("Quicar", "Quicar", -236, "Quicando"), ("Girar", "Girar", -30, "Girando")]


def scenery():
    def ground(name, height, color, children=()):
        return node(name, band(0, 0, (0, height), pivot=(0.5, 0), position=(0, 0)),
                    [image(raycast=False, color=color)], children)
    line = node("Linha", band(1, 1, (0, 8), pivot=(0.5, 1), position=(0, -14)), [image(raycast=False, color="#ffffff")])
    return node("Cenario", comment="Sky, bushes and the court behind the characters.",
                components=[{"type": "Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": "Main Camera",
                             "planeDistance": 20, "sortingOrder": -1},
                            {"type": "CanvasScaler", "referenceResolution": [1280, 720]}],
                children=[node("Ceu", fill(), [image(raycast=False, color=SKY)]),
                          ground("Arbustos", 250, "#6cbf45"), ground("Quadra", 210, "#3fb6a8", [line])])


def flip_book():
    def state(name, frames, prefix, rate):
        return {"name": name, "loop": True, "frames": [f"pictures/flipbook/{prefix}_{i}" for i in range(frames)],
                "frameRate": rate}
    return node("BolaQuicando", comment="A flip-book: the ball's frames shown in turn, two states played by name.",
                transform={"position": [4.3, -0.8, 0], "scale": [1.6, 1.6, 1]},
                components=[{"type": "SpriteRenderer", "sortingOrder": 1},
                            {"type": "StateAnimator", "defaultState": "Quicando",
                             "states": [state("Quicando", 6, "ball_bounce", 10), state("Girando", 4, "ball_spin", 8)]}])


def labelled_button(name, text, rect, picture, clicks):
    return node(name, rect, [image(picture, raycast=True), button(clicks + [CLICK], target_graphic=f"Canvas/{name}")],
                [node("Texto", fill((-20, 0), (0, 6)), [text_label(36, "#ffffff", text=text, bold=True)])])


def buttons():
    top = [labelled_button(name, text, anchored((0.5, 1), (250, 100), (x, -24), pivot=(0.5, 1)),
                           "pictures/ui/button_green", clicks) for name, text, x, clicks in RIG_BUTTONS]
    bottom = [labelled_button(name, text, anchored((1, 0), (190, 100), (x, 28), pivot=(1, 0)), "pictures/ui/button",
                              [call("BolaQuicando", "Play", "StateAnimator", state)])
              for name, text, x, state in BALL_BUTTONS]
    return top + bottom


def rig_demo():
    nina = node("Nina", comment="The basketball story's shooter, a rig played in the world by name.",
                transform={"position": [-1.4, -3.4, 0], "scale": [2, 2, 1]},
                components=[{"type": "RigPlayer", "rig": "rigs/nina", "animation": "idle_ball", "loop": True,
                             "sortingOrder": 1}])
    small = node("NinaPequena", anchored((0, 0), (240, 200), (110, 24), pivot=(0.5, 0)),
                 comment="The same rig on a canvas, drawn with images.", transform={"scale": [0.55, 0.55, 1]},
                 components=[{"type": "RigPlayer", "rig": "rigs/nina", "animation": "cheer", "loop": True}])
    return {"objects": [camera(SKY, {"position": [0, 0, -10]}), systems("Sistemas"), click_sound(), scenery(), nina,
                        flip_book(), overlay(buttons() + [small])]}


def main():
    scene_json.write(os.path.join(ASSETS, "scenes", "Rig_Demo.json"), rig_demo())
    print("rig demo written")


if __name__ == "__main__":
    main()
