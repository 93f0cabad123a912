"""Writes scene and template JSON the way the hand-written content files look: small objects and
lists on one line, bigger ones opened up, so a scene stays readable in a diff."""
import json

import type_check

WIDTH = 120
# Object entries read best with their name and note first and their children last.
ORDER = ["template", "name", "active", "comment", "transform", "rect", "overrides", "components", "children"]


def dumps(value, indent=0):
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + indent <= WIDTH or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        if "name" in value or "template" in value:
            value = {k: value[k] for k in sorted(value, key=lambda k: ORDER.index(k) if k in ORDER else 4)}
        items = [f"{pad}{json.dumps(k, ensure_ascii=False)}: {dumps(v, indent + 2)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + dumps(v, indent + 2) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def write(path, value):
    # An unknown component type or field stops the generator before the file is written.
    type_check.check(path, value)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(dumps(value) + "\n")


if __name__ == "__main__":
    # Re-lays out content files in place: python3 scene_json.py FILE...
    import sys
    for name in sys.argv[1:]:
        with open(name, encoding="utf-8") as source:
            data = json.load(source)
        write(name, data)
