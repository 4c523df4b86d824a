"""Reads a NASTRAN deck with meshio and gmsh and checks the counts each
reads: nodes, the cells of each type meshio knows, and gmsh's elements of
every type (gmsh reads some cards meshio passes over, CBEND, CTUBE and
CBEAM3 among them) and its nodes, which are those its elements use
(gmshnodes:COUNT where that is not every node: gmsh takes the corners of a
20-node CHEXA alone).

    nascount.py DECK NODES MESHIO-TYPE:COUNT... gmsh:COUNT [gmshnodes:COUNT]
"""
import os
import subprocess
import sys
import tempfile

import meshio

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cpubound  # noqa: E402


def meshiocopy(deck, work):
    """The deck as meshio 5.0 can take it: its reader takes every field of an
    element card after the property for a node, so the thickness fields of
    the 8-node shell cards' continuation lines are cut off in its copy (the
    CQUAD8's last two nodes stay, the CTRIA6's line has none), and the
    angle, offset and thickness fields of the linear shells with their
    continuation lines."""
    linear = {"CQUAD4": 4, "CQUADR": 4, "CTRIA3": 3, "CTRIAR": 3}
    out, card = [], ""
    for line in open(deck):
        if not line.startswith("+"):
            card = line[:8].strip()
            if card in linear:
                line = line[:8 * (3 + linear[card])].rstrip() + "\n"
        elif card == "CQUAD8":
            line = line[:24] + "\n"
        elif card == "CTRIA6" or card in linear:
            continue
        out.append(line)
    copy = os.path.join(work, "meshio.bdf")
    open(copy, "w").write("".join(out))
    return copy


def main():
    deck, nodes = sys.argv[1], int(sys.argv[2])
    want = dict(a.split(":") for a in sys.argv[3:])
    bad = []
    with tempfile.TemporaryDirectory() as work:
        m = meshio.read(meshiocopy(deck, work), file_format="nastran")
    if len(m.points) != nodes:
        bad.append(f"meshio: {len(m.points)} nodes, not {nodes}")
    got = {}
    for block in m.cells:
        got[block.type] = got.get(block.type, 0) + len(block.data)
    for typ, count in want.items():
        if typ not in ("gmsh", "gmshnodes") and got.get(typ, 0) != int(count):
            bad.append(f"meshio: {got.get(typ, 0)} {typ} cells, not {count}")
    for typ in got:
        if typ not in want:
            bad.append(f"meshio: {got[typ]} {typ} cells not expected")
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "deck.msh")
        cpubound.run(["gmsh", "-0", deck, "-o", out, "-format", "msh2"], check=True,
                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        lines = open(out).read().split("\n")
    n = int(lines[lines.index("$Nodes") + 1])
    e = int(lines[lines.index("$Elements") + 1])
    if n != int(want.get("gmshnodes", nodes)):
        bad.append(f"gmsh: {n} nodes, not {want.get('gmshnodes', nodes)}")
    if e != int(want.get("gmsh", -1)):
        bad.append(f"gmsh: {e} elements, not {want.get('gmsh')}")
    for b in bad:
        print(f"{deck}: {b}")
    return 1 if bad else 0


sys.exit(main())
