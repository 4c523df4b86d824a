#!/usr/bin/python3
"""The materials of the elements of NASTRAN decks that hx wrote, against
those of the decks it read, by the format's own rules (deckmeanings.py),
not through hx's readers and writers.

  samematerials.py DECK [DECK...] --from SOURCE [SOURCE...]

Every element of the sources (by the places of its corners) is an element
of each deck, of the same material: the constants of its material, a
PSHELL's four materials (membrane, bending, transverse shear, coupling),
each ply's of a lay-up (a blank MID the ply's before); and a solid's
material axes are the source's. Values compare to what 8 columns hold (a
relative 5e-3), so that an NE/NASTRAN deck is judged as a NASTRAN deck of
large fields is. An element of a deck that no source holds is not judged.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import deckmeanings as dm  # noqa: E402

CATS = ("material", "solidaxes")
# What 8 columns of a real hold, relative.
FIGURES = 5e-3


def near(a, b):
    """Two meanings the same to what 8 columns hold."""
    if isinstance(a, (tuple, list)) and isinstance(b, (tuple, list)):
        return len(a) == len(b) and all(near(x, y) for x, y in zip(a, b))
    if isinstance(a, float) and isinstance(b, float):
        return abs(a - b) <= FIGURES * max(abs(a), abs(b), 1e-12)
    return a == b


def union(paths):
    out = {}
    for p in paths:
        m, _ = dm.nasmeaning(p)
        for cat in CATS + ("element",):
            out.setdefault(cat, {}).update(m.get(cat, {}))
    return out


def main():
    args = sys.argv[1:]
    if "--from" not in args or args.index("--from") in (0, len(args) - 1):
        print("usage: samematerials.py DECK [DECK...] --from SOURCE [SOURCE...]")
        return 2
    at = args.index("--from")
    decks, sources = args[:at], args[at + 1:]
    src = union(sources)
    faults = []
    for deck in decks:
        got, _ = dm.nasmeaning(deck)
        for key in src.get("element", {}):
            if key not in got.get("element", {}):
                faults.append("%s: no element at %s" % (deck, key))
        for cat in CATS:
            for key, want in sorted(src.get(cat, {}).items(), key=repr):
                have = got.get(cat, {}).get(key)
                if not near(want, have):
                    faults.append("%s: %s of the element at %s: %s for %s" % (deck, cat, key[1], have, want))
            for key in sorted(set(got.get(cat, {})) - set(src.get(cat, {})), key=repr):
                if key in src.get("element", {}):
                    faults.append("%s: %s of the element at %s: %s, the source none" % (deck, cat, key[1], got[cat][key]))
    for f in faults:
        print("samematerials: " + f)
    if not src.get("element"):
        print("samematerials: the sources hold no element")
        return 1
    print("samematerials: %d elements of %d sources in %d decks, %d faults" %
          (len(src["element"]), len(sources), len(decks), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
