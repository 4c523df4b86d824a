#!/usr/bin/python3
"""Checks that a deck refused, or a part left out, says what the mesh holds
that the code does not take.

  refusalcauses.py HX CODETABLE

For every code of the code table (CODETABLE, core/codetable.cpp: each
descriptor's first command word and its answer, "lsdyna keyword", "stl 3")
and each model below, the run must:
- end with NORMAL TERMINATION, its files read back by their independent
  readers (tests/fuzz/readback), or with ERROR TERMINATION, an " error - "
  line and no file written;
- never say " error - incorrect Hexmaker internal data base for this
  output", which names no cause;
- give a part that has no elements its cause (" warning - part 1 has no
  elements: ...") where the code's part build made nothing of it;
- refuse a node number in the merge phase ("illegal node number", "node
  number is to large") only where the run said that the part holds no node.
The models: a block beside a finer one joined by a transition ("trbb"), a
mesh read from a keyword deck ("readmesh") of 8-node bricks, and one of 8-
and 20-node bricks and a shell, a block with embedded shells ("esh"), and
a sheet of shells with a spot weld, a joint or a rigid element on its
nodes ("spw", "jt", "rbe").
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import cpubound  # noqa: E402
from codewords import codeargs, runtable  # noqa: E402

READBACK = os.path.join(HERE, "..", "fuzz", "readback")
BLOCK = "block 1 3;1 3;1 3;0 1;0 1;0 1;"
SHEET = ["block 1 3;1 3;1;0 1;0 1;0;", "endpart", "merge"]
MODELS = {
    "transition": ["block 1 3;1 3;1 3;0 1;0 2;0 2;", "bb 2 1 1 2 2 2 1;", "endpart",
                   "block 1 3;1 5;1 5;1 2;0 2;0 2;", "trbb 1 1 1 1 2 2 1;", "endpart", "merge", "stp 0.001"],
    "read part": ["readmesh lsdyna read.k endpart", "merge"],
    "read part of mixed elements": ["readmesh lsdyna mixed.k endpart", "merge"],
    "embedded shells": [BLOCK, "esh 1 1 2 2 2 2 1 0.1 ;", "endpart", "merge"],
    "sheet with a spot weld": SHEET + ["spw 1 node 1 node 2 ;"],
    "sheet with a joint": SHEET + ["jd 1 dx dz ;", "jt 1 1 n 1 ;", "jt 1 2 n 2 ;"],
    "sheet with a rigid element": SHEET + ["rbe 5 rrod node 1 mdx mdy ; node 2 mdz ;"],
}
# The keyword deck of an 8-node brick, a 4-node shell and two 20-node
# bricks that a case reads.
MIXED = os.path.join(HERE, "..", "cases", "nek5000-deck-mixed", "mixed.k")
GENERIC = "incorrect Hexmaker internal data base"
NODEREFUSED = re.compile(r"illegal node number|node number is to large")
# The keyword deck the read part is read from, written by the run of hx
# that each read-part row makes first.
READDECK = ["lsdyna keyword", BLOCK, "endpart", "merge", "mof read.k", "write", "end"]


def hxrun(hx, d, lines):
    with open(os.path.join(d, "case.hx"), "w") as f:
        f.write("\n".join(lines) + "\n")
    return cpubound.run([hx, "-nogui", "i=case.hx"], cwd=d, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                        errors="replace")


def check(hx, word, model):
    name = "%s, %s" % (word, model)
    with tempfile.TemporaryDirectory() as d:
        if model == "read part":
            hxrun(hx, d, READDECK)
        if model == "read part of mixed elements":
            shutil.copy(MIXED, d)
        before = set(os.listdir(d))
        p = hxrun(hx, d, [word] + MODELS[model] + ["mof deck", "write", "end"])
        out = p.stdout
        files = sorted(n for n in set(os.listdir(d)) - before if n not in ("case.hx", "hxhist") and not n.startswith("hsave"))
        faults = []
        if GENERIC in out:
            faults.append("%s: refused without its cause (%s)" % (name, GENERIC))
        for l in out.split("\n"):
            if re.search(r"warning - part\s+\d+ has no elements\s*$", l):
                faults.append("%s: %s, and no cause" % (name, l.strip()))
        if NODEREFUSED.search(out) and "holds no node" not in out:
            faults.append("%s: a node number refused, and no part said to hold no node" % name)
        if "NORMAL TERMINATION" in out:
            if files:
                r = cpubound.run(["/usr/bin/python3", READBACK, "--hx", hx, d] + files, capture_output=True,
                                 text=True, errors="replace", cpu=300)
                if r.returncode != 0:
                    faults.append("%s: read back: %s" % (name, r.stdout.strip()[:300]))
        elif " error - " not in out or files:
            last = " / ".join(l.strip() for l in out.split("\n") if l.strip())[-300:]
            faults.append("%s: neither written nor refused with its cause (%s): %s" % (name, files, last))
        return faults


def main():
    hx, words = codeargs("refusalcauses")
    return runtable("refusalcauses", [(hx, w, m) for w in words for m in MODELS], check,
                    "%d codes on %d models" % (len(words), len(MODELS)))


if __name__ == "__main__":
    sys.exit(main())
