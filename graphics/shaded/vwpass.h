// The frame every pass of the shaded "view" pictures shares: the culling of
// a quadrilateral or segment by its bounding box, its class against the
// slicing plane, the fill colour of an identity (with the surface colour
// table's override), the line colours, and the filled quadrilateral and
// depth-tested segment that go through those tests to the rasteriser.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "graphics/shaded/vwquadfill.h"
#include "graphics/shaded/vwraster.h"

namespace hx {

// Culled: the n points' largest row <= 0, smallest row >= the raster's
// rows, largest column <= 0 or smallest column >= its columns.
bool vwculled(const Vwraster& r, const double* i, const double* j, int n);
// The number of the n points that the raster's slicing plane cuts away
// (a i + b j + c z + d < 0 in raster units).
int vwslicecut(const Vwraster& r, const double* i, const double* j, const double* z, int n);

// The colour index of an identity without shading: ((n mod 63) + 63) mod
// 63 + 1, so a negative identity stays in 1..63.
inline hxint vwidindex(hxint n) { return ((n % 63) + 63) % 63 + 1; }
// The fill colour of identity n: with shading its identity colour (idcolor
// of -n, the light's base colour with it); without, palette colour -k from
// k = vwidindex(n), stepping to the next (63 to 1) while the colour is the
// background's, at most 63 tries, then the first.
void vwidfill(Vwraster& r, hxint n);
// The surface colour table (red, green, blue triples in 0..1, red -1
// unset): entry n, when 1 <= n <= count and set, becomes the light's base
// colour; the fill pattern keeps its colour.
void vwsurfoverride(hxint n, const double* table, hxint count);
// The line colour: palette colour c, or the identity colour of -id (with
// shading) else palette colour c.
void vwlineindex(Vwraster& r, hxint c);
void vwlineid(Vwraster& r, hxint id, hxint c);
// Palette colour c into colour table t; false when it is the
// background's.
bool vwindexcolour(const Vwraster& r, hxint c, std::uint32_t t[8]);
// Whether the pictures shade (any visual type but indexed colours).
bool vwshading();

// The class of n corners or ends for a fill or stroke: 2 culled by the
// bounding box or, while the slicing plane is on, every point cut away
// (nothing drawn); 1 some cut (the cut fill or stroke); 0 none.
int vwpassclass(const Vwraster& r, const double* i, const double* j, const double* z, int n);

// One quadrilateral (corners in order round it, reordered by the fill):
// culled, classed against the slicing plane while it is on (all corners cut: nothing),
// filled with the depth test; mode as for vwquadfill (0 unless said). The
// fill's edge results are left in e; the class (0 none cut, 1 some, 2
// all or culled) is returned for outline strokes.
int vwpassquad(Vwraster& r, double i[4], double j[4], double z[4], hxint mode, Vwquadedges& e);
int vwpassquad(Vwraster& r, double i[4], double j[4], double z[4], hxint mode = 0);
// One depth-tested segment in the line colour: culled, classed while the plane is on (both ends
// cut: nothing; one: the cut stroke), then set up and drawn.
void vwpassseg(Vwraster& r, double i1, double j1, double z1, double i2, double j2, double z2);
// The same with the plane on while slicing is true, whatever the picture's
// switch says.
void vwpasssegcut(Vwraster& r, double i1, double j1, double z1, double i2, double j2, double z2, bool slicing);

}  // namespace hx
