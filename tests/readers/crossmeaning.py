"""The meanings of the decks of every writer that the table of meanings
(meaningtable.py) reaches, read by the reader of each format's own rules,
and what two formats' meanings share.

  FORMAT            the format of each code's deck, by the code's word
  read(CODE, DIR, NAME)
                    the Meaning of the deck NAME ("deck") a code wrote in
                    DIR, by its format's reader: deckmeanings.py's NASTRAN,
                    keyword, NEUTRAL and ABAQUS readers, fixedmeanings.py's
                    of the DYNA3D, LS-DYNA fixed-format, NIKE and TOPAZ
                    decks, and the others' that READERS names
  written(CODE, DIR)
                    whether the code wrote its deck in DIR
  common(FMT, M)    the meaning M of a deck of format FMT in the terms every
                    format shares (see COMMON)
  kinds(M)          the kinds of record (core/reckinds.h) the meanings of M
                    hold, by KINDS, and the categories of M of no kind known
  bysum(D)          forces or moments by node, their load sets summed

The categories of a Meaning (deckmeanings.py's, and those common() makes):
  element, pressure, corners, force, moment, fixed, nodeset, segment
                    as deckmeanings.py gives them (a force's load set None
                    in common terms)
  spring    (ends, stiffness): count     common terms: NASTRAN's damping
                                        and stress coefficients dropped
  thickness element: corner thicknesses in the order of the corners' places
  angle     element: ("theta", degrees) or ("system", x axis, z axis)
  offset    element: the offset of its reference plane
  material  element: ("iso", E, nu, rho) of an isotropic elastic material,
                    or the format's own terms (compared within a format)
  solidaxes element: (x axis, z axis) of a solid's material system
  beam      element: the format's own terms of a beam's section
  orient    element: the unit vector normal to a beam's axis in its local
                    x-z plane... its orientation, the part of it normal to
                    the axis
  elemset   members: count            element sets, each by its elements
  mass      node: mass                  point masses
  setattrs  (kind, members): attributes
                                        a keyword deck's set attributes DA1 to
                                        DA4 (in the keyword format's terms only)
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "output"))
import deckmeanings as dm  # noqa: E402
import fixedmeanings as fm  # noqa: E402
import othermeanings as om  # noqa: E402
from codewords import codewords  # noqa: E402

TABLE = os.path.join(HERE, "..", "..", "core", "codetable.cpp")
# The words of a command file that choose a code, whatever its deck.
CHOSEN = {w.split()[0] for w in codewords(TABLE)} | {"ne/nastran"}

# The kinds of record (core/reckinds.h) of each category of meaning: a
# writer that declares one writes the category. The categories of an
# element alone, or of what goes with its element (its material, a solid's
# material axes), are of none.
KINDS = {"element": (), "material": (), "solidaxes": (),
         "pressure": ("pressures", "shellpressures"), "corners": ("pressures", "shellpressures"),
         "force": ("forces",), "moment": ("moments",), "fixed": ("fixed",), "spring": ("springs",),
         "shell": ("shellthicks", "shellangles", "shellsystems", "shelloffsets"), "thickness": ("shellthicks",),
         "angle": ("shellangles", "shellsystems"), "offset": ("shelloffsets",),
         "beam": ("beamsections", "beamorients"), "orient": ("beamorients",), "section": ("beamsections",),
         "beamoffset": ("beamsections",), "release": ("beamsections",),
         "nodeset": ("nodesets",), "segment": ("facesets",), "elemset": ("elemsets",), "mass": ("masses",),
         "setattrs": ("nodesets", "facesets", "elemsets")}
# What a meaning holds besides its categories: the faces' areas and
# corners, the load sets, the nodes its elements hold, the freedoms held.
AUX = ("areas", "loadsets", "nodes", "held", "facecorners", "rotnodes")
ELEMENTWISE = dm.ELEMENTWISE
SETS = ("nodeset", "elemset", "segment")

FORMAT = {"nastran": "nastran", "ne/nastr": "nastran", "lsdyna keyword": "keyword", "dynain": "keyword",
          "neutral": "neutral", "abaqus": "abaqus"}
# The decks of fixed columns, each of its own layout.
FORMAT.update((code, code) for code in list(fm.FAMILY) + list(om.READERS))
# The codes whose decks hold no material's constants: a dynain file's
# elements name parts that the deck it is included in defines; the ALE3D,
# EXODUS II, SAMI, GILA, FLUENT, MPACT and SAP2000 files number the
# materials of their elements, which the solver's own input defines.
NOMATERIALS = ("dynain", "ale3d", "exodusii", "sami", "gila", "fluent", "mpact", "sap2000")
READERS = {"nastran": dm.nasmeaning, "keyword": dm.kwmeaning, "neutral": dm.neutmeaning, "abaqus": dm.abqmeaning}


def dirname(k, code):
    """The folder of the k-th code's deck of a run."""
    return "%02d=%s" % (k, code.replace(" ", "_").replace("/", "%"))


def deckfiles(d, name="deck"):
    return sorted(x for x in os.listdir(d) if x == name or x.startswith(name + ".")) if os.path.isdir(d) else []


def written(code, d):
    if code in om.FILES:
        return all(os.path.exists(os.path.join(d, x)) for x in om.FILES[code])
    return bool(deckfiles(d))


def read(code, d, name="deck"):
    if code in fm.FAMILY:
        return fm.fixedmeaning(code, os.path.join(d, name))
    if code in om.READERS:
        path = os.path.join(d, om.FILES[code][0] if code == "sap2000" else name)
        return om.READERS[code](path)
    return READERS[FORMAT[code]](os.path.join(d, name))


def kinds(m):
    out, unknown = set(), []
    for cat in m:
        if cat in AUX:
            continue
        if cat not in KINDS:
            unknown.append(cat)
            continue
        out |= set(KINDS[cat])
    return out, unknown


def bysum(d):
    """Forces or moments by node, their load sets summed (a deck of no
    load sets names none)."""
    out = {}
    for (_, n), v in d.items():
        out[(None, n)] = dm.add(out.get((None, n), (0.0, 0.0, 0.0)), v)
    return {k: dm.vec(v) for k, v in out.items() if any(x != 0.0 for x in dm.vec(v))}


def isotropic(e, nu, rho):
    return ("iso", dm.sig(e), dm.sig(nu), dm.sig(rho) if rho else None)


def nasmaterial(v):
    """A NASTRAN material in common terms: MAT1's E, NU and RHO (G alone:
    E = 2 G (1 + NU)); the others as given."""
    if isinstance(v, tuple) and v and v[0] == "MAT1":
        e, g, nu, rho = v[1:5]
        if e is None and g is not None and nu is not None:
            e = 2.0 * g * (1.0 + nu)
        if nu is None and e is not None and g:
            nu = e / (2.0 * g) - 1.0
        return isotropic(e, nu if nu is not None else 0.0, rho)
    if isinstance(v, tuple) and v and v[0] == "none":
        return None
    return v


def kwmaterial(v):
    """A keyword deck's material in common terms: an elastic one's (of
    *MAT_ELASTIC and the plastic materials whose first fields are RO, E and
    PR) E, PR and RO."""
    if isinstance(v, tuple) and len(v) >= 4 and v[0] in ("MAT_ELASTIC", "MAT_001", "MAT_PLASTIC_KINEMATIC",
                                                          "MAT_003", "MAT_PIECEWISE_LINEAR_PLASTICITY", "MAT_024"):
        return isotropic(v[2], v[3] or 0.0, v[1])
    return v


def common(fmt, m):
    """The meaning in the terms every format shares: forces and moments by
    node, springs by their ends and stiffness, materials by their elastic
    constants where a format's terms give them, segments by their corners
    whichever way round; a format's own terms of a beam's section dropped
    (its section, offsets and releases are compared in common terms)."""
    out = dm.Meaning()
    for cat, d in m.items():
        if cat in ("force", "moment"):
            out[cat] = bysum(d)
        elif cat in ("beam", "setattrs"):
            continue
        elif cat == "material":
            conv = {"nastran": nasmaterial, "keyword": kwmaterial}.get(fmt, lambda x: x)
            out[cat] = {}
            for key, v in d.items():
                twins = isinstance(v, tuple) and v and isinstance(v[0], tuple)
                got = [c for c in (conv(x) for x in (v if twins else [v])) if c is not None]
                if got:
                    out[cat][key] = got[0] if len(got) == 1 else tuple(sorted(got, key=repr))
        elif cat == "spring":
            out[cat] = {}
            for (ends, k, *_), n in d.items():
                out[cat][(ends, k)] = out[cat].get((ends, k), 0) + n
        elif cat == "fixed":
            # A node's rotations mean something where a shell or a beam
            # holds it (a solid's node has none: a deck may hold them or
            # not).
            rot = m.get("rotnodes", {})
            out[cat] = {}
            for n, held in d.items():
                keep = tuple(x for x in held if not (isinstance(x, str) and x.startswith("r") and n not in rot))
                if keep:
                    out[cat][n] = keep
        elif cat == "segment":
            # A segment by its corners, whichever way round.
            out[cat] = {}
            for members, n in d.items():
                k = tuple(sorted(dm.facekey(c) for c in members))
                out[cat][k] = out[cat].get(k, 0) + n
        else:
            out[cat] = dict(d)
    return out
