#!/usr/bin/python3
"""The NE/NASTRAN decks of the analysts' NASTRAN decks, their cards read
by the format's own rules (deckmeanings.py), not through hx's readers and
writers: the ids that name a card name a card of the deck.

  nenproptable.py HX MODELS

The rows: every NASTRAN deck (.bdf, .nas) of the folders under MODELS (the
sources of the table of meanings, meaningtable.py, which compares what
their cards mean), each read by "readmesh", merged and written as an
NE/NASTRAN deck in one run of hx. Every element card names a property card
of its kind (a solid a PSOLID, a shell a PSHELL or PCOMP, a shear panel a
PSHEAR, a bar a PBAR, a beam a PBEAM, a rod a PROD, a tube a PTUBE, a cable
a PCABLE, a scalar spring a PELAS), every material id of a property card (a
PSHELL's four, a PCOMP's plies', a blank one the ply's before, a PSOLID's,
a beam property's) names a material card, and no property id is given
twice; or the run names the elements or the material id (an element of no
property: " name a material that has no NE/NASTRAN ... card"; a material
id: "... which the deck does not define", or a beam property's "... that
has no NE/NASTRAN MAT card"). A deck the read refuses is no row (the table
of meanings lists each, with its cause). Every run of hx is bounded in
processor time.
"""
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import deckmeanings as dm  # noqa: E402
import meaningtable as mt  # noqa: E402

# The property card each element card must name, by the element's name.
ELEMPROPS = {"CHEXA": ("PSOLID",), "CPENTA": ("PSOLID",), "CTETRA": ("PSOLID",), "CPYRAM": ("PSOLID",),
             "CQUAD4": ("PSHELL", "PCOMP"), "CQUADR": ("PSHELL", "PCOMP"), "CTRIA3": ("PSHELL", "PCOMP"),
             "CTRIAR": ("PSHELL", "PCOMP"), "CQUAD8": ("PSHELL", "PCOMP"), "CTRIA6": ("PSHELL", "PCOMP"),
             "CSHEAR": ("PSHEAR",), "CBAR": ("PBAR",), "CBEAM": ("PBEAM",), "CROD": ("PROD",), "CTUBE": ("PTUBE",),
             "CCABLE": ("PCABLE",), "CELAS1": ("PELAS",)}
PROPS = ("PSOLID", "PSHELL", "PCOMP", "PSHEAR", "PBAR", "PBEAM", "PROD", "PTUBE", "PCABLE", "PELAS")
# The words of the run that name an element of no property and a material
# id the deck does not define.
NOPROP = "name a material that has no NE/NASTRAN"
NOMAT = ("which the deck does not define", "name a material that has no NE/NASTRAN MAT card")


def mids(p):
    """The material ids a property card names: (field name, id)."""
    if p.name == "PSHELL":
        return [(n, p.int(k, line)) for n, k, line in (("MID1", 3, 0), ("MID2", 5, 0), ("MID3", 7, 0), ("MID4", 4, 1))
                if p.int(k, line)]
    if p.name == "PCOMP":
        out, last = [], 0
        for line in range(1, p.lines()):
            for b in (2, 6):
                if any(p.raw(b + j, line).strip() for j in range(4)):
                    last = p.int(b, line) or last
                    out.append(("a ply's MID", last))
        return out
    if p.name in ("PSOLID", "PSHEAR", "PBAR", "PBEAM", "PROD", "PTUBE", "PCABLE"):
        return [("MID", p.int(3))]
    return []


def cardfaults(deck, said):
    """The element cards of no property card of their kind, the material
    ids of no material card and the property ids given twice, that the run
    does not name."""
    entries = dm.nasentries(deck)
    props, mats, faults = {}, set(), []
    for e in entries:
        if e.name in PROPS:
            if e.int(2) in props:
                faults.append("PID %d is a %s and a %s" % (e.int(2), props[e.int(2)].name, e.name))
            props[e.int(2)] = e
        elif e.name in dm.MATS:
            mats.add(e.int(2))
    for e in entries:
        if e.name not in ELEMPROPS:
            continue
        p = props.get(e.int(3))
        if (p is None or p.name not in ELEMPROPS[e.name]) and NOPROP not in said:
            faults.append("%s %d names PID %d, %s, unsaid" % (e.name, e.int(2), e.int(3),
                                                             "a %s" % p.name if p is not None else "no property card"))
    for pid, p in sorted(props.items()):
        for field, mid in mids(p):
            if mid not in mats and not any(t in said for t in NOMAT):
                faults.append("%s %d names material %d (%s), of no material card, unsaid" % (p.name, pid, mid, field))
    return faults


def checkrow(hx, work, folder, f):
    for x in os.listdir(folder):
        p = os.path.join(folder, x)
        (shutil.copytree if os.path.isdir(p) else shutil.copy)(p, os.path.join(work, x))
    with open(os.path.join(work, "row.hx"), "w") as h:
        h.write("\n".join(["readmesh nastran %s endpart" % f, "merge", "ne/nastran", "mof back.dat", "write", "end"]) + "\n")
    status, out = mt.run([hx, "-nogui", "i=row.hx"], work)
    if "ERROR TERMINATION" in out and " error - " in out.split("output file name")[0]:
        return None
    deck = os.path.join(work, "back.dat")
    if status != 0 or not os.path.exists(deck):
        return ["the run ends with status %d and writes no deck: %s" % (status, out[-300:])]
    return cardfaults(deck, "\n".join(mt.warnings(out)))


def main():
    if len(sys.argv) != 3:
        print("usage: nenproptable.py HX MODELS")
        return 2
    hx, models = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    rows = [r for r in mt.deckrows(models) if os.path.splitext(r[2])[1] in (".bdf", ".nas")]
    if len(rows) < 30:
        print("nenproptable: only %d NASTRAN decks found in %s" % (len(rows), models))
        return 1
    failed = refused = 0
    for name, folder, f in rows:
        with tempfile.TemporaryDirectory() as work:
            faults = checkrow(hx, work, folder, f)
        if faults is None:
            refused += 1
            print("refused %s: the read refuses the deck" % name)
        elif faults:
            failed += 1
            for x in faults:
                print("FAIL %s: %s" % (name, x))
        else:
            print("ok %s" % name)
    print("nenproptable: %d rows, %d failed, %d refused by the read" % (len(rows), failed, refused))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
