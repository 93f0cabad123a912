#!/usr/bin/env python3
"""Writes the story content files from the sources in books/ and texts/ (see story_sources.py),
so that the three languages stay line for line in step:

  ui_texts.json                  interface texts and story names, pt/en/es, gathered in one file
  ../../assets/Languages/*.txt   the dictionary texts (one phrase a line, the same line in every language)
"""
import json
import os

import story_sources
import word_choices

HERE = os.path.dirname(os.path.abspath(__file__))

# Language names are shown in their own language everywhere (under the flags).
LANGUAGE_NAMES = {"Portugues": "Português", "English": "English", "Español": "Español"}


def dictionary_rows(groups, books):
    """Every translatable phrase, Portuguese first; the order is the line order: the text groups,
    then the book parts by scene name."""
    rows = []
    for _, texts in groups:
        rows += texts.values()
    for story in books:
        rows += story_sources.book_rows(story)
    return rows


def check(rows):
    seen = {}
    for row in rows:
        assert set(row) == set(story_sources.LANGS), f"not in every language: {row}"
        for lang, text in row.items():
            assert "\n" not in text and "\r" not in text, text
            assert text.count("<") == text.count(">"), f"unclosed tag in {text!r}"
        # One Portuguese phrase must always translate the same way.
        if row["pt"] in seen:
            assert seen[row["pt"]] == row, f"two translations for {row['pt']!r}"
        seen[row["pt"]] = row


def main():
    groups = story_sources.text_groups()
    rows = dictionary_rows(groups, story_sources.books())
    check(rows)
    word_choices.check(groups, story_sources.books())
    texts = dict(groups)
    stories = texts["story_names"]
    ui = {"texts": texts["interface"], "stories": stories, "blurbs": texts["story_blurbs"],
          "language_names": LANGUAGE_NAMES,
          "stage_pictures": {k: f"pictures/stages/{k}" for k in stories},
          "flags": {"Portugues": "pictures/flags/Portugues", "English": "pictures/flags/English",
                    "Español": "pictures/flags/Espanol"}}
    # Any further group (a game's own texts) is listed under its own name.
    ui.update((name, group) for name, group in groups if name not in story_sources.FIRST_GROUPS)
    with open(os.path.join(HERE, "ui_texts.json"), "w", encoding="utf-8") as out:
        json.dump(ui, out, ensure_ascii=False, indent=2)
        out.write("\n")
    languages = os.path.join(HERE, "..", "..", "assets", "Languages")
    os.makedirs(languages, exist_ok=True)
    unique = []
    for row in rows:
        if row not in unique:
            unique.append(row)
    for lang, name in (("pt", "Portugues"), ("en", "English"), ("es", "Español")):
        with open(os.path.join(languages, name + ".txt"), "w", encoding="utf-8", newline="\n") as out:
            for row in unique:
                out.write(row[lang] + "\n")


if __name__ == "__main__":
    main()
