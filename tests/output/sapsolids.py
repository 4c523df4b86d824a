#!/usr/bin/python3
"""Checks that every solid of a SAP2000 IGES file is of one handedness: read
by the IGES rules (the parameter section's entities, 134 a node, 136 a
finite element whose nodes are the directory pointers of its node
entities), each linear solid (LSO), wedge (LSOW) and tetrahedron (LSOT)
has its first face's normal by the right-hand rule pointing into it, to its
opposite face, as the bricks have it. A brick with repeated corners is
judged at a corner that keeps its three edges.

  sapsolids.py FILE [--wedges N] [--bricks N] [--tetras N]

With a count, the file holds that many of the kind. Exit status 1 with a
line for each solid turned the other way.
"""
import argparse
import sys


def entities(path):
    """The parameter entities of the file: (directory pointer, fields)."""
    text = {}
    for line in open(path, encoding="latin-1"):
        if len(line) >= 73 and line[72] == "P":
            de = int(line[64:72])
            text[de] = text.get(de, "") + line[:64]
    out = []
    for de, t in sorted(text.items()):
        body = t.split(";")[0]
        out.append((de, [f.strip() for f in body.split(",")]))
    return out


def real(s):
    return float(s.replace("D", "E"))


def side(a, b, c, d):
    u = [b[k] - a[k] for k in range(3)]
    v = [c[k] - a[k] for k in range(3)]
    w = [d[k] - a[k] for k in range(3)]
    return w[0] * (u[1] * v[2] - u[2] * v[1]) + w[1] * (u[2] * v[0] - u[0] * v[2]) + w[2] * (u[0] * v[1] - u[1] * v[0])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("file")
    ap.add_argument("--wedges", type=int)
    ap.add_argument("--bricks", type=int)
    ap.add_argument("--tetras", type=int)
    a = ap.parse_args()
    nodes, solids = {}, []
    for de, f in entities(a.file):
        if f[0] == "134":
            nodes[de] = (real(f[1]), real(f[2]), real(f[3]))
        elif f[0] == "136":
            n = int(f[2])
            solids.append((de, f[-1], [int(p) for p in f[3:3 + n]]))
    problems, counts = [], {"LSO": 0, "LSOW": 0, "LSOT": 0}
    for de, name, ptrs in solids:
        kind = name[name.index("H") + 1:] if "H" in name else name
        if kind not in counts:
            continue
        counts[kind] += 1
        try:
            x = [nodes[p] for p in ptrs]
        except KeyError:
            problems.append(f"{kind} at {de}: a node pointer names no node")
            continue
        if kind == "LSO":
            # A corner whose three edges (along the bottom, along the
            # bottom the other way, up) reach three other places.
            corners = [(0, 1, 3, 4), (1, 2, 0, 5), (2, 3, 1, 6), (3, 0, 2, 7)]
            s = 0.0
            for o, p, q, r in corners:
                if len({ptrs[o], ptrs[p], ptrs[q], ptrs[r]}) == 4:
                    s = side(x[o], x[p], x[q], x[r])
                    if s != 0.0:
                        break
        else:
            s = side(x[0], x[1], x[2], x[3])
        if s <= 0.0:
            problems.append(f"{kind} at {de} (nodes {ptrs}): its first face's normal points out of it ({s:.6g})")
    for kind, want in (("LSOW", a.wedges), ("LSO", a.bricks), ("LSOT", a.tetras)):
        if want is not None and counts[kind] != want:
            problems.append(f"{counts[kind]} {kind} entities, not {want}")
    if not solids:
        problems.append("no solid read")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
