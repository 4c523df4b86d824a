#!/usr/bin/python3
"""Reads an ANSYS command deck back with a comma-packed command reader of
its own and checks it against the ABAQUS deck of the same model, which
meshio (Debian's python3-meshio) reads.

  ansdeckcheck.py DECK.ans [DECK.inp] [--nodes N] [--elements N]

The ANSYS deck: every line a command whose fields are separated by commas
(blanks around a field are not part of it). Checked: the node numbers run
from the first on without a gap, node k has the coordinates of the ABAQUS
deck's point k; the element numbers run without a gap, element k's
distinct nodes (in order where none repeats) are the
ABAQUS cell k's; the MAT in force at each element is the material of the
ABAQUS element set PM<m> or SS<k>M<m> that holds the cell; no element names a node
that has no N card; the corners of every element enclose a positive volume
(the collapsed patterns included; pyramids, which the ABAQUS deck leaves out, and
15-node wedges, which meshio cannot read, are checked without the reference;
the nodes that only the pyramids hold, which the ABAQUS deck leaves out with
them, are not compared, the nodes after them counted on without them);
an element has 8 nodes, or 20 with its two EMORE
cards, or 4 (a shell, a triangle I, J, K, K). The discrete elements (the
ABAQUS deck's masses, springs and dashpots are left out of the reference):
a 2-node element is a spring of an ET of type 14, a 1-node element a mass
of type 21, each under a REAL set defined before it; no element-type and
no real-constant set is defined twice in the deck (a set redefined would
change the elements already given it), and no component (its name in
capitals: ANSYS keeps one component of a name, whatever its kind). The
beams (the elements under an ET of a beam, link or spar type): I and J (and the middle node of a 3-node beam, before K) are those
of the ABAQUS beam element of the same number, the MAT in force its
material (the *MATERIAL or the undefined-material line before its block);
an orientation node K, which every type but the links, spars and a 2-node
BEAM4 needs, has an N card and lies off the line through I and J; a node
the deck made for an orientation only may lie past the reference's nodes.
No element is of another kind than its element type: a beam under a type
of no beam, link or spar, a 4-node element under a solid's type, an 8- or
20-node one under a shell's. Without the ABAQUS deck only the ANSYS deck's
own rules are checked (and the counts given).

  --nodes N: the count of the N cards
  --discrete N: the count of the 1- and 2-node elements
  --spring N1 N2 FREEDOM K: the deck holds a spring between the nodes N1
      and N2 (a 2-node element of type 14) of that freedom (its type's
      KEYOPT(2), from its ET card or a KEYOPT command: 1 to 6 for UX to
      ROTZ, 0 along the line of its nodes) and the stiffness K (the first
      constant of its REAL set, within 1e-6 relative); repeated, each
"""
import argparse
import os
import re
import sys
import tempfile

import meshio


def fields(line):
    return [f.strip() for f in line.strip().split(",")]


# The ANSYS element types of beams, links and spars; those without an
# orientation node (BEAM4 has one only when it is given).
LINES = (1, 3, 4, 8, 10, 23, 24, 33, 44, 54, 180, 188, 189)
# The solids and shells of the element library that a brick's and a
# shell's cards name: no 4-node element under a solid, no 8- or 20-node
# element under a shell.
SOLIDS = (5, 45, 46, 64, 65, 69, 70, 95, 164, 185, 186)
SHELLS = (28, 41, 43, 63, 91, 93, 99, 143, 163, 181, 281)
UNORIENTED = (8, 10, 33)
# The ABAQUS beam and truss elements, which the reference reads by number.
ABQLINES = ("B31", "B32", "PIPE31", "PIPE32", "T3D2", "T3D3")


def readdeck(path):
    nodes, elements, problems = {}, [], []
    discrete, beams = [], []
    mat = typ = real = None
    ets, reals, comps = {}, set(), set()
    # KEYOPT(2) of each element type, and the constants of each REAL set.
    keyopt2, constants = {}, {}
    with open(path) as f:
        for lineno, line in enumerate(f, 1):
            if not line.strip():
                continue
            v = fields(line)
            cmd = v[0].upper()
            if cmd == "EMORE":
                if not elements or len(elements[-1][2]) >= 20:
                    problems.append(f"line {lineno}: EMORE without its EN")
                else:
                    elements[-1][2].extend(int(x) for x in v[1:])
            elif cmd == "N":
                num = int(v[1])
                if num in nodes:
                    problems.append(f"line {lineno}: node {num} defined twice")
                nodes[num] = tuple(float(x) for x in v[2:5])
            elif cmd == "MAT":
                mat = int(v[1])
            elif cmd == "ET":
                if int(v[1]) in ets:
                    problems.append(f"line {lineno}: element type {v[1]} defined twice")
                ets[int(v[1])] = int(v[2])
                keyopt2[int(v[1])] = int(v[4]) if len(v) > 4 and v[4] else 0
            elif cmd == "KEYOPT":
                if len(v) > 3 and v[2] == "2":
                    keyopt2[int(v[1])] = int(v[3])
            elif cmd == "CM":
                # ANSYS keeps one component of a name, whatever its kind.
                name = v[1].upper().replace(" ", "")
                if name in comps:
                    problems.append(f"line {lineno}: component {name} defined twice")
                comps.add(name)
            elif cmd == "TYPE":
                typ = int(v[1])
            elif cmd == "R":
                if int(v[1]) in reals:
                    problems.append(f"line {lineno}: real-constant set {v[1]} defined twice")
                reals.add(int(v[1]))
                constants[int(v[1])] = [float(x) for x in v[2:] if x]
            elif cmd == "REAL":
                real = int(v[1])
                if real not in reals:
                    problems.append(f"line {lineno}: REAL {real} before its R card")
            elif cmd == "EN":
                conn = [int(x) for x in v[2:10] if x]
                if ets.get(typ) in LINES:
                    et = ets[typ]
                    want = (2,) if et in UNORIENTED else (2, 3, 4) if et == 4 else (3, 4)
                    if len(conn) not in want:
                        problems.append(f"line {lineno}: a beam of type {et} with {len(conn)} nodes")
                    if mat is None:
                        problems.append(f"line {lineno}: EN before any MAT")
                    beams.append((int(v[1]), mat, conn))
                    elements.append((int(v[1]), mat, conn))
                    continue
                if len(conn) in (1, 2):
                    want = 21 if len(conn) == 1 else 14
                    if ets.get(typ) != want:
                        problems.append(f"line {lineno}: {len(conn)}-node element under type {typ} ({ets.get(typ)})")
                    if real is None:
                        problems.append(f"line {lineno}: {len(conn)}-node element without a REAL set")
                    discrete.append((int(v[1]), conn, keyopt2.get(typ, 0), constants.get(real, [])))
                    elements.append((int(v[1]), mat, conn))
                    continue
                if mat is None:
                    problems.append(f"line {lineno}: EN before any MAT")
                if len(conn) == 4 and ets.get(typ) in SOLIDS or len(conn) >= 8 and ets.get(typ) in SHELLS:
                    problems.append(f"line {lineno}: a {len(conn)}-node element under type {typ} ({ets.get(typ)})")
                elements.append((int(v[1]), mat, conn))
    beamnums = {b[0] for b in beams}
    for num, _, conn in elements:
        if len(conn) in (1, 2) or num in beamnums:
            continue
        if len(conn) not in (4, 8, 20):
            problems.append(f"element {num}: {len(conn)} nodes")
    return nodes, elements, discrete, beams, problems


def collinear(a, b, c):
    """c lies on the line through a and b (within a millionth of |ab|)."""
    u = [b[i] - a[i] for i in range(3)]
    w = [c[i] - a[i] for i in range(3)]
    x = [u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]]
    return sum(t * t for t in x) <= 1e-12 * sum(t * t for t in u) * sum(t * t for t in w)


def referencebeams(path):
    """The beam and truss elements of the ABAQUS deck by number: their
    nodes and the material of the *MATERIAL card (or the undefined-material
    line) last before their block."""
    beams, mat, inbeams = {}, None, False
    with open(path) as f:
        for line in f:
            up = line.upper().replace(" ", "")
            if up.startswith("****WARNING-MATERIAL") and "UNDEFINED" in up:
                mat = int(up[len("****WARNING-MATERIAL"):].split("UNDEFINED")[0])
                continue
            if line.startswith("**"):
                continue
            if line.startswith("*"):
                if up.startswith("*MATERIAL,NAME=M"):
                    mat = int(up.strip().split("=M", 1)[1].split(",")[0])
                opts = dict(o.split("=", 1) for o in up.strip().split(",")[1:] if "=" in o)
                inbeams = up.startswith("*ELEMENT,") and opts.get("TYPE") in ABQLINES
                continue
            if inbeams and line.strip():
                v = [int(x) for x in line.replace(",", " ").split()]
                beams[v[0]] = (v[1:], mat)
    return beams


def comparebeams(beams, nodes, reference):
    """The problems of the beams against the reference's, by number."""
    problems = []
    if len(beams) != len(reference):
        problems.append(f"{len(beams)} beams against the reference's {len(reference)}")
    for num, mat, conn in beams:
        ends = conn[:2] + (conn[2:3] if len(conn) == 4 else [])
        orient = conn[-1] if len(conn) in (3, 4) else None
        ref = reference.get(num)
        if ref is None:
            problems.append(f"beam {num}: not in the reference")
            continue
        # The reference lists the middle node between the ends.
        theirs = [ref[0][0], ref[0][-1]] + ref[0][1:-1]
        if [nodes.get(n) for n in ends] != [nodes.get(n) for n in theirs[: len(ends)]] or len(ends) != len(theirs):
            problems.append(f"beam {num}: nodes {ends} against the reference's {ref[0]}")
        if ref[1] != mat:
            problems.append(f"beam {num}: material {mat} against the reference's {ref[1]}")
        if orient is not None and all(n in nodes for n in conn) and collinear(nodes[conn[0]], nodes[conn[1]], nodes[orient]):
            problems.append(f"beam {num}: orientation node {orient} on the line of its ends")
    return problems


def hexvolume(p):
    """The signed volume of eight corners (repeated ones allowed: the
    collapsed patterns) as six tetrahedra about the diagonal 1-7."""
    def tet(a, b, c, d):
        u = [b[i] - a[i] for i in range(3)]
        v = [c[i] - a[i] for i in range(3)]
        w = [d[i] - a[i] for i in range(3)]
        return (u[0] * (v[1] * w[2] - v[2] * w[1]) - u[1] * (v[0] * w[2] - v[2] * w[0]) +
                u[2] * (v[0] * w[1] - v[1] * w[0])) / 6.0
    t = [(0, 1, 2, 6), (0, 2, 3, 6), (0, 3, 7, 6), (0, 7, 4, 6), (0, 4, 5, 6), (0, 5, 1, 6)]
    return sum(tet(p[a], p[b], p[c], p[d]) for a, b, c, d in t)


# Element types that Debian's meshio cannot take: their blocks are left out
# of the reference, and the elements of that shape out of the comparison.
UNREAD = ("C3D15", "MASS", "MASS1", "SPRINGA", "SPRING1", "SPRING2", "DASHPOTA", "DASHPOT1", "DASHPOT2")


def readreference(path, drop=()):
    """The ABAQUS deck through meshio, the element blocks of the types in
    drop left out with those meshio cannot read. Debian's meshio keeps the
    node numbers of the last *NODE block only, so the node blocks of the
    parts (one after another before the elements) are joined into one
    first."""
    with open(path) as f:
        lines = f.readlines()
    joined, innodes, dropping = [], False, False
    for line in lines:
        head = line.upper().startswith("*NODE") and not line.upper().startswith("*NODE ")
        if head and innodes:
            continue
        if line.startswith("*") and not line.startswith("**"):
            innodes = head
            up = line.upper().replace(" ", "")
            dropping = up.startswith("*ELEMENT,") and any("TYPE=" + t + "," in up + "," for t in UNREAD + tuple(drop))
            if dropping:
                continue
        elif dropping:
            continue
        joined.append(line)
    fd, name = tempfile.mkstemp(suffix=".inp")
    try:
        with os.fdopen(fd, "w") as f:
            f.writelines(joined)
        return meshio.read(name)
    finally:
        os.unlink(name)


def elementsets(path, drop=()):
    """The ELSET of each *ELEMENT card of the ABAQUS deck and the count of
    its elements (a data line ending in a comma goes on on the next), the
    blocks of the types in drop left out."""
    sets = []
    with open(path) as f:
        for line in f:
            if line.startswith("**"):
                continue
            if line.startswith("*"):
                up = line.upper().replace(" ", "")
                if up.startswith("*ELEMENT,"):
                    opts = dict(o.split("=", 1) for o in up.strip().split(",")[1:] if "=" in o)
                    sets.append([opts.get("ELSET", ""), 0 if opts.get("TYPE") not in UNREAD + tuple(drop) else -1])
                elif sets and sets[-1][1] >= 0:
                    sets.append(["", -1])
                continue
            if sets and sets[-1][1] >= 0 and line.strip() and not line.rstrip().endswith(","):
                sets[-1][1] += 1
    return [(n, c) for n, c in sets if c > 0]


def comparenodes(nodes, points, args, nelements, made=(), gone=()):
    """The problems of the nodes (numbered without a gap, node k at the
    reference's point k, the nodes past the reference's only of those in
    made; the nodes in gone, which only the pyramids hold, are not in the
    reference, which leaves them out with the pyramids) and of the counts
    the test expects."""
    problems = []
    nums = sorted(nodes)
    if args.nodes is not None and len(nums) != args.nodes:
        problems.append(f"{len(nums)} nodes, {args.nodes} expected")
    if nums and nums != list(range(nums[0], nums[0] + len(nums))):
        problems.append("node numbers have gaps")
    nums = [n for n in nums if n not in gone]
    past = nums[len(points):]
    if len(nums) < len(points) or any(n not in made for n in past):
        problems.append(f"{len(nums)} nodes against the reference's {len(points)}")
    for k, num in enumerate(nums[: len(points)]):
        if any(abs(a - b) > 1e-6 * (1 + abs(b)) for a, b in zip(nodes[num], points[k])):
            problems.append(f"node {num}: {nodes[num]} against {tuple(points[k])}")
    if args.elements is not None and nelements != args.elements:
        problems.append(f"{nelements} elements, {args.elements} expected")
    return problems


def check(args):
    nodes, elements, discrete, beams, problems = readdeck(args.deck)
    if args.discrete is not None and len(discrete) != args.discrete:
        problems.append(f"{len(discrete)} discrete elements, {args.discrete} expected")
    for n1, n2, freedom, k in args.spring or []:
        ends, stiff = {int(n1), int(n2)}, float(k)
        found = [d for d in discrete if len(d[1]) == 2 and set(d[1]) == ends and d[2] == int(freedom)
                 and d[3] and abs(d[3][0] - stiff) <= 1e-6 * abs(stiff)]
        if not found:
            problems.append(f"no spring between nodes {n1} and {n2} of freedom {freedom} and stiffness {k}: the "
                            f"deck's 2-node elements are {[(d[1], d[2], d[3][:1]) for d in discrete if len(d[1]) == 2]}")
    if args.reference is None:
        if args.nodes is not None and len(nodes) != args.nodes:
            problems.append(f"{len(nodes)} nodes, {args.nodes} expected")
        if args.elements is not None and len(elements) != args.elements:
            problems.append(f"{len(elements)} elements, {args.elements} expected")
        return verdict(problems, len(nodes), len(elements), 0)
    beamnums = {b[0] for b in beams}
    problems.extend(comparebeams(beams, nodes, referencebeams(args.reference)))
    # The nodes named only as orientation nodes, which the deck may make.
    named = set()
    for num, _, conn in elements:
        named.update(conn[:-1] if num in beamnums and len(conn) > 2 else conn)
    made = {conn[-1] for _, _, conn in beams if len(conn) > 2} - named
    ref = readreference(args.reference, ABQLINES)
    points = ref.points
    cells = []
    for block in ref.cells:
        for c in block.data:
            cells.append(list(c))
    # The material of each cell, by the element set that its *ELEMENT card
    # names (Debian's meshio keeps only the first member of such a set).
    setof = {}
    at = 0
    for name, count in elementsets(args.reference, ABQLINES):
        # PM<m> the solids of material m, SS<k>M<m> its shells of section k
        # (with an X and a number after it where a named set has the name).
        up = name.upper()
        m = None
        own = re.fullmatch(r"(?:PM|SS\d+M)(\d+)(?:X\d*)?", up)
        if own:
            m = int(own.group(1))
        for i in range(count):
            setof[at + i] = m
        at += count
    nums = sorted(nodes)
    # The ABAQUS deck leaves pyramids out, and the reference leaves out the
    # 15-node wedges that meshio cannot read: they are checked for their
    # nodes and their pattern only.
    def pyramid(conn):
        return (len(conn) == 8 and len(set(conn[:5])) == 5 and set(conn[4:]) == {conn[4]}) or (
            len(conn) == 20 and conn[2] == conn[3] and conn[6] == conn[7] and len(set(conn)) == 15)

    # The ABAQUS deck leaves out with its pyramids (of 8 nodes, five
    # distinct) the nodes that no other element holds.
    def apex(conn):
        return len(conn) == 8 and len(set(conn)) == 5

    gone = {n for _, _, conn in elements if apex(conn) for n in conn}
    gone -= {n for _, _, conn in elements if not apex(conn) for n in conn}
    problems.extend(comparenodes(nodes, points, args, len(elements), made, gone))

    pyramids = sum(1 for _, _, conn in elements if pyramid(conn))
    if len(elements) - pyramids - len(discrete) - len(beams) != len(cells):
        problems.append(f"{len(elements) - pyramids - len(discrete) - len(beams)} elements other than pyramids, beams "
                        f"and discrete ones against the reference's {len(cells)}")
    first = elements[0][0] if elements else 0
    k = -1
    for at, (num, mat, conn) in enumerate(elements):
        if num != first + at:
            problems.append(f"element {num} out of sequence")
        for n in conn:
            if n not in nodes:
                problems.append(f"element {num}: node {n} has no N card")
        if len(conn) >= 8 and all(n in nodes for n in conn[:8]) and hexvolume([nodes[n] for n in conn[:8]]) <= 0.0:
            problems.append(f"element {num}: its corners enclose no positive volume")
        if pyramid(conn) or len(conn) in (1, 2) or num in beamnums:
            continue
        k += 1
        if k >= len(cells):
            continue
        mine = [nodes.get(n) for n in conn]
        theirs = [tuple(points[i]) for i in cells[k]]
        distinct = list(dict.fromkeys(mine))
        same = (mine == theirs) if len(distinct) == len(mine) == len(theirs) else set(distinct) == set(theirs)
        if not same:
            problems.append(f"element {num}: nodes {conn} do not match the reference's cell {k + 1}")
        if setof.get(k) != mat:
            problems.append(f"element {num}: material {mat} against the reference's {setof.get(k)}")
    return verdict(problems, len(nums), len(elements), pyramids)


def verdict(problems, nodes, elements, pyramids):
    """The first problems found, or the counts that agree; the status."""
    for p in problems[:20]:
        print(p)
    if problems:
        return 1
    print(f"{nodes} nodes and {elements} elements ({pyramids} of them checked without the reference) agree")
    return 0


def main(checker=None):
    p = argparse.ArgumentParser()
    p.add_argument("deck")
    p.add_argument("reference", nargs="?")
    p.add_argument("--nodes", type=int)
    p.add_argument("--elements", type=int)
    p.add_argument("--discrete", type=int)
    p.add_argument("--spring", nargs=4, action="append")
    sys.exit((checker or check)(p.parse_args()))


if __name__ == "__main__":
    main()
