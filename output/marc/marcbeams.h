// The 2-node beams of the MARC deck: their element types, the BEAM SECT
// block of their cross sections, their CONNECTIVITY lines with the beam
// warnings and the GEOMETRY block of their property sets.
#pragma once

#include <vector>

#include "core/mergedmesh.h"
#include "core/types.h"
#include "output/centrenodes.h"

namespace hx {

// A written beam: a record with both end nodes, a positive material and a
// section of a MARC beam code (3 to 10); its final end numbers.
struct Marcbeam {
  hxint rec = 0;
  hxint a = 0, b = 0;
  hxint mat = 0, sect = 0, code = 0;
  hxint first = 0;      // the first end (a node index)
  hxint onode = 0;      // the orientation node (a node index, 0: none)
  double orient[3] = {};  // the orientation point (unset reals: none)
};

// The MARC section code of beam section s (word 57 as an integer; 0 for
// none).
hxint marcsectcode(const Mergedmesh& mesh, hxint s);
// The element type of MARC section code c, 0 for a code that is none.
hxint marcbeamtype(hxint c);
// The beams the deck leaves out (attachleftrule): the 3-node ones, and a
// 2-node one of no section, or of one of no MARC element type (each
// warned of).
bool marcbeamleft(const Leftelem& e);
// The written beams in record order.
std::vector<Marcbeam> marcbeamsof(const Mergedmesh& mesh);
// The BEAM SECT block; the number of each section in it (0: not written),
// by section from 0.
std::vector<hxint> marcbeamsect(const Mergedmesh& mesh);
// The CONNECTIVITY lines of the written beams (elemcount rises by one a
// beam) and the beam warnings: the single ones capped at ten, the totals.
void marcbeamconn(const Mergedmesh& mesh, const std::vector<Marcbeam>& beams, const std::vector<hxint>& sectnums,
                  hxint& elemcount);
// The GEOMETRY block of the beams' property sets (nothing without a beam),
// with the beams numbered from the group start on.
void marcbeamgeom(const Mergedmesh& mesh, const std::vector<Marcbeam>& beams, const std::vector<hxint>& sectnums,
                  const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z, hxint start);

}  // namespace hx
