// A beam record of the merged mesh in the words of a 2-node one: the
// 3-node record's middle node apart and its later words one place back,
// so that the deck writers read both files by the same word numbers.
#pragma once

#include <bit>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

struct Beamrec {
  hxint w[30] = {};
  hxint middle = 0;  // the middle node of a 3-node beam, 0 for a 2-node one
  hxint i(hxint k) const { return w[k - 1]; }  // word k from 1
  double r(hxint k) const { return std::bit_cast<double>(w[k - 1]); }
};

// Record r of the 2-node (nodes 2) or 3-node (nodes 3) beam file.
Beamrec beamrec(const Mergedmesh& mesh, int nodes, hxint r);

// Whether a beam has section dimensions of its own: thicknesses at its ends
// (words 5-6 and 7-8) given and outside the span of those its section
// definition gives (words 1-2 and 3-4 of it), which a deck that writes the
// definition writes.
bool owndims(const Mergedmesh& mesh, const Beamrec& b);
// Whether beam section definition d holds a word given (neither 0 nor
// unset). A slot below the highest "bsd" that none filled holds the kind
// of a record never named, which is no word given.
bool sectiongiven(const Mergedmesh& mesh, hxint d);
// Whether a beam has end offsets (words 11-16, of a read deck), and end
// releases (the codes of words 9 and 10).
bool beamoffset(const Beamrec& b);
bool beamrelease(const Beamrec& b);
// Whether a beam is oriented by a direction: its orientation point given
// (words 18-20) and no orientation node.
bool beamdirected(const Beamrec& b);

// The orientation of a beam from a to b whose mesh gives none, for the
// decks whose readers want one on every beam card (NASTRAN has no node -1
// nor a default; an ANSYS beam makes its orientation node from it): a
// unit vector normal to its axis, made from the x axis (the y axis for a
// beam along x).
void beamnormal(const double a[3], const double b[3], double v[3]);

}  // namespace hx
