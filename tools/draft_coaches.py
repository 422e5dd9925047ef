#!/usr/bin/env python3
"""First draft of data/coaches.tsv: the 92 seed coaches, coach r at club r.

Deterministic (fixed seed). The committed data/coaches.tsv is the source of
truth; the game never runs this. Usage: tools/draft_coaches.py > data/coaches.tsv
"""
import random
import statistics
import sys

rng = random.Random(1972)

# Per league, in row order: coaches, skill range, overall lowest / mean /
# highest, level range, how many of the middle coaches have an overall that
# is not whole, and how uneven a coach's five skills are.
LEAGUES = [
    # rows, skill lo..hi, overall lo, mean, hi, level lo..hi, fractional middles, spread
    (16, 64, 99, 77.8, 85.8, 94.0, 57, 71, 8, 9),
    (16, 36, 99, 55.4, 70.8, 93.6, 31, 71, 8, 10),
    (16, 32, 78, 40.0, 51.4, 70.0, 20, 46, 8, 9),
    (16, 24, 68, 27.8, 43.2, 56.8, 12, 22, 7, 9),
    (14, 12, 85, 20.0, 27.6, 37.8, 1, 12, 7, 8),
    (14, 14, 55, 18.0, 25.9, 36.0, 1, 11, 6, 8),
]

FIRST = [
    "Ugo", "Aldo", "Bruno", "Carlo", "Dario", "Enzo", "Fabio", "Gino", "Ivo", "Luca", "Marco",
    "Nino", "Oscar", "Paolo", "Remo", "Sandro", "Tino", "Valter", "Alberto", "Claudio",
    "Daniele", "Emilio", "Federico", "Giorgio", "Lorenzo", "Massimo", "Nicola", "Piero",
    "Riccardo", "Stefano", "Walter", "Gianfranco", "Maurizio", "Simone", "Andrea", "Franco",
]
STEM = [
    "Bal", "Cor", "Dal", "Fab", "Gal", "Lom", "Mar", "Nat", "Orl", "Pas", "Rub", "San", "Tal",
    "Ven", "Zan", "Bert", "Cian", "Ghir", "Pugl", "Sart", "Bocc", "Fer", "Mel", "Tro",
]
END = [
    "ardi", "ese", "ini", "oni", "etti", "ucci", "aldi", "ero", "ati", "elli", "ante", "ola",
    "izzi", "otti", "ieri", "ozzi",
]


def names():
    surnames = set()
    while len(surnames) < 88:
        surnames.add(rng.choice(STEM) + rng.choice(END))
    # The shortest, the longest, the two-word one; one surname is shared.
    surnames = sorted(surnames | {"Tosi", "Castelmarotti", "Dal Bertini"})
    rng.shuffle(surnames)
    surnames.append(surnames[40])
    rng.shuffle(surnames)
    first = [rng.choice(FIRST) for _ in range(92)]
    first[rng.randrange(92)] = "Gian Marco"
    return surnames, first


def overall_sums(n, lo, mean, hi, fractional):
    """Skill sums (5 x overall): the lowest, the highest, and n - 2 between
    them, `fractional` of which are not multiples of 5, totalling n x mean."""
    total = round(mean * 5 * n)
    low, high = round(lo * 5), round(hi * 5)
    rest = total - low - high
    middle = n - 2
    while True:
        vals = sorted(rng.randint(low + 1, high - 1) for _ in range(middle))
        kinds = [True] * fractional + [False] * (middle - fractional)
        rng.shuffle(kinds)
        vals = [v if (v % 5 != 0) == frac else v + (1 if frac else 5 - v % 5) if v % 5 else v + 1
                for v, frac in zip(vals, kinds)]
        vals = [v if (v % 5 != 0) == frac else v - 1 for v, frac in zip(vals, kinds)]
        diff = rest - sum(vals)
        # Steps of 5 keep each value's kind.
        for _ in range(2000):
            if diff == 0:
                break
            i = rng.randrange(middle)
            step = 5 if diff > 0 else -5
            if low < vals[i] + step < high:
                vals[i] += step
                diff -= step
        if diff == 0 and all(low < v < high for v in vals) and \
                all((v % 5 != 0) == f for v, f in zip(vals, kinds)):
            return [low] + vals + [high]


def skills(total, lo, hi, spread, must=None):
    """Five whole skills in lo..hi adding up to total; `must` = (column, value)."""
    while True:
        base = total / 5
        s = [round(base + rng.uniform(-spread, spread)) for _ in range(5)]
        fixed = None
        if must:
            fixed = must[0]
            s[fixed] = must[1]
        free = [i for i in range(5) if i != fixed]
        diff = total - sum(s)
        for _ in range(500):
            if diff == 0:
                break
            i = rng.choice(free)
            step = 1 if diff > 0 else -1
            if lo <= s[i] + step <= hi:
                s[i] += step
                diff -= step
        if diff == 0 and all(lo <= v <= hi for v in s):
            return s


def main():
    surnames, first = names()
    rows = []
    for n, lo, hi, olo, omean, ohi, lvlo, lvhi, frac, spread in LEAGUES:
        sums = overall_sums(n, olo, omean, ohi, frac)
        order = list(range(n))
        rng.shuffle(order)
        league = []
        for rank, total in enumerate(sums):
            if rank == 0:
                s = skills(total, lo, hi, spread, (rng.randrange(5), lo))
            elif rank == n - 1 and hi == 85:
                # The defence specialist of the weaker First Division group.
                s = [24, 85, 25, 27, 28]
            elif rank == n - 1:
                s = skills(total, lo, hi, spread, (rng.randrange(5), hi))
            else:
                top = 50 if hi == 85 else hi
                s = skills(total, lo + (1 if hi != 85 else 0), top, spread)
            ovr = total / 5
            level = lvlo + (ovr - olo) / (ohi - olo) * (lvhi - lvlo)
            if 0 < rank < n - 1:
                level += rng.uniform(-0.8, 0.8)
            level = max(lvlo, min(lvhi, round(level)))
            league.append((s, level))
        for i in order:
            rows.append(league[i])
    out = sys.stdout
    out.write("id\tsurname\tname\tatt\tdif\tlg\tlv\tmercato\tlevel\n")
    for r, (s, level) in enumerate(rows):
        out.write(f"{r}\t{surnames[r]}\t{first[r]}\t" + "\t".join(map(str, s)) + f"\t{level}\n")


if __name__ == "__main__":
    main()
