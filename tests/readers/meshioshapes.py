"""meshio 5.0 reads a 15-node wedge (ABAQUS's C3D15, NASTRAN's CPENTA) and a
13-node pyramid (CPYRAM) but lacks the dimension of their cell types,
without which it makes no cell: importing this module gives them theirs.
The tests that import it have imported meshio first (a skip without it)."""
import meshio

for _t in ("wedge15", "pyramid13"):
    meshio._mesh.topological_dimension.setdefault(_t, 3)
