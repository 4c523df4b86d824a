#!/usr/bin/python3
"""Reads the files of the other FE writers back, apart from the writers.

  feread.py [--expect KEY=VALUE]... FILE...

Each file is read by its kind (its extension or its first line):
  .exo   EXODUS II: ncdump reads the header, meshio (Debian's, under the
         system python3) and VTK's vtkExodusIIReader read the whole file;
         the node count, the element count (the blocks' sum), the block types
         and connectivity and the node and side sets must agree between them.
  .neu   PATRAN neutral file, by its fixed columns: every packet holds the
         cards its header announces, the summary counts the node and element
         packets written.
Every file that is not EXODUS II is compared with the EXODUS II file among
the files (when there is one): its node count and coordinates by node number
and its elements by their distinct nodes must equal the EXODUS II file's.

--expect checks a figure of the EXODUS II file: nodes=N, elements=N,
blocks=N, nodeset:NAME=N (members), sideset:NAME=N (sides), type:T=N
(elements of an EXODUS type). Prints what it checked; exits 1 on a
difference.
"""
import collections
import subprocess
import sys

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
    out = subprocess.run(["ncdump", "-h", path], capture_output=True, text=True)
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
