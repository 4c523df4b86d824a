// The face transitions of the first group over one window of a
// transitional face, 3 by 3 and 3 by 2: the blend sets between the fine
// face F and the coarse face K, then 13 bricks to each coarse cell (3 by 3)
// or 18 to each pattern unit of one coarse cell by a pair (3 by 2) of the
// window whose index centroid falls into the window box, their new corner
// nodes, the faces of each that lie on the zone's boundary, and the node
// numbers kept for the transition's other windows. The nodes, cell faces, face records and bricks go through the
// services the caller hands over (the transitions' shared element layer).
#pragma once

#include <functional>

#include "core/types.h"
#include "transition/driver/trdriver.h"
#include "transition/facegen/trblend.h"
#include "transition/facegen/trfgtables.h"
#include "transition/facegen/trfgwindow.h"
#include "transition/facegen/trwrface2.h"
#include "transition/layers/trlayers.h"

namespace hx {

// The four sets of a face transition.
struct Trfgsets {
  Trptset F, K, A, B;
};

// What a window of a face is built with. The face boxes identify
// the zone's faces in the transition face file; a coarse or fine box whose
// first word is 0 writes no such faces. Bounds b1 .. b4: the first and last
// fine index of the whole face in direction 1, then in direction 2.
struct Trfg1args {
  hxint fi1 = 1, fi2 = 1, fj1 = 1, fj2 = 1;  // the window, fine indices
  // The strip cell the window lies in, likewise (fi1, fi2, fj1, fj2 order;
  // all 0: the window), before the block's range clipped it: a point on
  // its sides, where the other group's cells meet it, is shared with them
  // by its index position, as one on the window's sides is.
  hxint cell[4] = {};
  hxint coarsebox[6] = {}, finebox[6] = {};
  hxint colbox[2][6] = {}, rowbox[2][6] = {};  // first and last column, first and last row
  hxint bounds[4] = {};
  hxint code = 1;        // the orientation code, 1-6
  hxint trnum = 0;       // the transition number
  double t = 0.5;        // the transition interpolation parameter
  hxint mat = 1;         // the part's material
  // The AUTODYN output: no bricks; the four node layers over the window,
  // the comment line of their index ranges and the border chains of F and K.
  bool nobricks = false;
  hxint region[6] = {};   // the zone in the part's index space: i1, j1, k1, i2, j2, k2
  hxint codetable[27] = {};  // the code words of new nodes by position class
  double orientsign = 1.0;   // the part's orientation sign
  Trlattice8 lattice = trstdlattice8;
  // The caller holds the sets from one call of the transition to the next
  // (a face walked cell by cell): nothing is taken from the keyed store or
  // kept in it; the caller does that once around the cells (trfg1take and
  // trfg1keep for the first group, trfg2take and trfg2keep for the second).
  bool held = false;
};

// The element layer a generator writes through.
struct Trfgservices {
  // A node for a point without one (word 0 or less): word, created and the
  // point's x, y, z (which a projection may move), at index coordinates f.
  std::function<void(hxint& word, hxint& created, double& x, double& y, double& z, const double f[3])> newnode;
  // The cell face (1-6) of the brick of element corners c that holds the
  // four nodes q; 0 when none does.
  std::function<hxint(const hxint c[8], const hxint q[4])> cellset;
  // A boundary face: box, its four nodes with their points, cell face f.
  std::function<void(const hxint box[6], const hxint nodes[4], const double p[4][3], hxint f)> wrface;
  // A brick of element corners c, material, index centroid, the corners'
  // index coordinates (eight i, eight j, eight k), centroid and face flags.
  std::function<void(const hxint c[8], hxint mat, const double centre[3], const double frac[24],
                     const double centroid[3], const hxint flags[6])>
      wrbrick;
  // The volume centroid of the brick of corners x, y, z (local order).
  std::function<void(const double x[8], const double y[8], const double z[8], double c[3])> centroid;
  // The material of the brick of corners x, y, z; unset: the part's.
  std::function<void(const double x[8], const double y[8], const double z[8], hxint& mat)> remap;
  // The border chains of the node grids of F and K appended for the
  // AUTODYN writer: the number of words appended.
  std::function<hxint(const Trptset& F, const Trptset& K)> edgechains;
  // The quadratic transitions: a boundary face of nine nodes handed over
  // with their points, face f of the cell of node table cell (false:
  // nothing written), and a 20- or 27-node brick of 29 words with its face
  // flags.
  std::function<bool(const hxint box[6], const Trface9& face, const Trcelltab& cell, hxint f)> wrface9;
  std::function<void(hxint rec[29], const hxint flags[6])> wrbrick20;
};

// The part build's element layer bound for a window of the transition
// block blkbox (reduced indices): new nodes numbered and recorded on unit
// 89 with the code table and region of a, cell faces by the corner table,
// faces on unit 88 carrying the number the brick takes (of the second kind
// for the quadratic bricks), bricks on the brick file and unit 87 (the
// quadratic ones on the 20-node brick file), the part's centroid and
// material remap; a's material
// and the element corner lattice taken from the part. The services refer
// to ctx, which must outlive them.
void trfgbind(const Trcontext& ctx, const hxint blkbox[6], Trfg1args& a, Trfgservices& svc);

// The window of a 3 by 3 face (A 2 (nk1 - 1) by nf2, B nk1 by 2 (nk2 - 1))
// and of a 3 by 2 face (A 2 (nk1 - 1) by nf2, B nk1 by 3 (nk2 - 1) / 2).
// Not done (nothing built or kept) for a wrong ratio, or with a message
// for sets, window or face bounds that do not fit the face, or a window
// box that cannot be taken; with node layers also when the order of the
// layers is undefined (a degenerate fine face) or a layer is refused.
// The first group's kept node words of transition trnum into the sets
// where they hold no node yet (a node the caller passed stays); without
// kept words of the sets' extents A and B start without nodes or created
// flags. And the sets' node words kept for the transition's next call.
void trfg1take(Trfgsets& s, hxint trnum);
void trfg1keep(const Trfgsets& s, hxint trnum);

[[nodiscard]] Trstatus trfg1a(Trfgsets& s, const Trfg1args& a, const Trfgservices& svc);
[[nodiscard]] Trstatus trfg1b(Trfgsets& s, const Trfg1args& a, const Trfgservices& svc);

}  // namespace hx
