"""The soundness of a mesh of shells that hx makes itself (a lattice, a
quad region): read from an ABAQUS deck (its S3 and S4 elements) or an
LS-DYNA keyword deck (*ELEMENT_SHELL, a triangle's fourth node its third),
it must have no node that none of its shells and beams holds (where it
holds no element of another kind), no two nodes at one place, no edge
held by more than two shells, no two shells beside each other that run
their edge the same way or face away from each other (a fold), and, where
the number of its boundary loops is known, that many loops of edges held
by one shell: a crack is a loop of its own.

With the surface the shells lie on, each shell's corners are measured about
its normal there, as the quad checker (tests/quadmesh/quadmeshcheck.py)
measures them: every shell turning one way about it, no corner within half
a degree of straight.

With the outline of the region the shells cover, no point of it may lie
under a shell farther than a reach R from the shells' border (the shells
reach over the region's outside there: a notch of it, narrower than their
cells, or a corner of it turned in); with the region's box, every node of
the deck lies in it.

  shellmesh.py DECK [--loops N] [--surface plane NX NY NZ | cylinder R [X Y Z AX AY AZ] |
                                 sphere R | cone X Y Z AX AY AZ R DEG]
                    [--outline R,X1,Y1,Z1,...] [--box X0,Y0,Z0,X1,Y1,Z1]

(the cylinder's axis the z axis, or AX AY AZ through X Y Z, the sphere's
centre the origin, the cone's as "sd n cone" gives it). Prints the first
fault and exits 1; exits 0 on a sound mesh.
"""
import math
import re
import sys


def read(path):
    """(nodes {id: (x, y, z)}, shells [(id, [node ids])], held) of the deck:
    held the nodes that its shells and beams hold, or None where it holds
    elements of other kinds, whose nodes are not read here."""
    nodes, shells, held = {}, [], set()
    text = open(path, errors="replace").read()
    keyword = re.search(r"^\*KEYWORD", text, re.M | re.I) is not None
    section = None
    for line in text.split("\n"):
        if line.startswith("**") or line.startswith("$"):
            continue
        if line.startswith("*"):
            key = line.upper().strip()
            if keyword:
                section = "node" if key == "*NODE" else "shell" if key == "*ELEMENT_SHELL" else \
                    "beam" if key == "*ELEMENT_BEAM" else "other" if key.startswith("*ELEMENT") else None
            elif key.startswith("*NODE"):
                section = "node" if "OUTPUT" not in key and "PRINT" not in key else None
            elif key.startswith("*ELEMENT") and "OUTPUT" not in key:
                section = "shell" if re.search(r"TYPE=S[34]R?\b", key) else \
                    "beam" if re.search(r"TYPE=(B[23][123]|T[23]D2)\b", key) else "other"
            else:
                section = None
            if section == "other":
                held = None
            continue
        if section is None or section == "other" or not line.strip():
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
            elif section == "beam":
                # A keyword beam's third node orients it (0: none).
                ids = [int(v) for v in (f[2:5] if keyword else f[1:]) if v.strip()]
                if held is not None:
                    held.update(v for v in ids if v > 0)
            else:
                ids = [int(v) for v in f[2:6] if v.strip()] if keyword else [int(v) for v in f[1:5] if v.strip()]
                if keyword and len(ids) == 4 and ids[2] == ids[3]:
                    ids = ids[:3]
                shells.append((int(f[0]), ids))
                if held is not None:
                    held.update(ids)
        except (ValueError, IndexError):
            pass
    return nodes, shells, held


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


# A corner within this of a straight one (half a degree) is none.
STRAIGHT = math.sin(math.radians(0.5))


def surfacenormal(surface):
    """The normal at a point of the surface given by its words, or None."""
    if not surface:
        return None
    kind, v = surface[0], [float(x) for x in surface[1:]]

    def unit(a):
        size = math.sqrt(sum(c * c for c in a)) or 1.0
        return [c / size for c in a]

    if kind == "plane":
        n = unit(v[:3])
        return lambda p: n
    if kind == "cylinder":
        o, a = (v[1:4], unit(v[4:7])) if len(v) == 7 else ([0.0, 0.0, 0.0], [0.0, 0.0, 1.0])

        def cylinder(p):
            w = sub(p, o)
            h = sum(x * y for x, y in zip(w, a))
            return unit([w[d] - h * a[d] for d in range(3)])
        return cylinder
    if kind == "sphere":
        return unit
    if kind == "cone":
        o, a = v[0:3], unit(v[3:6])
        phi = math.radians(abs(v[7]))
        apex = [o[d] - a[d] * v[6] / math.tan(math.radians(v[7])) for d in range(3)]

        def cone(p):
            # The program's: the part of the axis across the surface,
            # towards the axis on the nappe the axis points into.
            w = sub(p, apex)
            h = sum(x * y for x, y in zip(w, a))
            rad = unit([w[d] - h * a[d] for d in range(3)])
            side = 1.0 if h > 0 else -1.0
            return [math.sin(phi) * a[d] - side * math.cos(phi) * rad[d] for d in range(3)]
        return cone
    raise ValueError(f"no surface {kind}")


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def segdist(p, a, b):
    d = sub(b, a)
    l2 = sum(x * x for x in d)
    t = max(0.0, min(1.0, sum(x * y for x, y in zip(sub(p, a), d)) / l2)) if l2 > 0 else 0.0
    return math.dist(p, (a[0] + t * d[0], a[1] + t * d[1], a[2] + t * d[2]))


def covered(nodes, shells, points, reach):
    """The first of the points (a region's outline) that lies inside a shell
    and farther than reach from the border of the shells (the edges held by
    one shell): the shells reach over the region's outside there. A point
    is inside a shell when it lies within the shell's size of its plane and
    inside its corners seen along its normal."""
    edges = {}
    for _, q in shells:
        for k in range(len(q)):
            a, b = q[k], q[(k + 1) % len(q)]
            edges[(min(a, b), max(a, b))] = edges.get((min(a, b), max(a, b)), 0) + 1
    border = [(nodes[a], nodes[b]) for (a, b), n in edges.items() if n == 1]
    # The shells by the cells of a grid their boxes touch.
    boxes = []
    for n, q in shells:
        c = [nodes[v] for v in q]
        boxes.append(([min(x) for x in zip(*c)], [max(x) for x in zip(*c)], n, c))
    if not boxes:
        return None
    cell = sorted(max(h[d] - l[d] for d in range(3)) for l, h, _, _ in boxes)[len(boxes) // 2] or 1.0
    grid = {}
    for i, (lo, hi, _, _) in enumerate(boxes):
        rng = [range(math.floor(lo[d] / cell), math.floor(hi[d] / cell) + 1) for d in range(3)]
        if len(rng[0]) * len(rng[1]) * len(rng[2]) > 1000:
            continue
        for x in rng[0]:
            for y in rng[1]:
                for z in rng[2]:
                    grid.setdefault((x, y, z), []).append(i)
    for p in points:
        for i in grid.get(tuple(math.floor(p[d] / cell) for d in range(3)), ()):
            lo, hi, n, c = boxes[i]
            nrm = normal(c)
            size = math.sqrt(sum(x * x for x in nrm))
            if size == 0:
                continue
            nrm = [x / size for x in nrm]
            ext = max(math.dist(a, b) for a in c for b in c)
            if abs(sum(x * y for x, y in zip(sub(p, c[0]), nrm))) > ext:
                continue
            turns = [sum(x * y for x, y in zip(cross(sub(c[(k + 1) % len(c)], c[k]), sub(p, c[k])), nrm)) > 0
                     for k in range(len(c))]
            if not all(turns):
                continue
            near = min((segdist(p, a, b) for a, b in border), default=math.inf)
            if near > reach:
                return f"point {p[0]:g} {p[1]:g} {p[2]:g} of the region's outline lies under shell {n}, " \
                       f"{near:g} from the shells' border: they reach past the region"
            break
    return None


def fault(nodes, shells, loops=None, surface=None, outline=None, box=None, held=None):
    """The first fault of the mesh, or None. With held (the nodes its
    elements hold), every node of the deck is held by one; with outline
    (reach, points), no point of the region's outline may lie under the
    shells farther than reach from their border; with box (lo, hi), every
    node of the deck lies in the box."""
    if held is not None:
        free = sorted(v for v in nodes if v not in held)
        if free:
            p = nodes[free[0]]
            return f"{len(free)} of {len(nodes)} nodes are held by no element " \
                   f"(node {free[0]} at {p[0]:g} {p[1]:g} {p[2]:g} first)"
    if box is not None:
        lo, hi = box
        for v, p in nodes.items():
            if any(p[d] < lo[d] or p[d] > hi[d] for d in range(3)):
                return f"node {v} at {p[0]:g} {p[1]:g} {p[2]:g} lies beyond the region's box"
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
    along = surfacenormal(surface)
    if along is not None:
        turns = set()
        for n, q in shells:
            c = [nodes[v] for v in q]
            worst = 2.0
            for k in range(len(c)):
                a, b = sub(c[(k + 1) % len(c)], c[k]), sub(c[k - 1], c[k])
                la, lb = math.dist(a, (0, 0, 0)), math.dist(b, (0, 0, 0))
                sine = sum(x * y for x, y in zip(cross(a, b), along(c[k]))) / (la * lb)
                if sum(x * y for x, y in zip(a, b)) < 0 and abs(sine) <= STRAIGHT:
                    return f"shell {n} has a corner within half a degree of straight at node {q[k]} about the surface's normal"
                worst = min(worst, sine)
            if worst == 0:
                return f"shell {n} has a corner of no turn about the surface's normal"
            turns.add(worst > 0)
            if len(turns) > 1:
                return f"shell {n} turns the other way about the surface's normal from the shells before it"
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
    if outline is not None:
        return covered(nodes, shells, outline[1], outline[0])
    return None


def surfacecount(words):
    """How many numbers follow the surface's kind at words[0]: a cylinder's
    radius, or its radius, a point of its axis and the axis."""
    def numbers(k):
        try:
            [float(w) for w in words[1:1 + k]]
        except ValueError:
            return False
        return len(words) > k
    if words[0] == "cylinder":
        return 7 if numbers(7) else 1
    return {"plane": 3, "sphere": 1, "cone": 8}.get(words[0], 0)


def main():
    args = sys.argv[1:]
    loops, surface, outline, box = None, None, None, None
    if not args:
        print(__doc__)
        return 2
    deck, args = args[0], args[1:]
    while args:
        if args[0] == "--loops" and len(args) > 1:
            loops, args = int(args[1]), args[2:]
        elif args[0] == "--outline" and len(args) > 1:
            v = [float(x) for x in args[1].split(",")]
            outline, args = (v[0], [tuple(v[k:k + 3]) for k in range(1, len(v) - 2, 3)]), args[2:]
        elif args[0] == "--box" and len(args) > 1:
            v = [float(x) for x in args[1].split(",")]
            box, args = (v[:3], v[3:6]), args[2:]
        elif args[0] == "--surface" and len(args) > 1:
            count = surfacecount(args[1:])
            surface, args = args[1:2 + count], args[2 + count:]
        else:
            print(__doc__)
            return 2
    nodes, shells, held = read(deck)
    why = fault(nodes, shells, loops, surface, outline, box, held)
    if why:
        print(why)
        return 1
    print(f"{len(shells)} shells sound")
    return 0


if __name__ == "__main__":
    sys.exit(main())
