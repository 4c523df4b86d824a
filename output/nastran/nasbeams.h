// The 1D element cards of the NASTRAN bulk data, the first elements of the
// deck: each 2-node beam as CBEAM, CBAR (with its CBARAO points), CBEND,
// CROD or CTUBE by the type of its section; the 3-node beams (only when the
// mesh has no 2-node ones) as one CBEAM3 or as two cards of their halves.
#pragma once

#include <array>
#include <vector>

#include "core/mergedmesh.h"
#include "core/types.h"
#include "output/centrenodes.h"
#include "output/nastran/nasdeck.h"
#include "output/nastran/nasprop1d.h"

namespace hx {

// The element numbers (without the brick offset) that beam record r of the
// 2-node (nodes 2) or the 3-node file uses, 0 to 2; the card writer and the
// deck's number table both count by it.
hxint nasbeamuses(const Mergedmesh& mesh, int nodes, hxint r);
// Whether the element numbers of the beam record get a card (a usable
// section of a NASTRAN type).
bool nasbeamwritten(const Mergedmesh& mesh, int nodes, hxint r);
// Which beam file the 1D cards come from: 2 when the mesh has 2-node beams,
// 3 when it has only 3-node ones, 0 for none.
int nasbeamfile(const Mergedmesh& mesh);
// The beams the deck leaves out (attachleftrule): those that get no card,
// and the 3-node ones beside 2-node ones.
bool nasbeamleft(const Leftelem& e);

// The released freedoms of a packed code (six octal digits, the first
// lowest) right-aligned in the field, the highest first ("      51" for
// freedoms 1 and 5).
void nastpinflags(std::array<char, 8>& field, hxint code);

// The CBARAO card of a bar: its element number, "FR" (scale 2.0) or "LE",
// and the points, six on the first line and seven on each continuation.
void nascbarao(hxint eid, double scale, const std::vector<double>& points);

// Writes the 1D element cards, d.elements raised by every number used; the
// property numbers from the lists the property cards left.
void nastelem1d(Nasdeck& d, const Nas1dlists& l);

}  // namespace hx
