#!/usr/bin/python3
"""Checks that a deck does not depend on when its code was chosen.

  choicetime.py HX CODETABLE

For every code of the code table (CODETABLE, core/codetable.cpp: each
descriptor's first command word and its answer, "lsdyna keyword", "stl 3"
...) and each mesh of a small table (an 8-, a 20- and a 27-node brick, a 4-
and an 8-node shell, bricks with a line of beams of section 5 from the part
and from the merge phase, two parts of 8- and of 20-node bricks), the code's
word given at " control>" before the first part and at " merge>" after the
parts (for two parts also at " control>" between them) must write the same
files (the banners blanked by the cases' mask first; an EXODUS II file as
ncdump prints it), or the later choice must be refused: " error - WORD was
given after the parts: " and its cause, no file written or counted. A choice
before the parts is never refused so, and no run reports a sanitizer fault.
"""
import concurrent.futures
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cpubound  # noqa: E402
from codewords import codeargs, text  # noqa: E402

BRICK = "block 1 2;1 2;1 2;0 1;0 1;0 1\nendpart\n"
SHELL = "block 1 2;1 2;1;0 1;0 1;0\nendpart\n"
BEAMS = "block 1 3;1 2;1 2;0 2;0 1;0 1\nibm 1 1 1 2 1 1 1 1 2 none 5\nendpart\n"
SECOND = "block 1 2;1 2;1 2;2 3;0 1;0 1\nendpart\n"
# name: (element order command, parts, merge-phase commands before the code)
MESHES = {
    "brick8": ("", [BRICK], ""),
    "brick20": ("quadrati\n", [BRICK], ""),
    "brick27": ("triquadr\n", [BRICK], ""),
    "shell4": ("", [SHELL], ""),
    "shell8": ("quadrati\n", [SHELL], ""),
    "beams": ("", [BEAMS], ""),
    "beams20": ("quadrati\n", [BEAMS], ""),
    "mergebeams": ("", [BRICK], "bm n1 1 n2 2 nbms 2 mate 3 ;\n"),
    "two8": ("", [BRICK, SECOND], ""),
    "two20": ("quadrati\n", [BRICK, SECOND], ""),
}


def fail(msg):
    print("choicetime: " + msg)
    sys.exit(1)


def run(hx, commands):
    """What the run printed and the files it wrote, each as the tests compare it."""
    with tempfile.TemporaryDirectory() as d:
        with open(os.path.join(d, "case.hx"), "w") as f:
            f.write(commands)
        p = cpubound.run([hx, "-nogui", "i=case.hx"], cwd=d, stdin=subprocess.DEVNULL,
                         capture_output=True, text=True, errors="replace")
        out = p.stdout
        # The sanitizer build's reports are faults of the run whatever its files.
        if "Sanitizer" in p.stderr or "runtime error" in p.stderr:
            out += "\n sanitizer: " + p.stderr
        files = {n: text(os.path.join(d, n)) for n in sorted(os.listdir(d))
                 if n != "case.hx" and not n.startswith("hsave") and n != "hxhist"}
    return out, files


def pair(hx, word, mesh):
    order, parts, merge = MESHES[mesh]
    tail = "merge\n" + merge
    early = order + word + "\nmof out\n" + "".join(parts) + tail + "write\nend\n"
    later = {"at merge": order + "mof out\n" + "".join(parts) + tail + word + "\nwrite\nend\n"}
    if len(parts) == 2:
        later["between the parts"] = order + "mof out\n" + parts[0] + word + "\n" + parts[1] + tail + "write\nend\n"
    bad = []
    eout, efiles = run(hx, early)
    if " sanitizer: " in eout:
        bad.append("%s on %s, chosen before the parts: %s" % (word, mesh, eout.split(" sanitizer: ", 1)[1][:200]))
    if "was given after the parts" in eout:
        bad.append("%s on %s refused before the parts" % (word, mesh))
    refused = 0
    for when, commands in later.items():
        lout, lfiles = run(hx, commands)
        if " sanitizer: " in lout:
            bad.append("%s on %s, chosen %s: %s" % (word, mesh, when, lout.split(" sanitizer: ", 1)[1][:200]))
        head = " error - " + word.split()[0] + " was given after the parts: "
        if head in lout:
            refused += 1
            if lfiles or "       0 OUTPUT FILE(S) WRITTEN" not in lout:
                bad.append("%s on %s, chosen %s, refused but wrote %s" % (word, mesh, when, sorted(lfiles) or "a file"))
        elif lfiles != efiles:
            differ = sorted(n for n in set(efiles) | set(lfiles) if efiles.get(n) != lfiles.get(n))
            bad.append("%s on %s, chosen %s: %s differ from the files of the choice before the parts" %
                       (word, mesh, when, ", ".join(differ)))
    return bad, len(later), refused


def main():
    hx, words = codeargs("choicetime")
    jobs = [(w, m) for w in words for m in MESHES]
    bad, pairs, refused = [], 0, 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for b, n, r in pool.map(lambda j: pair(hx, *j), jobs):
            bad += b
            pairs += n
            refused += r
    if bad:
        fail("%d of %d later choices unsound:\n  " % (len(bad), pairs) + "\n  ".join(bad))
    print("choicetime: %d codes on %d meshes, %d later choices: %d the same files, %d refused" %
          (len(words), len(MESHES), pairs, pairs - refused, refused))


main()
