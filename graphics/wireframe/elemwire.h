// The merged mesh as the outlines of its graphics polygons in the merge
// picture: the exterior faces of the solids, the shells, the beams and the
// face lists, first and second order, normal or exploded (every element
// moved by the explode offsets of its material and of its part before it is
// projected). A polygon shows when its material and its part are shown;
// each drawer works in the line width of the pictures.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "graphics/wireframe/mrgctx.h"

namespace hx {

// The polygon lists: first order 6 words a record (nodes 1 to 4, the
// material in bits 0-27 and the part in bits 28-55 of word 5), groups ending
// at e1 (solid faces), e2 (shells), e3 (beams); second order 11 words
// (perimeter nodes 1 to 8, word 10 material bits 0-11, part bits 12-23).
struct Polylists {
  const std::int64_t* rec6 = nullptr;
  hxint e1 = 0, e2 = 0, e3 = 0;
  const std::int64_t* rec11 = nullptr;
  hxint f1 = 0, f2 = 0, f3 = 0;
  const std::int64_t* facelists = nullptr;  // work array 86
  hxint c1 = 0, c2 = 0, c3 = 0;
};

// The element classes shown: "1dl", "2dl", "3dl", "1dq", "2dq", "3dq".
struct Elemshow {
  bool l1 = true, l2 = true, l3 = true, q1 = true, q2 = true, q3 = true;
};

// backplane 0: solid faces that turn their back to the viewer are left out.
void drwelems1(const Mrgctx& c, const Polylists& p, const Elemshow& s, hxint backplane);
void drwelems2(const Mrgctx& c, const Polylists& p, const Elemshow& s);
void drwxplelems1(const Mrgctx& c, const Polylists& p, const Elemshow& s, hxint backplane, double factor);
void drwxplelems2(const Mrgctx& c, const Polylists& p, const Elemshow& s, double factor);

// The explode offset of an element: its material's plus its part's (0 for
// a number outside their tables).
void explodeoffset(hxint mat, hxint part, double o[3]);

// The polygon lists and the shown classes as the work space and the
// picture settings hold them.
Polylists polylists();
Elemshow elemshow();

}  // namespace hx
