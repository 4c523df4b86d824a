// A surface handed to the quadrilateral mesher as polygon surfaces, one for
// each member, before the mesher fills a region bounded by an outline on
// it (srftopolys): the members of a composite checked to be one smoothly
// joined set, each with the sense of its normal; the outline turned to run
// counterclockwise about the surface normal at a point inside it (about the
// caller's normal where the point cannot be put on the surface); the facet
// size the resampled members aim at; and each member's polygons by its
// type.
//
// The call leaves the outline in work array 228 (latcurve): the x of its p
// points, then their y, then their z; behind them the member surface
// numbers and their senses (+1 or -1), one word each.
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "geometry/iges/igessurfs.h"
#include "geometry/surfaces/gridrec.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// Surface `surface` (its members when composite) as polygon surfaces
// appended to psurfs; point a point of the surface inside the region,
// tolfactor the surface tolerance factor (the geometry tolerance), outline
// the closed outline (empty: none). reversed 1 when the outline was turned
// round in place. fallback the normal the outline turns about where the
// point cannot be put on the surface (zero: the outline is left as it is
// there). Status 0; 1 when a member of a composite is not joined to the
// others (each such member said), and nothing built. An outline on both
// nappes of a cone member, or one that winds round its axis (holding its
// apex), is said, and status 0 with nothing built. cells > 0 asks for a
// finer net: the facet size at most the outline's length over cells
// (polyfacetsize). With sized given, it is set to the facet size the
// polygons were laid at, 0 when no member's polygons follow it (those
// stored when the surface was defined, the facets of a facet surface).
[[nodiscard]] hxint srftopolys(hxint surface, Vec3 point, double tolfactor, std::vector<Vec3>& outline,
                               hxint& reversed, Qmpsurflist& psurfs, Vec3 fallback = {}, hxint cells = 0,
                               double* sized = nullptr);

// The facet size a resampled member aims at: the larger of the mean
// segment of the closed outline (p points of x, y, z) and twice the root of
// 0.001 times the largest extent of the box lo..hi times the length of the
// other two; the box term alone without an outline. With cells > 0 and an
// outline, at most the outline's length over cells.
double polyfacetsize(const double* x, const double* y, const double* z, hxint p, const double lo[3],
                     const double hi[3], hxint cells = 0);

// The tries of the sampling of a surface into a net: the tolerance starts
// at 1e-4 times the factor and grows tenfold a try.
inline constexpr hxint srfsampletries = 4;
// A surface (mode, surface and eval as igessrfproj takes them) sampled
// over [0, 1]^2 into g with the tolerances of the tries in turn, until one
// succeeds: the tries made; 0 with g empty when none did.
hxint srfsample(hxint mode, hxint surface, const Igessrfpt& eval, double tolfactor, Gridpts& g);

}  // namespace hx
