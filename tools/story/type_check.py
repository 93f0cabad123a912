"""Checks generated content against the storybook's own listing of its registered types
(`storybook --dump-types`), so a misspelt component type or field fails when the content is
written, not when a reader opens the scene.

The listing comes from the file named by STORYBOOK_TYPES, else from running the binary named by
STORYBOOK_BINARY (default build/app/storybook) with --dump-types. Without either the check is
skipped with a note on standard error."""
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))

# Keys of a component entry that are not fields of the component.
ENTRY_KEYS = {"type", "enabled"}
OVERRIDE_KEYS = {"path", "component", "index", "enabled"}

_listing = None
_noted = False


def listing():
    """The registered types as the binary lists them, or None when no binary is there."""
    global _listing, _noted
    if _listing is not None:
        return _listing
    named = os.environ.get("STORYBOOK_TYPES")
    if named:
        with open(named, encoding="utf-8") as source:
            _listing = json.load(source)
        return _listing
    binary = os.environ.get("STORYBOOK_BINARY") or os.path.join(ROOT, "build", "app", "storybook")
    if not os.path.exists(binary):
        if not _noted:
            print(f"note: field names not checked (no {binary}; set STORYBOOK_BINARY)", file=sys.stderr)
            _noted = True
        return None
    result = subprocess.run([binary, "--dump-types"], capture_output=True, text=True, check=True)
    _listing = json.loads(result.stdout)
    return _listing


def _fields(types, name):
    entry = types["components"].get(name)
    return None if entry is None else set(entry["fields"])


def _check_fields(types, where, entry, allowed, type_name, problems):
    fields = _fields(types, type_name)
    if fields is None or types["components"][type_name].get("abstract"):
        problems.append(f"{where}: '{type_name}' is not a registered component type")
        return
    for key in entry:
        if key not in allowed and key not in fields:
            problems.append(f"{where}: '{key}' is not a field of {type_name}")


def problems_in(value, types, where=""):
    """Every unknown component type or field in a scene or template tree."""
    problems = []
    if isinstance(value, dict):
        for i, entry in enumerate(value.get("components") or []):
            if isinstance(entry, dict) and isinstance(entry.get("type"), str):
                _check_fields(types, f"{where}/components/{i}", entry, ENTRY_KEYS, entry["type"], problems)
        for i, entry in enumerate(value.get("overrides") or []):
            if isinstance(entry, dict) and isinstance(entry.get("component"), str):
                _check_fields(types, f"{where}/overrides/{i}", entry, OVERRIDE_KEYS, entry["component"],
                              problems)
        for key, child in value.items():
            if key not in ("components", "overrides"):
                problems += problems_in(child, types, f"{where}/{key}")
    elif isinstance(value, list):
        for i, child in enumerate(value):
            problems += problems_in(child, types, f"{where}/{i}")
    return problems


def check(path, value):
    """Stops the generator, naming every fault, when the content names an unknown type or field."""
    types = listing()
    if types is None:
        return
    problems = problems_in(value, types)
    if problems:
        raise SystemExit(f"{path}: " + "\n  ".join(["content that the storybook cannot load:"] + problems))
