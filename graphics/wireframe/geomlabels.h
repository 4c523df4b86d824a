// The labels of the geometry in the draw pictures of both phases: the
// defined surfaces (a label near the middle of each shown surface, the
// composites in free places), the addresses of their points, their edge and
// outline loop numbers; the numbers of the 3D curves and of their points;
// the block-boundary interface numbers. Each clears the label maps, writes
// its title when the title switch is on, projects what it needs into work
// array 47 and registers every label for picking before drawing it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/types.h"
#include "graphics/wireframe/srfproj.h"

namespace hx {

// The label of surface s: its name up to the first blank when it has one,
// else its number.
std::string srflabel(hxint s);
// The 16 characters of the name of surface s as stored (empty when it has
// none).
std::string srfname(hxint s);

void drawsrf(bool title);
void drawsrfpts(bool title);
void drawsrfedge(bool title);
void drawcrv3d(bool title);
void drawcrvpts(bool title);
void drawbb(bool title);

// What the label drawers of the draw and the "display" pictures share.
// The facet (24, 61) and masked patch (15, 27, 28, 62) types.
bool srffaceted(hxint type);
bool srfmaskedtype(hxint type);
// A shown surface with display data (composites have none).
bool srflabelled(hxint s);
// Every member of composite s is defined and shown.
bool membersshown(hxint s);
// The middle-out order 0, +1, -1, +2, -2, ... about c within 0..n-1: the
// k-th index, or n when the walk is over (an index below 0 gives -1).
hxint middleout(hxint c, hxint n, hxint k);
// The search of a grid point from the middle outwards, rows j0, j0 + 1,
// j0 - 1, ..., in each row the columns likewise: the first (i, j), 0-based,
// that ok takes; false when none does.
bool middlesearch(hxint m, hxint n, const std::function<bool(hxint i, hxint j)>& ok);

// A surface's projected points and what its labels need of its data: the
// grid size (facets: their count and the point count), the points
// projected, the extra triangles and the cell mask of a masked patch.
struct Srfshape {
  hxint type = 0;
  Srfdata d;
  hxint m = 0, n = 0;
  hxint t = 0;
  hxint ntri = 0;
  const std::int64_t* mask = nullptr;
  std::vector<double> x, y, z;  // window x, y, depth of point 1.. at 0..
  bool ok = false;

  bool has(hxint p) const { return p >= 1 && p <= t; }
  // Whether one of the cells touching grid point (i, j) (0-based) is on.
  bool touched(hxint i, hxint j) const;
};
Srfshape srfshape(hxint s);
// The mean of points of a shape (window x, y, depth); false when one is
// outside it.
bool srfcentre(const Srfshape& h, const hxint* pts, int k, double& x, double& y, double& z);
// The search of a surface's label point: a facet surface's facet centres
// in order; a grid's points from the middle outwards (a masked patch's
// only where a cell about the point is on), then a masked patch's extra
// triangles' centres. True at the first that gridpoint or centroid takes.
bool srflabelsearch(const Srfshape& h, const std::function<bool(hxint i, hxint j)>& gridpoint,
                    const std::function<bool(const hxint* pts, int k)>& centroid);
// The points of the shown surfaces in three passes (corners, then the other
// boundary points, then the inner points; a masked patch's extra triangle
// vertices in every pass, a facet surface's vertices in the third):
// f(shape, "name.", point, first index, second index). A grid point of the
// masked types 27, 28, 62 (and 15 with cells15) only where a cell about it
// is on.
void forsrfpoints(bool cells15,
                  const std::function<void(const Srfshape& h, const std::string& head, hxint p, hxint a, hxint b)>& f);
// Facet q's points and their count (3 when the last two agree).
void srffacetpoints(const Srfshape& h, hxint q, hxint p[4], int& k);
// Point v (1..3) of extra triangle e of a masked patch.
hxint srftripoint(const Srfshape& h, hxint e, hxint v);
// The boundary edge lists of a facet or masked patch surface: f(edge,
// points) with the edge's number and its point numbers in order.
void forsrfedgelists(const Srfshape& h, const std::function<void(hxint edge, const std::vector<hxint>& points)>& f);
// Point a (1..) along side edge (1 j = 0, 2 i = m - 1, 3 j = n - 1, 4 i = 0)
// of a grid.
hxint srfsidepoint(const Srfshape& h, hxint edge, hxint a);
// The shown block-boundary interfaces whose positive type code ends in 1,
// with their nu x nv grid of points projected: f(number, points, nu, nv).
void forbbgrids(const std::function<void(hxint b, const Srfscratch& sc, hxint m, hxint n)>& f);
// The projected points of shown 3D curve k (window x, y, depth triples;
// empty when it is not shown).
std::vector<double> curvepoints(hxint k);

}  // namespace hx
