#!/usr/bin/env python3
"""Writes the settings the stage list opens (assets/templates/settings_panel.json): a button that
opens, behind a press-and-hold door for grown-ups, the volumes, the language, reading aloud, the
games' way and the recording of a grown-up's own voice.

  python3 tools/scenes/build_settings_panel.py
"""
import os

from ui_kit import (ASSETS, TRANSLATED, button, call, centred, dropdown, fill, growing_panel, image, node, slider,
                    text_label, words)
import scene_json  # noqa: E402

INK = "#3b2417"
TITLE = "#e0602a"
WHITE = "#ffffff"
# Each row of the settings: its name on the left, its control on the right, from the top down.
NAME_X, CONTROL_X = -240, 140
VOLUMES = [("Musica", "Música", 170, "Musica"), ("Narracao", "Narração", 100, "Narracao"),
           ("Efeitos", "Efeitos", 30, "EfeitosSonoros"), ("Geral", "Volume geral", -40, None)]
LANGUAGE_Y, READ_ALOUD_Y, GAMES_Y = -115, -215, -288


def opens(panel):
    return call(panel, "Open", "_PanelSize")


def closes(panel):
    return call(panel, "Close", "_PanelSize")


def picture_button(name, picture, size, position, clicks, children=(), transform=None):
    return node(name, centred(size, position), [image(picture), button(clicks)], children, transform=transform)


def button_text(size, position, text, font, color=WHITE):
    return node("Rotulo", centred(size, position), words(text, font, color, bold=True))


def title(size, y, text, font):
    return node("Titulo", centred(size, (0, y)), words(text, font, TITLE, bold=True))


def close_button(position, clicks):
    return picture_button("Fechar", "pictures/ui/close", (96, 96), position, clicks)


def settings_button():
    symbol = node("Simbolo", fill(position=(0, 4)), [text_label(64, INK, text="⚙")])
    return node("Botao", {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [104, 104],
                          "position": [-76, -70]},
                [image("pictures/ui/button"), button([opens("Portao")])], [symbol])


def door():
    """The press-and-hold door: a child lets go long before its bar fills."""
    hold = node("Segurar", centred((380, 120), (0, -100)),
                [image("pictures/ui/button_green"),
                 {"type": "ParentalGate", "holdSeconds": 2, "fill": "Portao/Conteudo/Segurar/Barra",
                  "onPassed": [closes("Portao"), opens("Painel")]}],
                [node("Barra", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "size": [0, -24],
                                "position": [0, 0]},
                      [image(color=[1, 1, 1, 0.45], raycast=False)]),
                 button_text((340, 100), (0, 4), "Segure aqui", 40)])
    return growing_panel("Portao", (640, 420), [
        title((520, 70), 140, "Para adultos", 48),
        node("Texto", centred((540, 100), (0, 50)), words("Segure o botão até a barra encher", 32, INK)),
        hold,
        close_button((286, 176), [closes("Portao")])])


def row_name(name, text, y):
    return node(f"{name}Nome", centred((310, 64), (NAME_X, y)), words(text, 32, INK, align="MiddleRight"))


def volume(name, text, y, kind):
    path = f"Painel/Conteudo/{name}"
    keeps = {"type": "Sc_AudioSliderUpdate", "NomeTipoAudio": kind} if kind else {"type": "Sc_GeneralVolumeSlider"}
    components, parts = slider(path, [keeps])
    return [row_name(name, text, y), node(name, centred((380, 56), (CONTROL_X, y)), components, parts)]


def language():
    path = "Painel/Conteudo/Idioma"
    components, parts = dropdown(
        path, ["Portugues", "English", "Español"], 32, INK, list_height=192, item_height=64, check=28,
        item_label=(70, 24), item_size=30, check_pivot=(0.5, 0.5),
        fields={"onValueChanged": [call(path, "_Atualizar", "DD_ChangeLanguage")]},
        extra=[{"type": "DD_ChangeLanguage"}, {"type": "Sc_DDStartFirstValue"}])
    return [row_name("Idioma", "Idioma", LANGUAGE_Y),
            node("Idioma", centred((380, 72), (CONTROL_X, LANGUAGE_Y)), [image("pictures/ui/button")] + components,
                 parts)]


def read_aloud():
    path = "Painel/Conteudo/LerParaMim"
    switch = node("LerParaMim", centred((100, 100), (-20, READ_ALOUD_Y)),
                  [image(color=[1, 1, 1, 0]), button([call(path, "_Alternar", "ReadAloudSwitch")]),
                   {"type": "ReadAloudSwitch", "on": f"{path}/Ligado", "off": f"{path}/Desligado",
                    "click": "sounds/click"}],
                  [node("Ligado", fill(), [image("pictures/ui/read_aloud_on", raycast=False)]),
                   node("Desligado", fill(), [image("pictures/ui/read_aloud_off", raycast=False)], active=False)],
                  comment="The same switch as the stage list's.")
    record = picture_button("Gravar", "pictures/ui/button", (300, 96), (205, READ_ALOUD_Y),
                            [closes("Painel"), opens("Gravacao")], [button_text((280, 80), (0, 4), "Gravar a história", 30)])
    return [row_name("Ler", "Ler para mim", READ_ALOUD_Y), switch, record]


def games_way():
    path = "Painel/Conteudo/Jogos"

    def choice(name, text, width, x, op):
        return picture_button(name, "pictures/ui/button", (width, 52), (x, 0), [call(path, op, "Sc_GamesModeChoice")],
                              [node("Texto", fill((-16, 0)), words(text, 24, INK, bold=True))])
    ways = node("Jogos", centred((380, 64), (CONTROL_X, GAMES_Y)),
                [{"type": "Sc_GamesModeChoice", "Gentil": f"{path}/Gentil", "ComoProjetado": f"{path}/ComoProjetado",
                  "Escolhido": "pictures/ui/button_green", "Outro": "pictures/ui/button"}],
                [choice("Gentil", "gentil", 160, -105, "_EscolherGentil"),
                 choice("ComoProjetado", "como projetado", 228, 94, "_EscolherComoProjetado")],
                comment="How the games use their level tables: gently eased after a lost try, or as designed.")
    return [row_name("Jogos", "Jogos", GAMES_Y), ways]


def settings():
    rows = [title((520, 70), 250, "Ajustes", 52)]
    for entry in VOLUMES:
        rows += volume(*entry)
    rows += language() + read_aloud() + games_way()
    rows.append(close_button((346, 246), [closes("Painel")]))
    return growing_panel("Painel", (800, 716), rows)


def recording():
    """A grown-up's own voice, page by page: the story and page chosen by arrows, the page's text,
    the microphone held to record, listening and deleting."""
    here = "Gravacao/Conteudo"

    def arrow(name, position, op, back=False):
        return picture_button(name, "pictures/ui/arrow", (96, 96), position, [call(here, op, "StoryRecorder")],
                              transform={"scale": [-1, 1, 1]} if back else None)

    def shown(name, size, position, font, bold=False, color=INK):
        return node(name, centred(size, position), words("", font, color, bold=bold, translated=False))

    def action(name, picture, size, x, op, label_size, text, font):
        return picture_button(name, picture, size, (x, -160), [call(here, op, "StoryRecorder")],
                              [button_text(label_size, (0, 4), text, font)])
    recorder = {"type": "StoryRecorder", "historia": f"{here}/Historia", "pagina": f"{here}/Pagina",
                "texto": f"{here}/Texto", "mensagem": f"{here}/Mensagem", "maxSeconds": 60}
    return growing_panel("Gravacao", (960, 640), [
        title((600, 70), 265, "Gravar a história", 48),
        close_button((426, 266), [closes("Gravacao"), opens("Painel")]),
        arrow("HistoriaAntes", (-380, 180), "_HistoriaAnterior", back=True),
        shown("Historia", (620, 64), (0, 180), 36, bold=True),
        arrow("HistoriaDepois", (380, 180), "_HistoriaSeguinte"),
        arrow("PaginaAntes", (-170, 85), "_PaginaAnterior", back=True),
        shown("Pagina", (220, 64), (0, 85), 36),
        arrow("PaginaDepois", (170, 85), "_PaginaSeguinte"),
        shown("Texto", (820, 150), (0, -30), 30),
        node("Microfone", centred((130, 130), (-300, -160)),
             [image("pictures/ui/microphone"), {"type": "HoldToRecord", "recorder": here}]),
        node("Segurar", centred((250, 110), (-105, -160)), words("Segure para gravar", 28, INK, align="MiddleLeft")),
        action("Ouvir", "pictures/ui/button_green", (200, 90), 125, "_Ouvir", (180, 76), "Ouvir", 32),
        action("Apagar", "pictures/ui/button", (210, 90), 345, "_ApagarHistoria", (190, 76), "Apagar gravações", 26),
        shown("Mensagem", (840, 56), (0, -248), 28, color=TITLE)],
        comment="A grown-up's own voice for a story, page by page, in the current language.", extra=[recorder])


def settings_panel():
    return node("Ajustes", fill(), children=[settings_button(), door(), settings(), recording()],
                comment="The settings a grown-up expects on the stage list: a button that opens, behind a "
                        "press-and-hold door, the volumes and the language. Both panels stay switched on while "
                        "closed (shrunk to nothing), so a change of language relabels them too.")


def main():
    scene_json.write(os.path.join(ASSETS, "templates", "settings_panel.json"), settings_panel())
    print("settings panel written")


if __name__ == "__main__":
    main()
