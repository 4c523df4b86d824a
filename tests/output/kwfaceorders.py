#!/usr/bin/python3
"""Checks that the LS-DYNA keyword deck writes the face conditions of 20-
and 27-node bricks as it writes those of 8-node ones.

  kwfaceorders.py HX SOURCEDIR

The rows are the face conditions of the command reference: every example
of the entries of its @FACES group (data/commands/part.txt, read through
scripts/datafiles), and the index-progression form of each, on the
reference's own block. Each is written as a keyword deck of 8-node bricks
and of 20-node ("quadrati") and 27-node ("triquadr") ones, and each deck is
read by the reader below, apart from the writer:
- every segment of a card of segments (*LOAD_SEGMENT, the thermal boundary
  segments, *SET_SEGMENT) lies on the four corners of a face of one of the
  deck's solids, in their order round the face, and the segments of each
  keyword are those of the linear deck: the same faces (by their centres)
  turned the same way (by their normals, the corners' order);
- every other keyword a face condition writes (the non-reflecting
  boundary, the interface component, the symmetry plane with failure ...)
  as many times as in the linear deck;
- a face condition the linear deck names as left out named with the same
  count, and none that it writes named so;
- or else the row's command named as left out of the quadratic part, whose
  build applies it to linear elements alone;
- the deck's bricks sound (tests/fuzz/readback --sound: the transition
  checker for linear bricks, the quadratic one's Jacobians, faces and
  volume for the others).
"""
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import cpubound  # noqa: E402
from codewords import catalogue, runtable  # noqa: E402

READBACK = os.path.join(HERE, "..", "fuzz", "readback")
ORDERS = {"8-node": [], "20-node": ["quadrati"], "27-node": ["triquadr"]}
# The keyword cards that write the mesh and the deck's frame, not a
# condition.
FRAME = re.compile(r"\*(KEYWORD|TITLE|CONTROL|DATABASE|NODE|ELEMENT|SECTION|PART|MAT|HOURGLASS|END|DEFINE_CURVE)")
# The cards whose data lines are segments: the number of cards of one
# segment, and the fields (from 0) of its corners; a segment set's first
# card is its header.
SEGMENTS = {
    "*LOAD_SEGMENT": (1, 3),
    "*BOUNDARY_FLUX_SEGMENT": (2, 0),
    "*BOUNDARY_CONVECTION_SEGMENT": (2, 0),
    "*BOUNDARY_RADIATION_SEGMENT": (2, 0),
    "*SET_SEGMENT": (1, 0),
}
# The faces of a hexahedron by its corners (from 0), in LS-DYNA's order.
HEXFACES = ((0, 1, 2, 3), (4, 5, 6, 7), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7))


def rows(src):
    """(name, lines) of every face condition of the reference."""
    mod, groups = catalogue(src)
    out = []
    for g in groups:
        if g.label != "FACES":
            continue
        for e in g.entries:
            words = set(e.words) | ({e.prog[0]} if e.prog else set())
            for k, x in enumerate(e.examples):
                out.append(("%s (example %d)" % (e.words[0], k + 1), x.split("\n"), words))
            if e.prog:
                out.append(("%s (%s)" % (e.words[0], e.prog[0]), e.prog[1].split("\n"), words))
    if len(out) < 20:
        print("kwfaceorders: only %d face conditions read from the reference" % len(out))
        sys.exit(1)
    return mod.EXAMPLEPART, out


def fields(line):
    return [f for f in re.split(r"[,\s]+", line.strip()) if f]


def cards(text):
    """(keyword, its data lines) in deck order, comments dropped; a set's
    _TITLE form as its plain one, its title card dropped."""
    out = []
    for ln in text.split("\n"):
        if ln.startswith("$") or not ln.strip():
            continue
        if ln.startswith("*"):
            out.append((ln.strip().upper(), []))
        elif out:
            out[-1][1].append(ln)
    return [(k[:-len("_TITLE")], lines[1:]) if k.startswith("*SET_") and k.endswith("_TITLE") else (k, lines)
            for k, lines in out]


def read(text):
    """The deck's nodes, the corner lists of its solids, its segments by
    keyword and the count of its other condition keywords."""
    nodes, solids, segments, others = {}, [], {}, {}
    for key, lines in cards(text):
        if key == "*NODE":
            for ln in lines:
                f = fields(ln)
                nodes[int(f[0])] = tuple(float(v) for v in f[1:4])
        elif key.startswith("*ELEMENT_SOLID"):
            # The element's lines: EID and PID, then its nodes (an 8-node
            # solid's on the same line, a quadratic one's on the lines
            # after); the corners are its first eight.
            per = {"*ELEMENT_SOLID": 1, "*ELEMENT_SOLID_H20": 3, "*ELEMENT_SOLID_27": 4, "*ELEMENT_SOLID_H27": 4}[key]
            for q in range(0, len(lines), per):
                f = sum((fields(l) for l in lines[q:q + per]), [])
                solids.append([int(v) for v in f[2:10]])
        elif key in SEGMENTS:
            per, first = SEGMENTS[key]
            body = lines[1:] if key == "*SET_SEGMENT" else lines
            segs = segments.setdefault(key, [])
            q = 0
            while q < len(body):
                f = fields(body[q])
                segs.append([int(v) for v in f[first:first + 4]])
                q += per
                # A quadratic face's pressure takes its last mid-side nodes
                # on a card of their own.
                if key == "*LOAD_SEGMENT" and q < len(body) and len(fields(body[q])) == 3:
                    q += 1
        elif not FRAME.match(key):
            others[key] = others.get(key, 0) + 1
    return nodes, solids, segments, others


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def faceof(seg, solids):
    """Whether the segment's four nodes are the corners of a face of a solid,
    in their order round it (either way)."""
    for s in solids:
        for face in HEXFACES:
            c = [s[k] for k in face]
            if sorted(c) != sorted(seg):
                continue
            k = c.index(seg[0])
            turn = c[k:] + c[:k]
            back = [turn[0]] + turn[:0:-1]
            if seg in (turn, back):
                return True
    return False


def shape(seg, nodes):
    """A segment by its centre and the direction of its normal (the
    diagonals' cross product), rounded."""
    p = [nodes[n] for n in seg]
    centre = tuple(round(sum(q[a] for q in p) / 4, 6) for a in range(3))
    n = cross(sub(p[2], p[0]), sub(p[3], p[1]))
    size = max(abs(v) for v in n) or 1.0
    return centre, tuple(round(v / size, 6) for v in n)


def leftout(out):
    """The face conditions a run names as left out, with their counts."""
    return sorted(re.findall(r"warning -\s+(\d+) face conditions? \"(\w+)\" (?:is|are) left out", out))


def partleft(out):
    """The commands a run names as left out of a quadratic part."""
    said = re.findall(r"warning - part \d+ is quadratic: its commands of linear elements alone are left out: (.*)", out)
    return set(re.findall(r'"(\w+)"', " ".join(said)))


def run(hx, part, name, lines, order, work):
    d = os.path.join(work, re.sub(r"\W+", "-", name) + "-" + order)
    os.mkdir(d)
    with open(os.path.join(d, "case.hx"), "w") as f:
        f.write("\n".join(["lsdyna keyword"] + ORDERS[order] + [part] + lines +
                          ["endpart", "merge", "mof kw.k", "write", "end"]) + "\n")
    p = cpubound.run([hx, "-nogui", "i=case.hx"], cwd=d, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                     errors="replace")
    deck = os.path.join(d, "kw.k")
    text = open(deck, errors="replace").read() if os.path.exists(deck) else None
    return p.returncode, p.stdout, text, d


def check(hx, part, name, lines, words, work):
    """The faults of one row, each a line."""
    runs = {o: run(hx, part, name, lines, o, work) for o in ORDERS}
    faults = []
    base = None
    for order, (status, out, text, d) in runs.items():
        where = "%s, %s bricks" % (name, order)
        if text is None:
            faults.append("%s: no deck (exit status %d): %s" % (where, status, out.strip()[-300:]))
            continue
        # The index-progression form of a command is its word and an i.
        if base is not None and partleft(out) & (words | {w[:-1] for w in words}):
            continue
        r = cpubound.run(["/usr/bin/python3", READBACK, "--hx", hx, "--sound", d, "kw.k"], capture_output=True,
                         text=True, errors="replace", cpu=300)
        if r.returncode != 0:
            faults.append("%s: read back: %s" % (where, (r.stdout + r.stderr).strip()[-400:]))
        nodes, solids, segments, others = read(text)
        for key, segs in segments.items():
            bad = [s for s in segs if not faceof(s, solids)]
            if bad:
                faults.append("%s: %s: %d segments not on the corners of a brick's face, the first %s"
                              % (where, key, len(bad), bad[0]))
        seen = ({k: sorted(shape(s, nodes) for s in v) for k, v in segments.items()}, others, leftout(out))
        if base is None:
            base = seen
            continue
        for k in sorted(set(base[0]) | set(seen[0])):
            mine, theirs = seen[0].get(k, []), base[0].get(k, [])
            if mine != theirs:
                faults.append("%s: %s: %d segments, %d of them on a face or turned a way that the 8-node deck's %d"
                              " are not" % (where, k, len(mine), sum(1 for x in mine if x not in theirs), len(theirs)))
        if base[1] != seen[1]:
            faults.append("%s: the condition cards %s, the 8-node deck's %s" % (where, seen[1], base[1]))
        if base[2] != seen[2]:
            faults.append("%s: named as left out %s, by the 8-node deck %s" % (where, seen[2], base[2]))
    return faults


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip())
        return 2
    hx, src = os.path.abspath(sys.argv[1]), sys.argv[2]
    part, table = rows(src)
    with tempfile.TemporaryDirectory(prefix="kwfaceorders.") as work:
        return runtable("kwfaceorders", [(hx, part, r[0], r[1], r[2], work) for r in table], check,
                        "%d face conditions in 3 element orders" % len(table))

if __name__ == "__main__":
    sys.exit(main())
