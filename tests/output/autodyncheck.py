#!/usr/bin/python3
"""Reads an AUTODYN structured-grid file back by its layout and checks its
blocks.

  autodyncheck.py FILE --block NI NJ NK [--block ...]
                       [--meet T L A AXIS IDX ...] [--between T ...]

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
               and last layers (its intermediate layers between its faces).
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


def places(pts, tol):
    return sorted({tuple(round(c / tol) for c in p) for p in pts})


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("file")
    ap.add_argument("--block", type=int, nargs=3, action="append", required=True)
    ap.add_argument("--meet", nargs=5, action="append", default=[])
    ap.add_argument("--between", type=int, action="append", default=[])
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
    if problems:
        print("\n".join(problems))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
