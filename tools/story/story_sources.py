"""Reads the story sources of this folder, for every generator alike:

  books/<Scene>.json   one book part each: pages pt/en/es, its decision, the pictures of its spreads,
                       where its last page leads, and (for a story's last part) the two endings
  texts/<group>.json   interface texts, one group a file: {key: {"pt": ..., "en": ..., "es": ...}}

A new book part or text group is a new file here; the generators pick it up.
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
    if data.get("scene") != scene:
        raise ValueError(f"books/{scene}.json names the scene {data.get('scene')!r}")
    return data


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
