// Volume interpolation: see tfvolume.h.
#include "meshgen/interp/tfvolume.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "core/parchunks.h"
#include "meshgen/interp/tfface.h"
#include "part/partidx.h"
#include "part/partopts.h"

namespace hx {

namespace {

constexpr double tiny = 3.16e-18;
constexpr double nodist = 3.16e18;

// The frame of side s of a quadrilateral P (from corner s to corner s + 1):
// its length, unit direction, and the other two corners (s + 2, s + 3)
// along and across it. Zero length leaves the rest 0.
struct Qframe {
  double L = 0.0, ux = 0.0, uy = 0.0, A2 = 0.0, C2 = 0.0, A3 = 0.0, C3 = 0.0;
};
double qalong(const double* a, double ux, double uy, const double* x) {
  return (x[0] - a[0]) * ux + (x[1] - a[1]) * uy;
}
double qacross(const double* a, double ux, double uy, const double* x) {
  return -(x[0] - a[0]) * uy + (x[1] - a[1]) * ux;
}
Qframe qframe(const double* const P[4], int s) {
  const double* a = P[s];
  const double* b = P[(s + 1) % 4];
  const double ex = b[0] - a[0], ey = b[1] - a[1];
  Qframe f;
  f.L = std::hypot(ex, ey);
  if (f.L == 0.0) return f;
  f.ux = ex / f.L;
  f.uy = ey / f.L;
  f.A2 = qalong(a, f.ux, f.uy, P[(s + 2) % 4]);
  f.C2 = qacross(a, f.ux, f.uy, P[(s + 2) % 4]);
  f.A3 = qalong(a, f.ux, f.uy, P[(s + 3) % 4]);
  f.C3 = qacross(a, f.ux, f.uy, P[(s + 3) % 4]);
  return f;
}
void quadinv(const double t[2], const double* p1, const double* p2, const double* p3, const double* p4,
             double& alpha, double& beta, double m[2]);

// One face of the region: flat direction, layer (1 low, 2 high) and its
// full index; the running directions a < b with their ranges; the two
// parameter arrays (along a and along b), shaped with 2 in the flat place.
struct Vface {
  int flat = 0, da = 1, db = 2;
  hxint layer = 1, at = 0;
  hxint a1 = 0, a2 = 0, b1 = 0, b2 = 0;
  Realout Fa{static_cast<double*>(nullptr)}, Fb{static_cast<double*>(nullptr)};
  hxint np = 0, nq = 0;
  std::int64_t* list = nullptr;   // node ordinals grouped by bucket
  std::int64_t* start = nullptr;  // first list position of each bucket, then the end
  // The two parameters of each face node by its ordinal (a fastest), and
  // the list entries in list order with their parameters and their ordinals
  // along a and b: the searches read them from here.
  std::vector<double> par;
  struct Entry {
    double pa, pb;
    hxint oa, ob;
  };
  std::vector<Entry> entry;
  // The coordinates of each face node by its ordinal, three a node.
  std::vector<double> xyz;
  // The bounds of bucket column c (row r) widened by a rounding margin, the
  // end columns (rows) open: every node of the bucket lies within.
  std::vector<double> clo, chi, rlo, rhi;
};

struct Volume {
  const Nodegrid& g;
  hxint h;
  hxint box[6];
  // Position in a two-layer parameter array of flat direction f: the flat
  // index replaced by the layer.
  hxint fpos(int f, hxint layer, hxint i, hxint j, hxint k) const {
    hxint x[3] = {i, j, k};
    hxint n[3] = {g.ni, g.nj, g.nk};
    x[f] = layer;
    n[f] = 2;
    return x[0] + n[0] * ((x[1] - 1) + n[1] * (x[2] - 1));
  }
  hxint node(const Vface& f, hxint a, hxint b) const {
    hxint x[3];
    x[f.flat] = f.at;
    x[f.da] = a;
    x[f.db] = b;
    return g.at(x[0], x[1], x[2]);
  }
  hxint ppos(const Vface& f, hxint a, hxint b) const {
    hxint x[3];
    x[f.flat] = f.at;
    x[f.da] = a;
    x[f.db] = b;
    return fpos(f.flat, f.layer, x[0], x[1], x[2]);
  }
};

double distance(const Nodegrid& g, hxint a, hxint b) {
  double d[3];
  cartpair(g, partcoordkind(), a, b, tiny, d);
  return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

// The normalised arc lengths along the face's lines: along a (over the
// lines of b) into Fa, then along b (over the lines of a) into Fb.
void faceparams(const Volume& v, const Vface& f) {
  for (int pass = 0; pass < 2; ++pass) {
    const bool alonga = pass == 0;
    const hxint l1 = alonga ? f.b1 : f.a1, l2 = alonga ? f.b2 : f.a2;
    const hxint r1 = alonga ? f.a1 : f.b1, r2 = alonga ? f.a2 : f.b2;
    Realout F = alonga ? f.Fa : f.Fb;
    for (hxint l = l1; l <= l2; l += v.h) {
      auto nd = [&](hxint r) { return alonga ? v.node(f, r, l) : v.node(f, l, r); };
      auto pp = [&](hxint r) { return alonga ? v.ppos(f, r, l) : v.ppos(f, l, r); };
      F.set(pp(r1), 0.0);
      for (hxint r = r1 + v.h; r <= r2; r += v.h) F.set(pp(r), F(pp(r - v.h)) + distance(v.g, nd(r), nd(r - v.h)));
      const double total = F(pp(r2));
      for (hxint r = r1 + v.h; r <= r2; r += v.h)
        F.set(pp(r), total > 0.0 ? F(pp(r)) / total
                                 : static_cast<double>(r - r1) / static_cast<double>(r2 - r1));
      F.set(pp(r2), 1.0);
    }
  }
}

hxint bucketof(double p, hxint n) {
  hxint c = static_cast<hxint>(std::trunc(p * static_cast<double>(n - 1)));
  return std::clamp<hxint>(c, 0, n - 1);
}

// The bucket index of the face over its two parameters.
void parmbuckets(const Volume& v, Vface& f, std::int64_t*& pool) {
  f.np = (f.a2 - f.a1) / v.h + 1;
  f.nq = (f.b2 - f.b1) / v.h + 1;
  const hxint nb = f.np * f.nq;
  f.list = pool;
  f.start = pool + nb;
  pool += 2 * nb + 1;
  auto bucket = [&](hxint ia, hxint ib) {
    const hxint p = v.ppos(f, f.a1 + ia * v.h, f.b1 + ib * v.h);
    return bucketof(f.Fb(p), f.nq) * f.np + bucketof(f.Fa(p), f.np);
  };
  for (hxint b = 0; b <= nb; ++b) f.start[b] = 0;
  for (hxint ib = 0; ib < f.nq; ++ib)
    for (hxint ia = 0; ia < f.np; ++ia) ++f.start[bucket(ia, ib) + 1];
  for (hxint b = 1; b <= nb; ++b) f.start[b] += f.start[b - 1];
  // The list positions taken as the nodes are placed, then moved back.
  for (hxint ib = 0; ib < f.nq; ++ib)
    for (hxint ia = 0; ia < f.np; ++ia) f.list[f.start[bucket(ia, ib)]++] = ia + f.np * ib;
  for (hxint b = nb; b >= 1; --b) f.start[b] = f.start[b - 1];
  f.start[0] = 0;
  f.par.resize(static_cast<std::size_t>(2 * nb));
  for (hxint ib = 0; ib < f.nq; ++ib)
    for (hxint ia = 0; ia < f.np; ++ia) {
      const hxint p = v.ppos(f, f.a1 + ia * v.h, f.b1 + ib * v.h);
      const auto o = static_cast<std::size_t>(2 * (ia + f.np * ib));
      f.par[o] = f.Fa(p);
      f.par[o + 1] = f.Fb(p);
    }
  f.entry.resize(static_cast<std::size_t>(nb));
  for (hxint e = 0; e < nb; ++e) {
    const auto o = static_cast<std::size_t>(2 * f.list[e]);
    f.entry[static_cast<std::size_t>(e)] = {f.par[o], f.par[o + 1], f.list[e] % f.np, f.list[e] / f.np};
  }
  f.xyz.resize(static_cast<std::size_t>(3 * nb));
  for (hxint ib = 0; ib < f.nq; ++ib)
    for (hxint ia = 0; ia < f.np; ++ia) {
      const hxint n = v.node(f, f.a1 + ia * v.h, f.b1 + ib * v.h);
      for (int c = 0; c < 3; ++c) f.xyz[static_cast<std::size_t>(3 * (ia + f.np * ib) + c)] = v.g.get(c, n);
    }
  // A node in column c has trunc(p (np - 1)) = c (or the clamp at the ends).
  constexpr double inf = std::numeric_limits<double>::infinity(), margin = 1e-12;
  auto bounds = [&](hxint n, std::vector<double>& lo, std::vector<double>& hi) {
    lo.resize(static_cast<std::size_t>(n));
    hi.resize(static_cast<std::size_t>(n));
    const double m = static_cast<double>(n - 1);
    for (hxint c = 0; c < n; ++c) {
      lo[static_cast<std::size_t>(c)] = c == 0 ? -inf : static_cast<double>(c) / m - margin;
      hi[static_cast<std::size_t>(c)] = c == n - 1 ? inf : static_cast<double>(c + 1) / m + margin;
    }
  };
  bounds(f.np, f.clo, f.chi);
  bounds(f.nq, f.rlo, f.rhi);
}

// The squared distance from t to the interval lo..hi (0 inside).
double gap2(double t, double lo, double hi) {
  const double g = t < lo ? lo - t : (t > hi ? t - hi : 0.0);
  return g * g;
}

// One edge of the region: the coordinates of its nodes (three a node) and
// their parameters in order, and the least parameter from each node to the
// end (a parameter that is no number counts as below every value). The
// caller keeps a hint for each edge: the last node of the interval that its
// previous point used, tried first.
struct Vedge {
  std::vector<double> xyz, par, sufmin;
};

template <class Node, class Par>
void edgeinit(const Nodegrid& g, Vedge& e, hxint h, hxint d1, hxint d2, Node node, Par par) {
  e.xyz.clear();
  e.par.clear();
  for (hxint d = d1; d <= d2; d += h) {
    for (int c = 0; c < 3; ++c) e.xyz.push_back(g.get(c, node(d)));
    e.par.push_back(par(d));
  }
  e.sufmin.resize(e.par.size());
  double m = std::numeric_limits<double>::infinity();
  for (std::size_t q = e.par.size(); q-- > 0;) {
    const double x = e.par[q];
    m = std::isnan(x) ? -std::numeric_limits<double>::infinity() : std::min(m, x);
    e.sufmin[q] = m;
  }
}

// The point of the edge at parameter p: the end node at or beyond either
// end; otherwise the interval from the last node (stepping back from the
// high end) whose parameter is at most p, blended linearly.
void edgepoint(const Vedge& e, std::size_t& hint, double p, double out[3]) {
  const std::size_t M = e.par.size() - 1;
  std::size_t at = 0;
  if (p <= e.par[0]) {
    at = 0;
  } else if (p >= e.par[M]) {
    at = M;
  } else {
    // The last m with sufmin(m) <= p: sufmin(0) <= par(0) < p holds.
    auto last = [&](std::size_t m) { return e.sufmin[m] <= p && (m == M || !(e.sufmin[m + 1] <= p)); };
    std::size_t m = hint;
    if (!(m <= M && last(m))) {
      if (m + 1 <= M && last(m + 1)) {
        ++m;
      } else if (m >= 1 && m <= M && last(m - 1)) {
        --m;
      } else {
        std::size_t lo = 0, hi = M;
        if (e.sufmin[M] <= p) {
          lo = M;
        } else {
          while (hi - lo > 1) {
            const std::size_t mid = (lo + hi) / 2;
            if (e.sufmin[mid] <= p) lo = mid;
            else hi = mid;
          }
        }
        m = lo;
      }
    }
    hint = m;
    if (m < M) {
      const double lambda = (e.par[m + 1] - p) / (e.par[m + 1] - e.par[m]);
      for (int c = 0; c < 3; ++c)
        out[c] = lambda * e.xyz[3 * m + c] + (1.0 - lambda) * e.xyz[3 * (m + 1) + c];
      return;
    }
    at = M;
  }
  for (int c = 0; c < 3; ++c) out[c] = e.xyz[3 * at + c];
}

// Where the face point at parameters (p, q) lies: the low corner of its cell
// (ca < 0 for none: then the node na, nb) and the cell's alpha and beta, all
// by ordinals along a and b.
struct Facespot {
  hxint ca = -1, cb = -1, na = 0, nb = 0;
  double alpha = 0.0, beta = 0.0;
};

Facespot facelocate(const Vface& f, double p, double q) {
  // 1. and 2. The nearest node by rings of buckets. A bucket that can hold
  // no node nearer than the best so far is passed over (a node at the same
  // distance would not replace it); a best at distance 0 ends the search.
  const hxint cp = bucketof(p, f.np), cq = bucketof(q, f.nq);
  double best = -1.0;
  hxint bestpos = 0;
  // The entries from..to of the list against the best so far: a strictly
  // nearer one replaces it.
  auto scan = [&](hxint from, hxint to) {
    const Vface::Entry* lp = f.entry.data() + from;
    for (hxint e = from; e < to; ++e, ++lp) {
      const double d = (lp->pa - p) * (lp->pa - p) + (lp->pb - q) * (lp->pb - q);
      if (best < 0.0 || d < best) {
        best = d;
        bestpos = e;
      }
    }
  };
  const hxint b0 = cq * f.np + cp;
  if (f.start[b0] < f.start[b0 + 1]) {
    // The usual case, a node in the target's own bucket: ring 0, then ring 1
    // in the same order (a row of buckets is one run of the list).
    scan(f.start[b0], f.start[b0 + 1]);
    if (best != 0.0) {
      const hxint c1 = std::max<hxint>(cp - 1, 0), c2 = std::min(cp + 1, f.np - 1);
      if (cq > 0) scan(f.start[b0 - f.np - cp + c1], f.start[b0 - f.np - cp + c2 + 1]);
      if (cp > 0) scan(f.start[b0 - 1], f.start[b0]);
      if (cp + 1 < f.np) scan(f.start[b0 + 1], f.start[b0 + 2]);
      if (cq + 1 < f.nq) scan(f.start[b0 + f.np - cp + c1], f.start[b0 + f.np - cp + c2 + 1]);
    }
  } else {
    hxint foundring = -1;
    for (hxint r = 0; r <= std::max(f.np, f.nq) && best != 0.0; ++r) {
      for (hxint row = std::max<hxint>(cq - r, 0); row <= std::min(cq + r, f.nq - 1); ++row) {
        const bool edgerow = row == cq - r || row == cq + r;
        const double rowgap = gap2(q, f.rlo[static_cast<std::size_t>(row)], f.rhi[static_cast<std::size_t>(row)]);
        if (best >= 0.0 && rowgap * (1.0 - 1e-12) >= best) continue;
        for (hxint col = std::max<hxint>(cp - r, 0); col <= std::min(cp + r, f.np - 1); ++col) {
          if (!edgerow && col != cp - r && col != cp + r) continue;
          if (best >= 0.0 &&
              (rowgap + gap2(p, f.clo[static_cast<std::size_t>(col)], f.chi[static_cast<std::size_t>(col)])) *
                      (1.0 - 1e-12) >=
                  best)
            continue;
          const hxint b = row * f.np + col;
          scan(f.start[b], f.start[b + 1]);
        }
      }
      if (best >= 0.0 && foundring < 0) foundring = r;
      if (foundring >= 0 && r == foundring + 1) break;
    }
  }
  // Cells and nodes below by their ordinals along a and b (node (oa, ob) at
  // full indices a1 + oa h, b1 + ob h).
  const hxint na = f.entry[static_cast<std::size_t>(bestpos)].oa;
  const hxint nb = f.entry[static_cast<std::size_t>(bestpos)].ob;
  // 3. and 4. The cell that holds the target.
  const double target[2] = {p, q};
  double bestd = nodist, alpha = 0.0, beta = 0.0;
  hxint ca = -1, cb = -1;
  struct Cell {
    double d = 0.0, al = 0.0, be = 0.0;
  };
  auto par = [&](hxint oa, hxint ob) { return f.par.data() + 2 * (oa + f.np * ob); };
  auto inside = [&](hxint oa, hxint ob) { return oa >= 0 && oa + 1 < f.np && ob >= 0 && ob + 1 < f.nq; };
  auto evalcell = [&](hxint oa, hxint ob) {
    double m[2];
    Cell c;
    quadinv(target, par(oa, ob), par(oa + 1, ob), par(oa + 1, ob + 1), par(oa, ob + 1),
            c.al, c.be, m);
    c.d = (m[0] - p) * (m[0] - p) + (m[1] - q) * (m[1] - q);
    return c;
  };
  auto take = [&](const Cell& c, hxint oa, hxint ob) {
    if (c.d < bestd) {
      bestd = c.d;
      alpha = c.al;
      beta = c.be;
      ca = oa;
      cb = ob;
    }
  };
  auto trycell = [&](hxint oa, hxint ob) {
    if (inside(oa, ob)) take(evalcell(oa, ob), oa, ob);
  };
  // The matched point of a cell lies in the box of its corners' parameters,
  // so the squared distance from the target to that box (less a rounding
  // margin) bounds the cell's distance from below. The first cell whose box
  // holds the target is evaluated first; a cell before it whose bound
  // exceeds that cell's distance, or one after it whose bound reaches the
  // best distance so far, cannot be the nearest and is passed over. Targets
  // and corners far outside the unit square are searched in full.
  const hxint c0[4][2] = {{na - 1, nb - 1}, {na, nb - 1}, {na - 1, nb}, {na, nb}};
  double lb[4];
  int first = -1;
  const bool bounded = std::fabs(p) <= 1e3 && std::fabs(q) <= 1e3;
  // The bounds in order up to the first cell, the rest once they are needed.
  auto lower = [&](int n) {
    lb[n] = 0.0;
    if (!bounded || !inside(c0[n][0], c0[n][1])) return;
    const double* k[4] = {par(c0[n][0], c0[n][1]), par(c0[n][0] + 1, c0[n][1]), par(c0[n][0] + 1, c0[n][1] + 1),
                          par(c0[n][0], c0[n][1] + 1)};
    double g = 0.0;
    bool modest = true;
    for (int c = 0; c < 2; ++c) {
      const double lo = std::min(std::min(k[0][c], k[1][c]), std::min(k[2][c], k[3][c]));
      const double hi = std::max(std::max(k[0][c], k[1][c]), std::max(k[2][c], k[3][c]));
      modest = modest && std::fabs(lo) <= 1e3 && std::fabs(hi) <= 1e3;
      const double x = std::max(0.0, std::max(lo - target[c], target[c] - hi) - 1e-12);
      g += x * x;
    }
    if (!modest) return;
    lb[n] = g;
    if (first < 0 && g == 0.0) first = n;
  };
  int bounds = 0;
  while (bounds < 4 && first < 0) lower(bounds++);
  Cell known;
  double bound = std::numeric_limits<double>::infinity();
  if (first >= 0) {
    known = evalcell(c0[first][0], c0[first][1]);
    if (known.d == known.d) bound = known.d;
  }
  // A cell that matches the target to within 1e-15 of the unit square ends
  // the search: another cell could come nearer by rounding alone, and its
  // point would be the same to within as little.
  const bool matched = first >= 0 && known.d <= 1e-30;
  if (matched) take(known, c0[first][0], c0[first][1]);
  else
    while (bounds < 4) lower(bounds++);
  for (int n = 0; n < 4 && !matched; ++n) {
    const hxint oa = c0[n][0], ob = c0[n][1];
    if (!inside(oa, ob)) continue;
    // Before the first cell a tie with it is kept; after it a cell must be
    // strictly nearer than the best so far to replace it.
    if (n == first) take(known, oa, ob);
    else if (n < first ? !(lb[n] > bound) : !(lb[n] >= bestd)) take(evalcell(oa, ob), oa, ob);
  }
  for (hxint m = 1; bestd > 4.0; ++m) {
    for (hxint oa = na - m; oa <= na + m; ++oa)
      for (hxint ob = nb - m; ob <= nb + m; ++ob)
        if (oa == na - m || oa == na + m || ob == nb - m || ob == nb + m) trycell(oa, ob);
    if (na - m < 0 && na + m > f.np - 2 && nb - m < 0 && nb + m > f.nq - 2) break;
  }
  return {ca, cb, na, nb, alpha, beta};
}

// The point of the face at its spot: the bilinear blend of the cell's
// corners, or the node when there is no cell.
void faceblend(const Vface& f, const Facespot& s, double out[3]) {
  auto X = [&](hxint oa, hxint ob, int c) { return f.xyz[static_cast<std::size_t>(3 * (oa + f.np * ob) + c)]; };
  if (s.ca < 0) {
    for (int c = 0; c < 3; ++c) out[c] = X(s.na, s.nb, c);
    return;
  }
  const double alpha = s.alpha, beta = s.beta;
  for (int c = 0; c < 3; ++c)
    out[c] = (1.0 - alpha) * (1.0 - beta) * X(s.ca, s.cb, c) + (1.0 - alpha) * beta * X(s.ca, s.cb + 1, c) +
             alpha * (1.0 - beta) * X(s.ca + 1, s.cb, c) + alpha * beta * X(s.ca + 1, s.cb + 1, c);
}

}  // namespace

namespace {

// The inverse bilinear map.
void quadinv(const double t[2], const double* p1, const double* p2, const double* p3, const double* p4,
             double& alpha, double& beta, double m[2]) {
  const double* P[4] = {p1, p2, p3, p4};
  auto bil = [&](double a, double b, double out[2]) {
    for (int c = 0; c < 2; ++c)
      out[c] = (1.0 - a) * ((1.0 - b) * p1[c] + b * p4[c]) + a * ((1.0 - b) * p2[c] + b * p3[c]);
  };
  // 1. and 2. An initial guess from the first usable side.
  int side = -1;
  double ag = 0.0, bg = 0.0;
  for (int s = 0; s < 4 && side < 0; ++s) {
    const double* a = P[s];
    const Qframe fr = qframe(P, s);
    const double L = fr.L, ux = fr.ux, uy = fr.uy;
    if (L == 0.0) continue;
    const double E = qalong(a, ux, uy, t);
    if (L <= std::fabs(E) * 1e-5) continue;
    const double A2 = fr.A2, C2 = fr.C2, A3 = fr.A3, C3 = fr.C3;
    const double Ct = qacross(a, ux, uy, t);
    const double den = (C2 - C3) * E - C2 * A3 + A2 * C3;
    const double num = Ct * (A2 - A3);
    if (std::fabs(den) <= std::fabs(num) * 1e-5 || std::fabs(A2 - A3) <= std::fabs(E - A3) * 1e-5)
      continue;
    const double b1 = num / den;
    const double a1 = b1 * (E - A3) / (A2 - A3) + (1.0 - b1) * E / L;
    side = s;
    switch (s) {
      case 0: ag = a1, bg = b1; break;
      case 1: ag = 1.0 - b1, bg = a1; break;
      case 2: ag = 1.0 - a1, bg = 1.0 - b1; break;
      default: ag = b1, bg = 1.0 - a1; break;
    }
  }
  if (side < 0) {
    // 6. Every side unusable: how far the target lies outside the corners' box.
    double g = 0.0;
    for (int c = 0; c < 2; ++c) {
      double lo = P[0][c], hi = P[0][c];
      for (const double* q : P) lo = std::min(lo, q[c]), hi = std::max(hi, q[c]);
      const double range = hi - lo;
      const double excess = t[c] > hi ? t[c] - hi : (t[c] < lo ? lo - t[c] : 0.0);
      if (excess > 0.0) g = std::max(g, range <= 1e-10 * excess ? 1e10 : excess / range);
    }
    alpha = beta = g;
    for (int c = 0; c < 2; ++c) {
      if (g <= 2.0) {
        m[c] = (p1[c] + p2[c] + p3[c] + p4[c]) / 4.0;
      } else {
        m[c] = (std::fabs(p1[c]) + std::fabs(p2[c]) + std::fabs(p3[c]) + std::fabs(p4[c])) * g + 100000.0;
      }
    }
    return;
  }
  // 3. Newton steps near the cell. Each step depends on the estimate alone:
  // once an estimate repeats, the rest of the six steps cycle through the
  // same values, and the one the sixth step would reach is taken at once.
  if (std::fabs(ag - 0.5) < 1.0 && std::fabs(bg - 0.5) < 1.0) {
    double seen[7][2];
    seen[0][0] = ag;
    seen[0][1] = bg;
    for (int it = 0; it < 6; ++it) {
      double b[2];
      bil(ag, bg, b);
      const double rx = t[0] - b[0], ry = t[1] - b[1];
      if (rx == 0.0 && ry == 0.0) break;
      const double jax = (1.0 - bg) * (p2[0] - p1[0]) + bg * (p3[0] - p4[0]);
      const double jay = (1.0 - bg) * (p2[1] - p1[1]) + bg * (p3[1] - p4[1]);
      const double jbx = (1.0 - ag) * (p4[0] - p1[0]) + ag * (p3[0] - p2[0]);
      const double jby = (1.0 - ag) * (p4[1] - p1[1]) + ag * (p3[1] - p2[1]);
      const double det = jax * jby - jay * jbx;
      const double na = rx * jby - ry * jbx, nb = jax * ry - jay * rx;
      if (std::fabs(det) <= tiny * std::fabs(na) || std::fabs(det) <= tiny * std::fabs(nb) ||
          det == 0.0)
        break;
      ag += na / det;
      bg += nb / det;
      seen[it + 1][0] = ag;
      seen[it + 1][1] = bg;
      int j = it;
      while (j >= 0 && !(std::bit_cast<std::uint64_t>(seen[j][0]) == std::bit_cast<std::uint64_t>(ag) &&
                         std::bit_cast<std::uint64_t>(seen[j][1]) == std::bit_cast<std::uint64_t>(bg)))
        --j;
      if (j >= 0) {
        const int period = it + 1 - j, at = j + (6 - j) % period;
        ag = seen[at][0];
        bg = seen[at][1];
        break;
      }
    }
  }
  // 4. Inside: the matched point.
  if (std::fabs(ag - 0.5) <= 0.5 && std::fabs(bg - 0.5) <= 0.5) {
    alpha = ag;
    beta = bg;
    bil(ag, bg, m);
    return;
  }
  // 5. Outside: the nearest point of the boundary.
  double best = -1.0;
  for (int s = 0; s < 4; ++s) {
    const double* a = P[s];
    const double* b = P[(s + 1) % 4];
    const double ex = b[0] - a[0], ey = b[1] - a[1];
    const double dot = (t[0] - a[0]) * ex + (t[1] - a[1]) * ey;
    const double len2 = ex * ex + ey * ey;
    double lam = 0.0, d = nodist, q[2] = {a[0], a[1]};
    if (len2 > 1e-36 * std::fabs(dot)) {
      lam = std::clamp(dot / len2, 0.0, 1.0);
      q[0] = a[0] + lam * ex;
      q[1] = a[1] + lam * ey;
      d = (t[0] - q[0]) * (t[0] - q[0]) + (t[1] - q[1]) * (t[1] - q[1]);
    }
    if (best < 0.0 || d < best) {
      best = d;
      m[0] = q[0];
      m[1] = q[1];
      switch (s) {
        case 0: alpha = lam, beta = 0.0; break;
        case 1: alpha = 1.0, beta = lam; break;
        case 2: alpha = 1.0 - lam, beta = 1.0; break;
        default: alpha = 0.0, beta = 1.0 - lam; break;
      }
    }
  }
}

}  // namespace

void quadinvmap(const double t[2], const double p1[2], const double p2[2], const double p3[2],
                const double p4[2], double& alpha, double& beta, double m[2]) {
  quadinv(t, p1, p2, p3, p4, alpha, beta, m);
}

void tfvolume(const Nodegrid& g, const hxint box[6], const Tfscratch& w) {
  Volume v{g, idxtab.nodestep, {box[0], box[1], box[2], box[3], box[4], box[5]}};
  const hxint h = v.h;
  const hxint i1 = box[0], j1 = box[1], k1 = box[2], i2 = box[3], j2 = box[4], k2 = box[5];
  if (i2 - i1 < h || j2 - j1 < h || k2 - k1 < h) return;
  // The six two-layer parameter arrays.
  const Realout Fj_i(w.pi), Fk_i(w.pi + 2 * g.ni * g.nk);
  const Realout Fi_j(w.pj), Fk_j(w.pj + 2 * g.nj * g.nk);
  const Realout Fi_k(w.pk), Fj_k(w.pk + 2 * g.nj * g.nk);
  Vface f[6];  // i1, j1, k1, i2, j2, k2
  for (int s = 0; s < 6; ++s) {
    Vface& q = f[s];
    q.flat = s % 3;
    q.layer = s < 3 ? 1 : 2;
    q.at = box[s];
    q.da = q.flat == 0 ? 1 : 0;
    q.db = q.flat == 2 ? 1 : 2;
    q.a1 = box[q.da];
    q.a2 = box[q.da + 3];
    q.b1 = box[q.db];
    q.b2 = box[q.db + 3];
    q.Fa = q.flat == 0 ? Fi_j : (q.flat == 1 ? Fj_i : Fk_i);
    q.Fb = q.flat == 0 ? Fi_k : (q.flat == 1 ? Fj_k : Fk_j);
  }
  // 1. Face parameters: i faces, j faces, k faces, low layer first.
  for (int flat = 0; flat < 3; ++flat)
    for (int s : {flat, flat + 3}) faceparams(v, f[s]);
  // 3. The bucket indexes.
  std::int64_t* pool = w.buckets;
  for (Vface& q : f) parmbuckets(v, q, pool);
  // Opposite faces with the same parameters bit for bit find their points
  // in the same cells at the same alpha and beta: one search serves both.
  bool twin[3];
  for (int s = 0; s < 3; ++s)
    twin[s] = f[s].par.size() == f[s + 3].par.size() &&
              std::memcmp(f[s].par.data(), f[s + 3].par.data(), f[s].par.size() * sizeof(double)) == 0;
  // 4. The corners.
  double K[2][2][2][3];
  for (int a = 0; a < 2; ++a)
    for (int b = 0; b < 2; ++b)
      for (int c = 0; c < 2; ++c)
        for (int d = 0; d < 3; ++d) K[a][b][c][d] = g.get(d, g.at(box[3 * a], box[1 + 3 * b], box[2 + 3 * c]));
  const hxint ii[2] = {i1, i2}, jj[2] = {j1, j2}, kk[2] = {k1, k2};
  // The twelve edges with their parameters.
  Vedge Ei[2][2], Ej[2][2], Ek[2][2];
  for (int t = 0; t < 2; ++t)
    for (int r = 0; r < 2; ++r) {
      edgeinit(
          g, Ei[t][r], h, i1, i2, [&](hxint e) { return g.at(e, jj[t], kk[r]); },
          [&](hxint e) { return Fj_i(v.fpos(1, t + 1, e, 0, kk[r])); });
      edgeinit(
          g, Ej[t][r], h, j1, j2, [&](hxint e) { return g.at(ii[t], e, kk[r]); },
          [&](hxint e) { return Fi_j(v.fpos(0, t + 1, 0, e, kk[r])); });
      edgeinit(
          g, Ek[t][r], h, k1, k2, [&](hxint e) { return g.at(ii[t], jj[r], e); },
          [&](hxint e) { return Fi_k(v.fpos(0, t + 1, 0, jj[r], e)); });
    }
  // 5. Every interior node, a layer of k at a time. Each node depends on the
  // faces, edges and corners alone, so the layers are filled on the work
  // threads when the region is large enough to pay for them: the result is
  // the same for any number of threads.
  const hxint layers = (k2 - k1) / h - 1;
  auto layer = [&](hxint n) {
    const hxint k = k1 + (n + 1) * h;
    std::size_t hi[2][2] = {}, hj[2][2] = {}, hk[2][2] = {};
    for (hxint j = j1 + h; j <= j2 - h; j += h)
      for (hxint i = i1 + h; i <= i2 - h; i += h) {
        const double a = static_cast<double>(i - i1) / static_cast<double>(i2 - i1);
        const double b = static_cast<double>(j - j1) / static_cast<double>(j2 - j1);
        const double c = static_cast<double>(k - k1) / static_cast<double>(k2 - k1);
        auto fji = [&](hxint l, hxint kq) { return Fj_i(v.fpos(1, l, i, 0, kq)); };
        auto fki = [&](hxint l) { return Fk_i(v.fpos(2, l, i, j, 0)); };
        auto fij = [&](hxint l, hxint kq) { return Fi_j(v.fpos(0, l, 0, j, kq)); };
        auto fkj = [&](hxint l) { return Fk_j(v.fpos(2, l, i, j, 0)); };
        auto fik = [&](hxint l, hxint jq) { return Fi_k(v.fpos(0, l, 0, jq, k)); };
        auto fjk = [&](hxint l) { return Fj_k(v.fpos(1, l, i, 0, k)); };
        const double u = (1 - b) * fji(1, k) + b * fji(2, k) + (1 - c) * fki(1) + c * fki(2) -
                         (1 - c) * ((1 - b) * fji(1, k1) + b * fji(2, k1)) -
                         c * ((1 - b) * fji(1, k2) + b * fji(2, k2));
        const double vv = (1 - a) * fij(1, k) + a * fij(2, k) + (1 - c) * fkj(1) + c * fkj(2) -
                          (1 - c) * ((1 - a) * fij(1, k1) + a * fij(2, k1)) -
                          c * ((1 - a) * fij(1, k2) + a * fij(2, k2));
        const double ww = (1 - a) * fik(1, k) + a * fik(2, k) + (1 - b) * fjk(1) + b * fjk(2) -
                          (1 - b) * ((1 - a) * fik(1, j1) + a * fik(2, j1)) -
                          b * ((1 - a) * fik(1, j2) + a * fik(2, j2));
        // The twelve edge points.
        double Epi[2][2][3], Epj[2][2][3], Epk[2][2][3];
        for (int t = 0; t < 2; ++t)
          for (int r = 0; r < 2; ++r) {
            edgepoint(Ei[t][r], hi[t][r], u, Epi[t][r]);
            edgepoint(Ej[t][r], hj[t][r], vv, Epj[t][r]);
            edgepoint(Ek[t][r], hk[t][r], ww, Epk[t][r]);
          }
        // The six face points.
        double Fp[6][3];
        const double tp[3][2] = {{vv, ww}, {u, ww}, {u, vv}};
        for (int s = 0; s < 3; ++s) {
          const Facespot at = facelocate(f[s], tp[s][0], tp[s][1]);
          faceblend(f[s], at, Fp[s]);
          faceblend(f[s + 3], twin[s] ? at : facelocate(f[s + 3], tp[s][0], tp[s][1]), Fp[s + 3]);
        }
        const double U[2] = {1 - u, u}, V[2] = {1 - vv, vv}, W[2] = {1 - ww, ww};
        const hxint p = g.at(i, j, k);
        for (int d = 0; d < 3; ++d) {
          double x = U[0] * Fp[0][d] + U[1] * Fp[3][d] + V[0] * Fp[1][d] + V[1] * Fp[4][d] +
                     W[0] * Fp[2][d] + W[1] * Fp[5][d];
          for (int s = 0; s < 2; ++s)
            for (int t = 0; t < 2; ++t) {
              x -= U[s] * V[t] * Epk[s][t][d];  // E_k at (i_s, j_t)
              x -= V[s] * W[t] * Epi[s][t][d];  // E_i at (j_s, k_t)
              x -= U[s] * W[t] * Epj[s][t][d];  // E_j at (i_s, k_t)
            }
          for (int s = 0; s < 2; ++s)
            for (int t = 0; t < 2; ++t)
              for (int r = 0; r < 2; ++r) x += U[s] * V[t] * W[r] * K[s][t][r][d];
          g.set(d, p, x);
        }
      }
  };
  const hxint nodes = layers * ((j2 - j1) / h - 1) * ((i2 - i1) / h - 1);
  struct Noslot {};
  orderedchunks<Noslot>(
      layers, nodes >= 32768 ? workthreads() : 1, [&](hxint n, Noslot&) { layer(n); }, [](hxint, Noslot&) {});
}

}  // namespace hx
