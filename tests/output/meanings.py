#!/usr/bin/python3
"""Checks that every kind of record a deck declares means in the deck what
it means in the model.

  meanings.py HX CODETABLE SOURCEDIR [--expected FILE] [--kinds K,K] [--codes C,C] [--jobs N] [--list FILE]

The rows are the code table's (CODETABLE, core/codetable.cpp): every code
and every kind of record its descriptor declares it writes
(Codedesc::writes). Each kind is given by the commands that core/reckinds.h
names for it, each tried with its own example of the catalogue
data/commands (SOURCEDIR) as deckconds.py tries it (the reference block of
bricks and a flat block of shells of the same indices, or the example's own
part, in 8-, 20- and 27-node elements), its numbers given with seven
figures; the kinds the header names no command for, and the model shapes
the example's block lacks (mixed orders, shells on a solid's face, beams
along an edge, a read part, a cylinder, a transition, the block split into
tetrahedra, whose models read the thermal face conditions and the face and
element sets too), by the
models of SHAPED below. A
model's deck of a code is read by the format's own rules (deckfields.py;
the nodes by solidcheck.py's readers; the cards that name a region's nodes
or faces by a packet's ID or by (element, face) pairs, in NEUTRAL, FLUENT,
GILA, CF3D, KIVA-4 and CFX-5 files (a binary one read as the text of
its formatted form), or by the model faces and edges of a
geometry file, in MPACT's, or by an element's edge, in NEKTON 2-D's, by the format's listing of them, as neutralids
and its siblings read them; a load on a set the deck defines by its
name or ID, ABAQUS's *DSLOAD on a *SURFACE's (element, face) pairs and the
keyword deck's *LOAD_SEGMENT_SET on a *SET_SEGMENT, by the set's faces;
an ANSYS run of selections by the set it leaves selected) against the same run without the example's
last line (a code that makes its own blocks or elements at endpart, and so
refuses to be chosen after the parts, chosen before them in runs of its
own):
- the kind is in the deck or the run names it as left out, not both: a
  deck that names it has the cards of the run without it (but for an
  entry that changes another's records or makes elements), and one that
  differs names it nowhere;
- each value of the example reaches the deck: a field that holds it
  within a quarter of it, or fields that change with it (a value the deck
  derives, its share along an axis or of a face's nodes); and the sign of
  a field that holds it follows the value's (the value given negative);
- where the example names a region, the fields of its cards that name
  nodes name the region's nodes by their coordinates (a nodal condition
  every node of it, midside and centre nodes among them; a face condition
  the corners of its faces at least; a failure tie, at each node of it
  that elements share, the node of each of them there), and no node
  outside it; a card that
  names elements names those with a face in the region;
- no number of the deck is the unset marker (3.16e18) or its square;
- and the checks of CHECKS below, each a kind's meaning in the decks of a
  family read by the format's rules (CalculiX solving an ABAQUS deck where
  a step solves it): constraint equations, distributed loads on a face
  set, point masses and their
  inertias, directions of motions, motions of amplitude 0, of no direction
  and of tiny figures, the case control's selections, the
  materials of the elements, the angles and material systems of shells
  read from a NASTRAN deck (THETA, MCID) in each deck's own field, the
  material systems of solids read from a NASTRAN deck (a PSOLID's CORDM),
  the
  angle of a shell read from an IGES file in the ANSYS deck's R command, the
  elements a NASTRAN deck's DEFORM cards name and the set its DEFORM=
  selects.
The crossings (crossings.py) give the kinds besides: every condition on
nodes on nodes that fixed freedoms, an mpc or a rigid body hold; every
motion of amplitude 0, of no direction and of a tiny amplitude; every
load of a face set on a set of no face; every kind of a load case in each
place of the ABAQUS steps; every option word that writes a NASTRAN
card (rows CODE|options of the NASTRAN decks), its sets selected, and the
ABAQUS frequency step solved; every load on a load curve of another shape
and on a curve that no lcd defines; every code's material command alone
through every deck, and two codes' in both orders (rows CODE|materials
of every deck of a material record); shells of no thickness, and of a
thickness of eight figures; the offsets of the deck's numbers (rows
CODE|offsets); sliding interfaces of a side of no area; every freedom of a
kind that names freedoms; named sets whose first eight characters agree;
beams of a solid's material; and every beam section type of "bsd" (the
command's tables, sectionkinds.py) through every writer of beams (rows
CODE|sections of the codes that declare beams oriented or of section
dimensions): each value the section is given reaches the deck or the run
names the section as left out (a deck that writes nothing of a section it
names is judged all the same), and with each of its values left out in
turn no field of the deck holds a value never given, made of the others.
No deck holds an infinity or a NaN, no deck writes elements of two counts
of nodes under one element type, no NASTRAN case control selects a set of
no card, and every NASTRAN card that goes on over lines follows its
published layout (deckfields.layoutfault).
A deck whose material record holds a density (the code table's word of
it) holds a total mass: its rows CODE|totalmasses are read as well (but
for a deck that writes no material cards, whose code table's capabilities
say so: nomatcards).
A row is read when one model's deck holds the kind; a declared kind that no
model's deck holds (every one names it as left out, or none applies) fails
the row. A row is "CODE|KIND". The rows that fail for a writer's fault
being mended are listed in the file of expected failures (--expected:
"CODE|KIND", "#" a comment, grouped by writer): the table fails on a row
that fails and is not listed, on a listed row that passes, and on a listed
row that is no row of the code table (--list FILE writes the lines of the
rows that fail today, grouped by writer, each with its first fault). Each
run of hx is bounded in processor time; HX_TEST_JOBS at a time.
"""
import concurrent.futures
import contextlib
import difflib
import io
import logging
import math
import os
import re
import resource
import shutil
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
sys.path.append(os.path.join(HERE, "..", "readers"))
import codewords as codewordsmod  # noqa: E402
import crossings  # noqa: E402
from codewords import catalogue, codewrites, codewords  # noqa: E402
import deckconds  # noqa: E402
import deckfields as df  # noqa: E402
import deckmeanings as dm  # noqa: E402
import figures  # noqa: E402
import cpubound  # noqa: E402

ORDERS = deckconds.ORDERS
UNSET = 3.16e18
# A number of a deck that is the unset marker, or its square.
UNSETTEXT = re.compile(r"(?<![\d.])[-+]?3\.16(?:0*)[EeDd]?\+?18\b|[-+]?9\.985[56]\d*[EeDd]?\+?36\b")
# The warnings that name what a deck leaves out.
LEFT = deckconds.LEFT
# Kinds whose header comment names no command, or whose example gives no
# model of the kind: the lines of a model of each (the part's lines, then
# those at " merge>"), on the reference block of bricks unless the model
# opens its own part. The last line is the kind's own.
# A value of their last lines is marked "@name=": its name and value.
SHAPED = {
    "shellpressures": [("shell", ["lcd 1 0 0 1 1 ;", "pr 1 1 1 3 3 1 1 @pressure=2.345678"])],
    "settemps": [("brick", ["te 1 1 1 1 3 3 sid 7 @temperature=312.3456"]),
                 # (With temperatures in use, "temp" of 0 given before the
                 # block, of no part temperature: a deck that writes its
                 # temperature cards only then.)
                 ("own", ["temp 0", "block 1 2 3;1 2 3;1 2 3;0 1 2;0 1 2;0 1 2;",
                          "te 1 1 1 1 3 3 sid 7 @temperature=312.3456"])],
    "setcons": [("brick", ["b 1 1 1 1 3 3 dx 1 dy 1 dz 1 sid 7 ;"])],
    "rotvelocities": [("brick", ["ve 1 1 1 2 2 2 r @ax=1.234567 0 @az=2.345678"])],
    "initrots": [("brick", ["dis 1 1 1 2 2 2 r @ax=1.234567 0 @az=2.345678"])],
    "interfaces": [("brick", ["sid 1 tied ;", "si 1 1 1 3 3 1 1 m ;", "endpart", "block 1 2 3;1 2 3;1 2;0 1 2;0 1 2;-1 0;",
                              "si 1 1 2 3 3 2 1 s ;"]),
                   ("brick", ["sid 1 sts ;", "si 1 1 1 3 3 1 1 m ;", "endpart", "block 1 2 3;1 2 3;1 2;0 1 2;0 1 2;-1 0;",
                              "si 1 1 2 3 3 2 1 s ;"])] +
                  # (The kinds of the decks that write neither: ANSYS's contacts, a
                  # thermal contact, sliding with voids.)
                  [("brick", ["sid 1 %s ;" % k, "si 1 1 1 3 3 1 1 m ;", "endpart", "block 1 2 3;1 2 3;1 2;0 1 2;0 1 2;-1 0;",
                              "si 1 1 2 3 3 2 1 s ;"]) for k in ("annts", "ansts", "sl tcrs 1.234567", "sv")],
    "sharedcons": [("brick", ["jd 1 dx dz ;", "jt 1 1 n 1 1 1 ;", "jt 1 2 n 3 1 1 ;"])],
    "stonewalls": [("brick", ["plane 1 0 0 0 1 0 0 0.001 ston ;"]),
                   # (A wall of the nodes put on it.)
                   ("brick", ["sw 1 1 1 1 3 3 1", "plane 1 0 0 0 1 0 0 0.001 ston ;"])],
    # (A set given a comment, its label, as well: a deck that names its sets
    # by their labels writes those alone.)
    "nodesets": [("brick", ["nsetc top the upper nodes", "nset 1 1 2 3 2 2 or top"])],
    "facesets": [("brick", ["fset 1 1 3 3 3 3 or top"]),
                 ("brick", ["fsetc top the upper faces", "fset 1 1 3 3 3 3 or top"])],
    "shellfacesets": [("shell", ["fset 1 1 1 3 3 1 or top"]),
                      ("shell", ["fsetc top the upper faces", "fset 1 1 1 3 3 1 or top"])],
    "elemsets": [("brick", ["eset 1 1 2 3 3 3 or upper"]),
                 ("brick", ["esetc upper the upper bricks", "eset 1 1 2 3 3 3 or upper"])],
    "unlabelled": [("merge", ["nset 1 1 1 1 3 3 or sx", "nset rm sx"])],
    "beamorients": [("brick", ["ibm 1 1 1 3 1 1 1 1 2 v 0 1 1 1"])],
    "ifaceundefined": [("brick", ["si 1 1 3 3 3 3 7 m ;"])],
    "curvetables": [("merge", ["lcd 3 m1 0 1.234567 1 2.345678 ;"])],
    # (The edges of a flat part of shells, which a 2-D deck's conditions
    # take.)
    "outlets": [("shell", ["ol 3 1 1 3 3 1"])],
    "bndvelocities": [("shell", ["bv 3 1 1 3 3 1 @vx=1.234567 @vy=2.345678 0"])],
    # (The faces of a bulk fluid the model defines.)
    "bulkfaces": [("brick", ["bfd 1 1 0.5", "bf 1 1 3 3 3 3 1 0 @multiplier=1.234567 0.5 0.25"])],
}
# The parts of SPH particles and of discrete spheres: "sparticl" and
# "demicle" make the next part of them, a part beside the reference block
# (the last line the part's own).
SHAPED["sphs"] = [("own", ["block 1 2;1 2;1 2;0 1;0 1;0 1;", "endpart", "sparticl block 1 2;1 2;1 2;3 4;0 1;0 1;"])]
SHAPED["spheres"] = [("own", ["block 1 2;1 2;1 2;0 1;0 1;0 1;", "endpart", "demicle block 1 2;1 2;1 2;3 4;0 1;0 1;"])]
# A shell edge tied to the fibres of a solid (shtoso along k through the
# solid, and the edge form on the shells' edge half-way up its first brick):
# the deck writes the fibres and the shell nodes where both are given.
SHAPED["fibres"] = SHAPED["nodalmats"] = [
    ("own", ["block 1 2;1 2;1 2 3;0 1;0 1;0 1 2", "shtoso 1 1 2 2 1 2 1 k 1 1", "endpart",
             "block 1 2;1 2;1;0 1;-1 0;0.5", "shtoso 1 2 1 2 2 1 1 edge"])]
# An edge of the reference block's top, projected onto a cylinder, declared
# an arc (a quadratic part's edge geometry).
SHAPED["curvededges"] = [("brick", ["sd 1 cy 0 0 -1 0 1 0 3", "sf 1 1 3 3 3 3 sd 1", "geop 1 1 3 3 1 3 i arc"])]
# A periodic interface of the reference block's faces y = 0 and y = 2 (the
# last line its second side's, moved onto the first).
SHAPED["periodicnodes"] = [("brick", ["bb 1 1 1 3 1 3 1 periodf ;", "bb 1 3 1 3 3 3 1 periodd v 0 -2 0 ;"])]
SHAPED["periodicfaces"] = SHAPED["periodicnodes"]
# A set of no label as well, which a deck that names its sets by their
# labels leaves out and the others write.
SHAPED["unlabelled"] = SHAPED["unlabelled"] + [("brick", ["nset 1 1 2 3 2 2 or top"])]
# A traction and the distributed loads of a face set of the reference
# block's top, the faces whose four corners lie on its plane z = 2 (the
# catalogue's examples name faces by their bricks, which gives the table no
# region): SHAPEDREGION gives the region the set holds, in the block's
# reduced indices, that the faces the cards name are read against.
TOPSET = ["sd 1 plan 0 0 2 0 0 1", "fset top = surf 1 0.01 4"]
SHAPED["tractions"] = [("merge", TOPSET + ["tract top 2 @magnitude=1.234567 @tx=2.345678 @ty=3.456789 @tz=4.567891"])]
SHAPED["dsloads"] = [("merge", TOPSET + ["dsload fset top 2 p @magnitude=1.234567"]),
                     ("merge", TOPSET + ["dsload fset top 2 trvec @magnitude=1.234567 @tx=2.345678 @ty=3.456789 "
                                         "@tz=4.567891"])]
SHAPEDREGION = {"tractions": "1 1 3 3 3 3", "dsloads": "1 1 3 3 3 3"}
# The deformations of beams of a section the NASTRAN decks write (a rod's
# PROD): beams laid in the merge phase between two nodes of the block.
SHAPED["beamdeforms"] = [("merge", ["bsd 1 bna6 area 1.234567 ixx 2.345678 ; ;", "bm n1 1 n2 3 nbms 2 cs 1 ;",
                                    "deform beam 1 4 @deformation=1.234567e-2"])]
# What the cards of the kinds of SHAPED name: faces by their corners, or
# nothing the table reads by a region (a beam's orientation).
SHAPEDCATEGORY = {"shellpressures": "face", "outlets": "face", "bndvelocities": "face", "nodesets": "nodal", "facesets": "face", "shellfacesets": "face", "interfaces": "face",
                  "elemsets": "elem",
                  "ifaceundefined": "face", "beamorients": "def", "curvetables": "def", "stonewalls": "def",
                  "sharedcons": "def", "bulkfaces": "face"}
SHAPEDCATEGORY.update(periodicnodes="face", periodicfaces="face", fibres="def", curvededges="def")
# (The traction and distributed loads of the face set of the top: its
# faces.)
SHAPEDCATEGORY.update(tractions="face", dsloads="face")
# The LS-DYNA family's joints, rigid merges, standard-shape sections and
# construction-stage part loads: a spherical joint of two of the block's
# nodes with its penalty, a merge of the rigid bodies of two parts' materials,
# a section of an LS-DYNA standard shape no beam names, and the staged part
# loads of a material's options, on a block of two materials (the second
# above the first) where the kind names a part.
DYNAPARTS = ["block 1 2 3;1 2 3;1 2 3;0 1 2;0 1 2;0 1 2;", "endpart", "block 1 2 3;1 2 3;1 2;0 1 2;0 1 2;2 3;",
             "mate 2"]
SHAPED["joints"] = [("brick", ["jt 1 1 n 1 1 1 ;", "jt 1 2 n 3 1 1 ;", "jd 1 sj pnlt @penalty=1.234567 ;"])]
SHAPED["rigidmerges"] = [("own", DYNAPARTS + ["rigbm 1 2"])]
SHAPED["shapesections"] = [("brick", ["bsd 1 lsd 1 @width=1.234567 @flangethickness=0.2345678 @height=3.456789 "
                                      "@webthickness=0.4567891 ; ;"])]
DYNASTAGEMAT = "lsdymats 2 1 struct e 2.1e11 pr 0.3 rho 7800"
SHAPED["stageremoves"] = [("own", DYNAPARTS + ["endpart", DYNASTAGEMAT + " stagremo @start=1.234567 "
                                                          "@deletion=2.345678 3 ;"])]
SHAPED["stageloads"] = [("own", DYNAPARTS + ["endpart", DYNASTAGEMAT + " staggrav 3 4 @acceleration=9.876543 5 1 6 ;"])]
SHAPED["stagestiffens"] = [("own", DYNAPARTS + ["endpart", DYNASTAGEMAT + " stagstif 7 1 2 ;"])]
SHAPEDCATEGORY.update(joints="def", rigidmerges="def", shapesections="def", stageremoves="def", stageloads="def",
                      stagestiffens="def")
SHAPEDCATEGORY["beamdeforms"] = "def"
# The model shapes the example's block lacks: the lines of a part set
# beside the reference block, or of the reference block's own before the
# condition, in which the region conditions of SHAPEKINDS are given (and
# the merge phase's lines of a shape that gives them); READ
# stands for a NASTRAN deck of a block of 8-node bricks beside it that the
# run reads (the part a run of the table writes first).
READ = "@PART@"
SHAPES = {
    "mixed orders": (["quadrati", "readmesh nastran %s endpart" % READ], []),
    "a read part": (["readmesh nastran %s endpart" % READ], []),
    "shells on a face": (["block 1 3;1 3;1;0 2;0 2;2;", "endpart"], []),
    "beams along an edge": ([], ["ibm 1 1 1 3 1 1 1 1 2 v 0 1 0 1"]),
    "a cylinder": (["cylinder 1 3;1 3;1 3;1 2;0 90;3 5;", "endpart"], []),
    # (A finer block of 4 by 4 bricks on the reference block's top, its
    # master, joined to the 2 by 2 faces below by a layer of transition
    # elements.)
    "a transition": (["block 1 5;1 5;1 2;0 2;0 2;2 3;", "bb 1 1 1 2 2 1 1 ;", "endpart"],
                     ["trbb 1 1 3 3 3 3 1 ;"], ["stp 0.001"]),
    # (The reference block's bricks split into five tetrahedra each after
    # the merge: a face condition goes onto the tetrahedra's faces that
    # cover its bricks' faces.)
    "tetrahedra": ([], [], ["alltets"]),
}
READPART = ["nastran", "block 1 3;1 3;1 3;2 4;0 2;0 2;", "endpart", "merge", "mof part.bdf", "write", "end"]
SHAPEKINDS = ("fixed", "forces", "pressures", "temperatures", "displacements")
# The further kinds a shape's models read: the thermal face conditions and
# the face and element sets on the faces and the tetrahedra of bricks split.
SHAPEFACEKINDS = {"tetrahedra": ("fluxes", "convections", "radiations", "efluxes", "films", "facesets", "elemsets")}


class Word:
    """A kind's command and its example as deckconds.model takes it."""

    def __init__(self, kind, word, lines, phase, own, category, entry=None):
        self.kind, self.name, self.lines, self.phase, self.own = kind, word, lines, phase, own
        self.category = category
        self.changes = bool(entry.changes) if entry else False
        self.makes = entry is not None and entry.group.label in deckconds.MAKES
        self.blocks = ("own",) if own else ("brick", "shell")


def kindwords(src):
    """{kind: [command word]}: the words core/reckinds.h's comment of each
    kind quotes ("pr", "te ... sid": te)."""
    return {k: list(dict.fromkeys(q.split()[0] for q in re.findall(r'"([^"]+)"', t))) for k, t in kindtexts(src).items()}


def kindtexts(src):
    """{kind: its comment in core/reckinds.h}."""
    body = open(os.path.join(src, "core", "reckinds.h")).read()
    body = body[body.index("enum class Rec"):]
    body = body[:body.index("end,")]
    out, cur = {}, None
    for ln in body.split("\n"):
        m = re.match(r"\s*(\w+),\s*(?://(.*))?$", ln)
        if m:
            cur = m.group(1)
            out[cur] = m.group(2) or ""
        elif cur and ln.strip().startswith("//"):
            out[cur] += " " + ln.strip()[2:]
    return out


# The names a family of decks gives a kind in its own messages: the NIKE
# and DYNA decks call a sliding interface a slide surface (" warning - slide
# surface   1 is of the wrong type for NIKE3D": the interface is passed over).
OWNNAMES = {"interfaces": ("slide surface",)}


def recnames(src):
    """{kind: (one, several, ...)}: the kind's names in the warnings."""
    text = open(os.path.join(src, "core", "reckinds.cpp")).read()
    return {k: (a, b) + OWNNAMES.get(k, ())
            for k, a, b in re.findall(r'\{Rec::(\w+),\s*"([^"]*)",\s*"([^"]*)"\}', text, re.S)}


def entries(groups):
    """{word: [(entry, group label, phase)]} of the groups that record what
    the decks carry."""
    out = {}
    for g in groups:
        if not g.records:
            continue
        for e in g.entries:
            if e.needs or e.notbuilt or e.progof or not e.examples:
                continue
            out.setdefault(e.words[0], []).append((e, g.label))
    return out


CATEGORY = {"NODAL": "nodal", "FACES": "face", "MCONDITIONS": "nodal", "PROPERTIES": "elem"}


def words(mod, groups, src, kinds):
    """{kind: [Word]}: every kind's commands with their examples, and the
    kinds of SHAPED."""
    starts = {w for g in groups if g.label == "MAKEPARTS" for e in g.entries for w in e.words}
    ents = entries(groups)
    byk = kindwords(src)
    out = {}
    for kind in kinds:
        ws = []
        for shape, lines in SHAPED.get(kind, []):
            phase = "merge" if shape == "merge" else "part"
            toks, vals = lines[-1].split(), []
            for ti, t in enumerate(toks):
                m = re.fullmatch(r"@(\w+)=(\S+)", t)
                if m:
                    toks[ti] = m.group(2)
                    vals.append((len(lines) - 1, ti, m.group(1)))
            lines = lines[:-1] + [" ".join(toks)]
            word = toks[0]
            e = next((e for e, _ in ents.get(word, []) if next(p for p in mod.PHASES if p in e.phases) == phase),
                     None)
            w = Word(kind, word, lines, phase, False, SHAPEDCATEGORY.get(kind, "nodal"))
            w.blocks = ("brick",) if shape == "merge" else (shape,)
            w.region = SHAPEDREGION.get(kind)
            w.ops = [(o.marker, o.name) for o in e.ops] if e else []
            w.vals = vals
            ws.append(w)
        for word in byk.get(kind, []):
            for e, label in ents.get(word, []):
                phase = next(p for p in mod.PHASES if p in e.phases)
                lines = e.examples[0].split("\n")
                own = any(ln.split() and ln.split()[0].lower() in starts for ln in lines)
                w = Word(kind, word, lines, phase, own, "elem" if kind in ELEMKINDS else CATEGORY.get(label, "def"),
                         e)
                w.ops = [(o.marker, o.name) for o in e.ops]
                ws.append(w)
            if ws:
                break
        out[kind] = ws
    return out


def values(w):
    """The numbers of the example's last line that are values, as
    figures.literals takes them."""
    if getattr(w, "vals", None) is not None:
        return w.vals
    s = figures.Source("condition", w.name, 1, w.lines, [len(w.lines) - 1], w.phase, [], "brick", w.ops)
    # A number of no operand's name (a set's selection) is no value here.
    return [lit for lit in figures.literals(s) if not lit[2].startswith("value")]


def given(w, vals, scale):
    """The example's lines with each value given seven figures (scale 1,
    or another set of them, or their negatives)."""
    lines = list(w.lines)
    mants = {1: (1.234567, 2.345678, 3.456789, 4.567891), 2: (3.456789, 5.678912, 6.789123, 7.891234),
             -1: (-1.234567, -2.345678, -3.456789, -4.567891)}[scale]
    out = []
    for n, (li, ti, label) in enumerate(vals):
        toks = lines[li].split()
        base = df.value(toks[ti]) or 1.0
        v = figures.given(base, None, mants[n % 4])
        toks[ti] = figures.fmt(v)
        lines[li] = " ".join(toks)
        out.append(v)
    return lines, out


def box(block, lines):
    """The box of the region of the example's last line in the model's
    coordinates (None where it names no region): the block's lists of
    coordinates by the region's reduced indices."""
    toks = lines[-1].split()
    if len(toks) < 7 or not all(re.fullmatch(r"-?\d+", t) for t in toks[1:7]):
        return None
    blk = block
    for ln in lines:
        if ln.split() and ln.split()[0] in ("block", "cylinder"):
            blk = ln
    if blk.split()[0] != "block":
        return None
    parts = [p.split() for p in blk[len("block"):].split(";")]
    if len(parts) < 6:
        return None
    idx = [int(t) for t in toks[1:7]]
    out = []
    for a in range(3):
        xs = [float(x) for x in parts[3 + a]]
        lo, hi = sorted((abs(idx[a]), abs(idx[a + 3])))
        if not (1 <= lo <= len(xs) and 1 <= hi <= len(xs)):
            return None
        out.append((xs[lo - 1], xs[hi - 1]))
    return out


def inbox(p, b, tol=1e-6):
    return all(b[a][0] - tol <= p[a] <= b[a][1] + tol for a in range(3))


def corner(p, b):
    """A node at a corner of the block's grid: its coordinates those of the
    block's lists (the midside and centre nodes lie between)."""
    return all(abs(p[a] - round(p[a])) < 1e-6 for a in range(3))


# The node table of each code's deck, by solidcheck's readers.
def nodetable(code, d):
    if code == "cfx5b":
        t = cfx5btext(os.path.join(d, "deck"))
        if t is None:
            return None
        lines = t.split("\n")
        return {n + 1: tuple(float(v) for v in lines[3 + n].split()) for n in range(int(lines[2].split()[0]))}
    if code == "nekton2d":
        path = os.path.join(d, "deck")
        return nekton2dmesh(open(path, errors="replace").read().split("\n"))[0] if os.path.exists(path) else None
    import solidcheck
    spec = solidcheck.DECKS.get(code)
    if not spec:
        return None
    path = os.path.join(d, spec[1] if spec[1] != "deck" else "deck")
    if not os.path.exists(path):
        return None
    try:
        # (The readers' own notes of what their formats hold, meshio's
        # among them, are no part of the table's output.)
        logging.disable(logging.WARNING)
        with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()):
            nodes, _, _ = solidcheck.READERS[spec[0]](path)
    except (SystemExit, Exception):  # noqa: BLE001 - a deck the reader cannot take has no node table here
        return None
    return {int(k): tuple(float(c) for c in v) for k, v in nodes.items()}


def elemtable(code, d):
    """{element id: [node ids]} of the decks whose elements name their
    ids: NASTRAN's element cards, the keyword deck's *ELEMENT_ cards,
    ABAQUS's *ELEMENT, ANSYS's EN, the solid cards of the DYNA3D and
    fixed-format LS-DYNA decks."""
    path = os.path.join(d, "deck")
    if not os.path.exists(path):
        return None
    text_ = open(path, errors="replace").read()
    rule = df.RULES.get(code)
    out = {}
    if code == "nekton2d":
        return nekton2dmesh(text_.split("\n"))[1]
    if rule == "nastran":
        cur = None
        for ln in text_.split("\n"):
            name = ln[:8].strip()
            if name.startswith("C") and not name.startswith("CORD") and ln[8:16].strip().isdigit():
                cur = int(ln[8:16])
                out[cur] = [int(ln[a:a + 8]) for a in range(24, len(ln), 8) if ln[a:a + 8].strip().isdigit()]
            elif ln.startswith("+") and cur is not None:
                out[cur] += [int(ln[a:a + 8]) for a in range(8, len(ln), 8) if ln[a:a + 8].strip().isdigit()]
            else:
                cur = None
        return out
    if rule == "keyword":
        kw = ""
        for ln in text_.split("\n"):
            if ln.startswith("*"):
                kw = ln.strip().upper()
            elif kw.startswith("*ELEMENT_") and not ln.startswith("$"):
                v = [t.strip() for t in ln.split(",")]
                if v and v[0].isdigit() and len(v) > 2:
                    out[int(v[0])] = [int(t) for t in v[2:] if t.isdigit()]
        return out
    if code == "abaqus":
        return {e: ns for e, (_, ns) in abaqusdecksets(text_.split("\n"))[0].items()}
    if code == "exodusii":
        d = [n for n in os.listdir(os.path.dirname(path) or ".") if n == "deck"]
        t = figures.text(path) if d else None
        if not t:
            return None
        k = 0
        for b, body in re.findall(r"\bconnect(\d+) =\s*([^;]*);", t):
            per = re.search(r"num_nod_per_el%s = (\d+)" % b, t)
            ids = [int(v) for v in re.findall(r"\d+", body)]
            n = int(per.group(1)) if per else 8
            for j in range(0, len(ids), n):
                k += 1
                out[k] = ids[j:j + n]
        return out
    if code == "neutral":
        lines = text_.split("\n")
        for n, ln in enumerate(lines):
            if ln.startswith("02") and len(ln) >= 26 and ln[2:10].strip().isdigit():
                cards = int(ln[18:26])
                body = " ".join(lines[n + 2:n + 1 + cards])
                out[int(ln[2:10])] = [int(t) for t in body.split() if t.isdigit() and int(t) > 0]
        return out
    if code == "ansys":
        for ln in text_.split("\n"):
            v = [t.strip() for t in ln.split(",")]
            if v[0] == "EN" and len(v) > 2:
                out[int(v[1])] = [int(t) for t in v[2:] if t.isdigit()]
        return out
    if code in ("dyna3d", "lsdyna fixed"):
        # The solid cards, numbered from 1 (the shells and beams have
        # numbers of their own).
        import solidcheck
        try:
            with contextlib.redirect_stdout(io.StringIO()):
                _, solids, _ = solidcheck.readfixed(path)
        except (Exception, SystemExit):  # (a deck of no node card: none)
            return None
        return {k + 1: list(ns) for k, (_, ns) in enumerate(solids)}
    return None


def inspect(code):
    def look(k, d):
        return nodetable(code, d), elemtable(code, d)
    return look


def added(a, b, rule="fixed"):
    """The lines of b that are not those of a (the cards the example adds),
    as (line number of b, line): a keyword or ABAQUS deck's keywords with
    their data lines, a NASTRAN deck's cards with their continuations, that
    are not the same in a; another deck's lines by their differences."""
    def blocks(lines):
        out, cur = [], None
        for n, ln in enumerate(lines):
            if rule in ("keyword", "free") and ln.startswith("*") and not ln.startswith("**"):
                cur = [(n, ln)]
                out.append(cur)
            elif rule == "nastran" and ln[:1] not in "+* ":
                cur = [(n, ln)]
                out.append(cur)
            elif cur is not None:
                cur.append((n, ln))
            else:
                cur = [(n, ln)]
                out.append(cur)
        return out
    if rule in ("keyword", "free", "nastran") and any(ln.startswith("*") for ln in b[:3] + b[-3:]) or \
            rule == "nastran":
        have = {}
        for blk in blocks(a):
            key = tuple(ln for _, ln in blk)
            have[key] = have.get(key, 0) + 1
        out = []
        for blk in blocks(b):
            key = tuple(ln for _, ln in blk)
            if have.get(key):
                have[key] -= 1
            else:
                out += blk
        return out
    out = []
    for tag, i1, i2, j1, j2 in difflib.SequenceMatcher(None, a, b, autojunk=False).get_opcodes():
        if tag in ("insert", "replace"):
            out += [(j, b[j]) for j in range(j1, j2)]
    return out


def iges(lines):
    """Whether the lines are an IGES file's: of 80 columns, the 73rd the
    letter of a section."""
    body = [ln for ln in lines if ln.strip()]
    return bool(body) and all(len(ln) == 80 and ln[72] in "SGDPT" for ln in body)


def igescolumns(lines, new):
    """{column: [node numbers]} of the added parameter lines of an IGES
    file (new): an entity names a node by the directory pointer of its Node
    entity (134), whose number is that entry's subscript; the Nodal
    Load/Constraint (418, "418,1,2,node,property") its fourth parameter,
    the Finite Element (136) its node pointers."""
    d = [ln for ln in lines if len(ln) == 80 and ln[72] == "D"]
    p = [ln for ln in lines if len(ln) == 80 and ln[72] == "P"]
    node, entity = {}, {}
    for i in range(0, len(d) - 1, 2):
        de, typ, ptr, count = i + 1, int(d[i][0:8]), int(d[i][8:16]), int(d[i + 1][24:32])
        entity[de] = (typ, ptr, count)
        if typ == 134:
            node[de] = int(d[i + 1][64:72])
    cols = {}
    for de in sorted({int(ln[64:72]) for _, ln in new if len(ln) == 80 and ln[72] == "P"}):
        typ, ptr, count = entity.get(de, (0, 0, 0))
        w = "".join(ln[:64] for ln in p[ptr - 1:ptr - 1 + count]).replace(" ", "").rstrip(";").split(",")
        refs = [w[3]] if typ == 418 and len(w) > 3 else w[3:3 + int(w[2])] if typ == 136 and len(w) > 3 else []
        for k, t in enumerate(refs):
            cols.setdefault((typ, k if typ == 418 else "nodes"), []).append(node.get(int(t), -int(t)))
    return cols


def intcolumns(lines, new, rule):
    """{column: [ints]} of the added lines (new: their numbers) of a deck by
    its rule: a grid rule's (card, field), a fixed deck's (the integers
    and reals of its line in their order, the place); an ncdump text's
    (the variable); NASTRAN's "a THRU b" the ids from a to b; an IGES
    file's by igescolumns."""
    if rule == "fixed" and iges(lines):
        return igescolumns(lines, new)
    cols = {}
    keep = {n for n, _ in new}
    if rule in ("nastran", "keyword", "free"):
        # A keyword's data lines are a column's of that keyword alone (a set
        # of the region is not read with another set's numbers).
        # (The first data card of a keyword *SET_ is its head, the set's
        # number and attributes, of columns of their own.)
        block, at, head, kw, first = {}, 0, set(), "", False
        for n, ln in enumerate(lines):
            if rule != "nastran" and ln.startswith("*"):
                at += 1
                kw, first = ln.strip().upper(), True
            elif rule == "keyword" and first and not ln.startswith("$"):
                if kw.startswith("*SET_"):
                    head.add(n)
                first = False
            block[n] = at
        fs = [f for f in df.fields("\n".join(lines), rule) if f.line in keep]
        # (A keyword's cards of other forms, the second card of a segment's
        # two, *BOUNDARY_FLUX_SEGMENT's curve after its nodes, are columns of
        # their own: a card by the kinds of its fields.)
        shape = {}
        if rule == "keyword":
            for f in fs:
                shape[f.line] = shape.get(f.line, "") + ("i" if re.fullmatch(r"\d+", f.text.strip()) else "r")
        for k, f in enumerate(fs):
            t = f.text.strip()
            if t.upper() == "THRU" and 0 < k < len(fs) - 1:
                a, b = fs[k - 1].text.strip(), fs[k + 1].text.strip()
                if f.card == "PLOAD4":
                    # PLOAD4's other form: EID1 in its second field, the
                    # pressures between, "THRU" EID2 at its end.
                    a = next((g.text.strip() for g in reversed(fs[:k]) if g.card == f.card and g.place == 2), "")
                if a.isdigit() and b.isdigit() and 0 <= int(b) - int(a) < 100000:
                    cols.setdefault((f.card, "thru"), []).extend(range(int(a), int(b) + 1))
                continue
            if re.fullmatch(r"\d+", t):
                cols.setdefault((f.card, block[f.line], f.line in head, shape.get(f.line), f.place), []).append(int(t))
        return cols
    if rule == "ncdump":
        # A variable's values are one column, whatever lines they take
        # ("elem_ss1 = 10, 12, 14, 16 ;" its elements, the "side_ss1" beside
        # it their sides): the lines after "name =" up to its ";".
        var, names = None, {}
        for n, ln in enumerate(lines):
            m = re.match(r"\s*(\w+)\s*=", ln)
            if m:
                var = m.group(1)
            names[n] = var
            if ln.rstrip().endswith(";"):
                var = None
        for n, ln in new:
            if names.get(n) is None:
                continue
            body = re.sub(r"^\s*\w+\s*=", "", ln)
            cols.setdefault((names[n],), []).extend(int(t) for t in re.findall(r"[-+]?\d*\.?\d+(?:[EeDd][-+]?\d+)?",
                                                                              body.replace(",", " "))
                                                     if re.fullmatch(r"\d+", t))
        return cols
    for n, ln in new:
        toks = re.findall(r"[-+]?\d*\.?\d+(?:[EeDd][-+]?\d+)?", ln.replace(",", " "))
        shape = "".join("i" if re.fullmatch(r"\d+", t) else "r" for t in toks)
        for k, t in enumerate(toks):
            if re.fullmatch(r"\d+", t):
                cols.setdefault((shape, k), []).append(int(t))
    return cols


# A NASTRAN case control's set, "SET n = 1 THRU 4,9,10", its list going on
# on the lines after one that ends in a comma; an ANSYS selection of a
# range of nodes or elements, "NSEL,S,NODE,,VMIN,VMAX,VINC".
CASESET = re.compile(r"\s*SET\s+\d+\s*=(.*)$", re.I)
ANSYSSEL = re.compile(r"\s*[NE]SEL,\s*[SARU]\w*,\s*(?:NODE|ELEM)?\s*,[^,]*,\s*(\d+)\s*(?:,\s*(\d*)\s*)?(?:,\s*(\d*)\s*)?$",
                      re.I)


def setranges(rule, lines, new):
    """The added lines with the lists of a set that the format gives as
    ranges written out, one line of its ids each, and the rule that then
    reads them (the lines' own where they hold none)."""
    out, found = [], False
    keep = {n for n, _ in new}
    skip = set()
    for n, ln in new:
        if n in skip:
            continue
        m = CASESET.match(ln) if rule == "nastran" else None
        if m:
            body, k = m.group(1), n
            while body.rstrip().endswith(",") and k + 1 < len(lines) and k + 1 in keep:
                k += 1
                skip.add(k)
                body += lines[k]
            toks = [t for t in re.split(r"[,\s]+", body.strip()) if t]
            ids = []
            for j, t in enumerate(toks):
                if t.upper() == "THRU" and 0 < j < len(toks) - 1 and toks[j - 1].isdigit() and toks[j + 1].isdigit():
                    ids.extend(range(int(toks[j - 1]) + 1, int(toks[j + 1])))
                elif t.isdigit():
                    ids.append(int(t))
            out.append((n, " ".join(map(str, ids))))
            found = True
            continue
        m = ANSYSSEL.match(ln) if rule == "free" else None
        if m:
            # (A run of selections, "NSEL,S" then "NSEL,A" ..., is one
            # set, the ids it ends with, as the commands after it take it:
            # a line of its own, its ids apart from other cards' numbers.)
            sel = ansysselection([(n2, ln2) for n2, ln2 in new if n2 >= n], skip)
            out.append((n, " ".join(map(str, sorted(sel)))))
            found = True
            continue
        out.append((n, ln))
    if not found:
        return new, rule
    # (The other added lines, as the fixed rule reads them: their integers
    # in their order.)
    return out, "fixed"


def ansysselection(rest, skip):
    """The ids an ANSYS deck's run of selection commands of one kind (rest:
    the added lines from its first on, by their numbers) leaves selected:
    "S" a new set, "A" added, "R" kept of those selected, "U" taken out;
    the numbers of the lines after the first put in skip."""
    sel, kind = set(), None
    for k, (n, ln) in enumerate(rest):
        m = ANSYSSEL.match(ln)
        if not m or (kind and ln.strip()[:1].upper() != kind):
            break
        kind = ln.strip()[:1].upper()
        a, b, c = int(m.group(1)), int(m.group(2) or m.group(1)), int(m.group(3) or 1)
        ids = set(range(a, b + 1, max(c, 1)))
        how = ln.split(",")[1].strip()[:1].upper()
        sel = ids if how == "S" else sel | ids if how == "A" else sel & ids if how == "R" else sel - ids
        if k:
            skip.add(n)
    return sel


# The decks whose format lists every node in the tables of their nodal
# values (a node of none holding 0): the DYNA3D and fixed-format LS-DYNA
# temperature and velocity cards, the NIKE decks' temperature profiles, the
# ALE3D initial velocities, the SAMI file's arrays.
PERNODE = {"dyna3d", "lsdyna fixed", "nike3d", "onike3d", "enike3d", "lsnike3d", "ale3d", "sami"}


def pernode(code, nodes, lines, new, rule, base=()):
    """The nodes that a table of a value a node names, by the format's rule
    that lists every node of the deck (None where the added lines hold no
    such table): the cards of a fixed deck whose first column holds every
    node once (the DYNA3D and fixed-format LS-DYNA temperature cards, a
    node's numbers and its values), or an array of a value a node in node
    order (a SAMI file's "/xd 1.2 0 0 ..." as samidump prints it), or the
    keyword deck's *NODE cards of fixed freedoms. A node is named where a
    value of it is not 0."""
    if rule == "keyword" and nodes:
        # The keyword deck's *NODE cards, a card a node, hold a node's fixed
        # freedoms in their TC and RC fields (0 free): a table where some
        # node is fixed.
        # (A card the run without the example writes alike, a beam's
        # orientation node the deck fixes, is not the example's.)
        def fixedcards(ls):
            out, kw = set(), ""
            for ln in ls:
                if ln.startswith("*"):
                    kw = ln.strip().upper()
                    continue
                v = [t.strip() for t in ln.split(",")]
                if kw == "*NODE" and len(v) >= 5 and v[0].isdigit() and any(df.value(t) for t in v[4:6]):
                    out.add((int(v[0]), ln))
            return out
        named = {n for n, _ in fixedcards(ln for _, ln in new) - fixedcards(base)}
        return named or None
    if rule != "fixed" or not nodes or code not in PERNODE:
        return None
    count = len(nodes)
    named, tables = set(), 0
    arrays = [ln.split()[1:] for _, ln in new if ln.startswith("/") and len(ln.split()) == count + 1]
    for vals in arrays:
        tables += 1
        named |= {k + 1 for k, v in enumerate(vals) if df.value(v)}
    cards = {}
    for _, ln in new:
        toks = re.findall(r"[-+]?\d*\.?\d+(?:[EeDd][-+]?\d+)?", ln)
        if len(toks) >= 2 and re.fullmatch(r"\d+", toks[0]):
            cards.setdefault(len(toks), []).append(toks)
    for rows in cards.values():
        ids = [int(r[0]) for r in rows]
        if len(ids) != len(set(ids)) or not set(nodes) <= set(ids):
            continue
        tables += 1
        named |= {int(r[0]) for r in rows if int(r[0]) in nodes and any(df.value(t) for t in r[1:])}
    return named if tables else None


def reach(code, w, b, nodes, elems, lines, new, rule, base=()):
    """Why the cards the example adds do not name the region's nodes (None
    where they do): the columns whose every number is a node of the deck
    inside the region name nodes; together they must name every node of
    the region (a face condition its corners at least); else the columns
    whose every number is an element with a face in the region. An element
    property names the elements inside the region, every one."""
    cols = intcolumns(lines, new, rule)
    if w.category == "elem":
        if not elems:
            return None
        want = {e for e, ns in elems.items() if ns and all(n in nodes and inbox(nodes[n], b) for n in ns)}
        got = set()
        for c, ids in cols.items():
            if ids and all(i in want for i in ids):
                got |= set(ids)
        # (Cards that name no element, a property or a set of them, are not
        # read so.)
        named_ = any(ids and all(i in elems for i in ids) and len(ids) > 1 for ids in cols.values())
        return None if want <= got or not want or not named_ else "its cards name %d of the region's %d elements" % (
            len(want & got), len(want))
    if w.kind == "failnodes":
        return tied(code, b, nodes, elems, lines, new, rule)
    want = {p for p in nodes.values() if inbox(p, b)}
    if w.category == "face":
        want = {p for p in want if corner(p, b)}
    if not want:
        return None
    # A table of a value a node names the nodes whose values it gives.
    table = pernode(code, nodes, lines, new, rule, base)
    if table is not None and w.category == "nodal":
        got = {nodes[i] for i in table}
        if got == want:
            return None
        return "its table of every node gives values to %d of the region's %d nodes and %d nodes outside it" % (
            len(want & got), len(want), len(got - want))
    got = set()
    for c, ids in cols.items():
        if ids and all(i in nodes and inbox(nodes[i], b) for i in ids):
            got |= {nodes[i] for i in ids}
    if want <= got:
        return None
    if elems:
        egot = set()
        for c, ids in cols.items():
            if ids and all(i in elems and sum(1 for n in elems[i] if n in nodes and inbox(nodes[n], b)) >= 3
                           for i in ids):
                egot |= {nodes[n] for i in ids for n in elems[i] if n in nodes and inbox(nodes[n], b)}
        if want <= egot:
            return None
    # A column of nodes that names the region's and others besides.
    for c, ids in cols.items():
        if ids and all(i in nodes for i in ids):
            inside = {nodes[i] for i in ids if inbox(nodes[i], b)}
            if want <= inside:
                return "its cards name the region's %d nodes and %d nodes outside it" % (
                    len(want), len({nodes[i] for i in ids} - inside))
    return "its cards name %d of the region's %d nodes%s" % (
        len(want & got), len(want), "" if not (got - want) else ", and %d outside it" % len(got - want))


# A shell card of the DYNA3D and fixed-format LS-DYNA decks: its number,
# its part and its four nodes (the thicknesses on the card after it).
FIXEDSHELL = re.compile(r"\s*(\d+)\s+\d+((?:\s+\d+){4})\s*$")


def fixedshells(lines):
    """{shell: [node ids]} of the shell cards of a DYNA3D or fixed-format
    LS-DYNA deck: the cards under the heading of the shell elements, up to
    the next heading."""
    out, on = {}, False
    for ln in lines:
        if ln[:1] in "*$":
            if "---" in ln:
                on = "SHELL ELEMENTS" in ln
            continue
        m = FIXEDSHELL.match(ln) if on else None
        if m:
            out[int(m.group(1))] = [int(t) for t in m.group(2).split()]
    return out


def nodecard(ln, nodes):
    """Whether a line defines a node of the deck: its first number the
    node's, its next three the node's coordinates."""
    toks = re.findall(r"[-+]?\d*\.?\d+(?:[EeDd][-+]?\d+)?", ln)
    if len(toks) < 4 or not re.fullmatch(r"\d+", toks[0]) or int(toks[0]) not in nodes:
        return False
    at = [df.value(t) for t in toks[1:]]
    p = nodes[int(toks[0])]
    return any(all(abs(a - c) <= 1e-6 * (1 + abs(c)) for a, c in zip(at[k:k + 3], p)) for k in range(len(at) - 2))


def tied(code, b, nodes, elems, lines, new, rule):
    """Why the cards of a failure tie do not tie the elements that meet at
    the region's nodes (None where they do). At a node of the region that
    two or more elements share, each of them holds a node of its own there
    (their copies at its place), and the cards that name nodes of the
    region alone name every one of those copies; a node of a single
    element has nothing to tie, and no card need name it. The elements are
    the deck's element table's, and in the fixed decks, which tie shells,
    their shell cards. (The copies' own node cards name them, and tie
    nothing.)"""
    elems = fixedshells(lines) if code in ("dyna3d", "lsdyna fixed") else elems or {}
    at = {}
    for ns in elems.values():
        for n in dict.fromkeys(ns):
            if n in nodes and inbox(nodes[n], b):
                at.setdefault(nodes[n], []).append(n)
    shared = {p: ids for p, ids in at.items() if len(ids) >= 2}
    alike = [p for p, ids in shared.items() if len(set(ids)) < len(ids)]
    if alike:
        return "%d of the region's %d nodes that elements share keep one node for two elements there: no copy to tie" % (
            len(alike), len(shared))
    want = {i for ids in shared.values() for i in ids}
    cols = intcolumns(lines, [(n, ln) for n, ln in new if not nodecard(ln, nodes)], rule)
    got = set()
    for ids in cols.values():
        if ids and all(i in nodes and inbox(nodes[i], b) for i in ids):
            got |= set(ids)
    if want <= got:
        return None
    return "its cards tie %d of the %d copies at the region's %d nodes that elements share" % (
        len(want & got), len(want), len(shared))


# A NEUTRAL packet's header card: its type in two columns, then its ID,
# IV, KC and five further counts of eight columns each.
NEUTHEADER = re.compile(r"(\d\d)((?:[ \d-]{7}\d){8})\s*$")
# The packets whose ID is the node (01 a node, 07 a force, 08 a motion or
# fixed freedoms, 10 a temperature) or the element (02, 06 a pressure, 11 a
# temperature) its cards hold.
NEUTIDS = {1, 2, 6, 7, 8, 10, 11}


def neutralids(lines, new):
    """The added lines of a NEUTRAL file as the format names what they
    hold: a card of a packet whose ID is its node or element (a node card's
    fixed freedoms, a motion's values) is that ID, read from the packet's
    header card (the cards themselves hold no node: a node card's "1G ...
    111000" is its frame, its count of freedoms and their flags); the
    cards of other packets as they are."""
    out, seen = [], set()
    for n, ln in new:
        h = n
        while h >= 0 and not NEUTHEADER.match(lines[h]):
            h -= 1
        m = NEUTHEADER.match(lines[h]) if h >= 0 else None
        if m is None or int(m.group(1)) not in NEUTIDS:
            out.append((n, ln))
        elif h not in seen:
            seen.add(h)
            out.append((h, m.group(2)[:8].strip()))
    return out


# A FLUENT face section's header: "(13 (zone first last type element-type)(".
FLUENTFACES = re.compile(r"\(13 \(([0-9a-f]+) ([0-9a-f]+) ([0-9a-f]+) ([0-9a-f]+) ([0-9a-f]+)\)\($")


def fluentcorners(lines, new):
    """The added lines of a FLUENT mesh file as the format writes a face
    section's faces: each line a face's corners then its two cells, every
    number hexadecimal (a face of mixed type, element type 0, its corner
    count first): the corners as decimal numbers, the cells left out; the
    other lines as they are."""
    out = []
    for n, ln in new:
        h = n - 1
        while h >= 0 and not FLUENTFACES.match(lines[h]) and not lines[h].startswith("("):
            h -= 1
        m = FLUENTFACES.match(lines[h]) if h >= 0 else None
        try:
            v = [int(t, 16) for t in ln.split()]
        except ValueError:
            v = []
        if m is None or len(v) < 3:
            out.append((n, ln))
            continue
        if int(m.group(5), 16) == 0:
            v = v[1:]
        out.append((n, " ".join(str(c) for c in v[:-2])))
    return out


FLUENTNODES = re.compile(r"\(10 \(([0-9a-f]+) ([0-9a-f]+) ([0-9a-f]+) ([0-9a-f]+)(?: ([0-9a-f]+))?\)\($")


def fluentnodes(lines, new):
    """The added lines of a FLUENT mesh file with each added node section of
    a set (its comment line "Node Zone NAME" before its header) read as the
    format gives its nodes: the ids from the header's first to its last, in
    one line, its coordinate lines left out (the deck without the kind may
    hold some of them at the same places)."""
    out, skip = [], set()
    for n, ln in new:
        m = FLUENTNODES.match(ln)
        if m is None or int(m.group(1), 16) == 0 or n == 0 or not lines[n - 1].startswith('(0 "Node Zone '):
            continue
        out.append((n, " ".join(str(i) for i in range(int(m.group(2), 16), int(m.group(3), 16) + 1))))
        i = n + 1
        while i < len(lines) and not lines[i].startswith(")"):
            skip.add(i)
            i += 1
        skip.add(n)
    return sorted(out + [(n, ln) for n, ln in new if n not in skip])


# The corners (positions from 1 in its connectivity) of each side of a
# hexahedron as a GILA file numbers its sides, EXODUS II's numbering.
GILASIDES = {1: (1, 2, 6, 5), 2: (2, 3, 7, 6), 3: (3, 4, 8, 7), 4: (1, 5, 8, 4), 5: (1, 4, 3, 2), 6: (5, 6, 7, 8)}


def gilasides(lines, new):
    """The added lines of a GILA mesh file as the format lists a side set:
    after "# No. of Segments : N" and "#", N lines of an element (its place
    in the connectivity, from 1) and a side: the side's corners; the other
    lines as they are."""
    elems, mode, sides, left = [], None, {}, 0
    for n, ln in enumerate(lines):
        if ln.startswith("# ====="):
            mode = "elems" if "Connectivity" in ln else None
            continue
        if ln.startswith("#"):
            if mode and ln.strip() != "#":
                mode = None
            m = re.match(r"# No\. of Segments :\s*(\d+)", ln)
            if m:
                left = -int(m.group(1))  # (the "#" line comes first)
            elif ln.strip() == "#" and left < 0:
                left = -left
            continue
        w = ln.split()
        if mode == "elems" and len(w) == 9:
            elems.append([int(c) for c in w[1:]])
        elif left > 0 and len(w) == 2:
            sides[n] = (int(w[0]), int(w[1]))
            left -= 1
    out = []
    for n, ln in new:
        e, side = sides.get(n, (0, 0))
        if 1 <= e <= len(elems) and side in GILASIDES:
            out.append((n, " ".join(str(elems[e - 1][c - 1]) for c in GILASIDES[side])))
        else:
            out.append((n, ln))
    return out


# The corners of each face of a brick as a CF3D file's region lines number
# them (1 k-low, 2 j-low, 3 i-high, 4 j-high, 5 i-low, 6 k-high), by their
# places in the brick's corners taken round its base and then its top; the
# file lists a brick's corners in the order of its lattice (i, then j, then
# k), whose places these are.
CF3DFACES = {1: (1, 2, 4, 3), 2: (1, 2, 6, 5), 3: (2, 4, 8, 6), 4: (4, 3, 7, 8), 5: (1, 3, 7, 5), 6: (5, 6, 8, 7)}


def cf3dfaces(lines, new):
    """The added lines of a CF3D file as the format lists a region: after
    "N faces are in the region named ...", N lines of a brick's number and
    its face (then the region's values): the face's corners; the other lines
    as they are."""
    bricks, faces, left = {}, {}, 0
    nn = int(lines[0].split()[0]) if lines and lines[0].split() and lines[0].split()[0].isdigit() else 0
    at = 1 + nn
    ne = int(lines[at].split()[0]) if at < len(lines) and lines[at].split()[:1] and \
        lines[at].split()[0].isdigit() else 0
    for ln in lines[at + 1:at + 1 + ne]:
        v = [int(t) for t in ln.split() if t.isdigit()]
        if len(v) == 9:
            bricks[v[0]] = v[1:]
    for n, ln in enumerate(lines[at + 1 + ne:], at + 1 + ne):
        m = re.match(r"\s*(\d+) faces are in the region named", ln)
        if m:
            left = int(m.group(1))
            continue
        v = ln.split()
        if left > 0 and len(v) >= 2 and v[0].isdigit() and v[1].isdigit():
            faces[n] = (int(v[0]), int(v[1]))
            left -= 1
    out = []
    for n, ln in new:
        e, f = faces.get(n, (0, 0))
        if e in bricks and f in CF3DFACES:
            out.append((n, " ".join(str(bricks[e][c - 1]) for c in CF3DFACES[f])))
        else:
            out.append((n, ln))
    return out


# The faces of a KIVA-4 cell in the order of the flags of its face record,
# each by the places (from 1) of its corners in the cell's vertex record.
KIVAFACES = ((3, 4, 8, 7), (1, 4, 8, 5), (1, 2, 3, 4), (1, 5, 6, 2), (2, 3, 7, 6), (5, 6, 7, 8))


def kivafaces(base, lines, new):
    """The added lines of a KIVA-4 grid file as the format gives a cell's
    faces: after the counts of cells and vertices and the vertices, a
    vertex record of eight vertices a cell, then a face record a cell (its
    region code and the flags of its six faces, KIVAFACES): a face record
    that differs from the one of the file without the condition (base) is
    the corners of the faces whose flags differ; the other lines as they
    are."""
    at = next((n for n, ln in enumerate(lines[:3]) if re.fullmatch(r"\s*\d+\s+\d+\s*", ln)), None)
    if at is None:
        return new
    cells, verts = (int(t) for t in lines[at].split())
    first = at + 1 + verts
    out = []
    for n, ln in new:
        c = n - first - cells
        if not 0 <= c < cells or n >= len(base) or len(base) != len(lines):
            out.append((n, ln))
            continue
        try:
            corners = [int(t) for t in lines[first + c].split()]
            flags, was = [int(t) for t in ln.split()], [int(t) for t in base[n].split()]
        except ValueError:
            out.append((n, ln))
            continue
        if len(corners) != 8 or len(flags) != 7 or len(was) != 7:
            out.append((n, ln))
            continue
        out += [(n, " ".join(str(corners[p - 1]) for p in KIVAFACES[f]))
                for f in range(6) if flags[1 + f] != was[1 + f]]
    return out


# The faces of a CFX-5 hexahedron (1 i-low, 2 i-high, 3 j-low, 4 j-high,
# 5 k-low, 6 k-high), each by the places (from 1) of its corners in the
# element's line, which lists them in the order of its lattice.
CFX5FACES = {1: (1, 3, 7, 5), 2: (2, 4, 8, 6), 3: (1, 2, 6, 5), 4: (3, 4, 8, 7), 5: (1, 2, 4, 3), 6: (5, 6, 8, 7)}


def cfx5faces(lines, new):
    """The added lines of a formatted CFX-5 file as the format gives its
    boundary regions: after the counts (nodes, tetrahedra, wedges,
    hexahedra, pyramids, subdomains, regions), the nodes and the elements
    (numbered in the file's order), each subdomain's line of its count and
    name and its nodes ten a line, then each region's line of its count and
    name and its (element, face) pairs five a line: a pair of a hexahedron
    its face's corners; the other lines as they are."""
    try:
        head = [int(v) for v in lines[2].split()]
    except (IndexError, ValueError):
        return new
    if len(head) != 7:
        return new
    at = 3 + head[0]
    elems = []
    for s_, n in zip((4, 6, 8, 5), head[1:5]):
        elems += [(s_, lines[at + k].split()) for k in range(n)]
        at += n
    pairs = {}
    for region in range(head[5] + head[6]):
        m = re.match(r"\s*(\d+) ", lines[at]) if at < len(lines) else None
        if m is None:
            return new
        count = int(m.group(1))
        per = 10 if region < head[5] else 5
        for k in range(at + 1, at + 1 + (count + per - 1) // per):
            if region >= head[5] and k < len(lines):
                v = lines[k].split()
                if not all(t.isdigit() for t in v):
                    return new
                pairs[k] = [(int(v[j]), int(v[j + 1])) for j in range(0, len(v) - 1, 2)]
        at += 1 + (count + per - 1) // per
    out = []
    for n, ln in new:
        if n not in pairs:
            out.append((n, ln))
            continue
        for e, f in pairs[n]:
            if 1 <= e <= len(elems) and elems[e - 1][0] == 8 and f in CFX5FACES:
                out.append((n, " ".join(elems[e - 1][1][c - 1] for c in CFX5FACES[f])))
            else:
                out.append((n, "%d %d" % (e, f)))
    return out


def nekton2dmesh(lines):
    """({node: (x, y, 0)}, {element: [nodes]}) of a NEKTON 2-D deck: after
    "NEL,NDIM,NELV", each element's "ELEMENT" line, a line of the x of its
    four corners and one of their y. The deck numbers no node: a corner is
    the node of its coordinates, numbered in the order they first come."""
    ids, elems, e = {}, {}, 0
    for n, ln in enumerate(lines):
        if not ln.strip().startswith("ELEMENT") or n + 2 >= len(lines):
            continue
        try:
            xs, ys = [float(t) for t in lines[n + 1].split()], [float(t) for t in lines[n + 2].split()]
        except ValueError:
            continue
        if len(xs) != 4 or len(ys) != 4:
            continue
        e += 1
        elems[e] = [ids.setdefault((round(x, 9), round(y, 9), 0.0), len(ids) + 1) for x, y in zip(xs, ys)]
    return {k: p for p, k in ids.items()}, elems


# The corners (places from 1 among an element's four) of each edge of a
# NEKTON 2-D element.
NEKEDGES = {1: (1, 2), 2: (2, 3), 3: (3, 4), 4: (4, 1)}


def nekton2dsides(lines, new):
    """The added lines of a NEKTON 2-D deck as the format gives a fluid
    boundary condition: after " ***** FLUID   BOUNDARY CONDITIONS *****",
    a line an element's edge, a blank, the condition's letter in a field of
    three, the element and the edge in fields of three, then its values:
    the edge's corners (as nekton2dmesh numbers them); the other lines as
    they are."""
    _, elems = nekton2dmesh(lines)
    at = next((n for n, ln in enumerate(lines) if "FLUID   BOUNDARY CONDITIONS" in ln), len(lines))
    out = []
    for n, ln in new:
        e, f = ln[4:7].strip(), ln[7:10].strip()
        if n > at and ln[1:2].isalpha() and e.isdigit() and f.isdigit() and int(e) in elems and int(f) in NEKEDGES:
            out.append((n, " ".join(str(elems[int(e)][c - 1]) for c in NEKEDGES[int(f)])))
        else:
            out.append((n, ln))
    return out


def mpactentities(geo, lines, new):
    """The added lines of an MPACT data file as the format gives a
    condition's geometry: a "BC_Geometry" line (and its continuations,
    lines of entries alone that begin with a blank), after the section's
    number, holds entries of a code and its numbers: 7 a model face and 8 a
    model edge by their 0-based ids in the geometry file (geo: its lines),
    whose "FaceNode" and "EdgeNode" records list their nodes (after the
    record's word, the id and the nodes in fields of 10 columns, the lines
    whose first 8 columns are blank going on with nodes), 3 a node, 1 an
    element and its local face: each entity a line of its nodes (an element
    face its element and face). The section's other records (its type,
    variables, values and set, each after the section's number) name no
    node and are left out; the other lines are as they are."""
    ents, cur = {}, None
    for ln in geo or []:
        word = ln[:8].strip()
        if word in ("FaceNode", "EdgeNode"):
            v = [int(t) for t in ln[8:].split()]
            cur = (7 if word == "FaceNode" else 8, v[0])
            ents[cur] = v[1:]
        elif cur and ln[:8].strip() == "" and ln.strip() and all(t.isdigit() for t in ln.split()):
            ents[cur] += [int(t) for t in ln.split()]
        else:
            cur = None
    out, geom = [], set()
    for n, ln in enumerate(lines):
        if ln.startswith("BC_Geometry"):
            geom.add(n)
        elif ln.startswith(" ") and n - 1 in geom and all(t.isdigit() for t in ln.split()):
            geom.add(n)
    for n, ln in new:
        if n not in geom:
            if not re.match(r"BC_(Type|Type_Variables|Type_Values|Combined_Set) ", ln):
                out.append((n, ln))
            continue
        v = ln.split()[2:] if ln.startswith("BC_Geometry") else ln.split()
        k = 0
        while k + 1 < len(v):
            code = int(v[k])
            if code in (7, 8) and (code, int(v[k + 1])) in ents:
                out.append((n, " ".join(str(c) for c in ents[(code, int(v[k + 1]))])))
            elif code == 3:
                out.append((n, v[k + 1]))
            else:
                out.append((n, " ".join(v[k:k + 3 if code == 1 else k + 2])))
            k += 3 if code == 1 else 2
    return out


def cfx5btext(path):
    """The text of a binary CFX-5 file as its formatted form lays it out
    (cfx5faces reads it), None where it is no such file: after the magic
    "5XFC" and four zero bytes and the version text ending in a zero byte,
    the seven counts (nodes, tetrahedra, wedges, hexahedra, pyramids,
    subdomains, regions) as 4-byte integers, each node's x, y, z as 4-byte
    floats, each element's nodes (4, 6, 8, 5 of the four shapes in that
    order), then each subdomain's and each region's item count, its name
    ending in a zero byte and its items (a subdomain's nodes, a region's
    element and face pairs), 4-byte integers, little-endian."""
    import struct
    try:
        data = open(path, "rb").read()
    except OSError:
        return None
    if data[:8] != b"5XFC\0\0\0\0":
        return None
    at = data.find(b"\0", 8) + 1
    try:
        def ints(n):
            nonlocal at
            v = struct.unpack_from("<%di" % n, data, at)
            at += 4 * n
            return list(v)
        head = ints(7)
        lines = ["1128683573", data[8:at - 1].decode("latin-1"), " ".join(str(v) for v in head)]
        for _ in range(head[0]):
            lines.append(" ".join("%.9g" % v for v in struct.unpack_from("<3f", data, at)))
            at += 12
        for size, count in zip((4, 6, 8, 5), head[1:5]):
            lines += [" ".join(str(v) for v in ints(size)) for _ in range(count)]
        for region in range(head[5] + head[6]):
            count = ints(1)[0]
            end = data.index(b"\0", at)
            lines.append("%7d %s" % (count, data[at:end].decode("latin-1")))
            at = end + 1
            items = ints(count * (1 if region < head[5] else 2))
            lines += [" ".join(str(v) for v in items[j:j + 10]) for j in range(0, len(items), 10)]
    except (struct.error, ValueError):
        return None
    return "\n".join(lines)


UNSIGNED = re.compile(r"mass|thick|radius|area|stiff|density|rho", re.I)
ELEMKINDS = ("heatgens", "elemhists", "hazards", "shellthicks", "shelloffsets", "crosssections")


def unset(files, pattern=UNSETTEXT, what="the unset marker as a number"):
    for name, (kind, lines) in files.items():
        if kind != "text":
            continue
        for n, ln in enumerate(lines):
            if pattern.search(ln):
                return "%s line %d holds %s: %r" % (name, n + 1, what, ln.strip()[:80])
    return None


# An infinity or a NaN as a number of a deck ("Infinity", "-inf", "NaN"):
# no file hx writes holds one.
NONFINITE = re.compile(r"(?<![A-Za-z_.])[-+]?(?:inf(?:inity)?|nan)(?![A-Za-z_0-9])", re.I)


def nonfinite(files):
    return unset(files, NONFINITE, "an infinity or a NaN")


def named(seg_with, seg_base, names, word, new=True):
    """The warnings of the run with the example that name the kind as left
    out (new: and not those of the run without it)."""
    lw = set(deckconds.leftwarnings(seg_with or ""))
    lb = set(deckconds.leftwarnings(seg_base or "")) if new else set()
    pat = [n for n in names if n] + ["(%s)" % word]
    return [ln for ln in lw - lb if any(p in ln for p in pat)]


def cardsof(files):
    return {n: [ln for ln in v[1] if not deckconds.COMMENT.fullmatch(ln.strip())] if v[0] == "text" else v[0]
            for n, v in files.items() if v[0] != "netcdf"}


def firstdiff(fa, fb):
    for n in sorted(set(fa) | set(fb)):
        a, b = fa.get(n), fb.get(n)
        if a == b:
            continue
        if a is None or b is None or isinstance(a, str) or isinstance(b, str):
            return "%s %s" % (n, "added" if a is None else "gone" if b is None else "differs")
        for x, y in zip(a + ["(end)"] * len(b), b + ["(end)"] * len(a)):
            if x != y:
                return "%s: %r for %r" % (n, y.strip()[:60], x.strip()[:60])
    return "the same"


def batch(hx, mod, w, row, lines, codes, root, look=None, early=None):
    """One run of the model with lines in place of the example's, every
    code's deck in a folder of its own (early: the one code, chosen before
    the parts, of a run of a code that makes its own elements or blocks at
    endpart and so refuses to be chosen after them)."""
    class W:
        pass
    x = W()
    x.lines, x.phase, x.own = lines, w.phase, w.own
    late = []
    block, order = row
    for k, code in enumerate(codes):
        late += ["echo " + figures.MARK % k, "cd " + deckconds.dirname(k, code)] + ([] if early else [code]) + \
            OWNMATS.get((code, block == "shell" or w.kind.startswith("shell")), []) + \
            list(getattr(w, "extra", {}).get(code, [])) + \
            (abaqusstep(w, lines) if code == "abaqus" else []) + ["mof deck", "write", "cd .."]
    if block == "shaped":
        before, within = w.shape[:2]
        after = list(w.shape[2]) if len(w.shape) > 2 else []
        part = os.path.join(root, "part%d.bdf" % os.getpid())
        if READ in " ".join(before) and not os.path.exists(part):
            figures.runhx(hx, READPART, root)
            shutil.copy(os.path.join(figures.workdir(root), "part.bdf"), part)
        before = [ln.replace(READ, part) for ln in before]
        # (A condition of the merge phase after the shape's lines there.)
        part, merged = ([], lines) if w.phase == "merge" else (lines, [])
        body = ([early] if early else []) + before + [mod.EXAMPLEPART] + within + part + ["endpart", "merge"] + \
            after + merged + late + ["end"]
    else:
        body = deckconds.model(mod, x, row, True, early=early, late=late)
    r = figures.runhx(hx, body, root, look)
    # (A binary CFX-5 file is read as the text of its formatted form.)
    for k, code in enumerate(codes):
        t = cfx5btext(os.path.join(figures.workdir(root), deckconds.dirname(k, code), "deck")) \
            if code == "cfx5b" and k in r[3] else None
        if t is not None:
            r[3][k]["deck"] = ("text", t.split("\n"))
    return r


def rerunearly(hx, mod, w, row, runs, codes, root, looks):
    """The runs of judge (each (lines, result, whether inspected)) made
    again, with the code chosen before the parts, for each code that
    refused to be chosen after them: its segment, files and inspection in
    the results in its place."""
    for k, code in enumerate(codes):
        if deckconds.REFUSED not in (runs[1][1][2].get(k) or ""):
            continue
        for lines, r, inspected in runs:
            if r is None:
                continue
            e = batch(hx, mod, w, row, lines, [code], root, (lambda _, d, k=k: looks[k](k, d)) if inspected else None,
                      early=code)
            # (A run of the code chosen early prints the parts' errors
            # before its marker: that code's runs are none.)
            bad = e[0] or re.search(r" error - |ERROR TERMINATION", e[1])
            for n in (2, 3, 4):
                r[n].pop(k, None)
                if not bad and 0 in e[n]:
                    r[n][k] = e[n][0]


# The ABAQUS deck's loads are those of its steps: a step of the load case of
# the example's curve for the kinds whose word the catalogue's abcload and
# abdload entries list as the load types they take (by its type, or the type
# a word begins with: "tr" of tract), filled by main.
STEPTYPES = {}


def abaqusstep(w, lines):
    case = steplist(w) if lines else None
    # (A stress step of no load case holds the nodal temperatures.)
    return ["abstep 1 static 0.1 1 ; %s ; ;" % case if case else "abstep 1 static 0.1 1 ; ;"]


def steplist(w):
    """The words of an ABAQUS step that list the load case of the kind's
    example ("abcload blc 4 fd"), None for a kind of no load type."""
    kind = STEPTYPES.get(w.name) or next((v for t, v in STEPTYPES.items() if w.name.startswith(t)), None) or \
        STEPWORDS.get(w.name)
    if kind is None:
        return None
    # (Every run of a model has the same step, the run without the
    # example's last line among them: the load case is the example's own
    # line's, not that of the line a run ends on, a face set's "=".)
    toks = w.lines[-1].split()
    names = figures.opnames(w.ops, toks[1:])
    curve = next((toks[n + 1] for n, nm in enumerate(names) if nm == "curve"), None)
    if curve is None and w.name in STEPWORDS:
        # (The load case is the first word after the faces.)
        curve = next((toks[n + 1] for n, nm in enumerate(names) if nm != "node"), None)
    curve = curve or "0"
    return "%s blc %s %s" % (kind[0], curve, kind[1])


# The words of load types that abdload lists under another word: dsload's
# loads are its general surface loads ("ge", *DSLOAD).
STEPWORDS = {"dsload": ("abdload", "ge")}


def regionline(w):
    """A line of the region a model of SHAPED names by SHAPEDREGION (after
    the example's lines, as box reads it), or none."""
    r = getattr(w, "region", None)
    return ["region " + r] if r else []


def abaqusdecksets(lines):
    """What an ABAQUS deck defines that its loads name: {element: (type,
    nodes)}, {element set: [elements]}, {surface: [(element, face)]}, by
    the format's rules (names taken without case; a set's GENERATE ranges;
    a surface's data lines an element or element set and its face)."""
    elems, esets, surfs = {}, {}, {}
    kw, opts, cur, lastid = "", {}, None, None
    for ln in lines:
        if ln.startswith("**"):
            continue
        if ln.startswith("*"):
            parts = [t.strip() for t in ln.split(",")]
            kw = parts[0].upper()
            opts = {}
            for t in parts[1:]:
                a, _, b = t.partition("=")
                opts[a.strip().upper()] = b.strip()
            lastid = None
            if kw == "*ELSET":
                cur = esets.setdefault(opts.get("ELSET", "").upper(), [])
            elif kw == "*SURFACE":
                cur = surfs.setdefault(opts.get("NAME", "").upper(), [])
            continue
        v = [t.strip() for t in ln.split(",")]
        if kw == "*ELEMENT":
            ints = [int(t) for t in v if t.isdigit()]
            if lastid is None and ints:
                lastid = ints[0]
                elems[lastid] = (opts.get("TYPE", "").upper(), ints[1:])
            elif lastid is not None:
                elems[lastid][1].extend(ints)
            # A data line that ends in a comma goes on on the next.
            lastid = lastid if ln.rstrip().endswith(",") else None
        elif kw == "*ELSET":
            ints = [int(t) for t in v if t.isdigit()]
            if "GENERATE" in opts and len(ints) >= 2:
                cur.extend(range(ints[0], ints[1] + 1, ints[2] if len(ints) > 2 and ints[2] else 1))
            else:
                cur.extend(ints)
        elif kw == "*SURFACE" and len(v) >= 2 and v[0]:
            cur.append((v[0].upper(), v[1].upper()))
    return elems, esets, surfs


def onface(corners, ns, nodes):
    """The nodes of an element (ns) on its face of the given corners: the
    corners, and the midside and centre nodes in their plane."""
    ps = [nodes.get(c) for c in corners[:3]]
    if len(corners) < 3 or None in ps:
        return corners
    u = [ps[1][a] - ps[0][a] for a in range(3)]
    v = [ps[2][a] - ps[0][a] for a in range(3)]
    nrm = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
    size = sum(x * x for x in nrm) ** 0.5
    if not size:
        return corners
    extra = [m for m in ns if m not in corners and m in nodes and
             abs(sum((nodes[m][a] - ps[0][a]) * nrm[a] for a in range(3))) <= 1e-6 * size]
    return list(corners) + extra


def abaqusfaces(lines, new, rule, nodes=None):
    """The added lines of an ABAQUS deck with each data line of a *DSLOAD
    that names a surface written as the surface's faces, a line of each
    face's nodes (its element's corners by the face's number, and those in
    their plane), and the rule that then reads them; None where none names
    one."""
    elems, esets, surfs = abaqusdecksets(lines)
    kw, out, found = "", [], False
    for n, ln in new:
        if ln.startswith("*"):
            kw = ln.split(",")[0].strip().upper()
            continue
        name = ln.split(",")[0].strip().upper()
        if kw != "*DSLOAD" or name not in surfs:
            out.append((n, ln))
            continue
        found = True
        for el, face in surfs[name]:
            for e in ([int(el)] if el.isdigit() else esets.get(el, [])):
                kind, ns = elems.get(e, ("", []))
                # (A solid's face by the readers' table of ABAQUS's faces,
                # a shell's SPOS and SNEG every corner.)
                at = dm.ABQFACES.get(dm.ABQCORNERS.get(kind, 0), {}).get(face) if kind.startswith("C3D") else \
                    tuple(range(min(len(ns), 4))) if face in ("SPOS", "SNEG") else None
                # (A face the format does not define for the element names
                # no node of it.)
                face = [ns[k] for k in at if k < len(ns)] if at else []
                out.append((n, " ".join(map(str, onface(face, ns, nodes or {}))) if face else "0"))
    return (out, "fixed") if found else None


def keywordsegments(lines, new):
    """The added lines of a keyword deck with the first card of each
    *LOAD_SEGMENT_SET (and _NONUNIFORM) written as the segments of the set
    it names (SSID, its first field), a line of each segment's nodes from
    the *SET_SEGMENT of that SID (its head card the SID, each card after
    it the nodes N1 to N4 and their attributes), and the rule that then
    reads them; None where none names a set."""
    sets, kw, cur, first = {}, "", None, False
    for ln in lines:
        if ln.startswith("$"):
            continue
        if ln.startswith("*"):
            kw, cur, first = ln.strip().upper(), None, True
            continue
        v = [t.strip() for t in ln.split(",")]
        if kw in ("*SET_SEGMENT", "*SET_SEGMENT_TITLE"):
            if kw.endswith("_TITLE") and first:
                first = False
                continue
            if cur is None:
                cur = sets.setdefault(int(v[0]) if v[0].isdigit() else None, [])
            else:
                cur.append([int(t) for t in v[:4] if t.isdigit() and int(t) > 0])
    out, kw, first, found = [], "", False, False
    for n, ln in new:
        if ln.startswith("*"):
            kw, first = ln.strip().upper(), True
            continue
        if ln.startswith("$"):
            continue
        v = [t.strip() for t in ln.split(",")]
        if kw.startswith("*LOAD_SEGMENT_SET") and first and v[0].isdigit() and int(v[0]) in sets:
            found = True
            out += [(n, " ".join(map(str, seg))) for seg in sets[int(v[0])]]
        else:
            out.append((n, ln))
        first = False
    return (out, "fixed") if found else None


def steptypes(groups):
    out = {}
    for g in groups:
        for e in g.entries:
            if e.words[0] in ("abcload", "abdload"):
                for o in e.ops:
                    if o.name == "type":
                        for t in re.findall(r"\[(\w+)\]", o.text):
                            out[t] = (e.words[0], t)
    return out


def judge(hx, mod, w, row, codes, names, root):
    """{code: (read, faults)} of one model of a kind, every code that
    declares it."""
    vals = values(w)
    la, va = given(w, vals, 1)
    lb, vb = given(w, vals, 2)
    ln, vn = given(w, vals, -1)
    looks = {k: inspect(c) for k, c in enumerate(codes)}

    def look(k, d):
        return looks[k](k, d)
    base = batch(hx, mod, w, row, la[:-1], codes, root)
    ra = batch(hx, mod, w, row, la, codes, root, look)
    rb = batch(hx, mod, w, row, lb, codes, root)
    rn = batch(hx, mod, w, row, ln, codes, root) if vals else None
    rerunearly(hx, mod, w, row, ((la[:-1], base, False), (la, ra, True), (lb, rb, False), (ln, rn, False)), codes, root,
               looks)
    out = {}
    for r in (base, ra, rb):
        if r[0]:
            return {c: (False, ["a run of hx %s" % r[0]]) for c in codes}
    # (A load of a set of no face warns of its set, and is read all the
    # same.)
    if re.search(r" error - |ERROR TERMINATION", ra[1]) or \
            (deckconds.heads(ra[1]) - deckconds.heads(base[1]) and not getattr(w, "empty", False)):
        return {}
    # The nodes a region's condition reaches (an element property's cards
    # name its elements' sets in some decks, their nodes in others: not read).
    b = box(mod.EXAMPLEPART if row[0] in ("brick", "shaped") else deckconds.FLAT, la + regionline(w)) \
        if w.category in ("nodal", "face", "elem") else None
    for k, code in enumerate(codes):
        fb, fa = base[3].get(k), ra[3].get(k)
        sa, sb = ra[2].get(k), base[2].get(k)
        if fa is None or fb is None or sa is None:
            continue
        if not fb or deckconds.REFUSED in (sa or "") or deckconds.EMPTY.search(sa or ""):
            continue
        faults = []
        said = named(sa, sb, names, w.name)
        differ = cardsof(fa) != cardsof(fb) or (w.kind in COMMENTKINDS and fa != fb)
        # (A kind the run without the example's line names too, alike; or
        # a deck the example leaves as it was, of a new warning of what it
        # leaves out: "the thermal conditions are written for a thermal
        # analysis only".)
        said = said or (not differ and (named(sa, sb, names, w.name, False) or
                                        set(deckconds.leftwarnings(sa or "")) - set(deckconds.leftwarnings(sb or ""))))
        if said and differ and not (w.changes or w.makes):
            faults.append("named as left out (%s) and written: %s" % (said[0].strip()[:100], firstdiff(cardsof(fb),
                                                                                                 cardsof(fa))))
        if not said and not differ and row[0] == "shaped" and deckconds.leftwarnings(sb or "") and \
                not getattr(w, "crossing", False):
            continue  # the shape's elements the deck leaves out, with what they hold (leftoutnodes.py)
        if not said and not differ and not getattr(w, "empty", False):
            faults.append("the deck is the one without it, and the run names it nowhere")
        read = differ and not said
        why = nonfinite(fa)
        if why and not nonfinite(fb):
            faults.append(why)
        # (A deck writes the elements of one element type alike.)
        why = crossings.shapefault(sys.modules[__name__], code, fa["deck"][1]) \
            if "deck" in fa and fa["deck"][0] == "text" else None
        if why and not crossings.shapefault(sys.modules[__name__], code, fb.get("deck", ("", []))[1]):
            faults.append(why)
        if read and getattr(w, "refuse", None):
            # (A model the deck cannot mean: refused, or named as left out.)
            faults.append("%s is written, and the run names it nowhere: %s" % (w.refuse, firstdiff(cardsof(fb),
                                                                                                 cardsof(fa))))
            read = False
        if read:
            why = unset(fa)
            if why and not unset(fb):
                faults.append(why)
            rule = df.RULES.get(code, "fixed")
            if code == "exodusii":
                rule = "ncdump"
            files_a = {n: v for n, v in fa.items() if v[0] == "text"}
            files_b = {n: v for n, v in rb[3].get(k, {}).items() if v[0] == "text"}
            files_n = {n: v for n, v in rn[3].get(k, {}).items() if v[0] == "text"} if rn and not rn[0] else {}
            for (li, ti, label), x, y, z in zip(vals, va, vb, vn):
                locs, other = figures.locate(rule, files_a, files_b, x, y, True)
                if not locs and not other:
                    faults.append("its %s %s reaches no field of the deck" % (label, figures.fmt(x)))
                    continue
                # (A size that has no sign, a mass, a thickness, is given
                # negative to no purpose.)
                for loc in locs[:1] if not (UNSIGNED.search(label) or getattr(w, "unsigned", False)) else []:
                    ta = figures.read(loc, files_a, files_a, x)
                    tn = figures.read(loc, files_n, files_a, z) if files_n else None
                    if ta and tn:
                        xa, xn = df.value(ta[0]), df.value(tn[0])
                        # (A field that holds the negative value's size.)
                        if xa and xn and (xa > 0) == (xn > 0) and abs(abs(xn) - abs(z)) <= 1e-3 * abs(z):
                            faults.append("its %s given %s and %s is written %s and %s: its sign does not follow" %
                                          (label, figures.fmt(x), figures.fmt(z), ta[0].strip(), tn[0].strip()))
            nodes, elems = ra[4].get(k, (None, None))
            if b and nodes:
                for name, (kind_, lines) in fa.items():
                    if kind_ != "text" or name not in fb:
                        continue
                    new = added(fb[name][1], lines, rule)
                    if code == "neutral":
                        new = neutralids(lines, new)
                    elif code == "fluent":
                        new = fluentcorners(lines, fluentnodes(lines, new))
                    elif code == "gila":
                        new = gilasides(lines, new)
                    elif code == "cf3d":
                        new = cf3dfaces(lines, new)
                    elif code in ("cfx5", "cfx5b"):
                        new = cfx5faces(lines, new)
                    elif code == "kiva":
                        new = kivafaces(fb[name][1], lines, new)
                    elif code == "nekton2d":
                        new = nekton2dsides(lines, new)
                    elif name.endswith(".dat") and "deck.geo" in fa and code in ("mpact", "mpacta", "cosim"):
                        new = mpactentities(fa["deck.geo"][1], lines, new)
                    new, setrule = setranges(rule, lines, new)
                    faces = (code == "abaqus" and abaqusfaces(lines, new, setrule, nodes)) or \
                        (setrule == "keyword" and keywordsegments(lines, new))
                    if faces:
                        new, setrule = faces
                    if new:
                        # (The faces' nodes are nodes: none is read as an
                        # element of the same number.)
                        why = reach(code, w, b, nodes, None if faces else elems, lines, new, setrule, fb[name][1])
                        if why:
                            faults.append(why)
                        break
            # A NASTRAN set the case control must select is selected.
            if rule == "nastran" and "deck" in fa and "deck" in fb:
                why = selected(fa["deck"][1], added(fb["deck"][1], fa["deck"][1], rule))
                if why:
                    faults.append(why)
                for rule_ in (crossings.emptyselections, crossings.layouts):
                    why = rule_(fa["deck"][1], sys.modules[__name__])
                    if why and not rule_(fb["deck"][1], sys.modules[__name__]):
                        faults.append(why)
        out[code] = (read, ["%s: %s" % (modelname(w, row), f) for f in faults])
    return out


def modelname(w, row):
    block, order = row
    return "%s %s%s" % (w.name, block, " " + order if order else "")


# The material of a code whose deck writes no element of a material it has
# no element type for, nor one of a type of another kind (ANSYS): the
# model's material 1 as bricks, or shells (the shell block's models, and
# those of the kinds of shells, core/reckinds.h's "shell..." kinds, whose
# own and read parts are shells).
OWNMATS = {("ansys", False): ["ansymats 1 stif45 ex 1000 ; ;"],
           ("ansys", True): ["ansymats 1 stif63 ex 1000 ; dth 0.01 ;"]}


def runcodes(hx, lines, codes, root, extra=None, look=None, shells=False, ownmats=True):
    """The model's lines, then each code's deck in a folder of its own
    (extra: {code: lines given after the code's word}; shells: a model of
    shells, which takes OWNMATS's material of shells; ownmats: the material
    of OWNMATS of a code that writes no element without one, False where
    the model gives its own): figures.runhx's result."""
    late = []
    for k, code in enumerate(codes):
        late += ["echo " + figures.MARK % k, "cd " + deckconds.dirname(k, code), code] + \
            (OWNMATS.get((code, shells), []) if ownmats else []) + list((extra or {}).get(code, [])) + \
            ["mof deck", "write", "cd .."]
    return figures.runhx(hx, lines + late + ["end"], root, look)


def deck(r, k, name="deck"):
    f = r[3].get(k, {}).get(name)
    return f[1] if f and f[0] == "text" else None


def bulkcards(lines):
    """A NASTRAN deck's case control (the lines before BEGIN BULK) and its
    bulk cards as (name, [field texts]), continuations joined: the text of
    field k (2 on, by the format's numbering, deckfields.fields' places)
    at k - 2, a field a short line leaves out blank."""
    text_ = "\n".join(lines)
    head, _, bulk = text_.partition("BEGIN BULK")
    # (A field a line does not reach is blank.)
    return head, [(name, [fs.get(p, "").strip() for p in range(1, max(fs, default=0) + 1)])
                  for name, fs in df.nascards(bulk)]


# The NASTRAN cards of a set id (their first field) and the word of the
# case control that selects the set (or the card that adds sets to one).
SELECTS = {"SPC": "SPC", "SPC1": "SPC", "SPCD": "LOAD", "MPC": "MPC", "FORCE": "LOAD", "FORCE1": "LOAD",
           "MOMENT": "LOAD", "PLOAD": "LOAD", "PLOAD2": "LOAD", "PLOAD4": "LOAD", "GRAV": "LOAD", "TIC": "IC",
           "TEMP": "TEMP", "TEMPD": "TEMP", "SPCADD": "SPC", "MPCADD": "MPC"}
ADDS = {"SPCADD": "SPC", "MPCADD": "MPC", "LOAD": "LOAD"}
# (The beams' deformations, which the case control's DEFORM= selects.)
SELECTS["DEFORM"] = "DEFORM"


def selected(lines, new):
    """Why a set of the NASTRAN cards the example adds (new: their lines)
    is selected by nothing: its id is neither given to the case control's
    word of its card nor added to such a set by SPCADD, MPCADD or LOAD."""
    head, cards = bulkcards(lines)
    want = {}
    for m in re.finditer(r"^\s*(SPC|MPC|LOAD|IC|TEMP\s*\(\s*\w+\s*\)|TEMP|DLOAD|DEFORM)\s*=\s*(\d+)", head, re.M):
        word = re.sub(r"\s*\(.*", "", m.group(1)).strip()
        want.setdefault(word, set()).add(int(m.group(2)))
    for name, fs in cards:
        if name in ADDS and fs and fs[0].isdigit() and int(fs[0]) in want.get(ADDS[name], set()):
            want[ADDS[name]] |= {int(t) for t in fs[1:] if t.isdigit()}
    _, added_ = bulkcards(["BEGIN BULK"] + [ln for _, ln in new])
    for name, fs in added_:
        word = SELECTS.get(name)
        if word is None or not fs or not fs[0].isdigit():
            continue
        sid = int(fs[0])
        if name in ADDS and name != "LOAD":
            continue
        if sid not in want.get(word, set()):
            return "its %s %d is selected by no %s= of the case control" % (name, sid, word)
    return None


def directions(hx, mod, codes, root, word, kind):
    """A motion along (3, 4, 0) and along (0, 0, 2): the deck moves the
    nodes by the amplitude along the unit vector (0.6 and 0.8 of it, or the
    amplitude along the unit vector), never by the amplitude times the
    components given (3 or 4 times it, twice it)."""
    out = {}
    for d, bad in (("3 4 0", (3.0, 4.0)), ("0 0 2", (2.0,))):
        def lines(a):
            return ["lcd 4 0 0 1 1 ;", mod.EXAMPLEPART, "%s 1 1 3 3 3 3 4 %s %s" % (word, figures.fmt(a), d),
                    "endpart", "merge"]
        a, b = 1.234567e-2, 3.456789e-2
        ra = runcodes(hx, lines(a), codes, root, {"abaqus": ["abstep 1 static 0.1 1 ; abcload blc 4 %s ; ;" % word]})
        rb = runcodes(hx, lines(b), codes, root, {"abaqus": ["abstep 1 static 0.1 1 ; abcload blc 4 %s ; ;" % word]})
        if ra[0] or rb[0] or "ERROR TERMINATION" in ra[1]:
            continue
        for k, code in enumerate(codes):
            fa = {n: v for n, v in ra[3].get(k, {}).items() if v[0] == "text"}
            fb = {n: v for n, v in rb[3].get(k, {}).items() if v[0] == "text"}
            rule = "ncdump" if code == "exodusii" else df.RULES.get(code, "fixed")
            locs = []
            for scale in (1.0, 0.6, 0.8) + bad:
                got, _ = figures.locate(rule, fa, fb, a * scale, b * scale, True)
                for loc in got:
                    t = figures.read(loc, fa, fa, a * scale)
                    x = df.value(t[0]) if t else None
                    if x is not None and abs(abs(x) / a - scale) < 1e-4 * scale:
                        locs.append(scale)
            if not locs:
                continue
            res = out.setdefault(code, [True, []])
            if any(s in bad for s in locs):
                res[1].append("%s along (%s) of amplitude %s: the deck holds %s times it, the amplitude times the "
                              "direction's components, not along its unit vector" %
                              (word, d, figures.fmt(a), " and ".join("%g" % s for s in sorted(set(locs) & set(bad)))))
    return {c: (r[0], r[1]) for c, r in out.items()}


# A number of a deck that is no number: an infinity or a NaN, as the
# formatters of C, C++ and Fortran spell them.
NONFINITE = re.compile(r"(?<![A-Za-z_])[-+]?(?:inf(?:inity)?|nan)(?![A-Za-z_])", re.I)


def motionheld(hx, mod, codes, root, word, kind):
    """A motion of amplitude 0 along x holds the freedom where it is: the
    deck holds the cards of the same motion of amplitude 0.01234567 (as
    many lines in each file), and the run names nothing as left out that
    the other's does not. A motion of no direction (0, 0, 0) holds nothing:
    its deck has as many lines of figures as the deck without it (its
    headings of words alone aside), and the run names it as left out, of
    no direction. No file of a motion of 1e-160 along
    (4, 0, -1), nor of one of 0.01234567 along (1e-160, 0, 0), holds an
    infinity or a NaN."""
    def lines(tail):
        return ["lcd 4 0 0 1 1 ;", mod.EXAMPLEPART] + tail + ["endpart", "merge"]

    def motion(a, d):
        return ["%s 1 1 3 3 3 3 4 %s %s" % (word, a, d)]
    step = {"abaqus": ["abstep 1 static 0.1 1 ; abcload blc 4 %s ; ;" % word]}
    models = (("zero", motion("0.0", "1 0 0")), ("some", motion("0.01234567", "1 0 0")),
              ("none", motion("0.01234567", "0 0 0")), ("without", []),
              ("tiny", motion("1e-160", "4.0 0.0 -1.0")), ("small", motion("0.01234567", "1e-160 0 0")))
    runs = {name: runcodes(hx, lines(tail), codes, root, step) for name, tail in models}
    if any(r[0] or "ERROR TERMINATION" in r[1] for r in runs.values()):
        return {}
    out = {}
    for k, code in enumerate(codes):
        def text(name):
            return {n: v[1] for n, v in runs[name][3].get(k, {}).items() if v[0] == "text"}

        def left(name):
            return set(deckconds.leftwarnings(runs[name][2].get(k) or ""))

        def sizes(files, figured=False):
            return {n: len([ln for ln in v if not figured or re.search(r"\d", ln)]) for n, v in files.items()}
        zero, some = text("zero"), text("some")
        if not zero and not some:
            continue
        faults = []
        if sizes(zero) != sizes(some):
            faults.append("%s of amplitude 0 along x: the deck's files hold %s lines, not the %s of amplitude "
                          "0.01234567 (a freedom held at 0 is a card as well)" % (word, sizes(zero), sizes(some)))
        if left("zero") - left("some"):
            faults.append("%s of amplitude 0 along x: the run names %s" % (word, sorted(left("zero") - left("some"))))
        if sizes(text("none"), True) != sizes(text("without"), True):
            faults.append("%s along (0, 0, 0): the deck's files hold %s lines of figures, not the %s of the model "
                          "without it" % (word, sizes(text("none"), True), sizes(text("without"), True)))
        if not any("of no direction" in w for w in left("none")):
            faults.append("%s along (0, 0, 0): the run does not name it as left out" % word)
        for name, what in (("tiny", "of 1e-160 along (4, 0, -1)"), ("small", "along (1e-160, 0, 0)")):
            for n, v in text(name).items():
                bad = [ln for ln in v if NONFINITE.search(ln)]
                if bad:
                    faults.append("%s %s: the file %s holds %s" % (word, what, n, bad[0].strip()[:80]))
        out[code] = (True, faults)
    return out


def masses(hx, mod, codes, root):
    """A point mass with inertias and one without, the second on a node
    whose translations are held: the inertias reach the deck (each value in
    a field) or the run names them as left out; so does the second mass,
    which its node's constraints leave the model's (its weight, its total);
    the mass alone is never written as an inertia (NASTRAN's CMASS2 on the
    components 4 to 6 or CONM2's I11, I22, I33; MARC's MASSES on the
    freedoms 4 to 6)."""
    ixx, iyy, izz, m1, m2 = 1.234567, 2.345678, 3.456789, 4.567891, 5.678912
    lines = [mod.EXAMPLEPART, "b 1 1 1 1 1 1 dx 1 dy 1 dz 1 ;", "endpart", "merge",
             "pm 27 %s ixx %s iyy %s izz %s ;" % (m1, ixx, iyy, izz), "pm 1 %s ;" % m2]
    r = runcodes(hx, lines, codes, root)
    if r[0] or "ERROR TERMINATION" in r[1]:
        return {}
    out = {}
    for k, code in enumerate(codes):
        seg = r[2].get(k) or ""
        files = {n: v for n, v in r[3].get(k, {}).items() if v[0] == "text"}
        if not files:
            continue
        faults = []
        rule = "ncdump" if code == "exodusii" else df.RULES.get(code, "fixed")
        said = re.search(r"inertia", " ".join(deckconds.leftwarnings(seg)), re.I)
        # (A warning of the inertias left out names no mass left out.)
        massleft = any(re.search(r"mass", w, re.I) and not re.search(r"inerti", w, re.I)
                       for w in deckconds.leftwarnings(seg))
        if not massleft and not any(abs(x - m2) < 1e-4 * m2 for x in numbers(files, rule)):
            faults.append("the point mass %s on a node whose translations are held is neither in the deck nor "
                          "named as left out" % m2)
        for name, v in (("ixx", ixx), ("iyy", iyy), ("izz", izz)):
            if not said and not any(abs(abs(x) - v) < 1e-4 * v for x in numbers(files, rule)):
                faults.append("the inertia %s %s of a point mass is neither in the deck nor named as left out" %
                              (name, v))
        d = files.get("deck", ("text", []))[1]
        if df.RULES.get(code) == "nastran":
            for card, fs in bulkcards(d)[1]:
                if card == "CMASS2" and len(fs) > 3 and df.value(fs[1]) and abs(df.value(fs[1]) - m2) < 1e-4 * m2 \
                        and fs[3].strip() in ("4", "5", "6"):
                    faults.append("the mass %s of a point mass given no inertia is written on component %s" %
                                  (m2, fs[3]))
                if card == "CONM2" and len(fs) > 10 and any(df.value(fs[j]) and abs(df.value(fs[j]) - m2) < 1e-4 * m2
                                                            for j in (8, 10, 13) if j < len(fs)):
                    faults.append("the mass %s of a point mass given no inertia is written as its inertia" % m2)
        if code == "marc":
            for n, ln in enumerate(d):
                if ln.strip() == "MASSES" and n + 2 < len(d):
                    fs = d[n + 2].split()
                    if len(fs) >= 2 and fs[0] in ("4", "5", "6") and df.value(fs[1]) and \
                            abs(df.value(fs[1]) - m2) < 1e-4 * m2:
                        faults.append("the mass %s is written on freedom %s" % (m2, fs[0]))
                        break
        out[code] = (True, faults)
    return out


def numbers(files, rule):
    """Every number of the decks' text files, by the format's field rule."""
    out = []
    for name, (kind, lines) in files.items():
        if rule in ("nastran", "keyword", "free"):
            out += [x for f in df.fields("\n".join(lines), rule) if (x := df.value(f.text)) is not None]
        else:
            out += [x for ln in lines for t in re.findall(r"[-+]?\d*\.?\d+(?:[EeDd][-+]?\d+)?", ln)
                    if (x := df.value(t)) is not None]
    return out


def mpcterms(fs):
    """The terms (G, C, A) of an MPC card by the format's field numbers
    (fs: its fields 2 on, eight to each line of small fields, two lines of
    large ones): G1 C1 A1 in fields 3 to 5, G2 C2 A2 in 6 to 8, and on each
    line after the first the next two terms in its fields 3 to 5 and 6 to
    8; None where a term holds some of its fields but not all three."""
    terms = []
    for at in range(0, len(fs), 8):
        for a, b in ((1, 4), (4, 7)):
            t = (fs[at + a:at + b] + ["", "", ""])[:3]
            if not any(t):
                continue
            g, c, coef = df.value(t[0]), df.value(t[1]), df.value(t[2])
            if g is None or c is None or coef is None:
                return None
            terms.append((int(g), int(c), coef))
    return terms


def mpcs(hx, mod, codes, root):
    """nodes moving together: mpc on the nine nodes of a face, freedom x.
    The ABAQUS deck's *EQUATION, NASTRAN's MPC: eight equations of two terms
    each, u(Ni) - u(N1) = 0; CalculiX moves the nine nodes of the ABAQUS
    deck alike under a force at one of them."""
    lines = ["abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;", "lcd 1 0 0 1 1 ;",
             "block 1 3;1 3;1 3;0 2;0 2;0 2;", "b 1 1 1 2 2 1 dx 1 dy 1 dz 1 ;", "nset 1 1 2 2 2 2 = top",
             "fc 2 2 2 2 2 2 1 10.0 1 0 0", "mate 1", "endpart", "merge", "mpc top dx ;"]
    r = runcodes(hx, lines, codes, root, {"abaqus": ["abstep 1 static 1 1 ; abcload blc 1 fc ndataf freq 1 namens "
                                                     "PART1 u ; ;"]})
    if r[0] or "ERROR TERMINATION" in r[1]:
        return {}
    out = {}
    for k, code in enumerate(codes):
        d = deck(r, k)
        if d is None:
            continue
        faults = []
        if code == "abaqus":
            eqs, at = [], None
            for ln in d:
                if ln.upper().startswith("*EQUATION"):
                    at = "n"
                elif ln.startswith("*"):
                    at = None
                elif at == "n":
                    eqs.append([int(ln.split(",")[0]), []])
                    at = "t"
                elif at == "t":
                    eqs[-1][1] += [t.strip() for t in ln.split(",") if t.strip()]
                    if len(eqs[-1][1]) >= 3 * eqs[-1][0]:
                        at = "n"
            shapes = [(n, sorted(float(t[3 * j + 2]) for j in range(n))) for n, t in eqs]
            if len(eqs) != 8 or any(s != (2, [-1.0, 1.0]) for s in shapes):
                faults.append("the nine nodes' *EQUATION cards are %d equations of %s terms, not eight of two "
                              "(u(Ni) - u(N1) = 0)" % (len(eqs), sorted({n for n, _ in eqs})))
            faults += ccxtogether(r, k)
        elif df.RULES.get(code) == "nastran":
            cards = bulkcards(d)[1]
            eqs = [mpcterms(fs) for card, fs in cards if card == "MPC"]
            z = {int(fs[0]): df.value(fs[4]) for card, fs in cards if card == "GRID" and len(fs) > 4}
            shapes = [(len(t), sorted(a for _, _, a in t), {c for _, c, _ in t}) for t in eqs if t is not None]
            if None in eqs:
                faults.append("an MPC card holds a term of its G, C and A fields not all given, by the fields' "
                              "numbers: %s" % next(fs for card, fs in cards if card == "MPC" and mpcterms(fs) is None))
            elif len(eqs) != 8 or any(sh != (2, [-1.0, 1.0], {1}) for sh in shapes):
                faults.append("the nine nodes' MPC cards are %d equations of %s, not eight of two terms of "
                              "freedom 1 (u(Ni) - u(N1) = 0)" % (len(eqs), sorted({str(sh) for sh in shapes})))
            else:
                nodes = {g for t in eqs for g, _, _ in t}
                firsts = {g for t in eqs for g, _, a in t if a == -1.0}
                if len(nodes) != 9 or len(firsts) != 1 or any(z.get(g) != 2.0 for g in nodes):
                    faults.append("the MPC cards' nodes are %d, of z %s, the nodes of -1.0 %d, not the nine of "
                                  "the face of z = 2 and one of them" %
                                  (len(nodes), sorted({z.get(g) for g in nodes}, key=str), len(firsts)))
            why = crossings.layouts(d, sys.modules[__name__])
            if why:
                faults.append("the nine nodes' MPC cards: %s" % why)
        elif code == "ansys":
            cps = [ln for ln in d if ln.startswith("CP,")]
            n = sum(len([t for t in ln.split(",")[3:] if t.strip()]) for ln in cps)
            if n != 9:
                faults.append("the nine nodes' CP sets hold %d nodes" % n)
        else:
            continue
        out[code] = (True, faults)
    return out


def ccxrun(lines, read):
    """CalculiX on an ABAQUS deck's lines in a folder of its own: (why it
    does not solve it or None, read(the .dat file's path) where it does)."""
    work = tempfile.mkdtemp(prefix="meanccx.")
    try:
        with open(os.path.join(work, "deck.inp"), "w") as f:
            f.write("\n".join(lines) + "\n")
        p = cpubound.run(["ccx", "-i", "deck"], cwd=work, capture_output=True, text=True, errors="replace", cpu=120)
        if p.returncode != 0 or "*ERROR" in p.stdout + p.stderr:
            return "CalculiX does not solve the deck: %s" % (p.stdout + p.stderr).strip()[-200:], None
        return None, read(os.path.join(work, "deck.dat"))
    finally:
        shutil.rmtree(work, ignore_errors=True)


def ccxsolve(lines):
    """CalculiX on an ABAQUS deck's lines: (why it does not solve it or
    None, {node: coordinates} of its *NODE cards, the .dat file's tables
    as abqdeckcheck.dat_tables reads them)."""
    from abqdeckcheck import dat_tables
    why, tables = ccxrun(lines, dat_tables)
    if why:
        return why, {}, []
    nodes, on = {}, False
    for ln in lines:
        if ln.startswith("*"):
            on = ln.upper().startswith("*NODE") and not ln.upper().startswith("*NODE ")
        elif on:
            v = [t.strip() for t in ln.split(",")]
            if len(v) >= 4 and v[0].isdigit():
                nodes[int(v[0])] = tuple(float(t) for t in v[1:4])
    return None, nodes, tables


def ccxtogether(r, k):
    """CalculiX on the ABAQUS deck of the mpc model: the x displacements of
    the nine nodes of its face of z = 2 alike."""
    if not shutil.which("ccx"):
        return []
    why, nodes, tables = ccxsolve(deck(r, k))
    if why:
        return [why]
    moves = [t for kind, t in tables if kind == "displacements"]
    if not moves:
        return ["CalculiX prints no displacements of the deck"]
    ux = [moves[-1][n][0] for n, p in nodes.items() if abs(p[2] - 2.0) < 1e-9 and n in moves[-1]]
    if len(ux) != 9 or max(ux) - min(ux) > 1e-6 * max(1e-30, max(abs(u) for u in ux)):
        return ["CalculiX moves the nine nodes of the constraint from %.4g to %.4g in x: they do not move "
                "together" % (min(ux), max(ux))]
    return []


def ccxdsloads(hx, mod, codes, root):
    """A distributed load of dsload, a pressure of seven figures on the
    face set of the top of the reference block (the faces whose corners
    lie on z = 2, of area 4), its bottom fixed: CalculiX solving the ABAQUS
    deck, in 8- and 20-node bricks (CalculiX has no 27-node brick), finds
    the bottom's reactions the pressure times the area, along +z (a
    pressure pushes on the face), and none across."""
    if "abaqus" not in codes or not shutil.which("ccx"):
        return {}
    p = 1.234567
    faults = []
    for order in ("", "quadrati"):
        lines = ([order] if order else []) + [
            "abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;", mod.EXAMPLEPART, "b 1 1 1 3 3 1 dx 1 dy 1 dz 1 ;",
            "mate 1", "endpart", "merge"] + TOPSET + ["dsload fset top 2 p %s" % p]
        r = runcodes(hx, lines, ["abaqus"], root, {"abaqus": ["abstep 1 static 1 1 ; abdload blc 2 ge ndataf freq 1 "
                                                               "namens PART1 u rf ; ;"]})
        d = deck(r, 0) if not r[0] else None
        if d is None:
            faults.append("dsload %s: the run writes no ABAQUS deck" % (order or "linear"))
            continue
        why, nodes, tables = ccxsolve(d)
        forces = [t for kind, t in tables if kind == "forces"]
        if why or not forces:
            faults.append("dsload %s: %s" % (order or "linear", why or "CalculiX prints no reactions of the deck"))
            continue
        rf = [sum(v[a] for n, v in forces[-1].items() if n in nodes and abs(nodes[n][2]) < 1e-9) for a in range(3)]
        want = (0.0, 0.0, 4 * p)
        if any(abs(rf[a] - want[a]) > 1e-6 * want[2] for a in range(3)):
            faults.append("dsload %s: CalculiX's reactions at the fixed bottom are (%.7g, %.7g, %.7g) where the "
                          "pressure %s on the top's faces gives (0, 0, %.7g)" % (order or "linear", *rf, p, 4 * p))
    return {"abaqus": (True, faults[:1])}


def abaqussteps(hx, mod, codes, root):
    """Two steps of two load cases, on two nodes (a node holds one force of
    fc, whatever its curve): each step writes its own *CLOAD, and the first
    load card of a kind in a step after one that wrote the kind replaces
    the loads before it (OP=NEW), so that each step holds its own loads
    alone."""
    lines = ["abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;", "lcd 1 0 0 1 1 ;", "lcd 2 0 0 1 1 ;",
             mod.EXAMPLEPART, "b 1 1 1 1 3 3 dx 1 dy 1 dz 1 ;", "endpart", "merge",
             "fc n 27 1 1.234567 0 0 -1", "fc n 26 2 2.345678 0 -1 0"]
    r = runcodes(hx, lines, codes, root, {"abaqus": ["abstep 1 static 1 1 ; abcload blc 1 fc ; ;",
                                                     "abstep 2 static 1 1 ; abcload blc 2 fc ; ;"]})
    d = deck(r, 0) if not r[0] else None
    if d is None:
        return {}
    faults, step, earlier, now, cloads = [], 0, set(), set(), {}
    for ln in d:
        u = ln.upper().replace(" ", "")
        if u.startswith("*STEP"):
            step += 1
            earlier |= now
            now = set()
        elif u.startswith(("*CLOAD", "*DLOAD")):
            key = u.split(",")[0]
            cloads[step] = cloads.get(step, 0) + (key == "*CLOAD")
            if key in earlier and key not in now and "OP=NEW" not in u:
                faults.append("step %d's %s keeps the loads of the step before it (no OP=NEW)" %
                              (step, ln.split(",")[0]))
            now.add(key)
    faults += ["step %d writes no *CLOAD of its load case" % k for k in (1, 2) if not cloads.get(k)]
    return {"abaqus": (True, faults[:1])}


def ansystemps(hx, mod, codes, root):
    """A nodal temperature of te is a temperature load (BF,...,TEMP), not a
    constraint of the temperature freedom (D,...,TEMP)."""
    lines = [mod.EXAMPLEPART, "te 1 1 1 1 3 3 312.3456", "endpart", "merge"]
    r = runcodes(hx, lines, codes, root)
    d = deck(r, 0) if not r[0] else None
    if d is None:
        return {}
    ds = [ln for ln in d if re.match(r"\s*D\s*,.*TEMP", ln, re.I)]
    return {"ansys": (True, ["the nodal temperatures are written as constraints: %r" % ds[0].strip()] if ds else [])}


def ansysorients(hx, mod, codes, root):
    """Beams oriented by (0, 1, 1) and by (0, 0, 1): two decks that differ."""
    def lines(v):
        return ["ansymats 1 stif45 ex 1000 ; ;", "ansymats 2 stif4 ex 1000 ; ;",
                "bsd 1 ban4 area 2 ixx 3 iyy 1 izz 2 height 4 width 2 ; ;", "block 1 3;1 2;1 2;0 2;0 1;0 1;",
                "ibm 1 1 1 2 1 1 2 1 2 v %s 1" % v, "endpart", "merge"]
    a, b = runcodes(hx, lines("0 1 1"), codes, root), runcodes(hx, lines("0 0 1"), codes, root)
    da, db = deck(a, 0), deck(b, 0)
    if da is None or db is None:
        return {}
    return {"ansys": (True, ["the beams oriented by (0, 1, 1) and by (0, 0, 1) write the same deck"]
                      if da == db else [])}


def rrods(hx, mod, codes, root):
    """A NASTRAN RROD holds exactly one component (CMA or CMB)."""
    lines = ["block 1 2 3;1 2;1 2;0 1 2;0 1;0 1;", "endpart", "merge", "rbe 5 rrod node 1 ; node 2 ;"]
    r = runcodes(hx, lines, codes, root)
    out = {}
    for k, code in enumerate(codes):
        d = deck(r, k)
        if d is None or df.RULES.get(code) != "nastran":
            continue
        bad = [fs for card, fs in bulkcards(d)[1] if card == "RROD" and
               sum(1 for j in (3, 4) if j < len(fs) and fs[j]) != 1]
        out[code] = (True, ["RROD %s holds %s component fields" % (bad[0][0], "no" if bad and not any(bad[0][3:5])
                                                                    else "two")] if bad else [])
    return out


# The shells of a NASTRAN deck that the run reads: shell 1 of a material
# angle (THETA), shell 2 of a material system (MCID, a CORD2R whose x-z
# plane holds the diagonal of x and y).
SHELLANGLE = 12.34567
SHELLSYSTEM = ((0.0, 0.0, 0.0), (0.0, 0.0, 1.0), (1.0, 1.0, 0.0))


def shellbdf(path, own):
    """Writes the NASTRAN deck of the two shells (own: of their angle and
    system, else of neither)."""
    def card(*f):
        return "".join(("%-8s" % f[0],) + tuple("%8s" % x for x in f[1:]))
    a, b, c = SHELLSYSTEM
    grids = [(1, 0, 0), (1, 1, 0), (0, 1, 0), (0, 0, 0), (2, 0, 0), (2, 1, 0)]
    lines = ["BEGIN BULK", card("CORD2R", 5, 0, *("%g." % v for v in a + b)), card("+", *("%g." % v for v in c))]
    lines += [card("GRID", n + 1, 0, *("%d." % v for v in g)) for n, g in enumerate(grids)]
    lines += [card("CQUAD4", 1, 1, 4, 1, 2, 3, "%.7g" % SHELLANGLE if own else ""),
              card("CQUAD4", 2, 1, 1, 5, 6, 2, 5 if own else ""),
              card("PSHELL", 1, 1, ".0123457"), "ENDDATA"]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def axes(a, b, c):
    """The unit x and z axes of a CORD2R of points A, B, C."""
    def unit(v):
        n = sum(x * x for x in v) ** 0.5
        return tuple(x / n for x in v) if n else v
    z = unit([q - p for p, q in zip(a, b)])
    ac = [q - p for p, q in zip(a, c)]
    d = sum(x * y for x, y in zip(ac, z))
    return unit([x - d * y for x, y in zip(ac, z)]), z


def readdecks(hx, codes, root, own, base, kind, shells=False):
    """The runs of a NASTRAN deck read of a kind (own) and of the same deck
    without it (base), written as each code's deck (shells: a deck of
    shells, which takes OWNMATS's material of shells): for each code whose
    runs wrote both, (code, said, differ, deck, files, faults): the
    warnings that name the kind as left out, whether the decks differ, the
    deck's lines, its files, and the faults of the kind in the deck and
    named, or in neither."""
    ra = runcodes(hx, ["readmesh nastran %s endpart" % own, "merge"], codes, root, shells=shells)
    rb = runcodes(hx, ["readmesh nastran %s endpart" % base, "merge"], codes, root, shells=shells)
    names = recnames(os.path.join(HERE, "..", ".."))[kind]
    out = []
    for k, code in enumerate(codes):
        fa, fb = ra[3].get(k), rb[3].get(k)
        if ra[0] or not fa or not fb or ra[2].get(k) is None:
            continue
        said = named(ra[2].get(k), rb[2].get(k), names, "")
        differ = cardsof(fa) != cardsof(fb)
        faults = []
        if said and differ:
            faults.append("named as left out (%s) and written: %s" % (said[0].strip()[:100],
                                                                      firstdiff(cardsof(fb), cardsof(fa))))
        elif not said and not differ:
            faults.append("the deck is the one without it, and the run names it nowhere")
        out.append((code, said, differ, deck(ra, k), fa, faults))
    return out


def shellreads(hx, mod, codes, root, kind):
    """The angle or the system of a shell read from a NASTRAN deck reaches
    each deck's own field: a NASTRAN deck's CQUAD4 THETA, or its MCID a
    CORD2R of the same axes; the keyword decks' *ELEMENT_SHELL_BETA BETA;
    another deck a field of the angle; or the run names it as left out (and
    the deck is that of the shells of neither)."""
    base = os.path.join(root, "plain%d.bdf" % os.getpid())
    own = os.path.join(root, "angled%d.bdf" % os.getpid())
    shellbdf(base, False)
    shellbdf(own, True)
    out = {}
    for code, said, differ, d, fa, faults in readdecks(hx, codes, root, own, base, kind, shells=True):
        rule = df.RULES.get(code, "fixed")
        if differ and not said and d is not None and rule == "nastran":
            fields = {}
            cur = None
            for f in df.fields("\n".join(d), "nastran"):
                if f.place == 1:
                    cur = (f.card, f.text.strip())
                fields.setdefault(cur, {})[f.place] = f.text.strip()
            if kind == "shellangles":
                v = df.value(fields.get(("CQUAD4", "1"), {}).get(7, ""))
                if v is None or abs(v - SHELLANGLE) > 1e-7 * SHELLANGLE:
                    faults.append("CQUAD4 1 holds THETA %r for %s" % (fields.get(("CQUAD4", "1"), {}).get(7), SHELLANGLE))
            else:
                m = fields.get(("CQUAD4", "2"), {}).get(7, "")
                sys_ = fields.get(("CORD2R", m), {}) if m.isdigit() else {}
                pts = [df.value(sys_.get(p, "")) or 0.0 for p in range(3, 12)]
                want, got = axes(*SHELLSYSTEM), axes(pts[0:3], pts[3:6], pts[6:9]) if sys_ else None
                if not got or any(abs(x - y) > 1e-6 for u, w in zip(want, got) for x, y in zip(u, w)):
                    faults.append("CQUAD4 2 holds MCID %r, %s" % (m, "a CORD2R of axes %s for %s" % (got, want)
                                                                 if sys_ else "no CORD2R of its number"))
        elif differ and not said and d is not None and rule == "keyword" and kind == "shellangles":
            kw, beta, at = "", None, None
            for n, ln in enumerate(d):
                if ln.startswith("*"):
                    kw = ln.strip().upper()
                elif kw == "*ELEMENT_SHELL_BETA" and not ln.startswith("$"):
                    v = [t.strip() for t in ln.split(",")]
                    if at is None and v[:1] == ["1"]:
                        at = n
                    elif at is not None and n == at + 1 and len(v) >= 5:
                        beta = df.value(v[4])
            if beta is None or abs(beta - SHELLANGLE) > 1e-7 * SHELLANGLE:
                faults.append("*ELEMENT_SHELL_BETA of shell 1 holds BETA %r for %s" % (beta, SHELLANGLE))
        elif differ and not said:
            nums = [df.value(t) for _, (kind_, ls) in fa.items() if kind_ == "text" for ln in ls
                    for t in re.findall(r"[-+]?\d*\.?\d+(?:[EeDd][-+]?\d+)?", ln)]
            if kind == "shellangles" and not any(v and abs(v - SHELLANGLE) <= 1e-4 * SHELLANGLE for v in nums):
                faults.append("the angle %s of the read shell reaches no field of the deck, and the run names it "
                              "nowhere" % SHELLANGLE)
        out[code] = (differ and not said, ["%s (a read deck): %s" % (kind, f) for f in faults])
    return out


# The solids of a NASTRAN deck that the run reads: a brick and a wedge of
# an anisotropic MAT9 whose PSOLID names a material system (CORDM 5, a
# CORD2R of its z axis along x and its x axis along -z: a turn of 90 degrees
# about y), and a brick of the same material of none, whose property has no
# CORDM.
SOLIDSYSTEM = ((0.0, 0.0, 0.0), (1.0, 0.0, 0.0), (0.0, 0.0, -1.0))


def solidbdf(path, own):
    """Writes the NASTRAN deck of the solids (own: the first two of the
    material system, else of none)."""
    def card(*f):
        return "".join(("%-8s" % f[0],) + tuple("%8s" % x for x in f[1:]))
    a, b, c = SOLIDSYSTEM
    grids = [(x, y, z) for z in (0, 1) for y in (0, 1) for x in (0, 1, 2, 3)]
    at = {g: n + 1 for n, g in enumerate(grids)}
    def hexa(x):
        return [at[(x + i, y, z)] for z in (0, 1) for i, y in ((0, 0), (1, 0), (1, 1), (0, 1))]
    h1, h3 = hexa(0), hexa(2)
    lines = ["BEGIN BULK", card("CORD2R", 5, 0, *("%g." % v for v in a + b)), card("+", *("%g." % v for v in c))]
    lines += [card("GRID", n + 1, 0, *("%d." % v for v in g)) for n, g in enumerate(grids)]
    lines += [card("CHEXA", 1, 1, *h1[:6]), card("+", *h1[6:]),
              card("CPENTA", 2, 1, at[(1, 0, 0)], at[(2, 0, 0)], at[(1, 1, 0)], at[(1, 0, 1)], at[(2, 0, 1)], at[(1, 1, 1)]),
              card("CHEXA", 3, 2, *h3[:6]), card("+", *h3[6:]),
              card("PSOLID", 1, 9, 5 if own else ""), card("PSOLID", 2, 9),
              card("MAT9", 9, "234567.8", "123456.7", "112345.7", "0.", "0.", "0.", "223456.7"),
              card("+", "101234.5", "0.", "0.", "0.", "212345.7", "0.", "0.", "0."),
              card("+", "65432.10", "0.", "0.", "64321.01", "0.", "63210.12", "7.850123"), "ENDDATA"]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def solidreads(hx, mod, codes, root):
    """The material system of solids read from a NASTRAN deck (a PSOLID's
    CORDM) reaches each deck: a NASTRAN deck's solids of the material name
    a PSOLID whose CORDM is a CORD2R of the same axes, read by the format's
    rules, and the solid of none names none; or the run names it as left
    out (and the deck is that of the solids of none)."""
    base = os.path.join(root, "plainsolid%d.bdf" % os.getpid())
    own = os.path.join(root, "axedsolid%d.bdf" % os.getpid())
    solidbdf(base, False)
    solidbdf(own, True)
    x, z = axes(*SOLIDSYSTEM)
    want = (dm.vec(x), dm.vec(z))
    out = {}
    for code, said, differ, d, _, faults in readdecks(hx, codes, root, own, base, "solidsystems"):
        if differ and not said and d is not None and df.RULES.get(code, "fixed") == "nastran":
            path = os.path.join(root, "solidread%d.bdf" % os.getpid())
            with open(path, "w") as f:
                f.write("\n".join(d) + "\n")
            m = dm.nasmeaning(path)[0]
            got = m.get("solidaxes", {})
            # The solids by the x-extent of their corners: the brick and the
            # wedge of the system from 0 to 2, the other from 2 to 3.
            solids = [key for key in m.get("element", {}) if key[0] == "solid"]
            if len(solids) != 3:
                faults.append("the deck holds %d solids for 3" % len(solids))
            for key in sorted(solids, key=repr):
                xs = [p[0] for p in key[1]]
                have = got.get(key)
                if max(xs) > 2.0 and have is not None:
                    faults.append("the solid from x = %g names material axes %s, its PSOLID none" % (min(xs), have))
                elif max(xs) <= 2.0 and not dm.same(have, want):
                    faults.append("the solid from x = %g has material axes (x, z) %s for %s" % (min(xs), have, want))
        out[code] = (differ and not said, ["solidsystems (a read deck): %s" % f for f in faults])
    return out


def igesshell(path, angle, x0=0.0):
    """An IGES file of finite elements: one quadrilateral shell (136,
    topology 5) of the unit square at z = 0 from x = x0, its properties (406) a
    modulus, a thickness of two layers and a material direction in its
    plane at angle degrees to its first edge."""
    rad = math.radians(angle)
    ents = [(134, 0, "134,%s,%s,0.0,0;" % (x0 + x, y)) for x, y in ((0.0, 0.0), (1.0, 0.0), (1.0, 1.0), (0.0, 1.0))]
    ents += [(406, 11, "406,8,1,1,0,2.1E11;"), (406, 11, "406,8,17,2,0,0.1234567,0.05;"),
             (406, 11, "406,8,5005,6,0,%.10f,%.10f,0.0,0.0,0.0,0.0;" % (math.cos(rad), math.sin(rad)))]
    ents.append((136, 0, "136,5,4,1,3,5,7,5HQUAD4,0,3,9,11,13;"))
    name = os.path.basename(path)
    # (The global parameters, 72 columns a line, each line ended after a
    # delimiter: the first two are the delimiters themselves.)
    params = ["1H,", "1H;", "6HHXTEST", "%dH%s" % (len(name), name), "4HHAND", "3H1.0", "32", "38", "6", "308", "15",
              "6HHXTEST", "1.", "1", "2HIN", "1", "0.01", "15H20260101.000000", "1.E-06", "100.", "2HME", "2HHX", "11",
              "0"]
    glob = [""]
    for n, p in enumerate(params):
        t = p + (";" if n == len(params) - 1 else ",")
        if len(glob[-1]) + len(t) > 72:
            glob.append("")
        glob[-1] += t
    d, pl = [], []
    for k, (t, form, text) in enumerate(ents):
        d.append("%8d%8d%8d%8d%8d%8d%8d%8d%8s" % (t, k + 1, 0, 0, 0, 0, 0, 0, "00000000"))
        d.append("%8d%8d%8d%8d%8d%8s%8s%8s%8d" % (t, 0, 0, 1, form, "", "", "", 0))
        pl.append("%-64s%8d" % (text, 2 * k + 1))
    out = ["%-72sS%7d" % ("hand-made IGES file of one shell", 1)]
    out += ["%-72sG%7d" % (g, n + 1) for n, g in enumerate(glob)]
    out += ["%-72sD%7d" % (ln, n + 1) for n, ln in enumerate(d)]
    out += ["%sP%7d" % (ln, n + 1) for n, ln in enumerate(pl)]
    out.append("%-72sT%7d" % ("S%7dG%7dD%7dP%7d" % (1, len(glob), len(d), len(pl)), 1))
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


def ansysiges(hx, mod, codes, root):
    """The material angle of a shell read from an IGES file (its direction
    at 23.45678 degrees to its first edge, and at -23.45678): by ANSYS's
    rules the REAL set in force at the shell's EN command is an R command
    whose sixth constant (after NSET, R1 to R6: SHELL63's THETA, the IGES
    reader's shells' type) holds the angle, of its sign, and the run names
    no angle as left out."""
    out = {}
    names = recnames(os.path.join(HERE, "..", ".."))["shellangles"]
    for code in [c for c in codes if c == "ansys"]:
        faults = []
        for angle in (SHELLANGLE, -SHELLANGLE):
            path = os.path.join(root, "shell%d.igs" % os.getpid())
            igesshell(path, angle)
            r = runcodes(hx, ["igesfile %s" % path, "readmesh iges %s endpart" % path, "merge"], [code], root)
            d = deck(r, 0) if not r[0] else None
            if d is None or "ERROR TERMINATION" in r[1] + (r[2].get(0) or ""):
                faults.append("the run of the IGES shell of angle %s fails" % angle)
                continue
            said = [ln for ln in deckconds.leftwarnings(r[2].get(0) or "") if any(n in ln for n in names)]
            if said:
                faults.append("the IGES shell's angle %s is named as left out: %s" % (angle, said[0].strip()[:100]))
            sets, cur, theta = {}, None, "no EN command"
            for ln in d:
                f = [t.strip() for t in ln.split(",")]
                word = f[0].upper()
                if word == "R" and len(f) > 1:
                    sets[f[1]] = f[2:]
                elif word == "REAL" and len(f) > 1:
                    cur = f[1]
                elif word == "EN":
                    c = sets.get(cur, [])
                    theta = df.value(c[5]) if len(c) > 5 and c[5] else "no sixth constant in R set %s" % cur
                    break
            if not isinstance(theta, float) or abs(theta - angle) > 1e-6 * abs(angle):
                faults.append("the IGES shell of angle %s has THETA %r" % (angle, theta))
        out[code] = (True, ["shellangles (an IGES-read shell): %s" % f for f in faults])
    return out


def materials(hx, mod, codes, root):
    """Two blocks, the first of material 2 and the second of material 1:
    each element carries its block's material (EXODUS II's element blocks
    named by it, UNIVERSAL's element records', NASTRAN's property's MID,
    the keyword deck's part's, ABAQUS's section's)."""
    mats = {"nastran": ["nastmats %d 1 e 1000 nu 0.3 rho 1 psolid ;"],
            "ne/nastr": ["nensmats %d 1 e 1000 nu 0.3 rho 1 psolid ;"],
            "lsdyna keyword": ["lsdymats %d 1 struct e 1000 pr 0.3 rho 1 ;"],
            "abaqus": ["abaqmats %d aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;"]}
    lines = ["block 1 3;1 3;1 3;0 2;0 2;0 2;", "mate 2", "endpart", "block 1 3;1 3;1 3;3 5;0 2;0 2;", "mate 1",
             "endpart", "merge"]
    extra = {c: [m % n for m in mats.get(c, []) for n in (1, 2)] for c in codes}
    r = runcodes(hx, lines, codes, root, extra, lambda k, d: (nodetable(codes[k], d), elemtable(codes[k], d)))
    if r[0] or "ERROR TERMINATION" in r[1]:
        return {}
    out = {}
    for k, code in enumerate(codes):
        files = r[3].get(k, {})
        nodes, elems = r[4].get(k, (None, None))
        owned = []  # (x of an element's first node, its material as the deck gives it)
        d = deck(r, k)
        if code == "exodusii":
            t = files.get("deck" + figures.TEXT)
            t = "\n".join(t[1]) if t else ""
            names = re.findall(r'"([^"]*)"', re.search(r"eb_names =([^;]*);", t).group(1)) \
                if "eb_names =" in t else []
            xs = [float(v) for v in re.findall(r"[-\d.e+]+", re.search(r"coordx =([^;]*);", t).group(1))] \
                if "coordx =" in t else []
            for b, body in re.findall(r"\bconnect(\d+) =\s*([^;]*);", t):
                first = int(re.findall(r"\d+", body)[0])
                m = re.search(r"(\d+)", names[int(b) - 1]) if int(b) <= len(names) else None
                owned.append((xs[first - 1], int(m.group(1)) if m else None))
        elif code == "universa" and d:
            xs, at = {}, None
            for n, ln in enumerate(d):
                if ln.strip() == "-1" and n + 1 < len(d):
                    at = d[n + 1].strip()
                    continue
                f = ln.split()
                if at == "15" and len(f) == 7 and f[0].isdigit():
                    xs[int(f[0])] = float(f[4])
                elif at == "71" and len(f) == 6 and all(v.isdigit() for v in f) and n + 1 < len(d):
                    first = int(d[n + 1].split()[0])
                    owned.append((xs.get(first), int(f[3])))
        elif df.RULES.get(code) == "nastran" and d and elems and nodes:
            cards = bulkcards(d)[1]
            pmid = {int(fs[0]): int(fs[1]) for c, fs in cards if c == "PSOLID" and len(fs) > 1 and fs[1].isdigit()}
            for c, fs in cards:
                if c == "CHEXA" and len(fs) > 2 and fs[0].isdigit():
                    e = int(fs[0])
                    owned.append((nodes[elems[e][0]][0] if e in elems else None, pmid.get(int(fs[1]))))
        elif code == "lsdyna keyword" and d and nodes:
            kw, partmid, card = "", {}, 0
            for ln in d:
                if ln.startswith("*"):
                    kw, card = ln.strip().upper(), 0
                    continue
                if ln.startswith("$"):
                    continue
                f = [v.strip() for v in ln.split(",")]
                if kw == "*PART":
                    if card == 1 and len(f) > 2 and f[0].isdigit():
                        partmid[int(f[0])] = int(f[2])
                    card += 1
                elif kw.startswith("*ELEMENT_SOLID") and len(f) > 2 and f[0].isdigit():
                    owned.append((nodes[int(f[2])][0], partmid.get(int(f[1]), int(f[1]))))
        elif code == "abaqus" and d and nodes:
            secmat, cur = {}, None
            for ln in d:
                u = ln.upper().replace(" ", "")
                if u.startswith("*SOLIDSECTION"):
                    es = re.search(r"ELSET=([^,]+)", u)
                    mt = re.search(r"MATERIAL=([^,]+)", u)
                    if es and mt:
                        secmat[es.group(1)] = mt.group(1)
                if u.startswith("*"):
                    es = re.search(r"ELSET=([^,]+)", u) if u.startswith("*ELEMENT,") else None
                    cur = es.group(1) if es else None
                elif cur:
                    f = [v.strip() for v in ln.split(",") if v.strip()]
                    if len(f) > 1 and f[0].isdigit() and f[1].isdigit():
                        m = re.search(r"(\d+)", secmat.get(cur, ""))
                        owned.append((nodes[int(f[1])][0], int(m.group(1)) if m else None))
        else:
            continue
        if not owned:
            out[code] = (False, ["the deck's elements and their materials are not read here"])
            continue
        wrong = [(x, m) for x, m in owned if x is not None and m != (2 if x < 2.5 else 1)]
        out[code] = (True, ["%d of %d elements carry another material than their block's (the block of material "
                            "2 at x < 2.5 as material %s)" % (len(wrong), len(owned), wrong[0][1])] if wrong else [])
    return out


# The family whose material command (and options) each code's deck takes,
# for the codes whose descriptor names none of its own.
MATFAMILY = {"lsdyna keyword": "lsdyna fixed", "onike3d": "nike3d", "enike3d": "nike3d", "es3d": "dyna3d",
             "ale3d": "dyna3d", "topaz3d2": "topaz3d"}


def matwords(table, field="matwords"):
    """{code word: its material command}: the first word of its
    descriptor's .matwords (or the phase's own of them); or of another
    field of words (optwords)."""
    out = {}
    for word, entry in codewordsmod._entries(table):
        m = re.search(r"\.%s(?:ctl|mrg)? = \"(\w+)" % field, entry)
        if m:
            out.setdefault(word, m.group(1))
    return out


def totalmass(hx, mod, codes, root):
    """A total mass of material 1, defined by the deck's own material
    command with a density (the catalogue's first example of it): the
    deck's density of the material is the mass over the volume of its
    elements, the reference block's (both of two masses given), and no
    field holds the density given before; or the run names the total mass
    as left out and the deck is the one without it, where the material
    record of its deck holds no density (the code table's word of it,
    crossings.densitywords): a deck that holds one holds the mass."""
    words_ = matwords(os.environ["HX_MEANINGS_TABLE"])
    dens = crossings.densitywords(sys.modules[__name__], os.environ["HX_MEANINGS_TABLE"])
    ex = {e.words[0]: e.examples[0].split("\n") for g in catalogue(os.environ["HX_MEANINGS_SOURCE"])[1] for e in g.entries
          if e.examples and g.label == "MATWORDS"}
    lists = [[float(x) for x in p.split()] for p in mod.EXAMPLEPART[len("block"):].split(";")[3:6]]
    vol = (max(lists[0]) - min(lists[0])) * (max(lists[1]) - min(lists[1])) * (max(lists[2]) - min(lists[2]))
    m1, m2 = 2.345678, 5.678912
    out = {}
    for code in codes:
        word = words_.get(code) or words_.get(MATFAMILY.get(code, ""))
        mat = ex.get(word)
        if not mat:
            out[code] = (False, ["tmm: no material command of the deck's own has an example"])
            continue
        # (The density is made at the mass's command for the code chosen,
        # after the code's own material of the table.)
        body = mat + [mod.EXAMPLEPART, "endpart", "merge"]
        r0, ra, rb = (runcodes(hx, body, [code], root, {code: extra})
                      for extra in ([], ["tmm 1 %s" % m1], ["tmm 1 %s" % m2]))
        if any(r[0] for r in (r0, ra, rb)) or "ERROR TERMINATION" in ra[1] + (ra[2].get(0) or ""):
            out[code] = (False, ["tmm: the run of its model fails"])
            continue
        f0, fa, fb = (r[3].get(0, {}) for r in (r0, ra, rb))
        sa, s0 = ra[2].get(0) or "", r0[2].get(0) or ""
        said = [ln for ln in set(deckconds.leftwarnings(sa)) - set(deckconds.leftwarnings(s0)) if "(tmm)" in ln]
        differ = cardsof(fa) != cardsof(f0)
        if said and dens.get(code):
            out[code] = (True, ["tmm: named as left out (%s), though the deck's material record holds a density "
                                 "(its word %d)" % (said[0].strip()[:80], dens[code])])
            continue
        if said:
            out[code] = (False, ["tmm: named as left out (%s) and written: %s" % (said[0].strip()[:80], firstdiff(
                cardsof(f0), cardsof(fa)))] if differ else [])
            continue
        if not differ:
            out[code] = (False, ["tmm: the deck is the one without it, and the run names it nowhere"])
            continue
        rule = df.RULES.get(code, "fixed")
        ta = {n: v for n, v in fa.items() if v[0] == "text"}
        tb = {n: v for n, v in fb.items() if v[0] == "text"}
        locs, _ = figures.locate(rule, ta, tb, m1 / vol, m2 / vol, True)
        got = [df.value(t[0]) for t in (figures.read(loc, ta, ta, m1 / vol) for loc in locs) if t]
        faults = []
        if not any(x and abs(x - m1 / vol) <= 1e-4 * m1 / vol for x in got):
            faults.append("tmm: no field holds the density %s of the mass %s over the volume %s%s" %
                          (figures.fmt(m1 / vol), m1, vol, " (its fields hold %s)" % got[:3] if got else ""))
        out[code] = (not faults, faults)
    return out


def unlabelled(hx, mod, codes, root):
    """A node set given no label text (no "nsetc"), of the region of the
    part's first face, in every element order: read as the table reads a
    region's condition (its cards name the region's nodes and no other),
    or named as left out."""
    ents = entries(catalogue(os.environ["HX_MEANINGS_SOURCE"])[1])
    e = next(e for e, _ in ents["nset"] if "part" in e.phases)
    w = Word("unlabelled", "nset", ["nset 1 1 1 1 3 3 or bare"], "part", False, "nodal")
    w.ops, w.vals = [(o.marker, o.name) for o in e.ops], []
    out = {}
    for o in ORDERS:
        for code, (read, faults) in judge(hx, mod, w, ("brick", o), codes, recnames(os.environ["HX_MEANINGS_SOURCE"]).get(
                "unlabelled", ("", "")), root).items():
            was, bad = out.get(code, (False, []))
            out[code] = (was or read, bad + faults)
    return out


def dynamic(kind, word, setting="anal"):
    """A kind a deck writes in a dynamic analysis only (the NIKE decks'
    initial velocities, named as left out in a static one), or in a thermal
    one (the fixed LS-DYNA deck's thermal groups, setting "ianprc"): the model of
    the kind's word with the analysis made dynamic by the deck's own
    options (the catalogue's examples of "anal" under the options word the
    code table names for the code or its family), read as the table reads
    a region's condition; the other codes have no such model here."""
    def check(hx, mod, codes, root):
        src = os.environ["HX_MEANINGS_SOURCE"]
        groups = catalogue(src)[1]
        ents = entries(groups)
        opts = matwords(os.environ["HX_MEANINGS_TABLE"], "optwords")
        anal = [x for g in groups for e in g.entries if e.words[0] == setting for x in e.examples]
        e, _ = ents[word][0]
        base = Word(kind, word, e.examples[0].split("\n"), next(p for p in mod.PHASES if p in e.phases), False,
                    CATEGORY.get(_, "def"), e)
        base.ops = [(o.marker, o.name) for o in e.ops]
        out = {}
        for code in codes:
            ow = opts.get(code) or opts.get(MATFAMILY.get(code, ""))
            ex = next((x for x in anal if ow and x.split()[0] == ow), None)
            if ex is None:
                continue
            w = Word(kind, word, base.lines, base.phase, False, base.category, e)
            w.ops, w.shape, w.name = base.ops, (ex.split("\n"), []), "%s (%s)" % (word, ex)
            out.update(judge(hx, mod, w, ("shaped", ""), [code], recnames(src).get(kind, ("", "")), root))
        return out
    return check


# The kinds whose records are comment lines of the decks (a load curve's
# heading), which the comparison of the decks' cards passes over.
COMMENTKINDS = {"curveheads"}
# A comment line of a deck by its format's rule: "$" in the NASTRAN decks
# and the keyword deck (a NASTRAN line that begins with "*" continues a
# large-field card), "*" or "$" in the fixed-column decks, "**" in ABAQUS's.
COMMENTS = {"nastran": r"\$", "keyword": r"\$", "free": r"\*\*|!|/COM", "fixed": r"[*$c]"}


def curveheads(hx, mod, codes, root):
    """The heading of a load curve (lchead) of seven figures of text: a
    table's curve (of the NASTRAN decks' material tables) and a curve of
    its points. The heading is a comment line of the deck by the
    format's rule, which no other line holds, and the run without it holds
    none; or the run names it as left out."""
    head = "heading of seven 7654321"
    models = [(["lcd 3 m1 0 1.234567 1 2.345678 ;"], "lchead 3 " + head),
              (["lcd 1 0 0 1 1 ;"], "lchead 1 " + head)]
    out = {}
    for k, code in enumerate(codes):
        rule = df.RULES.get(code, "fixed")
        for pre, line in models:
            body = [mod.EXAMPLEPART, "endpart", "merge"] + pre
            r0, ra = runcodes(hx, body, [code], root), runcodes(hx, body + [line], [code], root)
            if r0[0] or ra[0] or "ERROR TERMINATION" in ra[1] + (ra[2].get(0) or ""):
                continue
            # (A fixed-column deck's curve card may hold the heading as its
            # title field of ten columns.)
            def holds(ln):
                return head in ln or (rule == "fixed" and ln.startswith(head[:10]))
            text = [ln for v in ra[3].get(0, {}).values() if v[0] == "text" for ln in v[1] if holds(ln)]
            was = [ln for v in r0[3].get(0, {}).values() if v[0] == "text" for ln in v[1] if holds(ln)]
            said = [ln for ln in set(deckconds.leftwarnings(ra[2].get(0) or "")) -
                    set(deckconds.leftwarnings(r0[2].get(0) or "")) if "(lchead)" in ln]
            was_, bad = out.get(code, (False, []))
            if said and text:
                bad.append("lchead: named as left out (%s) and written" % said[0].strip()[:80])
            elif not said and not text:
                bad.append("lchead (%s): the deck holds no heading, and the run names it nowhere" % pre[0])
            elif text:
                wrong = [ln for ln in text if head in ln and not re.match(COMMENTS.get(rule, COMMENTS["fixed"]), ln)]
                if wrong or was:
                    bad.append("lchead (%s): the heading is written %r, not as the format's comment" %
                               (pre[0], (wrong or was)[0][:60]))
                else:
                    was_ = True
            out[code] = (was_, bad)
    return {c: (r, b) for c, (r, b) in out.items()}


def rundecks(hx, lines, codes, root):
    """(code, its deck's lines) of each code whose deck one run of the
    lines writes; none where the run fails."""
    r = runcodes(hx, lines, codes, root)
    if r[0] or "ERROR TERMINATION" in r[1]:
        return []
    return [(code, deck(r, k)) for k, code in enumerate(codes) if deck(r, k) is not None]


def deformbeams(hx, mod, codes, root):
    """Two beams laid from the block's node 1, at the origin, given
    deformations of their own (beam 1 of one value, beam 2 of another): in
    a NASTRAN deck each value is a DEFORM card's, of the set its case
    control's DEFORM= selects, and the element it names is a rod or beam
    card of the deck whose ends are beam 1's (the origin and the node the
    two share) or beam 2's (that node and the other end)."""
    a, b = 1.234567e-2, -2.345678e-2
    lines = [mod.EXAMPLEPART, "endpart", "merge", "bsd 1 bna6 area 1.234567 ixx 2.345678 ; ;",
             "bm n1 1 n2 3 nbms 2 cs 1 ;", "deform beam 1 4 %s" % figures.fmt(a), "deform beam 2 4 %s" % figures.fmt(b)]
    out = {}
    for code, d in rundecks(hx, lines, codes, root):
        if df.RULES.get(code, "fixed") != "nastran":
            continue
        head, cards = bulkcards(d)
        grids = {f[0]: tuple(df.value(t) or 0.0 for t in f[2:5]) for n, f in cards if n.rstrip("*") == "GRID" and f}
        elems = {f[0]: (n, f[2:4]) for n, f in cards if n in ("CROD", "CBAR", "CBEAM", "CTUBE", "CONROD") and f}
        pairs = [(f[0], f[q], df.value(f[q + 1])) for n, f in cards if n == "DEFORM" and f
                 for q in range(1, len(f) - 1, 2) if f[q]]
        chosen = [int(m.group(1)) for m in re.finditer(r"^\s*DEFORM\s*=\s*(\d+)", head, re.M)]
        faults = []
        ends = {}
        for v, which in ((a, 1), (b, 2)):
            got = [(sid, e) for sid, e, x in pairs if x is not None and abs(x - v) <= 1e-4 * abs(v)]
            if not got:
                faults.append("no DEFORM card holds beam %d's deformation %s (its pairs %s)" %
                              (which, figures.fmt(v), pairs[:4]))
                continue
            sid, e = got[0]
            if not sid.isdigit() or int(sid) not in chosen:
                faults.append("the DEFORM of set %s is selected by no DEFORM= of the case control" % sid)
            if e not in elems:
                faults.append("the DEFORM of beam %d names element %s, no rod or beam card of the deck" % (which, e))
                continue
            ends[which] = [grids.get(g) for g in elems[e][1]]
        if len(ends) == 2:
            shared = [p for p in ends[1] if p in ends[2]]
            origin = (0.0, 0.0, 0.0)
            if len(shared) != 1 or origin not in ends[1] or origin in ends[2]:
                faults.append("the DEFORM cards name elements of ends %s and %s, not beam 1 from the origin and beam 2 "
                              "after it" % (ends[1], ends[2]))
        out[code] = (not faults, ["deform (two beams): %s" % f for f in faults])
    return out


def marcgeometry(lines):
    """The beam property sets of a MARC deck's GEOMETRY block after its
    COORDINATES (the block's count in I5, then each set's values line of
    six ten-column fields and its negated member count and members, blank
    separated): [(the six values, None for a blank field, [members])]."""
    at = next((n for n, ln in enumerate(lines) if ln.startswith("COORDINATES")), None)
    at = next((n for n in range(at, len(lines)) if lines[n] == "GEOMETRY"), None) if at is not None else None
    if at is None:
        return []
    sets, i = [], at + 2
    for _ in range(int(lines[at + 1][:5])):
        row = lines[i].ljust(60)
        vals = [df.value(row[10 * q:10 * q + 10]) if row[10 * q:10 * q + 10].strip() else None for q in range(6)]
        i += 1
        nums = []
        while i < len(lines) and (not nums or len(nums) - 1 < -nums[0]):
            nums.extend(int(t) for t in lines[i].split())
            i += 1
        sets.append((vals, nums[1:]))
    return sets


def marcorients(hx, mod, codes, root):
    """Beams oriented by a direction, along two edges of the block that no
    line through the origin holds (along x at y = z = 2, along z at x = 2,
    y = 0): by MARC's rule the fourth to sixth fields of a beam's GEOMETRY
    set are a vector that with the beam's axis spans its local x-z plane,
    so that the vector's part normal to the axis lies along the
    direction's."""
    vs = {"i": (0.0, 1.234567, 2.345678), "k": (2.345678, 1.234567, 0.0)}
    lines = ["bsd 1 marc52 area 1.234567 iyy 2.345678 izz 3.456789 ; ;", mod.EXAMPLEPART,
             "ibm 1 3 3 3 3 3 1 1 2 v %s 1" % " ".join(figures.fmt(x) for x in vs["i"]),
             "kbm 3 1 1 3 1 3 1 1 2 v %s 1" % " ".join(figures.fmt(x) for x in vs["k"]), "endpart", "merge"]
    import marcdeckcheck
    out = {}
    for code, d in rundecks(hx, lines, codes, root):
        path = os.path.join(root, "marc%d.dat" % os.getpid())
        with open(path, "w") as f:
            f.write("\n".join(d) + "\n")
        nodes, elements, _, _ = marcdeckcheck.readdeck(path)
        beams = {e[0]: e[2] for e in elements if e[1] in marcdeckcheck.BEAMTYPES}
        of = {m: vals for vals, ms in marcgeometry(d) for m in ms}
        faults = []
        if len(beams) != 4:
            faults.append("the deck writes %d beams for the model's 4" % len(beams))
        for e, ns in sorted(beams.items()):
            a, b = nodes.get(ns[0]), nodes.get(ns[1])
            vals = of.get(e)
            if a is None or b is None or vals is None or None in vals[3:]:
                faults.append("beam %d has %s" % (e, "no orientation vector" if vals else "no GEOMETRY set"))
                continue
            axis = [q - p for p, q in zip(a, b)]
            edge = "i" if abs(axis[0]) > 1e-9 else "k"
            def normal(v):
                t = sum(x * y for x, y in zip(v, axis)) / sum(x * x for x in axis)
                w = [x - t * y for x, y in zip(v, axis)]
                n = sum(x * x for x in w) ** 0.5
                return [x / n for x in w] if n else w
            want, got = normal(vs[edge]), normal(vals[3:])
            if any(abs(x - y) > 1e-5 for x, y in zip(want, got)):
                faults.append("beam %d from %s to %s, oriented by (%s), has GEOMETRY fields 4 to 6 %s: its local "
                              "x-z plane holds %s, not %s" % (e, a, b, ", ".join(figures.fmt(x) for x in vs[edge]),
                                                             vals[3:], ["%.6g" % x for x in got],
                                                             ["%.6g" % x for x in want]))
        out[code] = (True, ["beams along two edges oriented by directions: %s" % f for f in faults])
    return out


# The checks of a kind's meaning in the decks of a family: (kind, the
# check). Each runs its own model through every code that declares the kind
# and gives {code: (read, faults)}.
CHECKS = [
    ("displacements", lambda hx, mod, codes, root: directions(hx, mod, codes, root, "fd", "displacements")),
    ("pvelocities", lambda hx, mod, codes, root: directions(hx, mod, codes, root, "fv", "pvelocities")),
    ("accelerations", lambda hx, mod, codes, root: directions(hx, mod, codes, root, "acc", "accelerations")),
    ("masses", masses),
    ("mpcs", mpcs),
    ("forces", abaqussteps),
    ("settemps", ansystemps),
    ("temperatures", ansystemps),
    ("beamorients", ansysorients),
    ("rigidelems", rrods),
    ("materials", materials),
    ("totalmasses", totalmass),
    ("unlabelled", unlabelled),
    ("velocities", dynamic("velocities", "ve")),
    ("partvelocities", dynamic("partvelocities", "velo")),
] + [(k, dynamic(k, w, "ianprc")) for k, w in (("inittemps", "tm"), ("bndtemps", "ft"), ("heatgens", "vhg"), ("fluxes", "fl"),
                                                ("convections", "cv"), ("radiations", "rb"), ("efluxes", "efl"))] + [
    ("curveheads", curveheads),
]
CHECKS += [("dsloads", ccxdsloads)]
CHECKS += [(kind, lambda hx, mod, codes, root, w=word, k=kind: motionheld(hx, mod, codes, root, w, k))
           for kind, word in (("displacements", "fd"), ("pvelocities", "fv"), ("accelerations", "acc"))]
CHECKS += [("shellangles", lambda hx, mod, codes, root: shellreads(hx, mod, codes, root, "shellangles")),
           ("shellsystems", lambda hx, mod, codes, root: shellreads(hx, mod, codes, root, "shellsystems")),
           ("solidsystems", solidreads)]


# The LS-DYNA family's cards of joints, rigid merges, standard-shape
# sections and staged part loads, read by each format's rules: the keyword
# deck's cards by their fields, the DYNA3D and fixed-format LS-DYNA decks'
# by their columns (a joint card E10 or A10 penalty, I5 type, six I8 nodes;
# a merge card 2I5 materials; a beam integration rule I5 points, A10 area,
# I5 standard shape, then 6A10 its dimensions). Each names the nodes or
# parts of the model (by their coordinates, or by the materials of their
# elements) with each value in its own field.
DYNAPENALTY = 1.234567
DYNASHAPE = (1.234567, 0.2345678, 3.456789, 0.4567891)
DYNASTAGES = {"stageremoves": ("stagremo 1.234567 2.345678 3", "*LOAD_REMOVE_PART", [None, 1.234567, 2.345678, 3]),
              "stageloads": ("staggrav 3 4 9.876543 5 1 6", "*LOAD_GRAVITY_PART", [None, 3, 4, 9.876543, 5, 1, 6]),
              "stagestiffens": ("stagstif 7 1 2", "*LOAD_STIFFEN_PART", [None, 7])}
DYNAMATS = {"dyna3d": "dynamats %d 1 e 2.1e11 pr 0.3 rho 7800 ;",
            "lsdyna fixed": "lsdymats %d 1 struct e 2.1e11 pr 0.3 rho 7800 ;",
            "lsdyna keyword": "lsdymats %d 1 struct e 2.1e11 pr 0.3 rho 7800 ;"}


def kwcards(lines):
    """[(keyword, [[field text] of each card])] of a keyword deck."""
    out = []
    by = {}
    for f in df.fields("\n".join(lines), "keyword"):
        by.setdefault(f.line, []).append(f)
    kw = None
    for n, ln in enumerate(lines):
        if ln.startswith("*"):
            kw = (ln.strip().upper(), [])
            out.append(kw)
        elif kw is not None and n in by:
            kw[1].append([f.text.strip() for f in by[n]])
    return out


def fixedafter(lines, heading):
    """The card lines of a fixed-column deck's group under the heading that
    holds the words given (its comment lines passed over)."""
    at = next((n for n, ln in enumerate(lines) if heading in ln and ln[:1] in "*$"), None)
    if at is None:
        return []
    out = []
    for ln in lines[at + 1:]:
        if ln[:1] in "*$":
            if out:
                break
            continue
        out.append(ln)
    return out


def partmaterials(code, lines):
    """{part or material number of the deck: the highest z of the nodes of
    its solids} read from the elements' cards (the keyword deck's
    *ELEMENT_SOLID PID, the fixed decks' solid card material)."""
    out = {}
    if code == "lsdyna keyword":
        for kw, cards in kwcards(lines):
            if kw.startswith("*ELEMENT_SOLID"):
                for c in cards:
                    if len(c) >= 3 and c[0].isdigit() and c[1].isdigit():
                        out.setdefault(int(c[1]), []).append([int(t) for t in c[2:] if t.isdigit()])
        return out
    eid = 0
    for ln in lines:
        if ln[:1] in "*$":
            continue
        v = ln.split()
        if len(v) == 10 and all(t.isdigit() for t in v) and int(v[0]) == eid + 1:
            eid += 1
            out.setdefault(int(v[1]), []).append([int(t) for t in v[2:]])
        elif eid:
            break
    return out


def dynafamily(kind):
    def check(hx, mod, codes, root):
        blocks = ["block 1 2 3;1 2 3;1 2 3;0 1 2;0 1 2;0 1 2;", "endpart", "block 1 2 3;1 2 3;1 2;0 1 2;0 1 2;2 3;",
                  "mate 2", "endpart", "merge"]
        extra = {c: [DYNAMATS[c] % 1, DYNAMATS[c] % 2] for c in codes if c in DYNAMATS}
        if kind == "joints":
            lines = ["jd 1 sj pnlt %s ;" % DYNAPENALTY] + blocks[:1] + ["jt 1 1 n 1 1 1 ;", "jt 1 2 n 3 1 1 ;"] + \
                blocks[1:]
        elif kind == "rigidmerges":
            lines = blocks + ["rigbm 1 2"]
        elif kind == "shapesections":
            lines = blocks + ["bsd 1 lsd 1 %s %s %s %s ; ;" % DYNASHAPE]
        else:
            lines = blocks
            extra = {c: [DYNAMATS[c] % 1, (DYNAMATS[c] % 2)[:-1] + DYNASTAGES[kind][0] + " ;"] for c in codes
                     if c == "lsdyna keyword"}
        mine = [c for c in codes if c in DYNAMATS]
        r = runcodes(hx, lines, mine, root, extra, lambda k, d: nodetable(mine[k], d))
        if r[0] or "ERROR TERMINATION" in r[1]:
            return {}
        out = {}
        for k, code in enumerate(mine):
            d = deck(r, k)
            nodes = r[4].get(k)
            if not d or not nodes:
                continue
            faults = []
            parts = partmaterials(code, d)
            # The part (or material) of the elements of the upper block, and
            # of the lower one.
            top = {p for p, es in parts.items() if all(nodes[n][2] >= 2 - 1e-9 for e in es for n in e if n in nodes)}
            low = {p for p, es in parts.items() if all(nodes[n][2] <= 2 + 1e-9 for e in es for n in e if n in nodes)}
            near = (lambda t, v: (x := df.value(t)) is not None and abs(x - v) <= 1e-6 * max(abs(v), 1.0))
            kw = code == "lsdyna keyword"
            if kind == "joints":
                if kw:
                    cs = [c for key, cards in kwcards(d) if key.startswith("*CONSTRAINED_JOINT_SPHERICAL")
                          for c in cards]
                    fs = cs[0] + [""] * 7 if cs else None
                    ns, pen = (fs[0:2], fs[6]) if fs else (None, None)
                else:
                    cs = fixedafter(d, "RIGID BODY JOINT CARDS")
                    ln = cs[0] if cs else ""
                    ns = [ln[15:23], ln[23:31]] if cs else None
                    pen = ln[0:10]
                    if cs and ln[10:15].strip() != "1":
                        faults.append("the joint's type is %r, not 1 (spherical)" % ln[10:15].strip())
                if not ns:
                    faults.append("the deck holds no card of the spherical joint")
                else:
                    got = [nodes.get(int(t)) if t.strip().isdigit() else None for t in ns]
                    if got != [(0.0, 0.0, 0.0), (2.0, 0.0, 0.0)]:
                        faults.append("the joint's nodes are at %s, not (0, 0, 0) and (2, 0, 0)" % got)
                    if not near(pen, DYNAPENALTY):
                        faults.append("the joint's penalty %s is written %r" % (DYNAPENALTY, pen))
                    if len(cs) != 1:
                        faults.append("%d joint cards for one joint" % len(cs))
            elif kind == "rigidmerges":
                if kw:
                    cs = [c for key, cards in kwcards(d) if key.startswith("*CONSTRAINED_RIGID_BODIES") for c in cards]
                    pair = cs[0][:2] if cs else None
                else:
                    cs = fixedafter(d, "RIGID BODY MERGES")
                    pair = [cs[0][0:5], cs[0][5:10]] if cs else None
                if not pair:
                    faults.append("the deck holds no card of the rigid body merge")
                else:
                    got = [int(t) if t.strip().isdigit() else None for t in pair]
                    if got[0] not in low - top or got[1] not in top - low:
                        faults.append("the merge names the parts %s, not the lower block's %s (master) and the "
                                      "upper's %s" % (got, sorted(low - top), sorted(top - low)))
            elif kind == "shapesections":
                if kw:
                    cs = [cards for key, cards in kwcards(d) if key.startswith("*INTEGRATION_BEAM")]
                    rule = next((c for c in cs if c and c[0] and c[0][0] == "1"), None)
                    head, dims = (rule[0] + [""] * 5, rule[1] if len(rule) > 1 else []) if rule else (None, None)
                    shape = head[3] if head else None
                else:
                    cs = fixedafter(d, "BEAM USER DEFINED INTEGRATION RULES")
                    head = cs[0] if cs else None
                    shape = head[15:20] if head else None
                    dims = [cs[1][10 * j:10 * j + 10] for j in range(4)] if len(cs) > 1 else []
                if head is None:
                    faults.append("the deck holds no integration rule of the section")
                else:
                    if (shape or "").strip() != "1":
                        faults.append("the section's standard shape is %r, not 1" % shape)
                    for j, v in enumerate(DYNASHAPE):
                        if j >= len(dims) or not near(dims[j], v):
                            faults.append("the section's dimension %d, %s, is written %r" %
                                          (j + 1, v, dims[j] if j < len(dims) else None))
            else:
                key, want = DYNASTAGES[kind][1], DYNASTAGES[kind][2]
                cs = [c for k_, cards in kwcards(d) if k_ == key for c in cards]
                if len(cs) != 1:
                    faults.append("%d cards of %s for one" % (len(cs), key))
                else:
                    fs = cs[0]
                    pid = int(fs[0]) if fs[0].isdigit() else None
                    if pid not in top - low:
                        faults.append("%s names the part %s, not the upper block's %s" %
                                      (key, fs[0], sorted(top - low)))
                    for j, v in enumerate(want):
                        if v is not None and (j >= len(fs) or not near(fs[j], v)):
                            faults.append("%s's field %d holds %r, not %s" %
                                          (key, j + 1, fs[j] if j < len(fs) else None, v))
            out[code] = (True, ["%s cards: %s" % (kind, f) for f in faults])
        return out
    return check


CHECKS += [(k, dynafamily(k)) for k in ("joints", "rigidmerges", "shapesections", "stageremoves", "stageloads",
                                        "stagestiffens")]
CHECKS += [("beamdeforms", deformbeams)]
CHECKS += [("beamorients", marcorients)]
CHECKS += [("shellangles", ansysiges)]
# The crossings' checks: every kind of a load case in each place of the
# ABAQUS steps.
CHECKS += crossings.stepchecks(sys.modules[__name__], os.path.join(HERE, "..", ".."))
# The option words that write loads, selected by the case control.
CHECKS += [(crossings.OPTIONS, crossings.optionloads(sys.modules[__name__])),
           (crossings.OPTIONS, crossings.frequencies(sys.modules[__name__]))]
_SRC = os.path.join(HERE, "..", "..")
# Every beam section type with each of its values left out in turn.
CHECKS += crossings.sectionchecks(sys.modules[__name__], _SRC)
# Every load on a load curve, of another shape and of none defined.
CHECKS += crossings.curvechecks(sys.modules[__name__], *catalogue(_SRC), _SRC, list(kindtexts(_SRC)))
# The codes whose elements' materials the check of materials reads: their
# rows of the kind "materials" (no kind of record: what every deck of
# elements of several materials writes), and those of every code whose deck
# takes a material command (crossings.foreignmats: another code's material
# alone, two codes' materials).
MATERIALCODES = ("exodusii", "universa", "nastran", "ne/nastr", "lsdyna keyword", "abaqus")
CHECKS += [("materials", crossings.foreignmats(sys.modules[__name__]))]
# Shells of no thickness, and of one of eight figures.
CHECKS += [("shellthicks", crossings.thickless(sys.modules[__name__])),
           ("shellthicks", crossings.cornerthicks(sys.modules[__name__]))]
# Every freedom of a kind that names freedoms.
CHECKS += crossings.freedomchecks(sys.modules[__name__], *catalogue(_SRC), _SRC, list(kindtexts(_SRC)))
# Two named sets of names whose first eight characters agree.
CHECKS += [(k, crossings.setnames(sys.modules[__name__], k)) for k in crossings.SETKINDS]
# Beams of a material of solids.
CHECKS += [("beamorients", crossings.beamsolids(sys.modules[__name__]))]
# Sliding interfaces of a side of no area.
CHECKS += [("interfaces", crossings.lineside(sys.modules[__name__]))]
# The offsets of the deck's numbers (rows CODE|offsets).
CHECKS += [(crossings.OFFSETS, crossings.offsets(sys.modules[__name__]))]


# The checks of one code's decks alone.
ONLY = {ansystemps: ("ansys",), ansysorients: ("ansys",), abaqussteps: ("abaqus",), marcorients: ("marc",),
        materials: MATERIALCODES}
_MOD = {}


def job(args):
    hx, srcdir, kind, w, row, codes, names, root, steps = args
    STEPTYPES.update(steps)
    if srcdir not in _MOD:
        _MOD[srcdir] = catalogue(srcdir)[0]
    mod = _MOD[srcdir]
    try:
        if isinstance(w, int):
            only = ONLY.get(CHECKS[w][1])
            mine = [c for c in codes if not only or c in only]
            return kind, CHECKS[w][1](hx, mod, mine, root) if mine else {}
        return kind, judge(hx, mod, w, row, codes, names, root)
    except Exception as e:  # noqa: BLE001 - a deck the readers cannot take is a row's fault, not the table's end
        return kind, {c: (False, ["%s: the table's readers fail on its decks: %s: %s" %
                                  (kind if isinstance(w, int) else modelname(w, row), type(e).__name__, e)])
                      for c in codes}


def main():
    args, opts = deckconds.options(sys.argv[1:])
    if len(args) != 3:
        print("usage: meanings.py HX CODETABLE SOURCEDIR [--expected FILE] [--kinds K,K] [--codes C,C] [--jobs N]")
        return 1
    hx, table, srcdir = os.path.abspath(args[0]), args[1], os.path.abspath(args[2])
    # (What the checks read of the code table and the catalogue besides
    # the rows, in every worker.)
    os.environ["HX_MEANINGS_TABLE"], os.environ["HX_MEANINGS_SOURCE"] = os.path.abspath(table), srcdir
    decls = codewrites(table)
    if len(decls) < 40:
        print("meanings: only %d codes read from %s" % (len(decls), table))
        return 1
    if "codes" in opts:
        decls = {c: v for c, v in decls.items() if c in opts["codes"].split(",")}
    if "kinds" in opts:
        decls = {c: v & set(opts["kinds"].split(",")) for c, v in decls.items()}
    order = [c for c in codewords(table) if c in decls]
    mod, groups = catalogue(srcdir)
    names = recnames(srcdir)
    steps = steptypes(groups)
    STEPTYPES.update(steps)
    kinds = sorted({k for v in decls.values() for k in v} - {"materials"})
    ws = words(mod, groups, srcdir, kinds)
    rows = {(c, k) for c, v in decls.items() for k in v}
    if "kinds" not in opts or "materials" in opts["kinds"]:
        for c in MATERIALCODES + tuple(c for c, d in crossings.densitywords(sys.modules[__name__], table).items() if d):
            if c in decls:
                decls[c] = decls[c] | {"materials"}
                rows.add((c, "materials"))
    if "kinds" not in opts or crossings.OPTIONS in opts["kinds"]:
        for c in crossings.optioncodes(sys.modules[__name__], table):
            if c in decls:
                decls[c] = decls[c] | {crossings.OPTIONS}
                rows.add((c, crossings.OPTIONS))
    sections = "kinds" not in opts or crossings.SECTIONS in opts["kinds"]
    if sections:
        for c in crossings.sectioncodes(table):
            if c in decls:
                decls[c] = decls[c] | {crossings.SECTIONS}
                rows.add((c, crossings.SECTIONS))
        names[crossings.SECTIONS] = crossings.SECTIONNAMES
    if "kinds" not in opts or "totalmasses" in opts["kinds"]:
        # (Every deck whose material record holds a density can hold a
        # total mass: not one that writes no material cards, C::nomatcards,
        # its elements naming their materials by number alone.)
        nocards = {c for c, caps in codewordsmod.codecaps(table) if "nomatcards" in caps}
        for c, d in crossings.densitywords(sys.modules[__name__], table).items():
            if d and c in decls and c not in nocards:
                decls[c] = decls[c] | {"totalmasses"}
                rows.add((c, "totalmasses"))
    if "kinds" not in opts or crossings.OFFSETS in opts["kinds"]:
        for c in crossings.offsetcodes(sys.modules[__name__]):
            if c in decls:
                decls[c] = decls[c] | {crossings.OFFSETS}
                rows.add((c, crossings.OFFSETS))
    root = tempfile.mkdtemp(prefix="hxmeanings.")
    jobs = []
    for kind in kinds:
        codes = [c for c in order if kind in decls[c]]
        for w in ws[kind]:
            for blk in w.blocks:
                for o in ORDERS:
                    jobs.append((hx, srcdir, kind, w, (blk, o), codes, names.get(kind, ("", "")), root, steps))
        if ws[kind] and (kind in SHAPEKINDS or any(kind in v for v in SHAPEFACEKINDS.values())):
            w = next((x for x in ws[kind] if not x.own and x.phase == "part"), None)
            if w is not None:
                for shape, parts in SHAPES.items():
                    if kind not in SHAPEKINDS and kind not in SHAPEFACEKINDS.get(shape, ()):
                        continue
                    s = Word(kind, w.name, w.lines, "part", False, w.category)
                    s.shape, s.ops = parts, w.ops
                    s.name = "%s (%s)" % (w.name, shape)
                    jobs.append((hx, srcdir, kind, s, ("shaped", ""), codes, names.get(kind, ("", "")), root, steps))
    # The crossings: the kinds on held nodes, the motions of amplitude 0, of
    # no direction and of a tiny amplitude.
    held = dict(ws, **words(mod, groups, srcdir, [k for k in crossings.HOLDERS if k not in ws]))
    for kind, s in crossings.heldjobs(sys.modules[__name__], mod, groups, held, kinds, srcdir) + \
            crossings.motionjobs(sys.modules[__name__], mod, ws, srcdir) + crossings.emptyjobs(sys.modules[__name__], ws) + \
            (crossings.sectionjobs(sys.modules[__name__], srcdir) if sections else []):
        codes = [c for c in order if kind in decls[c]]
        if codes:
            jobs.append((hx, srcdir, kind, s, ("shaped", ""), codes, names.get(kind, ("", "")), root, steps))
    for n, (kind, _) in enumerate(CHECKS):
        codes = [c for c in order if kind in decls[c]]
        if codes:
            jobs.append((hx, srcdir, kind, n, None, codes, None, root, steps))
    start = time.time()
    n = int(opts.get("jobs", os.environ.get("HX_TEST_JOBS", "4")))
    faults, read, judged = {}, set(), set()
    try:
        with concurrent.futures.ProcessPoolExecutor(max_workers=n) as pool:
            for kind, res in pool.map(job, jobs, chunksize=2):
                for code, (was, bad) in res.items():
                    faults.setdefault((code, kind), []).extend(bad)
                    judged.add((code, kind))
                    if was:
                        read.add((code, kind))
        # (The section types of the command's tables are those hx names;
        # asked after the workers, whose folders are their own.)
        why = crossings.sectionnamed(hx, srcdir, root) if sections else None
        if why:
            for c in crossings.sectioncodes(table):
                if c in decls:
                    faults.setdefault((c, crossings.SECTIONS), []).append(why)
    finally:
        shutil.rmtree(root, ignore_errors=True)
    # (A writer of beams whose every section its run names as left out
    # holds none of them: the sections' crossing wants its decks judged.)
    read |= {r for r in judged if r[1] == crossings.SECTIONS}
    known = figures.expected(opts.get("expected"))
    out, listed, failing = [], [], {}
    for row in sorted(rows):
        bad = list(faults.get(row, []))
        if row not in read:
            bad.insert(0, "no model of the table reads it from the deck (%s)" %
                       ("no command of the kind has an example" if not ws.get(row[1]) and row[1] != "materials" else
                        "every model names it as left out or makes no deck"))
        if bad:
            failing[row] = list(dict.fromkeys(bad))
        key = "|".join(row)
        if bad and row not in known:
            out.append("%s: %s" % (key, "; ".join(dict.fromkeys(bad))[:500]))
        elif bad:
            listed.append("%s: %s" % (key, "; ".join(dict.fromkeys(bad))[:300]))
        elif row in known:
            out.append("%s: passes; its line of expected failures goes" % key)
    if "kinds" not in opts and "codes" not in opts:
        for row in sorted(set(known) - rows):
            out.append("%s: listed as failing but the code table declares no such row" % "|".join(row))
    if "list" in opts:
        with open(opts["list"], "w") as f:
            for code in [c for c in order if any(r[0] == c for r in failing)]:
                f.write("\n# %s\n" % code)
                for row in sorted(r for r in failing if r[0] == code):
                    f.write("%-32s # %s\n" % ("|".join(row), failing[row][0][:110]))
    for ln in listed:
        print("meanings: expected to fail: " + ln)
    for ln in out:
        print("meanings: " + ln)
    cpu = resource.getrusage(resource.RUSAGE_CHILDREN)
    print("meanings: %d rows of %d codes, %d kinds; %d models run, %d rows read; %d expected failures, %d faults; "
          "%.0f s, %.0f s of processor time" % (len(rows), len(decls), len(kinds), len(jobs), len(read & rows),
                                               len(listed), len(out), time.time() - start,
                                               cpu.ru_utime + cpu.ru_stime))
    return 1 if out else 0


if __name__ == "__main__":
    sys.exit(main())
