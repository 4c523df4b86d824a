#!/usr/bin/python3
"""Checks the corner values of an ANSYS deck's SFE pressures node by node:
each SFE read by the format's rules (othermeanings.ansysmeaning: VAL1 to
VAL4 at the nodes of the face in the order of the element's face table,
face 1 J-I-L-K ..., a collapsed brick's repeated node once), each value the
value given as an expression of the node's x, y and z (the ramp of the
model's pressure), in magnitude.

  ansramp.py DECK --value EXPR --corners N

The deck holds N corner values that differ from their face's others, in
all. Exit status 1 with a line for each value that differs from the value
at its node.
"""
import argparse
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "readers"))
import othermeanings  # noqa: E402


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("deck")
    ap.add_argument("--value", required=True)
    ap.add_argument("--corners", type=int, required=True)
    a = ap.parse_args()
    m, _ = othermeanings.ansysmeaning(a.deck)
    corners = m.get("corners", {})
    bad = 0
    for (face, (x, y, z)), traction in sorted(corners.items()):
        want = eval(a.value, {"__builtins__": {}, "math": math}, {"x": x, "y": y, "z": z})  # noqa: S307 - the test's own expression
        have = math.sqrt(sum(c * c for c in traction))
        if abs(have - abs(want)) > 1e-5 * max(abs(want), 1e-12):
            print("%s: the SFE's value at (%g, %g, %g) is %.7g, the pressure there %.7g" % (a.deck, x, y, z, have, want))
            bad += 1
    if len(corners) != a.corners:
        print("%s: %d corner values of faces whose values differ, not %d" % (a.deck, len(corners), a.corners))
        bad += 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
