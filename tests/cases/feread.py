#!/usr/bin/python3
"""Reads the files of the other FE writers back, apart from the writers.

  feread.py [--expect KEY=VALUE]... FILE...

Each file is read by its kind (its extension or its first line):
  .exo   EXODUS II: ncdump reads the header, meshio (Debian's, under the
         system python3) and VTK's vtkExodusIIReader read the whole file;
         the node count, the element count (the blocks' sum), the block types
         and connectivity and the node and side sets must agree between them;
         the properties of the blocks and of the sets (netCDF4) each of one
         name, in any case of letters, the first the ids ("ID").
  .neu   PATRAN neutral file, by its fixed columns: every packet holds the
         cards its header announces, the summary counts the node and element
         packets written.
  .grd   TASCflow GRD file with its BCF file: the headers, the subgrid
         topology, the coordinates of the global grid, the regions and the
         topology sections, each record as long as it announces; the BCF
         file's objects and totals. Its subgrids' nodes and cells are compared
         with the EXODUS II file's by their coordinates.
  .geo   CFX-4 grid file (a .geo beside a .fe is COSIM's): every record in its columns, the counts line equal
         to the blocks, patches, glue records, cells and nodes that follow,
         each patch inside its block, the two faces of every glue record
         coinciding; its blocks' nodes and cells compared with the EXODUS II
         file's by their coordinates.
  .igs   SAP2000 IGES file: every line of 80 columns, the sections S, G, D,
         P, T in order, each numbered from 1, the terminate line's counts
         those of the sections, each directory entry's parameter pointer and
         line count those of the parameter lines that point back to it, each
         entity's text of its type; the node (134) and element (136)
         entities, every element naming node entities only.
  .fe    COSIM files (.fe, .geo, .int): each structure's counts equal to
         its node and element records, every node an element, a list, a
         face, an edge or a vertex names within its structure, every node of
         an .int record at one place; each element's corners those of an
         EXODUS II element.
Every file that is not EXODUS II is compared with the EXODUS II file among
the files (when there is one): its node count and coordinates by node number
and its elements by their distinct nodes must equal the EXODUS II file's.

--expect checks a figure of the EXODUS II file: nodes=N, elements=N,
blocks=N, nodeset:NAME=N (members), sideset:NAME=N (sides), type:T=N
(elements of an EXODUS type); of the TASCflow files: blocked=N,
embedded=N (blocked-off cells), region:NAME=N (subregions),
regionat:NAME:AXIS=V, interfaces=N, interface-nodes=N; of the CFX-4
file: patches=N, glue=N, patch:TYPE=N, labels:TYPE=N; of the COSIM files:
structures=N, shared=N, records:KEY=N, topo:KEY=N, cosim-missing=N (EXODUS
II elements without a COSIM record, 0 unless given), cosim-extra=N (COSIM
elements that are no EXODUS II element, 0 unless given). Prints what it
checked; exits 1 on a difference.
"""
import collections
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cpubound  # noqa: E402

failures = []


def fail(text):
    failures.append(text)
    print("FAIL " + text)


def check(cond, text):
    if not cond:
        fail(text)
    return cond


# The EXODUS II file ---------------------------------------------------------


class Exo:
    def __init__(self, path):
        self.path = path
        self.coords = []  # by node number from 1
        self.elems = []  # (type, nodes) in element-number order
        self.nodesets = {}
        self.sidesets = {}
        self.sidenodes = {}  # by side set name: the nodes of each side, from the connectivity


def ncdumpdims(path):
    out = cpubound.run(["ncdump", "-h", path], capture_output=True, text=True)
    check(out.returncode == 0, "ncdump cannot read %s: %s" % (path, out.stderr.strip()))
    dims = {}
    for line in out.stdout.splitlines():
        line = line.strip()
        if "=" in line and line.endswith(";") and not line.startswith(("double", "int", "char", ":")):
            name, _, rest = line.partition("=")
            value = rest.strip().rstrip(";").strip()
            if value.isdigit():
                dims[name.strip()] = int(value)
    return dims


def readexo(path):
    import meshio
    import numpy
    import vtk

    e = Exo(path)
    dims = ncdumpdims(path)
    nn = dims.get("num_nodes", 0)
    ne = dims.get("num_elem", 0)
    blocks = [dims[k] for k in sorted(dims) if k.startswith("num_el_in_blk")]
    check(sum(blocks) == ne, "%s: num_elem %d is not the blocks' sum %d" % (path, ne, sum(blocks)))
    m = meshio.read(path)
    check(len(m.points) == nn, "%s: meshio reads %d nodes, ncdump %d" % (path, len(m.points), nn))
    e.coords = [tuple(p) for p in m.points]
    for c in m.cells:
        for row in c.data:
            e.elems.append((c.type, tuple(int(v) + 1 for v in row)))
    check(len(e.elems) == ne, "%s: meshio reads %d elements, ncdump %d" % (path, len(e.elems), ne))
    for name, members in m.point_sets.items():
        e.nodesets[name] = sorted(int(v) + 1 for v in numpy.asarray(members))
    # VTK: the element blocks, node sets and side sets of its reader.
    r = vtk.vtkExodusIIReader()
    r.SetFileName(path)
    r.UpdateInformation()
    for kind in (vtk.vtkExodusIIReader.NODE_SET, vtk.vtkExodusIIReader.SIDE_SET):
        for k in range(r.GetNumberOfObjects(kind)):
            r.SetObjectStatus(kind, k, 1)
    r.Update()
    out = r.GetOutput()
    vcells = 0
    blockset = out.GetBlock(0)
    for b in range(blockset.GetNumberOfBlocks()):
        g = blockset.GetBlock(b)
        if g is not None:
            vcells += g.GetNumberOfCells()
    check(vcells == ne, "%s: VTK reads %d elements, ncdump %d" % (path, vcells, ne))
    check(r.GetNumberOfNodesInFile() == nn, "%s: VTK reads %d nodes" % (path, r.GetNumberOfNodesInFile()))
    for kind, store, what in ((vtk.vtkExodusIIReader.NODE_SET, "node", "nodes"),
                              (vtk.vtkExodusIIReader.SIDE_SET, "side", "sides")):
        for k in range(r.GetNumberOfObjects(kind)):
            name = r.GetObjectName(kind, k)
            name = name.split(" ID:")[0] if name else ""
            count = r.GetNumberOfEntriesInObject(kind, k)
            if store == "node":
                check(name in e.nodesets, "%s: VTK's node set %s is not meshio's" % (path, name))
                if name in e.nodesets:
                    check(len(e.nodesets[name]) == count,
                          "%s: node set %s has %d members for VTK, %d for meshio" % (path, name, count,
                                                                                     len(e.nodesets[name])))
            else:
                e.sidesets[name] = count
    readsides(path, e)
    readprops(path)
    nsets = [dims[k] for k in sorted(dims) if k.startswith("num_side_ss")]
    check(sorted(nsets) == sorted(e.sidesets.values()),
          "%s: side set sizes %s for ncdump, %s for VTK" % (path, sorted(nsets), sorted(e.sidesets.values())))
    print("%s: %d nodes, %d elements in %d blocks, %d node sets, %d side sets" %
          (path, nn, ne, len(blocks), len(e.nodesets), len(e.sidesets)))
    return e


# The nodes of each side (EXODUS II side numbering of the element types).
SIDES = {
    8: [(1, 2, 6, 5), (2, 3, 7, 6), (3, 4, 8, 7), (1, 5, 8, 4), (1, 4, 3, 2), (5, 6, 7, 8)],
    20: [(1, 2, 6, 5), (2, 3, 7, 6), (3, 4, 8, 7), (1, 5, 8, 4), (1, 4, 3, 2), (5, 6, 7, 8)],
    6: [(1, 2, 5, 4), (2, 3, 6, 5), (1, 4, 6, 3), (1, 3, 2), (4, 5, 6)],
    15: [(1, 2, 5, 4), (2, 3, 6, 5), (1, 4, 6, 3), (1, 3, 2), (4, 5, 6)],
    4: [(1, 2, 4), (2, 3, 4), (1, 4, 3), (1, 3, 2)],
    10: [(1, 2, 4), (2, 3, 4), (1, 4, 3), (1, 3, 2)],
}


def readprops(path):
    """The properties of the blocks, node sets and side sets: each name once
    (a reader may take names in any case of letters), the first "ID"."""
    import netCDF4

    with netCDF4.Dataset(path) as nc:
        for kind in ("eb", "ns", "ss"):
            seen = []
            k = 1
            while "%s_prop%d" % (kind, k) in nc.variables:
                name = str(nc.variables["%s_prop%d" % (kind, k)].getncattr("name"))
                check(k > 1 or name == "ID", "%s: property %s_prop1 is %s, not ID" % (path, kind, name))
                check(name.upper() not in seen, "%s: two %s properties are named %s" % (path, kind, name))
                seen.append(name.upper())
                k += 1


def readsides(path, e):
    import netCDF4

    with netCDF4.Dataset(path) as nc:
        names = []
        if "ss_names" in nc.variables:
            v = nc.variables["ss_names"]
            v.set_auto_mask(False)
            names = [b"".join(c).decode().rstrip("\x00 ") for c in v[:]]
        conn = []
        k = 1
        while "connect%d" % k in nc.variables:
            conn += [list(r) for r in nc.variables["connect%d" % k][:]]
            k += 1
        for s in range(len(names)):
            elems = nc.variables["elem_ss%d" % (s + 1)][:]
            sides = nc.variables["side_ss%d" % (s + 1)][:]
            got = []
            for el, sd in zip(elems, sides):
                nodes = conn[int(el) - 1]
                table = SIDES.get(len(nodes))
                if table is None:
                    got.append(tuple(nodes))
                elif not check(1 <= sd <= len(table), "%s: side %d of element %d" % (path, sd, el)):
                    continue
                else:
                    got.append(tuple(nodes[p - 1] for p in table[int(sd) - 1]))
            e.sidenodes[names[s]] = got


# The PATRAN neutral file ------------------------------------------------------


def readneu(path):
    lines = open(path).read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    nodes = {}
    elems = []  # (shape, node IDs)
    summary = None
    k = 0
    packets = 0
    while k < len(lines):
        head = lines[k]
        kind = head[0:2]
        fields = [int(head[2 + 8 * f:10 + 8 * f]) for f in range(3 if kind == "99" else (5 if kind == "14" else 8))]
        kc = fields[2]
        cards = lines[k + 1:k + 1 + kc]
        if kind != "99":
            check(len(cards) == kc and all(len(c) <= 80 for c in cards), "%s: packet at line %d" % (path, k + 1))
        packets += 1
        if kind == "26":
            summary = fields
        elif kind == "01":
            c = cards[0]
            nodes[fields[0]] = tuple(float(c[16 * a:16 * a + 16]) for a in range(3))
        elif kind == "02":
            shape = fields[1]
            count = int(cards[0][0:8])
            ids = []
            if shape == 2:
                ids = [int(cards[1][0:8]), int(cards[1][8:16])]
            else:
                for card in cards[1:]:
                    ids += [int(card[8 * f:8 * f + 8]) for f in range(len(card) // 8)]
            check(len(ids) >= count, "%s: element %d lists %d of its %d nodes" % (path, fields[0], len(ids), count))
            elems.append((shape, tuple(ids[:count])))
        if kind == "99":
            check(k == len(lines) - 1, "%s: the end card is not the last line" % path)
            break
        k += 1 + kc
    check(summary is not None, "%s: no summary packet" % path)
    if summary is not None:
        check(summary[3] == len(nodes), "%s: the summary counts %d nodes, %d written" % (path, summary[3], len(nodes)))
        check(summary[4] == len(elems),
              "%s: the summary counts %d elements, %d written" % (path, summary[4], len(elems)))
    print("%s: %d packets, %d nodes, %d elements" % (path, packets, len(nodes), len(elems)))
    offset = min(nodes) - 1 if nodes else 0
    return {n - offset: xyz for n, xyz in nodes.items()}, [(s, tuple(i - offset for i in ids)) for s, ids in elems]


# The SAP2000 IGES file ---------------------------------------------------------


def readigs(path):
    lines = open(path).read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    sec = {s: [] for s in "SGDPT"}
    last = 0
    for n, ln in enumerate(lines, 1):
        if not check(len(ln) == 80 and ln[72] in "SGDPT", "%s: line %d is no 80-column line of a section" % (path, n)):
            continue
        s = ln[72]
        check("SGDPT".index(s) >= last, "%s: line %d: section %s out of order" % (path, n, s))
        last = "SGDPT".index(s)
        sec[s].append(ln)
        if s != "T":
            check(int(ln[73:]) == len(sec[s]), "%s: line %d numbered %s" % (path, n, ln[73:].strip()))
    nodes, elems = {}, []
    if not check(len(sec["T"]) == 1, "%s: %d terminate lines" % (path, len(sec["T"]))):
        return nodes, elems
    t = sec["T"][0]
    counts = [int(t[8 * i + 1:8 * i + 8]) for i in range(4)]
    check(t[0:32:8] == "SGDP" and counts == [len(sec[s]) for s in "SGDP"],
          "%s: the terminate line counts %s, the sections hold %s" % (path, counts, [len(sec[s]) for s in "SGDP"]))
    d, p = sec["D"], sec["P"]
    check(len(d) % 2 == 0, "%s: an odd count of directory lines" % path)
    bynode = {}
    for i in range(0, len(d) - 1, 2):
        de = i + 1
        f1 = [int(d[i][8 * k:8 * k + 8]) for k in range(9)]
        f2 = [int(d[i + 1][8 * k:8 * k + 8]) for k in range(5)]
        typ, ptr, count = f1[0], f1[1], f2[3]
        if not check(f2[0] == typ and count >= 1 and 1 <= ptr and ptr + count - 1 <= len(p),
                     "%s: directory entry %d of type %d points outside the parameter lines" % (path, de, typ)):
            continue
        body = p[ptr - 1:ptr - 1 + count]
        check(all(int(ln[64:72]) == de for ln in body) and
              (ptr + count > len(p) or int(p[ptr + count - 1][64:72]) != de) and
              (ptr == 1 or int(p[ptr - 2][64:72]) != de),
              "%s: directory entry %d and its %d parameter lines do not name each other" % (path, de, count))
        text = "".join(ln[:64] for ln in body).replace(" ", "")
        w = text.rstrip(";").split(",")
        if not check(text.endswith(";") and w[0] == str(typ), "%s: entity %d: text %r" % (path, de, text)):
            continue
        if typ == 134:
            bynode[de] = int(d[i + 1][64:72])
            nodes[bynode[de]] = tuple(float(v) for v in w[1:4])
        elif typ == 136:
            k = int(w[2])
            ptrs = [int(v) for v in w[3:3 + k]]
            check(len(w) == 4 + k and w[-1][0:w[-1].index("H")] == str(len(w[-1]) - w[-1].index("H") - 1),
                  "%s: element %d: text %r" % (path, de, text))
            elems.append((w[1], ptrs))
    out = []
    for shape, ptrs in elems:
        if check(all(q in bynode for q in ptrs), "%s: an element names a pointer of no node" % path):
            out.append((shape, tuple(bynode[q] for q in ptrs)))
    print("%s: %d directory and %d parameter lines, %d nodes, %d elements" % (path, len(d), len(p), len(nodes), len(out)))
    return nodes, out


# The TASCflow GRD and BCF files ----------------------------------------------


class Grd:
    def __init__(self):
        self.dims = ()
        self.vars = {}  # variable number: its values, I fastest
        self.subgrids = []  # (name, (ni, nj, nk), the three maps (c0, ci, cj, ck))
        self.regions = {}  # label: [(box, subgrid name)]
        self.sections = {}  # $$$ section: (columns, words, pointer words, data words)


def readgrd(path):
    g = Grd()
    lines = open(path).read().split("\n")
    k = 0

    def line():
        nonlocal k
        k += 1
        return lines[k - 1]

    def ints():
        return [int(v) for v in line().split()]

    check(line().startswith("F ZOR Universal file"), "%s: no universal-file header" % path)
    check(ints() == [1], "%s: the header's second record is not 1" % path)
    ndim = ints()[0]
    g.dims = tuple(ints()) + ((1,) if ndim == 2 else ())
    check(ints() == [1], "%s: the database header's third record is not 1" % path)
    check(line().startswith(" RESTART_89: Restart file produced by ZEV"), "%s: no restart title" % path)
    check([ints(), ints(), ints()] == [[0], [0], [0]], "%s: the database header's zeros" % path)
    gi, gj, gk = g.dims
    while k < len(lines) and lines[k].strip():
        var, code, per = ints()
        if var == 107:
            n, zero, count = ints()
            check(count == 4 * n, "%s: the subgrid topology announces %d lines for %d subgrids" % (path, count, n))
            for _ in range(n):
                head = line()
                name = head[3:]
                check(int(head[0:2]) == len(name), "%s: subgrid name line %r" % (path, head))
                rows = [ints() for _ in range(3)]
                g.subgrids.append((name, tuple(r[0] for r in rows), [tuple(r[1:]) for r in rows]))
            check(ints() == [0, 0, 0], "%s: the subgrid topology is not closed" % path)
        elif var == 108:
            count = ints()[0]
            body = lines[k:k + count]
            k += count
            check(body and body[-1] == "$$$END", "%s: a topology section of %d lines does not end with $$$END" %
                  (path, count))
            s = 0
            while s < len(body) - 1:
                name = body[s][3:]
                check(body[s].startswith("$$$"), "%s: topology line %r" % (path, body[s]))
                counts = [int(v) for v in body[s + 1].split()]
                s += 2
                words = []
                while s < len(body) - 1 and not body[s].startswith("$$$"):
                    words += [int(v) for v in body[s].split(",") if v.strip()]
                    s += 1
                g.sections[name] = (counts, words)
        elif var == 105:
            one, one2, nsub1 = ints()
            head = line()
            length = int(head[0:2])
            label = head[3:3 + length]
            nsub = int(head[3 + length:])
            check(nsub + 1 == nsub1, "%s: region %s counts %d subregions, %d announced" % (path, label, nsub, nsub1 - 1))
            subs = []
            for _ in range(nsub):
                b = line()
                box = [int(b[6 * f:6 * f + 6]) for f in range(7)]
                check(b[43:44] == "A", "%s: region %s's subregion line %r" % (path, label, b))
                name = line() if box[6] < 0 else ""
                check(len(name) == -box[6] if box[6] < 0 else True, "%s: region %s's subgrid name" % (path, label))
                subs.append((tuple(box[:6]), name))
            check(ints() == [0, 0, 0], "%s: region %s is not closed" % (path, label))
            check(label not in g.regions, "%s: region %s written twice" % (path, label))
            g.regions[label] = subs
        else:
            check(code == 6 and per == 100000, "%s: variable %d of code %d" % (path, var, code))
            check(ints() == [1, gi, 1, gj, 1, gk], "%s: variable %d's bounds" % (path, var))
            values = []
            while len(values) < gi * gj * gk:
                row = line()
                check(len(row) <= 75 and len(row) % 15 == 0, "%s: a value line %r" % (path, row))
                values += [float(row[15 * f:15 * f + 15]) for f in range(len(row) // 15)]
            check(len(values) == gi * gj * gk, "%s: variable %d holds %d values" % (path, var, len(values)))
            g.vars[var] = values
    check(all(v in g.vars for v in (101, 102, 103)), "%s: the coordinates are not all written" % path)
    if not g.subgrids:
        g.subgrids = [("", g.dims, [(0, 1, 0, 0), (0, 0, 1, 0), (0, 0, 0, 1)])]
    print("%s: a grid of %d x %d x %d nodes, %d subgrids, %d regions, sections %s" %
          (path, gi, gj, gk, len(g.subgrids), len(g.regions), sorted(g.sections)))
    return g


def grdnodes(g):
    """The subgrids' nodes: for each subgrid, its node (i, j, k) -> (x, y, z)."""
    gi, gj, _ = g.dims
    out = []
    for name, (ni, nj, nk), maps in g.subgrids:
        xyz = {}
        for kk in range(1, nk + 1):
            for jj in range(1, nj + 1):
                for ii in range(1, ni + 1):
                    G = [c0 + ci * ii + cj * jj + ck * kk for c0, ci, cj, ck in maps]
                    at = (G[0] - 1) + gi * ((G[1] - 1) + gj * (G[2] - 1))
                    xyz[(ii, jj, kk)] = tuple(g.vars[v][at] for v in (101, 102, 103))
        out.append((name, (ni, nj, nk), xyz))
    return out


def readbcf(path):
    """The blocked cells of section 2 by object label: their global cell boxes."""
    lines = open(path).read().split("\n")
    check(lines[0:2] == ["BOB3D_BCF", "0"], "%s: no BCF header" % path)
    objects = {}
    k = lines.index("$$$OBJ") + 1 if "$$$OBJ" in lines else len(lines)
    if k < len(lines):
        nobj, total = int(lines[k][0:5]), int(lines[k][5:11])
        k += 1
        boxes = 0
        for _ in range(nobj):
            head = lines[k]
            label = head[0:40].rstrip()
            nbox = int(head[52:57])
            objects[label] = [tuple(int(lines[k + 1 + b][5 * f:5 * f + 5]) for f in range(6)) for b in range(nbox)]
            boxes += nbox
            k += 1 + nbox
        check(total == nobj + 6 * boxes, "%s: the totals say %d, %d objects of %d boxes" % (path, total, nobj, boxes))
    print("%s: %d objects, %d boxes" % (path, len(objects), sum(len(b) for b in objects.values())))
    return objects


def xyzkey(xyz):
    return tuple(round(v, 6) + 0.0 for v in xyz)


def grdsameas(path, g, blocked, exo):
    """The subgrids' nodes and cells are the EXODUS II file's by their coordinates; no blocked-off box of
    the embedding covers a subgrid's cell."""
    subs = grdnodes(g)
    mine = set(xyzkey(p) for _, _, xyz in subs for p in xyz.values())
    theirs = set(xyzkey(p) for p in exo.coords)
    check(mine == theirs, "%s: its nodes are not the EXODUS II file's (%s only here, %s only there)" %
          (path, sorted(mine - theirs)[:3], sorted(theirs - mine)[:3]))
    cells = collections.Counter()
    for _, (ni, nj, nk), xyz in subs:
        for kk in range(1, nk):
            for jj in range(1, nj):
                for ii in range(1, ni):
                    cells[frozenset(xyzkey(xyz[(ii + a, jj + b, kk + c)]) for a in (0, 1) for b in (0, 1)
                                    for c in (0, 1))] += 1
    hexes = collections.Counter(frozenset(xyzkey(exo.coords[n - 1]) for n in ids) for t, ids in exo.elems
                                if t == "hexahedron")
    check(cells == hexes, "%s: its cells are not the EXODUS II file's hexahedra (%d here, %d there)" %
          (path, sum(cells.values()), sum(hexes.values())))
    return subs


def grdexpect(g, blocked, subs, e):
    """--expect of the TASCflow files: blocked=N (cells of the block-off objects), embedded=N (cells
    of the embedding's block-off), region:NAME=N (subregions), regionat:NAME:AXIS=V (every node of the
    region at V), interfaces=N (the columns of $$$INT), interface-nodes=N (the node records its pointer
    pairs count)."""
    k, _, value = e.partition("=")
    cellsof = lambda boxes: sum((b[3] - b[0] + 1) * (b[4] - b[1] + 1) * (b[5] - b[2] + 1) for b in boxes)
    if k == "blocked":
        return cellsof([b for label, boxes in blocked.items() if label != "EMBEDD_BLOCK_OFF" for b in boxes]), int(value)
    if k == "embedded":
        return cellsof(blocked.get("EMBEDD_BLOCK_OFF", [])), int(value)
    sec = g.sections.get("INT")
    if k == "interfaces":
        return (sec[0][0] if sec else 0), int(value)
    if k == "interface-nodes":
        return (sum(sec[1][1:2 * sec[0][0]:2]) if sec else 0), int(value)
    if k.startswith("region:"):
        return len(g.regions.get(k[7:], [])), int(value)
    if k.startswith("regionat:"):
        name, _, axis = k[9:].rpartition(":")
        a = "xyz".index(axis)
        byname = {n: xyz for n, _, xyz in subs}
        pts = []
        for box, sub in g.regions.get(name, []):
            xyz = byname.get(sub, subs[0][2])
            pts += [xyz[(i, j, kk)][a] for i in range(box[0], box[1] + 1) for j in range(box[2], box[3] + 1)
                    for kk in range(box[4], box[5] + 1)]
        ok = bool(pts) and all(close(p, float(value)) for p in pts)
        return ok, True
    return None, None


# The CFX-4 grid file ------------------------------------------------------------


def readgeo(path):
    """The blocks (cells in i, j, k), the patches, the glue records and the vertices of each block (by
    (i, j, k) from 1), each record as its layout says, the counts line equal to what follows."""
    lines = open(path).read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    check(lines[0] == "/* GRID FILE FOR FLOW 3D( REL 3 ) FROM Hexmaker */", "%s: title %r" % (path, lines[0]))
    c = lines[1]
    counts = [int(c[0:5]), int(c[5:12]), int(c[12:19]), int(c[19:34]), int(c[34:49])]
    check(len(c) == 49, "%s: the counts line %r" % (path, c))
    k = 2
    check(lines[k] == "/* BLOCK NAMES AND SIZE (NI,NJ,NK) */", "%s: block heading" % path)
    k += 1
    blocks = []
    for n in range(counts[0]):
        b = lines[k]
        check(b[0:32].rstrip() == "BLOCK-%d" % (n + 1), "%s: block line %r" % (path, b))
        blocks.append((int(b[34:40]), int(b[42:48]), int(b[50:56])))
        k += 1
    check(lines[k] == "/* PATCH TYPE, NAME, NO., RANGE, DIREC, BLK NO, AND LABEL */", "%s: patch heading" % path)
    k += 1
    patches = []
    while not lines[k].startswith("/*"):
        a, b = lines[k], lines[k + 1]
        check(len(a) == 51 and a[6:8] == "  " and a[40] == " ", "%s: patch line %r" % (path, a))
        check(len(b) == 58, "%s: patch range line %r" % (path, b))
        rng = [int(b[6 * f:6 * f + 5]) for f in range(7)]
        patches.append({"type": a[0:6].rstrip(), "name": a[8:40].rstrip(), "number": int(a[41:51]),
                        "cells": rng[0:6], "dir": rng[6], "block": int(b[42:50]), "label": int(b[51:58])})
        k += 2
    check(lines[k] == "/* BLOCK TO BLOCK GLUEING INFORMATION */", "%s: glue heading" % path)
    k += 1
    glue = []
    while not lines[k].startswith("/*"):
        g = lines[k]
        check(len(g) == 53 and g[5:10] == "     " and g[33:48] == " " * 15, "%s: glue line %r" % (path, g))
        glue.append((int(g[0:5]), int(g[10:15]), [int(g[16:21]), int(g[22:27]), int(g[28:33])], int(g[48:53])))
        k += 1
    verts = []
    for n, (ci, cj, ck) in enumerate(blocks):
        check(lines[k] == "/* VERTEX CO-ORDS (X,Y,Z) FOR BLOCK %5d */" % (n + 1), "%s: vertex heading %r" % (path, lines[k]))
        k += 1
        ni, nj, nk = ci + 1, cj + 1, ck + 1
        xyz = {}
        for kk in range(1, nk + 1):
            for jj in range(1, nj + 1):
                for ii in range(1, ni + 1):
                    v = lines[k]
                    w = (len(v)) // 3
                    check(len(v) % 3 == 0 and all(v[w * a:w * a + 2] == "  " for a in range(3)),
                          "%s: vertex line %r" % (path, v))
                    xyz[(ii, jj, kk)] = tuple(float(v[w * a:w * a + w]) for a in range(3))
                    k += 1
        verts.append(((ni, nj, nk), xyz))
    check(lines[k] == "/* *** LAST LINE OF GRID FILE *** */" and k == len(lines) - 1, "%s: the last line" % path)
    cells = sum(max(ci, 1) * max(cj, 1) * max(ck, 1) for ci, cj, ck in blocks)
    nodes = sum((ci + 1) * (cj + 1) * (ck + 1) for ci, cj, ck in blocks)
    check(counts == [len(blocks), len(patches), len(glue), cells, nodes],
          "%s: the counts line says %s, the file holds %s" % (path, counts, [len(blocks), len(patches), len(glue),
                                                                          cells, nodes]))
    check([p["number"] for p in patches] == list(range(1, len(patches) + 1)), "%s: patch numbers" % path)
    for p in patches:
        b = p["block"]
        ok = 1 <= b <= len(blocks)
        if ok:
            lim = blocks[b - 1]
            ok = all(1 <= p["cells"][2 * a] <= p["cells"][2 * a + 1] <= max(lim[a], 1) for a in range(3))
        check(ok, "%s: patch %d's cells %s in block %s" % (path, p["number"], p["cells"], b))
    print("%s: %d blocks, %d patches, %d glue pairs, %d nodes" % (path, len(blocks), len(patches), len(glue), nodes))
    return {"blocks": blocks, "patches": patches, "glue": glue, "verts": verts}


def facenodes(geo, p):
    """The vertices of a patch's face: the cell range and its direction back to node indices."""
    (ni, nj, nk), xyz = geo["verts"][p["block"] - 1]
    c, d = p["cells"], p["dir"]
    lo = [c[0], c[2], c[4]]
    hi = [c[1] + 1, c[3] + 1, c[5] + 1]
    if d:
        a = (d - 1) % 3
        at = c[2 * a] + (1 if d <= 3 else 0)
        lo[a] = hi[a] = at
    return [xyz[(i, j, k)] for i in range(lo[0], hi[0] + 1) for j in range(lo[1], hi[1] + 1)
            for k in range(lo[2], hi[2] + 1)]


def geocheck(path, geo, exo):
    """Glued faces coincide; the blocks' nodes and cells are the EXODUS II file's by coordinates."""
    bynum = {p["number"]: p for p in geo["patches"]}
    for a, b, codes, n in geo["glue"]:
        pa, pb = bynum.get(a), bynum.get(b)
        if not check(pa and pb and pa["type"] == "BLKBDY" and pb["type"] == "BLKBDY",
                     "%s: glue record %d names patches %d and %d" % (path, n, a, b)):
            continue
        fa = sorted(xyzkey(v) for v in facenodes(geo, pa))
        fb = sorted(xyzkey(v) for v in facenodes(geo, pb))
        check(fa == fb, "%s: the faces of glue record %d do not coincide" % (path, n))
        check(sorted(c if c <= 3 else c - 3 for c in codes) == [1, 2, 3], "%s: glue codes %s" % (path, codes))
    subs = [("", dims, xyz) for dims, xyz in geo["verts"]]
    if exo is None:
        return
    mine = set(xyzkey(p) for _, _, xyz in subs for p in xyz.values())
    theirs = set(xyzkey(p) for p in exo.coords)
    check(mine == theirs, "%s: its nodes are not the EXODUS II file's" % path)
    cells = collections.Counter()
    for _, (ni, nj, nk), xyz in subs:
        for kk in range(1, nk):
            for jj in range(1, nj):
                for ii in range(1, ni):
                    cells[frozenset(xyzkey(xyz[(ii + a, jj + b, kk + c)]) for a in (0, 1) for b in (0, 1)
                                    for c in (0, 1))] += 1
    hexes = collections.Counter(frozenset(xyzkey(exo.coords[n - 1]) for n in ids) for t, ids in exo.elems
                                if t == "hexahedron")
    check(cells == hexes, "%s: its cells are not the EXODUS II file's hexahedra (%d here, %d there)" %
          (path, sum(cells.values()), sum(hexes.values())))


def geoexpect(geo, e):
    """--expect of the CFX-4 file: patches=N, glue=N, patch:TYPE=N (patches of a type), labels:TYPE=N
    (the labels of a type)."""
    k, _, value = e.partition("=")
    if k == "patches":
        return len(geo["patches"]), int(value)
    if k == "glue":
        return len(geo["glue"]), int(value)
    if k.startswith("patch:"):
        return sum(1 for p in geo["patches"] if p["type"] == k[6:]), int(value)
    if k.startswith("labels:"):
        return len(set(p["label"] for p in geo["patches"] if p["type"] == k[7:])), int(value)
    return None, None


# The COSIM files ------------------------------------------------------------------

# The record positions of each COSIM record's corners.
COSIMCORNERS = {"HEXA8": range(8), "TETRA4": range(4), "HEXA27": (0, 2, 6, 8, 18, 20, 24, 26),
                "TETRA10": (0, 2, 5, 9), "SHELL4": range(4), "SHELL3": range(3), "SHELL9": (0, 2, 6, 8),
                "SHELL6": (0, 2, 5), "BEAM": range(2), "BEAM3": (0, 2)}
COSIMWORDS = ("HEXA8 ", "TETRA4 ", "HEXA27 ", "TETRA10", "SHELL4 ", "SHELL3 ", "SHELL9 ", "SHELL6 ", "BEAM3 ",
              "BEAM ")
COSIMNODES = {"HEXA8": 8, "TETRA4": 4, "HEXA27": 27, "TETRA10": 10, "SHELL4": 4, "SHELL3": 3, "SHELL9": 9,
              "SHELL6": 6, "BEAM": 2, "BEAM3": 3}
# The corners of the meshio types of an EXODUS II file.
EXOCORNERS = {"hexahedron": 8, "hexahedron20": 8, "hexahedron27": 8, "tetra": 4, "tetra10": 4, "wedge": 6,
              "wedge15": 6, "pyramid": 5, "quad": 4, "quad8": 4, "quad9": 4, "triangle": 3, "triangle6": 3,
              "line": 2, "line3": 2}


def readcosim(base):
    """The structures of the .fe file (nodes by local number, elements), checked against their counts
    lines; the .geo lists, faces and edges within them; the .int records within them."""
    fe = open(base + ".fe").read().split("\n")
    if fe and fe[-1] == "":
        fe.pop()
    check(fe[0] == "/* COSIM Finite Element Data File. Generated by Hexmaker */", "%s.fe: header" % base)
    structs = {}
    k = 1
    while k < len(fe):
        check(fe[k].startswith("/*"), "%s.fe: a part comment expected at line %d: %r" % (base, k + 1, fe[k]))
        tot = fe[k + 1]
        check(tot.startswith("  Total Nodes = ") and tot.endswith(" */") and tot[26:41] == " Total Elems = ",
              "%s.fe: counts line %r" % (base, tot))
        nn, ne = int(tot[16:26]), int(tot[41:51])
        check(fe[k + 2].startswith("Structure ") and len(fe[k + 2]) == 18, "%s.fe: %r" % (base, fe[k + 2]))
        s = int(fe[k + 2][10:18])
        k += 3
        nodes, elems = {}, []
        while k < len(fe) and fe[k].startswith("node"):
            v = fe[k]
            parts = v[14:].split()
            check(len(parts) == 3, "%s.fe: node line %r" % (base, v))
            nodes[int(v[4:14])] = tuple(float(p) for p in parts)
            k += 1
        while k < len(fe) and not fe[k].startswith("/*"):
            line = fe[k]
            kw = next((w for w in COSIMWORDS if line.startswith(w)), None)
            check(kw is not None, "%s.fe: element line %r" % (base, line))
            if kw is None:
                k += 1
                continue
            key, o = kw.rstrip(), len(kw)
            check(line[o + 8] == " " and int(line[o + 9:o + 14]) == 0, "%s.fe: the I5 field of %r" % (base, line))
            local = int(line[o:o + 8])
            count = COSIMNODES[key]
            ns = []
            at = o + 14
            if key in ("HEXA27", "SHELL9", "SHELL6"):
                ns += [int(line[at + 11 * f:at + 10 + 11 * f]) for f in range(3)]
                check(len(line) == at + 32, "%s.fe: element line %r" % (base, line))
                while len(ns) < count:
                    k += 1
                    c = fe[k]
                    check(c[0:at] == " " * at and len(c) == at + 32, "%s.fe: continuation %r" % (base, c))
                    ns += [int(c[at + 11 * f:at + 10 + 11 * f]) for f in range(3)]
            else:
                ns = [int(line[at + 1 + 11 * f:at + 11 + 11 * f]) for f in range(count)]
                check(len(line) == at + 11 * count, "%s.fe: element line %r" % (base, line))
            elems.append((key, local, ns))
            k += 1
        check(len(nodes) == nn and sorted(nodes) == list(range(1, nn + 1)), "%s.fe: structure %d nodes" % (base, s))
        check(len(elems) == ne and [e[1] for e in elems] == list(range(1, ne + 1)),
              "%s.fe: structure %d has %d element records, %d counted" % (base, s, len(elems), ne))
        for key, local, ns in elems:
            check(all(1 <= n <= nn for n in ns), "%s.fe: element %d of structure %d names %s" % (base, local, s, ns))
        structs[s] = (nodes, elems)
    geo = open(base + ".geo").read().split("\n")
    if geo and geo[-1] == "":
        geo.pop()
    check(geo[0] == "/* COSIM Geo File. Generated by Hexmaker.*/", "%s.geo: header" % base)
    s = None
    topo = collections.Counter()
    for line in geo[1:]:
        if line.startswith("Structure "):
            s = int(line[10:18])
            continue
        if line.startswith("/*") or s not in structs:
            continue
        nn, ne = len(structs[s][0]), len(structs[s][1])
        head = line[0:12].strip().split(" ")[0] if line[0] != " " else ""
        if head:
            topo[head] += 1
            last = head
        if last in ("BodyElement", "FaceElement", "LineElement"):
            vals = [int(line[12 + 10 * f:22 + 10 * f]) for f in range((len(line) - 12) // 10)]
            check(all(1 <= v <= ne for v in (vals[1:] if head else vals)), "%s.geo: list line %r" % (base, line))
        elif last == "FaceElFace":
            start = 18
            pairs = [(int(line[start + 12 * f:start + 10 + 12 * f]), int(line[start + 11 + 12 * f]))
                     for f in range((len(line) - start) // 12)]
            check(pairs and all(1 <= e <= ne and 0 <= f <= 5 for e, f in pairs), "%s.geo: %r" % (base, line))
        elif last in ("FaceNode", "EdgeNode"):
            vals = [int(line[8 + 10 * f:18 + 10 * f]) if not (head == "EdgeNode" and f == 0) else 0
                    for f in range((len(line) - 8) // 10)]
            vals = vals[1:] if head else vals
            check(all(1 <= v <= nn for v in vals), "%s.geo: node line %r" % (base, line))
        elif last == "EdgeElSide":
            groups = [[int(line[18 + 30 * f + 9 * q:27 + 30 * f + 9 * q]) for q in range(3)]
                      for f in range((len(line) - 18) // 30)]
            check(groups and all(1 <= g[0] <= ne and 1 <= g[1] <= nn and 1 <= g[2] <= nn for g in groups),
                  "%s.geo: %r" % (base, line))
        elif last == "VertexNode":
            check(1 <= int(line[21:31]) <= nn, "%s.geo: %r" % (base, line))
    ints = open(base + ".int").read().split("\n")
    if ints and ints[-1] == "":
        ints.pop()
    check(ints[0] == "/* COSIM Finite Element Data File. Generated by Hexmaker */", "%s.int: header" % base)
    shared = 0
    for line in ints[1:]:
        check(line.startswith("NodeNoToNodeNo "), "%s.int: %r" % (base, line))
        vals = [int(line[15 + 10 * f:25 + 10 * f]) for f in range((len(line) - 15) // 10)]
        pts = []
        for q in range(0, len(vals) - 1, 2):
            st, l = vals[q], vals[q + 1]
            if check(st in structs and l in structs[st][0], "%s.int: (%d, %d)" % (base, st, l)):
                pts.append(xyzkey(structs[st][0][l]))
        check(len(set(pts)) == 1, "%s.int: %r joins different places" % (base, line))
        shared += 1
    print("%s: %d structures, %d nodes, %d elements, %d shared nodes, topology %s" %
          (base, len(structs), sum(len(v[0]) for v in structs.values()),
           sum(len(v[1]) for v in structs.values()), shared, dict(topo)))
    return structs, topo, shared


def cosimsameas(base, structs, exo):
    """The COSIM elements whose corners are those of no element of the EXODUS II file, and the EXODUS II
    elements that have no COSIM record."""
    mine = collections.Counter()
    for nodes, elems in structs.values():
        for key, local, ns in elems:
            mine[frozenset(xyzkey(nodes[ns[p]]) for p in COSIMCORNERS[key])] += 1
    theirs = collections.Counter(frozenset(xyzkey(exo.coords[n - 1]) for n in ids[:EXOCORNERS.get(t, len(ids))])
                                 for t, ids in exo.elems)
    return sum((mine - theirs).values()), sum((theirs - mine).values())


# Comparisons -----------------------------------------------------------------


def close(a, b):
    return abs(a - b) <= 1e-8 * max(1.0, abs(a), abs(b))


def sameas(path, nodes, elems, exo):
    check(len(nodes) == len(exo.coords), "%s: %d nodes, the EXODUS II file %d" % (path, len(nodes), len(exo.coords)))
    for n, xyz in nodes.items():
        if n < 1 or n > len(exo.coords):
            fail("%s: node %d is not in the EXODUS II file" % (path, n))
            continue
        if not all(close(a, b) for a, b in zip(xyz, exo.coords[n - 1])):
            fail("%s: node %d at %s, in the EXODUS II file at %s" % (path, n, xyz, exo.coords[n - 1]))
    mine = collections.Counter(frozenset(ids) for _, ids in elems)
    theirs = collections.Counter(frozenset(ids) for _, ids in exo.elems)
    check(mine == theirs, "%s: its elements' nodes are not the EXODUS II file's (%s only here, %s only there)" %
          (path, list(mine - theirs)[:3], list(theirs - mine)[:3]))


def main(argv):
    expects = []
    files = []
    k = 0
    while k < len(argv):
        if argv[k] == "--expect":
            expects.append(argv[k + 1])
            k += 2
        elif argv[k].startswith("--expect="):
            expects.append(argv[k][9:])
            k += 1
        else:
            files.append(argv[k])
            k += 1
    exos = [readexo(f) for f in files if f.endswith(".exo")]
    exo = exos[0] if exos else None
    for f in files:
        if f.endswith(".neu"):
            nodes, elems = readneu(f)
            if exo is not None:
                sameas(f, nodes, elems, exo)
    for f in files:
        if f.endswith(".igs"):
            nodes, elems = readigs(f)
            if exo is not None:
                sameas(f, nodes, elems, exo)
    for f in files:
        if f.endswith(".grd"):
            g = readgrd(f)
            blocked = readbcf(f[:-4] + ".bcf")
            subs = grdsameas(f, g, blocked, exo) if exo is not None else grdnodes(g)
            rest = []
            for e in expects:
                got, want = grdexpect(g, blocked, subs, e)
                if got is None:
                    rest.append(e)
                else:
                    check(got == want, "%s: %s, %s found" % (f, e, got))
            expects = rest
    for f in files:
        if f.endswith(".geo") and not os.path.exists(f[:-4] + ".fe"):
            geo = readgeo(f)
            geocheck(f, geo, exo)
            rest = []
            for e in expects:
                got, want = geoexpect(geo, e)
                if got is None:
                    rest.append(e)
                else:
                    check(got == want, "%s: %s, %s found" % (f, e, got))
            expects = rest
    for f in files:
        if f.endswith(".fe"):
            structs, topo, shared = readcosim(f[:-3])
            extra, missing = cosimsameas(f[:-3], structs, exo) if exo is not None else (0, 0)
            want = {"cosim-extra": 0, "cosim-missing": 0}
            for e in expects:
                k, _, v = e.partition("=")
                if k in want:
                    want[k] = int(v)
            if exo is not None:
                check(extra == want["cosim-extra"], "%s: %d COSIM elements are no element of the EXODUS II file" %
                      (f, extra))
                check(missing == want["cosim-missing"], "%s: %d EXODUS II elements have no COSIM record" %
                      (f, missing))
            rest = []
            for e in expects:
                k, _, v = e.partition("=")
                if k in want:
                    pass
                elif k == "structures":
                    check(len(structs) == int(v), "%s: %d structures" % (f, len(structs)))
                elif k == "shared":
                    check(shared == int(v), "%s: %d shared nodes" % (f, shared))
                elif k.startswith("records:"):
                    n = sum(1 for _, el in structs.values() for t, _, _ in el if t == k[8:])
                    check(n == int(v), "%s: %d %s records" % (f, n, k[8:]))
                elif k.startswith("topo:"):
                    check(topo[k[5:]] == int(v), "%s: %d %s records" % (f, topo[k[5:]], k[5:]))
                else:
                    rest.append(e)
            expects = rest
    for e in expects:
        key, _, value = e.partition("=")
        value = float(value) if key.startswith("sideat:") else int(value)
        if exo is None:
            fail("no EXODUS II file for %s" % e)
            continue
        if key == "nodes":
            got = len(exo.coords)
        elif key == "elements":
            got = len(exo.elems)
        elif key.startswith("nodeset:"):
            got = len(exo.nodesets.get(key[8:], []))
        elif key.startswith("sideset:"):
            got = exo.sidesets.get(key[8:], 0)
        elif key.startswith("sideat:"):
            # sideat:NAME:AXIS=V: every node of every side of the set lies at V.
            name, _, axis = key[7:].rpartition(":")
            a = "xyz".index(axis)
            pts = [exo.coords[n - 1][a] for side in exo.sidenodes.get(name, []) for n in side]
            check(pts and all(close(p, value) for p in pts),
                  "%s: the sides of %s are not all at %s = %s" % (exo.path, name, axis, value))
            continue
        elif key.startswith("type:"):
            got = sum(1 for t, _ in exo.elems if t == key[5:])
        else:
            fail("unknown figure " + key)
            continue
        check(got == value, "%s: %s is %d, %d expected" % (exo.path, key, got, value))
    print("%d difference(s)" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
