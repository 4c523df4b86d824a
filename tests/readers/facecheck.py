#!/usr/bin/python3
"""The face loads of a deck that "readmesh" read, judged in the decks the
run wrote by readers of each format's own rules (deckmeanings.py), not
through hx's readers and writers.

  facecheck.py SOURCE DECK ... [--hx HX] [--readback DECK] [--ccx DECK]

Run by run-case --check in the directory of the run (the run's printed
output, ../stdout, beside it). SOURCE is the deck read; each DECK one the
run wrote, read by its suffix (.bdf, .dat NASTRAN and NE/NASTRAN bulk
data; .k keyword; .neu PATRAN neutral; .inp ABAQUS):
  - every face pressure of the source (its face, its load per area along
    its direction) is the deck's, and the deck has no other;
  - the source's pressures at the corners of a face, where they differ,
    are the deck's, or the deck holds their mean and the run names it
    ("their mean").
With --hx, each --readback DECK (a NASTRAN deck of the run) is read by hx
again and written as NASTRAN bulk data once more, whose face pressures
must be the source's (the corners' as above). With --ccx, CalculiX solves
the ABAQUS DECK, which holds its model at freedoms that no loaded face
holds: the reactions it prints must sum to minus the source's face loads
(each face's pressure times its area), within 1e-6 of their largest. Every
run is bounded in processor time.
"""
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import cpubound  # noqa: E402
import deckmeanings as dm  # noqa: E402
import meaningtable as mt  # noqa: E402

READERS = {".bdf": dm.nasmeaning, ".dat": dm.nasmeaning, ".k": dm.kwmeaning, ".neu": dm.neutmeaning,
           ".inp": dm.abqmeaning}


def meaning(path):
    return READERS[os.path.splitext(path)[1]](path)[0]


def said():
    p = os.path.join("..", "stdout")
    return open(p, errors="replace").read() if os.path.exists(p) else ""


def faults(src, got, what, out):
    """What the deck got wrong of the source's face loads: a load of
    another value or place is a fault whatever the run says; one the deck
    leaves out, only where the run names a pressure as left out or not
    read (meaningtable's rule)."""
    bad = []
    for cat, key, want, have in dm.compare(src, got, ["pressure"]):
        if have is None and mt.named("pressure", out):
            continue
        bad.append("%s: pressure on %s: %s, the deck %s" % (what, key, want, have))
    for cat, key, want, have in dm.compare(src, got, ["corners"]):
        # Corners the deck holds as their mean, named so by the run.
        face = key[0]
        if have is None and (face in got.get("pressure", {}) and "their mean" in out or mt.named("pressure", out)):
            continue
        bad.append("%s: the corner %s of %s: %s, the deck %s" % (what, key[1], face, want, have))
    return bad


def readback(hx, deck):
    """The NASTRAN deck hx writes of deck read again."""
    work = tempfile.mkdtemp(prefix="facecheck.")
    try:
        shutil.copy(deck, os.path.join(work, "in.bdf"))
        with open(os.path.join(work, "again.hx"), "w") as f:
            f.write("readmesh nastran in.bdf endpart\nmerge\nnastran\nmof again.bdf\nwrite\nend\n")
        r = cpubound.run([hx, "-nogui", "i=again.hx"], cwd=work, capture_output=True, text=True, errors="replace")
        if r.returncode != 0 or not os.path.exists(os.path.join(work, "again.bdf")):
            return None, r.stdout
        return meaning(os.path.join(work, "again.bdf")), r.stdout
    finally:
        shutil.rmtree(work, ignore_errors=True)


def solved(deck, src):
    """CalculiX's reactions against the source's face loads, but the
    shares of them at the freedoms the deck holds, which no reaction holds
    (an equal share each corner, as a plane face of three or four corners
    takes a uniform pressure)."""
    abq, cards = dm.abqmeaning(deck)
    held = abq.get("held", {})
    # The deck's nodes by number: a reaction is the force of a freedom the
    # deck holds (CalculiX prints the force of every freedom it is asked
    # for, a free one's the load there).
    place = {}
    for key, lines in cards:
        if key.startswith("*NODE") and not key.startswith("*NODE PRINT") and not key.startswith("*NODE FILE"):
            for l in lines:
                v = [x.strip() for x in l.split(",") if x.strip()]
                if len(v) >= 3:
                    place[int(v[0])] = dm.place(tuple(float(x) for x in (v[1:4] + ["0"])[:3]))
    total = (0.0, 0.0, 0.0)
    for face, t in src.get("pressure", {}).items():
        load = dm.scale(src.get("areas", {}).get(face, 0.0), t)
        total = dm.add(total, load)
        share = dm.scale(1.0 / len(face), load)
        for c in face:
            dofs = held.get(c, ())
            total = dm.sub(total, tuple(share[i] if i + 1 in dofs else 0.0 for i in range(3)))
    work = tempfile.mkdtemp(prefix="facecheck.")
    try:
        shutil.copy(deck, os.path.join(work, "deck.inp"))
        r = cpubound.run(["ccx", "-i", "deck"], cwd=work, capture_output=True, text=True, errors="replace", cpu=120)
        if r.returncode != 0 or "*ERROR" in r.stdout:
            return ["CalculiX ends with status %d: %s" % (r.returncode, r.stdout[-300:])]
        react, table = (0.0, 0.0, 0.0), False
        for line in open(os.path.join(work, "deck.dat")):
            if line.strip().startswith("forces"):
                table = True
                continue
            v = line.split()
            if table and len(v) == 4:
                dofs = held.get(place.get(int(v[0])), ())
                react = dm.add(react, tuple(float(v[1 + i]) if i + 1 in dofs else 0.0 for i in range(3)))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    big = max(max(abs(x) for x in total), 1e-30)
    if any(abs(r + t) > 1e-6 * big for r, t in zip(react, total)):
        return ["CalculiX's reactions of %s sum to %s, the source's face loads to %s" % (deck, dm.vec(react), dm.vec(total))]
    return []


def main():
    args = sys.argv[1:]
    hx, backs, solve = None, [], []
    decks = []
    while args:
        a = args.pop(0)
        if a == "--hx":
            hx = os.path.abspath(args.pop(0))
        elif a == "--readback":
            backs.append(args.pop(0))
        elif a == "--ccx":
            solve.append(args.pop(0))
        else:
            decks.append(a)
    if not decks:
        print(__doc__)
        return 2
    src = meaning(decks[0])
    if not src.get("pressure"):
        print("facecheck: %s holds no face pressure" % decks[0])
        return 1
    out = said()
    bad = []
    for deck in decks[1:] + solve:
        bad += faults(src, meaning(deck), deck, out)
    for deck in backs:
        got, text = readback(hx, deck)
        if got is None:
            bad.append("%s read again: no deck written: %s" % (deck, text[-300:]))
        else:
            bad += faults(src, got, deck + " read again", out + text)
    for deck in solve:
        bad += solved(deck, src)
    for b in bad:
        print("facecheck: " + b)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
