#!/usr/bin/python3
"""Reads a flow code's file that no Debian package reads with a reader of
its own and compares its mesh with the ABAQUS deck of the same model, which
meshio (Debian's python3-meshio) reads.

  meshcompare.py FORMAT FILE REFERENCE.inp [--periodic-plane AXIS VALUE ...]

FORMAT: universal (datasets 15 and 71), kiva4 (the "kiva4grid" file),
ale3d (the node and solid cards of an ALE3D deck, and every later section
as its control card counts it), starcd (the ".vrt" file
and the ".cel" file beside it), sami (the SAMI file, through h5py), fidap (the FIDAP neutral file),
kiva3v (a KIVA-3V grid: the vertex records, and a cell at every vertex
of a material, its corners reached through the +x, +y and +z neighbours),
nekton (a NEKTON 3-D or NEK5000 deck: each element's six lines of corner
coordinates, which in their order enclose a positive volume, as many as
its NEL line counts; its points are the distinct corners; its elements
the reference's 8-node solids, or a NEK5000 deck's its 20-node ones; in
the fluid boundary
conditions of a deck of fewer than 1000 elements, each P face names a face
that is P and names it back, the corners of the two faces one shape moved
as a whole; with --periodic-plane, every element face whose corners all
lie on the plane AXIS (x, y or z) = VALUE is P), gila (the GILA mesh file:
the coordinates and the connectivity blocks), mpacta (the ".fe" file: its
node records and "hexa8 " records), mpact (the same file of the MPACT set:
its node records and "hexa8 " and "tetra4 " records), iri (the IRI grid
file: its blocks' points and cells; its points are the reference's
solids' corners).

Checked: the file's points are the reference's (the same coordinates, each
once), and its elements are the reference's solids: each element's set of
distinct corner positions is the set of one reference solid, every solid
matched once.
"""
import os
import struct
import sys
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ansdeckcheck import hexvolume, readreference  # noqa: E402


def key(p):
    return tuple(round(float(c), 6) + 0.0 for c in p)


def universal(path):
    lines = open(path).read().split("\n")
    nodes, elems, i = {}, [], 0
    while i < len(lines):
        if lines[i] == "    -1" and i + 1 < len(lines) and lines[i + 1].strip() in ("15", "71"):
            ds = lines[i + 1].strip()
            i += 2
            while lines[i] != "    -1":
                if ds == "15":
                    ln = lines[i]
                    nodes[int(ln[0:10])] = (float(ln[40:53]), float(ln[53:66]), float(ln[66:79]))
                    i += 1
                else:
                    corners = [int(lines[i + 1][10 * k:10 * k + 10]) for k in range(8)]
                    elems.append(corners)
                    i += 2
        i += 1
    return nodes, elems


def kiva4(path):
    """The title line, the counts of cells and vertices, the vertices, the
    cells' eight vertices."""
    lines = open(path).read().split("\n")
    nc, nv = (int(w) for w in lines[1].split())
    nodes = {k: tuple(float(w) for w in lines[1 + k].split()) for k in range(1, nv + 1)}
    elems = []
    for ln in lines[2 + nv:2 + nv + nc]:
        elems.append([int(ln[10 * k:10 * k + 10]) for k in range(8)])
    return nodes, elems


def ale3d(path):
    """The title and five control cards (card 1: the materials, nodes and
    solids), the node cards (coordinates in columns 14-33, 35-54, 56-75),
    the solid cards (i10,1x,i6,8i11); then every later section as the
    control cards count it (alesections), to the end of the deck."""
    lines = open(path).read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    c1 = lines[1].split()
    nn, ns = int(c1[1]), int(c1[2])
    nodes = {}
    for ln in lines[6:6 + nn]:
        nodes[int(ln[0:8])] = (float(ln[13:33]), float(ln[34:54]), float(ln[55:75]))
    elems = []
    for ln in lines[6 + nn:6 + nn + ns]:
        elems.append([int(ln[17 + 11 * k:28 + 11 * k]) for k in range(8)])
    alesections(path, lines, 6 + nn + ns, nn, ns)
    return nodes, elems


def alesections(path, lines, at, nn, ns):
    """The sections after the solids, each of the cards its control card
    counts: every card there, each node a card names one of the deck's,
    each solid one of its solids, and nothing after the last."""
    c1 = [int(w) for w in lines[1].split()]
    c2 = [int(w) for w in lines[2].split()]
    c3 = [int(w) for w in lines[3].split()]

    def take(n, what):
        nonlocal at
        if at + n > len(lines):
            sys.exit(f"{path}: the deck ends within its {what}")
        got = lines[at:at + n]
        at += n
        return got

    def ints(ln, n=None):
        return [int(w) for w in ln.split()[:n]]

    def nodeok(v, what):
        if not 1 <= v <= nn:
            sys.exit(f"{path}: {what} names node {v} of {nn}")

    take(c1[3], "beams")
    take(2 * c1[4], "shells")
    take(c1[7], "symmetry planes")
    for _ in range(c3[0]):
        head = ints(take(1, "load curves")[0], 2)
        take(2 if len(head) == 1 else head[1], "load curve points")
    for what, n in (("nodal loads", c3[1]), ("pressures", c3[2]), ("velocities", c3[3])):
        take(n, what)
    for _ in range(c3[4]):
        k = ints(take(1, "stonewalls")[0], 1)[0]
        for ln in take(k, "stonewall nodes"):
            nodeok(ints(ln, 2)[1], "a stonewall")
    for _ in range(c3[5]):
        k = ints(take(1, "constraint sets")[0], 1)[0]
        got = [v for ln in take(1 if k < 10 else 2, "constraint set nodes") for v in ints(ln)]
        if len(got) != k:
            sys.exit(f"{path}: a constraint set of {k} nodes lists {len(got)}")
        for v in got:
            nodeok(v, "a constraint set")
    if c3[6] == 1:
        for ln in take(nn, "initial velocities"):
            nodeok(ints(ln, 1)[0], "an initial velocity")
    heads = [ints(ln, 2) for ln in take(c3[7], "sliding interfaces")]
    for ln in take(sum(h[0] + h[1] for h in heads), "sliding interface faces"):
        for v in ints(ln)[1:5]:
            nodeok(v, "a sliding interface face")
    take(sum(c3[8:14]), "base motions")
    take(c3[15], "detonation points")
    for what, n in zip(("heat generations", "initial temperatures", "boundary temperatures", "flux faces",
                        "convection faces", "radiation faces"), c2[5:11]):
        for ln in take(n, what):
            if what in ("initial temperatures", "boundary temperatures"):
                nodeok(ints(ln, 1)[0], what)
            elif what.endswith("faces"):
                for v in ints(ln, 5)[1:5]:
                    nodeok(v, what)
    for tag, total, per in (("gpnbc", c2[0], 10), ("gpebc", c2[1], 6), ("gpfbc", c2[2], 0)):
        while total > 0:
            head = take(1, tag)[0].split()
            if head[0] != tag:
                sys.exit(f"{path}: {head[0]} where a {tag} block was due")
            count = int(head[1] if per == 0 else head[2])
            if per and int(head[1]) != (count - 1) // per + 1:
                sys.exit(f"{path}: a {tag} block of {count} members announces {head[1]} cards")
            got = [ints(ln) for ln in take(count if per == 0 else (count - 1) // per + 1, tag + " members")]
            if per == 0:
                for card in got:
                    for v in card[:4]:
                        nodeok(v, "a face set")
                    if not 1 <= card[4] <= ns or not 1 <= card[5] <= 6:
                        sys.exit(f"{path}: a face set names face {card[5]} of solid {card[4]}")
            else:
                flat = [v for card in got for v in card]
                if len(flat) != count:
                    sys.exit(f"{path}: a {tag} block of {count} members lists {len(flat)}")
                for v in flat:
                    if tag == "gpnbc":
                        nodeok(v, "a node set")
            total -= count
    if at != len(lines):
        sys.exit(f"{path}: {len(lines) - at} lines after the last section, from: {lines[at]}")


def records(path):
    """The records of a sequential unformatted file: 4-byte little-endian
    lengths before and after each."""
    data = open(path, "rb").read()
    out, at = [], 0
    while at < len(data):
        (n,) = struct.unpack_from("<i", data, at)
        (m,) = struct.unpack_from("<i", data, at + 4 + n)
        if m != n:
            sys.exit(f"{path}: a record of {n} bytes ends with the length {m}")
        out.append(data[at + 4:at + 4 + n])
        at += 8 + n
    return out


def starcd(path):
    """The ".vrt" (number, x, y, z) and ".cel" (number, 8 vertices, material,
    type) files of the name the ".vrt" one gives."""
    nodes = {}
    for r in records(path):
        k, x, y, z = struct.unpack("<q3d", r)
        nodes[k] = (x, y, z)
    elems = [list(struct.unpack("<11q", r)[1:9]) for r in records(path[:-4] + ".cel")]
    return nodes, elems


def sami(path):
    """The SAMI file through h5py (Debian's python3-h5py): "x", "y", "z"
    and "brick_nd0" to "brick_nd7"; its directories must hold named
    arrays only."""
    import h5py
    f = h5py.File(path, "r")
    for want in ("version", "mesh_data", "x", "y", "z"):
        if want not in f:
            sys.exit(f"{path}: no array {want}")
    if int(f["version"][0]) != 110:
        sys.exit(f"{path}: version {f['version'][0]}")
    x, y, z = f["x"][()], f["y"][()], f["z"][()]
    nodes = {k + 1: (x[k], y[k], z[k]) for k in range(len(x))}
    elems = []
    if "brick_nd0" in f:
        cols = [f["brick_nd%d" % c][()] for c in range(8)]
        elems = [[int(cols[c][e]) for c in range(8)] for e in range(len(cols[0]))]
        if list(f["mesh_data"][()])[0] != len(elems):
            sys.exit(f"{path}: mesh_data counts {f['mesh_data'][0]} bricks, the arrays {len(elems)}")
    return nodes, elems


def fidap(path):
    """The "NODAL COORDINATES" (number, x, y, z) and the element lines of
    each "GROUP:" (number, then its corners)."""
    nodes, elems, mode = {}, [], None
    for ln in open(path):
        if ln.startswith("NODAL COORDINATES"):
            mode = "nodes"
            continue
        if ln.startswith("BOUNDARY CONDITIONS"):
            mode = None
            continue
        if ln.startswith("GROUP:"):
            mode = "elems"
            continue
        if ln.startswith("ENTITY NAME"):
            continue
        w = ln.split()
        if mode == "nodes" and len(w) == 4:
            nodes[int(w[0])] = tuple(float(c) for c in w[1:])
        elif mode == "elems" and w:
            elems.append([int(c) for c in w[1:]])
    return nodes, elems


def nekton(path):
    """The "ELEMENT" headers of the mesh section, each followed by six lines
    of four values: x, y, z of corners 1-4, then of corners 5-8."""
    lines = open(path).read().split("\n")
    at, elems = {}, []
    for i, ln in enumerate(lines):
        if not ln.startswith("            ELEMENT "):
            continue
        v = [[float(ln2[14 * k:14 * k + 14]) for k in range(4)] for ln2 in lines[i + 1:i + 7]]
        corners = [(v[3 * h][q], v[3 * h + 1][q], v[3 * h + 2][q]) for h in range(2) for q in range(4)]
        elems.append([at.setdefault(key(c), len(at) + 1) for c in corners])
    return {n: c for c, n in at.items()}, elems


def nekcount(path, elems):
    """The problems of the NEL,NDIM,NELV line: its counts are the deck's
    elements."""
    for ln in open(path).read().split("\n"):
        if ln.endswith("NEL,NDIM,NELV"):
            nel, nelv = int(ln[0:6]), int(ln[12:18])
            if nel != len(elems) or nelv != len(elems):
                return [f"NEL {nel} and NELV {nelv}, where the deck holds {len(elems)} elements"]
            return []
    return ["the deck has no NEL,NDIM,NELV line"]


def nek5000(path):
    """Whether the deck is a NEK5000 one (its elements the 20- and 27-node
    bricks of the mesh), not a NEKTON 3-D one (the 8-node bricks)."""
    return "NEK5000 VERSION" in open(path).read()


# The corners (positions from 1) of NEKTON faces 1-6.
NEKFACES = ((1, 2, 6, 5), (2, 3, 7, 6), (3, 4, 8, 7), (1, 5, 8, 4), (1, 4, 3, 2), (5, 6, 7, 8))


def nekperiodic(path, nodes, elems, planes=()):
    """The problems of the P lines of the fluid boundary conditions, and the
    faces on the periodic planes that are not P."""
    lines = open(path).read().split("\n")
    try:
        at = lines.index("  ***** FLUID BOUNDARY CONDITIONS *****")
    except ValueError:
        return []
    if len(elems) >= 1000:
        return []
    bc = {}
    for ln in lines[at + 1:at + 1 + 6 * len(elems)]:
        bc[(int(ln[4:7]), int(ln[7:10]))] = (ln[1], [float(ln[10 + 14 * k:24 + 14 * k]) for k in range(5)])
    problems = []

    def corners(e, f):
        return sorted(nodes[elems[e - 1][c - 1]] for c in NEKFACES[f - 1])

    for (e, f), (letter, v) in sorted(bc.items()):
        for axis, value in planes:
            if letter != "P" and all(abs(c["xyz".index(axis)] - value) <= 1e-6 for c in corners(e, f)):
                problems.append(f"face {f} of element {e} lies on the periodic plane {axis} = {value} but is {letter}")
        if letter != "P":
            continue
        pe, pf = int(v[0]), int(v[1])
        back = bc.get((pe, pf))
        if back is None or back[0] != "P" or (int(back[1][0]), int(back[1][1])) != (e, f):
            problems.append(f"face {f} of element {e} is paired with face {pf} of {pe}, which does not name it back")
            continue
        a, b = corners(e, f), corners(pe, pf)
        shift = [b[0][d] - a[0][d] for d in range(3)]
        if any(abs(b[q][d] - a[q][d] - shift[d]) > 1e-6 for q in range(4) for d in range(3)):
            problems.append(f"face {f} of element {e} and face {pf} of {pe} are not one shape moved")
    return problems


def kiva3v(path):
    lines = open(path).read().split("\n")
    nv = int(lines[1].split()[1])
    nodes = {}
    for ln in lines[2:2 + nv]:
        w = ln.split()
        nodes[int(w[0])] = tuple(float(c) for c in w[1:4])
    px, py, pz, mat = {}, {}, {}, {}
    for ln in lines[2 + nv:2 + 2 * nv]:
        w = ln.split()
        v = int(w[2])
        px[v], py[v], pz[v], mat[v] = int(w[0]), int(w[1]), int(w[3]), int(w[8])
    elems = []
    for v in range(1, nv + 1):
        if mat[v] == 0:
            continue
        low = [v, px[v], py[px[v]], py[v]]
        elems.append(low + [pz[c] for c in low])
    return nodes, elems


def iri(path):
    """The block count, each block's ni, nj, nk, then block by block its
    points (i fastest) and the material of each of its cells: a cell of
    every block's lattice is an element."""
    lines = open(path).read().split("\n")
    nb = int(lines[0])
    dims = [tuple(int(lines[1 + b][12 * a:12 * a + 12]) for a in range(3)) for b in range(nb)]
    at, elems, row = {}, [], 1 + nb
    for ni, nj, nk in dims:
        pts = [at.setdefault(key(float(lines[row + q][17 * a:17 * a + 17]) for a in range(3)), len(at) + 1)
               for q in range(ni * nj * nk)]
        row += ni * nj * nk + (ni - 1) * (nj - 1) * (nk - 1)

        def p(i, j, k):
            return pts[i + ni * (j + nj * k)]
        for k in range(nk - 1):
            for j in range(nj - 1):
                for i in range(ni - 1):
                    elems.append([p(i, j, k), p(i + 1, j, k), p(i + 1, j + 1, k), p(i, j + 1, k),
                                  p(i, j, k + 1), p(i + 1, j, k + 1), p(i + 1, j + 1, k + 1), p(i, j + 1, k + 1)])
    return {n: c for c, n in at.items()}, elems


def gila(path):
    """The lines after "# ===== Nodal Coordinates =====" (number, x, y, z)
    and after "# ===== Element Connectivity =====" (material, 8 corners), up
    to the next comment block."""
    nodes, elems, mode = {}, [], None
    for ln in open(path):
        if ln.startswith("# ====="):
            mode = "nodes" if "Nodal" in ln else "elems"
            continue
        if ln.startswith("#"):
            if mode and ln.strip() != "#":
                mode = None
            continue
        w = ln.split()
        if mode == "nodes":
            nodes[int(w[0])] = tuple(float(c) for c in w[1:4])
        elif mode == "elems":
            elems.append([int(c) for c in w[1:]])
    return nodes, elems


def mpacta(path):
    """The "node" records (number in columns 5-14, then the three
    coordinates) and the "hexa8 " records (number, material, 8 nodes)."""
    nodes, elems = {}, []
    for ln in open(path):
        if ln.startswith("node"):
            w = ln[14:].split()
            nodes[int(ln[4:14])] = tuple(float(c) for c in w)
        elif ln.startswith("hexa8 "):
            elems.append([int(c) for c in ln[6:].split()[2:]])
    return nodes, elems


def mpact(path):
    """mpacta's records and the "tetra4 " records (number, material, 4
    nodes)."""
    nodes, elems = mpacta(path)
    for ln in open(path):
        if ln.startswith("tetra4 "):
            elems.append([int(c) for c in ln[7:].split()[2:]])
    return nodes, elems


def main():
    fmt, path, refpath = sys.argv[1:4]
    rest, planes = sys.argv[4:], []
    while rest[:1] == ["--periodic-plane"] and len(rest) >= 3:
        planes.append((rest[1], float(rest[2])))
        rest = rest[3:]
    if rest:
        print("meshcompare: what is", " ".join(rest), "?")
        return 2
    nodes, elems = {"universal": universal, "kiva4": kiva4, "ale3d": ale3d, "starcd": starcd, "sami": sami, "fidap": fidap, "nekton": nekton, "kiva3v": kiva3v,
                    "iri": iri, "gila": gila, "mpacta": mpacta, "mpact": mpact}[fmt](path)
    ref = readreference(refpath)
    problems = []
    mine = sorted(key(p) for p in nodes.values())
    theirs = sorted(key(p) for p in ref.points)
    # The reference's solids that the file takes: a NEKTON 3-D deck's
    # elements are its 8-node bricks, a NEK5000 deck's its 20-node ones.
    taken = ("hexahedron", "wedge", "pyramid", "tetra", "hexahedron20")
    if fmt in ("nekton", "iri"):
        taken = ("hexahedron20",) if nek5000(path) else ("hexahedron", "wedge", "pyramid", "tetra")
        # The deck holds the corners of its solids only: the reference's
        # corner points of those it takes.
        theirs = sorted({key(ref.points[n]) for b in ref.cells if b.type in taken for e in b.data
                         for n in e[:8]})
    if mine != theirs:
        problems.append(f"{len(mine)} points, the reference {len(theirs)}: they differ")
    got = Counter(frozenset(key(nodes[n]) for n in e) for e in elems)
    want = Counter()
    for block in ref.cells:
        if block.type in taken:
            for e in block.data:
                # A 20-node solid by its corners.
                want[frozenset(key(ref.points[n]) for n in e[:8])] += 1
    if got != want:
        problems.append(f"{sum(got.values())} elements, the reference {sum(want.values())} solids: their corners differ")
    if fmt == "nekton":
        turned = [k + 1 for k, e in enumerate(elems) if hexvolume([nodes[n] for n in e]) <= 0]
        if turned:
            problems.append(f"{len(turned)} elements are inside out (element {turned[0]} first)")
        problems += nekcount(path, elems)
        problems += nekperiodic(path, nodes, elems, planes)
    for p in problems:
        print(p)
    print("meshcompare:", "FAILED" if problems else "ok", fmt, path)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
