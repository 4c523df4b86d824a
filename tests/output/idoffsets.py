#!/usr/bin/python3
"""Checks that every deck numbers its nodes and elements with the offsets
of "offset", or says that it leaves them out.

  idoffsets.py HX CODETABLE

A block of one brick, "offset nodes 1000 bricks 2000 ;", is written by
every code of the code table. A code whose descriptor has the capability
idoffsets must write node 1 as 1001 and the brick as 2001 (each a number of
its own in the files the run writes) and say nothing of the offsets; every
other code that writes a file and lists nodes (no nonodelist) must say
that its deck numbers its nodes and elements from 1 and leaves the offsets
out; a code of no node list says nothing of them. A code that writes no
file for the model (one of no brick) is passed over.
"""
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from codewords import codecaps, codeargs, codetitles, finish, runlines, text  # noqa: E402

LEFT = " deck numbers its nodes and elements from 1: the offsets of their numbers (offset) are left out"
OWN = {"case.hx", "hsave", "hxhist", "hsave#", "hsave##"}


def main():
    hx, _ = codeargs("idoffsets")
    titles = codetitles(sys.argv[2])
    problems, rows = [], 0
    for word, caps in codecaps(sys.argv[2]):
        if "nodeck" in caps:
            continue
        d = tempfile.mkdtemp(prefix="offs.")
        try:
            said = runlines(hx, d, [word, "offset nodes 1000 bricks 2000 ;", "block 1 2;1 2;1 2;0 1;0 1;0 1;",
                                    "mate 1", "endpart", "merge", "mof deck", "write", "end"])
            if said is None:
                continue
            rows += 1
            left = (" warning - the " + titles[word] + LEFT) in said
            if "idoffsets" in caps:
                files = [n for n in os.listdir(d) if n not in OWN and os.path.isfile(os.path.join(d, n))]
                body = "\n".join(text(os.path.join(d, n)) or "" for n in files)
                for number, what in (("1001", "node 1"), ("2001", "the brick")):
                    if not re.search(r"(?<![\d.])" + number + r"(?![\d.])", body):
                        problems.append("%s: %s is not numbered %s in %s" % (word, what, number, ", ".join(files)))
                if left:
                    problems.append("%s: says it leaves the offsets out, which it applies" % word)
            elif "nonodelist" not in caps and not left:
                problems.append("%s: neither applies the offsets nor says so" % word)
            elif "nonodelist" in caps and left:
                problems.append("%s: lists no nodes, yet names the offsets left out" % word)
        finally:
            shutil.rmtree(d)
    return finish("idoffsets", problems, rows)


if __name__ == "__main__":
    sys.exit(main())
