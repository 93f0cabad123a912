#!/usr/bin/env python3
"""Writes the content the four games share: the game panels template (assets/templates/game_panels.json),
the furniture of every game screen (the pause button, the pause panel, the win panel that continues
the story and the lose panel to try again), and gives each game's generator level_panels, the
template as a level uses it.

  python3 tools/games/frame_scenes.py
"""
import os

from game_scene_kit import ASSETS, call, label
import scene_json  # noqa: E402

# The pause icon and the lose panel's own picture (a game may show another) are basketball's.
PICS = "pictures/games/basquete/"
BUTTON_COLORS = {"highlightedColor": [1, 0.97, 0.9, 1], "pressedColor": [0.78, 0.74, 0.68, 1]}
# How a panel's body grows in: past its size, then back.
OPEN_CURVE = {"keys": [[0, 0, 0, 2.2], [0.72, 1.08, 0, 0], [1, 1, 0, 0]]}

# The type of the lose panel's two buttons: "Intentar de nuevo" on one line.
LOSE_ROW_TYPE = 30


def button(path, rect, sprite, text, calls, extra=(), size=36):
    """A button at `path` inside the panels template (its last part is its name)."""
    name = path.split("/")[-1]
    return {"name": name, "rect": rect,
            "components": [{"type": "Image", "sprite": sprite},
                           {"type": "Button", "targetGraphic": path, "colors": BUTTON_COLORS,
                            "onClick": calls}] + list(extra),
            "children": [{"name": "Texto",
                          "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-24, 0], "position": [0, 6]},
                          "components": label(text, size, "#ffffff", translated=True)}]}


def panel(name, title, title_color, body_children, buttons, back_key_presses=None):
    """A pop-up panel: a dimming background and a body that grows from nothing. back_key_presses
    names the button the back key presses while it is open (a result panel's way on); without
    one the back key closes the panel."""
    sizing = {"type": "_PanelSize", "Tempo": 0.45, "ValorDestino": 0.72, "ChangeStateGame": True,
              "BackGround": f"{name}/Escurecer", "ContentToSize": f"{name}/Conteudo",
              "CurvaOpen": OPEN_CURVE, "CurvaClose": "easeInOut", "Click": "sounds/click"}
    if back_key_presses:
        sizing["BackKeyPresses"] = f"{name}/Conteudo/{back_key_presses}"
    return {"name": name,
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
            "components": [sizing],
            "children": [
                {"name": "Escurecer", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                 "components": [{"type": "Image", "color": "#1a103000"}]},
                {"name": "Conteudo", "rect": {"size": [720, 500], "position": [0, -10]},
                 "components": [{"type": "Image", "sprite": "pictures/ui/panel", "raycastTarget": False},
                                {"type": "Mask", "showMaskGraphic": True}],
                 "children": [{"name": "Titulo", "rect": {"size": [640, 90], "position": [0, 170]},
                               "components": label(title, 58, title_color, translated=True)}]
                 + body_children + buttons}]}


def scene_call(scene="", reload=False):
    return {"type": "Sc_CallScene", "SceneToCall": scene, "LoadThisScene": reload}


def game_panels():
    """The furniture of every game screen: the pause button and the pause, win and lose panels.
    Inside the template paths start at its root; a game points its win at "Vitoria"'s continue."""
    stars = [{"name": f"Estrela{i}", "rect": {"size": [s, s], "position": [x, y]},
              "components": [{"type": "Image", "sprite": "pictures/ui/star", "preserveAspect": True,
                              "raycastTarget": False}]}
             for i, (x, y, s) in enumerate(((-170, 40, 130), (0, 62, 170), (170, 40, 130)))]
    row = {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5]}
    win = panel("Vitoria", "Muito bem!", "#e0602a", stars, [
        button("Vitoria/Conteudo/Continuar", dict(row, size=[340, 112], position=[0, -160]), "pictures/ui/button_green", "Continuar",
               [call("Vitoria/Conteudo/Continuar", "Sc_CallScene", "_StartScene")], [scene_call()])],
        back_key_presses="Continuar")
    lose = panel("Derrota", "Quase lá!", "#2f978b", [
        {"name": "Bola", "rect": {"size": [150, 150], "position": [0, 50]},
         "components": [{"type": "Image", "sprite": PICS + "ball", "preserveAspect": True, "raycastTarget": False}]}], [
        # The two ways on side by side, alike in size and type: neither reads as the lesser one.
        button("Derrota/Conteudo/DeNovo", dict(row, size=[300, 112], position=[-160, -160]), "pictures/ui/button_green", "Tentar de novo",
               [call("Derrota/Conteudo/DeNovo", "Sc_CallScene", "_StartScene")], [scene_call(reload=True)], LOSE_ROW_TYPE),
        button("Derrota/Conteudo/Historias", dict(row, size=[300, 112], position=[160, -160]), "pictures/ui/button", "Histórias",
               [call("Derrota/Conteudo/Historias", "Sc_CallScene", "_StartScene")], [scene_call("StageSelect")], LOSE_ROW_TYPE)],
        back_key_presses="Historias")
    pause = panel("Pausa", "Pausa", "#3b2417", [], [
        button("Pausa/Conteudo/Continuar", dict(row, size=[420, 100], position=[0, 50]), "pictures/ui/button_green", "Continuar",
               [call("Pausa", "_PanelSize", "Close")]),
        button("Pausa/Conteudo/Recomecar", dict(row, size=[420, 100], position=[0, -62]), "pictures/ui/button", "Recomeçar",
               [call("Pausa/Conteudo/Recomecar", "Sc_CallScene", "_StartScene")], [scene_call(reload=True)]),
        button("Pausa/Conteudo/Historias", dict(row, size=[420, 100], position=[0, -174]), "pictures/ui/button", "Histórias",
               [call("Pausa/Conteudo/Historias", "Sc_CallScene", "_StartScene")], [scene_call("StageSelect")])])
    pause_button = {
        "name": "BotaoPausa",
        "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "size": [104, 104], "position": [-22, -18]},
        "components": [{"type": "Image", "sprite": PICS + "pause"},
                       {"type": "Button", "targetGraphic": "BotaoPausa", "colors": BUTTON_COLORS,
                        "onClick": [call("Pausa", "_PanelSize", "Open")]},
                       {"type": "_ActivePanelClosed", "Panel": "Pausa"}]}
    return {"name": "PaineisDoJogo",
            "comment": "Pause button, pause panel, win panel and lose panel of a game screen; every panel pauses the game.",
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
            "components": [{"type": "Sc_LevelEase", "Vitoria": "Vitoria", "Derrota": "Derrota"}],
            "children": [pause_button, pause, win, lose]}


def level_panels(on_continue, level_key, lose_picture=None):
    """The shared game panels (pause, win, lose) on a level: what the win's continue does, the
    game's level key (its lost tries in a row ease the level in gentle play) and the picture the
    lose panel shows."""
    overrides = [{"path": "Vitoria/Conteudo/Continuar", "component": "Button", "onClick": on_continue},
                 {"path": "", "component": "Sc_LevelEase", "LevelKey": level_key}]
    if lose_picture:
        overrides.append({"path": "Derrota/Conteudo/Bola", "component": "Image", "sprite": lose_picture})
    return {"template": "templates/game_panels", "name": "Paineis", "overrides": overrides}


def main():
    scene_json.write(os.path.join(ASSETS, "templates", "game_panels.json"), game_panels())
    print("game panels written")


if __name__ == "__main__":
    main()
