#!/usr/bin/python3
"""Reads a MARC deck back with a fixed-column reader of its own and checks
it against the ABAQUS deck of the same model, which meshio (Debian's
python3-meshio) reads.

  marcdeckcheck.py DECK.dat DECK.inp [--nodes N] [--elements N]

The MARC deck: keyword lines, then integers in five-column fields and
reals in ten-column fields. Checked: SIZING's element and node counts
equal the counts of CONNECTIVITY and COORDINATES; node k has the
coordinates of the ABAQUS deck's point k; element k's distinct nodes (in
order where none repeats) are the ABAQUS cell k's and its corners enclose a
positive volume; the material element lists (a line ending in " c" goes on
on the next) name each element once, and the elements of one list are the
elements of one material of the ABAQUS deck, in rising material order; the
FIXED DISP lists name written nodes. Shells (types 75 and 22) are
compared with the reference's shells; the shell GEOMETRY block lists each
shell once under its thickness lines; MASSES, the set blocks and SPRINGS
name written nodes and elements and freedoms 1 to 6.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ansdeckcheck import comparenodes, elementsets, hexvolume, main, readreference, verdict  # noqa: E402


def ints(line, width, count=None):
    line = line.rstrip("\n")
    if line.endswith(" c"):
        line = line[:-2]
    n = (len(line) + width - 1) // width if count is None else count
    return [int(line[k * width:(k + 1) * width]) for k in range(n) if line[k * width:(k + 1) * width].strip()]


BEAMTYPES = (13, 14, 25, 31, 52, 76, 79, 98)
HEXEDGES = ((0, 1), (1, 2), (2, 3), (3, 0), (4, 5), (5, 6), (6, 7), (7, 4), (0, 4), (1, 5), (2, 6), (3, 7))


def edges(corners):
    return {frozenset((corners[a], corners[b])) for a, b in HEXEDGES}


def readdeck(path):
    with open(path) as f:
        lines = [ln.rstrip("\n") for ln in f]
    problems, nodes, elements, lists, fixed = [], {}, [], [], []
    beamlisted = []
    named, members = [], []  # the deck nodes named by masses, sets, springs; the element-set members
    sizing = None
    i = 0
    while i < len(lines):
        ln = lines[i]
        if ln.startswith("SIZING"):
            sizing = (int(ln[20:25]), int(ln[25:30]))
        elif ln == "CONNECTIVITY":
            n = int(lines[i + 1][:5])
            i += 2
            for _ in range(n):
                # An element whose line ends in " c" goes on on the next.
                v = ints(lines[i], 5)
                while lines[i].endswith(" c") and i + 1 < len(lines):
                    i += 1
                    v += ints(lines[i], 5)
                elements.append((v[0], v[1], v[2:]))
                i += 1
            if lines[i] == "GEOMETRY":
                sets, thick = int(lines[i + 1][:5]), 0
                shells = sorted(e[0] for e in elements if e[1] in (75, 22))
                listed = []
                i += 2
                while thick < sets or len(listed) < len(shells):
                    if "." in lines[i]:
                        thick += 1
                    else:
                        listed.extend(ints(lines[i], 5))
                    i += 1
                if sorted(listed) != shells:
                    problems.append("the shell GEOMETRY lists do not name every shell once")
            # The material lists, up to the point masses or COORDINATES.
            cur = []
            while not lines[i].startswith("COORDINATES") and lines[i] != "MASSES":
                if lines[i].startswith("$"):  # a material of no MARC model
                    i += 1
                    continue
                cur.extend(ints(lines[i], 5))
                if not lines[i].endswith(" c"):
                    lists.append(cur)
                    cur = []
                i += 1
            continue
        elif ln == "COORDINATES":
            n = int(lines[i + 1][5:10])
            i += 2
            for _ in range(n):
                num = int(lines[i][:5])
                if num in nodes:
                    problems.append(f"node {num} defined twice")
                nodes[num] = tuple(float(lines[i][5 + 10 * a:15 + 10 * a]) for a in range(3))
                i += 1
            continue
        elif ln == "GEOMETRY":
            # The beams' property sets: a values line, then the negated
            # member count and the members, blank-separated.
            sets = int(lines[i + 1][:5])
            i += 2
            for _ in range(sets):
                i += 1
                nums = []
                while i < len(lines) and lines[i][:1] in "-0123456789" and lines[i].endswith(" "):
                    nums.extend(int(x) for x in lines[i].split())
                    i += 1
                if not nums or -nums[0] != len(nums) - 1:
                    problems.append(f"a beam property set before line {i + 1} lists {nums[:3]}...")
                beamlisted.extend(nums[1:])
            continue
        elif ln == "MASSES":
            k = int(lines[i + 2][:5])
            if lines[i + 1] != " " or not 1 <= k <= 6 or float(lines[i + 2][5:15]) <= 0.0 or not lines[i + 3].rstrip().endswith(","):
                problems.append(f"a MASSES block at line {i + 1} is malformed")
            named.append(int(lines[i + 3].rstrip()[:-1]))
            i += 4
            continue
        elif ln.startswith("DEFINE NDSQ SET ") or ln.startswith("DEFINE ELEMENT SET "):
            into = named if ln.startswith("DEFINE NDSQ") else members
            i += 1
            while i < len(lines) and lines[i][:1].isdigit():
                if lines[i].startswith(",") or (i + 1 < len(lines) and lines[i + 1][:1].isdigit()) != lines[i].endswith(","):
                    problems.append(f"set line {i + 1} is not joined by commas as it should be")
                into.extend(int(x) for x in lines[i].split(",") if x)
                i += 1
            continue
        elif ln == "SPRINGS":
            i += 1
            while i < len(lines) and lines[i] != "END POSITION":
                a, fa, b, fb = ints(lines[i], 5, 4)
                if not (1 <= fa <= 6 and 1 <= fb <= 6):
                    problems.append(f"spring line {i + 1} names freedoms {fa} and {fb}")
                named.extend((a, b))
                i += 1
            continue
        elif ln == "FIXED DISP":
            i += 4
            while i < len(lines) and lines[i][:1] == " " and lines[i].strip() and lines[i].strip()[0].isdigit():
                fixed.extend(ints(lines[i], 8))
                i += 1
            continue
        i += 1
    if lines[-1:] != ["END POSITION"]:
        problems.append("the deck does not end with END POSITION")
    if sizing is None or sizing != (len(elements), len(nodes)):
        problems.append(f"SIZING {sizing} against {len(elements)} elements and {len(nodes)} nodes")
    for n in fixed:
        if n not in nodes:
            problems.append(f"FIXED DISP names node {n} that has no coordinates")
    for n in named:
        if n not in nodes:
            problems.append(f"a mass, node set or spring names node {n} that has no coordinates")
    numbers = {e[0] for e in elements}
    if sorted(beamlisted) != sorted(e[0] for e in elements if e[1] in BEAMTYPES):
        problems.append("the beam GEOMETRY sets do not name every beam once")
    for e in members:
        if e not in numbers:
            problems.append(f"an element set names element {e} that is not in the deck")
    return nodes, elements, lists, problems


def check(args):
    nodes, elements, lists, problems = readdeck(args.deck)
    ref = readreference(args.reference)
    points = ref.points
    cells = [list(c) for block in ref.cells for c in block.data]
    setof, at = {}, 0
    for name, count in elementsets(args.reference):
        up = name.upper()
        # The beams' sets are named by their sections, not their materials.
        m = "beam" if up.startswith("BM") else int(up[2:]) if up.startswith("PM") else int(up.rsplit("M", 1)[1]) if up.startswith("SS") else None
        for k in range(count):
            setof[at + k] = m
        at += count
    nums = sorted(nodes)
    # The ABAQUS deck leaves pyramids out: they are checked for their nodes
    # and their volume only; the nodes that no other element holds are left
    # out with them.
    def pyramid(conn):
        return len(conn) == 8 and len(set(conn[:5])) == 5 and set(conn[4:]) == {conn[4]}

    gone = {n for _, _, conn in elements if pyramid(conn) for n in conn}
    gone -= {n for _, _, conn in elements if not pyramid(conn) for n in conn}
    problems.extend(comparenodes(nodes, points, args, len(elements), gone=gone))

    pyramids = sum(1 for _, _, conn in elements if pyramid(conn))
    if len(elements) - pyramids != len(cells):
        problems.append(f"{len(elements) - pyramids} elements other than pyramids against the reference's {len(cells)}")
    # The reference's cells by their set of corner points: the ABAQUS deck
    # writes its solids before its shells.
    bypoints = {}
    for c, cell in enumerate(cells):
        bypoints.setdefault(frozenset(tuple(points[i]) for i in cell), []).append(c)
    index = {}
    for num, typ, conn in elements:
        if num != (elements[0][0] + len(index)):
            problems.append(f"element {num} out of sequence")
        if typ == 22:
            conn = [n for n in conn[:4]] + [n for n in conn[4:] if n != 0]
        k = None
        if not pyramid(conn) and all(n in nodes for n in conn):
            found = bypoints.get(frozenset(nodes[n] for n in conn), [])
            k = found.pop(0) if found else -1
        index[num] = k
        if len(conn) != {7: 8, 134: 4, 75: 4, 22: len(conn), **{t: 2 for t in BEAMTYPES}}.get(typ, -1) or (typ == 22 and len(conn) < 4):
            problems.append(f"element {num}: type {typ} with {len(conn)} nodes")
        if any(n not in nodes for n in conn):
            problems.append(f"element {num}: a node without coordinates")
            continue
        if typ == 7 and hexvolume([nodes[n] for n in conn]) <= 0.0:
            problems.append(f"element {num}: its corners enclose no positive volume")
        if k == -1:
            problems.append(f"element {num}: nodes {conn} match no cell of the reference")
        elif k is not None:
            mine = [nodes[n] for n in conn]
            theirs = [tuple(points[i]) for i in cells[k]]
            distinct = list(dict.fromkeys(mine))
            if len(distinct) == len(mine) == len(theirs) == 8:
                # The same brick in another corner order (a reversed brick
                # written from its other face) has the same twelve edges;
                # its volume is checked positive above.
                same = edges(mine) == edges(theirs)
            else:
                same = set(distinct) == set(theirs)
            if not same:
                problems.append(f"element {num}: nodes {conn} do not match the reference's cell {k + 1}")
    seen, last = set(), 0
    for lst in lists:
        mats = {setof.get(index.get(e)) for e in lst if index.get(e) is not None} - {"beam"}
        if not mats and all(e in index and e not in seen for e in lst):
            seen.update(lst)
            continue
        if any(e not in index or e in seen for e in lst) or len(mats) != 1 or None in mats or min(mats) <= last:
            problems.append(f"a material list {lst[:4]}... holds materials {mats}")
            continue
        last = min(mats)
        seen.update(lst)
    if sorted(seen) != sorted(index):
        problems.append("the material lists do not name every element once")
    return verdict(problems, len(nums), len(elements), pyramids)


if __name__ == "__main__":
    main(check)
