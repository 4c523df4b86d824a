#!/usr/bin/env python3
"""Checks the nodal forces of an LS-DYNA keyword deck against boxes.

  dynaloads.py DECK --load CURVE DOF AMP XLO XHI YLO YHI ZLO ZHI ...
                    [--temps XLO XHI YLO YHI ZLO ZHI] [--history N]

For each --load: the *LOAD_NODE_POINT cards of load curve CURVE are all in
freedom DOF with scale factor AMP, they name exactly the nodes of *NODE
that lie in the box (within 1e-6), each node on one card only, so that the
force sums to AMP times the number of nodes in the box. With --temps the
*LOAD_THERMAL_CONSTANT_NODE cards name the nodes of that box, each once;
with --history the *DATABASE_HISTORY_NODE cards name N nodes, each once.
The deck is read here, from its cards, not by the program that wrote it.
"""
import argparse
import collections
import sys


def cards(path):
    """The deck's (keyword, data lines) blocks; comment lines dropped."""
    out = []
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("$"):
                continue
            if line.startswith("*"):
                out.append((line.strip().upper(), []))
            elif out:
                out[-1][1].append(line)
    return out


def fields(line):
    return [w.strip() for w in line.split(",")]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("deck")
    ap.add_argument("--load", nargs=9, action="append", default=[])
    ap.add_argument("--temps", nargs=6, type=float)
    ap.add_argument("--history", type=int)
    a = ap.parse_args()
    nodes = {}
    loads = []
    temps = []
    history = []
    for key, lines in cards(a.deck):
        if key == "*NODE":
            for ln in lines:
                w = fields(ln)
                nodes[int(w[0])] = tuple(float(v) for v in w[1:4])
        elif key == "*LOAD_NODE_POINT":
            for ln in lines:
                w = fields(ln)
                loads.append((int(w[0]), int(w[1]), int(w[2]), float(w[3])))
        elif key == "*LOAD_THERMAL_CONSTANT_NODE":
            temps += [int(fields(ln)[0]) for ln in lines]
        elif key == "*DATABASE_HISTORY_NODE":
            history += [int(v) for ln in lines for v in fields(ln) if v and int(v) > 0]
    bad = []

    def inbox(box):
        return {n for n, p in nodes.items()
                if all(box[2 * d] - 1e-6 <= p[d] <= box[2 * d + 1] + 1e-6 for d in range(3))}

    def once(what, got):
        twice = sorted(n for n, c in collections.Counter(got).items() if c > 1)
        if twice:
            bad.append(f"{what}: nodes named more than once: {twice}")

    if a.temps:
        want = inbox(a.temps)
        print(f"temperatures: {len(temps)} cards, {len(want)} nodes in the box")
        once("temperatures", temps)
        if set(temps) != want or not want:
            bad.append(f"temperatures: not the {len(want)} nodes of the box")
    if a.history is not None:
        print(f"history: {len(history)} nodes named")
        once("history", history)
        if len(set(history)) != a.history:
            bad.append(f"history: {len(set(history))} nodes, not {a.history}")
    if not a.load:
        bad.append("no --load given")
    for spec in a.load:
        curve, dof = int(spec[0]), int(spec[1])
        amp = float(spec[2])
        box = [float(v) for v in spec[3:]]
        want = inbox(box)
        mine = [l for l in loads if l[2] == curve]
        per = collections.Counter(l[0] for l in mine)
        twice = sorted(n for n, c in per.items() if c > 1)
        total = sum(l[3] for l in mine)
        print(f"curve {curve}: {len(mine)} cards on {len(per)} nodes, {len(want)} nodes in the box, "
              f"total {total:g}")
        if not want:
            bad.append(f"curve {curve}: no node in the box")
        if twice:
            bad.append(f"curve {curve}: nodes loaded more than once: {twice}")
        if set(per) != want:
            bad.append(f"curve {curve}: loaded but outside the box {sorted(set(per) - want)}, "
                       f"in the box but not loaded {sorted(want - set(per))}")
        if any(l[1] != dof or l[3] != amp for l in mine):
            bad.append(f"curve {curve}: a card not in freedom {dof} with factor {amp:g}")
        if abs(total - amp * len(want)) > 1e-9 * max(1.0, abs(total)):
            bad.append(f"curve {curve}: total {total:g}, the region asks {amp * len(want):g}")
    for b in bad:
        print("FAIL:", b)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
