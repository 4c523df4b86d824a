#!/usr/bin/env python3
"""Checks an LS-DYNA keyword deck of shells in the xy plane for the
benchmarks: counts the nodes and shells, and the signed area of every shell
(its corners in their order).

  shellcheck.py DECK [--nodes N] [--shells M] [--area A]

Prints the figures; with the expected counts, a count that differs, a shell
of no area or turned the other way than the first, or a total area other
than A (within 1e-9) prints WRONG and ends with status 1."""
import sys


def main():
    path, args = sys.argv[1], sys.argv[2:]
    want = {}
    for k in range(0, len(args), 2):
        want[args[k].lstrip("-")] = float(args[k + 1])
    xy, shells, key = {}, [], ""
    with open(path) as f:
        for line in f:
            if line.startswith("$"):
                continue
            if line.startswith("*"):
                key = line.strip()
                continue
            p = line.replace(",", " ").split()
            if key == "*NODE" and len(p) >= 4:
                xy[int(p[0])] = (float(p[1]), float(p[2]))
            elif key == "*ELEMENT_SHELL" and len(p) >= 6:
                shells.append([int(v) for v in p[2:6]])
    total, small, sign, turned = 0.0, None, 0, 0
    for s in shells:
        c = [xy[n] for n in s]
        a = 0.5 * sum(c[q][0] * c[(q + 1) % 4][1] - c[(q + 1) % 4][0] * c[q][1] for q in range(4))
        total += a
        small = abs(a) if small is None else min(small, abs(a))
        if sign == 0:
            sign = 1 if a > 0 else -1
        if a * sign <= 0:
            turned += 1
    wrong = []
    if "nodes" in want and len(xy) != int(want["nodes"]):
        wrong.append("%d nodes, not %d" % (len(xy), want["nodes"]))
    if "shells" in want and len(shells) != int(want["shells"]):
        wrong.append("%d shells, not %d" % (len(shells), want["shells"]))
    if turned:
        wrong.append("%d shells turned or of no area" % turned)
    if "area" in want and abs(abs(total) - want["area"]) > 1e-9:
        wrong.append("total area %.12g, not %g" % (abs(total), want["area"]))
    print("%d nodes, %d shells, total area %.9f, smallest %.3g%s" %
          (len(xy), len(shells), abs(total), small or 0.0, "".join("; WRONG: " + w for w in wrong)))
    sys.exit(1 if wrong else 0)


main()
