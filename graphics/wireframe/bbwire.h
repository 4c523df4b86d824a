// The regions of the open part that its block-boundary interfaces tie, in
// the part's wire frame: a face region as its cells (only its outline with
// the block-boundary-interiors switch 1), a line region as its edge
// segments, a node region as a hexagon marker of the token scale. Every
// point is read from the part's model coordinates (a cylindrical or
// spherical part's converted first, as its own lines are), moved by the record's transformation M p + t and
// projected on its own; a cell or segment with a point behind the depth cut
// is left out, and a region with an entity that is not present is not
// drawn at all.
#pragma once

#include <functional>

#include "core/types.h"
#include "graphics/view/scenebox.h"

namespace hx {

// The transformation of a record: a point p is drawn at M p + t (M by rows).
struct Bbxform {
  double t[3] = {0.0, 0.0, 0.0};
  double m[9] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
};

// The transformation of a record's translation and matrix words.
Bbxform bbxformof(const double t[3], const double m[9]);

// reg: i1, j1, k1, i2, j2, k2 in reduced indices, in either order.
void drwbbface(const Partgrid& g, const Bbxform& f, const hxint reg[6], hxint interiors);
void drwbbedge(const Partgrid& g, const Bbxform& f, const hxint reg[6]);
void drwbbnode(const Partgrid& g, const Bbxform& f, const hxint reg[6]);
// The walks the pictures and the fast sketch draw a region by: a region's
// point moved (model), projected (window x, y, view depth) and whether it
// lies before the depth cut; the cells of a face region (f(corners, border), border[k] whether
// side k to k + 1 lies on the region's outline), the segments of a line
// region, the point of a node region (false when it is not drawn). A region
// with an entity that is not present gives nothing.
struct Regionpt {
  double x = 0.0, y = 0.0, z = 0.0;
  bool front = false;
  double model[3] = {0.0, 0.0, 0.0};  // the moved point before its projection
};
void forregioncells(const Partgrid& g, const Bbxform& f, const hxint reg[6],
                    const std::function<void(const Regionpt q[4], const bool border[4])>& cell);
void forregionsegs(const Partgrid& g, const Bbxform& f, const hxint reg[6],
                   const std::function<void(const Regionpt& a, const Regionpt& b)>& segment);
bool regionnode(const Partgrid& g, const Bbxform& f, const hxint reg[6], Regionpt& q);
// The dimension of a region: its directions with an extent (0 a node, 1 a
// line, 2 a face, 3 a volume), whichever order its corners come in.
hxint bbregiondim(const hxint reg[6]);
// Every entity of a node, line or face region present in the part (a
// volume region: false).
bool bbregionpresent(const hxint reg[6]);
// The first sides of the part's interfaces whose interface is shown, each
// by its dimension in pen colour 5; pen colour 7 after them.
void drwbbregions(const Partgrid& g);

}  // namespace hx
