// A face of the part's index space as a grid surface: see facesurf.h.
#include "geometry/surfaces/facesurf.h"

#include <cmath>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/gridrec.h"
#include "geometry/surfaces/sdcommand.h"
#include "geometry/surfaces/surftable.h"
#include "input/coordsys.h"
#include "input/message.h"

namespace hx {

// Works in three steps: pick the constant index, gather the face's nodes as Cartesian points in a
// grid, then store that grid and define surface n on the record. A failed store returns before
// srfdefine is reached.
hxint facesetsurf(const Facepart& part, const hxint region[6], hxint n) {
  const hxint i1 = region[0], i2 = region[1], j1 = region[2], j2 = region[3], k1 = region[4], k2 = region[5];
  // The two in-face directions: a the grid's first, b its second.
  hxint a1 = i1, a2 = i2, b1 = j1, b2 = j2, fixed = k1;
  // da, db and df are the slots of i, j and k that a, b and the fixed index fill. Region (1, 5, 3,
  // 3, 1, 4) fixes j at 3 and gives a 5 by 4 grid over i and k. When neither the i pair nor the j
  // pair is equal, k is taken as fixed at k1.
  int da = 0, db = 1, df = 2;
  if (i1 == i2) {
    a1 = j1, a2 = j2, b1 = k1, b2 = k2, fixed = i1, da = 1, db = 2, df = 0;
  } else if (j1 == j2) {
    a1 = i1, a2 = i2, b1 = k1, b2 = k2, fixed = j1, da = 0, db = 2, df = 1;
  }
  const hxint ni = a2 - a1 + 1, nj = b2 - b1 + 1;
  auto node = [&](hxint a, hxint b) {
    hxint ijk[3];
    ijk[da] = a, ijk[db] = b, ijk[df] = fixed;
    return ijk[0] + (ijk[1] - 1) * part.ni + (ijk[2] - 1) * part.ni * part.nj;
  };
  auto at = [&](hxint a, hxint b, int c) {
    const hxint arr = c == 0 ? wa::xcoord : (c == 1 ? wa::ycoord : wa::zcoord);
    return wareal(arr, node(a, b));
  };
  Gridpts g(ni, nj);
  for (hxint b = b1; b <= b2; ++b)
    for (hxint a = a1; a <= a2; ++a) {
      double p[3];
      // Parity is that of the part's own indices, not of positions counted from a1 and b1. The
      // strict bounds keep all four neighbours inside the region. The mean is formed before the
      // conversion below, so in a cylindrical part it averages radii and angles.
      const bool centre = part.quadratic && a % 2 == 0 && b % 2 == 0 && a > a1 && a < a2 && b > b1 && b < b2;
      for (int c = 0; c < 3; ++c)
        p[c] = centre ? 0.25 * (at(a - 1, b, c) + at(a + 1, b, c) + at(a, b - 1, c) + at(a, b + 1, c))
                      : at(a, b, c);
      if (part.coordkind == 2) {
        cyl2cartloc(&p[0], &p[1], &p[2], 1);
      } else if (part.coordkind == 3) {
        const double r = p[0], t = p[1] * cs_deg2rad, f = p[2] * cs_deg2rad;
        p[0] = r * std::cos(t) * std::cos(f);
        p[1] = r * std::sin(t) * std::cos(f);
        p[2] = r * std::sin(f);
      }
      g.put(a - a1 + 1, b - b1 + 1, p[0], p[1], p[2]);
    }
  const double id[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
  Gridrec r;
  // The size test reads what gridstore put in r, so it must come second. A 5 by 4 grid allows 140
  // for E and nb together.
  if (gridstore(g, id, false, 3, false, r) != 0 || r.E + r.nb > 7 * ni * nj) {
    inputerrtext(" error - face surface construction internal error ");
    return 1;
  }
  Srfdef d;
  d.type = stype::mesh;
  d.offset = r.off;
  d.offset2 = 0;
  d.word5 = 0;
  d.iges = true;  // words 4, 7, 8 and 10 cleared
  d.p[3] = static_cast<double>(n);
  hxint found = 0;
  srfdefine(n, d, found);
  return 0;
}

}  // namespace hx
