#!/usr/bin/env python3
"""Reruns the story generators (tools/story: dictionaries, book scenes, scripts), the generators of
the settings panel and the demo scenes (tools/scenes) and the game generators (tools/games: game
scenes and their scripts) on a scratch copy, without git, of tools/ and
assets/ and fails when what they write differs from the committed files (a generated
file edited by hand, or a source changed without writing its output again), or when a generator
fails. Also shows that a misspelt field stops the scene writer. The pictures have their own check,
tools/art/check_generated.sh.

    tests/tools/generators_match_test.py STORYBOOK_BINARY
"""
import filecmp
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def changed_files(copy):
    """Files under the copy's assets/ that differ from the tree's, or that only the copy has."""
    out = []
    for folder, _, files in os.walk(os.path.join(copy, "assets")):
        for name in files:
            made = os.path.join(folder, name)
            relative = os.path.relpath(made, copy)
            committed = os.path.join(ROOT, relative)
            if not os.path.exists(committed) or not filecmp.cmp(made, committed, shallow=False):
                out.append(relative)
    return sorted(out)


def misspelt_field_is_refused(env):
    sys.path.insert(0, os.path.join(ROOT, "tools", "story"))
    os.environ.update(env)
    import scene_json
    scratch = tempfile.mkdtemp(prefix="storybook-misspelt-")
    try:
        target = os.path.join(scratch, "Misspelt.json")
        scene = {"objects": [{"name": "Poster", "components": [{"type": "Image", "colour": "#fff"}]}]}
        try:
            scene_json.write(target, scene)
        except SystemExit as stop:
            return "'colour' is not a field of Image" in str(stop) and not os.path.exists(target)
        return False
    finally:
        shutil.rmtree(scratch)


def main(binary):
    status = 0
    with tempfile.TemporaryDirectory(prefix="storybook-generators-") as copy:
        listing = os.path.join(copy, "types.json")
        with open(listing, "w", encoding="utf-8") as out:
            out.write(subprocess.run([binary, "--dump-types"], capture_output=True, text=True,
                                     check=True).stdout)
        json.load(open(listing, encoding="utf-8"))
        env = {"STORYBOOK_TYPES": listing}
        if not misspelt_field_is_refused(env):
            print("a misspelt field did not stop the scene writer")
            status = 1
        for folder in ("tools", "assets"):
            shutil.copytree(os.path.join(ROOT, folder), os.path.join(copy, folder),
                            ignore=shutil.ignore_patterns("__pycache__"))
        # Every generator of tools/story and tools/scenes is a build_*.py; the other modules are
        # their shared parts.
        for folder in ("story", "scenes"):
            generators = sorted(n for n in os.listdir(os.path.join(copy, "tools", folder))
                                if n.startswith("build_") and n.endswith(".py"))
            for name in generators:
                script = os.path.join(copy, "tools", folder, name)
                run = subprocess.run([sys.executable, script], cwd=copy, env={**os.environ, **env},
                                     capture_output=True, text=True)
                if run.returncode != 0:
                    print(f"tools/{folder}/{name} failed:\n{run.stdout}{run.stderr}")
                    status = 1
        # The game scenes and their scripts (tools/games), scenes first: a script may read its scene.
        games = os.path.join(copy, "tools", "games")
        for kind in ("_scenes.py", "_scripts.py"):
            for name in sorted(n for n in os.listdir(games) if n.endswith(kind)):
                run = subprocess.run([sys.executable, os.path.join(games, name)], cwd=copy,
                                     env={**os.environ, **env}, capture_output=True, text=True)
                if run.returncode != 0:
                    print(f"tools/games/{name} failed:\n{run.stdout}{run.stderr}")
                    status = 1
        for relative in changed_files(copy):
            print(f"{relative} differs from what its generator writes")
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
