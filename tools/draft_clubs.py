#!/usr/bin/env python3
"""First draft of data/clubs.tsv: the 92 seed clubs.

Deterministic (fixed seed). The committed data/clubs.tsv is the source of
truth; the game never runs this. Usage: tools/draft_clubs.py > data/clubs.tsv
"""
import random
import re
import sys
from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
rng = random.Random(20170701)

# Club names: 15 of one word, 69 of two, 8 of three. Nine short codes (the
# first three characters) are shared by two or three clubs; three names
# begin with a two-letter word.
ONE_WORD = [
    "Montecravo", "Vallescura", "Corvasca", "Torrenegra", "Stazzera", "Fiumarossa", "Brinzago",
    "Castelvizzo", "Rocchetrana", "Pietrafonda", "Olmia", "Ventimora", "Calabrina",
    "Serravetta", "Tarvolese",
]
TWO_WORDS = [
    "Basket Norvesca", "Basket Colmerano", "Basket Quarzano", "Polisportiva Lustrago",
    "Polisportiva Ardesa", "Aurora Fosserigo", "Aurora Sabbiolo", "Monferrisi BC",
    "Valdorsa Hoops", "Cordellina Basket", "Torbiella Basket", "Stagnolo Basket",
    "Pallacanestro Zervigno", "Pallacanestro Ulvo", "BC Pelascura", "GS Ombriaco",
    "US Brenzavia", "Virtus Calmora", "Libertas Pradelli", "Robur Vescolina",
    "Juvenilia Borgolino", "Dinamo Rastelli", "Olympia Ferrugo", "Sporting Lanzena",
    "Atletico Granaro", "Unione Pescalta", "Nuova Ribolla", "Pro Vertemara", "CUS Ardiglia",
    "ASD Falcorno", "Amatori Ghiaiola", "Audax Merlana", "Edera Trovasco", "Folgore Brusella",
    "Fulgor Cintarano", "Gladiatori Osmona", "Leoni Tessara", "Lupi Cornelasca",
    "Falchi Roverina", "Aquile Bardone", "Delfini Marelonga", "Orsi Valnera",
    "Tigri Scoglieto", "Vespe Ginestra", "Squali Capobianco", "Grifoni Roccalta",
    "Cervi Boscofondo", "Quercelle Basket", "Isolanera BC", "Lodovara Hoops",
    "Nebbiara Basket", "Erbanova BC", "Ghirlanda Basket", "Umbretto Hoops", "Zolfara Basket",
    "Hesperia Basket", "Ippocampo Basket", "Dragoni Verdi", "Saette Rosse", "Meteore Blu",
    "Comete Sanvito", "Biancorossi Larini", "Gialloverdi Ranzo", "Neroverdi Faletto",
    "Elettra Corsina", "Ardita Sassonero", "Rondini Pratolungo", "Gabbiani Lidorosa",
    "Xenia Poggiano",
]
THREE_WORDS = [
    "San Morello Basket", "Porto Ventoso BC", "Colle Alto Basket", "Borgo Fiorito SSD",
    "Energia Lago Blu", "Veloce Club Lunare", "Kaos Basket Pomaro", "Ottavia Basket ASD",
]

# Finances in thousands / fame, per league, richest first.
PAIRS = {
    5: "2600/19 2580/19 2550/19 2150/18 2100/17 2000/18 1990/18 1970/15 1960/17 1930/14 "
       "1900/16 1800/19 1800/15 1790/17 1690/12 1490/15",
    4: "1990/16 1900/18 1890/13 1880/16 1870/18 1750/19 1680/14 1530/15 1500/11 1480/14 "
       "1390/8 1310/11 1310/10 1300/13 1300/12 1250/11",
    3: "1490/14 1390/12 1330/11 1320/14 1250/11 1200/13 1150/8 1100/12 1090/14 999/12 999/11 "
       "990/10 900/7 895/6 890/10 885/9",
    2: "1700/6 1000/13 885/6 880/9 810/6 800/5 800/3 720/8 700/1 500/5 400/8 399/9 366/4 "
       "360/3 329/6 279/10",
    1: "218/2 209/3 199/3 189/7 179/6 179/5 159/4 159/3 149/3 149/2 149/2 149/1 148/3 138/2",
    0: "189/5 169/3 168/5 168/3 167/4 165/4 161/1 159/8 158/8 152/6 149/3 139.5/4 138/2 138/1",
}
# League of each row block, top league first; the First Division stands B, then A.
BLOCKS = [5] * 16 + [4] * 16 + [3] * 16 + [2] * 16 + [1] * 14 + [0] * 14

# Colour words and how many clubs' texts hold each; "Amaranto" stands alone.
WORDS = {
    "Giallo": 29, "Verde": 25, "Rosso": 22, "Nero": 18, "Bianco": 15, "Blu": 15, "Arancio": 9,
    "Azzurro": 9, "Celeste": 8, "Oro": 7, "Viola": 7, "Argento": 5, "Marrone": 4, "Fucsia": 3,
    "Porpora": 3, "Grigio": 2, "Rosa": 1,
}
# Backdrop palette: colour number (blue, green, red from the high byte) and clubs.
PALETTE = [
    ("red", 255, 13), ("orange", 4235519, 12), ("yellow", 65535, 10), ("green", 32768, 8),
    ("maroon", 128, 8), ("silver", 12632256, 7), ("blue", 16711680, 7), ("aqua", 16776960, 5),
    ("teal", 8421376, 5), ("fuchsia", 16711935, 4), ("lime", 65280, 4), ("navy", 8388608, 2),
    ("purple", 8388736, 2), ("white", 16777215, 2), ("olive", 32896, 2),
    ("dark grey", 4210752, 1),
]
# Which backdrops suit a colour word, best first.
AFFINITY = {
    "Giallo": ["yellow", "orange", "olive"], "Verde": ["green", "lime", "teal", "olive"],
    "Rosso": ["red", "maroon"], "Nero": ["dark grey", "silver", "navy"],
    "Bianco": ["white", "silver"], "Blu": ["blue", "navy"], "Arancio": ["orange"],
    "Azzurro": ["aqua", "blue"], "Celeste": ["aqua", "teal"], "Oro": ["yellow", "orange"],
    "Viola": ["purple", "fuchsia"], "Argento": ["silver"], "Marrone": ["maroon"],
    "Fucsia": ["fuchsia"], "Porpora": ["purple", "maroon"], "Grigio": ["silver", "dark grey"],
    "Amaranto": ["maroon"], "Rosa": ["fuchsia"],
}


def colour_texts():
    """91 two-word texts with the word counts above, 64 different ones, none
    shared by more than four clubs (the commonest by exactly four)."""
    stubs = [w for w, n in WORDS.items() for _ in range(n)]
    local = random.Random(7)

    def cost(pairs):
        texts = Counter(f"{a}-{b}" for a, b in pairs)
        c = sum(10 for a, b in pairs if a == b)
        c += abs(len(texts) - 64)
        top = max(texts.values())
        c += 0 if top == 4 else 5 * abs(top - 4)
        return c

    local.shuffle(stubs)
    pairs = [[stubs[2 * i], stubs[2 * i + 1]] for i in range(91)]
    best = cost(pairs)
    for _ in range(200000):
        if best == 0:
            break
        i, j = local.randrange(91), local.randrange(91)
        a, b = local.randrange(2), local.randrange(2)
        if local.random() < 0.3:
            pairs[i].reverse()
            c = cost(pairs)
            if c <= best:
                best = c
            else:
                pairs[i].reverse()
            continue
        pairs[i][a], pairs[j][b] = pairs[j][b], pairs[i][a]
        c = cost(pairs)
        if c <= best:
            best = c
        else:
            pairs[i][a], pairs[j][b] = pairs[j][b], pairs[i][a]
    assert best == 0, best
    return [f"{a}-{b}" for a, b in pairs]


# Presidents: Italian first names and surnames built from invented stems, so
# that no name is somebody's.
PRES_FIRST = [
    "Aldo", "Alfredo", "Amedeo", "Anselmo", "Arnaldo", "Augusto", "Bruno", "Carlo", "Cesare",
    "Corrado", "Dante", "Dario", "Edoardo", "Elio", "Enzo", "Ercole", "Ettore", "Fausto",
    "Ferdinando", "Franco", "Gastone", "Gino", "Giulio", "Guido", "Ivo", "Lamberto", "Leone",
    "Lino", "Livio", "Luciano", "Mario", "Nando", "Nello", "Orazio", "Osvaldo", "Ottavio",
    "Piero", "Primo", "Remo", "Renato", "Rinaldo", "Rodolfo", "Sergio", "Silvano", "Teodoro",
    "Tullio", "Ugo", "Umberto", "Vasco", "Vittorio", "Adele", "Bice", "Carla", "Elvira", "Gilda",
    "Ida", "Lucia", "Marisa", "Nives", "Ornella", "Rita", "Teresa", "Vanda", "Wanda",
]
PRES_STEM = [
    "Bram", "Scar", "Ferr", "Trav", "Gorg", "Pell", "Mazz", "Cald", "Bors", "Lanz", "Ross",
    "Zamp", "Fior", "Gatt", "Mont", "Tamb", "Cost", "Riv", "Serr", "Vald", "Burl", "Carr",
    "Dond", "Panz", "Strozz", "Quagl", "Ruff", "Spin", "Tors", "Vigh",
]
PRES_END = [
    "azzi", "ellini", "oni", "ucci", "ato", "ani", "etti", "otto", "ini", "ieri", "olo", "ero",
    "anza", "ighetti", "uzzo", "accio",
]


def presidents():
    out = set()
    while len(out) < 90:
        p = f"{rng.choice(PRES_FIRST)} {rng.choice(PRES_STEM)}{rng.choice(PRES_END)}"
        if 10 <= len(p) <= 19:
            out.add(p)
    # The shortest and the longest forms.
    out |= {"Ivo Zampa", "Ferdinando Strozzini"}
    out = sorted(out)
    rng.shuffle(out)
    return out


def backdrops(colours):
    left = {name: n for name, _, n in PALETTE}
    number = {name: v for name, v, _ in PALETTE}
    chosen = [None] * len(colours)
    # Clubs with the rarest first choices go first so they keep their colour.
    order = sorted(range(len(colours)), key=lambda i: (WORDS.get(colours[i].split("-")[0], 0), i))
    for i in order:
        for word in colours[i].split("-"):
            for name in AFFINITY[word]:
                if left[name] > 0:
                    chosen[i] = name
                    break
            if chosen[i]:
                break
        if chosen[i] is None:
            chosen[i] = max(left, key=lambda k: left[k])
        left[chosen[i]] -= 1
    assert all(v == 0 for v in left.values()), left
    return [number[c] for c in chosen]


def main():
    names = ONE_WORD + TWO_WORDS + THREE_WORDS
    assert len(names) == 92 and len(set(names)) == 92
    rng.shuffle(names)
    colours = colour_texts() + ["Amaranto"]
    rng.shuffle(colours)
    back = backdrops(colours)
    pres = presidents()
    pairs = {}
    for league, text in PAIRS.items():
        items = [p.split("/") for p in text.split()]
        items = [(round(float(f) * 1000), int(fame)) for f, fame in items]
        rng.shuffle(items)
        pairs[league] = items
    out = sys.stdout
    out.write("id\tname\tpres\tchamp\tcol_sociali\tcoloresfondo\tfinanze\tfama\n")
    for row, league in enumerate(BLOCKS):
        fin, fame = pairs[league].pop()
        out.write(f"{row}\t{names[row]}\t{pres[row]}\t{league}\t{colours[row]}\t{back[row]}\t"
                  f"{fin}\t{fame}\n")


if __name__ == "__main__":
    main()
