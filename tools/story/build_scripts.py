#!/usr/bin/env python3
"""Writes the scripted readings of the book scenes (assets/scripts/<scene>_<lang>.json) from the same
book sources as the scenes, so the texts a script waits for are the texts the dictionary gives:

  python3 tools/story/build_scripts.py

A reading waits for the typed texts, taps the first one to show it at once, turns every page by
dragging its corner (holding the first turn half way for a picture), chooses an answer at the
part's decision and checks the decision total, and finally presses the button on the last page.

`read_part` gives those steps for one part and the decision total after it, so a longer script
(the stage list to an ending, through the games) is built by chaining parts:

  import build_scripts
  steps = build_scripts.open_story("Basquete", "en")           # first launch to the story's entry
  part, total = build_scripts.read_part("Basquete_Book_1", "en", choice=0)
  ... the game's steps ...
  more, total = build_scripts.read_part("Basquete_Book_2", "en", choice=0, total=total)

Part 1 of the basketball story is read from a first launch; every other part alone, from its own
scene ({"scene": ..., "seed": ..., "steps": [...]}), after `choose_language_<lang>.json` has saved
the language in the same data folder.
"""
import json
import os
import sys

import scene_json
import story_sources

# Seconds a page text may take to show: read aloud, it waits for the voice of the text before it
# and then types at the pace of its own.
TEXT_TIMEOUT = 20

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "..", "assets", "scripts")
BUILD_LIST = os.path.join(HERE, "..", "..", "assets", "scenes", "build.json")

MARKER = story_sources.MARKER
SEED = 3
BUTTON = {"pt": "Portugues", "en": "English", "es": "Espanol"}
TITLE = {"pt": "Histórias", "en": "Stories", "es": "Historias"}
# The answer each language's reading chooses (index into the decision's cards).
CHOICE = {"pt": 0, "en": 1, "es": 0}
# What a story's games are called in a note.
GAME = {"Basquete": "basketball", "Dazodoruz": "figure-pairs", "Veduvad": "dance-steps", "Runner": "runner"}

# Screen pixels (origin bottom left) of the 960 x 672 book centred on 1280 x 720.
RIGHT_CORNER = [1085, 62]
HALF_WAY = [660, 250]
TURNED = [260, 120]


def left_text(name):
    return f"Canvas/Book/BookPanel/LeftNext/{name}(Clone)/Texto"


def right_text(name):
    return f"Canvas/Book/BookPanel/RightNext/{name}(Clone)/Texto"


def translate(pt, lang):
    """A Portuguese interface phrase in `lang`, as the dictionary gives it."""
    for _, texts in story_sources.text_groups():
        for row in texts.values():
            if row["pt"] == pt:
                return row[lang]
    raise KeyError(f"no translation of {pt!r}")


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


def launch_steps(lang, first_launch=True):
    """From the start of the app to the stage list in `lang`."""
    if not first_launch:
        return [{"comment": "A later launch: the saved language goes straight to the stage list."},
                {"waitUntil": {"scene": "StageSelect"}, "timeout": 2}]
    return [
        {"comment": f"First launch: choose the language ({lang})."},
        {"frames": 2},
        {"expect": {"scene": "Inicio"}},
        {"wait": 0.7},
        {"tap": f"CV_IdiomaPickScript/Escolha/Botoes/{BUTTON[lang]}"},
        {"waitUntil": {"scene": "StageSelect"}, "timeout": 2},
    ]


def ending_of(total):
    """The ending a book appends for a decision total: A from 1 up, B otherwise."""
    return "A" if total >= 1 else "B"


def part_pages(story, total):
    """[(template name, texts)] in reading order: the part's pages, then the ending its total picks."""
    pages = [(f"Pagina{i}", texts) for i, texts in enumerate(story["pages"])]
    if story.get("endings"):
        which = ending_of(total)
        first = len(pages)
        pages += [(f"Pagina{which}{first + i}", texts)
                  for i, texts in enumerate(story_sources.ending_pages(story, which))]
    return pages


def read_part(scene, lang, choice=None, total=0, shots=None, lift_left=False, spread_shot=False):
    """The steps that read the book part `scene` in `lang`, from waiting for its scene to the press
    of the button on its last page, and the decision total they leave.

    choice: the answer chosen at the part's decision (an index into its cards; by default the
            language's usual one); total: "Decisions" before the part (the first part of a story
            starts again from 0); shots: a prefix for the screenshot names, or None for none;
    lift_left: lift the left page of the second spread on the way and check it is laid back;
    spread_shot: also take the first spread once both its texts are shown ("spread1").
    """
    story = story_sources.book(scene)
    decision = story.get("decision")
    card = None
    if decision:
        card = decision["cards"][CHOICE[lang] if choice is None else choice]
        if scene.endswith("1"):
            total = 0
    if story.get("resets_decisions"):
        total = 0
    if card:
        total += card["points"]
    shot = (lambda name: [{"screenshot": f"{shots}_{name}"}]) if shots else (lambda name: [])
    pages = part_pages(story, total)
    texts = [t[lang] for _, t in pages]
    names = [name for name, _ in pages]
    steps = [{"waitUntil": {"scene": scene}, "timeout": 2}]

    def text_steps(path, index):
        """Waits for one page's text, or plays its decision."""
        if not (decision and index == decision["page"]):
            return [{"waitUntil": {"object": path, "text": texts[index]}, "timeout": TEXT_TIMEOUT}]
        cards = decision["cards"]
        return [
            {"waitUntil": {"object": "Canvas/Respostas/Resposta1", "active": True}, "timeout": TEXT_TIMEOUT},
            {"expect": {"object": path, "text": texts[index]}},
            {"expect": {"object": "Canvas/Respostas/Resposta1/Titulo", "text": cards[0]["title"][lang]}},
            {"expect": {"object": "Canvas/Respostas/Resposta2/Titulo", "text": cards[1]["title"][lang]}},
            {"wait": 0.3},
        ] + shot("decision_open") + [
            {"comment": f"Choose \"{card['title'][lang]}\" ({card['points']:+d})."},
            {"tap": f"Canvas/Respostas/Resposta{cards.index(card) + 1}"},
            {"frames": 1},
            {"expect": {"object": "Canvas/Respostas/Resposta1", "active": False}},
            {"expect": {"object": "Canvas/Respostas/Resposta2", "active": False}},
            {"expect": {"pref": "Decisions", "equals": total}},
            {"waitUntil": {"object": path, "text": texts[index].replace(MARKER, "") + card["text"][lang]},
             "timeout": TEXT_TIMEOUT},
            {"wait": 0.3},
        ] + shot("answer_typed")

    for spread in range(len(pages) // 2):
        left, right = 2 * spread, 2 * spread + 1
        steps.append({"comment": f"Spread {spread + 1}: pages {left} and {right}."})
        if spread == 0:
            steps += [{"wait": 1.6}] + shot("spread1_typing") + [
                {"comment": "A tap on the text being typed shows all of it at once."},
                {"tap": left_text(names[left])},
                {"frames": 1},
                {"expect": {"object": left_text(names[left]), "text": texts[left]}},
            ]
        else:
            steps += text_steps(left_text(names[left]), left)
        steps += text_steps(right_text(names[right]), right)
        if spread == 0 and spread_shot:
            steps += shot("spread1")
        if right < len(pages) - 1:
            steps.append({"wait": 0.2})
            if lift_left and spread == 1:
                steps += [
                    {"comment": "Lifting the left page leaves the spread as it is and the book open to turning."},
                    {"drag": {"from": [300, 400], "to": [800, 450], "seconds": 0.5}},
                    {"wait": 1.0},
                    {"expect": {"object": left_text(names[left]), "text": texts[left]}},
                    {"expect": {"object": right_text(names[right]), "text": texts[right]}},
                ]
            turn(steps, f"{shots}_page_mid_curl" if spread == 0 and shots else None)
            steps.append({"expect": {"object": left_text(names[right + 1]), "exists": True}})
    lead = story["lead_on"]
    button = f"Canvas/Book/BookPanel/RightNext/{names[-1]}(Clone)/" + ("Fim" if lead.get("the_end") else "Jogar")
    if lead.get("the_end"):
        steps += [{"comment": "The end of the story: \"The End\" and the way back to the stories."}]
    else:
        steps += [{"comment": "The end of the part: the play button, in the reader's language."}]
    steps += [
        {"waitUntil": {"object": button, "active": True}, "timeout": 3},
        {"expect": {"object": button + "/Rotulo", "text": translate(lead["button"], lang)}},
    ]
    if lead.get("the_end"):
        steps.append({"expect": {"object": button + "/Titulo", "text": translate("Fim", lang)}})
    steps += [{"wait": 0.3}] + shot("the_end") + [{"tap": button}]
    return steps, total


def in_build_list(scene):
    with open(BUILD_LIST, encoding="utf-8") as source:
        return scene in json.load(source)["scenes"]


def use_build_list(path):
    """Reads which scenes exist from another build list (the one a commit will hold)."""
    global BUILD_LIST
    BUILD_LIST = path


def leaving(scene, total):
    """After the last button: the next scene opens, or, while it is not made yet, is reported missing."""
    story = story_sources.book(scene)
    nxt = story["lead_on"]["scene"]
    if in_build_list(nxt):
        # A part without a decision leaves the total as it found it (absent on a fresh data folder).
        return [{"waitUntil": {"scene": nxt}, "timeout": 3}] + (
            [{"expect": {"pref": "Decisions", "equals": total}}] if story.get("decision") else [])
    game = GAME[story["story"]]
    return [
        {"wait": 1.2},
        {"comment": f"The {game} game is not made yet: its scene is reported missing."},
        {"expect": dict({"log": nxt}, **({"pref": "Decisions", "equals": total} if story.get("decision") else {}))},
    ]


# The choice the stage list offers for a story left after its first part: start from the beginning.
FROM_START = [
    {"comment": "The story was left after its first part: the list asks, and the reader starts again."},
    {"waitUntil": {"object": "Canvas/Retomar/DoInicio", "interactable": True}, "timeout": 2},
    {"wait": 0.8},
    {"tap": "Canvas/Retomar/DoInicio"},
]


def open_story(prefix, lang, first_launch=True, from_start=False):
    """From the start of the app to the press on a story's entry in the stage list (and, with
    from_start, the choice to start it again); `read_part` of the story's first part goes on from there."""
    entries = stage_entries()
    index = [p for p, _ in entries].index(prefix)
    steps = launch_steps(lang, first_launch) + [
        {"expect": {"object": "Canvas/Titulo", "text": TITLE[lang]}},
        {"wait": 0.7},
    ]
    if index == 0:
        steps += [{"comment": f"The first entry is the {GAME[prefix]} story."},
                  {"tap": "Canvas/Lista/StageEntry(Clone)"}]
    else:
        steps += [{"comment": f"The entry of the {GAME[prefix]} story."}, {"tap": STAGE_ENTRIES[index]}]
    return steps + (FROM_START if from_start else [])


def first_part_reading(scene, lang, first_launch=True, choice=None, screenshots=True, lift_left=False,
                       from_start=False):
    """A story's first part read from the start of the app: the language, the stage list, the book."""
    steps = open_story(story_sources.book(scene)["story"], lang, first_launch, from_start)
    part, total = read_part(scene, lang, choice, 0, lang if screenshots else None, lift_left)
    # The app's own start: the start-up scene, which goes on to the stage list by itself later.
    return {"scene": "Inicio", "seed": SEED, "steps": steps + part + leaving(scene, total)}


# The saved language of each reading language, as a script's start state names it.
SAVED_LANGUAGE = {"pt": "Portugues", "en": "English", "es": "Español"}


def part_reading(scene, lang, total=0, choice=None, note=""):
    """A part read alone from its own scene, starting from its language saved and `total` as the
    decision total it finds (nothing on a fresh data folder)."""
    saved = {"language": SAVED_LANGUAGE[lang]}
    if total:
        saved["preferences"] = {"Decisions": total}
    part, total = read_part(scene, lang, choice, total, shots=f"{scene.lower()}_{lang}", spread_shot=True)
    return {"scene": scene, "seed": SEED, "saved": saved,
            "steps": [{"comment": f"{scene} read in {lang} from its first page to its last.{note}"}] + part
            + leaving(scene, total)}


# Screen centres (origin bottom left) of the stage list's four entries, in the order of the stage
# records' file names.
STAGE_ENTRIES = [[172, 393], [484, 393], [796, 393], [1107, 393]]
STAGE_RECORDS = os.path.join(HERE, "..", "..", "assets", "ScriptableObjects", "Fases")


def stage_entries():
    """[(story prefix, the scene its entry opens)] in the stage list's order (the records' file names)."""
    entries = []
    for name in sorted(n for n in os.listdir(STAGE_RECORDS) if n.endswith(".json")):
        with open(os.path.join(STAGE_RECORDS, name), encoding="utf-8") as source:
            prefix = json.load(source)["_SceneNameGame"]
        entries.append((prefix, prefix + "_Book_" + name[:-5].replace("StageSelect_", "")))
    return entries


def stage_list_round():
    """From the stage list, each entry opens its story's first part, and the arrow comes back."""
    steps = []
    for (prefix, first), at in zip(stage_entries(), STAGE_ENTRIES):
        steps += [
            {"comment": f"The entry of {prefix} opens {first}."},
            {"waitUntil": {"scene": "StageSelect"}, "timeout": 2},
            {"wait": 0.7},
            {"tap": at},
            {"waitUntil": {"scene": first}, "timeout": 2},
            {"wait": 1.0},
            {"tap": "Canvas/Voltar"},
        ]
    steps.append({"waitUntil": {"scene": "StageSelect"}, "timeout": 2})
    return {"scene": "StageSelect", "seed": SEED, "steps": steps}


def choose_language(lang):
    return {"scene": "Inicio", "seed": SEED, "steps": launch_steps(lang)}


def main():
    for lang in story_sources.LANGS:
        scene_json.write(os.path.join(SCRIPTS, f"basquete_book_1_{lang}.json"),
                         first_part_reading("Basquete_Book_1", lang))
        scene_json.write(os.path.join(SCRIPTS, f"choose_language_{lang}.json"), choose_language(lang))
    # A second reading on a later launch, started again from the stage list's choice: the total starts
    # again from 0 in the story's first part.
    again = first_part_reading("Basquete_Book_1", "pt", first_launch=False, choice=1, screenshots=False,
                               lift_left=True, from_start=True)
    # It starts where a first reading (basquete_book_1_pt.json) left off: the story at its game.
    again["saved"] = {"language": "Portugues", "preferences": {"Decisions": 1},
                      "stories": {"Basquete": {"scene": "Basquete_Game_1", "decisions": 1, "finished": False}}}
    scene_json.write(os.path.join(SCRIPTS, "basquete_book_1_again.json"), again)
    scene_json.write(os.path.join(SCRIPTS, "stage_list_opens_each_story.json"), stage_list_round())
    for scene in story_sources.book_names():
        if scene == "Basquete_Book_1":
            continue
        for lang in story_sources.LANGS:
            scene_json.write(os.path.join(SCRIPTS, f"{scene.lower()}_{lang}.json"), part_reading(scene, lang))
    # The runner's last part after a kind choice in part 3 (total 1): ending A. Alone, from nothing, it
    # shows ending B.
    scene_json.write(os.path.join(SCRIPTS, "runner_book_4_ending_a_pt.json"),
                     part_reading("Runner_Book_4", "pt", total=1,
                                  note=" It starts from the total of 1 that part 3's kind answer leaves."))


if __name__ == "__main__":
    # python3 build_scripts.py [BUILD_LIST]: a part's last button waits for its next scene when the build
    # list holds it, and otherwise expects it reported missing; rerun this when a game scene is added.
    if len(sys.argv) > 1:
        use_build_list(sys.argv[1])
    main()
