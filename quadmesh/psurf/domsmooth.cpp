// The domain smoothing of a polygon surface's disk parameters: see
// domsmooth.h.
#include "quadmesh/psurf/domsmooth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <utility>
#include <vector>

#include "core/blocksolve.h"
#include "input/message.h"
#include "quadmesh/psurf/untangle.h"
#include "quadmesh/qmfault.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// The element across edge k of element e, the edge run the other way;
// -1 for none (a boundary edge, or one run the same way by both).
hxint across(const Qmpsurf& p, hxint e, hxint k) {
  const auto c = p.corners(e);
  const std::size_t m = c.size();
  const hxint a = c[at(k)], b = c[(at(k) + 1) % m];
  for (const hxint f : p.elems(a)) {
    if (f == e || f < 0 || f >= p.nelem()) continue;
    const auto d = p.corners(f);
    const std::size_t n = d.size();
    for (std::size_t q = 0; q < n; ++q)
      if (d[q] == a && d[(q + n - 1) % n] == b) return f;
  }
  return -1;
}

// The corner graph's stars; false when a slot falls outside the graph.
bool buildstars(const Qmpsurf& p, Cornergraph& g) {
  g.star.assign(at(5 * g.ncorner), 0);
  const hxint nslot = 2 * p.nbnd + g.ncorner;
  std::vector<hxint> nbr(at(g.ncorner), -1);
  for (hxint c = 0; c < g.ncorner; ++c) {
    hxint e = 0, k = 0;
    g.corner(c, e, k);
    nbr[at(c)] = across(p, e, k);
  }
  for (hxint c = 0; c < g.ncorner; ++c) {
    hxint e = 0, k = 0;
    g.corner(c, e, k);
    const auto cn = p.corners(e);
    const hxint m = static_cast<hxint>(cn.size()), base = c - k;
    const hxint kp = (k + m - 1) % m, kn = (k + 1) % m, n = cn[at(k)];
    hxint* s = &g.star[at(5 * c)];
    s[0] = g.slot(c);
    s[1] = g.slot(base + kp);
    const hxint fp = nbr[at(base + kp)], fn = nbr[at(c)];
    s[2] = fp >= 0 ? cornerslot(p, fp, n) : 2 * cn[at(kp)] + 1;
    s[3] = fn >= 0 ? cornerslot(p, fn, n) : 2 * n;
    s[4] = g.slot(base + kn);
    // A boundary chord's control points belong to boundary nodes only.
    const bool bndok = (fp >= 0 || cn[at(kp)] < p.nbnd) && (fn >= 0 || n < p.nbnd);
    for (int q = 0; q < 5; ++q)
      if (!bndok || s[q] < 0 || s[q] >= nslot) {
        qmfault("the smoothing of the region's layout reaches past its cells");
        return false;
      }
  }
  return true;
}

inline void average(Cornergraph& g, const hxint* s) {
  g.U[at(s[0])] = 0.25 * (g.U[at(s[1])] + g.U[at(s[2])] + g.U[at(s[3])] + g.U[at(s[4])]);
  g.V[at(s[0])] = 0.25 * (g.V[at(s[1])] + g.V[at(s[2])] + g.V[at(s[3])] + g.V[at(s[4])]);
}

// The check of the second phase: legs from the mean of the four outer
// points that vanish, turn clockwise, or meet nearly opposite.
inline bool tangled(const Cornergraph& g, const hxint* s, double minlen2, double cos2) {
  double mu = 0.0, mv = 0.0;
  for (int q = 1; q <= 4; ++q) mu += g.U[at(s[q])], mv += g.V[at(s[q])];
  mu *= 0.25, mv *= 0.25;
  double lx[4], ly[4];
  for (int q = 0; q < 4; ++q) {
    lx[q] = g.U[at(s[q + 1])] - mu, ly[q] = g.V[at(s[q + 1])] - mv;
    if (lx[q] * lx[q] + ly[q] * ly[q] < minlen2) return true;
  }
  for (int q = 0; q < 4; ++q) {
    const int r = (q + 1) % 4;
    if (ly[q] * lx[r] > lx[q] * ly[r]) return true;
    const double d = lx[q] * lx[r] + ly[q] * ly[r];
    if (d < 0.0 && d * d > cos2 * (lx[q] * lx[q] + ly[q] * ly[q]) * (lx[r] * lx[r] + ly[r] * ly[r]))
      return true;
  }
  return false;
}

// The corner slots of g at the fixed point of the star means, every
// corner the mean of its star's four other points, solved at once (the
// block solver, u and v a pair) from where they stand. The sweeps reach it
// as slowly as the mesh is deep: a strip of elements halving towards a
// sliver of the cut keeps its middle on one point after every sweep the
// count allows, and the map looks folded there. The relations of a star
// are mutual (a corner is in the star of each corner of its own); each
// link is entered in both rows with half its weight, which keeps the
// matrix symmetric where a star lists a slot twice. False, with the slots
// as they were, when the solver does not get there.
bool settle(Cornergraph& g) {
  const hxint nc = g.ncorner, nb = 2 * g.nbnd;
  std::vector<std::vector<std::pair<hxint, double>>> rows(at(nc));
  std::vector<double> b(at(2 * nc), 0.0), x(at(2 * nc));
  for (hxint c = 0; c < nc; ++c) {
    const hxint* s = &g.star[at(5 * c)];
    for (int q = 1; q <= 4; ++q) {
      const hxint t = s[q];
      if (t < nb) {
        rows[at(c)].push_back({c, 1.0});
        b[at(2 * c)] += g.U[at(t)], b[at(2 * c + 1)] += g.V[at(t)];
      } else if (t - nb != c) {
        const hxint d = t - nb;
        rows[at(c)].push_back({c, 0.5}), rows[at(c)].push_back({d, -0.5});
        rows[at(d)].push_back({d, 0.5}), rows[at(d)].push_back({c, -0.5});
      }
    }
    x[at(2 * c)] = g.U[at(g.slot(c))], x[at(2 * c + 1)] = g.V[at(g.slot(c))];
  }
  Blockmatrix A;
  A.rows = A.cols = nc;
  for (auto& r : rows) {
    std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 0; k < r.size();) {
      double w = 0.0;
      const hxint col = r[k].first;
      for (; k < r.size() && r[k].first == col; ++k) w += r[k].second;
      A.col.push_back(col), A.val.push_back({w, 0.0, 0.0, w});
    }
    A.start.push_back(static_cast<hxint>(A.col.size()));
    r = {};
  }
  if (blocksolve(A, b, x, 1e-12, 200) < 0) return false;
  for (hxint c = 0; c < nc; ++c) g.U[at(g.slot(c))] = x[at(2 * c)], g.V[at(g.slot(c))] = x[at(2 * c + 1)];
  return true;
}

// Whether no element's corner points turn against the boundary's sense in
// the map (a mirrored or folded map has some that do).
bool unfolded(const Cornergraph& g) {
  for (hxint c = 0; c < g.ncorner;) {
    hxint e = 0, k = 0;
    g.corner(c, e, k);
    const hxint m = e < g.ntri ? 3 : 4;
    double a = 0.0;
    for (hxint q = 0; q < m; ++q) {
      const std::size_t s = at(g.slot(c + q)), t = at(g.slot(c + (q + 1) % m));
      a += g.U[s] * g.V[t] - g.U[t] * g.V[s];
    }
    if (a < 0.0) return false;
    c += m;
  }
  return true;
}

}  // namespace

hxint cornerslot(const Qmpsurf& p, hxint e, hxint n) {
  const auto c = p.corners(e);
  hxint k = 0;
  while (k < static_cast<hxint>(c.size()) - 1 && c[at(k)] != n) ++k;
  return 2 * p.nbnd + (e < p.ntri ? 3 * e + k : 3 * p.ntri + 4 * (e - p.ntri) + k);
}

// A map of this many element corners or more is large: its sweeps past
// the first count cost seconds (27,486 corners: 4,700 more sweeps, 2 s of
// processor time), where a small map's cost next to nothing.
constexpr hxint domlarge = 8192;

bool smoothdomain(const Qmpsurf& p, Cornergraph& g, double tol, hxint* sweeps2) {
  (void)p;
  const hxint nc = g.ncorner;
  hxint sweeps = 1 + static_cast<hxint>(10.0 * std::sqrt(static_cast<double>(nc) / 2.0));
  for (hxint w = 0; w < sweeps; ++w)
    for (hxint c = 0; c < nc; ++c) average(g, &g.star[at(5 * c)]);
  if (sweeps2 != nullptr) sweeps2[0] = sweeps, sweeps2[1] = 0;
  std::vector<char> marks(at(nc), 0);
  char parity = 0;
  // Untangling that keeps moving corners extends the sweeps, each time by
  // smextra; five times the first count ends them in any case. On curved
  // regions a few untangled stars go on moving every sweep without the
  // state ever repeating, so the extension alone would never end; past five
  // times the first count the nodes' parameters move by less than 3e-2 of
  // the disk, and their points by less than 1e-7.
  const hxint cap = 5 * sweeps;
  const double minlen2 = qmset.smminlen2, cos2 = qmset.smcos2;
  // Tangles along the boundary come in a band that grows as the boundary
  // does, and so as the first count of sweeps. More tangled corners than
  // twice that count and an eighth of all of them in one sweep is a map
  // folded across its area, which no number of sweeps undoes.
  // A map that looks folded may only be unsettled, the sweeps slow where
  // the mesh is deep: it is then settled, and taken when no element turns
  // over in it; one that still turns over is folded.
  const hxint folded = std::max(2 * sweeps, nc / 8);
  hxint leasttangled = nc + 1;
  bool losing = false;
  for (hxint w = 0; w < sweeps && w < cap;) {
    bool moved = false;
    hxint ntangled = 0;
    for (hxint c = 0; c < nc; ++c) {
      const hxint* s = &g.star[at(5 * c)];
      if (!tangled(g, s, minlen2, cos2)) continue;
      if (++ntangled > folded && settle(g) && unfolded(g)) return true;
      if (ntangled > folded) {
        char line[200];
        std::snprintf(line, sizeof line,
                      " error - the quad mesher's region folds over itself in its map onto the disk (more than %lld"
                      " of its %lld element corners tangled)",
                      static_cast<long long>(folded), static_cast<long long>(nc));
        putmsgtext(line);
        return false;
      }
      const double u0 = g.U[at(s[0])], v0 = g.V[at(s[0])];
      untangle(s, marks, parity, g);
      const double du = g.U[at(s[0])] - u0, dv = g.V[at(s[0])] - v0;
      if (du * du + dv * dv > 2.5e-11) moved = true;
    }
    double largest = 0.0;
    for (hxint c = 0; c < nc; ++c) {
      if (marks[at(c)] != parity) continue;
      const hxint* s = &g.star[at(5 * c)];
      const double u0 = g.U[at(s[0])], v0 = g.V[at(s[0])];
      average(g, s);
      const double du = g.U[at(s[0])] - u0, dv = g.V[at(s[0])] - v0;
      largest = std::max(largest, du * du + dv * dv);
      marks[at(c)] = static_cast<char>(1 - parity);
    }
    parity = static_cast<char>(1 - parity);
    ++w;
    if (sweeps2 != nullptr) sweeps2[1] = w;
    // On a large map the extension lasts while the untangling holds its
    // ground: a count of tangled corners grown by an eighth (and two) past
    // its least is a tangle that the sweeps spread, not undo (beside two
    // narrow spikes of a disc's outline some ninety corners turned over,
    // 160 by the time the sweeps reached their cap), and from then on the
    // sweeps are extended no more.
    if (ntangled < leasttangled) leasttangled = ntangled;
    if (nc >= domlarge && ntangled > leasttangled + leasttangled / 8 + 2) losing = true;
    if (moved && !losing && sweeps - qmset.smextra < w) sweeps = w + qmset.smextra;
    if (!moved && largest < tol * tol) break;
  }
  return true;
}

bool cornergraph(const Qmpsurf& p, Cornergraph& g) {
  g.nbnd = p.nbnd;
  g.ntri = p.ntri;
  g.ncorner = 3 * p.ntri + 4 * p.nquad;
  const hxint nslot = 2 * p.nbnd + g.ncorner;
  g.U.assign(at(nslot), 0.0);
  g.V.assign(at(nslot), 0.0);
  for (hxint j = 0; j < p.nbnd; ++j) {
    const hxint n = (j + 1) % p.nbnd;
    g.U[at(2 * j)] = 0.6666667 * p.u[at(j)] + 0.3333333 * p.u[at(n)];
    g.V[at(2 * j)] = 0.6666667 * p.v[at(j)] + 0.3333333 * p.v[at(n)];
    g.U[at(2 * j + 1)] = 0.6666667 * p.u[at(n)] + 0.3333333 * p.u[at(j)];
    g.V[at(2 * j + 1)] = 0.6666667 * p.v[at(n)] + 0.3333333 * p.v[at(j)];
  }
  return buildstars(p, g);
}

bool domsmooth(Qmpsurf& p) {
  Cornergraph g;
  if (!cornergraph(p, g) || !smoothdomain(p, g, 1e-6)) return false;
  for (hxint i = p.nbnd; i < p.nnode; ++i) {
    double su = 0.0, sv = 0.0;
    const auto el = p.elems(i);
    for (const hxint e : el) {
      const hxint s = cornerslot(p, e, i);
      su += g.U[at(s)], sv += g.V[at(s)];
    }
    const double k = el.empty() ? 0.0 : 1.0 / static_cast<double>(el.size());
    p.u[at(i)] = su * k, p.v[at(i)] = sv * k;
  }
  return true;
}

}  // namespace hx
