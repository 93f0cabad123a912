"""The Spanish of the stories is one variety, the Latin American usage: a word of another variety,
or two words for one story's forest, stops the generator with the word to use instead.

  check(groups, books)   raises AssertionError naming the text and the word to use
"""
import re

import story_sources

# Word (lower case, whole words) -> the form the stories use.
OTHER_VARIETY = {
    "baloncesto": "básquetbol",
    "calcetín": "media",
    "calcetines": "medias",
    "calcetincitos": "mediecitas",
    "pulsado": "presionado",
    "pulsa": "presiona",
    "zumo": "jugo",
    "tejado": "techo",
    "deprisa": "rápido",
    "ajustes": "configuración",
    "vosotros": "ustedes",
    "ordenador": "computadora",
    "coger": "agarrar",
}

# A story names its forest with one word only.
FOREST_WORDS = ("selva", "bosque")


def _words(text):
    return re.findall(r"\w+", text.lower())


def check(groups, books):
    for _, texts in groups:
        for row in texts.values():
            _check_variety(row["es"])
    forests = {}
    for story in books:
        for row in story_sources.book_rows(story):
            words = _words(row["es"])
            _check_variety(row["es"])
            for forest in FOREST_WORDS:
                if forest in words:
                    forests.setdefault(story["story"], {}).setdefault(forest, row["es"])
    for prefix, seen in forests.items():
        assert len(seen) == 1, f"{prefix} names its forest in two ways: {seen}"


def _check_variety(text):
    for word in _words(text):
        assert word not in OTHER_VARIETY, (
            f"{word!r} in {text!r}: the stories' Spanish says {OTHER_VARIETY[word]!r}")
