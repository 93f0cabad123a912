#!/usr/bin/env python3
"""Writes the scripted runs of the figure-pairs levels (assets/scripts/dazodoruz_game_*.json) and
the whole story from the stage list to its last page (dazodoruz_road.json).

The board comes from the engine's random numbers, which the script's seed fixes: this generator
fills it as the game does (the music's draw as the scene starts, one figure per card in board
order, the cards drawn again until some good pair is there; after a pair the two cards refilled
the same way, then the characters' reaction draws), so each pair of presses finds two cards with
the same sock. Level 1 also shows a bad pair, a mismatch and a card pressed twice on the way.

  python3 tools/games/pairs_scripts.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "story"))
sys.path.insert(0, HERE)
from game_scene_kit import AS_DESIGNED  # noqa: E402
import scene_json  # noqa: E402
import pairs_scenes as GAME  # noqa: E402
from dance_rng import EngineRandom  # noqa: E402
from seeded_road import seeded_road  # noqa: E402

PANELS = GAME.PANELS
REDRAWS = 200
SEEDS = {1: 71, 2: 72, 3: 73, "road": 77}
LANG = "es"


def ids_of(n):
    return [int(GAME.figure_records()[path.split("/")[-1]]["_ID"]) for path in GAME.level_figures(n)]


class Board:
    """The board as the game fills it."""

    def __init__(self, n, rng):
        self.n, self.rng = n, rng
        self.figures = ids_of(n)
        cols, rows = GAME.LEVELS[n][2], GAME.LEVELS[n][3]
        self.cells = [0] * (cols * rows)
        rng.range(0, 1)                              # the scene's music, as it starts
        self.refill(list(range(len(self.cells))))

    def draw(self, i):
        self.cells[i] = self.figures[self.rng.range(0, len(self.figures))]

    def good_pair(self):
        seen = {}
        for i, v in enumerate(self.cells):
            if v in GAME.GOOD_MOVES:
                if v in seen:
                    return seen[v], i
                seen[v] = i
        return None

    def pair_of(self, wanted):
        seen = {}
        for i, v in enumerate(self.cells):
            if wanted(v):
                if v in seen:
                    return seen[v], i
                seen[v] = i
        return None

    def refill(self, cells):
        for i in cells:
            self.draw(i)
        for _ in range(REDRAWS):
            if self.good_pair():
                break
            for i in cells:
                self.draw(i)
        assert self.good_pair(), "the hand-placed pair is not modelled"

    def judge(self, first, second):
        """Presses on `first` then `second`: the points they make."""
        if first != second and self.cells[first] == self.cells[second]:
            good = self.cells[first] in GAME.GOOD_MOVES
            self.refill([second, first])
            # The switched-on reaction component draws its row and, for a reaction, its pose.
            self.rng.range(0, 2)
            if good:
                self.rng.range(1, 3)
            return 10 if good else -10
        return 0


def ids_name(figure):
    return next(name for name, r in GAME.figure_records().items() if r["_ID"] == figure)


def cell(i):
    return f"Tabuleiro/Casas/Casa_{i}"


def label(points, n):
    return f"{points} / {GAME.LEVELS[n][0]}"


def press_pair(a, b):
    return [{"tap": cell(a)}, {"frames": 2}, {"tap": cell(b)}, {"frames": 2}]


def play_level(n, rng, shots=None):
    board = Board(n, rng)
    target = GAME.LEVELS[n][0]
    points = 0
    steps = [{"frames": 1},
             {"expect": {"scene": f"Dazodoruz_Game_{n}", "pref": "DazodoruzLevel", "equals": n}},
             {"expect": {"object": GAME.POINTS, "text": label(0, n)}}]
    if shots:
        # The same card twice, then two different figures: only the selection is cleared.
        a = 0
        b = next(i for i, v in enumerate(board.cells) if v != board.cells[0])
        steps += [{"tap": cell(a)}, {"frames": 2}, {"screenshot": f"{shots}_selected"}]
        steps += [{"tap": cell(a)}, {"frames": 2}] + press_pair(a, b)
        board.judge(a, a)
        board.judge(a, b)
        steps.append({"expect": {"object": GAME.POINTS, "text": label(0, n)}})
        bad = board.pair_of(lambda v: v not in GAME.GOOD_MOVES)
        if bad:
            # Two of the same other laundry: -10 in red and the idle poses.
            steps += [{"comment": f"Cards {bad[0]} and {bad[1]}: the same {ids_name(board.cells[bad[0]])}."}]
            steps += press_pair(*bad) + [{"frames": 20}, {"screenshot": f"{shots}_bad_pair"}]
            points += board.judge(*bad)
            steps.append({"expect": {"object": GAME.POINTS, "text": label(points, n)}})
    shot_at = 3
    while points < target:
        a, b = board.good_pair()
        steps += [{"comment": f"Cards {a} and {b}: the same sock."}] + press_pair(a, b)
        points += board.judge(a, b)
        shot_at -= 1
        if shots and shot_at == 0:
            steps += [{"frames": 20}, {"screenshot": f"{shots}_pair"}]
    steps += [{"expect": {"object": GAME.POINTS, "text": label(points, n)}},
              {"waitUntil": {"object": f"{PANELS}/Vitoria/Conteudo/Continuar", "interactable": True}, "timeout": 2},
              {"frames": 40}]
    return steps


def win_and_go_on(n, shot=None):
    return ([{"screenshot": shot}] if shot else []) + [
        {"tap": f"{PANELS}/Vitoria/Conteudo/Continuar"},
        {"waitUntil": {"scene": GAME.NEXT[n]}, "timeout": 3}]


def level_script(n):
    rng = EngineRandom(SEEDS[n])
    name = f"dazodoruz_game_{n}"
    steps = play_level(n, rng, shots=name) + win_and_go_on(n, f"{name}_win")
    return {"scene": f"Dazodoruz_Game_{n}", "seed": SEEDS[n], "saved": AS_DESIGNED, "steps": steps}


def road():
    return seeded_road("Dazodoruz", LANG, SEEDS["road"],
                       lambda n, rng: play_level(n, rng) + win_and_go_on(n))


def main():
    folder = os.path.join(ROOT, "assets", "scripts")
    for n in GAME.LEVELS:
        scene_json.write(os.path.join(folder, f"dazodoruz_game_{n}.json"), level_script(n))
    scene_json.write(os.path.join(folder, "dazodoruz_road.json"), road())
    print("pairs scripts written")


if __name__ == "__main__":
    main()
