"""The soundness of a mesh of shells that hx makes itself (a lattice, a
quad region): read from an ABAQUS deck (its S3 and S4 elements) or an
LS-DYNA keyword deck (*ELEMENT_SHELL, a triangle's fourth node its third),
it must have no two nodes at one place, no edge held by more than two
shells, no two shells beside each other that run their edge the same way
or face away from each other (a fold), and, where the number of its
boundary loops is known, that many loops of edges held by one shell: a
crack is a loop of its own.

  shellmesh.py DECK [--loops N]

Prints the first fault and exits 1; exits 0 on a sound mesh.
"""
import math
import re
import sys


def read(path):
    """(nodes {id: (x, y, z)}, shells [(id, [node ids])]) of the deck."""
    nodes, shells = {}, []
    text = open(path, errors="replace").read()
    keyword = re.search(r"^\*KEYWORD", text, re.M | re.I) is not None
    section = None
    for line in text.split("\n"):
        if line.startswith("**") or line.startswith("$"):
            continue
        if line.startswith("*"):
            key = line.upper().strip()
            if keyword:
                section = "node" if key == "*NODE" else "shell" if key == "*ELEMENT_SHELL" else None
            else:
                section = "node" if key.startswith("*NODE") and "OUTPUT" not in key and "PRINT" not in key \
                    else "shell" if key.startswith("*ELEMENT") and re.search(r"TYPE=S[34]R?\b", key) else None
            continue
        if section is None or not line.strip():
            continue
        if keyword:
            if section == "node":
                f = [line[0:8], line[8:24], line[24:40], line[40:56]] if "," not in line else line.split(",")[:4]
            else:
                f = [line[i:i + 8] for i in range(0, 80, 8)] if "," not in line else line.split(",")
        else:
            f = line.split(",")
        try:
            if section == "node":
                nodes[int(f[0])] = tuple(float(v) for v in f[1:4])
            else:
                ids = [int(v) for v in f[2:6] if v.strip()] if keyword else [int(v) for v in f[1:5] if v.strip()]
                if keyword and len(ids) == 4 and ids[2] == ids[3]:
                    ids = ids[:3]
                shells.append((int(f[0]), ids))
        except (ValueError, IndexError):
            pass
    return nodes, shells


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def normal(p):
    """Newell's normal of a polygon (twice its area vector)."""
    n = [0.0, 0.0, 0.0]
    for k in range(len(p)):
        a, b = p[k], p[(k + 1) % len(p)]
        n[0] += (a[1] - b[1]) * (a[2] + b[2])
        n[1] += (a[2] - b[2]) * (a[0] + b[0])
        n[2] += (a[0] - b[0]) * (a[1] + b[1])
    return n


def fault(nodes, shells, loops=None):
    """The first fault of the mesh, or None."""
    used = sorted({v for _, q in shells for v in q})
    missing = [v for v in used if v not in nodes]
    if missing:
        return f"a shell holds node {missing[0]}, which the deck does not define"
    if not shells:
        return None
    pts = [nodes[v] for v in used]
    size = max(max(c) - min(c) for c in zip(*pts)) or 1.0
    shortest = math.inf
    edges = {}
    for n, q in shells:
        if len(set(q)) != len(q):
            return f"shell {n} holds one node twice"
        for k in range(len(q)):
            a, b = q[k], q[(k + 1) % len(q)]
            shortest = min(shortest, math.dist(nodes[a], nodes[b]))
            edges.setdefault((min(a, b), max(a, b)), []).append((n, a < b))
    # Two nodes at one place: closer than a thousandth of the shortest edge
    # (and than 1e-7 of the model), found through a grid of that cell.
    tol = min(1e-7 * size, 1e-3 * shortest)
    if tol > 0:
        grid = {}
        for v, p in zip(used, pts):
            key = tuple(math.floor(c / tol) for c in p)
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    for dz in (-1, 0, 1):
                        for w in grid.get((key[0] + dx, key[1] + dy, key[2] + dz), ()):
                            if math.dist(nodes[w], p) <= tol:
                                return f"nodes {w} and {v} lie at one place"
            grid.setdefault(key, []).append(v)
    else:
        return "two nodes of one edge lie at one place"
    nrm = {n: normal([nodes[v] for v in q]) for n, q in shells}
    for (a, b), held in edges.items():
        if len(held) > 2:
            return f"edge {a}-{b} is held by {len(held)} shells"
        if len(held) == 2:
            (s, fa), (t, fb) = held
            if fa == fb:
                return f"shells {s} and {t} run their edge {a}-{b} the same way"
            if sum(x * y for x, y in zip(nrm[s], nrm[t])) <= 0:
                return f"shells {s} and {t} fold over at their edge {a}-{b}"
    if loops is not None:
        # A piece of the mesh of b boundary loops (a disc with b - 1 holes)
        # has the Euler characteristic 2 - b: a crack counts as a hole,
        # whether or not it reaches the border, and a region in two pieces
        # as two loops.
        up = {}

        def root(v):
            while up.get(v, v) != v:
                up[v] = up.get(up[v], up[v])
                v = up[v]
            return v

        for a, b in edges:
            ra, rb = root(a), root(b)
            if ra != rb:
                up[ra] = rb
        chi = {}
        for v in used:
            chi[root(v)] = chi.get(root(v), 0) + 1
        for a, _ in edges:
            chi[root(a)] -= 1
        for _, q in shells:
            chi[root(q[0])] += 1
        found = sum(2 - c for c in chi.values())
        if found != loops:
            return f"{found} loops of edges held by one shell, where the region has {loops}"
    return None


def main():
    args = sys.argv[1:]
    loops = None
    if len(args) == 3 and args[1] == "--loops":
        loops = int(args[2])
    elif len(args) != 1:
        print(__doc__)
        return 2
    nodes, shells = read(args[0])
    why = fault(nodes, shells, loops)
    if why:
        print(why)
        return 1
    print(f"{len(shells)} shells sound")
    return 0


if __name__ == "__main__":
    sys.exit(main())
