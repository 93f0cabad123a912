#!/usr/bin/env python3
"""Writes the book scenes (assets/scenes/<Story>_Book_<n>.json) from the book sources in books/
(story_sources.py), so that a page's text, picture and wiring come from one place:

  python3 tools/story/build_book_scenes.py

Each page is a copy of templates/book_page (paper and spread picture) with a text child that is
translated when its copy is shown and then typed out. The spread's chain: the left text types
first and hands over to the right text; the right text unlocks the book. A decision page's text
opens the two answer cards instead, and the chosen card's end event unlocks the book. The last
page's text shows the button that leaves the book (after a story's ending, under "The End"). A story's
last part may carry two endings: the book appends one of them by the decision total as it starts.
"""
import os

import scene_json
import story_sources

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, "..", "..", "assets", "scenes")

# The left page can be lifted toward the right and is always laid back: the spread then shows its
# texts as they stood and the book turns as before. False leaves the left page's press unwired.
LIFT_LEFT_PAGE = True

# Seconds between two typed characters: about 20 characters a second, calm for early readers.
LETTER_TIME = 0.045

TEXT_STYLE = {"fontSize": 30, "color": "#3b2417", "alignment": "TopLeft", "wordWrap": True, "lineSpacing": 1.06}
# The paper band of a page: the bottom 230 of the slot's 672 units, kept clear of the page edges
# and a little more of the spine.
TEXT_RECT_LEFT = {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [-64, 212], "position": [-8, 4]}
TEXT_RECT_RIGHT = {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [-64, 212], "position": [8, 4]}

# Each story's look: the colour around the book and the music of its book scenes.
STORY_LOOK = {
    "Basquete": {"background": "#3fb6a8", "music": "sounds/music_book"},
    "Dazodoruz": {"background": "#b58cf0", "music": "sounds/music_book"},
    "Veduvad": {"background": "#6a4bb0", "music": "sounds/music_book"},
    "Runner": {"background": "#5e9e4a", "music": "sounds/music_book"},
}

# Where the button that leaves the book sits on the last page, over the picture; a book source's
# "lead_on" may move it ("button_rect").
BUTTON_RECT = {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0.5], "size": [290, 108],
               "position": [-46, 300]}


# A page is 480 x 672 units and shows half of its 1000 x 700 spread picture (y down).
PAGE_SIZE = (480, 672)
PICTURE_UNITS_PER_PAGE_UNIT = 500 / 480


def leave_boxes(book):
    """Where the last page's button (and its "The End" plate) cover the spread picture: boxes
    (x0, y0, x1, y1) in picture units, the right page being x 500-1000."""
    rect = book["play_rect"]
    k = PICTURE_UNITS_PER_PAGE_UNIT
    (w, h), (x, y) = rect["size"], rect["position"]
    cx, cy = 500 + (PAGE_SIZE[0] / 2 + x) * k, 700 - y * k
    boxes = [(cx - w * k / 2, cy - h * k / 2, cx + w * k / 2, cy + h * k / 2)]
    if book["the_end"]:
        (pw, ph), gap = END_PLATE_SIZE, END_PLATE_GAP
        bottom = boxes[0][1] - gap * k
        boxes.append((cx - pw * k / 2, bottom - ph * k, cx + pw * k / 2, bottom))
    return boxes


def check_subjects_clear(story, book):
    """The last page's button leaves the picture's subjects ("keep_clear" of "lead_on") in view."""
    for subject in story["lead_on"].get("keep_clear", []):
        for box in leave_boxes(book):
            overlaps = box[0] < subject[2] and subject[0] < box[2] and box[1] < subject[3] and subject[1] < box[3]
            assert not overlaps, (f"{story['scene']}: the last page's button at {[round(v) for v in box]} "
                                  f"covers the picture's subject at {subject}")


def settings(story):
    """The scene settings of one book part, from its source's "lead_on" and its story's look."""
    lead = story["lead_on"]
    look = STORY_LOOK[story["story"]]
    return {
        "background": story.get("background", look["background"]),
        "music": look["music"],
        # The scene the last page's button loads: a game scene, or the stage list after an ending.
        "next_scene": lead["scene"],
        # Calls the button makes before it leaves: the place for a game's scene configuration
        # (its _SetConfig writes the level the game scene reads).
        "before_leaving": lead.get("before_leaving", []),
        "play_text": lead["button"],
        "play_rect": dict(BUTTON_RECT, **lead.get("button_rect", {})),
        "the_end": lead.get("the_end", False),
        "back_scene": "StageSelect",
    }


def page_name(index, ending=""):
    """A page template's name; an ending's pages carry its letter ("PaginaA8")."""
    return f"Pagina{ending}{index}"


def page_path(index, ending=""):
    return "Paginas/" + page_name(index, ending)


def text_object(text, left, wiring):
    return {
        "name": "Texto",
        "rect": TEXT_RECT_LEFT if left else TEXT_RECT_RIGHT,
        "components": [
            dict({"type": "RichTextLabel", "text": text}, **TEXT_STYLE),
            {"type": "Sc_MultiLanguageTMP", "TMPInstanciadoInRunTime": True},
        ] + wiring,
    }


def typewriter(start_on_init, next_calls):
    return {"type": "Sc_WritingTP", "StartOnInit": start_on_init, "_LetterTime": LETTER_TIME,
            "_Next": next_calls}


def page(name, text, picture, left, wiring, extra_children=()):
    return {
        "template": "templates/book_page",
        "name": name,
        "overrides": [
            {"path": ".", "component": "Image",
             "sprite": "pictures/ui/paper_page_left" if left else "pictures/ui/paper_page"},
            {"path": "Figura", "component": "RawImage", "texture": picture,
             "uvRect": [0, 0, 0.5, 1] if left else [0.5, 0, 0.5, 1]},
        ],
        "children": [gutter(left), text_object(text, left, wiring)] + list(extra_children),
    }


def gutter(left):
    """A soft shade along the spine, so the two pages of a spread read as a bound book."""
    return {"name": "Dobra",
            "rect": {"anchorMin": [1, 0] if left else [0, 0], "anchorMax": [1, 1] if left else [0, 1],
                     "pivot": [1, 0.5] if left else [0, 0.5], "size": [56, 0], "position": [0, 0]},
            "components": [{"type": "Image", "color": [1, 1, 1, 0.55], "raycastTarget": False,
                            "sprite": "pictures/ui/page_shadow" if left else "pictures/ui/page_shadow_ltr"}]}


def build_pages(story, book):
    """{"": the part's pages, "A"/"B": the pages of its endings, if it has them} as page templates."""
    runs = [("", 0, story["pages"], story["illustrations"])]
    for which, ending in sorted(story.get("endings", {}).items()):
        runs.append((which, len(story["pages"]), ending["pages"], ending["illustrations"]))
    # With endings, it is an ending's last page that leaves the book.
    leaving = {which for which, *_ in runs if which or len(runs) == 1}
    return {which: run_pages(story, book, which, first, pages, illustrations, which in leaving)
            for which, first, pages, illustrations in runs}


def run_pages(story, book, ending, first, pages, illustrations, leaves):
    decision = story.get("decision")
    pictures = {}
    for spread in illustrations:
        for p in spread["pages"]:
            pictures[p] = spread["picture"]
    last = first + len(pages) - 1
    built = []
    for index, texts in enumerate(pages, start=first):
        left = index % 2 == 0
        me = page_path(index, ending) + "/Texto"
        extra = []
        asks = decision and decision["page"] == index and not ending
        if left:
            # A left page hands over to the right page; when it asks the decision, it does so once the
            # chosen answer has been typed.
            finish = [{"target": me, "component": "BookScript_IEndLeft", "call": "_FinishLeft"}]
            wiring = [typewriter(True, ask_decision(me) if asks else finish), {"type": "BookScript_IEndLeft"}]
            if asks:
                wiring.append(option_base(decision, finish))
        else:
            wiring = [{"type": "BookScript_IRight", "MyTP": me}, {"type": "BookScript_IEndRight"}]
            if asks:
                wiring.insert(0, typewriter(False, ask_decision(me)))
                wiring.append(option_base(decision, [{"target": me, "component": "BookScript_IEndRight",
                                                      "call": "_EndRight"}]))
            elif index == last and leaves:
                # The end of the part: the book stays locked and the play button appears.
                button = page_path(index, ending) + "/" + leave_name(book)
                wiring.insert(0, typewriter(False, [{"target": button, "component": "BookScript_ShowButton",
                                                     "call": "_ShowButton"}]))
                extra.append(play_button(book))
            else:
                wiring.insert(0, typewriter(False, [{"target": me, "component": "BookScript_IEndRight",
                                                     "call": "_EndRight"}]))
        built.append(page(page_name(index, ending), texts["pt"], pictures[index], left, wiring, extra))
    return built


def ask_decision(me):
    return [{"target": me, "component": "BookScript_OptionBase", "call": "_ActiveAnswer"}]


def option_base(decision, then):
    """The decision's two answers; `then` runs once the chosen answer has been typed."""
    first, second = decision["cards"]
    return {
        "type": "BookScript_OptionBase",
        "NextTextToWrite": then,
        "Answer_1_Title": first["title"]["pt"], "Answer_1_TextAppend": first["text"]["pt"],
        "Answer_2_Title": second["title"]["pt"], "Answer_2_TextAppend": second["text"]["pt"],
    }


def leave_name(book):
    """The leaving button's object: "Jogar" before a game, "Fim" after a story's ending."""
    return "Fim" if book["the_end"] else "Jogar"


# "The End"'s plate: its size and its gap above the button, in page units.
END_PLATE_SIZE = (340, 116)
END_PLATE_GAP = 22


def the_end_title():
    """"The End", large on a paper plate above the button that goes back to the stage list, so it reads
    on a night sky as well as on a bright one."""
    rect = {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 0], "size": list(END_PLATE_SIZE),
            "position": [0, END_PLATE_GAP]}
    return [
        {"name": "Placa", "rect": rect,
         "components": [{"type": "Image", "sprite": "pictures/ui/panel", "raycastTarget": False}]},
        {"name": "Titulo", "rect": rect,
         "components": [
             {"type": "TextLabel", "text": "Fim", "fontSize": 66, "bold": True, "color": "#3b2417",
              "alignment": "MiddleCenter", "raycastTarget": False},
             {"type": "Sc_MultiLanguageTMP", "TMPInstanciadoInRunTime": True},
         ]},
    ]


def play_button(book):
    return {
        "name": leave_name(book), "active": False,
        "rect": book["play_rect"],
        "components": [
            {"type": "Image", "sprite": "pictures/ui/button_green"},
            {"type": "Button", "colors": {"highlightedColor": [1, 1, 0.92, 1], "pressedColor": [0.75, 0.82, 0.7, 1]},
             "onClick": book["before_leaving"] + [
                 {"target": "Canvas/Capa", "component": "SC_BackGround", "call": "_LoadScene",
                  "arg": book["next_scene"]}]},
            {"type": "BookScript_ShowButton"},
        ] + ([{"type": "StoryEndReached"}] if book["the_end"] else []),
        "children": [{
            "name": "Rotulo",
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, -14], "position": [0, 6]},
            "components": [
                {"type": "TextLabel", "text": book["play_text"], "fontSize": 46, "bold": True, "color": "#3b2417",
                 "alignment": "MiddleCenter", "raycastTarget": False},
                {"type": "Sc_MultiLanguageTMP", "TMPInstanciadoInRunTime": True},
            ]}] + (the_end_title() if book["the_end"] else []),
    }


def answer_card(name, card, x):
    return {
        "template": "templates/answer_card",
        "name": name,
        "overrides": [
            {"path": ".", "rect": {"position": [x, 200]}},
            {"path": ".", "component": "Image", "sprite": card["picture"]},
            {"path": ".", "component": "BookScript_ClickOptions", "MyCanvas": "Canvas",
             "_PointValueDecision": card["points"],
             "_AddToButton": [{"target": "Sons/Carta", "component": "AudioPlayer", "call": "Play"}]},
        ],
    }


def build_scene(story):
    book = settings(story)
    check_subjects_clear(story, book)
    built = build_pages(story, book)
    pages = built[""]
    decision = story.get("decision")
    canvas_children = [
        {"name": "Fundo", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
         "components": [{"type": "Image", "color": book["background"], "raycastTarget": False}]},
        {"template": "templates/book_rig", "name": "Book",
         "overrides": [{"path": ".", "component": "Book",
                        "bookPages": [page_path(i) for i in range(len(pages))],
                        "background": "Paginas/Fundo",
                        # Page 0 is the left page of the first spread.
                        "currentPage": 1,
                        "OnFlip": [{"target": "Sons/Pagina", "component": "AudioPlayer", "call": "Play"}]}]
         + ([] if LIFT_LEFT_PAGE else
            [{"path": "BookPanel/LeftNext", "component": "BookPageArea", "onDragBegin": [], "onDragEnd": []}])},
        {"name": "Voltar",
         "comment": "Back to the stage list.",
         "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0.5, 0.5], "size": [100, 100],
                  "position": [80, -72]},
         "components": [
             {"type": "Image", "color": [1, 1, 1, 0]},
             {"type": "Button", "targetGraphic": "Canvas/Voltar/Seta",
              "colors": {"highlightedColor": [1, 0.95, 0.85, 1], "pressedColor": [0.75, 0.7, 0.62, 1]},
              "onClick": [{"target": "Canvas/Capa", "component": "SC_BackGround", "call": "_LoadScene",
                           "arg": book["back_scene"]}]},
         ],
         "children": [{"name": "Seta", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-12, -12]},
                       "transform": {"scale": [-1, 1, 1]},
                       "components": [{"type": "Image", "sprite": "pictures/ui/arrow", "raycastTarget": False}]}]},
    ]
    if decision:
        first, second = decision["cards"]
        canvas_children.append({
            "name": "Respostas",
            "comment": "The two answers of the decision, over the pictures of the spread; hidden until it opens.",
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
            "children": [answer_card("Resposta1", first, -205), answer_card("Resposta2", second, 205)],
        })
    endings = sorted(k for k in built if k)
    systems = [{"type": "_Language", "_CurrentLanguage": "Portugues"},
               {"type": "SI_AudioManger"},
               {"type": "_GameState"},
               {"type": "_GameStart", "Musics": [book["music"]]}]
    if story.get("resets_decisions"):
        # A story whose first part asks no decision still starts its total from 0 here.
        systems.append({"type": "_ZerarPontos"})
    if endings:
        # The ending is chosen by the decision total as the book starts and appended to its pages.
        systems.append({"type": "BookRunner_SelectEndBooks", "Book_here": "Canvas/Book", "StartOnInit": True,
                        "BookPages_EndA": [page_path(i, "A") for i in ending_range(story, "A")],
                        "BookPages_EndB": [page_path(i, "B") for i in ending_range(story, "B")]})
    canvas_children.append(
        {"name": "Capa", "comment": "The scene's fade; it lets every press through.",
         "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
         "components": [
             {"type": "Image", "color": "#000000", "raycastTarget": False},
             {"type": "SC_BackGround", "InitOnStart": True, "FadeIn": 0.6, "FadeOut": 0.5, "SomClick": "sounds/click"},
         ]})
    scene = {"objects": [
        {"name": "Main Camera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": book["background"]},
                        {"type": "AudioListener"}]},
        {"name": "Sistemas",
         "comment": "The texts are written in Portuguese and brought into the saved language as they appear.",
         "components": systems},
        {"name": "Sons", "children": [
            {"name": "Pagina", "components": [{"type": "AudioPlayer", "clip": "sounds/page_turn", "volume": 0.7}]},
            {"name": "Carta", "components": [{"type": "AudioPlayer", "clip": "sounds/card", "volume": 0.7}]}]},
        {"name": "Canvas",
         "components": [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay"},
                        {"type": "CanvasScaler", "referenceResolution": [1280, 720]}],
         "children": canvas_children},
        {"name": "Paginas", "active": False,
         "comment": "The page templates, switched off: only their copies in the book run.",
         "children": [{"name": "Fundo",
                       "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [0, 0]},
                       "components": [{"type": "Image", "sprite": "pictures/ui/paper_page"}]}]
         + pages + [p for which in endings for p in built[which]]},
    ]}
    scene_json.write(os.path.join(SCENES, story["scene"] + ".json"), scene)


def ending_range(story, which):
    first = len(story["pages"])
    return range(first, first + len(story_sources.ending_pages(story, which)))


def main():
    for story in story_sources.books():
        build_scene(story)


if __name__ == "__main__":
    main()
