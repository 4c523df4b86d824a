// The ALE3D deck (output code 17, "ale3d"): the title, the five control
// cards, the node cards (the constraint codes as ALE3D numbers them, the
// coordinates in fields of 20 columns), the beams' extra orientation
// nodes, the solid elements by material (collapsed bricks as wedges and
// tetrahedra in ALE3D's eight-node forms), the beams, the shells and the
// load sections (aleloads), the constraint and contact sections
// (aleconstr), the thermal sections (alethermal) and the named-set blocks
// (alesets); the control cards count what the sections write.
#pragma once

#include <cstdint>
#include <vector>

#include "core/brickshape.h"
#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

// A solid element as the ALE3D and SAMI files write it: its sequence number
// among the accepted bricks, its material, its eight nodes (merged
// numbers) in the order of its shape and its brick record.
struct Alesolid {
  hxint seq, mat;
  hxint n[8];
  hxint rec;
};
// The accepted bricks (a positive material and a first node) in ascending
// material order, file order within one: a hexahedron turned over where
// inverted, a wedge found in the orientation table and reoriented, a
// tetrahedron by the side of its fourth corner, any other collapse warned
// of (ten lines, then the total) and left as it is.
std::vector<Alesolid> alesolids(const Mergedmesh& mesh);
// Those bricks' records in that order, the warnings said once.
std::vector<std::int32_t> alesolidorder(const Mergedmesh& mesh);
// The eight nodes of accepted brick b in the order of its shape; false for
// a collapse of no written form, its nodes as they are but turned the right
// way out (brickformturn), and a pyramid's base first, apex last,
// right-handed.
bool alesolid(const Mergedmesh& mesh, const Nodexyz& xyz, const Brick8& b, hxint n[8]);

void wrtale3d(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
