#!/usr/bin/env python3
"""Checks an LS-DYNA keyword deck of hexahedra for the benchmarks: counts the
nodes and solids, the largest distance of the nodes near the unit sphere from
it (with --sphere), and the smallest element volume (24 tetrahedra over the
face centres and the centroid).

  deckcheck.py DECK [--nodes N] [--solids M] [--sphere] [--sample K]

With --sample K (for decks of millions of elements) the deck is read twice
without keeping it: the volume is that of every K-th solid, the sphere not
checked. Prints the figures; with the expected counts, a count that differs, an
element that is not the right way round or (with --sphere) an outer node
further than 1e-6 from the sphere prints WRONG and ends with status 1."""
import sys


def read(path):
    nodes, solids, key = {}, [], ""
    with open(path) as f:
        for line in f:
            if line.startswith("$"):
                continue
            if line.startswith("*"):
                key = line.strip()
                continue
            parts = [p for p in line.replace(",", " ").split()]
            if key == "*NODE" and len(parts) >= 4:
                nodes[int(parts[0])] = tuple(float(v) for v in parts[1:4])
            elif key == "*ELEMENT_SOLID" and len(parts) >= 10:
                solids.append([int(v) for v in parts[2:10]])
    return nodes, solids


FACES = ((0, 3, 2, 1), (4, 5, 6, 7), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7))


def volume(p):
    c = [sum(q[a] for q in p) / 8 for a in range(3)]
    v = 0.0
    for f in FACES:
        fc = [sum(p[k][a] for k in f) / 4 for a in range(3)]
        for i in range(4):
            a, b = p[f[i]], p[f[(i + 1) % 4]]
            u = [a[k] - c[k] for k in range(3)]
            w = [b[k] - c[k] for k in range(3)]
            t = [fc[k] - c[k] for k in range(3)]
            cr = (u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0])
            v += (t[0] * cr[0] + t[1] * cr[1] + t[2] * cr[2]) / 6
    return v


def readsampled(path, k):
    """Counts the nodes and solids; keeps every k-th solid and its nodes."""
    count = {"*NODE": 0, "*ELEMENT_SOLID": 0}
    kept, want = [], set()
    key = ""
    with open(path) as f:
        for line in f:
            c = line[0]
            if c == "$":
                continue
            if c == "*":
                key = line.strip()
                continue
            if key in count:
                count[key] += 1
                if key == "*ELEMENT_SOLID" and count[key] % k == 1 % k:
                    e = [int(v) for v in line.replace(",", " ").split()[2:10]]
                    kept.append(e)
                    want.update(e)
    nodes, key = {}, ""
    with open(path) as f:
        for line in f:
            c = line[0]
            if c == "$":
                continue
            if c == "*":
                key = line.strip()
                continue
            if key == "*NODE":
                parts = line.replace(",", " ").split()
                i = int(parts[0])
                if i in want:
                    nodes[i] = tuple(float(v) for v in parts[1:4])
    return nodes, kept, count["*NODE"], count["*ELEMENT_SOLID"]


def option(name):
    if name in sys.argv:
        return int(sys.argv[sys.argv.index(name) + 1])
    return None


def main():
    sample = option("--sample")
    if sample:
        nodes, solids, nnodes, nsolids = readsampled(sys.argv[1], sample)
    else:
        nodes, solids = read(sys.argv[1])
        nnodes, nsolids = len(nodes), len(solids)
    out = "%d nodes, %d solids" % (nnodes, nsolids)
    wrong = []
    for name, have in (("--nodes", nnodes), ("--solids", nsolids)):
        want = option(name)
        if want is not None and want != have:
            wrong.append("%d %s, not %d" % (have, name[2:], want))
    if any(n not in nodes for e in solids for n in e):
        wrong.append("a solid names a node that is not in the deck")
        solids = []
    vmin = min((volume([nodes[n] for n in e]) for e in solids), default=0.0)
    out += ", smallest volume %.3g" % vmin
    if sample:
        out += " (of every %d-th solid)" % sample
    if not vmin > 0:
        wrong.append("an element is not the right way round")
    if "--sphere" in sys.argv and not sample:
        dev = max((abs((x * x + y * y + z * z) ** 0.5 - 1) for x, y, z in nodes.values()
                   if (x * x + y * y + z * z) ** 0.5 > 0.999), default=0.0)
        out += ", outer nodes within %.2g of the sphere" % dev
        if not dev < 1e-6:
            wrong.append("outer nodes %.2g off the sphere" % dev)
    if wrong:
        out += "; WRONG: " + "; ".join(wrong)
    print(out)
    sys.exit(1 if wrong else 0)


main()
