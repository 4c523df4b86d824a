#!/usr/bin/python3
"""Meshes families of aquad regions and reads every deck with the quad
checker (quadmeshcheck.py):

  aquadfamilies.py HX stars|combs|cylinder-stars

stars: the plane stars of 8 to 16 points, their inner points at 0.40 to
0.70 of the tips' radius in steps of 0.01 (279 regions). Every one must
mesh: quads sound, turning with the normal, the boundary the outline, the
star's area within 1e-6.

cylinder-stars: the star of 12 points, its tips 0.55 from its centre and
its inner points at 0.40 to 0.46 of that in steps of 0.01, wound round a
cylinder of radius 2 and laid on the plane unrolled (14 regions), where
the cylinder's net gives about three cells across it. Every one must
mesh: quads sound, turning with the normal, the boundary the outline, the
star's area (unrolled on the cylinder) within 1e-6.

cylinder-star-sweep: stars of 6 to 20 points, their inner points at 0.43
to 0.6 of the tips' radius, their tips 0.05 to 0.5 from their centres,
wound round cylinders of radius 0.5 to 10 about the z axis (the first tip
along the axis of the angle, the points given to 15 figures as a user
types them), and each twin laid on the plane. The cylinder's net lays its
lines through the star's centre, so that its tips along the axis and round
it may lie on lines and nodes of the net. Every one must mesh as the
checker reads it, the area the star's unrolled within 1e-6, with no
warning of a numerical error; or be refused with the cause its twin on the
plane is refused with.

combs: a comb of four teeth, 1.2 wide and its body 0.3 high, its teeth
0.15, 0.3 and 0.6 long, laid out on a plane (the twin of the others), round
cylinders of radius 2, 200 and 2000 about the z axis and about an axis
along none of the axes, on a cylinder of radius 0.001 (the comb a
thousandth the size), on spheres of radius 1, 5 and 20 (its slots' bottoms
on a great circle, the teeth along the meridians; on the sphere of radius
1 the comb reaches 1.2 radians round it), and on a cone of 30 degrees 1,
1.5, 3 and 10 from its apex (wound on without stretching, its unrolled
shape the twin's; 1 from the apex its body's bottom reaches 156 to 257
degrees round the axis). The corners of the slots' bottoms all lie on one
line of the surface, where a fragment of the quad mesher's network may run
from a corner past the next. Each region must mesh sound as the checker
reads it, no quad below a thousandth of the median quad's area (a sliver
of a node kept beside another), the area the region's on the surface
(the outline unrolled on the plane, cylinders and cone, its polygon of
great circles on the sphere) within 1e-6; or be refused with the cause
its twin on the plane is refused with. A comb wound round a cone with a
side that turns more than half way round the axis is no twin of the plane's:
the side's chord turns the short way round, the other way, and the
outline so laid winds round the axis and holds the apex, where the cone
has no normal. It must be refused for that.

A run that meshes soundly must not warn of a numerical error in its
searches.

Each run is bounded in processor time, with room for the sanitizer build
(HX_SANITIZED=1) on a busy machine. Prints every member that fails and
ends with status 1 if one does.
"""
import concurrent.futures
import math
import os
import re
import subprocess
import sys
import tempfile

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import cpubound  # noqa: E402
import quadmeshcheck  # noqa: E402

SANITIZED = os.environ.get("HX_SANITIZED") == "1"
# A region meshes in a tenth of a second.
CPU = 20  # four times as many in the sanitizer build (cpubound)
HEADER = "abaqus\nabaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;\nmof region.inp\nndigits 14\n"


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
            p = cpubound.run([hx, "-nogui", "i=case.hx"], cwd=d, stdin=subprocess.DEVNULL, capture_output=True,
                             text=True, errors="replace", cpu=CPU)
        except subprocess.TimeoutExpired:
            return None, "no end in %d s" % cpubound.bound(CPU)["timeout"]
        if p.returncode < 0:
            return None, "ended by signal %d" % -p.returncode
        if "NORMAL TERMINATION" not in p.stdout:
            said = [l.strip() for l in p.stdout.splitlines() if l.startswith("qmfactordrv:") or l.startswith(" error - ")]
            return " / ".join(said) or "no cause said", None
        try:
            quadmeshcheck.check([os.path.join(d, "region.inp")] + checkargs)
        except quadmeshcheck.Failed as e:
            return None, str(e)
        if "numerical error" in p.stdout:
            return None, "a sound mesh said to meet numerical errors"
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
    return {"star of %d points, inner ratio %.2f" % (n, i / 100): (star(n, i / 100), None, None)
            for n in range(8, 17) for i in range(40, 71)}


def cylinderstars():
    rows = {}
    for i in range(40, 47):
        r = i / 100
        uv = [((0.55 if j % 2 == 0 else 0.55 * r) * math.cos(math.pi * j / 6),
               (0.55 if j % 2 == 0 else 0.55 * r) * math.sin(math.pi * j / 6)) for j in range(12)]
        common = ["--area", repr(6 * 0.55 * 0.55 * r * math.sin(math.pi / 6)), "--areatol", "1e-6", "--outline",
                  "12", "--withnormal"]
        pts = [(2.0 * math.cos(u / 2.0), 2.0 * math.sin(u / 2.0), v) for u, v in uv]
        rows["star of 12 points, inner ratio %.2f, on a cylinder of radius 2" % r] = (
            (deck("sd 1 cy 0 0 0 0 0 1 2.0", pts, (2.0, 0.0, 0.0)), common + ["--cylinder", "2", "--unrolled"]),
            None, None)
        rows["star of 12 points, inner ratio %.2f, unrolled on the plane x = 2" % r] = (
            (deck("sd 1 plan 2.0 0 0 1 0 0", [(2.0, u, v) for u, v in uv], (2.0, 0.0, 0.0)),
             common + ["--plane", "1", "0", "0", "2", "0", "0"]), None, None)
    return rows


# The rows of the sweep: tip counts, inner ratios and (tip radius,
# cylinder radius).
SWEEPTIPS = (6, 8, 12, 16, 20)
SWEEPRATIOS = (0.43, 0.45, 0.5, 0.6)
SWEEPSIZES = ((0.1, 1.0), (0.2, 1.0), (0.4, 1.0), (0.5, 2.0), (0.2, 0.5), (0.05, 10.0))


def typed(text):
    """A deck's points to 15 figures, as a user types them."""
    return re.sub(r"-?\d+\.\d+(e-?\d+)?", lambda m: "%.15g" % float(m.group(0)), text)


def cylinderstarsweep():
    rows = {}
    for n in SWEEPTIPS:
        for r in SWEEPRATIOS:
            for size, radius in SWEEPSIZES:
                uv = [((size if j % 2 == 0 else size * r) * math.cos(math.pi * j / n),
                       (size if j % 2 == 0 else size * r) * math.sin(math.pi * j / n)) for j in range(2 * n)]
                common = ["--area", repr(n * size * size * r * math.sin(math.pi / n)), "--areatol", "1e-6",
                          "--outline", str(2 * n), "--withnormal"]
                name = "star of %d points, inner ratio %.2f, tips %g from its centre" % (n, r, size)
                twin = name + ", on the plane"
                rows[twin] = ((typed(deck("sd 1 plan 0 0 0 0 0 1", [(u, v, 0.0) for u, v in uv], (0.0, 0.0, 0.0))),
                               common + ["--plane"]), None, None)
                pts = [(radius * math.cos(u / radius), radius * math.sin(u / radius), v) for u, v in uv]
                rows[name + ", on a cylinder of radius %g" % radius] = (
                    (typed(deck("sd 1 cy 0 0 0 0 0 1 %r" % radius, pts, (radius, 0.0, 0.0))),
                     common + ["--cylinder", repr(radius), "--unrolled"]), twin, None)
    return rows


# The comb unrolled: u round the axis (0 to -1.2), w along it; the teeth's
# tops at 0.19 above the plane's origin.
WIDTH, TOP = 1.2 / 7, 0.19217497450875


def comb(teeth):
    base = TOP - teeth
    pts = [(0.0, base - 0.3), (0.0, TOP), (-WIDTH, TOP), (-WIDTH, base)]
    for k in (1, 2):
        pts += [(-2 * k * WIDTH, base), (-2 * k * WIDTH, TOP), (-(2 * k + 1) * WIDTH, TOP), (-(2 * k + 1) * WIDTH, base)]
    pts += [(-6 * WIDTH, base), (-6 * WIDTH, TOP), (-1.2, TOP), (-1.2, base - 0.3)]
    return pts, (-0.6, base - 0.15), 0.3 * 1.2 + 4 * WIDTH * teeth


def oncylinder(o, a, radius, uw):
    a = np.array(a) / np.linalg.norm(a)
    t = np.cross(a, [1.0, 0.0, 0.0])
    if np.linalg.norm(t) < 0.5:
        t = np.cross(a, [0.0, 1.0, 0.0])
    e1 = t / np.linalg.norm(t)
    e2 = np.cross(a, e1)
    return [np.array(o) + radius * (math.cos(0.7 + u / radius) * e1 + math.sin(0.7 + u / radius) * e2) + (w + 0.3) * a
            for u, w in uw]


def onsphere(radius, base, uw):
    return [radius * np.array([math.cos(u / radius) * math.cos((w - base) / radius),
                               math.sin(u / radius) * math.cos((w - base) / radius), math.sin((w - base) / radius)])
            for u, w in uw]


def conturn(dist, a, b):
    """How far the side from a to b of the comb wound round the cone (as
    oncone winds it) turns round the axis."""
    return (math.atan2(b[0] + 0.6, b[1] + dist) - math.atan2(a[0] + 0.6, a[1] + dist)) / math.sin(math.radians(30.0))


def oncone(dist, uw):
    half = math.radians(30.0)
    out = []
    for u, w in uw:
        x, y = u + 0.6, w + dist
        rho, psi = math.hypot(x, y), math.atan2(x, y) / math.sin(half)
        out.append(np.array([rho * math.sin(half) * math.cos(psi), rho * math.sin(half) * math.sin(psi),
                             rho * math.cos(half)]))
    return out


TILTED = (-0.917263648881407, 0.380275503235499, -0.118397382064621)


# The refusal of a region that holds a cone's apex.
APEX = "the region holds its apex, where the cone has no normal"


def combs():
    rows = {}
    for teeth in (0.15, 0.3, 0.6):
        uw, orient, area = comb(teeth)
        common = ["--areatol", "1e-6", "--outline", "16", "--withnormal", "--minarea", "1e-3", "--unrolled"]
        twin = "comb of teeth %g on the plane" % teeth
        rows[twin] = ((deck("sd 1 plan 0 0 0 0 0 1", [(u, w, 0.0) for u, w in uw], orient + (0.0,)),
                       ["--area", repr(area), "--plane"] + common[:-1]), None, None)
        cylinders = [(r, "z", (0.0, 0.0, 0.0), (0.0, 0.0, 1.0), 1.0) for r in (2.0, 200.0, 2000.0)]
        cylinders += [(r, "tilted", (0.0, 0.6, 0.0), TILTED, 1.0) for r in (2.0, 200.0, 2000.0)]
        cylinders += [(0.001, "tilted", (0.0, 0.1, 0.0), TILTED, 0.001)]
        for r, name, o, a, scale in cylinders:
            suw = [(scale * u, scale * w) for u, w in uw]
            pts = oncylinder(o, a, r, suw)
            point = oncylinder(o, a, r, [(scale * orient[0], scale * orient[1])])[0]
            rows["comb of teeth %g round a cylinder of radius %g about the %s axis" % (teeth, r, name)] = (
                (deck("sd 1 cy %r %r %r %r %r %r %r" % (tuple(o) + tuple(a) + (r,)), pts, point),
                 ["--area", repr(scale * scale * area), "--cylinder", repr(r)] + [repr(x) for x in o + a] + common),
                twin, None)
        for r in (1.0, 5.0, 20.0):
            pts = onsphere(r, TOP - teeth, uw)
            rows["comb of teeth %g on a sphere of radius %g" % (teeth, r)] = (
                (deck("sd 1 sphe 0 0 0 %r" % r, pts, onsphere(r, TOP - teeth, [orient])[0]),
                 ["--area", repr(quadmeshcheck.sphericalarea(pts, radius=r)), "--sphere", repr(r)] + common), twin, None)
        for dist in (1.0, 1.5, 3.0, 10.0):
            cone = ["0", "0", "1", "0", "0", "1", repr(math.tan(math.radians(30.0))), "30"]
            rows["comb of teeth %g on a cone %g from its apex" % (teeth, dist)] = (
                (deck("sd 1 cone " + " ".join(cone), oncone(dist, uw), oncone(dist, [orient])[0]),
                 ["--area", repr(area), "--cone"] + cone + common), twin,
                APEX if max(abs(conturn(dist, uw[k - 1], uw[k])) for k in range(len(uw))) > math.pi else None)
    return rows


def main():
    hx, family = os.path.abspath(sys.argv[1]), sys.argv[2]
    rows = {"stars": stars, "cylinder-stars": cylinderstars, "cylinder-star-sweep": cylinderstarsweep}.get(
        family, combs)()
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        done = dict(zip(rows, pool.map(lambda r: run(hx, *r[0]), rows.values())))
    faults = []
    digits = re.compile(r"\d+")
    for name, (_, twin, cause) in rows.items():
        refused, found = done[name]
        if found:
            faults.append("%s: %s" % (name, found))
        elif cause and not (refused and cause in refused):
            faults.append("%s: %s, not refused for its cause (%s)" % (name, "refused (%s)" % refused if refused
                                                                        else "meshed", cause))
        elif cause:
            continue
        elif refused and twin is None:
            faults.append("%s: refused (%s)" % (name, refused))
        elif refused and not done[twin][0]:
            faults.append("%s: refused (%s), its twin on the plane meshes" % (name, refused))
        elif refused and digits.sub("#", refused) != digits.sub("#", done[twin][0]):
            faults.append("%s: refused (%s), its twin on the plane for another cause (%s)" % (name, refused,
                                                                                           done[twin][0]))
    for f in faults:
        print(f)
    print("%s: %d of %d regions as they should be" % (family, len(rows) - len(faults), len(rows)))
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
