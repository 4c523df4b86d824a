// The KIVA-4 grid file (output code 51, "kiva" and "kiva5"): the file
// "kiva4grid" in the output file's folder, of the vertices, every cell
// with its eight vertices (a collapsed brick in the eight-vertex form that
// puts its periodic faces and its axis where KIVA-4 expects them), every
// cell's region code and six face flags (the KIVA boundary faces, the two
// sides of every shared face made to agree), and the pairs of periodic
// vertices. The code opens no deck of its own.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

void wrtkiva4(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
