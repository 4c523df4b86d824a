// The second-order element faces and lines of the view pictures: each
// eight- or nine-node face as four quadrilaterals round its centre (the
// centre node, or the serendipity centre of the other eight), with grid
// lines flat and outlined through the mid-side nodes, without them lit
// smooth; the three-node lines as two segments; plain or exploded.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "graphics/shaded/vwfaces.h"
#include "graphics/shaded/vwraster.h"

namespace hx {

// The second-order polygon list (11 words a record: eight nodes round the
// face, corner first; the centre node or 0; part x 4096 + material): faces
// of 3D elements to nsolid, shell faces to nface, three-node lines to
// ntotal; and the special polygons (their 8- and 9-node items are drawn).
struct Vwqlists {
  const std::int64_t* rec11 = nullptr;
  hxint ntotal = 0, nface = 0, nsolid = 0;
  Vwlists special;
};

// With grid lines: each shown face whose corners keep three distinct nodes
// filled flat (a face with a collapsed side as the triangle of the other
// three), then its centre lines to the mid-side nodes in the line colour
// it finds and its outline through them in colour 15; shells lit
// two-sided. When special is 0, the 8- and 9-node special polygons red in
// the same way. Then the shown three-node lines in the line colour.
// s.d3, s.d2, s.d1: the second-order classes shown.
void vwquadfaces(Vwraster& r, const Vwpoints& p, const Vwqlists& l, const Vwswitches& s, hxint special);
// The same faces and lines exploded (no special polygons); the plane
// follows each item's offset.
void vwquadfacesx(Vwraster& r, const Vwexplode& x, const Vwqlists& l, const Vwswitches& s);
// Without grid lines: the shown faces' four quadrilaterals lit smooth and
// cut by the plane (no back-face test), shells two-sided; the 8- and
// 9-node special polygons red; the three-node lines in the line colour.
void vwqelemfaces(Vwraster& r, const Vwpoints& p, const Vwqlists& l, const Vwswitches& s);
// The same exploded, without special polygons.
void vwqelemfacesx(Vwraster& r, const Vwexplode& x, const Vwqlists& l, const Vwswitches& s);

}  // namespace hx
