"""Reads an ABAQUS deck of quad-mesher shells with meshio and checks the
mesh as a region of a surface:

    quadmeshcheck.py DECK --area A [--areatol T] --outline N [--holes n1 n2 ...]
                     [--plane [NX NY NZ [X Y Z]] | --cylinder R [X Y Z AX AY AZ] | --sphere R [X Y Z] |
                      --cone X Y Z AX AY AZ R DEG] [--unrolled]
                     [--withnormal] [--lines] [--border [L]]
                     [--offsurface k1 k2 ...] [--surftol S] [--minjac J] [--minarea F]

- every quadrilateral's scaled Jacobian (at each corner, about the surface
  normal there) is positive, all elements turning one way (with
  --withnormal: the way of the normal, counterclockwise about it), and no
  corner lies within half a degree of 180, about the normal or in the
  element's own plane (a quad's the cross product of its diagonals, the
  plane a shell is given: a quad that is a triangle with a node on a side
  fails as a folded one does, as the quad mesher refuses it);
- no edge is shared by more than two elements, and every edge shared by two
  runs opposite ways in them;
- the boundary edges are exactly the loops of the region: nodes 1..N in
  order (the outline) and one loop of each of the hole lengths given
  (--outline 0: shells that need not share their boundary nodes, as a
  lattice's, whose boundary is not checked; with --border [L], the edges
  held by one element must be L closed loops all the same (one by
  default, one a region), every node of them on two: an inner edge held by
  one element, a crack between elements that do not share their nodes
  there, breaks them);
- the elements' area is within T (default 1e-3) of A, relative; with
  --unrolled, the area each element covers on the surface: on a cylinder
  or a cone laid out on its development (its corners at their places
  there, each side turning the short way round the axis as its chord
  does: an element that winds round the axis, a side of it a chord
  across more than half the turn, fails), on a sphere its polygon of
  great-circle sides; the outline's own area (unrolled, or its polygon of
  great circles on the sphere) however coarse the quads, where the flat
  quads under its arcs lose or gain with their size;
- every node lies on the surface (the plane z = 0, or the plane of the normal
  NX NY NZ given after --plane through the origin or through X Y Z given
  after it, the cylinder of radius R
  about the z axis or about the axis AX AY AZ through X Y Z, the sphere of radius R about the origin or
  about X Y Z, the cone of
  "sd n cone X Y Z AX AY AZ R DEG": radius R across its axis AX AY AZ at
  X Y Z, half-angle DEG degrees, both its nappes) within 1e-6 of
  the mesh's size (S with --surftol: a region far from the cylinder's axis
  against its width, whose nodes the deck's figures round by more), but for
  the nodes given by --offsurface (outline points given beside the surface,
  which the deck keeps where they were given);
- no two nodes coincide (all were merged), and every node is held by an
  element (a beam's with --lines);
- with --minjac, no element's smallest scaled Jacobian is below J (a
  mesh that holds no sliver by its making: a lattice's crossings beside
  its nodes within a share of an edge are those nodes); with --minarea, no
  element's area is below F of the median element's (no sliver of a node
  kept beside another, whatever its corners);
- with --lines, the deck's two-node elements (a lattice's beams) are left
  out; else any element but a shell fails.

A deck of several parts holds a *NODE card for each, of which meshio keeps
the last: the cards are joined into one first.

It prints the counts, the smallest scaled Jacobian and the share of elements
whose smallest is below 0.2, and ends with status 1 after the first check
that fails. check(argv) runs it from another script: it returns that line
or raises Failed with the check that failed.
"""
import argparse
import os
import sys
import tempfile
from collections import Counter, defaultdict

import meshio
import numpy as np


# A corner within this of a straight one (half a degree) fails.
STRAIGHT = np.sin(np.radians(0.5))


class Failed(Exception):
    """The first check that failed."""


def report(elems, p, area, minjac, low):
    return f"elements {len(elems)} nodes {len(p)} area {area:.6f} minjac {minjac:.3g} below 0.2 {low / len(elems):.2%}"


def fail(text):
    raise Failed(text)


def normal(args, p):
    if args.cylinder is not None:
        n = across(args, p)
        return n / np.linalg.norm(n)
    if args.sphere is not None:
        return (p - args.spherecentre) / np.linalg.norm(p - args.spherecentre)
    if args.cone is not None:
        # The program's: the part of the axis across the surface, towards
        # the axis on the nappe the axis points into, away from it on the
        # other.
        _, a, phi, apex = args.coneframe
        h = np.dot(p - apex, a)
        w = p - apex - h * a
        rad = w / np.linalg.norm(w)
        return np.sin(phi) * a - np.sign(h) * np.cos(phi) * rad
    return args.planenormal


def across(args, p):
    """The part of p from the cylinder's axis across it."""
    o, a = args.cylframe
    w = p - o
    return w - np.dot(w, a) * a


def unrolled(args, c):
    """The corners c laid out on the development of the cylinder (its arc
    length round the axis from the first corner's side, the height along
    it) or of the cone (the distance from the apex and the angle turned
    round the axis times the sine of the half-angle, in polar form), each
    side turning the short way round as its chord does; None when they
    wind round the axis."""
    if args.cylinder is not None:
        o, a = args.cylframe
        base = [across(args, q) for q in c]
    else:
        _, a, phi, apex = args.coneframe
        base = [q - apex - np.dot(q - apex, a) * a for q in c]
    e1 = base[0] / np.linalg.norm(base[0])
    e2 = np.cross(a, e1)
    turned = [0.0]
    for k in range(1, len(c) + 1):
        w, v = base[k % len(c)], base[k - 1]
        turned.append(turned[-1] + np.arctan2(np.dot(np.cross(v, w), a), np.dot(v, w)))
    if abs(turned[-1]) > np.pi:
        return None
    if args.cylinder is not None:
        return [np.array([args.cylinder * t, np.dot(q - o, a)]) for q, t in zip(c, turned)]
    return [np.linalg.norm(q - apex) * np.array([np.cos(t * np.sin(phi)), np.sin(t * np.sin(phi))])
            for q, t in zip(c, turned)]


def sphericalarea(pts, centre=np.zeros(3), radius=1.0):
    """The area of the sphere's polygon of great-circle sides through pts
    (as seen from the centre), however far round it reaches."""
    p = [(q - centre) / np.linalg.norm(q - centre) for q in pts]
    total = 0.0
    for k in range(1, len(p) - 1):
        a, b, c = p[0], p[k], p[k + 1]
        total += 2.0 * np.arctan2(np.dot(a, np.cross(b, c)), 1.0 + np.dot(a, b) + np.dot(b, c) + np.dot(c, a))
    return abs(total) * radius * radius


def looplengths(boundary, seen):
    """The lengths of the loops of the boundary edges (every node on two of
    them) through the nodes not seen yet."""
    lengths = []
    for start in boundary:
        if start in seen:
            continue
        length, prev, cur = 0, None, start
        while True:
            seen.add(cur)
            length += 1
            nxt = [v for v in boundary[cur] if v != prev]
            prev, cur = cur, nxt[0]
            if cur == start:
                break
        lengths.append(length)
    return lengths


def border(boundary, loops):
    """The edges held by one element (each node's others on them) as that
    many closed loops."""
    if not boundary:
        fail("no edge held by one element")
    bad = next((k for k, v in boundary.items() if len(v) != 2), None)
    if bad is not None:
        fail(f"node {bad + 1} is on {len(boundary[bad])} edges held by one element")
    lengths = looplengths(boundary, set())
    if len(lengths) != loops:
        fail(f"the edges held by one element make {len(lengths)} loops of {sorted(lengths)} edges, not {loops}")
    print(f"border {sorted(lengths)} edges")


def readdeck(path):
    """The deck through meshio, its *NODE cards one after another joined
    into the first."""
    with open(path) as f:
        lines = f.readlines()
    joined, innodes = [], False
    for line in lines:
        if line.startswith("*") and not line.startswith("**"):
            isnode = line[1:].partition(",")[0].strip().upper() == "NODE"
            if isnode and innodes:
                continue
            innodes = isnode
        joined.append(line)
    if len(joined) == len(lines):
        return meshio.read(path, file_format="abaqus")
    with tempfile.NamedTemporaryFile("w", suffix=".inp", delete=False) as t:
        t.writelines(joined)
    try:
        return meshio.read(t.name, file_format="abaqus")
    finally:
        os.unlink(t.name)


def check(argv):
    ap = argparse.ArgumentParser()
    ap.add_argument("deck")
    ap.add_argument("--area", type=float, required=True)
    ap.add_argument("--areatol", type=float, default=1e-3)
    ap.add_argument("--outline", type=int, required=True)
    ap.add_argument("--holes", type=int, nargs="*", default=[])
    ap.add_argument("--plane", type=float, nargs="*")
    ap.add_argument("--cylinder", type=float, nargs="+")
    ap.add_argument("--sphere", type=float, nargs="+")
    ap.add_argument("--unrolled", action="store_true")
    ap.add_argument("--cone", type=float, nargs=8)
    ap.add_argument("--withnormal", action="store_true")
    ap.add_argument("--lines", action="store_true")
    ap.add_argument("--border", type=int, nargs="?", const=1)
    ap.add_argument("--offsurface", type=int, nargs="*", default=[])
    ap.add_argument("--surftol", type=float, default=1e-6)
    ap.add_argument("--minjac", type=float)
    ap.add_argument("--minarea", type=float)
    args = ap.parse_args(argv)
    if args.plane is not None and len(args.plane) not in (0, 3, 6):
        ap.error("--plane takes no normal, its three components, or those and a point of the plane")
    n = np.array(args.plane[0:3] if args.plane else [0.0, 0.0, 1.0])
    args.planenormal = n / np.linalg.norm(n)
    args.planepoint = np.array(args.plane[3:6] if args.plane and len(args.plane) == 6 else [0.0, 0.0, 0.0])
    if args.cylinder is not None:
        if len(args.cylinder) not in (1, 7):
            ap.error("--cylinder takes its radius, or its radius, a point of its axis and the axis")
        o, a = (np.array(args.cylinder[1:4]), np.array(args.cylinder[4:7])) if len(args.cylinder) == 7 else \
            (np.zeros(3), np.array([0.0, 0.0, 1.0]))
        args.cylframe = (o, a / np.linalg.norm(a))
        args.cylinder = args.cylinder[0]
    if args.sphere is not None:
        if len(args.sphere) not in (1, 4):
            ap.error("--sphere takes its radius, or its radius and its centre")
        args.spherecentre = np.array(args.sphere[1:4] if len(args.sphere) == 4 else [0.0, 0.0, 0.0])
        args.sphere = args.sphere[0]
    if args.unrolled and args.cylinder is None and args.cone is None and args.sphere is None:
        ap.error("--unrolled takes a cylinder, a cone or a sphere")
    if args.cone is not None:
        o, a = np.array(args.cone[0:3]), np.array(args.cone[3:6])
        a = a / np.linalg.norm(a)
        phi = np.radians(abs(args.cone[7]))
        args.coneframe = (o, a, phi, o - a * args.cone[6] / np.tan(np.radians(args.cone[7])))
    m = readdeck(args.deck)
    p = m.points
    elems = []
    for block in m.cells:
        if args.lines and block.type == "line":
            continue
        if block.type not in ("quad", "triangle"):
            fail(f"an element of type {block.type}")
        elems += [list(map(int, e)) for e in block.data]
    if not elems:
        fail("no element")
    # Every node is an element's, a beam's among them.
    held = set()
    for block in m.cells:
        held.update(int(v) for v in block.data.flat)
    free = [k for k in range(len(p)) if k not in held]
    if free:
        fail(f"{len(free)} of {len(p)} nodes are held by no element (node {free[0] + 1} first)")
    size = np.linalg.norm(p.max(axis=0) - p.min(axis=0))
    # The surface.
    for k, q in enumerate(p):
        if k + 1 in args.offsurface:
            continue
        if args.cylinder is not None:
            d = abs(np.linalg.norm(across(args, q)) - args.cylinder)
        elif args.sphere is not None:
            d = abs(np.linalg.norm(q - args.spherecentre) - args.sphere)
        elif args.cone is not None:
            _, a, phi, apex = args.coneframe
            h = np.dot(q - apex, a)
            d = abs(np.linalg.norm(q - apex - h * a) * np.cos(phi) - abs(h) * np.sin(phi))
        else:
            d = abs(np.dot(q - args.planepoint, args.planenormal))
        if d > args.surftol * size:
            fail(f"node {k + 1} lies {d:.3e} off the surface")
    # Merged nodes.
    keys = Counter(tuple(np.round(q / (1e-9 * size)).astype(np.int64)) for q in p)
    if max(keys.values()) > 1:
        fail("two nodes at one place")
    # Scaled Jacobians and area.
    minjac, low, signs, area, areas = 2.0, 0, Counter(), 0.0, []
    for e in elems:
        c = [p[v] for v in e]
        n = len(c)
        worst = 2.0
        own = np.cross(c[2] - c[0], c[3] - c[1]) if n == 4 else np.cross(c[1] - c[0], c[2] - c[0])
        own = own / np.linalg.norm(own) if np.linalg.norm(own) > 0.0 else own
        for k in range(n):
            a, b = c[(k + 1) % n] - c[k], c[k - 1] - c[k]
            la, lb = np.linalg.norm(a), np.linalg.norm(b)
            if la == 0.0 or lb == 0.0:
                fail(f"element {e} has a repeated node")
            sine = np.dot(np.cross(a, b), normal(args, c[k])) / (la * lb)
            inplane = np.dot(np.cross(a, b), own) / (la * lb)
            if np.dot(a, b) < 0.0 and min(abs(sine), abs(inplane)) <= STRAIGHT:
                sine = min(sine, inplane, key=abs)
                angle = np.degrees(np.arctan2(abs(sine), np.dot(a, b) / (la * lb)))
                fail(f"element {[v + 1 for v in e]} has a corner of {angle:.3f} degrees at node {e[k] + 1}")
            worst = min(worst, sine)
        signs[np.sign(worst)] += 1
        minjac = min(minjac, abs(worst))
        low += abs(worst) < 0.2
        if args.unrolled and args.sphere is not None:
            areas.append(sphericalarea(c, args.spherecentre, args.sphere))
        elif args.unrolled:
            u = unrolled(args, c)
            if u is None:
                fail(f"element {[v + 1 for v in e]} winds round the axis: a side of it is a chord across more than half the turn")
            areas.append(0.5 * abs(sum(u[k][0] * u[(k + 1) % n][1] - u[(k + 1) % n][0] * u[k][1] for k in range(n))))
        elif n == 4:
            areas.append(0.5 * np.linalg.norm(np.cross(c[2] - c[0], c[3] - c[1])))
        else:
            areas.append(0.5 * np.linalg.norm(np.cross(c[1] - c[0], c[2] - c[0])))
        area += areas[-1]
    if len(signs) != 1 or 0.0 in signs:
        fail(f"scaled Jacobians of both signs or zero: {dict(signs)}")
    if args.withnormal and -1.0 in signs:
        fail(f"all {signs[-1.0]} elements turned against the surface normal")
    if args.minjac is not None and minjac < args.minjac:
        fail(f"smallest scaled Jacobian {minjac:.3g}, below {args.minjac:g}")
    if args.minarea is not None:
        k = int(np.argmin(areas))
        if areas[k] < args.minarea * np.median(areas):
            fail(f"element {[v + 1 for v in elems[k]]} has {areas[k] / np.median(areas):.3g} of the median element's area")
    if abs(area - args.area) > args.areatol * args.area:
        fail(f"area {area:.9g}, the region's {args.area:.9g}")
    # Edges.
    uses = defaultdict(list)
    for e in elems:
        for k in range(len(e)):
            a, b = e[k], e[(k + 1) % len(e)]
            uses[(min(a, b), max(a, b))].append((a, b))
    boundary = defaultdict(list)
    for key, ways in uses.items():
        if len(ways) > 2:
            fail(f"edge {key[0] + 1}-{key[1] + 1} in {len(ways)} elements")
        if len(ways) == 2 and ways[0] == ways[1]:
            fail(f"edge {key[0] + 1}-{key[1] + 1} runs one way in both its elements")
        if len(ways) == 1:
            boundary[key[0]].append(key[1])
            boundary[key[1]].append(key[0])
    if args.outline == 0:
        if args.border is not None:
            border(boundary, args.border)
        return report(elems, p, area, minjac, low)
    if any(len(v) != 2 for v in boundary.values()):
        fail("a boundary node on other than two boundary edges")
    outline = set()
    for k in range(args.outline):
        a, b = k, (k + 1) % args.outline
        if (min(a, b), max(a, b)) not in uses or len(uses[(min(a, b), max(a, b))]) != 1:
            fail(f"outline edge {a + 1}-{b + 1} is not a boundary edge")
        outline.add(k)
    loops = looplengths(boundary, set(outline))
    if sorted(loops) != sorted(args.holes):
        fail(f"boundary loops {sorted(loops)} besides the outline, the holes' {sorted(args.holes)}")
    return report(elems, p, area, minjac, low)


if __name__ == "__main__":
    try:
        print(check(sys.argv[1:]))
    except Failed as e:
        print("FAILED:", e)
        sys.exit(1)
