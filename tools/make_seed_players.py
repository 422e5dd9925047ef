#!/usr/bin/env python3
"""Writes data/players.tsv, the 1,084 seed players, from fixed seeds.

Run once to draft the data; the committed file is what the game uses. Every stage has
its own random stream, so retuning one stage leaves the others as they were.
Usage: tools/make_seed_players.py [output]
"""

import math
import os
import random
import sys

from seed_players_layout import *  # noqa: F401,F403

ROLES = (1, 2, 3, 4, 5)


def stream(name):
    return random.Random("tarvolin-seed-players-" + name)


def group_of(row):
    return FA_GROUP.get(row, LEAGUE[row])


def rows_where(pred):
    return [r for r in range(N) if pred(r)]


def anneal(state_loss, propose, steps, rng, t0=1.0, t1=0.01):
    """Generic annealing: propose() returns (apply, undo) closures; state_loss() the loss."""
    cur = state_loss()
    for i in range(steps):
        if cur == 0:
            break
        t = t0 * (t1 / t0) ** (i / steps)
        move = propose()
        if move is None:
            continue
        apply, undo = move
        apply()
        new = state_loss()
        if new <= cur or rng.random() < math.exp((cur - new) / t):
            cur = new
        else:
            undo()
    return cur


# ---------------------------------------------------------------- roles

def make_roles():
    rng = stream("roles")
    role = [0] * N
    for r, v in FIXED_ROLES.items():
        role[r] = v
    for club, roles in SHORT_CLUB_ROLES.items():
        rows = [r for r in range(N) if TEAM[r] == club]
        pool = list(roles)
        rng.shuffle(pool)
        for r, v in zip(rows, pool):
            role[r] = v
    for g in ("G1", "G2", "G3"):
        rows = [r for r in range(N) if FA_GROUP.get(r) == g]
        pool = [k for k in ROLES for _ in range(ROLE_COUNTS[g][k - 1])]
        rng.shuffle(pool)
        for r, v in zip(rows, pool):
            role[r] = v
    for lg in LEAGUES:
        clubs = [c for c in LEAGUE_CLUBS[lg] if ROSTER[c] > 0]
        for attempt in range(2000):
            trial = list(role)
            need = list(ROLE_COUNTS[lg])
            for r in range(N):
                if LEAGUE[r] == lg and trial[r]:
                    need[trial[r] - 1] -= 1
            ok = True
            order = list(clubs)
            rng.shuffle(order)
            quotas = {}
            for c in order:
                rows = [r for r in range(N) if TEAM[r] == c]
                free = [r for r in rows if not trial[r]]
                have = [trial[r] for r in rows if trial[r]]
                allowed = [k for k in ROLES if MISSING_ROLE.get(c) != k]
                picks = []
                if c not in SHORT_CLUB_ROLES:
                    for k in allowed:
                        if k not in have:
                            picks.append(k)
                while len(picks) < len(free):
                    weights = [max(need[k - 1] - picks.count(k), 0) for k in allowed]
                    if sum(weights) == 0:
                        weights = [1 for _ in allowed]
                    picks.append(rng.choices(allowed, weights)[0])
                if len(picks) > len(free):
                    ok = False
                    break
                for k in picks:
                    need[k - 1] -= 1
                quotas[c] = (free, picks)
            if ok and all(v == 0 for v in need):
                for c, (free, picks) in quotas.items():
                    rng.shuffle(picks)
                    for r, k in zip(free, picks):
                        trial[r] = k
                role = trial
                break
        else:
            raise RuntimeError("roles for league " + lg)
    assert all(role)
    return role


# ---------------------------------------------------------------- chosen extremes

# Rows that carry a championship's extreme values, chosen here so that the
# ability draw knows which of them must (not) hold an ability.
EXTREME = {
    "A_min": 218, "B_min": 372, "B_skill_max": 236, "C_min": 677, "C_max": 508,
    "C_skill_max": 525, "D_min": 809, "D_max": 687, "GB_min": 876, "GB_max": 497,
    "GB_skill_max": 920, "GA_min": 1081, "GA_max": 980, "FA_min": 447,
}
NO_ABILITY = {EXTREME[k] for k in ("A_min", "B_min", "B_skill_max", "C_min", "C_skill_max",
                                   "D_min", "D_max", "GB_min", "GB_skill_max", "GA_min",
                                   "GA_max")}
FIXED_ABILITY = {9: 3, 83: 2, 11: 1}
MUST_ABILITY = {4, 8, 5, 431, EXTREME["C_max"], EXTREME["GB_max"], EXTREME["FA_min"]}
# A free-agent playmaker keeps SNIPER with an outside shot the generator would refuse.
ODD_SNIPER = None


def make_abilities(role):
    rng = stream("abilities")
    ab_league = lambda r: "FA" if TEAM[r] == FA else LEAGUE[r]
    keys = ["A", "B", "C", "D", "GB", "GA", "FA"]
    cells = {(l, k): [r for r in range(N) if ab_league(r) == l and role[r] == k]
             for l in keys for k in ROLES}
    global ODD_SNIPER
    ODD_SNIPER = next(r for r in G3 if role[r] == 1)
    fixed = dict(FIXED_ABILITY)
    fixed[ODD_SNIPER] = 2
    # counts per (league, role, code), matching both margins
    for attempt in range(5000):
        count = {}
        ok = True
        for code in range(1, 8):
            lrem = {l: AB_LEAGUE[l][code - 1] for l in keys}
            rrem = {k: AB_ROLE[k][code - 1] for k in ROLES}
            for r, c in fixed.items():
                if c == code:
                    lrem[ab_league(r)] -= 1
                    rrem[role[r]] -= 1
                    count[(ab_league(r), role[r], code)] = count.get(
                        (ab_league(r), role[r], code), 0) + 1
            units = [l for l in keys for _ in range(lrem[l])]
            rng.shuffle(units)
            for l in units:
                opts = [k for k in ROLES if rrem[k] > 0]
                if not opts:
                    ok = False
                    break
                w = [rrem[k] * len(cells[(l, k)]) for k in opts]
                if sum(w) == 0:
                    ok = False
                    break
                k = rng.choices(opts, w)[0]
                rrem[k] -= 1
                count[(l, k, code)] = count.get((l, k, code), 0) + 1
            if not ok:
                break
        if not ok:
            continue
        if all(sum(v for (l, k, c), v in count.items() if (l, k) == cell) <= len(rows) - 2
               for cell, rows in cells.items()):
            break
    else:
        raise RuntimeError("ability counts")
    # rows: start from a random pick per cell, then repair the club conditions
    ab = [0] * N
    for r, c in fixed.items():
        ab[r] = c
    for (l, k, c), v in sorted(count.items()):
        v -= sum(1 for r, cc in fixed.items() if cc == c and ab_league(r) == l and role[r] == k)
        cands = [r for r in cells[(l, k)] if ab[r] == 0 and r not in NO_ABILITY]
        must = [r for r in cands if r in MUST_ABILITY]
        rest = [r for r in cands if r not in MUST_ABILITY]
        rng.shuffle(rest)
        pick = (must + rest)[:v]
        assert len(pick) == v
        for r in pick:
            ab[r] = c

    def loss():
        bad = 0
        for lg in LEAGUES:
            per = {}
            for c in LEAGUE_CLUBS[lg]:
                if ROSTER[c]:
                    per[c] = sum(1 for r in CLUB_ROWS[c] if ab[r])
            if lg in ("A", "B"):
                bad += sum(1 for v in per.values() if v == 0)
                for c, v in per.items():
                    want_max = lg == "A" and c in (13, 15)
                    if want_max:
                        bad += abs(v - 7)
                    elif v > 6:
                        bad += v - 6
            else:
                bad += abs(sum(1 for v in per.values() if v > 0) - AB_CLUBS_WITH[lg])
        for g, want in AB_FA_GROUP.items():
            bad += abs(sum(1 for r in range(N) if FA_GROUP.get(r) == g and ab[r]) - want)
        bad += abs(sum(1 for r in UNIFORM if ab[r]) - AB_UNIFORM)
        bad += sum(1 for r in MUST_ABILITY if not ab[r])
        return bad

    movable = lambda r: r not in fixed and r not in MUST_ABILITY

    def propose():
        a = rng.randrange(N)
        if not ab[a] or not movable(a):
            return None
        cell = cells[(ab_league(a), role[a])]
        b = rng.choice(cell)
        if ab[b] or b in NO_ABILITY or b in fixed:
            return None
        code = ab[a]

        def apply():
            ab[a], ab[b] = 0, code

        def undo():
            ab[a], ab[b] = code, 0
        return apply, undo

    left = anneal(loss, propose, 200000, rng, t0=0.5, t1=0.01)
    assert left == 0, left
    return ab


CLUB_ROWS = {c: [r for r in range(N) if TEAM[r] == c] for c in ROSTER}


# ---------------------------------------------------------------- ages

AGE_FIXED = {9: 27, 11: 27, 83: 34}


def band(age):
    if age <= 19:
        return 0
    if age <= 24:
        return 1
    if age <= 29:
        return 2
    if age <= 34:
        return 3
    return 4


def make_ages():
    rng = stream("ages")
    pool = [2017 - y for y, n in BORN_HIST.items() for _ in range(n)]
    # seat the extremes by hand, the rest is annealed
    age = [None] * N
    fixed = dict(AGE_FIXED)
    fixed[EXTREME["A_min"] - 5] = 64        # the veteran of League A
    fixed[560] = 57                         # the old free agent among the prospects
    fixed[rows_where(lambda r: TEAM[r] == 53)[2]] = 40
    fixed[rows_where(lambda r: TEAM[r] == 82)[3]] = 40
    fixed[rows_where(lambda r: TEAM[r] == 41)[5]] = 39
    fixed[rows_where(lambda r: TEAM[r] == 20)[4]] = 38
    fixed[rows_where(lambda r: TEAM[r] == 67)[6]] = 37
    fixed[G2[0]] = 20
    fixed[G2[-1]] = 11
    for r, a in fixed.items():
        age[r] = a
        pool.remove(a)
    # start every group with its band counts; annealing then only moves ages within and
    # across groups
    want = {k: list(AGE[k][3]) for k in LEAGUES}
    want["G1"] = [0, 5, 4, 4, 1]
    want["G23"] = [67, 5, 0, 0, 1]
    for r, a in fixed.items():
        g = group_of(r)
        want["G23" if g in ("G2", "G3") else g][band(a)] -= 1
    by_band = [[a for a in pool if band(a) == b] for b in range(5)]
    for b in by_band:
        rng.shuffle(b)
    # the youngest go to the prospects first
    by_band[0].sort()
    free = [r for r in range(N) if age[r] is None]
    rng.shuffle(free)
    free.sort(key=lambda r: 0 if FA_GROUP.get(r) in ("G2", "G3") else 1)
    for r in free:
        g = group_of(r)
        g = "G23" if g in ("G2", "G3") else g
        b = next(i for i in range(5) if want[g][i] > 0)
        want[g][b] -= 1
        age[r] = by_band[b].pop(0)
    assert all(not v for v in by_band)

    groups = ["A", "B", "C", "D", "GB", "GA", "G1", "G2", "G3"]
    gidx = {g: i for i, g in enumerate(groups)}
    grp = [gidx[group_of(r)] for r in range(N)]
    hist = [[0] * 70 for _ in groups]
    for r in range(N):
        hist[grp[r]][age[r]] += 1

    star = {name: rows for name, rows in STAR_SETS.items()}

    def stats(g):
        h = hist[g]
        n = sum(h)
        s = sum(a * v for a, v in enumerate(h))
        ages = [a for a, v in enumerate(h) if v]
        return n, s, min(ages), max(ages)

    def merged(gs):
        h = [sum(hist[gidx[g]][a] for g in gs) for a in range(70)]
        return h

    def league_loss(h, key):
        mean, lo, hi, bands = AGE[key]
        n = sum(h)
        ages = [a for a, v in enumerate(h) if v]
        bad = 0.0
        got = [0] * 5
        for a, v in enumerate(h):
            got[band(a)] += v
        bad += 10 * sum(abs(x - y) for x, y in zip(got, bands))
        bad += 10 * (abs(min(ages) - lo) + abs(max(ages) - hi))
        m = sum(a * v for a, v in enumerate(h)) / n
        bad += max(0.0, abs(m - mean) - 0.03) * 50
        return bad

    def loss(debug=False):
        bad = 0.0
        for key in LEAGUES:
            bad += league_loss(hist[gidx[key]], key)
            if debug:
                print(key, league_loss(hist[gidx[key]], key))
        fa = merged(["G1", "G2", "G3"])
        bad += league_loss(fa, "FA")
        if debug:
            print("FA", league_loss(fa, "FA"), bad)
        # free agents: 46 of 17 or younger, median 17, two of 21 (both in the first group)
        bad += 10 * abs(sum(fa[a] for a in range(18)) - 46)
        bad += 10 * abs(fa[16] - 4) + 10 * abs(fa[21] - 2) + 10 * abs(fa[20] - 5)
        g1 = hist[gidx["G1"]]
        bad += 10 * (abs(g1[21] - 2) + sum(g1[a] for a in range(21)) + sum(g1[a] for a in range(36, 70)))
        for g in ("G2", "G3"):
            h = hist[gidx[g]]
            bad += 10 * sum(h[a] for a in range(21, 70) if a != 57)
        # players with a club: five of 16, none younger
        club16 = sum(hist[gidx[k]][16] for k in LEAGUES)
        bad += 10 * abs(club16 - 5)
        if debug:
            print("after club16", bad, club16, fa[16], fa[20], fa[21], sum(fa[a] for a in range(18)), g1)
        for name, rows in star.items():
            lo, hi = STAR_FIGURES[name][1]
            a = [age[r] for r in rows]
            bad += 10 * (abs(min(a) - lo) + abs(max(a) - hi))
        club = merged(LEAGUES)
        half, seen, med = sum(club) // 2, 0, 0
        for a, v in enumerate(club):
            seen += v
            if seen > half:
                med = a
                break
        bad += 10 * abs(med - 27)
        if debug:
            print("age loss", bad)
        return bad

    movable = [r for r in range(N) if r not in fixed and age[r] > 15]

    def propose():
        a, b = rng.choice(movable), rng.choice(movable)
        if age[a] == age[b] or (band(age[a]) != band(age[b]) and rng.random() < 0.9):
            return None
        ga, gb = grp[a], grp[b]

        def swap():
            hist[ga][age[a]] -= 1
            hist[gb][age[b]] -= 1
            age[a], age[b] = age[b], age[a]
            hist[ga][age[a]] += 1
            hist[gb][age[b]] += 1
        return swap, swap

    left = anneal(loss, propose, 150000, rng, t0=2, t1=0.01)
    if left > 1e-9:
        loss(True)
        for name, rows in star.items():
            print(name, sorted(age[r] for r in rows))
    assert left < 1e-9, left
    return age


# ---------------------------------------------------------------- strength

K = 15 * 0.9584  # an overall of 1.0 in units of fifteenths of the rating mean


def v_of(ovr):
    return round(ovr * K)


def ovr_of(v):
    return v / K


def wanted_of(v):
    s = v / 15 / 0.56
    return math.floor(s ** 4 / 43500 + 0.5)


def value_of(v):
    s = v / 15 / 0.56
    return math.floor(s ** 5 / 250000 + 0.5)


BAND_EDGES = (90, 80, 70, 60, 50)


def oband(v):
    o = ovr_of(v)
    for i, e in enumerate(BAND_EDGES):
        if o >= e:
            return i
    return 5


FIXED_OVR = {0: 92.9, 1: 93.4, 2: 93.2, 3: 92.4, 4: 95.4, 6: 92.6, 7: 92.6, 8: 95.4, 9: 91.9,
             10: 89.6, 11: 84.8, 12: 87.6, 13: 92.1, 14: 93.9, 15: 89.9, 16: 93.3, 17: 90.3,
             18: 86.5, 20: 90.3, 69: 75.8, 83: 79.9, 435: 97.6, 430: 97.0, 432: 96.5,
             438: 95.9, 453: 94.7, 440: 91.0}
FIXED_V = {r: v_of(o) for r, o in FIXED_OVR.items()}
FIXED_V[5] = 1294      # just over 90
FIXED_V[431] = 1411    # the best of the world, 98.15
FIXED_V[4] = FIXED_V[8] = 1372  # skill mean 89.47 with an ability
PAYROLL = {"A": (108276, 87595, 136242), "B": (76483, 50527, 97871), "C": (60555, 45869, 83017),
           "D": (40623, 11614, 54430), "GB": (21421, 5467, 36014), "GA": (17854, 7429, 32790)}
WANTED = {"A": 7500, "B": 6374, "C": 5536, "D": 4193, "GB": 2142, "GA": 2036, "FA": 8137}
VALUE = {"A": 178623, "B": 144418, "C": 120736, "D": 85830, "GB": 37701, "GA": 34929,
         "FA": 199064}
FA_ROLE_OVR = (79.2, 82.9, 82.7, 78.8, 74.4)
FA_GROUP_OVR = {"G1": (75.0, 67.1, 92.9), "G2": (82.2, 61.5, 98.1), "G3": (78.0, 68.2, 84.5)}
ROLE_SKILL = (68.4, 68.1, 66.6, 66.6, 64.8)


def role_skill_targets(role, ab):
    """Skill mean of each role in each championship: four are fixed, the rest
    settled so that every championship keeps its mean and the roles their overall means."""
    keys = ["A", "B", "C", "D", "GB", "GA", "FA"]
    n = {(l, k): 0 for l in keys for k in ROLES}
    abn = {(l, k): 0 for l in keys for k in ROLES}
    for r in range(N):
        l = "FA" if TEAM[r] == FA else LEAGUE[r]
        n[(l, role[r])] += 1
        abn[(l, role[r])] += 1 if ab[r] else 0
    mu = {l: SKILL[l][0] for l in keys}
    prior = {1: 2.0, 2: 1.2, 3: -0.4, 4: -0.3, 5: -3.0}
    off = {(l, k): prior[k] for l in keys for k in ROLES}
    fixed = {("A", 1): 2.1, ("A", 5): -2.1, ("D", 1): 2.6, ("D", 5): -4.7}
    for k in ROLES:
        m = FA_ROLE_OVR[k - 1] * 0.9584 - 2 * abn[("FA", k)] / n[("FA", k)]
        fixed[("FA", k)] = m - mu["FA"]
    off.update(fixed)
    free = [c for c in off if c not in fixed]
    for it in range(3000):
        for l in keys:  # each championship keeps its mean
            tot = sum(n[(l, k)] for k in ROLES)
            err = sum(n[(l, k)] * off[(l, k)] for k in ROLES) / tot
            fr = [k for k in ROLES if (l, k) not in fixed]
            if fr:
                w = sum(n[(l, k)] for k in fr)
                for k in fr:
                    off[(l, k)] -= err * tot / w
        for k in ROLES:  # each role keeps its overall mean
            tot = sum(n[(l, k)] for l in keys)
            got = sum(n[(l, k)] * (mu[l] + off[(l, k)]) for l in keys) / tot
            fr = [l for l in keys if (l, k) not in fixed]
            w = sum(n[(l, k)] for l in fr)
            for l in fr:
                off[(l, k)] += (ROLE_SKILL[k - 1] - got) * tot / w
    return {c: mu[c[0]] + off[c] for c in off}, n, abn


def make_strength(role, ab, age):
    rng = stream("strength")
    keys = ["A", "B", "C", "D", "GB", "GA", "FA"]
    lkey = ["FA" if TEAM[r] == FA else LEAGUE[r] for r in range(N)]
    targets, ncell, abcell = role_skill_targets(role, ab)
    fixed = dict(FIXED_V)
    ex = EXTREME
    fixed[ex["A_min"]] = v_of(64.1)
    fixed[ex["B_min"]] = v_of(65.4)
    fixed[ex["B_skill_max"]] = 1293
    fixed[ex["C_min"]] = 884
    fixed[ex["C_max"]] = v_of(80.9)
    fixed[ex["C_skill_max"]] = 1140
    fixed[ex["D_min"]] = v_of(52.8)
    fixed[ex["D_max"]] = 1093
    fixed[ex["GB_min"]] = v_of(43.4)
    fixed[ex["GB_max"]] = v_of(74.6)
    fixed[ex["GB_skill_max"]] = 1046
    fixed[ex["GA_min"]] = v_of(45.7)
    fixed[ex["GA_max"]] = v_of(67.1)
    fixed[ex["FA_min"]] = 884
    assert TEAM[ex["GB_min"]] == 70 and TEAM[ex["GB_max"]] == 70 and TEAM[ex["D_min"]] == 63
    for r in fixed:
        assert (r in NO_ABILITY and not ab[r]) or r not in NO_ABILITY
        assert r not in MUST_ABILITY or ab[r], r
    # bounds of each row from its championship's extremes, in both measures
    lo, hi = [0] * N, [0] * N
    for r in range(N):
        l = lkey[r]
        if l == "FA":
            g = FA_GROUP[r]
            mo, a, b = FA_GROUP_OVR[g]
            lo[r], hi[r] = v_of(a), v_of(b)
            if r not in fixed:
                hi[r] = min(hi[r], v_of(89.9))
        else:
            lo[r], hi[r] = v_of(OVR[l][2]), v_of(OVR[l][3])
            if l == "A" and r not in fixed:
                hi[r] = 1293
        sm, smin, smax = SKILL[l]
        a30 = 30 if ab[r] else 0
        smin_v = {"A": 922, "B": 940, "C": 884, "D": 759, "GB": 624, "GA": 657, "FA": 854}[l]
        smax_v = {"A": 1342, "B": 1293, "C": 1140, "D": 1093, "GB": 1046, "GA": 964, "FA": 1381}[l]
        lo[r] = max(lo[r], smin_v + a30)
        hi[r] = min(hi[r], smax_v + a30)
        if r in fixed:
            lo[r] = hi[r] = fixed[r]
    # start from the club means, spread around them
    v = [0] * N
    for r in range(N):
        if r in fixed:
            v[r] = fixed[r]
            continue
        l = lkey[r]
        if l == "FA":
            base = FA_GROUP_OVR[FA_GROUP[r]][0]
        else:
            base = CLUB_MEAN_EXACT.get(TEAM[r], CLUB_MEAN[TEAM[r]])
        v[r] = min(max(v_of(base + rng.gauss(0, 3)), lo[r]), hi[r])

    rows_of = {l: [r for r in range(N) if lkey[r] == l] for l in keys}
    clubs_of = {l: [c for c in LEAGUE_CLUBS[l] if ROSTER[c]] for l in LEAGUES}
    block = set(range(19))
    young_club = [r for r in range(N) if TEAM[r] != FA and age[r] <= 21]
    young_fa = [r for r in range(N) if TEAM[r] == FA and age[r] <= 21]
    assert len(young_club) == 149 and len(young_fa) == 74
    skill11 = fixed[11] - 30
    top_edge = fixed[12]

    misses = []

    def near(x, want, tol, w, label=""):
        d = abs(x - want) - tol
        if d > 0 and reporting[0]:
            misses.append((label, round(x, 4), want, sys._getframe(1).f_locals.get("l")))
        return w * d if d > 0 else 0.0

    reporting = [False]

    def league_loss(l, report=None):
        rows = rows_of[l]
        vals = sorted(v[r] for r in rows)
        n = len(vals)
        bad = 0.0
        info = OVR[l]
        bands = [0] * 6
        for x in vals:
            bands[oband(x)] += 1
        bad += 20 * sum(abs(a - b) for a, b in zip(bands, info[5]))
        mean_skill = sum(v[r] - (30 if ab[r] else 0) for r in rows) / n / 15
        bad += near(mean_skill, SKILL[l][0], 0.02, 300, 'L581')
        bad += near(sum(vals) / n / K, info[1], 0.02, 300, 'L582')
        med = (vals[(n - 1) // 2] + vals[n // 2]) / 2 / K
        bad += near(med, info[4], 0.03, 200, 'median L584')
        wanted = sum(wanted_of(x) for x in vals) / n
        bad += near(wanted / WANTED[l], 1.0, 0.003, 3000, 'L586')
        value = sum(value_of(x) for x in vals) / n
        bad += near(value / VALUE[l], 1.0, 0.003, 3000, 'L588')
        for k in ROLES:
            rr = [r for r in rows if role[r] == k]
            sk = sum(v[r] - (30 if ab[r] else 0) for r in rr) / len(rr) / 15
            bad += near(sk, targets[(l, k)], 0.05, 100, "role %s" % k)
        if l == "FA":
            for g, (mo, a, b) in FA_GROUP_OVR.items():
                gv = [v[r] for r in rows if FA_GROUP[r] == g]
                bad += near(sum(gv) / len(gv) / K, mo, 0.02, 300, 'L596')
                bad += near(min(gv) / K, a, 0.04, 300, 'L597') + near(max(gv) / K, b, 0.04, 300, 'L597')
            if report is not None:
                report["bands"] = bands
            return bad
        # clubs
        best, worst, spreads = {}, {}, {}
        for c in clubs_of[l]:
            cv = [v[r] for r in CLUB_ROWS[c]]
            m = sum(cv) / len(cv) / K
            if c in CLUB_MEAN_EXACT:
                bad += near(m, CLUB_MEAN_EXACT[c], 0.03, 300, 'L607')
            else:
                bad += near(m, CLUB_MEAN[c], 0.42, 300, 'L609')
            best[c], worst[c] = max(cv) / K, min(cv) / K
            spreads[c] = best[c] - worst[c]
            pay = sum(wanted_of(x) for x in cv)
            if report is not None:
                report.setdefault("pay", {})[c] = pay
        (blo, bhi), (wlo, whi), smean, (slarge, sclub), n80, n90 = CLUB_SPREAD[l]
        bad += near(min(best.values()), blo, 0.04, 300, 'L616') + near(max(best.values()), bhi, 0.04, 300, 'L616')
        bad += near(min(worst.values()), wlo, 0.04, 300, 'L617') + near(max(worst.values()), whi, 0.04, 300, 'L617')
        bad += near(sum(spreads.values()) / len(spreads), smean, 0.03, 300, 'L618')
        bad += near(spreads[sclub], slarge, 0.04, 300, 'L619')
        others = max(s for c, s in spreads.items() if c != sclub)
        bad += 300 * max(0.0, others - (spreads[sclub] - 0.2))
        bad += 20 * abs(sum(1 for x in best.values() if x >= 80) - n80)
        bad += 20 * abs(sum(1 for x in best.values() if x >= 90) - n90)
        pays = [sum(wanted_of(v[r]) for r in CLUB_ROWS[c]) for c in clubs_of[l]]
        pm, pmin, pmax = PAYROLL[l]
        bad += near(min(pays) / pmin, 1.0, 0.003, 3000, 'L626') + near(max(pays) / pmax, 1.0, 0.003, 3000, 'L626')
        if l == "A":
            def top5(c):
                cv = sorted((v[r] for r in CLUB_ROWS[c]), reverse=True)[:5]
                return sum(cv) / 5 / K
            t5 = {c: top5(c) for c in clubs_of[l]}
            bad += near(t5[5], TOP5[5], 0.03, 300, 'L632') + near(t5[14], TOP5[14], 0.03, 300, 'L632')
            bad += sum(300 * (t5[14] + 0.1 - x) for c, x in t5.items() if c != 14 and x < t5[14] + 0.1)
            bad += sum(300 * (x - t5[5] + 0.1) for c, x in t5.items() if c != 5 and x > t5[5] - 0.1)
            m14 = sum(v[r] for r in CLUB_ROWS[14]) / len(CLUB_ROWS[14]) / K
            bad += 300 * max(0.0, 74.7 - m14)
            for name, rowsx in STAR_SETS.items():
                sv = [v[r] / K for r in rowsx]
                _, _, (a, b), mo = STAR_FIGURES[name]
                bad += near(sum(sv) / len(sv), mo, 0.03, 300, 'L640')
                bad += near(min(sv), a, 0.04, 300, 'L641') + near(max(sv), b, 0.04, 300, 'L641')
        if l == "GA":
            m84 = sum(v[r] for r in CLUB_ROWS[84]) / len(CLUB_ROWS[84]) / K
            bad += 300 * max(0.0, m84 - 62.2)
        if report is not None:
            report.update(bands=bands, best=best, worst=worst, spreads=spreads, pays=pays)
        return bad

    def global_loss():
        bad = 0.0
        for k in ROLES:
            rr = role_rows[k]
            sk = sum(v[r] - (30 if ab[r] else 0) for r in rr) / len(rr) / 15
            bad += near(sk, ROLE_SKILL[k - 1], 0.04, 100, "role %s" % k)
        bad += near(sum(v[r] for r in young_club) / len(young_club) / K, 67.0, 0.03, 300, 'L655')
        bad += near(sum(v[r] for r in young_fa) / len(young_fa) / K, 79.4, 0.03, 300, 'L656')
        above = sum(1 for r in range(19, N) if v[r] - (30 if ab[r] else 0) > skill11)
        bad += 20 * max(0, above - 44)
        edge = sum(1 for r in range(19, N) if TEAM[r] != FA and r != 20 and v[r] > top_edge)
        bad += 20 * abs(edge - 4)
        return bad

    role_rows = {k: [r for r in range(N) if role[r] == k] for k in ROLES}
    cache = {l: league_loss(l) for l in keys}
    gcache = [global_loss()]
    total = [sum(cache.values()) + gcache[0]]
    club_free = {c: [r for r in CLUB_ROWS[c] if r not in fixed] for c in ROSTER}
    fa_free = {g: [r for r in range(N) if FA_GROUP.get(r) == g and r not in fixed]
               for g in ("G1", "G2", "G3")}
    movable = [r for r in range(N) if r not in fixed]

    def step(temp):
        a = rng.choice(movable)
        l = lkey[a]
        d = rng.choice((1, 1, 2, 3, 5, 8, 13))
        if rng.random() < 0.5:
            d = -d
        pair = rng.random() < 0.6
        b = None
        if pair:
            pool = fa_free[FA_GROUP[a]] if l == "FA" else club_free[TEAM[a]]
            if len(pool) < 2:
                return
            b = rng.choice(pool)
            if b == a:
                return
        if not lo[a] <= v[a] + d <= hi[a]:
            return
        if b is not None and not lo[b] <= v[b] - d <= hi[b]:
            return
        v[a] += d
        if b is not None:
            v[b] -= d
        nl = league_loss(l)
        ng = global_loss()
        new = total[0] - cache[l] - gcache[0] + nl + ng
        if new <= total[0] or rng.random() < math.exp((total[0] - new) / temp):
            total[0], cache[l], gcache[0] = new, nl, ng
        else:
            v[a] -= d
            if b is not None:
                v[b] += d

    steps = 400000
    for i in range(steps):
        if total[0] <= 1e-9:
            break
        temp = 3.0 * (0.002 / 3.0) ** (i / steps)
        step(temp)
        if i % 20000 == 0:
            print(" strength", i, round(total[0], 3), {l: round(x, 2) for l, x in cache.items()},
                  round(gcache[0], 2), file=sys.stderr)
    print(" strength left", total[0], {l: round(x, 2) for l, x in cache.items()}, gcache[0],
          file=sys.stderr)
    reporting[0] = True
    for l in keys:
        league_loss(l)
    global_loss()
    for m in misses:
        print("  miss", m, file=sys.stderr)
    return v, targets


# ---------------------------------------------------------------- skills

SKILL_NAMES = ("tirolibero", "tiroinside", "tirooutside", "tiro3", "palleggio", "passaggio",
               "difesa", "stoppata", "velocita", "resistenza", "elevazione", "tagliafuori",
               "intelligenza", "visione", "intuito")
FT, INS, OUT, TRE, DRI, PAS, DEF, BLK, SPD, STA, JMP, BOX, INT, VIS, ITU = range(15)
ROLE_PROFILE = {
    1: (73.7, 70.2, 72.7, 72.2, 73.7, 74.1, 66.0, 49.2, 72.6, 73.1, 70.0, 56.6, 66.9, 67.7, 66.4),
    2: (75.1, 71.6, 75.5, 75.3, 66.9, 66.1, 66.7, 54.1, 70.3, 71.6, 69.3, 62.1, 66.3, 65.4, 65.7),
    3: (70.1, 70.8, 69.5, 68.6, 63.3, 62.8, 66.7, 60.7, 68.1, 70.6, 69.5, 66.2, 64.6, 63.6, 64.2),
    4: (66.0, 72.2, 62.8, 58.5, 59.8, 59.8, 70.2, 70.9, 64.1, 71.1, 69.9, 74.8, 67.4, 65.2, 66.1),
    5: (61.1, 72.6, 57.6, 49.3, 57.2, 57.9, 72.0, 75.2, 60.2, 71.0, 68.5, 76.5, 66.6, 62.6, 63.7)}
ROW_SPREAD = {1: 9.3, 2: 8.2, 3: 7.1, 4: 8.2, 5: 10.4}
TIES = ((OUT, TRE), (DRI, PAS), (STA, JMP), (INT, VIS, ITU))
SINGLES = (FT, INS, DEF, BLK, SPD, BOX)
# the skill floors each ability asks of the generator
AB_NEEDS = {1: {BOX: 60, JMP: 35}, 2: {OUT: 65, INS: 45}, 3: {TRE: 70}, 4: {DEF: 60},
            5: {VIS: 35, INT: 35}, 6: {ITU: 35, INT: 35, DEF: 55}, 7: {ITU: 35, INT: 35, VIS: 35}}
CELLS_99 = 41


def tie_group(k):
    for t in TIES:
        if k in t:
            return t
    return (k,)


def make_skills(role, ab, v, low_rows):
    """15 skills per row summing to the row's rating sum, shaped by its role."""
    S = [v[r] - (30 if ab[r] else 0) for r in range(N)]
    offs = {}
    for k in ROLES:
        prof = ROLE_PROFILE[k]
        m = sum(prof) / 15
        offs[k] = [p - m for p in prof]
    uni_share = {k: sum(1 for r in range(N) if role[r] == k and r in UNIFORM) /
                 sum(1 for r in range(N) if role[r] == k) for k in ROLES}
    off_u, off_n = {}, {}
    for k in ROLES:
        d = offs[k]
        u = [0.0] * 15
        for t in TIES:
            a = sum(d[i] for i in t) / len(t)
            for i in t:
                u[i] = a
        for i in SINGLES:
            u[i] = d[i]
        off_u[k] = u
        off_n[k] = [(d[i] - uni_share[k] * u[i]) / (1 - uni_share[k]) for i in range(15)]
    sigma = dict(ROW_SPREAD)
    corr_u = {k: [0.0] * 15 for k in ROLES}
    corr_n = {k: [0.0] * 15 for k in ROLES}
    special = {}  # row -> {skill: value}
    for r, cells in low_rows.items():
        special[r] = dict(cells)

    nrng = stream("skills-noise")
    noise = [[nrng.gauss(0, 1) for _ in range(15)] for _ in range(N)]

    def build(seed_tag):
        rng = stream("skills-" + seed_tag)
        out = []
        for r in range(N):
            k = role[r]
            uni = r in UNIFORM
            M = S[r] / 15
            o = [a + b for a, b in zip(off_u[k] if uni else off_n[k],
                                        corr_u[k] if uni else corr_n[k])]
            sd = sigma[k]
            raw = [0.0] * 15
            if uni:
                for t in TIES:
                    x = noise[r][t[0]] * sd * 0.8
                    a = sum(o[i] for i in t) / len(t)
                    for i in t:
                        raw[i] = M + a + x
                for i in SINGLES:
                    raw[i] = M + o[i] + noise[r][i] * sd * 0.8
            else:
                for i in range(15):
                    raw[i] = M + o[i] + noise[r][i] * sd * 0.75
            sk = [int(round(x)) for x in raw]
            fixed = special.get(r, {})
            needs = dict(AB_NEEDS.get(ab[r], {}))
            if r == ODD_SNIPER:
                needs.pop(OUT)
                fixed = dict(fixed)
                fixed[OUT] = 60
            for i, x in fixed.items():
                sk[i] = x
            floor = [20] * 15
            floor[STA] = 39
            for i, need in needs.items():
                floor[i] = max(floor[i], need + 1 + int(abs(noise[r][i]) * 3))
            for i in fixed:
                floor[i] = 0
            def clamp(i, x):
                if i in fixed:
                    return fixed[i]
                return max(floor[i], min(99, x))
            if uni:
                for t in TIES:
                    x = max(clamp(i, round(raw[t[0]])) for i in t)
                    x = min(x, 99)
                    for i in t:
                        sk[i] = x
            for i in range(15):
                sk[i] = clamp(i, sk[i])
            # settle the sum on the singles (uniform rows) or on any free cell
            free = [i for i in (SINGLES if uni else range(15)) if i not in fixed]
            diff = S[r] - sum(sk)
            guard = 0
            while diff != 0 and guard < 10000:
                guard += 1
                i = rng.choice(free)
                step = 1 if diff > 0 else -1
                x = sk[i] + step
                if floor[i] <= x <= 99:
                    sk[i] = x
                    diff -= step
            if diff != 0:  # the singles alone could not take it: move a tie group
                groups = [t for t in TIES if not any(i in fixed for i in t)]
                guard = 0
                while diff != 0:
                    guard += 1
                    if guard > 100000:
                        raise RuntimeError("row %d: %s sum %d wants %d floors %s" % (
                            r, sk, sum(sk), S[r], floor))
                    t = rng.choice(groups)
                    step = 1 if diff > 0 else -1
                    if abs(diff) >= len(t) and all(floor[i] <= sk[i] + step <= 99 for i in t):
                        for i in t:
                            sk[i] += step
                        diff -= step * len(t)
                    else:
                        i = rng.choice(free)
                        if floor[i] <= sk[i] + step <= 99:
                            sk[i] += step
                            diff -= step
            out.append(sk)
        return out

    def measure(sk):
        got = {k: [0.0] * 15 for k in ROLES}
        gu = {k: [0.0] * 15 for k in ROLES}
        nu = {k: 0 for k in ROLES}
        nn = {k: 0 for k in ROLES}
        sds = {k: [] for k in ROLES}
        for r in range(N):
            k = role[r]
            M = sum(sk[r]) / 15
            for i in range(15):
                got[k][i] += sk[r][i] - M
            sds[k].append(math.sqrt(sum((x - M) ** 2 for x in sk[r]) / 15))
        for k in ROLES:
            cnt = sum(1 for r in range(N) if role[r] == k)
            got[k] = [x / cnt for x in got[k]]
        return got, {k: sum(x) / len(x) for k, x in sds.items()}

    sk = None
    for it in range(14):
        sk = build("main")
        got, sds = measure(sk)
        for k in ROLES:
            for i in range(15):
                e = offs[k][i] - got[k][i]
                corr_u[k][i] += e
                corr_n[k][i] += e
            sigma[k] *= ROW_SPREAD[k] / sds[k]
    # exactly 41 cells at 99: move single points between cells of the same row
    rng = stream("skills-99")
    def count99():
        return sum(1 for r in range(N) for x in sk[r] if x == 99)
    tries = 0
    while count99() != CELLS_99 and tries < 100000:
        tries += 1
        r = rng.randrange(N)
        if r in special or r == ODD_SNIPER:
            continue
        uni = r in UNIFORM
        row = sk[r]
        cells = list(SINGLES) if uni else list(range(15))
        if count99() > CELLS_99:
            hi = [i for i in cells if row[i] == 99]
            lo_ = [i for i in cells if 20 < row[i] < 97 and i != STA]
            if not hi or not lo_:
                continue
            a, b = rng.choice(hi), rng.choice(lo_)
            row[a] -= 1
            row[b] += 1
        else:
            hi = [i for i in cells if row[i] == 98]
            lo_ = [i for i in cells if row[i] < 97 and row[i] > 40]
            if not hi or not lo_:
                continue
            a, b = rng.choice(hi), rng.choice(lo_)
            need = AB_NEEDS.get(ab[r], {})
            if b in need and row[b] - 1 <= need[b]:
                continue
            row[a] += 1
            row[b] -= 1
    assert count99() == CELLS_99
    return sk


# ---------------------------------------------------------------- bodies

HEIGHT = {1: (187.9, 158, 203, 6.2), 2: (193.8, 180, 208, 4.1), 3: (199.6, 188, 211, 3.9),
          4: (205.0, 187, 217, 3.6), 5: (209.7, 200, 237, 5.5)}
WEIGHT = {1: (83.9, 60, 105), 2: (89.1, 76, 122), 3: (95.4, 77, 115), 4: (104.2, 84, 122),
          5: (109.6, 88, 150)}
GEN_HEIGHT = {1: (174, 208), 2: (177, 212), 3: (181, 215), 4: (184, 219), 5: (188, 222)}
HEIGHT_LEAGUE = {"A": 199.7, "GB": 197.2, "GA": 197.7, "FA": 203.0}
FA_CENTRE_HEIGHT = 215.6


def make_bodies(role, age):
    rng = stream("bodies")
    lkey = ["FA" if TEAM[r] == FA else LEAGUE[r] for r in range(N)]
    young_fa_c = [r for r in range(N) if role[r] == 5 and FA_GROUP.get(r) in ("G2", "G3")]
    rng.shuffle(young_fa_c)
    fixed_h = {young_fa_c[0]: 237, young_fa_c[1]: 236, young_fa_c[2]: 232}
    club_c = [r for r in range(N) if role[r] == 5 and TEAM[r] != FA]
    rng.shuffle(club_c)
    fixed_h[club_c[0]] = 224
    fixed_h[club_c[1]] = 224
    fixed_h[club_c[2]] = 200
    fixed_h[club_c[3]] = 216   # the heaviest
    pms = [r for r in range(N) if role[r] == 1 and TEAM[r] != FA]
    rng.shuffle(pms)
    fixed_h.update({pms[0]: 158, pms[1]: 173, pms[2]: 173, pms[3]: 203})
    for k in (2, 3, 4):
        rr = [r for r in range(N) if role[r] == k and r not in fixed_h]
        rng.shuffle(rr)
        fixed_h[rr[0]] = HEIGHT[k][1]
        fixed_h[rr[1]] = HEIGHT[k][2]
    lo = {k: max(HEIGHT[k][1], GEN_HEIGHT[k][0]) for k in ROLES}
    hi = {k: min(HEIGHT[k][2], GEN_HEIGHT[k][1]) for k in ROLES}
    noise = [rng.gauss(0, 1) for _ in range(N)]
    shift_role = {k: 0.0 for k in ROLES}
    shift_league = {l: 0.0 for l in ("A", "B", "C", "D", "GB", "GA", "FA")}
    shift_fac = [0.0]
    sd = {k: HEIGHT[k][3] for k in ROLES}
    h = [0] * N
    n_role = {k: sum(1 for r in range(N) if role[r] == k) for k in ROLES}
    n_lg = {l: sum(1 for r in range(N) if lkey[r] == l) for l in HEIGHT_LEAGUE}
    fa_c = [r for r in range(N) if lkey[r] == "FA" and role[r] == 5]
    n_fc = len(fa_c)
    sum_role = lambda k: sum(h[r] for r in range(N) if role[r] == k)
    sum_lg = lambda l: sum(h[r] for r in range(N) if lkey[r] == l)
    for it in range(60):
        for r in range(N):
            if r in fixed_h:
                h[r] = fixed_h[r]
                continue
            k = role[r]
            x = HEIGHT[k][0] + shift_role[k] + shift_league[lkey[r]] + sd[k] * noise[r]
            if lkey[r] == "FA" and k == 5:
                x += shift_fac[0]
            h[r] = int(min(max(round(x), lo[k]), hi[k]))
        for k in ROLES:
            rr = [r for r in range(N) if role[r] == k]
            m = sum(h[r] for r in rr) / len(rr)
            s = math.sqrt(sum((h[r] - m) ** 2 for r in rr) / len(rr))
            shift_role[k] += HEIGHT[k][0] - m
            sd[k] *= (HEIGHT[k][3] / s) ** 0.5
        for l, want in HEIGHT_LEAGUE.items():
            rr = [r for r in range(N) if lkey[r] == l]
            shift_league[l] += want - sum(h[r] for r in rr) / len(rr)
        fc = [r for r in range(N) if lkey[r] == "FA" and role[r] == 5]
        shift_fac[0] += FA_CENTRE_HEIGHT - sum(h[r] for r in fc) / len(fc)
    # settle the means to the centimetre: single steps on rows whose role and
    # championship both want them
    tracked = dict(HEIGHT_LEAGUE)
    for it in range(200000):
        role_err = {k: HEIGHT[k][0] * n_role[k] - sum_role(k) for k in ROLES} if it % 500 == 0 else role_err
        if it % 500 == 0:
            lg_err = {l: want * n_lg[l] - sum_lg(l) for l, want in tracked.items()}
            fc_err = FA_CENTRE_HEIGHT * n_fc - sum(h[r] for r in fa_c)
        if all(abs(e) < 0.02 * n_role[k] for k, e in role_err.items()) and all(
                abs(e) < 0.02 * n_lg[l] for l, e in lg_err.items()) and abs(fc_err) < 0.02 * n_fc:
            break
        r = rng.randrange(N)
        if r in fixed_h:
            continue
        k, l = role[r], lkey[r]
        want_dir = []
        if abs(role_err[k]) >= 1:
            want_dir.append(1 if role_err[k] > 0 else -1)
        if l in lg_err and abs(lg_err[l]) >= 1:
            want_dir.append(1 if lg_err[l] > 0 else -1)
        if l == "FA" and k == 5 and abs(fc_err) >= 1:
            want_dir.append(1 if fc_err > 0 else -1)
        if not want_dir or len(set(want_dir)) > 1:
            continue
        d = want_dir[0]
        if abs(role_err[k]) < 1 and l not in lg_err:
            continue
        if not lo[k] <= h[r] + d <= hi[k]:
            continue
        h[r] += d
        role_err[k] -= d
        if l in lg_err:
            lg_err[l] -= d
        if l == "FA" and k == 5:
            fc_err -= d
    # weights: height - 100 plus a small, role-shaped difference
    fixed_e = {}
    odd = [r for r in range(N) if r not in fixed_h]
    rng.shuffle(odd)
    light = [r for r in odd if h[r] - 125 >= WEIGHT[role[r]][1] + 1][:5]
    for r, e in zip(light, (-20, -21, -23, -24, -25)):
        fixed_e[r] = e
    fixed_e[next(r for r in odd if r not in light and h[r] - 79 <= WEIGHT[role[r]][2] - 1)] = 21
    heavy = next(r for r, x in fixed_h.items() if x == 216)
    fixed_e[heavy] = 34
    e_mean = {k: WEIGHT[k][0] - HEIGHT[k][0] + 100 for k in ROLES}
    w = [0] * N
    en = [rng.gauss(0, 1) for _ in range(N)]
    shift = {k: 0.0 for k in ROLES}
    for it in range(40):
        for r in range(N):
            k = role[r]
            if r in fixed_e:
                e = fixed_e[r]
            else:
                e = max(-19, min(19, round(e_mean[k] + shift[k] + 6.0 * en[r])))
            w[r] = h[r] - 100 + e
            if r not in fixed_e:
                w[r] = min(max(w[r], WEIGHT[k][1]), WEIGHT[k][2])
        for k in ROLES:
            rr = [r for r in range(N) if role[r] == k]
            shift[k] += WEIGHT[k][0] - sum(w[r] for r in rr) / len(rr)
    # the lightest and heaviest of each role
    for k in ROLES:
        rr = [r for r in range(N) if role[r] == k and r not in fixed_e]
        lo_r = min(rr, key=lambda r: h[r] - 100 - WEIGHT[k][1] if h[r] - 100 - WEIGHT[k][1] >= -19 else 999)
        w[lo_r] = WEIGHT[k][1]
        if k != 5:
            hi_r = max(rr, key=lambda r: h[r] if WEIGHT[k][2] - (h[r] - 100) <= 19 else -1)
            w[hi_r] = WEIGHT[k][2]
        ends = {r for r in rr if w[r] in (WEIGHT[k][1], WEIGHT[k][2])}
        free = [r for r in rr if r not in ends]
        err = WEIGHT[k][0] * (len(rr) + sum(1 for r in fixed_e if role[r] == k)) - sum(
            w[r] for r in range(N) if role[r] == k)
        while abs(err) >= 0.02 * len(rr):
            r = rng.choice(free)
            d = 1 if err > 0 else -1
            x = w[r] + d
            if WEIGHT[k][1] < x < WEIGHT[k][2] and abs(x - (h[r] - 100)) <= 19:
                w[r] = x
                err -= d
    return h, w


# ---------------------------------------------------------------- nations

NATION_TOTAL = {99: 362, 93: 64, 39: 59, 88: 57, 60: 48, 108: 46, 47: 43, 98: 42, 67: 39, 42: 38,
                29: 25, 64: 20, 82: 17, 59: 16, 73: 13, 15: 12, 76: 12, 112: 12, 11: 11, 85: 11,
                96: 10, 19: 9, 70: 8, 110: 8, 34: 7, 5: 6, 6: 6, 24: 6, 78: 6, 84: 6, 87: 6,
                92: 6, 18: 5, 38: 5, 41: 5, 71: 5, 14: 4, 44: 4, 1: 2, 13: 2, 102: 2}
for _id in (7, 12, 20, 22, 23, 27, 31, 40, 45, 56, 57, 66, 74, 83, 101, 105, 111, 113, 115):
    NATION_TOTAL[_id] = 1
NATION_99 = {"A": 60, "B": 64, "C": 55, "D": 43, "GB": 36, "GA": 28, "G1": 8, "G2": 25, "G3": 43}
# the ids that follow 99 in each championship, most frequent first, and their counts
NATION_TOP = {"A": {93: 20, 88: 17, 98: 15, 47: 13}, "B": {108: 18, 93: 14, 88: 12},
              "C": {39: 18, 29: 12}, "D": {39: 15, 88: 12, 67: 11},
              "GB": {42: 14, 60: 12, 64: 10}, "GA": {93: 12, 88: 10, 15: 8}}
NO_99_CLUBS = {57, 60, 77, 86, 90}


def make_nations():
    rng = stream("nations")
    keys = ["A", "B", "C", "D", "GB", "GA", "FA"]
    lkey = ["FA" if TEAM[r] == FA else LEAGUE[r] for r in range(N)]
    size = {l: sum(1 for r in range(N) if lkey[r] == l) for l in keys}
    n99 = dict(NATION_99)
    n99["FA"] = n99.pop("G1") + n99.pop("G2") + n99.pop("G3")
    for attempt in range(1000):
        count = {l: dict(NATION_TOP.get(l, {})) for l in keys}
        cap = {l: (min(NATION_TOP[l].values()) - 1 if l in NATION_TOP else 99) for l in keys}
        room = {l: size[l] - n99[l] - sum(count[l].values()) for l in keys}
        units = []
        for nid, tot in NATION_TOTAL.items():
            if nid == 99:
                continue
            left = tot - sum(count[l].get(nid, 0) for l in keys)
            units += [nid] * left
        rng.shuffle(units)
        units.sort(key=lambda x: -NATION_TOTAL[x])
        ok = True
        for nid in units:
            opts = [l for l in keys if room[l] > 0 and nid not in NATION_TOP.get(l, {})
                    and count[l].get(nid, 0) < cap[l]]
            if not opts:
                ok = False
                break
            l = rng.choices(opts, [room[x] for x in opts])[0]
            count[l][nid] = count[l].get(nid, 0) + 1
            room[l] -= 1
        if ok and all(v == 0 for v in room.values()):
            break
    else:
        raise RuntimeError("nations")
    nat = [0] * N
    # id 99 club by club, then the rest at random within the championship
    for l in keys:
        rows = [r for r in range(N) if lkey[r] == l]
        if l == "FA":
            chosen = []
            for g in ("G1", "G2", "G3"):
                gr = [r for r in rows if FA_GROUP[r] == g]
                rng.shuffle(gr)
                chosen += gr[:NATION_99[g]]
        else:
            clubs = [c for c in LEAGUE_CLUBS[l] if ROSTER[c] and c not in NO_99_CLUBS]
            for attempt in range(1000):
                per = {c: 0 for c in clubs}
                left = n99[l]
                seven = rng.choice([c for c in clubs if ROSTER[c] >= 9]) if l in ("A", "B") else None
                if seven is not None:
                    per[seven] = 7
                    left -= 7
                while left > 0:
                    c = rng.choices(clubs, [ROSTER[x] for x in clubs])[0]
                    if per[c] < min(6, ROSTER[c] - 1):
                        per[c] += 1
                        left -= 1
                if left == 0:
                    break
            chosen = []
            for c, k in per.items():
                cr = list(CLUB_ROWS[c])
                rng.shuffle(cr)
                chosen += cr[:k]
        for r in chosen:
            nat[r] = 99
        rest = [r for r in rows if nat[r] == 0]
        pool = [nid for nid, k in count[l].items() for _ in range(k)]
        assert len(pool) == len(rest), (l, len(pool), len(rest))
        rng.shuffle(pool)
        for r, nid in zip(rest, pool):
            nat[r] = nid
    return nat


# ---------------------------------------------------------------- potentials

POT = {"A": (6, 71.7, 22, 99), "B": (9, 81.5, 40, 99), "C": (127, 72.9, 30, 88),
       "FA": (2, 87.7, 40, 100)}
POT_GROUP_RANGE = {"G1": (40, 99), "G2": (50, 100), "G3": (78, 99)}
POT_GRADES = ((21, 30, 6), (31, 40, 12), (41, 50, 22), (51, 60, 32), (61, 70, 95), (71, 80, 684),
              (81, 90, 139), (91, 100, 94))
POT_AGE = ((0, 15, 92.5), (16, 19, 79.5), (20, 24, 75.8), (25, 29, 75.5), (30, 34, 73.5),
           (35, 99, 75.6))
POT_DISTINCT = 62
POT_ALL_75_CLUBS = {40, 42, 43, 44, 46}


def make_potentials(age, skill_mean):
    rng = stream("potentials")
    lkey = ["FA" if TEAM[r] == FA else LEAGUE[r] for r in range(N)]
    pot = [75] * N
    free = []  # rows whose potential is not 75
    low_c = None
    for l in ("A", "B", "C", "FA"):
        rows = [r for r in range(N) if lkey[r] == l]
        if l == "C":
            cand = [r for r in rows if r not in UNIFORM and TEAM[r] not in POT_ALL_75_CLUBS
                    and skill_mean[r] >= 60]
            n_free = len(rows) - POT[l][0] - 1
            cand.sort(key=lambda r: rng.random())
            chosen = cand[:n_free]
            uni = [r for r in rows if r in UNIFORM and TEAM[r] not in POT_ALL_75_CLUBS
                   and skill_mean[r] >= 60]
            low_c = rng.choice(uni)
            chosen.append(low_c)
        elif l == "FA":
            others = [r for r in rows if r != EXTREME["FA_min"]]
            rng.shuffle(others)
            weak = [r for r in others if skill_mean[r] < 60]
            keep75 = (weak + [r for r in others if FA_GROUP[r] == "G1" and r not in weak])[:2]
            chosen = [r for r in rows if r not in keep75]
        else:
            rr = list(rows)
            rng.shuffle(rr)
            chosen = rr[POT[l][0]:]
        free += chosen
    pot[497] = 62
    fixed = {497: 62, low_c: 30}
    lo, hi = {}, {}
    for r in free:
        if lkey[r] == "FA":
            lo[r], hi[r] = POT_GROUP_RANGE[FA_GROUP[r]]
        else:
            lo[r], hi[r] = POT[lkey[r]][2], POT[lkey[r]][3]
    movable = [r for r in free if r not in fixed]
    for r in movable:
        base = {"A": 72, "B": 82, "C": 73, "FA": 88}[lkey[r]]
        if age[r] <= 15:
            base = 93
        pot[r] = min(max(int(round(rng.gauss(base, 9))), lo[r]), hi[r])
    for r, x in fixed.items():
        pot[r] = x
    ages_band = [next(i for i, (a, b, _) in enumerate(POT_AGE) if a <= age[r] <= b) for r in range(N)]
    grade_of = [0] * 101
    for gi, (a, b, _) in enumerate(POT_GRADES):
        for x in range(a, b + 1):
            grade_of[x] = gi
    grade_of[0:21] = [-1] * 21
    lg_of = [lkey[r] if r in set(free) else None for r in range(N)]
    fa_g = [FA_GROUP.get(r) for r in range(N)]
    sm = skill_mean
    sm_mean = sum(sm) / N
    ss = math.sqrt(sum((x - sm_mean) ** 2 for x in sm))
    # running sums, so that a move costs a few additions
    agg = {}

    def rebuild():
        agg["grades"] = [0] * len(POT_GRADES)
        agg["lsum"] = {l: 0 for l in ("A", "B", "C", "FA")}
        agg["lcnt"] = {l: 0 for l in ("A", "B", "C", "FA")}
        agg["asum"] = [0] * len(POT_AGE)
        agg["acnt"] = [0] * len(POT_AGE)
        agg["vals"] = {}
        agg["lvals"] = {l: {} for l in ("A", "B", "C", "FA", "G1", "G2", "G3")}
        agg["c99"] = agg["c99fa"] = agg["c99g3"] = agg["c100"] = agg["young90"] = 0
        agg["sp"] = agg["sp2"] = agg["spm"] = 0.0
        for r in range(N):
            touch(r, 1)

    def bump(d, k, by):
        d[k] = d.get(k, 0) + by
        if d[k] == 0:
            del d[k]

    def touch(r, sign):
        x = pot[r]
        agg["grades"][grade_of[x]] += sign
        agg["asum"][ages_band[r]] += sign * x
        agg["acnt"][ages_band[r]] += sign
        bump(agg["vals"], x, sign)
        l = lg_of[r]
        if l is not None:
            agg["lsum"][l] += sign * x
            agg["lcnt"][l] += sign
            bump(agg["lvals"][l], x, sign)
            if fa_g[r]:
                bump(agg["lvals"][fa_g[r]], x, sign)
        if x == 99:
            agg["c99"] += sign
            if TEAM[r] == FA:
                agg["c99fa"] += sign
            if fa_g[r] == "G3":
                agg["c99g3"] += sign
        if x == 100:
            agg["c100"] += sign
        if age[r] <= 15 and x >= 90:
            agg["young90"] += sign
        agg["sp"] += sign * x
        agg["sp2"] += sign * x * x
        agg["spm"] += sign * x * (sm[r] - sm_mean)

    def loss(report=False):
        bad = 0.0
        grades = agg["grades"]
        bad += 20 * sum(abs(g - want) for g, (_, _, want) in zip(grades, POT_GRADES))
        notes = []
        for l in ("A", "B", "C", "FA"):
            m = agg["lsum"][l] / agg["lcnt"][l]
            bad += 300 * max(0.0, abs(m - POT[l][1]) - 0.03)
            vals = agg["lvals"][l]
            bad += 20 * ((min(vals) != POT[l][2]) + (max(vals) != POT[l][3]))
            notes.append((l, round(m, 3)))
        for g, (a, b) in POT_GROUP_RANGE.items():
            vals = agg["lvals"][g]
            bad += 20 * ((min(vals) != a) + (max(vals) != b))
        bad += 20 * (abs(agg["c99"] - 44) + abs(agg["c99fa"] - 24) + abs(agg["c99g3"] - 19))
        bad += 20 * abs(agg["c100"] - 1)
        bad += 20 * abs(len(agg["vals"]) - POT_DISTINCT)
        for i, (a, b, want) in enumerate(POT_AGE):
            m = agg["asum"][i] / agg["acnt"][i]
            # the age means and the championship means cannot all hold together; the
            # championships win, the age bands are kept close
            bad += 30 * max(0.0, abs(m - want) - (0.03 if i == 0 else 0.25))
            notes.append(("age %d-%d" % (a, b), round(m, 3), want))
        bad += 20 * abs(agg["young90"] - 26)
        pm = agg["sp"] / N
        sp = math.sqrt(max(agg["sp2"] - N * pm * pm, 1e-9))
        corr = agg["spm"] / sp / ss
        bad += 100 * max(0.0, abs(corr - 0.1) - 0.03)
        if report:
            notes.append(("corr", round(corr, 3)))
            notes.append(("grades", grades))
            print("  potentials", round(bad, 3), notes, file=sys.stderr)
        return bad

    rebuild()

    def propose():
        a = rng.choice(movable)
        if rng.random() < 0.5:
            b = rng.choice(movable)
            if lo[b] <= pot[a] <= hi[b] and lo[a] <= pot[b] <= hi[a] and pot[a] != pot[b]:
                def swap():
                    touch(a, -1)
                    touch(b, -1)
                    pot[a], pot[b] = pot[b], pot[a]
                    touch(a, 1)
                    touch(b, 1)
                return swap, swap
            return None
        d = rng.choice((-7, -5, -3, -2, -1, 1, 2, 3, 5, 7))
        x = pot[a] + d
        if rng.random() < 0.1:
            x = rng.randint(lo[a], hi[a])
        if not lo[a] <= x <= hi[a] or x == 75:
            return None
        old = pot[a]

        def setv(val):
            def f():
                touch(a, -1)
                pot[a] = val
                touch(a, 1)
            return f
        return setv(x), setv(old)

    left = anneal(loss, propose, 400000, rng, t0=3.0, t1=0.01)
    loss(True)
    return pot


# ---------------------------------------------------------------- contracts

def make_contracts():
    rng = stream("contracts")
    days = [1095] * N
    for l in LEAGUES:
        a1095, a730, a365, _ = CONTRACT[l]
        rows = [r for r in range(N) if LEAGUE[r] == l and r not in UNIFORM]
        shorts = [730] * a730 + [365] * a365
        rng.shuffle(shorts)
        if l in ("A", "B"):
            # every club mixes a shorter contract with the long ones
            firsts = []
            for c in LEAGUE_CLUBS[l]:
                cr = [r for r in CLUB_ROWS[c]]
                firsts.append(rng.choice(cr))
            rest = [r for r in rows if r not in firsts]
            rng.shuffle(rest)
            for r, d in zip(firsts + rest, shorts):
                days[r] = d
        elif l == "C":
            days[rng.choice([r for r in CLUB_ROWS[34] if r not in UNIFORM])] = 730
    for g, (a1095, a730, a365, a0) in CONTRACT_FA.items():
        rows = [r for r in range(N) if FA_GROUP.get(r) == g]
        pool = [1095] * a1095 + [730] * a730 + [365] * a365 + [0] * a0
        rng.shuffle(pool)
        for r, d in zip(rows, pool):
            days[r] = d
    return days


# ---------------------------------------------------------------- shirt numbers

SHIRT_FIXED = {0: 20, 11: 41, 8: 39, 9: 39, 6: 38, 7: 38}
SHIRT_UNUSED = {57, 63, 64, 71, 72, 73, 75, 76, 81, 84, 96, 98}
SHIRT_HIGH = 182
SHIRT_DUP_CLUBS = 45
SHIRT_FA_DISTINCT = 42


def make_shirts():
    rng = stream("shirts")
    hist = dict(SHIRT_FIXED)
    low = [n for n in range(1, 50) if n not in hist]
    high = [n for n in range(50, 100) if n not in SHIRT_UNUSED]
    left_low = N - SHIRT_HIGH - sum(hist.values())
    w = {n: max(3.0, 31 - 0.45 * n + rng.uniform(-5, 5)) for n in low}
    tot = sum(w.values())
    for n in low:
        hist[n] = int(w[n] / tot * left_low)
    while sum(hist[n] for n in low) < left_low:
        n = rng.choice(low)
        if hist[n] < 36:
            hist[n] += 1
    wh = {n: rng.uniform(1, 9) + (4 if n in (50, 55, 77, 88, 99, 66) else 0) for n in high}
    tot = sum(wh.values())
    for n in high:
        hist[n] = max(1, int(wh[n] / tot * SHIRT_HIGH))
    while sum(hist[n] for n in high) < SHIRT_HIGH:
        hist[rng.choice(high)] += 1
    while sum(hist[n] for n in high) > SHIRT_HIGH:
        n = rng.choice(high)
        if hist[n] > 1:
            hist[n] -= 1
    pool = [n for n, k in hist.items() for _ in range(k)]
    assert len(pool) == N
    rng.shuffle(pool)
    num = pool
    clubs = [c for c in ROSTER if ROSTER[c]]
    big = sorted(clubs, key=lambda c: (-ROSTER[c], rng.random()))
    dup_clubs = set(big[:SHIRT_DUP_CLUBS])
    groups = [CLUB_ROWS[c] for c in clubs] + [[r for r in range(N) if TEAM[r] == FA]]

    def club_bad(c):
        cv = [num[r] for r in CLUB_ROWS[c]]
        mult = {}
        for x in cv:
            mult[x] = mult.get(x, 0) + 1
        top = max(mult.values())
        if c in dup_clubs:
            return (top < 2) + max(0, top - 3)
        return sum(k - 1 for k in mult.values())

    fa_rows = [r for r in range(N) if TEAM[r] == FA]

    def loss():
        bad = sum(club_bad(c) for c in clubs)
        bad += abs(len({num[r] for r in fa_rows}) - SHIRT_FA_DISTINCT)
        return bad

    def propose():
        a, b = rng.randrange(N), rng.randrange(N)
        if num[a] == num[b]:
            return None

        def swap():
            num[a], num[b] = num[b], num[a]
        return swap, swap

    left = anneal(loss, propose, 80000, rng, t0=1.0, t1=0.01)
    assert left == 0, left
    return num


# ---------------------------------------------------------------- names

SURNAME_LEN = {2: 3, 3: 6, 4: 81, 5: 191, 6: 252, 7: 206, 8: 153, 9: 81, 10: 60, 11: 32,
               12: 16, 13: 3}
NAME_LEN = {2: 1, 3: 60, 4: 215, 5: 329, 6: 269, 7: 133, 8: 54, 9: 20, 10: 3}
SURNAME_SHARES = {2: 48, 3: 8, 4: 5, 5: 1, 6: 1}
SURNAMES_DISTINCT = 996
NAMES_DISTINCT = 538
NAME_TOP = 13
SAME_CLUB_PAIRS = 7
CROSS_LABEL_PAIRS = 6

STYLE_OF = {}
for _style, _ids in {
        "us": (99, 19, 6, 84, 56, 44), "africa": (76, 92, 18, 24, 27, 40, 66, 74, 105, 111, 20),
        "balkan": (93, 29, 13, 73, 70, 96, 1), "russian": (88, 110, 12, 41, 15),
        "baltic": (67, 64, 34), "italian": (60,), "spanish": (98, 5, 71, 23, 113, 115, 14, 83),
        "greek": (47,), "turkish": (108,), "french": (39, 11, 102), "german": (42, 7, 78, 112),
        "nordic": (38, 31, 101, 57), "polish": (82, 85, 87), "israeli": (59,),
        "asian": (22, 45)}.items():
    for _i in _ids:
        STYLE_OF[_i] = _style

# Building blocks of invented surnames: a head and a tail, both plain syllables.
SUR_PARTS = {
    "us": (["Bar", "Bren", "Cal", "Dun", "Fen", "Gar", "Hol", "Kel", "Lan", "Mar", "Nor", "Pem",
            "Rad", "Sel", "Thorn", "Wal", "Ash", "Bel", "Cor", "Dal", "Ell", "Fair", "Gil", "Hal",
            "Kin", "Lock", "Mor", "Pen", "Ros", "Stan", "Tal", "Whit", "Brad", "Carl", "Den",
            "Fos", "Grif", "Hen", "Jen", "Ken", "Lind", "Mel", "Pres", "Rut", "Sut", "Tor", "Wes",
            "Ald", "Birch", "Crom", "Dex", "Elk", "Farn", "Glen", "Hux", "Jar", "Kir", "Lud",
            "Mab", "Nash", "Orv", "Pratt", "Quill", "Rand", "Shel", "Tub", "Vance", "Wyn",
            "Yar", "Bost", "Chand", "Dorr", "Ebb", "Frey", "Gates", "Holt", "Ives", "Jab"],
           ["ford", "ton", "ley", "son", "well", "by", "wick", "man", "field", "more", "den",
            "ridge", "worth", "ham", "er", "es", "ings", "don", "land", "ett", "ers", "wood",
            "stead", "mond", "ard", "ock", "ins", "ey", "ow", "an", "en", "is", "y", "ell",
            "brook", "cott", "dale", "gate", "holm", "ly", "mer", "nell", "rick", "shaw", "ster"]),
    "africa": (["Ade", "Oko", "Nwa", "Ola", "Ibe", "Eze", "Aku", "Ngo", "Diou", "Sow", "Kou",
                "Mba", "Tam", "Bam", "Ono", "Uche", "Obi", "Ade", "Kan", "Sek", "Fal", "Dia",
                "Nda", "Essa", "Musa", "Ato", "Kwe", "Oye", "Agu", "Bou"],
               ["nye", "kwe", "bayo", "ssou", "mide", "tunde", "chi", "ndu", "ssa", "koro", "gba",
                "fola", "kun", "nze", "ame", "dou", "mbe", "lufe", "rin", "we", "ke", "ra",
                "guma", "siri", "nola"]),
    "balkan": (["Mar", "Vuk", "Dra", "Pet", "Rad", "Stoj", "Jov", "Nik", "Mil", "Bog", "Kos",
                "Laz", "Ran", "Tod", "Zor", "Bran", "Dus", "Gor", "Kra", "Leb", "Obr", "Pav",
                "Sav", "Vel", "Zel", "Bel", "Crn", "Dob", "Hrv", "Kne"],
               ["ovic", "evic", "ic", "anic", "inic", "ulic", "ac", "asic", "etic", "ojevic",
                "ikic", "ljic", "ancic", "ovac", "elic"]),
    "russian": (["Bel", "Vor", "Gor", "Kuz", "Mor", "Orl", "Sok", "Vas", "Zhar", "Kol", "Lyap",
                 "Mak", "Nes", "Pol", "Rud", "Tar", "Ush", "Fed", "Gus", "Kras", "Lev", "Mikh",
                 "Sav", "Tol", "Yeg", "Zub", "Bog", "Dem", "Ost", "Shch"],
                ["ov", "ev", "in", "enko", "ovsky", "anov", "ikov", "unov", "yshev", "akin",
                 "atov", "ilin", "echkin", "arev", "omov"]),
    "baltic": (["Jon", "Kaz", "Pet", "Bal", "Vil", "Sta", "Dar", "Rim", "Zil", "Mar", "Gint",
                "Aud", "Lauk", "Sku", "Vait", "Rud", "Ozol", "Kal", "Lie", "Bri"],
               ["aitis", "ius", "kus", "enas", "onis", "avicius", "elis", "ins", "ovs", "aks",
                "ulis", "ys", "ickas", "iunas", "ens"]),
    "italian": (["Bel", "Cas", "Dom", "Fer", "Gal", "Lom", "Mar", "Pes", "Ros", "San", "Tor",
                 "Val", "Bor", "Cap", "Fab", "Gra", "Lan", "Mon", "Nar", "Pal", "Ric", "Ser",
                 "Ton", "Ver", "Zan", "Bra", "Cel", "Fon", "Gug", "Piz"],
                ["etti", "ini", "oni", "ucci", "elli", "ari", "ato", "ese", "one", "ino", "ardi",
                 "assi", "ieri", "oldi", "uzzi", "ella", "accio", "iano", "otti", "enzi"]),
    "spanish": (["Alv", "Bel", "Cas", "Dur", "Esc", "Gar", "Her", "Lor", "Mar", "Nav", "Ord",
                 "Pra", "Quin", "Ros", "Sal", "Tor", "Val", "Ber", "Cab", "Fer", "Gal", "Ib",
                 "Lun", "Mor", "Oli", "Pic", "Rib", "Ser", "Vil", "Zar"],
                ["ez", "ado", "ero", "illa", "ales", "ano", "edo", "ino", "ueta", "arte", "ona",
                 "ejo", "as", "uera", "ida", "aga", "onte", "eda"]),
    "greek": (["Pap", "Kar", "Nik", "Dim", "Ath", "Kon", "Geo", "Mak", "Vas", "Stav", "Theo",
               "Chr", "Lek", "Zer", "Ang", "Tsi", "Kyr", "Sp", "Mav", "Kal"],
              ["opoulos", "idis", "akis", "os", "ou", "akos", "elis", "iotis", "anos", "aras",
               "itsis", "oglou"]),
    "turkish": (["Ak", "Bal", "Cel", "Dem", "Er", "Gul", "Kar", "Oz", "Sah", "Tek", "Yil", "Ars",
                 "Bul", "Cak", "Dog", "Gok", "Kay", "Kor", "Sen", "Tun"],
                ["soy", "kaya", "dag", "can", "ol", "tas", "oglu", "men", "ci", "demir", "kan",
                 "al", "sel", "er", "gun"]),
    "french": (["Beau", "Char", "Dup", "Fav", "Gal", "Lab", "Mar", "Mor", "Per", "Rou", "Ser",
                "Ver", "Bla", "Cour", "Dela", "Fon", "Gir", "Lem", "Pas", "Tes"],
               ["rand", "ier", "ot", "eau", "elle", "in", "ac", "et", "ard", "on", "ault",
                "ois", "ette", "age", "eux"]),
    "german": (["Bach", "Berg", "Brand", "Eck", "Fisch", "Grub", "Hart", "Hof", "Kel", "Lang",
                "Moh", "Neu", "Rein", "Schl", "Stein", "Vog", "Wald", "Zim", "Alt", "Dorn"],
               ["mann", "er", "ert", "inger", "hofer", "ler", "berg", "haus", "ke", "el",
                "stedt", "eder", "bach", "ner", "wig"]),
    "nordic": (["Berg", "Lind", "Sund", "Holm", "Dahl", "Nord", "Ek", "Sjo", "Fors", "Strand",
                "Lund", "Ask", "Bjor", "Hag", "Kvist"],
               ["gren", "strom", "qvist", "berg", "lund", "ell", "sen", "vall", "by", "man",
                "ander", "ius", "dal", "holm"]),
    "polish": (["Kow", "Wis", "Zal", "Maz", "Kra", "Dab", "Paw", "Sob", "Ja", "Lew", "Gor",
                "Nov", "Cer", "Hor", "Bar"],
               ["alski", "ewski", "owicz", "ak", "czyk", "inski", "ecki", "ik", "ota", "usz",
                "acek", "ar", "anek"]),
    "israeli": (["Ben", "Har", "Shal", "Gol", "Av", "Ros", "Kat", "Lev", "Ad", "Mel"],
                ["ari", "ov", "on", "man", "el", "iv", "ani", "ad", "ush"]),
    "asian": (["Ta", "Ka", "Mi", "Hi", "Yo", "Zh", "Li", "Wa", "Su", "Ro"],
              ["naka", "mura", "ang", "oto", "ashi", "eng", "in", "uo", "ki"]),
}
# Names that must never appear: those the daily pass rewrites, and the surnames of
# famous players, so that no seed row reads like a real star.
BLOCKED = {"Pertlunor", "Tolquenzi", "Jordan", "Bryant", "James", "Johnson", "Bird", "Oneal",
           "Duncan", "Garnett", "Pierce", "Nowitzki", "Gasol", "Parker", "Ginobili", "Petrovic",
           "Divac", "Kukoc", "Sabonis", "Drexler", "Barkley", "Malone", "Stockton", "Olajuwon",
           "Ewing", "Robinson", "Pippen", "Rodman", "Iverson", "Wade", "Curry", "Durant",
           "Harden", "Westbrook", "Doncic", "Jokic", "Embiid", "Leonard", "Irving", "Howard",
           "Nash", "Kidd", "Chamberlain", "Russell", "Erving", "Baylor", "Havlicek", "Cousy",
           "Payton", "Mourning", "Mutombo", "Bosh", "Lillard", "Towns", "Tatum", "Gobert",
           "Batum", "Scola", "Navarro", "Rubio", "Spanoulis", "Bodiroga", "Danilovic",
           "Teodosic", "Bogdanovic", "Saric", "Kirilenko", "Valanciunas", "Porzingis",
           "Belinelli", "Gallinari", "Bargnani", "Meneghin", "Turkoglu", "Okur", "Casspi",
           "Marciulionis", "Jasikevicius", "Diamantidis", "Papaloukas", "Djordjevic", "Galis"}

GIVEN_NAMES = {
    "us": "Aaron Alonzo Andre Antwan Austin Avery Bo Brandon Brent Brice Byron Cade Calvin Cam Carlton "
          "Cedric Chase Clint Cody Colby Corey Curtis Dale Damon Darian Darnell Daryl Deion Denny Derek "
          "Desmond Devin Donnie Dwayne Eddie Elijah Ellis Emmett Ethan Evan Garrett Gavin Grady Grant Hank "
          "Isaiah Jaden Jalen Jamal Jarrod Jarvis Jasper Javon Jaylen Jerome Jesse Joel Jonah Jordy Julian "
          "Kade Keenan Keith Kendall Kendrick Kenny Kevin Kirby Kyle Lamar Lance Landon Lonnie Lucas Malik "
          "Marcus Mason Maurice Micah Milton Nate Nolan Omar Otis Quincy Quinton Rashad Reggie Rodney Roman "
          "Ronnie Russ Ryan Shane Shawn Spencer Terrell Tevin Trent Trevor Troy Tyrell Tyson Vernon Wade "
          "Warren Wesley Willis Xavier Zach Zeke Ty Ray Rex Lee Joe Ian Max Roy Cal Dax Jay Kai Lou Ben Sam "
          "Cornelius Montgomery Broderick Jefferson Maximilian Sebastian Frederick Christopher Nathaniel",
    "africa": "Abdou Adama Ade Ali Amadou Bakari Boubacar Chidi Chinedu Cheikh Dayo Djibril Ebuka Emeka "
              "Femi Ibrahim Idrissa Ifeanyi Ike Issa Jide Kelechi Kofi Kwame Lamine Mamadou Moussa Musa "
              "Nnamdi Obinna Olu Ousmane Papa Sekou Seydou Tunde Uche Yaw Yusuf Zaire Babacar Oumar",
    "balkan": "Aleksa Andrija Bogdan Boris Branko Dalibor Danilo Dejan Dragan Dusan Filip Goran Igor Ivan "
              "Ivica Jovan Luka Marko Milan Milos Mirko Nemanja Nikola Ognjen Pavle Petar Predrag Rade "
              "Ratko Sasa Slavko Srdjan Stefan Uros Vasilije Veljko Vlade Zarko Zoran Ante Mate Tin Ivo "
              "Aleksandar Miroslav Vladimir Dragoljub",
    "russian": "Aleksei Anatoli Andrei Anton Arkadi Artem Boris Denis Dmitri Egor Fyodor Gleb Grigori Ilya "
               "Ivan Kirill Konstantin Lev Maksim Mikhail Nikita Oleg Pavel Roman Ruslan Semyon Sergei "
               "Stanislav Timur Vadim Valeri Viktor Vitali Yakov Yuri Zakhar Levan Giorgi Dato Vasil",
    "baltic": "Arvydas Aurimas Darius Deividas Domas Edgaras Eimantas Gintaras Ignas Jonas Karolis Laurynas "
              "Lukas Mantas Marius Mindaugas Paulius Povilas Rokas Simas Tadas Tomas Vytautas Zygimantas "
              "Arturs Davis Edgars Janis Kristaps Martins Raivis Rihards Rolands Toms Uvis Kaspars Andres",
    "italian": "Alessio Andrea Angelo Bruno Carlo Cesare Claudio Dario Davide Diego Emilio Enrico Fabio "
               "Federico Filippo Gianluca Giorgio Giulio Ivano Leonardo Lorenzo Luca Marco Matteo Mirco "
               "Nicola Paolo Piero Riccardo Roberto Sandro Simone Stefano Tommaso Ugo Valerio Vittorio "
               "Achille Aldo Elia Gino Ezio Pietro Massimiliano Francesco",
    "spanish": "Adrian Alvaro Andres Bruno Carlos Cesar Dani Diego Eduardo Emilio Esteban Facundo Felipe "
               "Fernando Gonzalo Guillermo Hugo Ignacio Iker Ismael Javier Joaquin Jorge Leandro Lucas "
               "Manuel Mateo Miguel Nicolas Pablo Pedro Rafael Raul Ruben Santiago Sergio Tomas Victor "
               "Xavi Joao Rui Tiago Caio Renan Luis Paco Leo",
    "greek": "Achilleas Alexis Andreas Angelos Antonis Christos Dimitris Giannis Giorgos Ilias Kostas "
             "Lefteris Manolis Marios Michalis Nikos Panagiotis Pavlos Petros Spyros Stavros Stelios "
             "Takis Thanos Vangelis Vasilis Yannis Zisis Aris Fotis",
    "turkish": "Ahmet Alper Arda Baris Berk Burak Can Cedi Emir Emre Enes Ertan Furkan Hakan Harun Kaan "
               "Kerem Mehmet Melih Mert Murat Okan Onur Ozan Semih Serkan Sinan Tolga Ufuk Yigit Oguz",
    "french": "Adrien Alexis Antoine Axel Bastien Benoit Cedric Clement Damien Dylan Etienne Fabien Florent "
              "Gael Guillaume Hugo Jules Julien Killian Loic Lucas Marc Mathis Maxime Nicolas Olivier "
              "Quentin Remi Romain Thibault Thomas Timothe Yanis Yann Sacha",
    "german": "Anton Bastian Ben Daniel Dennis Elias Fabian Felix Finn Florian Hannes Jan Jonas Julian "
              "Kai Konrad Lars Leon Lukas Malte Marvin Max Moritz Niklas Niels Ole Paul Robin Sven Till "
              "Tobias Bram Daan Joost Ruben Sem Thijs Wout Levente Bence Zsolt",
    "nordic": "Anders Axel Bjorn Eirik Elias Emil Erik Filip Gustav Henrik Isak Jesper Johan Lars Linus "
              "Magnus Mikkel Nils Olle Oskar Rasmus Sigurd Sindre Tor Viktor Aron Atli",
    "polish": "Adam Bartosz Dawid Filip Jakub Jan Kacper Kamil Karol Krzysztof Lukasz Maciej Marcin "
              "Mateusz Michal Pawel Piotr Szymon Tomasz Wojciech Ondrej Jiri Petr Radek Vojtech Andrei "
              "Bogdan Ionut Mihai Radu Sorin Vlad",
    "israeli": "Amit Avi Eitan Gal Guy Ido Itay Lior Noam Omer Omri Ori Roi Shai Tal Yoav Yonatan",
    "asian": "Haruto Jun Kenta Ren Sho Yuki Wei Hao Jian Lei",
}




def make_names(nat, role):
    rng = stream("names")
    style = [STYLE_OF.get(nat[r], "us") for r in range(N)]

    import re
    clumsy = re.compile(r"[bcdfghjklmnpqrstvwxz]{4}|[aeiou]{3}|(.)\1\1|"
                        r"(?![a-z]*(sch|str|tch|ght|ndr|nst|rst|ngs|rch|lds))[bcdfghjklmnpqrstvwxz]{3}")

    def sur_candidate(st):
        heads, tails = SUR_PARTS[st]
        while True:
            x = rng.choice(heads) + rng.choice(tails)
            if rng.random() < 0.1:
                x = rng.choice(heads) + rng.choice(tails)[:2] + rng.choice(tails)
            x = x[0].upper() + x[1:].lower()
            if st in ("balkan", "polish", "russian") or not clumsy.search(x.lower()):
                return x

    def plain(length):
        cons, vows = "bdfgklmnprstvz", "aeiou"
        x = ""
        while len(x) < length:
            x += rng.choice(cons) + rng.choice(vows)
        x = x[:length]
        return x[0].upper() + x[1:]

    def pool(make, st, length, count, used):
        out = []
        for n in range(20000):
            x = make(st) if n < 15000 else plain(length)
            if len(x) == length and x not in used and x not in BLOCKED and x not in out:
                out.append(x)
                if len(out) >= count:
                    break
        return out

    # the row-by-row target lengths: long names go to the styles that grow them
    def spread_lengths(hist, weight):
        lens = [k for k, n in hist.items() for _ in range(n)]
        lens.sort()
        order = sorted(range(N), key=lambda r: weight(r) + rng.random() * 4)
        out = [0] * N
        for r, k in zip(order, lens):
            out[r] = k
        return out

    sur_weight = {"us": 0, "africa": 1, "balkan": 2, "russian": 2, "baltic": 3, "italian": 1,
                  "spanish": 1, "greek": 4, "turkish": 0.5, "french": 0.5, "german": 1,
                  "nordic": 0.5, "polish": 2, "israeli": 0, "asian": -2}
    # special surname forms go to chosen rows first
    special = {}
    us_rows = [r for r in range(N) if style[r] == "us"]
    rng.shuffle(us_rows)
    it_rows = [r for r in range(N) if style[r] == "italian"]
    fr_rows = [r for r in range(N) if style[r] in ("french", "italian", "spanish")]
    rng.shuffle(fr_rows)
    used = set()
    mc_tails = ["Tavish", "Corkle", "Brannon", "Kellar", "Gowin", "Dorrel", "Fadden", "Lusky",
                "Carrow", "Nabb", "Quarry", "Ardle", "Vetch", "Gilly"]
    for r, t in zip(us_rows[:14], mc_tails):
        special[r] = "Mc" + t
    special[us_rows[14]] = "DeVarro"
    special[it_rows[0]] = "DiSantelo"
    k = 15
    two = [("De", "Varga"), ("Da", "Souto"), ("La", "Ferra"), ("Du", "Presne"), ("Le", "Callou"),
           ("Di", "Marzo")]
    for (p, wd), r in zip(two, fr_rows[:6]):
        special[r] = p + " " + wd
    sp_rows = [r for r in range(N) if style[r] == "spanish" and r not in special]
    rng.shuffle(sp_rows)
    for r, x in zip(sp_rows[:3], ("Ruano Galve", "Olmed Arias", "Barto Nieva")):
        special[r] = x
    rest_us = [r for r in us_rows[15:] if r not in special]
    special[rest_us[0]] = "Holm-Dray"
    special[rest_us[1]] = "O'Dwyel"
    two_letter = [r for r in range(N) if style[r] in ("asian", "nordic", "turkish") and r not in special]
    rng.shuffle(two_letter)
    for r, x in zip(two_letter[:3], ("Ek", "Oz", "Ly")):
        special[r] = x
    # units that share one surname: the special forms, the shared groups, the single rows
    rest = [r for r in range(N) if r not in special]
    sizes = []
    for size, cnt in sorted(SURNAME_SHARES.items(), reverse=True):
        sizes += [size] * cnt
    same_club_left = SAME_CLUB_PAIRS
    taken = set()
    units = []
    for size in sizes:
        for attempt in range(5000):
            a = rng.choice(rest)
            if a in taken:
                continue
            want_same = size == 2 and same_club_left > 0
            mates = [r for r in rest if r not in taken and r != a and style[r] == style[a]
                     and (TEAM[r] == TEAM[a]) == want_same]
            if len(mates) < size - 1:
                continue
            pick = [a] + rng.sample(mates, size - 1)
            if not want_same and len({TEAM[r] for r in pick}) < size:
                continue
            units.append(pick)
            taken.update(pick)
            if want_same:
                same_club_left -= 1
            break
        else:
            raise RuntimeError("shared surname")
    units += [[r] for r in rest if r not in taken]
    used = set(special.values())
    word = []
    for u in units:
        x = sur_candidate(style[u[0]])
        while x in used or x in BLOCKED:
            x = sur_candidate(style[u[0]])
        used.add(x)
        word.append(x)
    lens = {}
    for x in special.values():
        lens[len(x)] = lens.get(len(x), 0) + 1
    for u, x in zip(units, word):
        lens[len(x)] = lens.get(len(x), 0) + len(u)

    def sur_loss():
        return sum(abs(lens.get(k, 0) - n) for k, n in SURNAME_LEN.items()) + sum(
            v for k, v in lens.items() if k not in SURNAME_LEN)

    def sur_propose():
        i = rng.randrange(len(units))
        st = style[units[i][0]]
        x = sur_candidate(st) if rng.random() < 0.97 else plain(rng.randint(3, 9))
        if x in used or x in BLOCKED:
            return None
        old = word[i]
        n = len(units[i])

        def put(new, prev):
            def f():
                lens[len(prev)] -= n
                lens[len(new)] = lens.get(len(new), 0) + n
                word[i] = new
                used.discard(prev)
                used.add(new)
            return f
        return put(x, old), put(old, x)

    left = anneal(sur_loss, sur_propose, 200000, rng, t0=1.0, t1=0.01)
    assert left == 0, (left, lens)
    surname = dict(special)
    for u, x in zip(units, word):
        for r in u:
            surname[r] = x
    # first names: each row draws from the list of its style; annealing then settles the
    # lengths, the number of different names and the labels
    gspecial = {}
    de_names = ["DeMarlo", "DeQuan", "DeVonte", "DeLano", "DeShond", "DeTravis"]
    for r, x in zip(us_rows[20:26], de_names):
        gspecial[r] = x
    gspecial[us_rows[30]] = "Tavon Jr"
    gspecial[us_rows[31]] = "Bo"
    lists = {st: [x for x in GIVEN_NAMES[st].split() if 3 <= len(x) <= 10] for st in GIVEN_NAMES}
    for st in lists:
        lists[st] = sorted(set(lists[st]))
    favour = {st: {x: 1.0 / (1 + i) ** 0.7 for i, x in enumerate(rng.sample(lists[st], len(lists[st])))}
              for st in lists}
    given = dict(gspecial)
    grest = [r for r in range(N) if r not in gspecial]
    for r in grest:
        st = style[r]
        given[r] = rng.choices(lists[st], [favour[st][x] for x in lists[st]])[0]
    sur = [surname[r] for r in range(N)]
    giv = [given[r] for r in range(N)]
    same_groups = {}
    for r in range(N):
        same_groups.setdefault(sur[r], []).append(r)
    shared = [rs for rs in same_groups.values() if len(rs) > 1]
    counts = {}
    lens = {}
    for x in giv:
        counts[x] = counts.get(x, 0) + 1
        lens[len(x)] = lens.get(len(x), 0) + 1

    def pair_loss():
        bad, cross = 0, 0
        for rs in shared:
            for i in range(len(rs)):
                for j in range(i + 1, len(rs)):
                    a, b = rs[i], rs[j]
                    if giv[a] == giv[b]:
                        bad += 5
                    same_team = TEAM[a] == TEAM[b]
                    if giv[a][0] == giv[b][0]:
                        if same_team:
                            bad += 5
                        else:
                            cross += 1
        return bad + abs(cross - CROSS_LABEL_PAIRS)

    def loss():
        bad = sum(abs(lens.get(k, 0) - n) for k, n in NAME_LEN.items())
        bad += abs(len(counts) - NAMES_DISTINCT)
        top = sorted(counts.values())
        bad += abs(top[-1] - NAME_TOP) + max(0, top[-2] - NAME_TOP + 1)
        return bad + pair_loss()

    def setname(r, x):
        old = giv[r]
        counts[old] -= 1
        if not counts[old]:
            del counts[old]
        lens[len(old)] -= 1
        giv[r] = x
        counts[x] = counts.get(x, 0) + 1
        lens[len(x)] = lens.get(len(x), 0) + 1

    def propose():
        r = rng.choice(grest)
        old = giv[r]
        x = rng.choice(lists[style[r]])
        if x == old:
            return None
        return (lambda: setname(r, x)), (lambda: setname(r, old))

    left = anneal(loss, propose, 150000, rng, t0=1.0, t1=0.01)
    if left:
        print("names left", left, lens, pair_loss(), file=sys.stderr)
    assert left == 0, left
    return sur, giv


def settle_top_abilities(role, ab, v):
    """A row rated above its championship's highest skill mean takes an ability from a
    team mate of its role, so that the two keep their ratings and the sums stay."""
    ab = list(ab)
    smax = {l: math.floor(15 * (SKILL[l][2] + 0.05) - 1e-9) for l in SKILL}
    for r in range(N):
        l = "FA" if TEAM[r] == FA else LEAGUE[r]
        if ab[r] or v[r] <= smax[l]:
            continue
        held = lambda c: sum(1 for y in CLUB_ROWS[c] if ab[y])
        mates = [x for x in range(N) if ab[x] and role[x] == role[r] and LEAGUE[x] == LEAGUE[r]
                 and TEAM[x] != FA and x not in FIXED_ABILITY and x not in MUST_ABILITY
                 and x != ODD_SNIPER and (x in UNIFORM) == (r in UNIFORM)
                 and (TEAM[x] == TEAM[r] or (TEAM[x] not in (13, 15) and held(TEAM[x]) >= 2))]
        assert TEAM[r] in (13, 15) or held(TEAM[r]) <= 5
        mates.sort(key=lambda x: (TEAM[x] != TEAM[r], x))
        assert mates, r
        x = mates[0]
        ab[r], ab[x] = ab[x], 0
    return ab


def cached(name, key, build):
    """Keeps a slow stage's result in the temp folder while its inputs stay the same."""
    import hashlib
    import json
    import tempfile
    digest = hashlib.sha1(json.dumps(key, sort_keys=True).encode()).hexdigest()
    path = os.path.join(tempfile.gettempdir(), "tarvolin-seed-players-%s.json" % name)
    if os.path.exists(path):
        with open(path) as f:
            data = json.load(f)
        if data.get("key") == digest:
            return data["value"]
    value = build()
    with open(path, "w") as f:
        json.dump({"key": digest, "value": value}, f)
    return value


def main():
    role = make_roles()
    ab = make_abilities(role)
    age = make_ages()
    print("roles, abilities, ages done")
    v = cached("strength", [role, ab, age, sorted(FIXED_V.items()), sorted(EXTREME.items())],
               lambda: make_strength(role, ab, age)[0])
    ab = settle_top_abilities(role, ab, v)
    # the five low cells of the young free agents
    prospects = [r for r in G2 + G3 if age[r] <= 19]
    centres = sorted((r for r in prospects if role[r] == 5), key=lambda r: v[r])
    pm = sorted((r for r in prospects if role[r] == 1 and r != ODD_SNIPER), key=lambda r: v[r])
    low_rows = {centres[0]: {TRE: 4}, centres[1]: {FT: 15}, pm[0]: {BLK: 15, JMP: 19, BOX: 12}}
    skills = make_skills(role, ab, v, low_rows)
    print("skills done")
    skill_mean = [sum(sk) / 15 for sk in skills]
    height, weight = make_bodies(role, age)
    nation = make_nations()
    pot = make_potentials(age, skill_mean)
    days = make_contracts()
    shirts = make_shirts()
    print("bodies, nations, potentials, contracts, shirts done")
    sur, giv = make_names(nation, role)
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "data", "players.tsv")
    write_tsv(out, sur, giv, age, role, height, weight, nation, skills, ab, pot, days, shirts)


COLUMNS = ("id", "surname", "name", "born", "team", "ruolo", "altezza", "peso", "nation", "ovr",
           "tirolibero", "tiroinside", "tirooutside", "tiro3", "palleggio", "passaggio", "difesa",
           "stoppata", "velocita", "resistenza", "elevazione", "tagliafuori", "intelligenza",
           "visione", "intuito", "cond", "ab", "potenziale", "valore_reale", "ingaggio_voluto",
           "impegnato", "stato", "prezzo", "stip", "scadenza", "futuro", "futurst", "futursc",
           "pres", "dur_pre", "inj", "dd_inj", "numero")


def write_tsv(path, sur, giv, age, role, height, weight, nation, skills, ab, pot, days, shirts):
    with open(path, "w", newline="\n") as f:
        f.write("\t".join(COLUMNS) + "\n")
        for r in range(N):
            cells = [r, sur[r], giv[r], 2017 - age[r], TEAM[r], role[r], height[r], weight[r],
                     nation[r], 0] + list(skills[r]) + [100, ab[r], pot[r], 0, 0, 0, 0, 0, 0,
                                                      days[r], 999, 0, 0, 999, 0, 999, 0, shirts[r]]
            assert len(cells) == 43
            f.write("\t".join(str(x) for x in cells) + "\n")


if __name__ == "__main__":
    main()
