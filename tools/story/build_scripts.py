#!/usr/bin/env python3
"""Writes the scripted playthroughs of the book scenes (assets/scripts/basquete_book_1_<lang>.json)
from the same story file as the scene, so the texts a script waits for are the texts the
dictionary gives:

  python3 tools/story/build_scripts.py

Each script starts on a first launch, picks its language, opens the story from the stage list and
reads the book to its end: it waits for the typed texts, taps one to show it at once, turns every
page by dragging its corner (holding one turn half way for a picture), chooses an answer and checks
the decision total, and finally presses the play button, whose game scene does not exist yet.
"""
import json
import os

import scene_json
import story_sources

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "..", "assets", "scripts")

MARKER = '<sprite="RetBTMP" name="RetB">'
BUTTON = {"pt": "Portugues", "en": "English", "es": "Espanol"}
TITLE = {"pt": "Histórias", "en": "Stories", "es": "Historias"}
PLAY = {"pt": "Jogar", "en": "Play", "es": "Jugar"}
# The answer each language's reading chooses (index into the decision's cards).
CHOICE = {"pt": 0, "en": 1, "es": 0}

# Screen pixels (origin bottom left) of the 960 x 672 book centred on 1280 x 720.
RIGHT_CORNER = [1085, 62]
HALF_WAY = [660, 250]
TURNED = [260, 120]


def left_text(page):
    return f"Canvas/Book/BookPanel/LeftNext/Pagina{page}(Clone)/Texto"


def right_text(page):
    return f"Canvas/Book/BookPanel/RightNext/Pagina{page}(Clone)/Texto"


def turn(steps, hold_for_picture=None):
    if hold_for_picture:
        steps += [
            {"drag": {"from": RIGHT_CORNER, "to": HALF_WAY, "seconds": 0.5, "hold": True}},
            {"wait": 0.4},
            {"screenshot": hold_for_picture},
            {"release": HALF_WAY},
        ]
    else:
        steps.append({"drag": {"from": RIGHT_CORNER, "to": TURNED, "seconds": 0.4}})
    steps.append({"wait": 0.8})


def reading(story, lang, first_launch=True, choice=None, screenshots=True, lift_left=False):
    pages = [p[lang] for p in story["pages"]]
    decision = story["decision"]
    card = decision["cards"][CHOICE[lang] if choice is None else choice]
    shot = (lambda name: [{"screenshot": f"{lang}_{name}"}]) if screenshots else (lambda name: [])
    steps = []
    if first_launch:
        steps += [
            {"comment": f"First launch: choose the language ({lang})."},
            {"frames": 2},
            {"expect": {"scene": "Inicio"}},
            {"wait": 0.7},
            {"tap": f"CV_IdiomaPickScript/Escolha/Botoes/{BUTTON[lang]}"},
        ]
    else:
        steps += [{"comment": "A later launch: the saved language goes straight to the stage list."}]
    steps += [
        {"waitUntil": {"scene": "StageSelect"}, "timeout": 2},
        {"expect": {"object": "Canvas/Titulo", "text": TITLE[lang]}},
        {"wait": 0.7},
        {"comment": "The first entry is the basketball story."},
        {"tap": "Canvas/Lista/StageEntry(Clone)"},
        {"waitUntil": {"scene": "Basquete_Book_1"}, "timeout": 2},
    ]
    for spread in range(len(pages) // 2):
        left, right = 2 * spread, 2 * spread + 1
        steps.append({"comment": f"Spread {spread + 1}: pages {left} and {right}."})
        if spread == 0:
            steps += [{"wait": 1.6}] + shot("spread1_typing") + [
                {"comment": "A tap on the text being typed shows all of it at once."},
                {"tap": left_text(left)},
                {"frames": 1},
                {"expect": {"object": left_text(left), "text": pages[left]}},
            ]
        else:
            steps.append({"waitUntil": {"object": left_text(left), "text": pages[left]}, "timeout": 12})
        if right == decision["page"]:
            steps += [
                {"waitUntil": {"object": "Canvas/Respostas/Resposta1", "active": True}, "timeout": 12},
                {"expect": {"object": right_text(right), "text": pages[right]}},
                {"expect": {"object": "Canvas/Respostas/Resposta1/Titulo", "text": decision["cards"][0]["title"][lang]}},
                {"expect": {"object": "Canvas/Respostas/Resposta2/Titulo", "text": decision["cards"][1]["title"][lang]}},
                {"wait": 0.3},
            ] + shot("decision_open") + [
                {"comment": f"Choose \"{card['title'][lang]}\" ({card['points']:+d})."},
                {"tap": f"Canvas/Respostas/Resposta{decision['cards'].index(card) + 1}"},
                {"frames": 1},
                {"expect": {"object": "Canvas/Respostas/Resposta1", "active": False}},
                {"expect": {"object": "Canvas/Respostas/Resposta2", "active": False}},
                {"expect": {"pref": "Decisions", "equals": card["points"]}},
                {"waitUntil": {"object": right_text(right),
                               "text": pages[right].replace(MARKER, "") + card["text"][lang]}, "timeout": 12},
                {"wait": 0.3},
            ] + shot("answer_typed")
        else:
            steps.append({"waitUntil": {"object": right_text(right), "text": pages[right]}, "timeout": 12})
        if right < len(pages) - 1:
            steps.append({"wait": 0.2})
            if lift_left and spread == 1:
                steps += [
                    {"comment": "Lifting the left page leaves the spread as it is and the book open to turning."},
                    {"drag": {"from": [300, 400], "to": [800, 450], "seconds": 0.5}},
                    {"wait": 1.0},
                    {"expect": {"object": left_text(left), "text": pages[left]}},
                    {"expect": {"object": right_text(right), "text": pages[right]}},
                ]
            turn(steps, f"{lang}_page_mid_curl" if spread == 0 and screenshots else None)
            steps.append({"expect": {"object": left_text(right + 1), "exists": True}})
    last = len(pages) - 1
    steps += [
        {"comment": "The end of the part: the play button, in the reader's language."},
        {"waitUntil": {"object": f"Canvas/Book/BookPanel/RightNext/Pagina{last}(Clone)/Jogar", "active": True},
         "timeout": 3},
        {"expect": {"object": f"Canvas/Book/BookPanel/RightNext/Pagina{last}(Clone)/Jogar/Rotulo",
                    "text": PLAY[lang]}},
        {"wait": 0.3},
    ] + shot("the_end") + [
        {"tap": f"Canvas/Book/BookPanel/RightNext/Pagina{last}(Clone)/Jogar"},
        {"wait": 1.2},
        {"comment": "The basketball game is not made yet: its scene is reported missing."},
        {"expect": {"log": "Basquete_Game_1", "pref": "Decisions", "equals": card["points"]}},
    ]
    return {"steps": steps}


def main():
    story = story_sources.book("Basquete_Book_1")
    for lang in ("pt", "en", "es"):
        scene_json.write(os.path.join(SCRIPTS, f"basquete_book_1_{lang}.json"), reading(story, lang))
    # A second reading on a later launch: the total starts again from 0 in the story's first part.
    scene_json.write(os.path.join(SCRIPTS, "basquete_book_1_again.json"),
                     reading(story, "pt", first_launch=False, choice=1, screenshots=False, lift_left=True))


if __name__ == "__main__":
    main()
