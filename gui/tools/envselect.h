// The objects a tool may name by number: whether a 3D curve, a surface, a
// surface patch (edge), a part or a block boundary can be selected, the
// selection of one of them, and the global numbering of the surface
// patches over the shown surfaces (the numbers the selection holds for
// surface edges).
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// Statuses of the tests: valid, not defined (or out of range), defined but
// not displayed.
namespace objstatus {
inline constexpr hxint valid = 0, undefined = 1, hidden = 2;
}

// The patches of surface s: one per boundary list of a masked patch or a
// facet surface, 4 for any other surface.
hxint srfpatchcount(hxint s);
// The points of patch (edge) q of surface s from its first to its last: a
// grid's side q (1 to 4), a masked patch's or facet surface's boundary list
// q; false (pts empty) for an edge it does not have.
bool srfedgepoints(hxint s, hxint q, std::vector<Vec3>& pts);
// The global number g of patch q of surface s: the patches of the defined
// and displayed surfaces before s (those with data in array 46, and the
// composites), plus q. Status 0 with g; 1 (g 0) for a surface out of range,
// undefined or composite, without data in array 46, a patch number below 1 or past its
// count, or a number past what a selection holds; 2 for a surface defined
// but not displayed with the patch within its count.
void srfpatchbase(hxint s, hxint q, hxint& g, hxint& status);
// The surface and local patch of global number n, for non-decreasing n
// after a rewind (n = 0); surface and patch 0 when no surface holds n (the
// walk is then exhausted until the next rewind).
void srfpatchnext(hxint n, hxint& surface, hxint& patch);

// Whether object n can be selected (status as objstatus::).
bool crvvalid(hxint n, hxint& status);
// A composite surface needs each member defined and displayed (one of no
// members is valid).
bool srfvalid(hxint n, hxint& status);
// In the part phases part 0 is the current part; in the merge phase the
// number stands as given; no part is valid in another phase.
bool partvalid(hxint n, hxint& status);
// Block boundary n: defined when its record's first word is positive,
// valid when its form word ends in the digit 1.
bool bbvalid(hxint n, hxint& status);

// Selects object n of kind (selobj::; for a surface patch, patch of
// surface n): the picked label's highlight and the selection cleared, then
// the object selected and highlighted when valid (status 0); else the
// test's status and nothing selected. Another kind only draws the empty
// highlight (status 0).
void selectobj(hxint kind, hxint n, hxint patch, hxint& status);

// The per-run reset (the patch walk).
void envselectreset();

}  // namespace hx
