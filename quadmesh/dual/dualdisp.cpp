// The template dispatcher of a factor: see dualdisp.h.
#include "quadmesh/dual/dualdisp.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <limits>
#include <unordered_set>
#include <utility>

#include "core/parchunks.h"
#include "quadmesh/dual/dualbasic.h"
#include "quadmesh/dual/dualbound.h"
#include "quadmesh/dual/dualbox.h"
#include "quadmesh/dual/dualboxturn.h"
#include "quadmesh/dual/dualcut.h"
#include "quadmesh/dual/dualdefs.h"
#include "quadmesh/dual/dualrelax.h"
#include "quadmesh/dual/dualmiter.h"
#include "quadmesh/dual/dualpoly.h"
#include "quadmesh/dual/dualsemi.h"
#include "quadmesh/psurf/dualsplit.h"
#include "quadmesh/psurf/qmsrfproj.h"
#include "quadmesh/psurf/qmtopo.h"
#include "quadmesh/qmlimits.h"
#include "quadmesh/qmwork.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// The working boundary from which a factor's trials are spread over the
// work threads.
constexpr hxint spreadtrials = 16;

struct Trial {
  std::vector<Qmfnode> w;
  Dualcells cells;
  hxint count = 0, G = 0;
  Dualcase chosen = Dualcase::none;
};

// The row of the four corners c: a box template with its start and side
// counts, a skip row, or the polygon when no box row takes them.
struct Boxrow {
  Dualcase c = Dualcase::poly4;
  hxint K = 0, s = 0, e = 0, h = 0;
  std::array<hxint, 4> side{};  // a, b, c, d of the boxes of six, nine and twelve core cells
};

Boxrow boxrow(hxint n, const std::vector<hxint>& c) {
  hxint g[4];
  for (int j = 0; j < 4; ++j) g[j] = pmod(c[at((j + 1) % 4)] - c[at(j)], n);
  const auto m64 = [&](hxint K, hxint sh, hxint eq, hxint lg, hxint skipif) {
    if (skipif <= 1) return Boxrow{Dualcase::skip};
    return Boxrow{Dualcase::box64m, K, sh, eq, (lg - sh) / 2};
  };
  // Box j read from corner j: sides g_j, g_j+1, g_j+2, g_j+3.
  const auto rot = [&](Dualcase t, int j) {
    return Boxrow{t, c[at(j)], 0, 0, 0, {g[j], g[(j + 1) % 4], g[(j + 2) % 4], g[(j + 3) % 4]}};
  };
  if (g[0] == 1 && g[1] == 1 && g[2] == 1 && g[3] == 1) return {Dualcase::box41, c[0]};
  if (g[0] == g[2] && g[1] == g[3]) return {Dualcase::box41m, c[0], g[0], g[1]};
  if (g[0] == g[2] && g[1] > g[3]) {
    if (g[0] > 1 && g[1] > 4 && g[2] > 1 && g[3] > 2) return rot(Dualcase::box4o, 0);
    return m64(c[1], g[3], g[0], g[1], g[0]);
  }
  if (g[0] == g[2] && g[1] < g[3]) {
    if (g[2] > 1 && g[3] > 4 && g[0] > 1 && g[1] > 2) return rot(Dualcase::box4o, 2);
    return m64(c[3], g[1], g[2], g[3], g[0]);
  }
  if (g[1] == g[3] && g[0] > g[2]) {
    if (g[1] > 1 && g[2] > 4 && g[3] > 1 && g[0] > 2) return rot(Dualcase::box4o, 1);
    return m64(c[0], g[2], g[3], g[0], g[1]);
  }
  if (g[1] == g[3] && g[0] < g[2]) {
    if (g[3] > 1 && g[0] > 4 && g[1] > 1 && g[2] > 2) return rot(Dualcase::box4o, 3);
    return m64(c[2], g[0], g[1], g[2], g[1]);
  }
  static constexpr std::array<int, 4> mirrored = {0, 3, 2, 1};
  const auto sides = [&](int j, hxint& a, hxint& b, hxint& cc, hxint& d) {
    a = g[j], b = g[(j + 1) % 4], cc = g[(j + 2) % 4], d = g[(j + 3) % 4];
  };
  hxint a = 0, b = 0, cc = 0, d = 0;
  for (int j : mirrored) {
    sides(j, a, b, cc, d);
    if (a < cc && b < d && cc - a < d - b && a >= 2 && b >= 3 && cc >= 3 && d >= 6) return rot(Dualcase::box4m, j);
  }
  for (int j : mirrored) {
    sides(j, a, b, cc, d);
    if (a < cc && b > d && cc - a < b - d && a >= 2 && d >= 3 && cc >= 3 && b >= 6) return rot(Dualcase::box4m, j);
  }
  for (int j : mirrored) {
    sides(j, a, b, cc, d);
    if (a < cc && b < d && cc - a == d - b && a >= 2 && b >= 2 && cc >= 3 && d >= 3) return rot(Dualcase::box4n, j);
  }
  for (int j = 0; j < 4; ++j) {
    sides(j, a, b, cc, d);
    if (b > d && cc > a && b - d == cc - a) {
      if (b == 2 && cc == 2) return {Dualcase::box63, c[at(j)]};
      return {Dualcase::skip};
    }
  }
  return {};
}

// The row of the three corners c beyond four segments, with the builder's
// start and counts.
struct Miterrow {
  Dualcase c = Dualcase::skip;
  hxint s = 0, a = 0, b = 0, d = 0, e = 0, f = 0;
};

Miterrow miterrow(hxint n, const std::vector<hxint>& c) {
  const hxint g[3] = {pmod(c[1] - c[0], n), pmod(c[2] - c[1], n), pmod(c[0] - c[2], n)};
  const hxint L = std::max({g[0], g[1], g[2]});
  const auto at4 = [&](hxint big) { return g[0] == big ? c[2] : g[1] == big ? c[0] : c[1]; };
  const auto over3 = [&] { return g[0] > 3 ? c[2] : g[1] > 3 ? c[0] : c[1]; };
  if (n == 6) {
    if (L == 2) return {Dualcase::miter63, c[0]};
    if (L == 3) {
      // The corner at the end of the longest gap, the first on ties.
      const hxint end = g[0] == 3 ? c[1] : g[1] == 3 ? c[2] : c[0];
      return {Dualcase::miter64, pmod(end + 1, 6)};
    }
    return {Dualcase::miter69, at4(4)};
  }
  hxint o = 0, t = 0, r = 0, B = 0;
  for (hxint x : g) {
    o += x == 1, t += x == 2, r += x == 3;
    if (x > 3) B = std::max(B, x);
  }
  if (o == 0 && t == 2 && L == 4) return {Dualcase::miter86, over3()};
  if (o == 0 && t == 2 && L > 4) return {Dualcase::miter86x, over3(), 1, 1, (L - 2) / 2, 1};
  if (o == 2 || (o == 0 && t == 1 && r == 0) || (o == 1 && t == 0 && B > 0) || (o == 1 && t == 1 && r == 0) ||
      (o == 0 && t == 1 && r == 1))
    return {};
  if (o == 0 && t == 0 && r == 2 && B == 4) return {Dualcase::miter109, at4(4)};
  const auto x109 = [&](hxint s, hxint A, hxint D, hxint Bl) {
    const hxint p = std::min(A / 3, D / 3);
    return Miterrow{Dualcase::miter109x, s, A - 2 * p, p, (Bl - A - D) / 2 + 2 * p, D - 2 * p};
  };
  if (g[1] + g[2] <= g[0]) return x109(c[2], g[2], g[1], g[0]);
  if (g[0] + g[2] <= g[1]) return x109(c[0], g[0], g[2], g[1]);
  if (g[0] + g[1] <= g[2]) return x109(c[1], g[1], g[0], g[2]);
  const hxint a = (g[0] + g[1] - g[2]) / 2;
  return {Dualcase::miter, c[0], a, g[0] - a, g[1] - a};
}

// The row of the case table for the trial's corners c on n records.
Dualcase dualrow(hxint n, const std::vector<hxint>& c, std::span<const Vec3> pts, const std::vector<Dualpt>& dp) {
  const hxint k = static_cast<hxint>(c.size());
  const auto gap = [&](hxint a, hxint b) { return pmod(b - a, n); };
  if (n == 6) {
    bool hex = k <= 1 || (k == 2 && gap(c[0], c[1]) != 3);
    if (k == 4) {
      const hxint g[4] = {gap(c[0], c[1]), gap(c[1], c[2]), gap(c[2], c[3]), gap(c[3], c[0])};
      hex = (g[0] == 2 && g[2] == 2) || (g[1] == 2 && g[3] == 2) || std::find(g, g + 4, 3) != g + 4;
    }
    if (hex) return Dualcase::hexagon;
  }
  (void)dp;
  if (k == 0) return Dualcase::disk;
  if (k == 1) return n == 4 ? Dualcase::quad1 : n == 6 ? Dualcase::tear66 : n == 8 ? Dualcase::tear8 : Dualcase::tear;
  if (k == 2) {
    if (n == 4) return Dualcase::quad2;
    if (gap(c[0], c[1]) == 1) return Dualcase::disk2a;
    if (gap(c[1], c[0]) == 1) return Dualcase::disk2b;
    if (gap(c[0], c[1]) == 2) return Dualcase::semidisk2a;
    if (gap(c[1], c[0]) == 2) return Dualcase::semidisk2b;
    return gap(c[1], c[0]) > n / 2 ? Dualcase::semidiska : Dualcase::semidiskb;
  }
  if (k == 3 && n == 4) {
    const hxint m = pmod(7 - c[0] - c[1] - c[2], 4);
    const double a = qmangle(pts[at(pmod(m - 1, 4))], pts[at(m)], pts[at(pmod(m + 1, 4))], Vec3{});
    return a > 2.6 ? Dualcase::miter45 : Dualcase::quad3;
  }
  if (k == 3) return miterrow(n, c).c;
  if (k == 4) return boxrow(n, c).c;
  return Dualcase::poly;
}

// The start of the hexagon: the point after the largest angle, the first
// one on ties.
hxint hexstart(const std::vector<Qmfnode>& w, const std::vector<Dualpt>& dp) {
  double best = -10.0;
  hxint K = 0;
  const Vec3 nrm = -1.0 * dp[0].normal;
  for (hxint l = 0; l < 6; ++l) {
    const double a = qmangle(w[at(l)].start, w[at(pmod(l + 1, 6))].start, w[at(pmod(l + 2, 6))].start, nrm);
    if (a > best) best = a, K = l + 1;
  }
  return pmod(K, 6);
}

// Whether a point of the six-point boundary w bends by more than a
// four-point factor's corner may (2.6 radians, its miter road): a cell
// corner there is nearly straight, or bent inwards.
bool hexstraight(const std::vector<Qmfnode>& w, const std::vector<Dualpt>& dp) {
  const Vec3 nrm = -1.0 * dp[0].normal;
  for (hxint l = 0; l < 6; ++l)
    if (qmangle(w[at(l)].start, w[at(pmod(l + 1, 6))].start, w[at(pmod(l + 2, 6))].start, nrm) > 2.6) return true;
  return false;
}

// Builds the trial's template (a forced hexagon or miter63 from start,
// when given); false when its row has no template (none, a skip row, a
// pair) or the template's preconditions fail.
bool dualbuild(Trial& t, const std::vector<hxint>& c, hxint n, const std::vector<Dualpt>& dp, hxint h,
               hxint start) {
  switch (t.chosen) {
    case Dualcase::hexagon:
      if (n != 6) return false;
      gendualhexagon(start >= 0 ? start : hexstart(t.w, dp), t.w, t.cells, t.count, t.G);
      return true;
    case Dualcase::disk: {
      const hxint a = n / 4, b = (n - 2 * a) / 2;
      if (a < 1 || b < 1) return false;
      gendualdisk(t.w, n - 1, n, t.cells, t.count, a, b, t.G, h);
      return true;
    }
    case Dualcase::quad1:
    case Dualcase::quad2:
    case Dualcase::quad3:
      if (n != 4) return false;
      gendualquad(t.w, t.cells, t.count, t.G);
      return true;
    case Dualcase::disk2a:
    case Dualcase::disk2b:
      if (n < 4) return false;
      gendualdisk(t.w, t.chosen == Dualcase::disk2a ? c[0] : c[1], n, t.cells, t.count, 1, (n - 2) / 2, t.G, h);
      return true;
    case Dualcase::tear66:
      if (n != 6) return false;
      gendualtear66(t.w, n, t.cells, t.count, pmod(c[0] + 1, n), t.G);
      return true;
    case Dualcase::tear8:
    case Dualcase::tear: {
      hxint a = 1, b = 1, e = 1, d = 1;
      if (t.chosen == Dualcase::tear) {
        a = n / 8, b = (n - 2 * a) / 6, e = (n - 2 * a - 2 * b) / 4, d = (n - 2 * a - 2 * b - 2 * e) / 2;
      }
      if (a < 1 || b < 1 || e < 1 || d < 1 || n != 2 * (a + b + e + d)) return false;
      gendualtear(t.w, pmod(c[0] + 1, n), n, t.cells, t.count, a, b, e, d, t.G, h);
      return true;
    }
    case Dualcase::semidisk2a:
    case Dualcase::semidisk2b:
      if (n != 6 && n < 8) return false;
      gendualsemidisk2(t.w, t.chosen == Dualcase::semidisk2a ? c[0] : c[1], n, t.cells, t.count, t.G, h);
      return true;
    case Dualcase::semidiska:
    case Dualcase::semidiskb: {
      const bool a = t.chosen == Dualcase::semidiska;
      const hxint d = a ? pmod(c[1] - c[0], n) : pmod(c[0] - c[1], n), k2 = d - 2, k3 = n / 2 - k2 - 1;
      if (k2 < 1 || k3 < 1) return false;
      gendualsemidisk(t.w, a ? c[0] : c[1], n, t.cells, t.count, 1, k2, k3, t.G, h);
      return true;
    }
    case Dualcase::poly4:
    case Dualcase::poly:
      return gendualpoly(t.w, c, t.cells, t.count, t.G, h);
    case Dualcase::miter45:
      if (n != 4) return false;
      gendualmiter45(t.w, t.cells, t.count, c[0], t.G);
      return true;
    case Dualcase::miter63:
    case Dualcase::miter64:
    case Dualcase::miter69:
    case Dualcase::miter86:
    case Dualcase::miter109: {
      const Miterrow m = start >= 0 ? Miterrow{t.chosen, start} : miterrow(n, c);
      t.count = 0;
      const hxint want = t.chosen == Dualcase::miter86 ? 8 : t.chosen == Dualcase::miter109 ? 10 : 6;
      if (n != want) return false;
      if (t.chosen == Dualcase::miter63) gendualmiter63(t.w, t.cells, t.count, m.s, t.G);
      if (t.chosen == Dualcase::miter64) gendualmiter64(t.w, t.cells, t.count, m.s, t.G);
      if (t.chosen == Dualcase::miter69) gendualmiter69(t.w, t.cells, t.count, m.s, t.G);
      if (t.chosen == Dualcase::miter86) gendualmiter86(t.w, t.cells, t.count, m.s, t.G);
      if (t.chosen == Dualcase::miter109) gendualmiter109(t.w, t.cells, t.count, m.s, t.G);
      return true;
    }
    case Dualcase::miter86x: {
      const Miterrow m = miterrow(n, c);
      t.count = 0;
      if (m.d < 1 || n != 2 * (3 + m.d)) return false;
      gendualmiter86x(t.w, t.cells, t.count, m.s, m.a, m.b, m.d, m.e, t.G, h);
      return true;
    }
    case Dualcase::miter109x: {
      const Miterrow m = miterrow(n, c);
      const hxint a1 = m.a, a2 = m.b, b1 = m.d, b2 = m.e;
      if (a1 < 1 || a2 < 1 || b1 < 1 || b2 < 1 || n != 2 * (a1 + 2 * a2 + b1 + b2)) return false;
      gendualmiter109x(t.w, t.cells, t.count, m.s, a1, a2, a2, b1, b2, t.G, h);
      return true;
    }
    case Dualcase::miter: {
      const Miterrow m = miterrow(n, c);
      if (m.a < 1 || m.b < 1 || m.d < 1 || n != 2 * (m.a + m.b + m.d)) return false;
      gendualmiter(t.w, m.s, t.cells, t.count, m.a, m.b, m.d, t.G, h);
      return true;
    }
    case Dualcase::box41:
      if (n != 4) return false;
      gendualbox41(t.w, t.cells, t.count, boxrow(n, c).K, t.G);
      return true;
    case Dualcase::box63:
      if (n != 6) return false;
      gendualbox63(t.w, t.cells, t.count, boxrow(n, c).K, t.G);
      return true;
    case Dualcase::box41m: {
      const Boxrow b = boxrow(n, c);
      if (b.s < 1 || b.e < 1) return false;
      gendualbox41m(t.w, t.cells, t.count, b.K, b.s, b.e, t.G, h);
      return true;
    }
    case Dualcase::box64m: {
      const Boxrow b = boxrow(n, c);
      if (b.s < 1 || b.e < 2 || b.h < 1) return false;
      gendualbox64m(t.w, t.cells, t.count, b.K, b.s, b.e, b.h, t.G, h);
      return true;
    }
    case Dualcase::box4o:
    case Dualcase::box4m:
    case Dualcase::box4n: {
      const Boxrow b = boxrow(n, c);
      const auto [a, bb, cc, d] = b.side;
      if (std::min({a, bb, cc, d}) < 1 || a + bb + cc + d != n) return false;
      if (t.chosen == Dualcase::box4o) {
        if (a != cc || a < 2 || bb < 5 || bb == d || (bb > d && d < 3)) return false;
        gendualbox4o(t.w, t.cells, t.count, n + b.K, a, bb, cc, d, t.G, h);
      } else if (t.chosen == Dualcase::box4m) {
        if (a >= cc || bb == d || cc - a >= std::max(bb - d, d - bb) || a < 2 || cc < 3 || std::min(bb, d) < 3 ||
            std::max(bb, d) < 6)
          return false;
        gendualbox4m(t.w, t.cells, t.count, n + b.K, a, bb, cc, d, t.G, h);
      } else {
        if (a >= cc || bb >= d || cc - a != d - bb || a < 2 || bb < 2) return false;
        gendualbox4n(t.w, t.cells, t.count, n + b.K, a, bb, cc, d, t.G, h);
      }
      return true;
    }
    default:
      return false;
  }
}

// Every cell reached from the records, whatever its marks, set to the
// parity: the one state the numbering walks start from.
void markall(std::vector<Qmfnode>& bnd, hxint parity) {
  std::unordered_set<Qmcell*> seen;
  std::vector<Qmcell*> stack;
  for (Qmfnode& r : bnd)
    if ((r.flags & 1u) == 0 && r.cell != nullptr && seen.insert(r.cell).second) stack.push_back(r.cell);
  while (!stack.empty()) {
    Qmcell* c = stack.back();
    stack.pop_back();
    c->flags = (parity & 1) != 0 ? c->flags | cellparity | cellparity2 : c->flags & ~(cellparity | cellparity2);
    for (int k = 0; k < 4; ++k)
      if (!c->boundary(k) && c->side[k] != nullptr && seen.insert(c->side[k]).second) stack.push_back(c->side[k]);
  }
}

}  // namespace

Dualcase dualtemplate(std::vector<Qmfnode>& w, const std::vector<hxint>& c, std::span<const Vec3> pts,
                      const std::vector<Dualpt>& dp, Dualcells& cells, hxint& count, hxint& parity, hxint nocellflag,
                      Dualcase forced, hxint start) {
  const hxint n = static_cast<hxint>(w.size());
  Trial t;
  t.w = std::move(w), t.cells = std::move(cells), t.count = count, t.G = parity;
  t.chosen = forced != Dualcase::none ? forced : dualrow(n, c, pts, dp);
  const bool built = dualcasebuilt(t.chosen) && dualbuild(t, c, n, dp, nocellflag, forced != Dualcase::none ? start : -1);
  // The moves keep every record and cell where it is.
  w = std::move(t.w), cells = std::move(t.cells), count = t.count, parity = t.G;
  return built ? t.chosen : Dualcase::none;
}

bool dualcasebuilt(Dualcase c) {
  switch (c) {
    case Dualcase::hexagon:
    case Dualcase::disk:
    case Dualcase::quad1:
    case Dualcase::quad2:
    case Dualcase::quad3:
    case Dualcase::disk2a:
    case Dualcase::disk2b:
    case Dualcase::tear66:
    case Dualcase::tear8:
    case Dualcase::tear:
    case Dualcase::semidisk2a:
    case Dualcase::semidisk2b:
    case Dualcase::semidiska:
    case Dualcase::semidiskb:
    case Dualcase::poly4:
    case Dualcase::poly:
    case Dualcase::box41:
    case Dualcase::box63:
    case Dualcase::box41m:
    case Dualcase::box64m:
    case Dualcase::box4o:
    case Dualcase::box4m:
    case Dualcase::box4n:
    case Dualcase::miter45:
    case Dualcase::miter63:
    case Dualcase::miter64:
    case Dualcase::miter69:
    case Dualcase::miter86:
    case Dualcase::miter86x:
    case Dualcase::miter109:
    case Dualcase::miter109x:
    case Dualcase::miter:
    case Dualcase::pair:
      return true;
    default:
      return false;
  }
}

void qmnetrelease(Dualfactor& f) {
  for (Qmfnode& r : f.bnd) {
    Qmnetedge* e = r.seg;
    if (e == nullptr) continue;
    if (e->factor1 == f.factor && e->rec1 == r.node) e->factor1 = e->rec1 = -1;
    if (e->factor2 == f.factor && e->rec2 == r.node) e->factor2 = e->rec2 = -1;
    r.seg = nullptr;
  }
}

Dualfactor qmdualdisp(hxint factor, std::span<const Vec3> pts, std::span<const hxint> nodeflags, const Qmpsurf& s,
                      hxint& parity, hxint nocellflag, std::span<Qmnetedge* const> edges, hxint only) {
  Dualfactor out;
  out.factor = factor;
  const hxint nf = static_cast<hxint>(pts.size());
  if (nf < 2 || nf % 2 != 0) return out;
  out.bnd.resize(at(nf));
  std::vector<Qmfnode>& base = out.bnd;
  for (hxint i = 0; i < nf; ++i) {
    Qmfnode& r = base[at(i)];
    qmsegmid(s, r.u, r.v, r.p, pts[at(i)], pts[at(pmod(i + 1, nf))]);
    r.node = i, r.partner = -1;
    r.prev = &base[at(pmod(i - 1, nf))], r.next = &base[at(pmod(i + 1, nf))];
    r.start = pts[at(i)];
    r.nodeflags = at(i) < nodeflags.size() ? nodeflags[at(i)] : 0;
    // The edge from point i to the next: the first factor takes its first
    // pair, the factor on the other side the second; a third finds both
    // taken and is not linked.
    Qmnetedge* e = at(pmod(i + 1, nf)) < edges.size() ? edges[at(pmod(i + 1, nf))] : nullptr;
    if (e == nullptr) continue;
    if (e->rec1 < 0) {
      e->factor1 = factor, e->rec1 = i, r.seg = e;
    } else {
      assert(e->rec2 < 0);
      if (e->rec2 < 0) e->factor2 = factor, e->rec2 = i, r.seg = e;
    }
  }
  if (nf == 2) {
    // One chord that crosses no cell.
    for (hxint i = 0; i < 2; ++i) {
      base[at(i)].flags |= 1u;
      base[at(i)].link = &base[at(1 - i)];
      base[at(i)].partner = 1 - i, base[at(i)].partnerrec = &base[at(1 - i)];
      base[at(i)].kind = 1;
    }
    out.chosen = Dualcase::pair;
    out.ok = true;
    return out;
  }
  // Narrow corner pairs closed off: the templates fill the working
  // boundary of n positions that remains.
  std::vector<Dualpt> dp;
  Dualcorners corners;
  const Dualworking work = qmcornercut(s, base, out.cutcells, parity, dp, corners);
  const hxint n = work.size();
  // The weakest corner of a boundary of n - 2k = 2 whose longest side is
  // four segments would come off the list only for a fresh analysis to
  // put it back; that step changes nothing and is left out.
  const Dualgroups groups = qmcornerreduce(corners, dualset.grouptol);
  const hxint K = corners.count();
  out.corners = K;
  // The trials in the order they are numbered: the corner subsets group by
  // group, a subset with three corners in a row left out.
  struct Trialspec {
    std::vector<hxint> c;
    Dualcase forced = Dualcase::none;
    hxint start = -1;  // a forced hexagon's or miter63's start
  };
  std::vector<Trialspec> specs;
  if (K == 0) {
    specs.push_back({});
  } else {
    std::vector<bool> gone(at(K), false);
    for (hxint g = 0; g < groups.count(); ++g) {
      const hxint size = groups.size[at(g)], start = groups.start[at(g)];
      for (hxint sub = g == 0 ? 0 : 1; sub < (hxint{1} << size); ++sub) {
        std::vector<bool> drop = gone;
        for (hxint j = 0; j < size; ++j)
          if ((sub >> j & 1) != 0) drop[at(groups.order[at(start + j)])] = true;
        std::vector<hxint> c;
        for (hxint j = 0; j < K; ++j)
          if (!drop[at(j)]) c.push_back(corners.corner[at(j)]);
        const hxint k = static_cast<hxint>(c.size());
        bool three = false;
        for (hxint j = 0; k >= 3 && j < k; ++j)
          three = three || (c[at(pmod(j + 1, k))] == pmod(c[at(j)] + 1, n) &&
                            c[at(pmod(j + 2, k))] == pmod(c[at(j)] + 2, n));
        if (!three) specs.push_back({std::move(c)});
      }
      for (hxint j = 0; j < size; ++j) gone[at(groups.order[at(start + j)])] = true;
    }
  }
  // A hexagon's two cells hold four of its points as corners, and its
  // chord from the largest angle may leave a second point bent as far
  // (a straight side's middle point) in a cell's side: where a point bends
  // past a four-point factor's corner, the three chords and the two
  // three-cell forms are rated too, each as keeping every corner.
  if (n == 6 && hexstraight(work.rec, dp)) {
    for (hxint k = 0; k < 3; ++k) specs.push_back({corners.corner, Dualcase::hexagon, k});
    for (hxint k = 0; k < 2; ++k) specs.push_back({corners.corner, Dualcase::miter63, k});
  }
  // The corners a trial drops weigh its cost: once the best score is at or
  // below the least cost so weighted, the trial cannot be better.
  const auto weight = [&](const Trialspec& t) { return 1.0 + 0.35 * static_cast<double>(K - hxint(t.c.size())); };
  struct Outcome {
    Trial t;
    bool built = false, skipped = false;
    double score = 0.0;
  };
  // One trial built, relaxed and rated; nothing built when its template is
  // not, or its chords do not pair.
  const auto attempt = [&](const Trialspec& sp, Outcome& o) {
    Trial& t = o.t;
    t.count = 0, t.G = parity;
    t.w = work.rec;
    for (hxint i = 0; i < n; ++i) {
      Qmfnode& r = t.w[at(i)];
      r.mesh1 = r.mesh2 = nullptr, r.cell = nullptr, r.link = nullptr, r.flags &= ~1u, r.partnerrec = nullptr;
      r.prev = &t.w[at(pmod(i - 1, n))], r.next = &t.w[at(pmod(i + 1, n))];
      r.partner = dp[at(i)].partner;
    }
    t.chosen = dualtemplate(t.w, sp.c, pts, dp, t.cells, t.count, t.G, nocellflag, sp.forced, sp.start);
    if (t.chosen == Dualcase::none) return;
    qmcellnumber(t.w, n, t.G);
    if (!qmpartners(t.w, t.count)) return;
    const hxint iters = std::min<hxint>(25, 2 + 4 * static_cast<hxint>(std::floor(std::sqrt(double(t.count)))));
    o.score = qmdualrelax(s, iters, t.w, t.G) * weight(sp);
    if (std::isnan(o.score)) o.score = std::numeric_limits<double>::infinity();
    o.built = true;
  };
  // The trials are independent of each other: a large factor's are made on
  // the work threads, each into a slot of its own, and taken in their
  // order, so that the choice is the serial one's. The best score taken so
  // far (all of earlier trials) lets a thread leave out a trial the serial
  // order would leave out too; the cheapest wins, ties to the earlier.
  Trial best;
  double bestscore = std::numeric_limits<double>::infinity();
  bool have = false;
  std::atomic<double> known{std::numeric_limits<double>::infinity()};
  std::vector<std::pair<double, hxint>> rated;
  const auto trials = [&](hxint first, hxint count, hxint threads) {
    orderedchunks<Outcome>(
        count, threads,
        [&](hxint k, Outcome& o) {
          const Qmworkspan counted;
          o = Outcome{};
          if (!(qmdualcostfloor * weight(specs[at(first + k)]) < known.load())) {
            o.skipped = true;
            return;
          }
          attempt(specs[at(first + k)], o);
        },
        [&](hxint k, Outcome& o) {
          const hxint ordinal = first + k;
          if (have && !(qmdualcostfloor * weight(specs[at(ordinal)]) < bestscore)) {
            ++qmcount().trialsbound;
            o = Outcome{};
            return;
          }
          assert(!o.skipped);
          if (!o.built) return;
          ++out.trials;
          out.largest = std::max(out.largest, o.t.count);
          rated.emplace_back(o.score, ordinal);
          if (!have || o.score < bestscore) {
            bestscore = o.score, have = true;
            best = std::move(o.t);
            out.trial = ordinal;
            known.store(bestscore);
          }
          o = Outcome{};
        });
  };
  const hxint nspecs = static_cast<hxint>(specs.size());
  if (only >= 0) {
    if (only < nspecs) trials(only, 1, 1);
  } else {
    // A small factor's trials take less than handing them over.
    const bool spread = n >= spreadtrials && nspecs > 1 && qmprojalone(s.id);
    trials(0, nspecs, spread ? workthreads() : 1);
    // A best trial always exists: the disk when none was rated.
    if (!have) {
      specs.push_back({{}, Dualcase::disk});
      trials(nspecs, 1, 1);
    }
  }
  if (!have) return out;
  std::stable_sort(rated.begin(), rated.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& r : rated) out.ranked.push_back(r.second);
  // The kept cells on what stands at each position: a base record, or the
  // free side of a cut cell.
  for (hxint l = 0; l < n; ++l) {
    Qmcell* c = (best.w[at(l)].flags & 1u) == 0 ? best.w[at(l)].cell : nullptr;
    const Dualpos& at_l = work.pos[at(l)];
    if (at_l.base != nullptr) {
      at_l.base->cell = c;
      if (c != nullptr) qmrelink(c, Qmmember{&best.w[at(l)], nullptr}, Qmmember{at_l.base, nullptr}, nf);
    } else if (c != nullptr) {
      const int k = sideto(c, Qmmember{&best.w[at(l)], nullptr});
      sidecell(c, k, at_l.cut);
      sidecell(at_l.cut, 3, c);
    }
  }
  out.cells = std::move(best.cells);
  out.celltotal = best.count + work.ncut;
  out.chosen = best.chosen;
  parity = best.G;
  for (Qmfnode& r : base) r.kind = 1;
  markall(base, parity);
  qmcellnumber(base, nf, parity);
  qmcellnumber(base, nf, parity);
  (void)qmpartners(base, out.celltotal);
  cellsfromuv(s, base, parity);
  out.ok = true;
  return out;
}

}  // namespace hx
