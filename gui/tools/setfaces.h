// The set editor's bricks, faces and polygon facets in the merge picture:
// the face map that names the displayed brick faces by (brick, slot), the
// polygon surfaces' cumulative facet counts, the objects of these kinds the
// picture shows with their window pixels and their visibility in a
// "display" picture's raster, the editor's mode applied to those the
// filled lasso holds, and their highlights in XOR (a brick by the marker at
// its centre, a face or a facet by its star).
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "gui/tools/lassofill.h"
#include "gui/tools/setedit.h"
#include "gui/tools/setelems.h"

namespace hx {

// Whether the lasso takes a kind through these routines: bricks, faces,
// polygons and quadratic bricks.
bool setedfacekind(hxint kind);

// The slot (1..6) of a brick with corner nodes c[8] whose corners are the
// face's f[4]: the slot's corners (2, 3, 7, 6), (4, 1, 5, 8), (3, 4, 8, 7),
// (1, 2, 6, 5), (5, 6, 7, 8), (4, 3, 2, 1) in cyclic order, from any start
// and either way round (a brick turned inside out shows its faces reversed);
// 0 when none.
hxint brickslot(const hxint c[8], const hxint f[4]);
// The face bit of each displayed brick face: faces holds 4 corner nodes an
// entry and bricks the entry's brick number, corners 8 corner nodes a
// brick from brick 1; the bit is offset + 6(b - 1) + slot, -1 when the
// brick is not in corners or no slot matches.
std::vector<hxint> facebits(const std::vector<hxint>& faces, const std::vector<hxint>& bricks,
                            const std::vector<hxint>& corners, hxint offset);

// The corner nodes of the merged mesh's bricks, 8 a brick by brick number
// (the element files' records of a material, in order): the 8-node bricks,
// or the 20-node bricks' first 8 nodes.
std::vector<hxint> brickcorners(bool quadratic);

// The face map of the merge picture for counts c: per displayed brick face
// entry its face bit (linear entries, then quadratic ones offset by
// 6NB + NS), and the map's words (bit 6(b - 1) + s of a linear brick's
// slot, the quadratic bricks' from word 6NB/64 on).
struct Facemap {
  std::vector<std::int64_t> map;
  std::vector<hxint> bits1, bits2;
};
Facemap facemapbuild(const Setedcounts& c);

// The faces of the merge picture the faces kind takes, numbered by their
// face bits: the displayed brick faces that matched a slot (with the brick
// class on), the shells at 6NB + number (shell class on), the quadratic
// brick faces and the quadratic shells at 6NB + NS + 6NQB + number; a face
// of fewer than 3 distinct corners left out, the others counting their
// first k corners, k the distinct ones.
std::vector<Elempixel> mrgfacepixels(const Facemap& f, const Setedcounts& c);

// The cumulative facet counts of the surface table: cum(0) = 0, cum(i) =
// cum(i - 1) + the facets of entry i (0 for an entry that is not a facet
// surface with its data); P + 1 values.
std::vector<hxint> polycounts();
// The facets of the shown polygon surfaces by their projected points'
// pixels and visibility, numbered from 0 by cum(i - 1) + k - 1 for facet k
// of surface i; a facet naming a point its surface lacks left out.
std::vector<Elempixel> mrgpolypixels(const std::vector<hxint>& cum);

// A brick of the picture: its number and the pixel of its centre (the mean
// of its corners' picture positions).
struct Brickpixel {
  hxint number = 0, px = 0, py = 0;
};
// The shown brick faces of the merge picture (the brick class of the order
// on), numbered by their brick.
std::vector<Elempixel> mrgbrickfaces(bool quadratic);
// The bricks selected by the filled map: first every corner of a shown face
// that counts (visible and in the map) is marked; then each brick with a
// marked corner on one of its shown faces counts its distinct marked
// corners (corners: 8 a brick from brick 1), and the mode is applied to
// those reaching required. The bricks changed are listed. Returns their
// count. A brick with no shown face is never selected.
hxint selbricks(const Lassomap& map, const std::vector<Elempixel>& faces, const std::vector<hxint>& corners,
                hxint required, hxint mode, std::vector<hxint>& changed);
// The centre pixel of brick b (corners as above; false when it has none).
bool brickpixel(const std::vector<hxint>& corners, hxint b, Brickpixel& p);

// The lasso of these kinds: the editor's mode applied to the objects the
// filled map holds, each change marked in XOR (the caller's drawing mode).
void setfacesselect(const Lassomap& map);
// The markers of the editor's members of these kinds in the current
// drawing mode.
void setfacesmarks();

}  // namespace hx
