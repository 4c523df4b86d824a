// Closest points of the grid surfaces (surfclosest, poleclosest,
// blkclosest): see closest.h.
//
// The cells of a grid of nu x nv points are numbered by their first corner
// k (column i0 = (k - 1) mod nu, row j0 = (k - 1) div nu, both from 0); the
// corners are k, k + nu, k + nu + 1, k + 1, s running across the rows and t
// along the row. A pole grid keeps the cells and nodes of its collapsed
// sides out of the search and examines each cell of a side it reaches as
// the triangle of the pole and the cell's far edge.
#include <cmath>

#include "core/realarr.h"
#include "geometry/projection/closest.h"
#include "geometry/projection/closestcore.h"
#include "geometry/projection/quadclosest.h"
#include "geometry/surfaces/srfblocks.h"

namespace hx {

namespace {

constexpr const double* nullarr = nullptr;

struct Gridsrc {
  Realarr x{nullarr}, y{nullarr}, z{nullarr};
  hxint nu = 0, nv = 0;
  Vec3 pt(hxint k) const { return {x(k), y(k), z(k)}; }
};

struct Gridpolicy {
  hxint cls = 0;           // collapsed sides
  bool alwaysadd = false;  // tied normals added whatever their sense
  int errnum = 3;
};

// The collapsed sides, in their order of test: first row, last row, first
// column, last column.
constexpr hxint sidebit[4] = {1, 2, 4, 8};

struct Search {
  const Gridsrc& src;
  const Gridpolicy& pol;
  Candset& set;
  Vec3 p;
  bool reached[4] = {false, false, false, false};
  bool examined[4] = {false, false, false, false};
  // Candidate loop state.
  double best = 0.0;
  Vec3 bestpt, acc;
  hxint state = 1;

  hxint col(hxint k) const { return (k - 1) % src.nu; }
  hxint row(hxint k) const { return (k - 1) / src.nu; }

  // The collapsed side that cell k lies in (0..3), -1 for none.
  int cellside(hxint k) const {
    if (pol.cls == 0) return -1;
    const hxint i0 = col(k), j0 = row(k);
    if ((pol.cls & 1) && j0 == 0) return 0;
    if ((pol.cls & 2) && j0 == src.nv - 2) return 1;
    if ((pol.cls & 4) && i0 == 0) return 2;
    if ((pol.cls & 8) && i0 == src.nu - 2) return 3;
    return -1;
  }
  // The collapsed side that node k lies on, -1 for none.
  int nodeside(hxint k) const {
    if (pol.cls == 0) return -1;
    const hxint i = col(k) + 1, j = row(k) + 1;
    if ((pol.cls & 1) && j == 1) return 0;
    if ((pol.cls & 2) && j == src.nv) return 1;
    if ((pol.cls & 4) && i == 1) return 2;
    if ((pol.cls & 8) && i == src.nu) return 3;
    return -1;
  }
  bool validcell(hxint k) const {
    return k >= 1 && col(k) <= src.nu - 2 && row(k) <= src.nv - 2;
  }
  // Cell k joins unless it lies in a collapsed side, which is then reached.
  void addcell(hxint k) {
    const int side = cellside(k);
    if (side >= 0) reached[side] = true;
    else set.add(k);
  }

  // The distance window, the tie rule and the best-point update of one
  // candidate's answer; false when it lies outside the window.
  bool take(Vec3 pt, Vec3 n, double q, double s, double t, hxint k) {
    if (q - best >= 1e-4 * best) return false;
    if (std::fabs(q - best) < 1e-4 * best && state != 0) {
      acc = (!pol.alwaysadd && dot(acc, n) < 0.0) ? acc - n : acc + n;
    } else {
      acc = n;
      state = 1;
    }
    if (q < best) {
      best = q;
      bestpt = pt;
      geometry::lastcell = {s, t, col(k), row(k)};
    }
    return true;
  }

  // The boundary classification of a cell's answer.
  void classify(double s, double t, hxint k) {
    const hxint nu = src.nu, nv = src.nv, i0 = col(k), j0 = row(k);
    if (s >= 0.005 && s <= 0.995 && t >= 0.005 && t <= 0.995) {
      state = 0;
      return;
    }
    if (s < 0.005 && j0 == 0) {
      if (s <= 1e-4 && state != -1) {
        state = -2;
        return;
      }
      state = -1;
    } else if (s > 0.995 && j0 == nv - 2) {
      if (s >= 0.9999 && state != -1) {
        state = -2;
        return;
      }
      state = -1;
    } else if (state == -2) {
      return;
    }
    if (t < 0.005 && i0 == 0) state = t <= 1e-4 && state != -1 ? -2 : -1;
    else if (t > 0.995 && i0 == nu - 2) state = t >= 0.9999 && state != -1 ? -2 : -1;
  }

  void cell(hxint k) {
    const hxint nu = src.nu;
    const Vec3 c[4] = {src.pt(k), src.pt(k + nu), src.pt(k + nu + 1), src.pt(k + 1)};
    Vec3 n;
    double s = 0.0, t = 0.0;
    (void)quadclosest(c, p, n, s, t);  // a degenerate cell goes on with what it left
    gridwalk(k, nu, src.nv, s, t, [this](hxint c2) { addcell(c2); });
    const Vec3 pt = quadpoint(c, s, t);
    const double q = norm2(pt - p);
    if (!take(pt, edgeweighted(n, s, t), q, s, t, k)) return;
    classify(s, t, k);
  }

  // The cells along collapsed side `side` as triangles of the pole and
  // their far edge (corners in the cell's cyclic order, the collapsed pair
  // replaced by the pole, so that the normal keeps the cell's sense).
  void side(int side) {
    const hxint nu = src.nu, nv = src.nv;
    const bool rows = side <= 1;
    const hxint ncells = rows ? nu - 1 : nv - 1;
    for (hxint m = 0; m < ncells; ++m) {
      hxint k = 0;
      switch (side) {
        case 0: k = 1 + m; break;                  // row j0 = 0
        case 1: k = (nv - 2) * nu + 1 + m; break;  // row j0 = nv - 2
        case 2: k = m * nu + 1; break;             // column i0 = 0
        default: k = m * nu + nu - 1; break;       // column i0 = nu - 2
      }
      const Vec3 c1 = src.pt(k), c2 = src.pt(k + nu), c3 = src.pt(k + nu + 1), c4 = src.pt(k + 1);
      Vec3 tri[3];
      int faredge = 0;  // the triangle's edge (0..2) that borders the next ordinary cell
      hxint next = 0;   // that cell
      int outer[2] = {-1, -1};  // edges on the grid's outer boundary (first, last cell)
      switch (side) {
        case 0:  // pole = c1 (= c4)
          tri[0] = c1, tri[1] = c2, tri[2] = c3;
          faredge = 1, next = k + nu;
          if (m == 0) outer[0] = 0;
          if (m == ncells - 1) outer[1] = 2;
          break;
        case 1:  // pole = c2 (= c3)
          tri[0] = c1, tri[1] = c2, tri[2] = c4;
          faredge = 2, next = k - nu;
          if (m == 0) outer[0] = 0;
          if (m == ncells - 1) outer[1] = 1;
          break;
        case 2:  // pole = c1 (= c2)
          tri[0] = c1, tri[1] = c3, tri[2] = c4;
          faredge = 1, next = k + 1;
          if (m == 0) outer[0] = 2;
          if (m == ncells - 1) outer[1] = 0;
          break;
        default:  // pole = c3 (= c4)
          tri[0] = c1, tri[1] = c2, tri[2] = c3;
          faredge = 0, next = k - 1;
          if (m == 0) outer[0] = 2;
          if (m == ncells - 1) outer[1] = 1;
          break;
      }
      Vec3 pt = p, n;
      double w[3];
      if (triclosest(tri, pt, n, w) == 1) continue;
      // The weight of edge e: w1 for edge 1-2, w2 for 2-3, w3 for 3-1.
      if (w[faredge] == 0.0 && validcell(next)) addcell(next);
      for (const double wk : w)
        if (wk < 0.005) n = (100.0 * wk + 0.5) * n;
      const double q = norm2(pt - p);
      // Cell parameters of the hit, for lastcell.
      double s = 0.0, t = 0.0;
      triparams(side, w, s, t);
      if (!take(pt, n, q, s, t, k)) continue;
      // Inside the triangle: 0; near an edge on the grid's outer boundary
      // (of the first or last cell along the side): -1, on it -2; near an
      // inner edge or the pole the state stays, so that the triangles that
      // meet there tie.
      double wo = 1.0;
      for (const int e : outer)
        if (e >= 0) wo = std::fmin(wo, w[e]);
      if (wo <= 1e-4) state = -2;
      else if (wo < 0.005) state = -1;
      else if (std::fmin(w[0], std::fmin(w[1], w[2])) >= 0.005) state = 0;
    }
  }

  // The cell parameters (s, t) of a triangle hit with weights w (w1 of
  // corner 3, w2 of corner 1, w3 of corner 2).
  static void triparams(int side, const double w[3], double& s, double& t) {
    const double a1 = w[1], a2 = w[2], a3 = w[0];  // weights of the triangle's corners 1, 2, 3
    auto ratio = [](double a, double b) { return a + b > 0.0 ? b / (a + b) : 0.5; };
    switch (side) {
      case 0: s = a2 + a3, t = ratio(a2, a3); break;           // (pole, c2, c3)
      case 1: s = 1.0 - (a1 + a3), t = ratio(a1, a3); break;   // (c1, pole, c4)
      case 2: t = a2 + a3, s = ratio(a3, a2); break;           // (pole, c3, c4)
      default: t = 1.0 - (a1 + a2), s = ratio(a1, a2); break;  // (c1, c2, pole)
    }
  }
};

hxint gridsearch(const Ringgrid& g, const Gridsrc& src, double h, Vec3& p, Vec3& nrm, double dmax,
                 const Gridpolicy& pol, Bucketindex* idx, bool& built, hxint surface) {
  Candset& set = searchset();
  set.clear();
  Search sr{src, pol, set, p, {}, {}, 0.0, {}, {}, 1};
  Nearslots<6> near;
  Ringrule rule;
  rule.step = std::fmin(0.05001 * h, g.c);
  rule.growth = 1.2;
  rule.after = Ringrule::grid;
  const Ringend end = ringsearch(g, p, rule, dmax, idx, built, [&](hxint e, hxint) {
    if (e < 0) {
      const hxint k = -e;
      const int side = sr.cellside(k);
      if (side >= 0) {
        sr.reached[side] = true;
        return false;
      }
      if (!set.underlimit()) return false;
      set.add(k);
      return true;
    }
    const int side = sr.nodeside(e);
    if (side >= 0) {
      sr.reached[side] = true;
      return false;
    }
    return near.offer(norm2(src.pt(e) - p), e);
  });
  if (end == Ringend::far) return 1;
  const bool anyside = sr.reached[0] || sr.reached[1] || sr.reached[2] || sr.reached[3];
  if (end == Ringend::empty && !anyside) {
    if (pol.cls == 0) lowlevelerror(pol.errnum);
    // Every node lies on a collapsed side that the search never met.
    outofreach(surface);
    return 1;
  }
  // Seeding from the nearest nodes.
  const hxint nu = src.nu, nv = src.nv;
  for (int s = 0; s < 6; ++s)
    if (near.held(s)) cellsround(near.node[s], nu, nv, [&sr](hxint k) { sr.addcell(k); });
  // The candidate loop; the sides reached are examined when the candidates
  // in hand are done, and may bring in more.
  sr.best = dmax * dmax;
  for (hxint i = 1;;) {
    for (; i <= set.count(); ++i) sr.cell(set.at(i));
    bool more = false;
    for (int side = 0; side < 4; ++side)
      if (sr.reached[side] && !sr.examined[side] && (pol.cls & sidebit[side])) {
        sr.examined[side] = true;
        sr.side(side);
        more = true;
      }
    if (!more && i > set.count()) break;
  }
  if (!(sr.best < dmax * dmax)) {
    if (end == Ringend::empty) outofreach(surface);
    return 1;
  }
  p = sr.bestpt;
  nrm = unit(sr.acc);
  return sr.state == 1 ? 0 : sr.state;
}

// The grid of surface n from its block, through the member's cache.
struct Gridblock {
  Ringgrid g;
  Gridsrc src;
  double h = 0.0;
  Srfcache* cache = nullptr;
};
bool gridblockof(int which, hxint n, Gridblock& b) {
  bool fresh = false;
  Srfcache& c = srfcache(which, n, fresh);
  if (c.pos < 0) return false;
  const hxint pos = c.pos;
  const Gridsizes gs = gridsizesof(pos);
  if (gs.ni < 2 || gs.nj < 2) return false;
  b.g = ringgridof(pos, gs.nx, gs.ny, gs.nz, blkreal(pos, gridw::cell), pos + gs.startw(),
                   pos + gs.entryw());
  const std::int64_t* w = wordptr(wabase(wa::surfaces) + pos);
  b.src.x = Realarr(w + gs.xw() - 1);
  b.src.y = Realarr(w + gs.yw() - 1);
  b.src.z = Realarr(w + gs.zw() - 1);
  b.src.nu = gs.ni;
  b.src.nv = gs.nj;
  b.h = blkreal(pos, gridw::diag);
  b.cache = &c;
  return true;
}

}  // namespace

hxint surfclosest(Vec3& p, hxint n, Vec3& nrm, double dmax) {
  Gridblock b;
  if (!gridblockof(cachegrid, n, b)) return 1;
  static constexpr Gridpolicy pol{0, false, 3};
  return gridsearch(b.g, b.src, b.h, p, nrm, dmax, pol, &b.cache->index[0], b.cache->built[0], n);
}

hxint poleclosest(Vec3& p, hxint n, Vec3& nrm, double dmax, hxint cls) {
  Gridblock b;
  if (!gridblockof(cachepole, n, b)) return 1;
  const Gridpolicy pol{cls & 15, false, 4};
  return gridsearch(b.g, b.src, b.h, p, nrm, dmax, pol, &b.cache->index[0], b.cache->built[0], n);
}

hxint blkclosest(const Gridhead& h, Realarr x, Realarr y, Realarr z, const std::int64_t* start,
                 const std::int64_t* entry, Vec3& p, Vec3& nrm, double dmax) {
  if (h.ni < 2 || h.nj < 2) return 1;
  Ringgrid g;
  g.lo = {h.box[0], h.box[2], h.box[4]};
  g.hi = {h.box[1], h.box[3], h.box[5]};
  g.nx = h.nx, g.ny = h.ny, g.nz = h.nz;
  g.c = h.cell;
  g.start = start;
  g.entry = entry;
  const Gridsrc src{x, y, z, h.ni, h.nj};
  static constexpr Gridpolicy pol{0, true, 5};
  bool built = false;
  return gridsearch(g, src, h.diag, p, nrm, dmax, pol, nullptr, built, 0);
}

}  // namespace hx
