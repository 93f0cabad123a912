#!/usr/bin/env python3
"""Writes the scripts that show single behaviours of the book and the stage list, and the small
book they need, so each one can be watched and checked on its own:

  python3 tools/story/build_feature_scripts.py

  ../../assets/scenes/Book_Texts_Demo.json   a short book whose first left page has no text and
                                             whose first right text shows a button when it ends
  ../../assets/scripts/book_*.json           a tap turns a finished spread, the turn hint, an empty
                                             left text, a laid-back page that keeps its button, a
                                             stray tap on a decision
  ../../assets/scripts/settings_*.json       the settings behind the grown-ups' door: a volume and
                                             the language, and a later launch that keeps both
"""
import os

import scene_json

# Seconds a page text may take to show: read aloud, it waits for the voice of the text before it
# and then types at the pace of its own.
TEXT_TIMEOUT = 20

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")
SEED = 3

DEMO = "Book_Texts_Demo"
LETTER_TIME = 0.045
TEXT_STYLE = {"fontSize": 30, "color": "#3b2417", "alignment": "TopLeft", "wordWrap": True, "lineSpacing": 1.06}
TEXT_RECT = {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [-64, 212], "position": [0, 4]}
SPREADS = [
    # (left text, right text, picture); the first left page is a picture alone.
    ("", "A página da esquerda não tem texto, e esta começa sozinha. Toque na estrela!",
     "pictures/storybook/basquete/book1_spread1"),
    ("Depois de virar a página, a história continua.", "E aqui ela termina.",
     "pictures/storybook/basquete/book1_spread2"),
]

# Screen pixels (origin bottom left) of the 960 x 672 book centred on 1280 x 720.
RIGHT_PICTURE = [880, 450]
LEFT_PAGE = [300, 400]


def slot(side, page):
    return f"Canvas/Book/BookPanel/{side}/Pagina{page}(Clone)"


def demo_page(index, text, picture):
    left = index % 2 == 0
    me = f"Paginas/Pagina{index}/Texto"
    if left:
        wiring = [{"type": "Sc_WritingTP", "StartOnInit": True, "_LetterTime": LETTER_TIME,
                   "_Next": [{"target": me, "component": "BookScript_IEndLeft", "call": "_FinishLeft"}]},
                  {"type": "BookScript_IEndLeft"}]
    else:
        ends = [{"target": me, "component": "BookScript_IEndRight", "call": "_EndRight"}]
        if index == 1:
            ends.append({"target": f"Paginas/Pagina{index}/Estrela", "component": "BookScript_ShowButton",
                         "call": "_ShowButton"})
        wiring = [{"type": "Sc_WritingTP", "StartOnInit": False, "_LetterTime": LETTER_TIME, "_Next": ends},
                  {"type": "BookScript_IRight", "MyTP": me}, {"type": "BookScript_IEndRight"}]
    children = [{"name": "Texto", "rect": TEXT_RECT,
                 "components": [dict({"type": "RichTextLabel", "text": text}, **TEXT_STYLE)] + wiring}]
    if index == 1:
        children.append({
            "name": "Estrela", "active": False,
            "comment": "Shown when the page's text ends; it stays shown when the page is laid back.",
            "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 0.5], "size": [120, 120],
                     "position": [120, -120]},
            "components": [{"type": "Image", "sprite": "pictures/ui/star", "preserveAspect": True},
                           {"type": "Button", "colors": {"pressedColor": [0.8, 0.75, 0.6, 1]}},
                           {"type": "BookScript_ShowButton"}]})
    return {
        "template": "templates/book_page", "name": f"Pagina{index}",
        "overrides": [
            {"path": ".", "component": "Image",
             "sprite": "pictures/ui/paper_page_left" if left else "pictures/ui/paper_page"},
            {"path": "Figura", "component": "RawImage", "texture": picture,
             "uvRect": [0, 0, 0.5, 1] if left else [0.5, 0, 0.5, 1]},
        ],
        "children": children,
    }


def demo_scene():
    pages = []
    for left, right, picture in SPREADS:
        pages.append(demo_page(len(pages), left, picture))
        pages.append(demo_page(len(pages), right, picture))
    return {"objects": [
        {"name": "Main Camera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#3fb6a8"}]},
        {"name": "Canvas",
         "components": [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay"},
                        {"type": "CanvasScaler", "referenceResolution": [1280, 720]}],
         "children": [
             {"name": "Fundo", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
              "components": [{"type": "Image", "color": "#3fb6a8", "raycastTarget": False}]},
             {"template": "templates/book_rig", "name": "Book",
              "overrides": [{"path": ".", "component": "Book",
                             "bookPages": [f"Paginas/Pagina{i}" for i in range(len(pages))],
                             "background": "Paginas/Fundo", "currentPage": 1}]}]},
        {"name": "Paginas", "active": False,
         "comment": "The page templates, switched off: only their copies in the book run.",
         "children": [{"name": "Fundo",
                       "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [0, 0]},
                       "components": [{"type": "Image", "sprite": "pictures/ui/paper_page"}]}] + pages},
    ]}


def script(scene, steps):
    return {"scene": scene, "seed": SEED, "steps": steps}


def book_text(side, page, lang_text):
    return {"object": slot(side, page) + "/Texto", "text": lang_text}


def empty_left_text():
    right = SPREADS[0][1]
    return script(DEMO, [
        {"comment": "The first left page has no text: it hands over at once and the right text types."},
        {"waitUntil": book_text("RightNext", 1, right), "timeout": 8},
        {"expect": book_text("LeftNext", 0, "")},
        {"wait": 0.3},
        {"comment": "The spread is done, so the book is open: a tap turns the page."},
        {"tap": RIGHT_PICTURE},
        {"wait": 1.0},
        {"expect": {"object": slot("LeftNext", 2), "exists": True}},
    ])


def lay_back_keeps_button():
    right = SPREADS[0][1]
    star = slot("RightNext", 1) + "/Estrela"
    return script(DEMO, [
        {"comment": "The right text ends by showing the star."},
        {"waitUntil": {"object": star, "active": True}, "timeout": 8},
        {"comment": "The left page lifted and let go is laid back; the spread comes back as it was."},
        {"drag": {"from": LEFT_PAGE, "to": [800, 450], "seconds": 0.5}},
        {"wait": 1.0},
        {"expect": {"object": star, "active": True}},
        {"expect": book_text("RightNext", 1, right)},
        {"screenshot": "book_lay_back_button"},
    ])


# The first basketball part, in Portuguese (no language saved: the scene's own).
BOOK = "Basquete_Book_1"
PT_PAGES = [
    "Perto do rio, morava uma capivara chamada <b>Nina</b>. Ela adorava correr e pular na grama.",
    "Um dia, Nina achou uma bola laranja no meio do capim. Que bola bonita!",
    "Nina levou a bola até a quadra da praça. Lá no alto, tinha uma cesta com uma rede branca.",
    "Ela jogou a bola bem forte para cima. Tóim! A bola bateu no aro e voltou.",
]


def tap_turns_and_hint():
    return script(BOOK, [
        {"comment": "While the first spread types, a tap on the right page only shows a text whole."},
        {"wait": 0.5},
        {"tap": RIGHT_PICTURE},
        {"wait": 0.8},
        {"expect": {"object": slot("LeftNext", 0), "exists": True}},
        {"tap": slot("LeftNext", 0) + "/Texto"},
        {"expect": book_text("LeftNext", 0, PT_PAGES[0])},
        {"waitUntil": book_text("RightNext", 1, PT_PAGES[1]), "timeout": TEXT_TIMEOUT},
        {"comment": "A rest on the finished spread: the corner lifts a little and settles back, once."},
        {"wait": 4.45},
        {"screenshot": "book_turn_hint"},
        {"wait": 1.4},
        {"expect": book_text("RightNext", 1, PT_PAGES[1])},
        {"comment": "A tap on the picture of the right page turns it."},
        {"tap": RIGHT_PICTURE},
        {"wait": 1.0},
        {"expect": {"object": slot("LeftNext", 2), "exists": True}},
        {"tap": slot("LeftNext", 2) + "/Texto"},
        {"waitUntil": book_text("RightNext", 3, PT_PAGES[3]), "timeout": TEXT_TIMEOUT},
        {"wait": 0.2},
        {"comment": "A tap on the finished right text turns the page too."},
        {"tap": slot("RightNext", 3) + "/Texto"},
        {"wait": 1.0},
        {"expect": {"object": slot("LeftNext", 4), "exists": True}},
    ])


def stray_tap_does_not_decide():
    card = "Canvas/Respostas/Resposta1"
    steps = [{"comment": "Two spreads read and turned by taps."}]
    for left, right in ((0, 1), (2, 3)):
        steps += [
            {"wait": 0.3},
            {"tap": slot("LeftNext", left) + "/Texto"},
            {"waitUntil": book_text("RightNext", right, PT_PAGES[right]), "timeout": TEXT_TIMEOUT},
            {"wait": 0.2},
            {"tap": RIGHT_PICTURE},
            {"wait": 1.0},
        ]
    steps += [
        {"comment": "The decision's page: a tap shows its text whole and the cards open."},
        {"tap": slot("LeftNext", 4) + "/Texto"},
        {"waitUntil": {"object": slot("RightNext", 5) + "/Texto", "textContains": " "}, "timeout": TEXT_TIMEOUT},
        {"tap": slot("RightNext", 5) + "/Texto"},
        {"expect": {"object": card, "active": True}},
        {"comment": "A second tap, on a card still appearing, chooses nothing."},
        {"tap": card},
        {"expect": {"object": card, "active": True}},
        {"expect": {"pref": "Decisions", "equals": 0}},
        {"comment": "Nor do the taps of a child hurrying on, three a second, once the cards stand."},
    ]
    for _ in range(6):
        steps += [{"wait": 0.3}, {"tap": card}]
    steps += [
        {"expect": {"object": card, "active": True}},
        {"expect": {"pref": "Decisions", "equals": 0}},
        {"wait": 1.0},
        {"comment": "After a calm moment, a tap chooses."},
        {"tap": card},
        {"expect": {"object": card, "active": False}},
        {"expect": {"pref": "Decisions", "equals": 1}},
    ]
    return script(BOOK, steps)


SETTINGS = "Canvas/Ajustes"
HOLD = SETTINGS + "/Portao/Conteudo/Segurar"
RECORDER = SETTINGS + "/Gravacao/Conteudo"
# The sliders' tracks run over screen x 602 to 958, the music one at y 500 and the main volume
# at y 260: x 887 is 80.
MUSIC_AT_80 = [887, 530]
MAIN_VOLUME_AT_80 = [887, 320]


def settings_panel():
    return script("StageSelect", [
        {"wait": 1.0},
        {"comment": "The settings button opens the grown-ups' door, not the settings."},
        {"tap": SETTINGS + "/Botao"},
        {"wait": 0.6},
        {"comment": "A tap is no hold: where the music slider will be, nothing changes."},
        {"tap": HOLD},
        {"tap": [700, 500]},
        {"wait": 0.5},
        {"expect": {"pref": "Musica", "equals": 50}},
        {"press": HOLD},
        {"wait": 1.0},
        {"screenshot": "settings_door"},
        {"wait": 1.2},
        {"release": HOLD},
        {"wait": 0.6},
        {"screenshot": "settings_panel"},
        {"comment": "The music volume, then the language: the open scene is relabelled at once."},
        {"tap": MUSIC_AT_80},
        {"wait": 0.7},
        {"expect": {"pref": "Musica", "equals": 80}},
        {"tap": MAIN_VOLUME_AT_80},
        {"wait": 0.7},
        {"expect": {"pref": "Geral", "equals": 80}},
        {"comment": "The language list opens where it fits on a 720-pixel screen: every language, "
                    "the last one too, can be tapped."},
        {"tap": SETTINGS + "/Painel/Conteudo/Idioma"},
        {"wait": 0.3},
        {"screenshot": "settings_language_list"},
        {"tap": "Canvas/Dropdown List/Item 2: Español"},
        {"wait": 0.3},
        {"expect": {"object": SETTINGS + "/Painel/Conteudo/Titulo", "text": "Configuración"}},
        {"tap": SETTINGS + "/Painel/Conteudo/Idioma"},
        {"wait": 0.3},
        {"tap": "Canvas/Dropdown List/Item 1: English"},
        {"wait": 0.3},
        {"expect": {"object": "Canvas/Titulo", "text": "Stories"}},
        {"expect": {"object": SETTINGS + "/Painel/Conteudo/Titulo", "text": "Settings"}},
        {"expect": {"object": SETTINGS + "/Painel/Conteudo/MusicaNome", "text": "Music"}},
        {"screenshot": "settings_panel_en"},
        {"comment": "Reading aloud, switched off and on again here, shows on the stage list's switch too."},
        {"tap": SETTINGS + "/Painel/Conteudo/LerParaMim"},
        {"frames": 1},
        {"expect": {"pref": "LerParaMim", "equals": 0}},
        {"expect": {"object": "Canvas/LerParaMim/Desligado", "active": True}},
        {"expect": {"object": SETTINGS + "/Painel/Conteudo/LerParaMim/Ligado", "active": False}},
        {"tap": SETTINGS + "/Painel/Conteudo/LerParaMim"},
        {"frames": 1},
        {"expect": {"pref": "LerParaMim", "equals": 1}},
        {"expect": {"object": "Canvas/LerParaMim/Ligado", "active": True}},
        {"comment": "The recorder: a story's pages one by one, in the language of the labels."},
        {"tap": SETTINGS + "/Painel/Conteudo/Gravar"},
        {"wait": 0.6},
        {"expect": {"object": RECORDER + "/Historia", "text": "Nina and the Orange Ball"}},
        {"expect": {"object": RECORDER + "/Pagina", "textContains": "1 / "}},
        {"expect": {"object": RECORDER + "/Texto", "textContains": "Near the river lived a capybara"}},
        {"tap": RECORDER + "/PaginaDepois"},
        {"wait": 0.2},
        {"expect": {"object": RECORDER + "/Pagina", "textContains": "2 / "}},
        {"tap": RECORDER + "/HistoriaDepois"},
        {"wait": 0.2},
        {"expect": {"object": RECORDER + "/Pagina", "textContains": "1 / "}},
        {"expect": {"object": RECORDER + "/Historia", "text": "Dazô and the Lost Socks"}},
        {"screenshot": "settings_recorder"},
        {"comment": "Held without a microphone that hears anything, the button says so and keeps nothing."},
        {"press": RECORDER + "/Microfone"},
        {"wait": 0.8},
        {"release": RECORDER + "/Microfone"},
        {"frames": 1},
        {"expect": {"object": RECORDER + "/Mensagem", "text": "Nothing was recorded"}},
        {"tap": RECORDER + "/Fechar"},
        {"wait": 0.6},
        {"comment": "The games play gently unless the grown-ups choose the designed tables."},
        {"tap": SETTINGS + "/Painel/Conteudo/Jogos/ComoProjetado"},
        {"wait": 0.3},
        {"expect": {"pref": "JogosComoProjetado", "equals": 1}},
        {"expect": {"object": SETTINGS + "/Painel/Conteudo/Jogos/ComoProjetado/Texto", "text": "as designed"}},
        {"screenshot": "settings_games_as_designed"},
        {"tap": SETTINGS + "/Painel/Conteudo/Jogos/Gentil"},
        {"wait": 0.3},
        {"expect": {"pref": "JogosComoProjetado", "equals": 0}},
        {"tap": SETTINGS + "/Painel/Conteudo/Fechar"},
        {"wait": 0.6},
    ])


def settings_kept():
    """Starts from what settings_panel.json leaves saved; played right after it without its saved
    state, it shows that a later launch keeps them."""
    kept = script("StageSelect", [
        {"comment": "A later launch: the language and the volume chosen in the settings hold."},
        {"wait": 0.3},
        {"expect": {"object": "Canvas/Titulo", "text": "Stories"}},
        {"expect": {"pref": "Musica", "equals": 80}},
        {"expect": {"pref": "Geral", "equals": 80}},
    ])
    kept["saved"] = {"language": "English", "preferences": {"Musica": 80, "Geral": 80}}
    return kept


def main():
    scene_json.write(os.path.join(ASSETS, "scenes", DEMO + ".json"), demo_scene())
    scripts = {
        "book_tap_turns.json": tap_turns_and_hint(),
        "book_empty_left_text.json": empty_left_text(),
        "book_lay_back_button.json": lay_back_keeps_button(),
        "book_stray_tap.json": stray_tap_does_not_decide(),
        "settings_panel.json": settings_panel(),
        "settings_kept.json": settings_kept(),
    }
    for name, value in scripts.items():
        scene_json.write(os.path.join(ASSETS, "scripts", name), value)


if __name__ == "__main__":
    main()
