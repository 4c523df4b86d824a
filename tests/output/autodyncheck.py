#!/usr/bin/python3
"""Reads an AUTODYN structured-grid file back by its layout and checks its
blocks.

  autodyncheck.py FILE --block NI NJ NK [--block ...]
                       [--meet T L A AXIS IDX ...] [--between T ...]
                       [--cells T N V ...]

The layout: "IMPLICIT" first and "END" last; the blocks in order, each a
name line BLK followed by its number in five digits, a line of six
integers of 8 columns (1, NI, 1, NJ, 1, NK for a block of more than one
layer in every direction) and NI * NJ * NK node lines, k fastest, then j,
then i, each three reals of one blank and 16 columns or the absent node's
literal line.

Checked beyond the layout:
  --block      the blocks, as many as given, each of the counts given;
  --meet       the real nodes of layer k = L of block T (or of blocks T1,T2,...
               together) stand at the places of the real nodes of plane AXIS
               (i, j or k) = IDX of block A, each place once at least and no
               other (a transition block's fine and coarse layers meeting the
               parts' faces);
  --between    every real node of block T lies inside the box of its first
               and last layers (its intermediate layers between its faces);
  --cells T N V  block T (or blocks T1,T2,... together) has N cells whose
               eight corners are real nodes (the transition's bricks), each
               with a positive Jacobian at its eight corners, their volumes
               summing to V (the layer's).
Places compare to 1e-7 of the model's size.
"""
import argparse
import re
import sys

ABSENT = " 1.01D11          1.01D11          1.01D11"
# One real: a blank, then 16 columns holding a sign or a blank and the
# exponent form with one digit before the point and eight after it.
REAL = r" [ -]\d\.\d{8}E[+-]\d\d"
NODE = re.compile("^" + 3 * (" " + REAL) + "$")


def read(path, problems):
    with open(path) as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    blocks = []
    if not lines or lines[0] != "IMPLICIT":
        problems.append("the first line is not IMPLICIT")
        return blocks
    if lines[-1] != "END":
        problems.append("the last line is not END")
        return blocks
    at = 1
    while at < len(lines) - 1:
        name = lines[at]
        want = "BLK%05d" % (len(blocks) + 1)
        if name != want:
            problems.append(f"line {at + 1}: {name!r}, not the block name {want}")
            return blocks
        dims = lines[at + 1] if at + 1 < len(lines) else ""
        if len(dims) != 48 or not all(dims[8 * q:8 * q + 8].strip().isdigit() for q in range(6)):
            problems.append(f"line {at + 2}: {dims!r} is not six integers of 8 columns")
            return blocks
        d = [int(dims[8 * q:8 * q + 8]) for q in range(6)]
        if d[0] != 1 or d[2] != 1 or d[4] != 1:
            problems.append(f"{name}: its index bounds {d} do not start at 1")
            return blocks
        ni, nj, nk = d[1], d[3], d[5]
        count = ni * nj * nk
        body = lines[at + 2:at + 2 + count]
        if len(body) != count or at + 2 + count > len(lines) - 1:
            problems.append(f"{name}: fewer node lines than its {ni} x {nj} x {nk}")
            return blocks
        pts = []
        for n, text in enumerate(body):
            if text == ABSENT:
                pts.append(None)
            elif NODE.match(text):
                pts.append(tuple(float(text[1 + 17 * c:17 + 17 * c]) for c in range(3)))
            else:
                problems.append(f"line {at + 3 + n}: {text!r} is no node line")
                return blocks
        # The file runs k fastest, then j, then i.
        grid = {}
        n = 0
        for i in range(1, ni + 1):
            for j in range(1, nj + 1):
                for k in range(1, nk + 1):
                    grid[(i, j, k)] = pts[n]
                    n += 1
        blocks.append((ni, nj, nk, grid))
        at += 2 + count
    return blocks


# The corners of a cell of a block by their offsets along i, j and k, in
# the order of the trilinear shape functions.
OFFSETS = [(a, b, c) for c in (0, 1) for b in (0, 1) for a in (0, 1)]
GAUSS = (0.5 - 0.5 / 3 ** 0.5, 0.5 + 0.5 / 3 ** 0.5)


def jacobian(p, u, v, w):
    """The Jacobian determinant of the trilinear cell p at (u, v, w) in [0, 1]^3."""
    d = [[0.0] * 3 for _ in range(3)]
    for (a, b, c), q in zip(OFFSETS, p):
        fa, fb, fc = (u if a else 1 - u), (v if b else 1 - v), (w if c else 1 - w)
        ga, gb, gc = (1 if a else -1), (1 if b else -1), (1 if c else -1)
        for x in range(3):
            d[0][x] += ga * fb * fc * q[x]
            d[1][x] += fa * gb * fc * q[x]
            d[2][x] += fa * fb * gc * q[x]
    return (d[0][0] * (d[1][1] * d[2][2] - d[1][2] * d[2][1]) - d[0][1] * (d[1][0] * d[2][2] - d[1][2] * d[2][0]) +
            d[0][2] * (d[1][0] * d[2][1] - d[1][1] * d[2][0]))


def cells(block):
    """The cells of a block whose eight corners are real nodes."""
    ni, nj, nk, grid = block
    out = []
    for i in range(1, ni):
        for j in range(1, nj):
            for k in range(1, nk):
                p = [grid[(i + a, j + b, k + c)] for a, b, c in OFFSETS]
                if all(q is not None for q in p):
                    out.append(((i, j, k), p))
    return out


def places(pts, tol):
    return sorted({tuple(round(c / tol) for c in p) for p in pts})


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("file")
    ap.add_argument("--block", type=int, nargs=3, action="append", required=True)
    ap.add_argument("--meet", nargs=5, action="append", default=[])
    ap.add_argument("--between", type=int, action="append", default=[])
    ap.add_argument("--cells", nargs=3, action="append", default=[])
    a = ap.parse_args()
    problems = []
    blocks = read(a.file, problems)
    if not problems and len(blocks) != len(a.block):
        problems.append(f"{len(blocks)} blocks, not {len(a.block)}")
    for n, (want, got) in enumerate(zip(a.block, blocks)):
        if tuple(want) != got[:3]:
            problems.append(f"block {n + 1}: {got[:3]}, not {tuple(want)}")
    if problems:
        print("\n".join(problems))
        return 1
    real = [p for b in blocks for p in b[3].values() if p is not None]
    size = max(max(p[c] for p in real) - min(p[c] for p in real) for c in range(3)) if real else 1.0
    tol = 1e-7 * (size if size > 0 else 1.0)
    for t, layer, other, axis, idx in a.meet:
        ts = [int(v) for v in t.split(",")]
        layer, other, idx = int(layer), int(other), int(idx)
        c = "ijk".index(axis)
        if not (all(1 <= v <= len(blocks) for v in ts) and 1 <= other <= len(blocks)):
            problems.append(f"--meet names a block that is not there: {t}, {other}")
            continue
        mine = [p for v in ts for (i, j, k), p in blocks[v - 1][3].items() if k == layer and p is not None]
        theirs = [p for key, p in blocks[other - 1][3].items() if key[c] == idx and p is not None]
        if not mine or not theirs:
            problems.append(f"block {t} layer {layer} or block {other} plane {axis}={idx} holds no node")
            continue
        if places(mine, tol) != places(theirs, tol):
            problems.append(f"block {t} layer {layer}: {len(places(mine, tol))} places, block {other} plane "
                            f"{axis}={idx}: {len(places(theirs, tol))}, not the same")
    for t in a.between:
        if not 1 <= t <= len(blocks):
            problems.append(f"--between names a block that is not there: {t}")
            continue
        ni, nj, nk, grid = blocks[t - 1]
        ends = [p for (i, j, k), p in grid.items() if k in (1, nk) and p is not None]
        lo = [min(p[c] for p in ends) - tol for c in range(3)]
        hi = [max(p[c] for p in ends) + tol for c in range(3)]
        out = [key for key, p in grid.items() if p is not None and
               any(p[c] < lo[c] or p[c] > hi[c] for c in range(3))]
        if out:
            problems.append(f"block {t}: {len(out)} nodes outside the box of its end layers, first {out[0]}")
    for t, count, volume in a.cells:
        ts = [int(v) for v in t.split(",")]
        if not all(1 <= v <= len(blocks) for v in ts):
            problems.append(f"--cells names a block that is not there: {t}")
            continue
        full = [c for v in ts for c in cells(blocks[v - 1])]
        if len(full) != int(count):
            problems.append(f"blocks {t}: {len(full)} cells of eight real nodes, not {count}")
        total = 0.0
        for at, p in full:
            corners = [jacobian(p, a, b, c) for a, b, c in OFFSETS]
            if min(corners) <= 0.0:
                problems.append(f"blocks {t}: the cell at {at} has a Jacobian of {min(corners):.3g} at a corner")
                break
            total += sum(jacobian(p, u, v, w) for u in GAUSS for v in GAUSS for w in GAUSS) / 8.0
        if abs(total - float(volume)) > 1e-9 * max(1.0, abs(float(volume))):
            problems.append(f"blocks {t}: the cells hold a volume of {total:.12g}, not {volume}")
    if problems:
        print("\n".join(problems))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
