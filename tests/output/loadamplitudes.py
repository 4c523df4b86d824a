#!/usr/bin/python3
"""Checks that every deck that holds a nodal force or moment holds its
amplitude: a load is not its direction alone.

  loadamplitudes.py HX CODETABLE

For every code of the code table (CODETABLE, core/codetable.cpp: each
descriptor's first command word and its answer, "lsdyna keyword", "stl 3")
one brick is given a nodal force ("fc", in the part) and a nodal moment
("mom", at " merge>"), each of amplitude 1.0 in one run and 7.25 in
another, and written. The files of the two runs (their banners masked)
must differ in what the deck says of each load, unless the run names that
load as left out or not written ("nodal force", "nodal moment"; the ABAQUS
deck's "NODAL FORCES" of a load case in no step): the load alone changes
between the runs, so a deck that writes the same for both writes a load's
direction, not the load. A run must end with NORMAL TERMINATION, or be
refused with its cause (" error - ", no file) the same way in both runs.
The files a run writes are read back by their independent readers
(tests/fuzz/readback).
"""
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import cpubound  # noqa: E402
from codewords import codeargs, runtable, text  # noqa: E402

READBACK = os.path.join(HERE, "..", "fuzz", "readback")
LOADS = {
    "force": ("fc 2 2 2 2 2 2 1 {a} 0 0 -1", None, "nodal force"),
    "moment": (None, "mom n 1 1 {a} x", "nodal moment"),
}
# A run's line that names a load as not in its deck (the ABAQUS deck's loads
# are those of its steps' load cases).
NOTDECK = ("case.hx", "hxhist")


def run(hx, word, part, merge):
    """Exit status, output and the files' texts of one run."""
    with tempfile.TemporaryDirectory() as d:
        lines = [word, "lcd 1 0 0 1 1 ;", "block 1 2;1 2;1 2;0 1;0 1;0 1;"] + ([part] if part else []) + \
            ["endpart", "merge"] + ([merge] if merge else []) + ["write", "end"]
        with open(os.path.join(d, "case.hx"), "w") as f:
            f.write("\n".join(lines) + "\n")
        p = cpubound.run([hx, "-nogui", "i=case.hx"], cwd=d, stdin=subprocess.DEVNULL, capture_output=True,
                         text=True, errors="replace")
        names = sorted(n for n in os.listdir(d) if n not in NOTDECK and not n.startswith("hsave"))
        files = {}
        for n in names:
            full = os.path.join(d, n)
            if os.path.isfile(full):
                files[n] = text(full)
        back = ""
        if names and "NORMAL TERMINATION" in p.stdout:
            r = cpubound.run(["/usr/bin/python3", READBACK, "--hx", hx, d] + names, capture_output=True, text=True,
                             errors="replace", cpu=300)
            back = "" if r.returncode == 0 else r.stdout.strip()[:300]
        return p.returncode, p.stdout, files, back


def check(hx, word, load):
    part, merge, named = LOADS[load]
    one = run(hx, word, part and part.format(a="1.0"), merge and merge.format(a="1.0"))
    other = run(hx, word, part and part.format(a="7.25"), merge and merge.format(a="7.25"))
    name = "%s, a %s" % (word, load)
    faults = []
    for status, out, files, back in (one, other):
        if back:
            faults.append("%s: read back: %s" % (name, back))
        if "NORMAL TERMINATION" not in out and (" error - " not in out or files):
            faults.append("%s: neither written nor refused with its cause: %s" % (name, out.strip()[-300:]))
    if "NORMAL TERMINATION" not in one[1] or "NORMAL TERMINATION" not in other[1]:
        if ("NORMAL TERMINATION" in one[1]) != ("NORMAL TERMINATION" in other[1]):
            faults.append("%s: one amplitude written, the other refused" % name)
        return faults
    if re.search(r"(%s|%sS).*(left out|not written)" % (named, named.upper()), other[1]):
        return faults
    if one[2] == other[2]:
        faults.append("%s: the files of amplitude 1.0 and 7.25 are the same, and the load is not named left out" % name)
    return faults


def main():
    hx, words = codeargs("loadamplitudes")
    jobs = [(hx, w, l) for w in words for l in LOADS]
    return runtable("loadamplitudes", jobs, check, "%d codes, a force and a moment each" % len(words))

if __name__ == "__main__":
    sys.exit(main())
