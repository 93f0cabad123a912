"""The engine's random numbers, drawn here as the engine draws them (a 32-bit Mersenne twister and
the engine's own integer ranges, the same with every compiler; tests/engine/core/random_test.cpp pins
their first draws), so a script generator can tell from a
script's seed what a game will draw and plan its presses."""


class EngineRandom:
    def __init__(self, seed):
        self.mt = [0] * 624
        self.i = 624
        self.mt[0] = seed & 0xffffffff
        for k in range(1, 624):
            self.mt[k] = (1812433253 * (self.mt[k - 1] ^ (self.mt[k - 1] >> 30)) + k) & 0xffffffff

    def next(self):
        if self.i >= 624:
            for k in range(624):
                y = (self.mt[k] & 0x80000000) | (self.mt[(k + 1) % 624] & 0x7fffffff)
                self.mt[k] = self.mt[(k + 397) % 624] ^ (y >> 1) ^ (0x9908b0df if y & 1 else 0)
            self.i = 0
        y = self.mt[self.i]
        self.i += 1
        y ^= y >> 11
        y ^= (y << 7) & 0x9d2c5680
        y ^= (y << 15) & 0xefc60000
        y ^= y >> 18
        return y & 0xffffffff

    def range(self, lo, hi_exclusive):
        """Random::Range(int, int): an integer from lo to hi_exclusive - 1."""
        if hi_exclusive <= lo:
            return lo
        n = hi_exclusive - lo
        product = self.next() * n
        low = product & 0xffffffff
        if low < n:
            threshold = (1 << 32) % n
            while low < threshold:
                product = self.next() * n
                low = product & 0xffffffff
        return lo + (product >> 32)
