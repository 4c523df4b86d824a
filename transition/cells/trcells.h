// The element creation that every transition generator shares: the corner
// table of the current cell and its face rule (trcellset), one new
// transition node at fractional index coordinates (trnewnode), one 8-node
// transition brick (trwrbrick) and one boundary face of a transition
// element (trwrface), each with its record in the transition files.
#pragma once

#include "core/types.h"
#include "transition/driver/trdriver.h"

namespace hx {

// The corner table of the current cell: words 1 to 8 the corner nodes (the
// generators of patterns fill all 27).
struct Trcorntab {
  hxint w[27] = {};
};
const Trcorntab& trcorntab();
// Words 1..n of the corner table.
void trcorntabset(const hxint* words, int n);

// The cell's corners c[0..7] into the corner table, and face the number
// (1 to 6) of the cell face that holds the quadrilateral q (cyclic order):
// found from corner 1's node and the node diagonally opposite it, or when
// that names no face from corner 7's; 0 when neither names one.
void trcellset(const hxint c[8], const hxint q[4], hxint& face);
// The same rule on the corners c without touching the corner table.
void trfaceorient(const hxint c[8], const hxint q[4], hxint& face);

// The position class of index coordinate x against the bounds b1, b2: 1
// within 0.01 of b1, else 3 within 0.01 of b2, else 2.
int trposclass(double x, hxint b1, hxint b2);

// The point p of a transition at index coordinates f onto the surfaces
// attached there ("prtrnd"), but a point on the face of the side being
// joined stays where it is: that face is the master's, as the part's own
// nodes there are, which no projection of the part moves; moved, it left
// the layer's face beside the master's, unmatched.
void trproject(const double f[3], double p[3]);

// A new transition node at (x, y, z), index coordinates f, unless word
// already holds one: projected as trproject says, numbered,
// paged with the code table's entry of its classes against bounds, and
// recorded on unit 89 with box, the bound it lies on taken for both words
// of a direction. created 1 when made.
void trnewnode(const Trcontext& ctx, const hxint box[6], hxint& count89, hxint& word, hxint& created,
               double& x, double& y, double& z, const double f[3], const hxint code[27],
               const hxint bounds[6]);

// One 8-node transition brick of corners c (element corner order),
// material, block box: counted (its number the new brick count, returned),
// stored in the brick file (corner layers exchanged and the first two face
// flags with them when the transformations reflect) with its face mask from
// the six flags (faces 1-4, 5-8, 1-2-6-5, 3-4-8-7, 1-4-8-5, 2-3-7-6), and
// recorded on unit 87 with the centre's and corners' index coordinates
// (frac: eight i, eight j, eight k) and the centroid.
hxint trwrbrick(const hxint c[8], hxint mat, const hxint box[6], hxint& count87, const double centre[3],
                const double frac[24], const double centroid[3], const hxint flags[6]);

// One 4-node transition shell of corners nodes with points x, y, z: its
// material the block's, remapped as a shell of direction remapdir (1-3)
// when the part remaps; reversed (stored 1, 4, 3, 2) when its orientation
// differs from refsign: its own sign ownsign, or with a shell-normal record
// found, the negated one for mode 2 and else the test of the corners
// against the record's point; the block's thicknesses, with the surface
// item of its thickness kept for the end of the part. Its number (the new
// shell count); mat the material it was given.
hxint trwrshell(const Trcontext& ctx, const hxint blk[3], hxint refsign, hxint remapdir, hxint found, hxint item,
                hxint mode, const double point[3], hxint ownsign, const hxint nodes[4], const double x[4],
                const double y[4], const double z[4], hxint& mat);

// One boundary face on unit 88: box, the four nodes with their points p,
// element elem and face number face. For a brick (elem > 0) the nodes are
// written as face `face` (6 for a number outside 1-5) of the corner table
// orders them, each with the point handed over with it, found from where
// the face's first two nodes stand in the handed-over cycle; otherwise as
// handed over. False, with an internal error and no record, when the nodes
// handed over for a brick are not its face's four, each once.
bool trwrface(const hxint box[6], const hxint nodes[4], const double p[4][3], hxint elem, hxint face,
              hxint& count88);

}  // namespace hx
