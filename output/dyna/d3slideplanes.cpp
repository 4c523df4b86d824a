// The sliding boundary planes of the fixed-column decks and the node codes
// that name them: see d3cards.h.
#include <algorithm>
#include <cmath>

#include "analysis/features/planes.h"
#include "core/numfield.h"
#include "input/message.h"
#include "core/textfmt.h"
#include "output/deckreals.h"
#include "output/dyna/d3cards.h"
#include "output/symmtab.h"

namespace hx {

namespace {

bool oblique(hxint plane) {
  const hxint o = planetable.plane[plane].orient;
  return o == 0 || o == 4;
}

}  // namespace

void slidecard(Slideplanes& s, Deckkind kind, const double d[3], double line) {
  if (s.cards.cards == 0) {
    s.cards.add(headingfor(kind,
                           "('*',/,'*--------------------',' SLIDING BOUNDARY PLANE CARDS "
                           "','--------------------*',/,'*')"),
                {});
    commentlines(s.cards, 7, 0, kind);
  }
  ++s.cards.cards;
  commentlines(s.cards, 7, s.cards.cards, kind);
  if (kind == Deckkind::dyna3d) {
    s.cards.add("(1p,4e10.3)", {d[0], d[1], d[2], line});
  } else {
    char f[4][11] = {};
    for (int a = 0; a < 3; ++a) realfmt10(f[a], d[a]), keepreal(f[a], 10, d[a], "sliding boundary plane");
    realfmt10(f[3], line);
    s.cards.add("(4a10)", {std::string_view(f[0], 10), std::string_view(f[1], 10), std::string_view(f[2], 10),
                           std::string_view(f[3], 10)});
  }
}

Slideplanes d3slideplanes(Deckkind kind) {
  Slideplanes s;
  s.planecard.assign(static_cast<std::size_t>(planetable.count + 1), 0);
  const bool d3 = kind == Deckkind::dyna3d;
  // The symmetry planes in a general direction or along a line: in the
  // DYNA3D deck those that constrain nodes alone, in the LS-DYNA deck all.
  for (hxint k = 1, p = symmplane(1); p != 0; p = symmplane(++k)) {
    const Planerec& r = planetable.plane[p];
    if (!oblique(p) || (d3 && r.nodecount <= 0)) continue;
    slidecard(s, kind, r.v + 3, r.orient == 4 ? 1.0 : 0.0);
    s.planecard[static_cast<std::size_t>(p)] = s.cards.cards;
    if (!d3 && (r.v[0] != 0.0 || r.v[1] != 0.0 || r.v[2] != 0.0))
      putmsgtext(" warning - placing symmetry plane " + msgi(p, 4) + " through origin");
  }
  if (!d3) return s;
  // The combinations of planes that leave a line or a plane through the
  // origin (DYNA3D): the card of each, in the order of the table.
  const Symmtables& t = symmtables;
  s.combcard.assign(static_cast<std::size_t>(t.ncomb + 1), 0);
  for (hxint e = 1; e <= t.ncomb; ++e) {
    hxint list[symmlistmax] = {};
    const hxint n = std::min<hxint>(t.combn[e], symmlistmax);
    std::copy(t.pool + t.comboff[e], t.pool + t.comboff[e] + n, list);
    hxint flags[6] = {};
    symmcombine(0.0, 0.0, 0.0, list, n, flags);
    if (t.curkind != 6 && t.curkind != 3) continue;
    const double d[3] = {t.curdir[0], t.curdir[1], t.curdir[2]};
    slidecard(s, kind, d, t.curkind == 6 ? 1.0 : 0.0);
    s.combcard[static_cast<std::size_t>(e)] = s.cards.cards;
  }
  return s;
}

hxint slidecode(const Slideplanes& s, Deckkind kind, double x, double y, double z, hxint code) {
  if (symmplane(1) == 0) return code;
  const double p[3] = {x, y, z};
  if (kind == Deckkind::lsfixed) {
    // Each symmetry plane in a general direction or along a line that the
    // point lies on (the last one wins) by the number of its card.
    for (hxint k = 1, q = symmplane(1); q != 0; q = symmplane(++k)) {
      const hxint c = q < static_cast<hxint>(s.planecard.size()) ? s.planecard[static_cast<std::size_t>(q)] : 0;
      if (c == 0) continue;
      const Planerec& r = planetable.plane[q];
      const double v[3] = {x - r.v[0], y - r.v[1], z - r.v[2]};
      const double dist = r.orient == 4 ? symmlinedist(v, r.v + 3)
                                        : std::fabs(v[0] * r.v[3] + v[1] * r.v[4] + v[2] * r.v[5]);
      if (dist <= r.tol) code = 7 + c;
    }
    return code;
  }
  hxint list[symmlistmax];
  hxint n = 0;
  symmonplanes(x, y, z, list, n);
  if (n == 0) return code;
  double tol = 0.0;
  for (hxint i = 0; i < n; ++i)
    if (const hxint q = symmplane(list[i]); q != 0) tol = std::max(tol, planetable.plane[q].tol);
  hxint flags[6] = {};
  const hxint r = symmcombine(x, y, z, list, n, flags);
  if (r <= 0) return code;
  if (r == 1) {
    // One plane left: the plane the set-up counted the node to.
    const hxint q = symmplane(list[0]);
    const hxint c = q > 0 && q < static_cast<hxint>(s.planecard.size()) ? s.planecard[static_cast<std::size_t>(q)] : 0;
    return c > 0 ? 7 + c : code;
  }
  // A line through the origin holds the node when its distance from the
  // line is within the planes' tolerance (a node at the origin is on it).
  const Symmtables& t = symmtables;
  if (t.curkind == 6 && symmlinedist(p, t.curdir) > tol) return code;
  const hxint j = symmcombfind(list, r);
  const hxint c = j > 0 && j < static_cast<hxint>(s.combcard.size()) ? s.combcard[static_cast<std::size_t>(j)] : 0;
  return c > 0 ? 7 + c : code;
}

}  // namespace hx
