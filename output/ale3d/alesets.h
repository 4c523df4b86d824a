// The named-set blocks at the end of the ALE3D deck: each named node,
// face and element set whose name has a label text ("nsetc", "fsetc",
// "esetc"; the first entry of the name), as a "gpnbc", "gpfbc" or "gpebc"
// block. The counts of the second control card, and of each block's
// header, are the members its cards list: a node set's distinct deck
// nodes in ascending order; a face set's shell and brick faces (a brick
// face by its solid in the deck and its face number); an element set's
// shells (numbered after the solids) and solids. A set without a label or
// with a blank one writes nothing and counts nothing.
#pragma once

#include <string>
#include <vector>

#include "core/mergedmesh.h"
#include "output/ale3d/aleconstr.h"

namespace hx {

struct Alesets {
  Alesection nodes, elems, faces;  // cards: the members listed
};
// solidat: by 8-node brick record (from 1) its number in the deck (0 for
// one it does not write); solids the number of solids written.
Alesets alesets(const Mergedmesh& mesh, const std::vector<std::int32_t>& solidat, hxint solids);

// The node sets the deck and the SAMI file list: their label text (cut
// after its last non-blank) and distinct merged numbers, ascending; a set
// without members is passed over.
struct Labelledset {
  std::string text;
  std::vector<hxint> nodes;
};
std::vector<Labelledset> labellednodesets(const Mergedmesh& mesh);

}  // namespace hx
