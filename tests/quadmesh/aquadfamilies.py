#!/usr/bin/python3
"""Meshes families of aquad regions and reads every deck with the quad
checker (quadmeshcheck.py):

  aquadfamilies.py HX stars

stars: the plane stars of 8 to 16 points, their inner points at 0.40 to
0.70 of the tips' radius in steps of 0.01 (279 regions). Every one must
mesh: quads sound, turning with the normal, the boundary the outline, the
star's area within 1e-6.

Each run is bounded in processor time, with room for the sanitizer build
(HX_SANITIZED=1) on a busy machine. Prints every member that fails and
ends with status 1 if one does.
"""
import concurrent.futures
import math
import os
import resource
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import quadmeshcheck  # noqa: E402

SANITIZED = os.environ.get("HX_SANITIZED") == "1"
# A region meshes in a tenth of a second.
CPU = 60 if SANITIZED else 20
HEADER = "abaqus\nabaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;\nmof region.inp\nndigits 14\n"


def bounded():
    resource.setrlimit(resource.RLIMIT_CPU, (CPU, CPU))


def deck(surface, points, orient):
    lines = [HEADER + surface, "aquad 1 1 %r %r %r 1 %d" % (tuple(orient) + (len(points),)), "0"]
    lines += ["%r %r %r" % tuple(p) for p in points]
    return "\n".join(lines) + "\nmerge\nwrite\nend\n"


def run(hx, text, checkargs):
    """The cause a run was refused with (None when it meshed) and what the
    checker found (None when the deck is sound)."""
    with tempfile.TemporaryDirectory() as d:
        with open(os.path.join(d, "case.hx"), "w") as f:
            f.write(text)
        try:
            p = subprocess.run([hx, "-nogui", "i=case.hx"], cwd=d, stdin=subprocess.DEVNULL, capture_output=True,
                               text=True, errors="replace", timeout=10 * CPU, preexec_fn=bounded)
        except subprocess.TimeoutExpired:
            return None, "no end in %d s" % (10 * CPU)
        if p.returncode < 0:
            return None, "ended by signal %d" % -p.returncode
        if "NORMAL TERMINATION" not in p.stdout:
            said = [l.strip() for l in p.stdout.splitlines() if l.startswith("qmfactordrv:") or l.startswith(" error - ")]
            return " / ".join(said) or "no cause said", None
        try:
            quadmeshcheck.check([os.path.join(d, "region.inp")] + checkargs)
        except quadmeshcheck.Failed as e:
            return None, str(e)
        return None, None


def star(n, r):
    pts = []
    for k in range(2 * n):
        a = math.pi * k / n
        rad = 1.0 if k % 2 == 0 else r
        pts.append((rad * math.cos(a), rad * math.sin(a), 0.0))
    area = n * r * math.sin(math.pi / n)
    return deck("sd 1 plan 0 0 0 0 0 1", pts, (0.0, 0.0, 0.0)), \
        ["--area", repr(area), "--areatol", "1e-6", "--outline", str(2 * n), "--plane", "--withnormal"]


def stars():
    return {"star of %d points, inner ratio %.2f" % (n, i / 100): star(n, i / 100)
            for n in range(8, 17) for i in range(40, 71)}


def main():
    hx, family = os.path.abspath(sys.argv[1]), sys.argv[2]
    rows = stars()
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        done = dict(zip(rows, pool.map(lambda r: run(hx, *r), rows.values())))
    faults = []
    for name in rows:
        refused, found = done[name]
        if found:
            faults.append("%s: %s" % (name, found))
        elif refused:
            faults.append("%s: refused (%s)" % (name, refused))
    for f in faults:
        print(f)
    print("%s: %d of %d regions as they should be" % (family, len(rows) - len(faults), len(rows)))
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
