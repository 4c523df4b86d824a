// Screen extents of displayed entities: one member per kind of entity, each
// widening the smallest and largest window x and y by the projected points
// of its entities, for the re-centring of a picture on what it shows. There
// is no window test; a point counts when its depth lies below the far-depth
// mark unless a member names another limit.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/realarr.h"
#include "core/types.h"
#include "graphics/view/projscene.h"
#include "graphics/view/scenebox.h"
#include "graphics/view/zrange.h"

namespace hx {

struct Scrext {
  Zrange x, y;  // unset until widened
  bool empty() const { return x.empty(); }
};

// The SPH-particle and discrete-element condition nodes, chosen as for
// zrcondnodes.
void scrextcond(bool sph, bool dem, const Projpts& p, Scrext& e);
// The first-order display elements (4 nodes, 2 for 1D), per node.
void scrextelems1(const Shownnodes& s, const Projpts& p, Scrext& e);
// The same moved by their explode vectors and projected; both display flags
// exactly 1.
void scrextxpl1(const Shownnodes& s, Realarr x, Realarr y, Realarr z, double factor, double angle,
                double zoom, Scrext& e);
// The second-order ones moved and projected: a face by its 8 nodes and its
// centre, a 1D element by its 3 nodes.
void scrextxpl2(const Shownnodes& s, Realarr x, Realarr y, Realarr z, double factor, double angle,
                double zoom, Scrext& e);
// The packed face list (all three sections), through the renumbering table
// and with node numbers used directly.
void scrextfacelists(const std::int64_t* faces, hxint n4, hxint n8, hxint n9, const Projpts& p,
                     Scrext& e);
void scrextfacelist2(const std::int64_t* faces, hxint n4, hxint n8, hxint n9, const Projpts& p,
                     Scrext& e);
void scrextnodelist(const std::int64_t* nodes, hxint n, const Projpts& p, Scrext& e);
void scrextfaceset(std::string_view name8, const Projpts& p, Scrext& e);
// The second-order elements of the projected arrays: a face's centre the
// centre node, or the combination of the projected values.
void scrextelems2(const Shownnodes& s, const Projpts& p, Scrext& e);
void scrextent(hxint n, const double* x, const double* y, const double* d, Scrext& e);
void scrextent3(hxint n, const double* t, Scrext& e);
// A present region's nodes projected without perspective; below the slice
// depth.
void scrextregion(const Partgrid& g, const hxint reg[6], const double m[9], const double t[3],
                  double zoom, Scrext& e);
// A projected grid (first index fastest), or only the index range of the
// saved view (four bounds, rounded) when one is given.
void scrextgridwin(hxint m, hxint n, const double* x, const double* y, const double* d,
                   const double* range, Scrext& e);
// The cells of a grid whose bit is set in the cell map, then the extra
// triangles, per point.
void scrextentgrid(hxint m, hxint n, const double* x, const double* y, const double* d,
                   const std::int64_t* cellmap, const std::int64_t* tris, hxint ntri, Scrext& e);
// The part picture's faces (bit clear in their map; with node step 2 and
// the quadratic kind 2 the face-centre positions left out) and edges (bit
// set) over the full-index projected arrays; also their depth range.
void scrextpart(const Partgrid& g, const std::int64_t* facemaps, hxint facestride,
                const std::int64_t* edgemaps, hxint edgestride, Realarr px, Realarr py,
                Realarr pz, hxint quadkind, Scrext& e, Zrange& depth);
// The plate picture in its i-j plane at node-step spacing, no depth limit.
void scrextplate(const Partgrid& g, const std::int64_t* facemap, const std::int64_t* edgemaps,
                 hxint edgestride, Realarr px, Realarr py, Scrext& e);
// The outline chains of the shown parts projected without perspective, and
// mapped flat with pic2scr.
void scrextoutlines(const std::int64_t* list, Realarr x, Realarr y, Realarr z, double zoom,
                    Scrext& e);
void scrextoutlines2(const std::int64_t* list, Realarr x, Realarr y, double zoom, Scrext& e);

}  // namespace hx
