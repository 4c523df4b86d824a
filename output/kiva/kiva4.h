// The KIVA-4 grid file (output code 51, "kiva" and "kiva5"): the file
// "kiva4grid" in the output file's folder, of the vertices, every cell
// with its eight vertices (a collapsed brick in the eight-vertex form that
// puts its periodic faces and its axis where KIVA-4 expects them), every
// cell's region code and six face flags (the KIVA boundary faces, the two
// sides of every shared face made to agree), and the pairs of periodic
// vertices. The code opens no deck of its own.
#pragma once

#include <utility>
#include <vector>

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

void wrtkiva4(const Mergedmesh& mesh, Deck& deck);

// The pairs of periodic vertices (merged numbers), front side first: each
// node of a "periodf" side with the nearest free node of the "periodd"
// side of its interface's other definition, the first in file order of
// equal distances.
std::vector<std::pair<hxint, hxint>> kiva4pairs(const Mergedmesh& mesh);

}  // namespace hx
