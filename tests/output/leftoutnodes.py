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
  that takes no 27-node brick refuses the model and writes nothing;
- every code, in each element order: a brick, a brick collapsed to a
  pyramid and one collapsed to a wedge, apart, a pressure on two faces of
  each collapsed one (a deck that has no element of a shape leaves it out
  with its nodes and its pressure faces), the commands its reader of
  conditions asks for after them (ABAQUS's step);
- every code, of 8-node shells and of 9-node ones: a plate of two, one
  collapsed to a triangle, a pressure on both (the counts those of the
  NASTRAN deck, which takes them, and what it names as left out);
- every code but those of quadratic elements alone, and whose reader here
  reads 4-node shells: a plate of two 4-node shells, one collapsed across
  its diagonal, a pressure on both;
- every code but those of quadratic elements alone: a block and a mass
  point of a node of its own ("npm"): a deck that leaves the mass point
  out leaves its node out (a deck that writes it holds the node by it);
- a code that takes 8-node bricks only (solidsonly): a brick and a plate
  of shells, the two sides of a sliding interface: a deck that writes
  sliding interfaces writes the side on the shells it leaves out, with its
  nodes (the faces of both sides the keyword deck's), one that does not
  names the interface, and the shells' nodes go with them.
The properties of elements a deck leaves out (the plate's thickness in the
second model) go with them: the warning of what the deck has no card for
does not name them again.
The deck is read by the tests' reader of its format (solidcheck.py): no
node of it may be held by none of its elements, and its nodes with those
its warnings say are left out must be the model's (the keyword deck's,
which holds every element of them: of the 20-node model where the code
takes 20-node bricks alone, of the 27-node one where it writes 27-node
bricks of 20-node ones, of the 9-node shells where it writes them of
8-node ones; nodes a deck ties into one, one node); of the first
model and of the collapsed bricks, the pressure faces the deck writes (by
the reader of its conditions, ordersconds.py, where it has one) with those
its warnings name must be the model's. A code of no reader fails.
"""
import contextlib
import io
import os
import re
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import cpubound  # noqa: E402
from codewords import codeargs, codecaps, codewrites, finish  # noqa: E402
import ordersconds  # noqa: E402
import solidcheck  # noqa: E402

# The codes of no node list: of block grids, of the parts' blocks, of the
# elements' corners, of no deck.
NOLIST = {"blockfiles", "nonodelist", "nodeck", "taskblocks", "supblktasks", "wholepartnodes"}

MIXED = ["lcd 1 0 0 1 1 ;", "readmesh nastran q20.bdf endpart",
         "block 1 3;1 3;1 3;0 1;0 1;0.5 1.5;", "mate 2", "endpart",
         "merge", "stp 0.0001", "sd 1 plan 0 0 0 1 0 0", "fset side = surf 1 0.01 4", "pr fset side 1 2.5"]
OTHERS = ["block 1 2;1 2;1 2;0 1;0 1;0 1;", "mate 1", "endpart",
          "block 1 3;1 3;1;3 5;0 2;0;", "th 1 1 1 2 2 1 0.1", "mate 2", "endpart",
          "merge", "stp 0.0001", "bm n1 1 n2 5 nbms 4 mate 3 ;"]
# Two 27-node bricks apart, a spot weld ("spw") between the centres of
# their facing faces (nodes 23 and 32).
WELDS = ["triquadr", "spwd 1 sn 111.25 ep 0.2 ;",
         "block 1 2;1 2;1 2;0 1;0 1;0 1;", "mate 1", "endpart",
         "block 1 2;1 2;1 2;2 3;0 1;0 1;", "mate 1", "endpart",
         "merge", "spw 1 node 23 node 32 spwd 1 ;"]
# A brick, a brick collapsed to a pyramid (its top face drawn into a
# point) and one collapsed to a wedge (its top face into a line), each apart
# with nodes of its own, a pressure on two faces of each of the collapsed
# ones: a deck that has no element of a shape leaves it out with its nodes
# and its pressure faces.
SHAPES = ["lcd 1 0 0 1 1 ;",
          "block 1 2;1 2;1 2;0 1;0 1;0 1;", "mate 1", "endpart",
          "block 1 2;1 2;1 2;3 4;0 1;0 1;", "pb 1 1 2 2 2 2 xyz 3.5 0.5 1",
          "pr 1 1 1 2 2 1 1 2.5", "pr 1 1 1 1 2 2 1 2.5", "mate 1", "endpart",
          "block 1 2;1 2;1 2;6 7;0 1;0 1;", "pb 1 1 2 2 2 2 x 6.5",
          "pr 1 1 1 2 2 1 1 2.5", "pr 1 1 1 1 2 2 1 2.5", "mate 1", "endpart",
          "merge", "stp 0.0001"]
# A plate of two 8-node shells, one collapsed to a triangle, a pressure on
# both: a deck that has no element of the triangle leaves it out with its
# nodes and its pressure face.
SHELLS8 = ["lcd 1 0 0 1 1 ;", "quadrati", "block 1 2 3;1 2;1;0 1 2;0 1;0;", "pb 3 1 1 3 1 1 y 1",
           "pr 1 1 1 3 2 1 1 2.5", "mate 1", "endpart", "merge", "stp 0.0001"]
# A plate of two 4-node shells, one collapsed across its diagonal, a
# pressure on both: a deck that has no element of the shell left goes with
# its pressure face and its node.
SHELLS4 = ["lcd 1 0 0 1 1 ;", "block 1 2 3;1 2;1;0 1 2;0 1;0;", "pb 1 1 1 1 1 1 xy 1 1",
           "pr 1 1 1 3 2 1 1 2.5", "mate 1", "endpart", "merge", "stp 0.0001"]
# A block and a mass point of a node of its own ("npm"): a deck that leaves
# the mass point out leaves its node out with it.
MASSPOINT = ["block 1 2 3;1 2 3;1 2 3;0 1 2;0 1 2;0 1 2;", "mate 1", "endpart", "merge", "stp 0.0001",
             "npm 1 0 0 10 1.0 ;"]
# A brick and a plate of shells, the two sides of a sliding interface: a
# deck that leaves the shells out keeps the interface's side on them, and
# the nodes that side holds.
IFACE = ["sid 1 sl ;", "block 1 2;1 2;1 2;0 1;0 1;0 1;", "si 1 1 2 2 2 2 1 m ;", "mate 1", "endpart",
         "block 1 3;1 3;1;3 5;0 2;0;", "si 1 1 1 2 2 1 1 s ;", "mate 2", "endpart", "merge", "stp 0.0001"]
# The models, and the codes each is written by: those of these caps (None:
# every code).
MODELS = {"mixed": (MIXED, {"linearsolids"}), "others": (OTHERS, {"solidsonly", "shellsbutsolids", "nobeams"}),
          "welds": (WELDS, None), "shapes": (SHAPES, None), "shapes-20": (["quadrati"] + SHAPES, None),
          "shapes-27": (["triquadr"] + SHAPES, None), "shells-8": (SHELLS8, None),
          "shells-9": (["triquadr"] + SHELLS8[:1] + SHELLS8[2:], None), "shells-4": (SHELLS4, None),
          "masspoint": (MASSPOINT, None), "iface": (IFACE, {"solidsonly"})}
# The deck a model's counts are taken of: the keyword deck's, which holds
# every element of them, but of quadratic shells, which it takes in no
# form: the NASTRAN deck's, with what its warnings name as left out (the
# centres of 9-node shells).
REFERENCE = {"shells-8": "nastran", "shells-9": "nastran"}
# The models whose pressure faces are counted in every deck that a reader
# of its conditions reads (ordersconds.py; the commands of the merge phase
# it asks for after them): written or named as left out.
PRESSED = ("mixed", "shapes", "shapes-20", "shapes-27", "shells-8", "shells-9", "shells-4")
# The models of linear elements alone that a code of quadratic elements
# alone writes in their quadratic forms, of other nodes: those codes make no
# row of them.
LINEAR = ("shells-4", "masspoint", "iface")
# The readers of the tests that read no 4-node shell of their decks (the
# fixed-column decks', ALE3D's, GILA's, which takes its shells for plane
# solids): their codes make no row of the plate.
NOSHELLS = {"fixed", "ale3d", "gila"}


def run(hx, d, lines):
    with open(os.path.join(d, "case.hx"), "w") as f:
        f.write("\n".join(lines + ["mof deck", "write", "end"]) + "\n")
    r = cpubound.run([hx, "-nogui", "i=case.hx"], cwd=d, capture_output=True, text=True)
    return r.stdout + r.stderr


def named(said, what):
    """The counts of what the warnings name: the nodes left out, the
    pressure faces."""
    pattern = {"nodes": r"warning - (\d+) nodes? that[^\n]* (?:is|are) left out|"
                        r"(?:its|their) (\d+) nodes? that no other element holds|(\d+) centre nodes? (?:is|are) left out",
               "pres": r"(\d+) pressure faces?"}[what]
    if what == "nodes":
        return sum(int(next(v for v in m if v)) for m in re.findall(pattern, said))
    # (The ANSYS deck says each pressure face it does not write, the count
    # of them after the first ten.)
    one = len(re.findall(r"warning - a pressure load [^\n]*: not written", said))
    total = re.search(r"There were +(\d+) pressure loads not written", said)
    return sum(int(v) for line in said.split("\n") if "warning" in line for v in re.findall(pattern, line)) + \
        (int(total.group(1)) if total else one)


def tied(path):
    """The nodes beyond the first of each set of a keyword deck's
    *CONSTRAINED_TIED_NODES_FAILURE: one node of the model each set."""
    try:
        text = open(path, errors="replace").read()
    except OSError:
        return 0
    sets = {}
    # (The _TITLE form holds its title card first.)
    for sid, body in re.findall(r"^\*SET_NODE_LIST(?:_TITLE\s*\n[^\n]*)?\s*\n\s*(\d+)[^\n]*\n((?:[^*$\n][^\n]*\n)*)",
                                text, re.M):
        sets[int(sid)] = len(re.findall(r"\d+", body))
    used = re.findall(r"^\*CONSTRAINED_TIED_NODES_FAILURE\s*\n\s*(\d+)", text, re.M)
    return sum(max(sets.get(int(u), 1) - 1, 0) for u in used)


def main():
    hx, _ = codeargs("leftoutnodes")
    problems, rows = [], 0
    work = tempfile.mkdtemp(prefix="leftout.")
    try:
        # The 20-node bricks, hx's NASTRAN deck of them.
        open(os.path.join(work, "q20.hx"), "w").write(
            "nastran\nquadrati\nblock 1 3;1 3;1 2;0 1;0 1;0 0.5;\nmate 1\nendpart\nmerge\nmof q20.bdf\nwrite\nend\n")
        cpubound.run([hx, "-nogui", "i=q20.hx"], cwd=work, capture_output=True)
        models = {}
        for name, (lines, _) in MODELS.items():
            d = os.path.join(work, "ref-" + name)
            os.makedirs(d)
            shutil.copy(os.path.join(work, "q20.bdf"), d)
            code = REFERENCE.get(name, "lsdyna keyword")
            said = run(hx, d, [code] + lines)
            fmt, file = solidcheck.DECKS[code]
            with contextlib.redirect_stdout(io.StringIO()):
                nodes, _, _ = solidcheck.READERS[fmt](os.path.join(d, file))
            counted = {c[0]: c[1] for c in ordersconds.CODES}[code](d)
            models[name] = (len(nodes) + named(said, "nodes"), counted["pres"] + named(said, "pres"), counted["si"])
        if models["mixed"][1] <= 0:
            problems.append("the keyword deck of the mixed model holds no pressure face")
        counters = {c[0]: c[1] for c in ordersconds.CODES}
        extras = {c[0]: c[4] for c in ordersconds.CODES}
        writes = codewrites(sys.argv[2])
        for word, caps in codecaps(sys.argv[2]):
            if caps & NOLIST:
                continue
            for name, (lines, among) in MODELS.items():
                if among is not None and not caps & among:
                    continue
                if name in LINEAR and "quadratic" in caps:
                    continue
                if name == "shells-4" and solidcheck.DECKS.get(word, ("",))[0] in NOSHELLS:
                    continue
                if word not in solidcheck.DECKS:
                    problems.append("%s writes a node list, and the test has no reader of its deck" % word)
                    continue
                d = os.path.join(work, "%s-%s" % (word.replace(" ", "_").replace("/", "_"), name))
                os.makedirs(d)
                shutil.copy(os.path.join(work, "q20.bdf"), d)
                said = run(hx, d, [word] + lines + (extras.get(word, []) if name in PRESSED[1:] else []))
                # (A code that takes no element of the model writes nothing.)
                if re.search(r"^ +0 OUTPUT FILE\(S\) WRITTEN", said, re.M):
                    continue
                fmt, file = solidcheck.DECKS[word]
                r = cpubound.run(["/usr/bin/python3", os.path.join(HERE, "solidcheck.py"), fmt, os.path.join(d, file)],
                                 capture_output=True, text=True, cpu=300)
                rows += 1
                # (The node of a mass point the deck writes, and those of
                # the side of an interface it writes on the shells it
                # leaves out, no element holds: the counts below check them.)
                free = (name == "masspoint" and "masspoints" in writes.get(word, set())) or \
                    (name == "iface" and "interfaces" in writes.get(word, set()))
                if r.returncode != 0 and not free:
                    problems.append("%s, the %s model: %s" % (word, name, r.stdout.strip().replace("\n", "; ")))
                    continue
                with contextlib.redirect_stdout(io.StringIO()):
                    nodes, _, _ = solidcheck.READERS[fmt](os.path.join(d, file))
                # (A code of 20-node bricks alone writes the shapes of 20
                # nodes, one of 27-node bricks those of 20 nodes as of 27.)
                ref = "shapes-20" if name == "shapes" and "quadratic" in caps else \
                    "shapes-27" if name == "shapes-20" and "triquadratic" in caps else \
                    "shells-9" if name == "shells-8" and "triquadratic" in caps else name
                want, pressures, faces = models[ref]
                # (The nodes a deck ties into one, DYNAIN's of the merge,
                # are the model's one node.)
                if len(nodes) - tied(os.path.join(d, file)) + named(said, "nodes") != want:
                    problems.append("%s, the %s model: %d nodes written and %d named as left out, of %d" %
                                    (word, name, len(nodes), named(said, "nodes"), want))
                # The properties of the elements a deck leaves out go with
                # them, named once, with the elements.
                for what, prop in (("shells", r"shells? of a thickness given|shell offsets?"),
                                   ("beams", r"beam orientations?|beams?'s? section dimensions")):
                    if re.search(r"\d+ %s\b[^\n]* (?:is|are) not in the" % what, said) and \
                            re.search(r"no card for [^\n]*\b(?:%s)\b" % prop, said):
                        problems.append("%s, the %s model: the %s left out named again by their properties" %
                                        (word, name, what))
                # (A deck that writes sliding interfaces writes both sides,
                # that on the shells it leaves out too; another names the
                # interface as left out.)
                if name == "iface" and "interfaces" in writes.get(word, set()):
                    written = counters.get(word, ordersconds.none)(d)["si"]
                    if written != faces:
                        problems.append("%s, the %s model: %d sliding interface faces written, of %d" %
                                        (word, name, written, faces))
                    # (The side holds the nodes of the shells left out.)
                    if named(said, "nodes") != 0:
                        problems.append("%s, the %s model: %d nodes of the interface's side named as left out" %
                                        (word, name, named(said, "nodes")))
                elif name == "iface" and not re.search(r"no card for [^\n]*\b1 sliding interface\b", said):
                    problems.append("%s, the %s model: the interface neither written nor named as left out" %
                                    (word, name))
                if name == "mixed" or (name in PRESSED and counters.get(word, ordersconds.none) is not ordersconds.none):
                    written = counters.get(word, ordersconds.none)(d)["pres"]
                    if written + named(said, "pres") != pressures:
                        problems.append("%s, the %s model: %d pressure faces written and %d named as left out, of %d"
                                        % (word, name, written, named(said, "pres"), pressures))
    finally:
        shutil.rmtree(work)
    return finish("leftoutnodes", problems, rows)


if __name__ == "__main__":
    sys.exit(main())
