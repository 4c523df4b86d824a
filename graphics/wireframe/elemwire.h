// The merged mesh as the outlines of its graphics polygons in the merge
// picture: the exterior faces of the solids, the shells, the beams and the
// face lists, first and second order, normal or exploded (every element
// moved by the explode offsets of its material and of its part before it is
// projected). A polygon shows when its material and its part are shown;
// each drawer works in the line width of the pictures.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "graphics/view/projscene.h"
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

// The lists and classes as the depth ranges read them.
Shownnodes polyshown(const Polylists& p, const Elemshow& e);
// rows[node - 1] for each node of the records and special polygons: the
// projected row of its merged group (0 none); -1 for the nodes they do not
// name. rows holds c.n entries.
void polyrows(const Mrgctx& c, const Polylists& p, std::vector<std::int64_t>& rows);
// f(nodes, count) for the node words of the first-order records (4 a
// record), the second-order records (9) and the special polygons.
template <class F>
void forpolynodes(const Polylists& p, F&& f) {
  if (p.rec6 != nullptr)
    for (hxint k = 0; k < p.e3; ++k) f(p.rec6 + 6 * k, hxint{4});
  if (p.rec11 != nullptr)
    for (hxint k = 0; k < p.f3; ++k) f(p.rec11 + 11 * k, hxint{9});
  if (p.facelists != nullptr) f(p.facelists, 4 * p.c1 + 8 * p.c2 + 12 * p.c3);
}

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

// Whether element class cls (1 3D, 2 2D, 3 1D) of the first or the second
// order is switched on; the records of the class of the first order
// (6-word records) or the second (11 words) whose material and part are
// shown, in list order, while the class is switched on: f(record).
inline bool classshown(const Elemshow& s, bool second, hxint cls) {
  if (cls < 1 || cls > 3) return false;
  const bool on[2][3] = {{s.l3, s.l2, s.l1}, {s.q3, s.q2, s.q1}};
  return on[second ? 1 : 0][cls - 1];
}
template <class F>
void forclassrecs(const Polylists& p, const Elemshow& s, bool second, hxint cls, F&& f) {
  if (!classshown(s, second, cls)) return;
  const std::int64_t* recs = second ? p.rec11 : p.rec6;
  if (recs == nullptr) return;
  const hxint ends[3] = {second ? p.f1 : p.e1, second ? p.f2 : p.e2, second ? p.f3 : p.e3};
  const hxint lo = cls == 1 ? 0 : ends[cls - 2], hi = ends[cls - 1];
  const int words = second ? 11 : 6;
  for (hxint r = lo; r < hi; ++r) {
    const std::int64_t* w = recs + words * r;
    const std::int64_t packed = w[second ? 9 : 4];
    const hxint mat = second ? rec11mat(packed) : rec6mat(packed), part = second ? rec11part(packed) : rec6part(packed);
    if (matflag(mat) != 0 && partflag(part) != 0) f(w);
  }
}

}  // namespace hx
