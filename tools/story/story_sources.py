"""Reads the story sources of this folder, for every generator alike:

  books/<Scene>.json   one book part each: pages pt/en/es, its decision, the pictures of its spreads,
                       where its last page leads, and (for a story's last part) the two endings
  texts/<group>.json   interface texts, one group a file: {key: {"pt": ..., "en": ..., "es": ...}}

A new book part or text group is a new file here; the generators pick it up.

A book source holds:
  "scene", "story"      the scene name and the story's prefix
  "pages"               [{"pt", "en", "es"}], an even number (whole spreads), Portuguese first
  "decision"            optional: {"page", "marker", "cards": [two {"points", "picture", "title", "text"}]};
                        the page's texts end with the marker, after which the chosen answer is typed
  "illustrations"       [{"spread", "pages": [left, right], "picture", "shows"}], one per spread
  "endings"             optional, a story's last part: {"A": {"pages", "illustrations"}, "B": ...},
                        appended by the decision total as the book starts (A from 1 up)
  "resets_decisions"    optional: the scene starts the decision total again from 0
  "lead_on"             {"scene": the next scene, "button": its Portuguese label, "the_end": true after
                        an ending, "before_leaving": calls the button makes first, "button_rect": where,
                        "keep_clear": boxes [x0, y0, x1, y1] of the last spread picture's subjects,
                        in its units, that the button and "The End" must leave uncovered}
  "background"          optional: the colour around the book, instead of the story's own
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
BOOKS = os.path.join(HERE, "books")
TEXTS = os.path.join(HERE, "texts")

MARKER = '<sprite="RetBTMP" name="RetB">'
LANGS = ("pt", "en", "es")

# These groups come first, in this order, so the dictionary keeps its first lines; every other
# group follows by file name.
FIRST_GROUPS = ("interface", "story_names", "story_blurbs")


def _read(path):
    with open(path, encoding="utf-8") as source:
        return json.load(source)


def text_groups():
    """[(group name, {key: {pt, en, es}})] in dictionary order."""
    names = sorted(n[:-5] for n in os.listdir(TEXTS) if n.endswith(".json"))
    ordered = [n for n in FIRST_GROUPS if n in names] + [n for n in names if n not in FIRST_GROUPS]
    return [(name, _read(os.path.join(TEXTS, name + ".json"))) for name in ordered]


def book_names():
    return sorted(n[:-5] for n in os.listdir(BOOKS) if n.endswith(".json"))


def book(scene):
    data = _read(os.path.join(BOOKS, scene + ".json"))
    problem = book_problem(scene, data)
    if problem:
        raise ValueError(f"books/{scene}.json: {problem}")
    return data


def book_problem(scene, data):
    """What makes a book source unplayable, or None: a spread without its two pages or picture, a marker
    on a page that does not ask the decision (its text would never end), a decision on the page that
    must show the leaving button, or no way out of the last page."""
    if data.get("scene") != scene:
        return f"it names the scene {data.get('scene')!r}"
    if not isinstance(data.get("lead_on"), dict) or not data["lead_on"].get("scene") or not data["lead_on"].get("button"):
        return "\"lead_on\" needs the next \"scene\" and the \"button\" text"
    runs = [("", 0, data.get("pages", []), data.get("illustrations", []))]
    for which, ending in sorted(data.get("endings", {}).items()):
        if which not in ("A", "B"):
            return f"an ending is called {which!r}; the endings are \"A\" and \"B\""
        runs.append((which, len(data["pages"]), ending.get("pages", []), ending.get("illustrations", [])))
    if data.get("endings") and len(runs) != 3:
        return "a part with endings needs both, \"A\" and \"B\""
    decision = data.get("decision")
    for which, first, pages, illustrations in runs:
        where = f"ending {which}" if which else "the pages"
        if not pages or len(pages) % 2:
            return f"{where}: an even number of pages is needed (whole spreads), not {len(pages)}"
        pictured = {p for spread in illustrations for p in spread.get("pages", []) if spread.get("picture")}
        missing = [i for i in range(first, first + len(pages)) if i not in pictured]
        if missing:
            return f"{where}: pages {missing} have no picture"
        for i, page in enumerate(pages, start=first):
            if set(page) != set(LANGS):
                return f"page {i} is not in {', '.join(LANGS)}"
            asks = bool(decision) and not which and decision["page"] == i
            for lang in LANGS:
                if (MARKER in page[lang]) != asks:
                    return (f"page {i} ({lang}) " + ("lacks the decision marker" if asks else
                                                    "holds the decision marker but asks no decision"))
    if decision:
        last = len(data["pages"]) - 1
        if not 0 <= decision["page"] <= last or (decision["page"] == last and not data.get("endings")):
            return f"the decision's page {decision['page']} is not a page before the last"
        if len(decision.get("cards", [])) != 2:
            return "a decision has two answer cards"
    return None


def books():
    return [book(name) for name in book_names()]


def ending_pages(story, which):
    """The pages of ending "A" or "B" of a story's last part, or none."""
    return story.get("endings", {}).get(which, {}).get("pages", [])


def book_rows(story):
    """The translatable phrases of one book part: its pages, its answer cards, its endings."""
    rows = list(story["pages"])
    decision = story.get("decision")
    if decision:
        for card in decision["cards"]:
            rows.append(card["title"])
            rows.append(card["text"])
    for which in ("A", "B"):
        rows += ending_pages(story, which)
    return rows
