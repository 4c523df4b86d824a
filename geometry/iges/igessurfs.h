// IGES NURBS surfaces and other IGES surfaces as grid surfaces: "sd n
// nurbs k" and "sd n igess k" refine entry k of the NURBS or the other IGES
// surface table into a structured grid of points, apply the entity's own
// IGES transformation (NURBS) and, for each placement of the entity, the
// placement composed with the transformation of the command, and store one
// grid block a placement with its bucket grid and the grid parameters, so
// that the projection refines onto the exact surface. The first placement
// is the surface being defined (type 16 for a NURBS surface, 18 for another
// surface; 29 + c and 44 + c when boundary lines of the grid collapse to
// points, c the collapsed-edge class); further ones take the numbers after
// the table.
//
// A trimmed entity (entity 144) becomes a trimmed surface (geometry/
// trimsurf); when its trimming fails, the untrimmed surface after a
// warning. The entries come from the entity tables that the IGES reader
// (igesfile) fills, through geometry/iges/igesviews.
#pragma once

#include "core/types.h"
#include "core/vec3.h"
#include "geometry/iges/igessrfproj.h"
#include "geometry/surfaces/bspsurf.h"
#include "geometry/surfaces/gridrec.h"
#include "geometry/surfaces/sdcommand.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

// One grid of igessrfproj over win from a start of nu x nv lines, points
// moved by d, into g (its points i fastest) and its lines' parameters: the
// sampler's status.
[[nodiscard]] hxint igessrfsample(hxint mode, hxint surface, const Igessrfpt& eval, double d, const double win[4],
                                  double tol, hxint nu, hxint nv, Bspgrid& g);
// The sampling grid of a surface (igessrfproj: mode, surface and eval as
// there, no offset) over the window win (u0, u1, v0, v1) from 3 x 3 lines,
// with tol, then with ten times the tolerance of the try before, at most
// tries times, until one gives status 0: the tries made, g the grid (its
// points i fastest) and its lines' parameters; 0 when none did.
[[nodiscard]] hxint igessrfretry(hxint mode, hxint surface, const Igessrfpt& eval, const double win[4], double tol,
                                 hxint tries, Bspgrid& g);

// "sd n nurbs k" (kind igesnurbs) and "sd n igess k" (kind igessurf), k
// within the table: the transformation read, the blocks built. Status 0
// with d and e filled for surface n; 1 after a message (an entry without
// data, a refinement that gives up); 2 the input ended.
[[nodiscard]] hxint igessrfone(hxint kind, hxint k, Srfdef& d, Srfentry& e);

// The range creator of "nurbsd", "igessd" and "iges": entries
// first..last of a kind as the surfaces numbered from n on, placed by xf
// (t1, t2, t3, a11 .. a33 by rows); copyflag 0 passes over the further
// copies of an entity, which its builder makes at the numbers reserved for
// them (igesnumres), copyflag 1 makes each entry its own placement alone; an
// entry that fails says so in a warning and keeps its number free, as does
// an untrimmed entity that belongs to another one (silently); found 1
// when a redefined surface is referred to by a recorded part command.
void igessrfsd(hxint kind, const double xf[12], hxint n, hxint first, hxint last, hxint copyflag,
               hxint display, hxint& found);

// The words of surface data that the registered IGES binary cache files
// hold for the NURBS entries (igesnrbwords) or the other IGES surface
// entries (igessrfwords) first..last, so that a range can make room for
// them at once: over the distinct entities of the range, the data length of
// the copy that the entry names (the first for a trimmed entity) under the
// entity's identity (its numeric key in files older than 2.1.0); an entity
// that belongs to another one, has no identity or is not in the files adds
// nothing.
hxint igesnrbwords(hxint first, hxint last);
hxint igessrfwords(hxint first, hxint last);

// The grid of IGES NURBS (kind igesnurbs) or other surface (igessurf) entry
// k over the parameter window u0, u1, v0, v1 (its whole range when null),
// NURBS points in the entity's transformation, grid parameters in the
// surface's own. Status 0; 1 the entry has no data (said); 6 the sampling
// gave up (said unless quiet).
[[nodiscard]] hxint igesgridof(hxint kind, hxint k, const double* window, Bspgrid& g, bool quiet);

// The per-run reset of the remembered refinement sizes.
void igessurfsreset();

}  // namespace hx
