#!/usr/bin/python3
"""CalculiX on models written through hx's NASTRAN deck, against the same
models by a road that keeps every figure given: the answer within 1e-4.

  nasccx.py HX DIR strip
  nasccx.py HX DIR cantilever

strip: hx runs DIR/strip-nastran.hx (the thin shell strip as strip.bdf),
then DIR/strip-readback.hx (strip.bdf read back by readmesh, written as the
ABAQUS deck readback.inp) and DIR/strip-abaqus.hx (the same model written
as the ABAQUS deck direct.inp at once); CalculiX runs both ABAQUS decks and
the free end's deflection (the largest movement in z of a node) of the
first is that of the second within 1e-4.

cantilever: hx runs DIR/cantilever-nastran.hx (a cantilever of bars as
beam.bdf); its GRID*, CBAR, PBAR, MAT1* and FORCE cards, read here by the
fields of the format (8 columns, 16 of a large field, an exponent of its
sign alone), make a CalculiX deck of B31 beams of the rectangle of the
PBAR's area and I1; so does the same deck with the values the command file
gave put back (area 0.02, I1 1.6666667e-5, E 1e7). The tip's deflection of
the first is that of the second within 1e-4.

Every run is bounded in processor time (tests/support/cpubound)."""
import math
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cpubound  # noqa: E402

TOLERANCE = 1e-4


def fail(msg):
    print("nasccx: " + msg)
    sys.exit(1)


def run_hx(hx, work, command):
    r = cpubound.run([hx, "-nogui", "i=" + command], cpu=60, cwd=work, capture_output=True, text=True)
    if r.returncode != 0 or "NORMAL TERMINATION" not in r.stdout:
        fail("hx on %s ends with status %d:\n%s" % (os.path.basename(command), r.returncode, r.stdout[-2000:]))


def run_ccx(work, text, name):
    """The displacements at the end of the deck's one step, by node."""
    # The decks ask for no printed results: every node's displacement,
    # through a set of every node of the *NODE blocks.
    nodes, block = [], False
    for line in text.splitlines():
        if line.startswith("*"):
            block = line.upper().startswith("*NODE") and not line.upper().startswith("*NODE PRINT")
        elif block and line.strip():
            nodes.append(line.split(",")[0].strip())
    every = "*NSET,NSET=EVERYNODE\n" + "\n".join(nodes) + "\n*STEP"
    text = text.replace("*STEP", every, 1)
    text = text.replace("*END STEP", "*NODE PRINT,NSET=EVERYNODE\nU\n*END STEP")
    # CalculiX reads no *SHELL GENERAL SECTION; for one elastic material
    # and a thickness it is the same as *SHELL SECTION.
    text = text.replace("*SHELL GENERAL SECTION,", "*SHELL SECTION,")
    with open(os.path.join(work, name + ".inp"), "w") as f:
        f.write(text)
    r = cpubound.run(["ccx", "-i", name], cpu=240, cwd=work, capture_output=True, text=True)
    said = r.stdout + r.stderr
    if r.returncode != 0 or "*ERROR" in said:
        fail("ccx on %s ends with status %d:\n%s" % (name, r.returncode, said[-2000:]))
    moves = {}
    table = False
    for line in open(os.path.join(work, name + ".dat")):
        s = line.split()
        if s and s[0] == "displacements":
            table = True
        elif table and len(s) == 4 and s[0].isdigit():
            moves[int(s[0])] = [float(v) for v in s[1:]]
    if not moves:
        fail("ccx printed no displacements of " + name)
    return moves


def agree(what, got, want):
    print("nasccx: %s %.9g, by the road of every figure %.9g" % (what, got, want))
    if not abs(got - want) <= TOLERANCE * abs(want):
        fail("the two lie %.3g of the second apart" % (abs(got - want) / abs(want)))


def strip(hx, src, work):
    for name in ("strip-nastran", "strip-readback", "strip-abaqus"):
        run_hx(hx, work, os.path.join(src, name + ".hx"))
    tips = []
    for deck in ("readback", "direct"):
        with open(os.path.join(work, deck + ".inp")) as f:
            moves = run_ccx(work, f.read(), deck)
        tips.append(max(abs(v[2]) for v in moves.values()))
    agree("the strip's free end through the NASTRAN deck moves", tips[0], tips[1])


def real(field):
    """A real field as NASTRAN reads it: blanks around it, an exponent of
    E or D, or of its sign alone (1.6667-5)."""
    t = field.strip().upper().replace("D", "E")
    if not t:
        return None
    m = re.fullmatch(r"([+-]?(?:\d+\.?\d*|\.\d+))(?:E?([+-]\d+))?", t)
    if m is None:
        m = re.fullmatch(r"([+-]?(?:\d+\.?\d*|\.\d+))E(\d+)", t)
        if m is None:
            fail("field %r holds no real" % field)
    return float(m.group(1)) * (10.0 ** int(m.group(2)) if m.group(2) else 1.0)


def small(line, k):
    """Field k (1 to 10) of a small-field line."""
    return line[8 * (k - 1):8 * k].ljust(8)


def large(line, k):
    """Field k of a large-field line: the name's 8 columns, then 16 each."""
    return line[8 + 16 * (k - 2):8 + 16 * (k - 1)].ljust(16) if k > 1 else line[:8]


def nastran(path):
    lines = [l.rstrip("\n") for l in open(path) if not l.startswith("$")]
    grids, bars, forces, fixed = {}, [], [], {}
    pbar, e = None, None
    for i, l in enumerate(lines):
        if l.startswith("GRID*"):
            more = lines[i + 1]
            g = int(large(l, 2))
            grids[g] = (real(large(l, 4)), real(large(l, 5)), real(large(more, 2)))
            ps = large(more, 4).strip()
            if ps:
                fixed[g] = sorted(int(c) for c in ps)
        elif l.startswith("CBAR "):
            bars.append((int(small(l, 2)), int(small(l, 4)), int(small(l, 5)), int(small(l, 6))))
        elif l.startswith("PBAR "):
            pbar = (real(small(l, 4)), real(small(l, 5)))
        elif l.startswith("MAT1*"):
            e = real(large(l, 3))
        elif l.startswith("FORCE "):
            f = real(small(l, 5))
            forces.append((int(small(l, 3)), [f * real(small(l, k)) for k in (6, 7, 8)]))
    if pbar is None or e is None or not bars:
        fail("the deck has no CBAR, PBAR or MAT1")
    return grids, bars, forces, fixed, pbar, e


def beamdeck(grids, bars, forces, fixed, area, i1, e):
    """A CalculiX deck of B31 beams of the rectangle of area and I1: its
    depth along the orientation node's direction, which I1 bends about."""
    depth = math.sqrt(12.0 * i1 / area)
    width = area / depth
    out = ["*NODE"] + ["%d,%.17g,%.17g,%.17g" % ((g,) + grids[g]) for g in sorted(grids)]
    out.append("*ELEMENT,TYPE=B31,ELSET=BARS")
    out += ["%d,%d,%d" % (eid, a, b) for eid, a, b, _ in bars]
    a, v = grids[bars[0][1]], grids[bars[0][3]]
    n1 = [v[k] - a[k] for k in range(3)]
    out += ["*MATERIAL,NAME=M", "*ELASTIC", "%.17g,0.3" % e,
            "*BEAM SECTION,ELSET=BARS,MATERIAL=M,SECTION=RECT", "%.17g,%.17g" % (depth, width),
            "%.17g,%.17g,%.17g" % tuple(n1), "*BOUNDARY"]
    out += ["%d,%d" % (g, c) for g in sorted(fixed) for c in fixed[g]]
    out += ["*STEP", "*STATIC", "*CLOAD"]
    out += ["%d,%d,%.17g" % (g, k + 1, f[k]) for g, f in forces for k in range(3) if f[k] != 0.0]
    out.append("*END STEP")
    return "\n".join(out) + "\n"


def cantilever(hx, src, work):
    run_hx(hx, work, os.path.join(src, "cantilever-nastran.hx"))
    grids, bars, forces, fixed, (area, i1), e = nastran(os.path.join(work, "beam.bdf"))
    tip = forces[0][0]
    written = run_ccx(work, beamdeck(grids, bars, forces, fixed, area, i1, e), "written")[tip][2]
    given = run_ccx(work, beamdeck(grids, bars, forces, fixed, 0.02, 1.6666667e-5, 1e7), "given")[tip][2]
    agree("the cantilever's tip through the NASTRAN deck moves", written, given)


def main():
    if len(sys.argv) != 4 or sys.argv[3] not in ("strip", "cantilever"):
        fail("usage: nasccx.py HX DIR strip|cantilever")
    hx, src = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    work = tempfile.mkdtemp(prefix="nasccx.")
    try:
        (strip if sys.argv[3] == "strip" else cantilever)(hx, src, work)
    finally:
        shutil.rmtree(work)
    print("nasccx: 1 passed, 0 failed")


if __name__ == "__main__":
    main()
