// IGES planes (entity 108) as plane surfaces (type 20, read as the plane
// a x + b y + c z = d of type 19): "sd n igesp k" and the range creator of
// "igespd" (and of "iges" once IGES files are read). A plane placed by X =
// M x + T (its entity transformation, then each placement) keeps the
// equation n' . X = d' with n' = M^-T n and d' = d + n' . T, so that z = 0
// placed at (0, 0, 5) is z = 5.
//
// A bounded or trimmed plane becomes a trimmed plane surface (type 15,
// geometry/iges/trimsurf), the whole plane when its trimming fails. The planes'
// entity data are kept in their own table, which each IGES file read
// (igesfile) fills with the planes it brings (igesplanesload).
#pragma once

#include <map>
#include <vector>

#include "core/types.h"
#include "geometry/surfaces/sdcommand.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

// The entity data of a plane, by its directory entry number.
struct Igesplane {
  double a = 0.0, b = 0.0, c = 1.0, d = 0.0;  // a x + b y + c z = d in the entity's frame
  double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};  // its transformation, the matrix by columns
  double t[3] = {0.0, 0.0, 0.0};              // and the translation
  hxint dirword = 0;   // directory word 12, returned to the surface entry
  hxint owned = 0;     // directory word 13: not a surface of its own when not 0
  bool bounded = false, trimmed = false;
  // The numbers of the bounding curve (bounded) or of the outer and the
  // inner curves (trimmed) in the IGES curve table, in the plane's frame.
  std::vector<hxint> loops;
  hxint label = 0, subscript = 0;
};
namespace geometry {
inline std::map<hxint, Igesplane> igesplanes;  // the mutable instance: geometry/ only
}
void igesplanesreset();
// The entity data of plane entries first..last of the pointer table, from
// their parameter records (the equation, the placement, the bounding curve
// of a bounded plane), as "igesfile" brought them.
void igesplanesload(hxint first, hxint last);

// The placement block of the creators: words 1-3 an origin, 4-12 a matrix
// by columns (the rest unused).
struct Igesblock {
  double w[20] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
};

// One plane entry e as surface definitions: variant 0 reads the
// transformation (its block from the command line), another takes block;
// copy -1 the block as the only placement, 0 every placement, k > 0
// placement k. Placement 1 is left in d (type, parameters 4-7, offset,
// directory word); further placements are stored at the numbers reserved
// for them (igesnumres). Status 0; 1 the entry is missing; 2 the input ended.
[[nodiscard]] hxint plnsurfdef(hxint e, hxint variant, const Igesblock& block, hxint copy, Srfdef& d,
                               Srfentry& rec);

// "sd n igesp k": status 0 with d and e filled for surface n, else 1.
[[nodiscard]] hxint igesplnone(hxint k, Srfdef& d, Srfentry& e);

// The range creator: plane entries first..last from surface number n on
// (copyflag 0: the further copies of an entity skipped); display the
// display state of the run; found 1 when a redefined surface is referred
// to by a recorded part command.
void igesplnsd(const Igesblock& block, hxint n, hxint first, hxint last, hxint copyflag,
               hxint display, hxint& found);

}  // namespace hx
