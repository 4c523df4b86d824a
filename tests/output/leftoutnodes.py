#!/usr/bin/python3
"""Checks that a deck that leaves out elements of a kind leaves out with
them the nodes no element of the deck holds and the face conditions that
lie on them, and says how many.

  leftoutnodes.py HX CODETABLE

Every code of the code table whose deck lists its nodes (none of the caps
of block grids, of the parts' blocks, of no node list or of no deck) is
written the models that its caps ask:
- a code that takes 8-node bricks only (linearsolids): a part read from a
  NASTRAN deck of 20-node bricks (four, from hx's own NASTRAN deck of the
  block) on an 8-node block of eight, the two sharing the corners of a
  face, and a pressure on the faces of a merge-phase face set across both
  (their faces of x = 0);
- a code that leaves out shells or beams whole (solidsonly,
  shellsbutsolids, nobeams): a brick, a plate of four 4-node shells and
  four beams, each with nodes of its own;
- every code: two 27-node bricks apart and a spot weld ("spw") between the
  centres of their facing faces (a deck that takes 27-node bricks in their
  20-node form, or has no card for the weld, holds neither node); a code
  that takes no 27-node brick refuses the model and writes nothing.
The deck is read by the tests' reader of its format (solidcheck.py): no
node of it may be held by none of its elements, and its nodes with those
its warnings say are left out must be the model's (the keyword deck's,
which holds every element of them); of the first model, the pressure faces
the deck writes (by the reader of its conditions, ordersconds.py) with
those its warnings name must be the model's. A code of no reader fails.
"""
import contextlib
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from codewords import codeargs, codecaps, finish  # noqa: E402
import ordersconds  # noqa: E402
import solidcheck  # noqa: E402

# The codes of no node list: of block grids, of the parts' blocks, of the
# elements' corners, of no deck.
NOLIST = {"blockfiles", "nonodelist", "nodeck", "taskblocks", "supblktasks", "wholepartnodes"}

MIXED = ["lcd 1 0 0 1 1 ;", "readmesh nastran q20.bdf endpart",
         "block 1 3;1 3;1 3;0 1;0 1;0.5 1.5;", "mate 2", "endpart",
         "merge", "stp 0.0001", "sd 1 plan 0 0 0 1 0 0", "fset side = surf 1 0.01 4", "pr fset side 1 2.5"]
OTHERS = ["block 1 2;1 2;1 2;0 1;0 1;0 1;", "mate 1", "endpart",
          "block 1 3;1 3;1;3 5;0 2;0;", "mate 2", "endpart",
          "merge", "stp 0.0001", "bm n1 1 n2 5 nbms 4 mate 3 ;"]
# Two 27-node bricks apart, a spot weld ("spw") between the centres of
# their facing faces (nodes 23 and 32).
WELDS = ["triquadr", "spwd 1 sn 111.25 ep 0.2 ;",
         "block 1 2;1 2;1 2;0 1;0 1;0 1;", "mate 1", "endpart",
         "block 1 2;1 2;1 2;2 3;0 1;0 1;", "mate 1", "endpart",
         "merge", "spw 1 node 23 node 32 spwd 1 ;"]
# The models, and the codes each is written by: those of these caps (None:
# every code).
MODELS = {"mixed": (MIXED, {"linearsolids"}), "others": (OTHERS, {"solidsonly", "shellsbutsolids", "nobeams"}),
          "welds": (WELDS, None)}


def run(hx, d, lines):
    with open(os.path.join(d, "case.hx"), "w") as f:
        f.write("\n".join(lines + ["mof deck", "write", "end"]) + "\n")
    r = subprocess.run([hx, "-nogui", "i=case.hx"], cwd=d, capture_output=True, text=True, timeout=120)
    return r.stdout + r.stderr


def named(said, what):
    """The counts of what the warnings name: the nodes left out, the
    pressure faces."""
    pattern = {"nodes": r"warning - (\d+) nodes? that[^\n]* (?:is|are) left out|"
                        r"their (\d+) nodes? that no other element holds|(\d+) centre nodes? (?:is|are) left out",
               "pres": r"(\d+) pressure faces?"}[what]
    return sum(int(next(v for v in m if v)) for m in re.findall(pattern, said)) if what == "nodes" else \
        sum(int(v) for line in said.split("\n") if "warning" in line for v in re.findall(pattern, line))


def main():
    hx, _ = codeargs("leftoutnodes")
    problems, rows = [], 0
    work = tempfile.mkdtemp(prefix="leftout.")
    try:
        # The 20-node bricks, hx's NASTRAN deck of them.
        open(os.path.join(work, "q20.hx"), "w").write(
            "nastran\nquadrati\nblock 1 3;1 3;1 2;0 1;0 1;0 0.5;\nmate 1\nendpart\nmerge\nmof q20.bdf\nwrite\nend\n")
        subprocess.run([hx, "-nogui", "i=q20.hx"], cwd=work, capture_output=True, timeout=120)
        models = {}
        for name, (lines, _) in MODELS.items():
            d = os.path.join(work, "ref-" + name)
            os.makedirs(d)
            shutil.copy(os.path.join(work, "q20.bdf"), d)
            run(hx, d, ["lsdyna keyword"] + lines)
            nodes, _, _ = solidcheck.READERS["lsdyna"](os.path.join(d, "deck"))
            models[name] = (len(nodes), ordersconds.keyword(d)["pres"])
        if models["mixed"][1] <= 0:
            problems.append("the keyword deck of the mixed model holds no pressure face")
        counters = {c[0]: c[1] for c in ordersconds.CODES}
        for word, caps in codecaps(sys.argv[2]):
            if caps & NOLIST:
                continue
            for name, (lines, among) in MODELS.items():
                if among is not None and not caps & among:
                    continue
                if word not in solidcheck.DECKS:
                    problems.append("%s writes a node list, and the test has no reader of its deck" % word)
                    continue
                d = os.path.join(work, "%s-%s" % (word.replace(" ", "_").replace("/", "_"), name))
                os.makedirs(d)
                shutil.copy(os.path.join(work, "q20.bdf"), d)
                said = run(hx, d, [word] + lines)
                # (A code that takes no element of the model writes nothing.)
                if re.search(r"^ +0 OUTPUT FILE\(S\) WRITTEN", said, re.M):
                    continue
                fmt, file = solidcheck.DECKS[word]
                r = subprocess.run(["/usr/bin/python3", os.path.join(HERE, "solidcheck.py"), fmt, os.path.join(d, file)],
                                   capture_output=True, text=True)
                rows += 1
                if r.returncode != 0:
                    problems.append("%s, the %s model: %s" % (word, name, r.stdout.strip().replace("\n", "; ")))
                    continue
                with contextlib.redirect_stdout(io.StringIO()):
                    nodes, _, _ = solidcheck.READERS[fmt](os.path.join(d, file))
                want, pressures = models[name]
                if len(nodes) + named(said, "nodes") != want:
                    problems.append("%s, the %s model: %d nodes written and %d named as left out, of %d" %
                                    (word, name, len(nodes), named(said, "nodes"), want))
                if name == "mixed":
                    written = counters.get(word, ordersconds.none)(d)["pres"]
                    if written + named(said, "pres") != pressures:
                        problems.append("%s, the mixed model: %d pressure faces written and %d named as left out, of %d"
                                        % (word, written, named(said, "pres"), pressures))
    finally:
        shutil.rmtree(work)
    return finish("leftoutnodes", problems, rows)


if __name__ == "__main__":
    sys.exit(main())
