// The multi-block grid file of output code 29 ("cfx4", "flow3d"), in the
// layout of the FLOW3D release 3 grid file that CFX-4 reads, on the deck's
// unit: one block per part with its cell counts, the patches (the glue
// patches between blocks, then the typed patches of the named regions of
// the eleven patch types), the pairs of glue patches with their
// orientation codes, and the vertex coordinates block by block.
//
// Glue patches come two ways: where the merge kept every node, from the
// block-boundary patches paired by their corners (their faces then written
// with one face's coordinates on both); otherwise from the faces of the
// parts that share merged nodes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "core/types.h"
#include "output/patchmatch.h"

namespace hx {

// The misfit up to which two block-boundary patches glue.
inline constexpr double cfxgluemismatch = 0.001;

// The eleven patch types: the letter after the escape character, the name
// written, the dimension.
struct Cfxtype {
  char letter;
  const char* name;
  int dim;
};
inline constexpr std::array<Cfxtype, 11> cfxtypes = {{{'O', "OUTLET", 2}, {'I', "INLET", 2},
                                                      {'P', "PRESS", 2}, {'S', "SYMMET", 2},
                                                      {'W', "WALL", 2}, {'C', "CNDBDY", 2},
                                                      {'2', "USER2D", 2}, {'L', "SOLID", 3},
                                                      {'N', "SOLCON", 3}, {'R', "POROUS", 3},
                                                      {'3', "USER3D", 3}}};
// The type (1 to 11) of a letter; 0 for none.
int cfxtypeof(char letter);

// The cells of a patch on the index box (first and last i, j, k, in
// either order) and its direction: a face (a box flat in a direction, the
// first such) gives its varying ranges a to b - 1 and, at constant c, cell
// 1 direction 4, 5 or 6 where c = 1, else cell c - 1 direction 1, 2 or 3;
// with side byte 1 or 2 the varying ranges a to max(b - 1, a), cell c - 1
// or c, direction 1-3 or 4-6; a volume (dimension 3, or a box flat in no
// direction) cells a to b - 1, direction 0.
void cfxcells(const hxint box[6], int dim, int side, hxint cells[6], hxint& dir);

// The orientation codes of side d's i, j and k directions in a pair of
// block-boundary patches (d, e) whose corners matched under d.order: for
// d's normal direction e's normal direction (1 i, 2 j, 3 k), 3 more when
// both faces are first faces or both last ones; for d's in-face
// directions e's in-face directions as the ordering turns them, 3 more
// where they run the opposite way. Zeros unless both are faces.
void cfxglueorient(const Patch& d, const Patch& e, hxint codes[3]);

// One node of the copy that makes two glued faces coincide: the index (i,
// j, k) of partner e's node, which takes the coordinates of d's node.
struct Gluecopy {
  hxint from[3] = {}, to[3] = {};
};
// The copy of d's face onto e's under d.order, every node of d's face once;
// none when the faces' extents do not fit the ordering or one is not a face.
std::vector<Gluecopy> cfxgluecopy(const Patch& d, const Patch& e);

// The writer of code 29.
void cfx4write(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
