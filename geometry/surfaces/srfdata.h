// The point data of a surface as the curve commands and the edge
// attachments read them: the grid of a gridded surface (and the picture grid
// of an analytic surface that keeps one), the points and boundary lists of
// a masked patch, the nodes, facets and boundary chains of a facet surface.
// All live in work array 46 from the data offset of the surface's entry
// (srfword::offset):
//   grid: data words 1, 2 nu and nv (reals); point k = i + nu (j - 1) at
//         word 40 + k (x), 40 + N + k (y), 40 + 2N + k (z), N = nu nv;
//   masked patch (types 15, 27, 28, 62): the grid as above, then the m
//         extra points (data word 21: m; N = nu nv + m); data word 23 the
//         array-46 offset b of its boundary lists (an integer);
//   facet (types 24, 61): data word 1 the facet count f, 9 the node count
//         N, 10 the array-46 offset a of the node block (an integer); facet
//         i at data words 40 + 4(i - 1) + 1..4 (integers); the boundary chains from
//         data word N + 4f + W + 45, W the integer at data word 4f + N + 41.
// A boundary list is a count c followed by c point numbers (integer words); a count below 1
// ends the lists (a masked patch's number q names its extra point q).
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

enum class Srfkind {
  undefined,  // no surface of that number, or type below 1
  noedges,    // the analytic types without a grid: 1, 4, 9, 10, 11, 12
  grid,
  masked,
  facet,
};

// The kind of a type code (for a defined surface).
Srfkind srfkindof(hxint type);

// A surface's point data.
struct Srfdata {
  Srfkind kind = Srfkind::undefined;
  hxint type = 0;
  bool hasdata = false;  // data offset and counts lie within array 46
  hxint nu = 0, nv = 0;  // grid and masked patch
  hxint nextra = 0;      // masked patch: extra points
  hxint nfacets = 0;     // facet
  hxint npts = 0;        // N
  hxint xbase = 0;       // x of point k at array-46 word xbase + k
  hxint bndat = 0;       // array-46 word of the first boundary count (0: none)
  hxint facetat = 0;     // facet: array-46 word before the first facet's first node

  Vec3 point(hxint k) const;  // point k, 1..npts
  // Grid point (i, j).
  Vec3 gridpt(hxint i, hxint j) const { return point(i + nu * (j - 1)); }
  // Node number of corner c (1..4) of facet f (1..nfacets).
  hxint facetnode(hxint f, hxint c) const;
};

// The data of surface s (1..nsurf); kind undefined otherwise.
Srfdata srfdataof(hxint s);

// The point numbers of boundary list e (1, 2, ...) of a masked patch or facet
// surface, in list order (masked patches' extra points mapped to nu nv + q);
// false when the lists end before list e.
bool srfboundary(const Srfdata& d, hxint e, std::vector<hxint>& pts);

// The points of side e (1..4) of a grid: 1 (1..nu, 1), 2 (nu, 1..nv),
// 3 (1..nu, nv), 4 (1, 1..nv), in increasing index order, x, y, z
// interleaved.
std::vector<double> srfgridside(const Srfdata& d, hxint e);

// p moved to the nearest point of edge e of surface s (a grid's side 1..4,
// a masked patch's or facet surface's boundary list e); false (p as it was)
// for a surface or an edge it does not have. dist receives the distance.
bool srfedgeproj(hxint s, hxint e, Vec3& p, double& dist);

}  // namespace hx
