#!/usr/bin/env python3
"""Checks the two name lists that players and weak coaches draw from.

The draws take their range from fixed counts, so each list must hold exactly
that many entries; every entry is shown on screen as it stands, so its form
is checked too. Prints how often lines repeat, which sets how much more often
a name shared by several countries comes out.

Usage: tools/check_names.py [names.txt surnames.txt]
"""

import collections
import pathlib
import sys
import unicodedata

ROOT = pathlib.Path(__file__).resolve().parent.parent

# (label, default path, entries the game draws from)
LISTS = (
    ("given names", ROOT / "data" / "names.txt", 804),
    ("family names", ROOT / "data" / "surnames.txt", 2033),
)

JOINERS = " -'"

# Small words that stay lower case inside a compound family name ("Van den Berg").
PARTICLES = {"da", "dal", "de", "del", "della", "den", "der", "di", "do", "dos", "du", "la",
             "le", "van", "von"}


def is_latin_letter(ch):
    return ch.isalpha() and unicodedata.name(ch, "").startswith("LATIN ")


def entry_problems(entry):
    """Returns what is wrong with one entry, or an empty list."""
    if not entry:
        return ["empty"]
    problems = []
    if entry != entry.strip():
        problems.append("blank at an end")
    if entry != unicodedata.normalize("NFC", entry):
        # Decomposed accents render as two glyphs with some fonts.
        problems.append("not in composed (NFC) form")
    bad = sorted({ch for ch in entry if not is_latin_letter(ch) and ch not in JOINERS})
    if bad:
        problems.append("characters other than Latin letters: " +
                        " ".join("U+%04X" % ord(ch) for ch in bad))
    if entry[0] in JOINERS or entry[-1] in JOINERS:
        problems.append("joiner at an end")
    for a, b in zip(entry, entry[1:]):
        if a in JOINERS and b in JOINERS:
            problems.append("two joiners in a row")
            break
    if not entry[0].isupper():
        problems.append("not capitalised")
    # Words after a hyphen or an apostrophe are capitalised (Jean-Pierre, O'Brien);
    # after a blank only the particles may stay lower case.
    for i, ch in enumerate(entry[1:], start=1):
        prev = entry[i - 1]
        if prev in "-'" and ch.isalpha() and not ch.isupper():
            problems.append("lower case after '%s'" % prev)
            break
    for word in entry.split(" ")[1:]:
        if word and not word[0].isupper() and word not in PARTICLES:
            problems.append("lower-case word '%s'" % word)
            break
    letters = [ch for ch in entry if ch.isalpha()]
    if len(letters) > 1 and all(ch.isupper() for ch in letters):
        problems.append("all capitals")
    return problems


def check_file(label, path, expected):
    """Checks one list file; returns (ok, stats line)."""
    errors = []
    raw = path.read_bytes()
    if raw.startswith(b"\xef\xbb\xbf"):
        errors.append("starts with a byte order mark")
    if b"\r" in raw:
        # The game writes CR LF itself; the stored list keeps plain LF.
        errors.append("holds CR bytes (line ends must be LF)")
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as exc:
        print("%s: %s: not UTF-8 (%s)" % (path, label, exc))
        return False, ""
    if text and not text.endswith("\n"):
        errors.append("last line has no line end")
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if len(lines) != expected:
        errors.append("%d entries, expected %d" % (len(lines), expected))
    for number, entry in enumerate(lines, start=1):
        for problem in entry_problems(entry.rstrip("\r")):
            errors.append("line %d %r: %s" % (number, entry, problem))

    for error in errors:
        print("%s: %s" % (path, error))

    counts = collections.Counter(lines)
    repeats = len(lines) - len(counts)
    accented = sum(1 for e in lines if any(ord(ch) > 127 for ch in e))
    compound = sum(1 for e in lines if any(j in e for j in " -"))
    usual = sum(1 for e in lines if 4 <= sum(ch.isalpha() for ch in e) <= 8)
    total = max(len(lines), 1)
    most = ", ".join("%s x%d" % (name, n) for name, n in counts.most_common(5) if n > 1)
    stats = ("%-12s %5d entries, %5d distinct, %4d repeated lines (%.1f%%); "
             "accented %.1f%%, compound %d, 4-8 letters %.1f%%%s" %
             (label, len(lines), len(counts), repeats, 100.0 * repeats / total,
              100.0 * accented / total, compound, 100.0 * usual / total,
              "; most repeated: " + most if most else ""))
    return not errors, stats


def main(argv):
    paths = [pathlib.Path(a) for a in argv[1:]]
    if paths and len(paths) != len(LISTS):
        print(__doc__.strip().splitlines()[-1])
        return 2
    ok = True
    report = []
    for i, (label, default, expected) in enumerate(LISTS):
        path = paths[i] if paths else default
        if not path.is_file():
            print("%s: missing" % path)
            ok = False
            continue
        file_ok, stats = check_file(label, path, expected)
        ok = ok and file_ok
        if stats:
            report.append(stats)
    for line in report:
        print(line)
    print("OK" if ok else "FAILED")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
