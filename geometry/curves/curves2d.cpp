// 2D curves, first form: see curves2d.h.
#include "geometry/curves/curves2d.h"

#include <cstring>

#include "core/wacatalog.h"
#include "core/workspace.h"

namespace hx {

void crv2dcmd(hxint& found) { found = 0; }

Crv2dref crv2dref(hxint c) {
  if (c < 1 || c > geometry::ncrv2d || walen(wa::c2d130) < 5 * c) return {};
  const Crv2dref r{waint(wa::c2d130, 5 * (c - 1) + 1), waint(wa::c2d130, 5 * (c - 1) + 2)};
  if (r.count < 1 || r.pos < 1 || r.pos + 2 * r.count - 1 > walen(wa::c2ddef)) return {};
  return r;
}

hxint crv2dnseg(hxint c) {
  if (c < 1 || c > geometry::ncrv2d || walen(wa::c2d130) < 5 * c) return 0;
  const hxint n = waint(wa::c2d130, 5 * (c - 1) + 5), off = waint(wa::c2d130, 5 * (c - 1) + 4);
  return n > 0 && off >= 0 && off + n <= walen(wa::seg2dlist) ? n : 0;
}

Crv2dseg crv2dseg(hxint c, hxint k) {
  if (k < 1 || k > crv2dnseg(c)) return {};
  const hxint e = waint(wa::seg2dlist, waint(wa::c2d130, 5 * (c - 1) + 4) + k);
  if (e < 0 || e + 3 > walen(wa::seg2d)) return {};
  return {waint(wa::seg2d, e + 1), waint(wa::seg2d, e + 2), waint(wa::seg2d, e + 3)};
}

void setmatcmdword(const char* word8) { std::memcpy(geometry::matcmdword, word8, 8); }

void setcrv2dtol(double t) { geometry::crv2dtol = {t, t * t, t}; }

void crv2ddelete(hxint n) {
  if (n < 1 || n > geometry::ncrv2d || walen(wa::c2d130) < 5 * n) return;
  wasetint(wa::c2d130, 5 * (n - 1) + 1, 0);
  wasetint(wa::c2d130, 5 * (n - 1) + 2, 0);
  if (geometry::crv2dcur == n) geometry::crv2dcur = 0;
}

void setedgefilename(const std::string& name) { geometry::edgefilename = name; }

void curves2dreset() {
  geometry::edgefilename.clear();
  geometry::crv2dtol = Crv2dtol{};
  geometry::ncrv2d = 0;
  geometry::crv2dcur = 0;
  geometry::ndfcount = 0;
  geometry::int2drec = Int2drec{};
  std::memset(geometry::matcmdword, ' ', sizeof geometry::matcmdword);
}

}  // namespace hx
