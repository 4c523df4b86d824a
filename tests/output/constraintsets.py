#!/usr/bin/python3
"""Checks that the node set of an "mpc" or a "rigid" body is the one of its
name when the deck is written, and that a name no set then has is said.

  constraintsets.py HX CODETABLE

For every code of the code table (CODETABLE, core/codetable.cpp: each
descriptor's first command word and its answer) a block with the node set
top is written as the code's deck five ways: plain; with "mpc top" after
the merge; with "rigid top" after it; with both given before the part that
makes top (a forward reference); and with two "mpc nosuch" and a "rigid
nosuch", a set no command makes. The decks that the "mpc" changes are the
ones that write it, and so for "rigid". Given before its set, each is
written as given after it, and nothing is said of the set. A deck that
writes one says, of nosuch, once, that the node set does not exist and
that the constraint of that command is not written, and is the plain
deck; a deck that writes neither says it at most once (the DYNA3D deck,
which counts the rigid bodies it has no card for). The ABAQUS decks are
read by abqdeckcheck.py (meshio).
"""
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cpubound  # noqa: E402
from codewords import codeargs, runtable, text  # noqa: E402

PART = "block 1 2 3;1 2 3;1 2 3;0 1 2;0 1 2;0 1 2;\nnset 1 1 3 3 3 3 = top\nendpart\nmerge\n"
MPC, RIGID = "mpc top dx dz ;\n", "rigid top ;\n"
MISSING = "mpc nosuch dx dz ;\nmpc nosuch dy ;\nrigid nosuch ;\n"
SAID = {"mpc": "mpc constraint", "rigid": "rigid body"}
HERE = os.path.dirname(os.path.abspath(__file__))
# The independent readers of the decks, which must read each deck written.
READERS = {"abaqus": "abqdeckcheck.py"}
KEPT = ("case.hx", "hsave", "hxhist")  # the input and the run's journals, not decks
NOSET = re.compile(r"node set (\S+) does not exist(.*)")


def run(hx, word, before, after):
    """What the run prints and its files (name: text, banners blanked)."""
    with tempfile.TemporaryDirectory(prefix="hxconsets.") as d:
        with open(os.path.join(d, "case.hx"), "w") as f:
            f.write(word + "\nmof out\n" + before + PART + after + "write\nend\n")
        p = cpubound.run([hx, "-nogui", "i=case.hx"], cwd=d, stdin=subprocess.DEVNULL, capture_output=True,
                         text=True, errors="replace")
        files = {n: text(os.path.join(d, n)) for n in sorted(os.listdir(d)) if n not in KEPT}
        if word in READERS and "out" in files:
            r = cpubound.run(["/usr/bin/python3", os.path.join(HERE, READERS[word]), "out", "--nodes", "27"], cwd=d,
                             stdin=subprocess.DEVNULL, capture_output=True, text=True, errors="replace", cpu=300)
            if r.returncode != 0:
                files["its reader"] = r.stdout + r.stderr
    return p.stdout + p.stderr, files


def check(hx, word):
    faults = []
    try:
        _, plain = run(hx, word, "", "")
        _, mpc = run(hx, word, "", MPC)
        _, rigid = run(hx, word, "", RIGID)
        _, both = run(hx, word, "", MPC + RIGID)
        ahead, ahead_files = run(hx, word, MPC + RIGID, "")
        missing, missing_files = run(hx, word, "", MISSING)
    except subprocess.TimeoutExpired:
        return ["%s: no end within its bound" % word], {}
    writes = {"mpc": mpc != plain, "rigid": rigid != plain}
    for name, files in (("plain", plain), ("mpc", mpc), ("rigid", rigid), ("ahead", ahead_files),
                        ("missing", missing_files)):
        if "its reader" in files:
            faults.append("%s: the deck of the %s run is not read: %s" % (word, name, files["its reader"].strip()))
    if ahead_files != both:
        faults.append("%s: mpc and rigid given before their set is made write another deck than after it" % word)
    if NOSET.search(ahead):
        faults.append("%s: given before their set is made: %s" % (word, NOSET.search(ahead).group(0)))
    said = [m.groups() for m in NOSET.finditer(missing)]
    for command, written in writes.items():
        lines = [s for s in said if s[0] == "nosuch" and SAID[command] in s[1] and "not written" in s[1]]
        if written and len(lines) != 1:
            faults.append("%s: the %s of a node set that does not exist is said %d times" % (word, command, len(lines)))
        if not written and len(lines) > 1:
            faults.append("%s: the %s of a node set that does not exist is said %d times" % (word, command, len(lines)))
    if any(writes.values()) and missing_files != plain:
        faults.append("%s: the constraints of a node set that does not exist change the deck" % word)
    return faults, writes


def main():
    hx, words = codeargs("constraintsets")
    counts = {"mpc": [], "rigid": []}

    def job(word):
        faults, writes = check(hx, word)
        for command, written in writes.items():
            if written:
                counts[command].append(word)
        return faults

    status = runtable("constraintsets", [(w,) for w in words], job, "%d codes" % len(words))
    for command, decks in counts.items():
        print("constraintsets: the decks that write %s: %s" % (command, ", ".join(sorted(decks)) or "none"))
    # A table of no deck that writes them would check nothing.
    return status if all(counts.values()) else 1


if __name__ == "__main__":
    sys.exit(main())
