// The soundness of the mesh a deck was written of, judged once for every
// deck after its writer: bricks folded at a corner (a quadratic one at a
// node or a Gauss point) or flat, faces held by more than two bricks and
// nodes that the deck's figures move by a fair share of the edges at them
// are counted and warned of, so that no deck of such a mesh ends its run
// without a word.
#pragma once

#include <cstdint>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// What the check found among the bricks of the mesh that a deck writes
// (those of parts not excluded, with a material and nodes; the 20- and
// 27-node bricks where quadratic): 8-node bricks of eight distinct corners
// folded at a corner (hexorient) and of no volume (hexflat) whose corners'
// Jacobians are none of them positive against their edges (their corners
// in one plane), bricks of any order whose corners collapsed (some merged
// into one) into one plane, a solid of no volume whatever shape a writer
// makes of them, quadratic bricks of eight distinct corners folded or flat
// at a node or a Gauss point (qhexfolded), the ten-node tetrahedra and
// 15-node wedges of collapsed ones folded so (quadreducedfolded; counted
// with them), and
// faces of at least three distinct corners held by more than two bricks of
// one order; with figures (above 0), the nodes at the ends of the edges of
// its bricks, shells and beams of every order (a quadratic element's sides
// from node to node: its edges' halves, a 27-node brick's and a 9-node
// shell's to their centres) that a rounding to that many significant
// figures (or as readback gives a field back, with the rows of fixed
// decimals of its field) changes by more than a tenth of their length, and
// the nodes at the corners of its 4-, 8- and 9-node shells that the
// rounding turns past straight about the shell's own normal.
struct Solidfaults {
  hxint folded = 0;
  hxint overheld = 0;
  hxint moved = 0;
  hxint turned = 0;
  hxint qfolded = 0;
  hxint flat = 0;
  hxint collapsedflat = 0;  // bricks of collapsed corners (of any order) that lie in one plane
};
// How a value reads back from the deck that printed it.
using Deckreadback = double (*)(double);
// The rows of fixed decimals of a field whose figures vary with the value:
// one below upto in magnitude moves by at most half times the larger of it
// and 1 (seven decimals below 10, six below 100, and so on: half a unit of
// the last decimal kept, 5e-8 of 10 columns), a smaller one in exponent form
// by less; none with upto 0.
struct Fixedrows {
  double half = 0.0;
  double upto = 0.0;
};
// The quadratic elements of the mesh that the deck holds: a deck of 8-node
// bricks alone leaves its 20- and 27-node bricks out, one of 4-node shells
// its 8- and 9-node shells, one of bricks alone its beams.
struct Quadheld {
  bool bricks = true, shells = true, beams = true;
};
// floor: the magnitude below which a field keeps fewer of its figures, a
// value beneath it moved by up to floor (a 4-byte real's least normal one).
Solidfaults solidfaults(const Mergedmesh& mesh, Quadheld held = {}, int figures = 0, Deckreadback readback = nullptr,
                        Fixedrows rows = {}, double floor = 0.0);

// A writer that prints its coordinates rounded to a count of significant
// figures names it while it writes, for the check after it (a deck of
// doubles names none). A writer whose fields keep a count that varies
// with the value names the least it keeps, how a value reads back from its
// field, and the warning's words for what rounds and what to do
// (" ... nodes end edges that <said>"); the default, to those figures in
// exponent form, is the setting `ndigits` gives. A field of fixed decimals
// names its rows, within which a value keeps more than the least figures
// (and a value below 1 fewer): the least then count for the other values.
void deckfigures(int significant, Deckreadback readback = nullptr, const char* said = nullptr, Fixedrows rows = {},
                 double floor = 0.0);
// A writer of 4-byte reals names them so: seven figures, read back as the
// 4-byte real holds them, a value below the least normal one losing some
// or all (the run flushes such values to 0).
void deckfloats(const char* said);

// The orientation (hexorient) that a writer measured of 8-node brick
// record r at the deck's coordinates, where the view keeps none (a corner
// merged into another part's node): the check after it reads its fold
// there rather than measure the brick again. Any work thread may give it,
// each of its own records.
void deckorient(hxint r, std::uint8_t orient);

// A writer that says its own count of the 8-node bricks of no volume (the
// LS-DYNA keyword deck's) says so while it writes: the check after it
// leaves them to it.
void deckflatsaid();
// A writer that judges its own shells, saying those of no area (the
// ABAQUS, LS-DYNA keyword, NEUTRAL, NASTRAN and NE/NASTRAN decks), says so
// while it writes: the check after it leaves its shells to it.
void deckshellsjudged();

// After the writer: the warnings of solidfaults and of the shells the deck
// holds collapsed across a diagonal (two opposite corners at one node: no
// area; none for a deck that failed); the figures named and a count said
// are cleared for the next deck.
void deckcheck(const Mergedmesh& mesh);

// The per-run reset: no figures named (a run that ended inside a writer
// leaves none for the next run's first deck).
void deckcheckreset();

}  // namespace hx
