// The depth under the picture centre: each member projects one kind of
// displayed surface, finds the faces that cover the window point (0.5, 0.5),
// interpolates each one's depth there and widens a depth range by it, so
// that a view change can move the view centre along the line of sight to
// what lies under the picture centre. The members with a tolerance also ask
// that the face come within t of a reference point (the projected centre of
// the scene box): t = 0.7 (0.5 for surfaces) times the zoom factor while
// the view scale is positive, else no limit.
#pragma once

#include <cstdint>

#include "core/realarr.h"
#include "core/types.h"
#include "graphics/view/projscene.h"
#include "graphics/view/scenebox.h"
#include "graphics/view/zrange.h"

namespace hx {

// The depth at the picture centre of one quadrilateral (a triangle with its
// third corner repeated); false when the centre is not inside it.
bool quadcentredepth(const double x[4], const double y[4], const double z[4], double& depth);
// One quadrilateral: a depth found lowers zmin always and raises zmax only
// when it is not above the far-depth mark.
void zcfacet(const double x[4], const double y[4], const double z[4], Zrange& r);

// The present faces of the open part (bit clear in the face map of their
// direction) over the reduced-index projected nodes: min(far-depth mark,
// the middle of the range) when a face covers the centre, else -3.16e18.
double zrpartfmask(Realarr x, Realarr y, Realarr z, const std::int64_t* facemaps,
                   hxint facestride);
// Every element face of the same faces at node-step spacing over the
// full-index projected arrays, with the tolerance.
void zrpartfaces2(const Partgrid& g, Realarr x, Realarr y, Realarr z, const std::int64_t* facemaps,
                  hxint facestride, const double ref[3], double zoom, Zrange& r);
// The 4-node entries of the 3D and 2D linear display lists whose material
// and part are shown, with the tolerance.
void zrmesh(const Shownnodes& s, const Projpts& p, const double ref[3], double zoom, Zrange& r);
// The shown defined surfaces whose stored box passes the tests, by the
// candidates of their picture points, with the tolerance.
void zrsurfaces(const double ref[3], double zoom, double angle, Zrange& r);

}  // namespace hx
