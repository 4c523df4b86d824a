// Trimmed IGES surfaces: an IGES NURBS surface, another IGES surface or an
// IGES plane cut by its trimming curves (an entity 144), or a plane bounded
// by its own curve, becomes a masked patch surface (types 27, 28 and 15):
// the surface sampled on a grid over the outer loop's extent (widened by 1%
// and kept within the surface's parameter range), the grid cells inside the
// trimmed region switched on, the band between them and the loops covered
// with triangles on the surface (geometry/trimming/bandmesh), one masked
// patch block a placement with its two bucket grids, the boundary runs and the grid
// parameters behind them, so that the projection refines onto the exact
// surface.
//
// The loops of NURBS and other surfaces lose the little loops that their
// curves make at corners (bndunloop2d) before they are triangulated.
//
// The parameter-space curves of another IGES surface refer to a domain that
// the surface's entity type and the options "proe", "catia" and "unigraf"
// choose (the entity's domain words, or 0..1 in a direction); they are
// mapped from it into the surface's parameters.
//
// The trimming curves are taken from the surface's parameter space, or from
// model space (in the surface's own frame, a closed curve projected onto the
// surface into a loop).
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "geometry/iges/igesplanes.h"
#include "geometry/iges/trimtri.h"
#include "geometry/surfaces/gridrec.h"
#include "geometry/surfaces/sdcommand.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

// The status of the trimmed builders: 0 built; 1 nothing built, reported;
// 2 the trimmed surface cannot be resolved; 3 a trimming curve is wrong or
// its extent empty; 4 the trimming needs more work space than "ltrim"
// allows; 5 an inner loop is not strictly inside the outer loop's extent,
// or the loops do not cut the surface; 6 the surface cannot be sampled
// within the work limits.
inline constexpr hxint trimbuilt = 0, trimreported = 1, trimunresolved = 2, trimbadcurve = 3,
                       trimnospace = 4, trimnotinside = 5, trimtoosmall = 6;

// A trimmed surface ready for its blocks: the sampled grid (the entity's
// transformation applied) and its grid parameters in the surface's own
// parameters, the triangulation of the trimmed domain over the grid, and
// its vertices on the surface.
struct Trimpatch {
  Gridpts grid;
  std::vector<double> pu, pv;
  Trimmesh mesh;
  std::vector<Vec3> vert;
};

// Writes one masked patch block for each placement (12 words each: t1, t2,
// t3, a11 .. a33 by rows): the first is left in d (type, its block), the
// further ones are defined with type type from number first on (0: each
// at the number after the table). kind and entry name the IGES table
// entry, whose other instances the further placements refer to.
void maskpatchbuild(const Trimpatch& t, const std::vector<double>& places, hxint type, hxint kind,
                    hxint entry, hxint first, Srfdef& d);

// The cell mask and the fill triangles of the masked patch block after pos
// (its vertices and boundary runs not read): cell (i0, j0) at
// (nj - 1) i0 + j0, the triangles' vertices counted after the grid's points.
Trimmesh maskcellsof(hxint pos);

// A copy of the masked patch block after pos with its ni nj + f points
// replaced by pts (grid points first, then the triangle vertices), appended
// to array 46: the cell mask, the triangles, the boundary runs, the grid
// parameters and the placement words kept, the box, the bucket grids, the
// largest cell diagonal and the longest triangle edge taken anew; its
// position.
hxint maskblockmoved(hxint pos, const std::vector<Vec3>& pts);

// The loops of a trimmed IGES NURBS (kind igesnurbs) or other IGES surface
// (igessurf) entry k from its parameter-space curves (model: a loop with a
// model-space curve takes that one), the triangulation and the vertices:
// status as above (trimbuilt with t filled); a model-space curve that is not
// closed gives trimunresolved.
[[nodiscard]] hxint igestrimpatch(hxint kind, hxint k, bool model, Trimpatch& t);

// The trimmed surface of entry k placed by xf (t1, t2, t3, a11 .. a33 by
// rows), its placements as copy says (igesplaces): types 27 (nrbtrimdef)
// and 28 (srftrimdef), the first placement in d and e. Status as above.
[[nodiscard]] hxint nrbtrimdef(hxint k, const double xf[12], bool model, hxint copy, Srfdef& d, Srfentry& e);
[[nodiscard]] hxint srftrimdef(hxint k, const double xf[12], bool model, hxint copy, Srfdef& d, Srfentry& e);

// The bounded or trimmed IGES plane of entry e placed by block (words 1-3
// an origin, 4-12 a matrix by columns), its placements as copy says (-1
// the block alone, 0 or less all of them, k > 0 placement k): type 15, the
// first placement in d and rec. A loop that crosses itself is cleaned of
// its little cusp loops (bndcross2d), the outer one after " warning -
// trimming curves crosses itself near cusp of bounded plane " with e.
// Status 0; 1 nothing built; 2 after the warning of a trimming that
// failed, when the whole plane takes its place.
[[nodiscard]] hxint plntrimdef(hxint e, const Igesblock& block, hxint copy, Srfdef& d, Srfentry& rec);

// The instance j of the entity of table entry n of a kind: the first entry
// with the same directory pointer and placement number j, -1 when none.
hxint igesinstfind(hxint n, hxint kind, hxint j);
// The placements of an entity that a builder makes, by copy: every one,
// the further ones after the table (igesplacesall: "sd") or at numbers
// reserved after the definitions of the entities numbered from the first
// surface number given (igesplacesnumbered: "iges"); or placement k alone
// (k > 0: the ranges, one definition an entry).
inline constexpr hxint igesplacesall = -2, igesplacesnumbered = 0;
// The placements of entry k of a kind by the given origin and matrix (by
// rows), 12 words each, as copy says; false (none) when the entity has no
// placement copy.
bool igesplaces(hxint k, hxint kind, const double origin[3], const double rows[9], hxint copy,
                std::vector<double>& places);
// The number of placement 2 of an entity of count placements made as copy
// says: reserved (igesnumres) for igesplacesnumbered, else 0.
hxint igesplacefirst(hxint count, hxint copy);
// Placement j >= 2 of entry n of a kind stored as surface first + j - 2
// (first 0: nsurf + 1): its type, its block after array-46 position pos,
// the entry of copy j and the base entry n.
void igesplacedefine(hxint n, hxint kind, hxint j, hxint type, hxint pos, hxint first);

// The work sizes of the NURBS evaluations recorded for the blocks built so
// far (at most 50, the largest kept): what the evaluation work space must
// hold.
struct Nrbsizes {
  std::vector<hxint> size;
};
const Nrbsizes& nrbsizetab();
// Records the size of a NURBS of nu x nv control points and orders ku, kv
// once for a block: appended while fewer than 50 are kept, else replacing
// the smallest when that is smaller.
void nrbsizeadd(hxint nu, hxint nv, hxint ku, hxint kv, bool rational);
void nrbsizereset();

}  // namespace hx
