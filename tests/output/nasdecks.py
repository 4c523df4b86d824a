#!/usr/bin/python3
"""The cards of every NASTRAN and NE/NASTRAN deck the cases write, read by
the format's numbering of its fields: their layout, and the sets that the
case control selects.

  nasdecks.py layouts CASESDIR
  nasdecks.py selections CASESDIR

The decks are the cases' expected files that hold a bulk data section
("BEGIN BULK" in column 1), which the cases keep equal to what hx writes.
Each is read by the tests' field reader (tests/readers/nasfield.py), which
numbers the fields by the format's rule whatever their form: fields 2 to 9
of the first line of eight (in large fields its two lines, fields 2 to 5,
then 6 to 9), 10 to 17 of the next, and so on.

layouts: every card of LAYOUTS must hold data only in the fields its
format gives it on each of its lines: a multipoint constraint's second term
in fields 6 to 8 and each later line of eight its next two terms in fields
3 to 5 and 6 to 8 (field 2 blank); a table's points from field 10 on, in
pairs, and ENDT after them; a TSTEP's further step groups in fields 3 to 5
of lines of their own. Each entry of the table is the format's own layout
of the card.

selections: the case control (the lines before BEGIN BULK) selects every
set of loads, of single-point constraints and of multipoint constraints
that the bulk data holds, and nothing else: the SID (field 2) of each card
of SELECTS is named by the case control's word of its kind (a LOAD= of a
subcase, the SPC=, the MPC=) or by a card that adds sets to one (SPCADD,
MPCADD, LOAD), and each set the case control names is a card's SID.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "readers"))
from nasfield import casedecks, nasentries, nasnumber  # noqa: E402

MODE, CASES = sys.argv[1], os.path.abspath(sys.argv[2])


def fields(a, b):
    return set(range(a, b + 1))


# The fields each card's format gives data on each of its lines of eight
# (2 to 9): the first line's, the second's, ...; the last set given holds
# for every further line.
LAYOUTS = {
    "GRID": [fields(2, 9)],
    "CORD2R": [fields(2, 9), fields(2, 4)],
    "CHEXA": [fields(2, 9), fields(2, 9), fields(2, 7)],
    "CPENTA": [fields(2, 9), fields(2, 9), fields(2, 3)],
    "CTETRA": [fields(2, 9), fields(2, 5)],
    "CPYRAM": [fields(2, 9), fields(2, 8)],
    "CQUAD4": [fields(2, 9), fields(3, 7)],
    "CQUADR": [fields(2, 9), fields(3, 7)],
    "CTRIA3": [fields(2, 8), fields(3, 6)],
    "CTRIAR": [fields(2, 8), fields(3, 6)],
    "CQUAD8": [fields(2, 9), fields(2, 9)],
    "CTRIA6": [fields(2, 9), fields(2, 7)],
    "PLOAD4": [fields(2, 9), fields(2, 7)],
    "MPC": [fields(2, 8), fields(3, 8)],
    "SPC1": [fields(2, 9)],
    "SPCADD": [fields(2, 9)],
    "MPCADD": [fields(2, 9)],
    "MAT1": [fields(2, 9), fields(2, 5)],
    "PSHELL": [fields(2, 9), fields(2, 4)],
    "PSOLID": [fields(2, 8)],
    "RANDPS": [fields(2, 7)],
    "RANDT1": [fields(2, 5)],
    "TSTEP": [fields(2, 5), fields(3, 5)],
    "TSTEPNL": [fields(2, 9), fields(2, 8), fields(2, 9)],
    "TABLED1": [fields(2, 5), fields(2, 9)],
    "TABLED2": [fields(2, 4), fields(2, 9)],
    "TABLED3": [fields(2, 5), fields(2, 9)],
    "TABLED4": [fields(2, 6), fields(2, 9)],
    "TABLEM1": [fields(2, 4), fields(2, 9)],
    "TABLEM2": [fields(2, 4), fields(2, 9)],
    "TABLEM3": [fields(2, 4), fields(2, 9)],
    "TABLEM4": [fields(2, 6), fields(2, 9)],
    "TABDMP1": [fields(2, 3), fields(2, 9)],
    "TABLES1": [fields(2, 3), fields(2, 9)],
    "TABLEST": [fields(2, 2), fields(2, 9)],
    "TABRND1": [fields(2, 4), fields(2, 9)],
}
TABLES = {k for k in LAYOUTS if k.startswith("TAB")}


def faults(e):
    """What an entry holds where its format gives it nothing."""
    out = []
    layout = LAYOUTS[e.name]
    for line in range(e.lines()):
        allowed = layout[min(line, len(layout) - 1)]
        for k in range(2, 10):
            if e.raw(k, line).strip() and k not in allowed:
                out.append("%s on line %d in field %d, where its format has none" % (e.raw(k, line).strip(), line + 1, k))
    if e.name in TABLES:
        data = [e.raw(k, line).strip() for line in range(1, e.lines()) for k in range(2, 10)]
        while data and not data[-1]:
            data.pop()
        if not data or data[-1].upper() != "ENDT":
            out.append("no ENDT after its data")
        elif any(nasnumber(t) is None for t in data[:-1]) or (e.name not in ("TABLED4", "TABLEM4") and len(data) % 2 == 0):
            out.append("its data are not numbers in pairs before ENDT: %s" % data[:9])
    return out


# The cards whose sets the case control selects, by the word that selects
# them; the cards that add sets to a set of a word.
SELECTS = {"FORCE": "LOAD", "FORCE1": "LOAD", "FORCE2": "LOAD", "MOMENT": "LOAD", "MOMENT1": "LOAD",
           "MOMENT2": "LOAD", "PLOAD": "LOAD", "PLOAD1": "LOAD", "PLOAD2": "LOAD", "PLOAD4": "LOAD", "GRAV": "LOAD",
           "RFORCE": "LOAD", "SPCD": "LOAD", "SPC": "SPC", "SPC1": "SPC", "MPC": "MPC"}
ADDS = {"SPCADD": "SPC", "MPCADD": "MPC", "LOAD": "LOAD"}


def casecontrol(path):
    """The sets each word of the case control names: {word: {set}}."""
    import re
    named = {}
    for ln in open(path, errors="replace"):
        if ln.upper().startswith("BEGIN BULK"):
            break
        m = re.match(r"^\s*(LOAD|SPC|MPC)\s*=\s*(\d+)\s*$", ln.upper())
        if m:
            named.setdefault(m.group(1), set()).add(int(m.group(2)))
    return named


def selections(path, entries):
    """What the case control of a deck fails to select, or names of no card."""
    named = casecontrol(path)
    chosen = {w: set(v) for w, v in named.items()}
    held = {}
    for e in entries:
        if e.name in ADDS and isinstance(e.num(2), int) and e.num(2) in named.get(ADDS[e.name], set()):
            sets = [e.num(k, line) for line in range(e.lines()) for k in range(2, 10)][1:]
            # (A LOAD card's scale factors before each set.)
            sets = sets[2::2] if e.name == "LOAD" else sets
            chosen[ADDS[e.name]] |= {v for v in sets if isinstance(v, int)}
        if e.name in ADDS and isinstance(e.num(2), int):
            held.setdefault(ADDS[e.name], set()).add(e.num(2))
        if e.name in SELECTS and isinstance(e.num(2), int):
            held.setdefault(SELECTS[e.name], set()).add(e.num(2))
    out = []
    for e in entries:
        word = SELECTS.get(e.name)
        if word and isinstance(e.num(2), int) and e.num(2) not in chosen.get(word, set()):
            out.append("its %s of set %d is selected by no %s= of the case control" % (e.name, e.num(2), word))
    for word, sets in named.items():
        for s in sorted(sets - held.get(word, set())):
            out.append("its case control's %s=%d names no card of the bulk data" % (word, s))
    return list(dict.fromkeys(out))


def main():
    bad, read, cards = [], 0, 0
    for path in casedecks(CASES):
        read += 1
        entries = nasentries(path)
        where = os.path.relpath(path, CASES)
        if MODE == "selections":
            bad += ["%s: %s" % (where, f) for f in selections(path, entries)]
            cards += len(entries)
            continue
        for n, e in enumerate(entries):
            if e.name not in LAYOUTS:
                continue
            cards += 1
            for f in faults(e):
                bad.append("%s: entry %d, %s %s: %s" % (where, n + 1, e.name, e.raw(2).strip(), f))
    for b in bad[:40]:
        print(b)
    if len(bad) > 40:
        print("... and %d more" % (len(bad) - 40))
    print("%s: %d decks, %d cards read, %d faults" % (MODE, read, cards, len(bad)))
    sys.exit(1 if bad or read == 0 else 0)


if __name__ == "__main__":
    main()
