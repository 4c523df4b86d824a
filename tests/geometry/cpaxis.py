#!/usr/bin/env python3
"""Reads the NASTRAN deck of the case surface-cp-axis with meshio and checks
that the box sides of each material lie on the cylinder of radius 2 its
surface gives: materials 1 and 2 about y (the "cp" circle as it is, and
"cyli" about y), 3 and 4 about z (the circle turned by "rx 90", and "cyli"
about z). Of each box's 75 nodes, the 48 of its sides lie on the cylinder
within the sag of the circle's one-degree chords, and none outside it."""
import sys

import meshio
import numpy as np

deck = sys.argv[1] if len(sys.argv) > 1 else "cp.bdf"
m = meshio.read(deck)
mats = np.concatenate([d for d in m.cell_data["nastran:ref"]]) if "nastran:ref" in m.cell_data else None
cells = np.concatenate([c.data for c in m.cells])
if mats is None:
    sys.exit("no material of the elements in " + deck)
failed = False
for mat, axis in ((1, 1), (2, 1), (3, 2), (4, 2)):
    nodes = np.unique(cells[mats == mat])
    p = m.points[nodes]
    other = [a for a in range(3) if a != axis]
    r = np.hypot(p[:, other[0]], p[:, other[1]])
    on = int((abs(r - 2.0) < 2e-4).sum())
    print("material %d: %d nodes, %d on the cylinder about %s, largest radius %.6f"
          % (mat, len(nodes), on, "xyz"[axis], r.max()))
    if len(nodes) != 75 or on != 48 or r.max() > 2.0 + 2e-4:
        failed = True
sys.exit(1 if failed else 0)
