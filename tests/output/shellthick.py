#!/usr/bin/python3
"""The thicknesses of the shells of NASTRAN decks as the format means them
(a corner's field where it is given, else the T of the shell's PSHELL),
against the same model's ABAQUS deck (each shell's section), each read by
its format's own rules (tests/readers/deckmeanings.py, apart from hx's
readers and writers).

  shellthick.py ABAQUSDECK NASDECK[:W]...

Every shell of the ABAQUS deck is a shell of each NASTRAN deck (by the
places of its corners) and holds at every corner the ABAQUS section's
thickness, to seven figures; or, for a deck given with a width W (its
PSHELL card's T in 8 columns, NE/NASTRAN's), as nearly as the best form
of W columns holds it (deckfields.besterror).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "readers"))
import deckfields  # noqa: E402
import deckmeanings as dm  # noqa: E402


def middle(key):
    """The middle of the corners of a shell's key (its kind and places)."""
    return tuple(sum(c[k] for c in key[1]) / len(key[1]) for k in range(3))


def main():
    abq = dm.abqmeaning(sys.argv[1])[0].get("thickness", {})
    shells = {k: t for k, t in abq.items() if k[0] == "shell"}
    faults = []
    if not shells:
        faults.append("%s: no shell section" % sys.argv[1])
    for arg in sys.argv[2:]:
        path, _, w = arg.partition(":")
        got = dm.nasmeaning(path)[0].get("thickness", {})
        # Each shell by the middle of its corners: the deck's places to the
        # figures of its GRID fields.
        mine = [(middle(k), v) for k, v in got.items() if k[0] == "shell"]
        bad = 0
        for key, want in sorted(shells.items()):
            at = middle(key)
            near = min(mine, key=lambda m: sum((a - b) ** 2 for a, b in zip(m[0], at)), default=None)
            thick = near[1] if near else None
            t = want[0]
            tol = deckfields.besterror(t, int(w), noletter=True) * 1.0000001 if w else 0.0
            if not thick or any(x is None or abs(x - t) > tol * abs(t) for x in thick):
                bad += 1
                if bad <= 3:
                    faults.append("%s: the shell of corners %s is %s thick, the ABAQUS deck's section %s" %
                                  (os.path.basename(path), key[1][:2], thick, t))
        if bad > 3:
            faults.append("%s: %d shells in all" % (os.path.basename(path), bad))
    for f in faults:
        print(f)
    print("%d shells, %d decks, %d faults" % (len(shells), len(sys.argv) - 2, len(faults)))
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
