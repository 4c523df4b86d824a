// The triangulation of a trimmed parameter domain: see trimtri.h.
#include "geometry/iges/trimtri.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace hx {

namespace {

struct Seg {
  Uvpt a, b;
  hxint loop = 0, index = 0, count = 0;  // its loop, its place in it, the loop's length
};

double orient(const Uvpt& a, const Uvpt& b, const Uvpt& c) {
  return (b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u);
}

bool onseg(const Uvpt& a, const Uvpt& b, const Uvpt& p) {
  return std::min(a.u, b.u) <= p.u && p.u <= std::max(a.u, b.u) && std::min(a.v, b.v) <= p.v &&
         p.v <= std::max(a.v, b.v);
}

// Whether two segments meet (touching included).
bool meet(const Seg& s, const Seg& t) {
  const double o1 = orient(s.a, s.b, t.a), o2 = orient(s.a, s.b, t.b);
  const double o3 = orient(t.a, t.b, s.a), o4 = orient(t.a, t.b, s.b);
  if (((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0))) return true;
  return (o1 == 0 && onseg(s.a, s.b, t.a)) || (o2 == 0 && onseg(s.a, s.b, t.b)) ||
         (o3 == 0 && onseg(t.a, t.b, s.a)) || (o4 == 0 && onseg(t.a, t.b, s.b));
}

// Neighbours in one loop share their common end.
bool adjacent(const Seg& s, const Seg& t) {
  if (s.loop != t.loop) return false;
  const hxint d = std::abs(s.index - t.index);
  return d == 1 || d == s.count - 1;
}

bool crossing(std::vector<Seg> segs) {
  std::sort(segs.begin(), segs.end(),
            [](const Seg& x, const Seg& y) { return std::min(x.a.u, x.b.u) < std::min(y.a.u, y.b.u); });
  for (std::size_t i = 0; i < segs.size(); ++i) {
    const double hi = std::max(segs[i].a.u, segs[i].b.u);
    for (std::size_t j = i + 1; j < segs.size() && std::min(segs[j].a.u, segs[j].b.u) <= hi; ++j)
      if (!adjacent(segs[i], segs[j]) && meet(segs[i], segs[j])) return true;
  }
  return false;
}

// The cell interval of x: the largest i with U[i] <= x, within 0 .. n - 2.
hxint cellof(const std::vector<double>& U, double x) {
  const auto it = std::upper_bound(U.begin(), U.end(), x);
  const hxint i = static_cast<hxint>(it - U.begin()) - 1;
  return std::clamp<hxint>(i, 0, static_cast<hxint>(U.size()) - 2);
}

// Whether the segment meets the closed rectangle (Liang-Barsky).
bool segbox(const Seg& s, double u0, double u1, double v0, double v1) {
  double t0 = 0.0, t1 = 1.0;
  const double du = s.b.u - s.a.u, dv = s.b.v - s.a.v;
  auto clip = [&](double p, double q) {
    if (p == 0.0) return q >= 0.0;
    const double r = q / p;
    if (p < 0.0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
    return true;
  };
  return clip(-du, s.a.u - u0) && clip(du, u1 - s.a.u) && clip(-dv, s.a.v - v0) && clip(dv, v1 - s.a.v) &&
         t0 <= t1;
}

}  // namespace

namespace {

double loopsarea(const std::vector<Uvpt>& l) {
  double a = 0.0;
  for (std::size_t i = 0, j = l.size() - 1; i < l.size(); j = i++) a += (l[j].u - l[i].u) * (l[j].v + l[i].v);
  return 0.5 * std::fabs(a);
}

// The loop without repeated points, its last point not its first.
void unrepeated(std::vector<Uvpt>& l) {
  std::vector<Uvpt> c;
  for (const Uvpt& p : l)
    if (c.empty() || c.back().u != p.u || c.back().v != p.v) c.push_back(p);
  while (c.size() > 1 && c.back().u == c.front().u && c.back().v == c.front().v) c.pop_back();
  l = std::move(c);
}

// The first two edges i < j of the closed loop that meet without following
// each other, and where they meet; false when none do.
bool firstcross(const std::vector<Uvpt>& l, hxint& i, hxint& j, Uvpt& x) {
  const hxint n = static_cast<hxint>(l.size());
  std::vector<Seg> segs;
  for (hxint k = 0; k < n; ++k)
    segs.push_back({l[static_cast<std::size_t>(k)], l[static_cast<std::size_t>((k + 1) % n)], 0, k, n});
  std::sort(segs.begin(), segs.end(),
            [](const Seg& a, const Seg& b) { return std::min(a.a.u, a.b.u) < std::min(b.a.u, b.b.u); });
  bool found = false;
  for (std::size_t p = 0; p < segs.size(); ++p) {
    const double hi = std::max(segs[p].a.u, segs[p].b.u);
    for (std::size_t q = p + 1; q < segs.size() && std::min(segs[q].a.u, segs[q].b.u) <= hi; ++q) {
      const Seg& s = segs[p];
      const Seg& t = segs[q];
      if (adjacent(s, t) || !meet(s, t)) continue;
      const hxint a = std::min(s.index, t.index), b = std::max(s.index, t.index);
      if (found && (a > i || (a == i && b >= j))) continue;
      found = true;
      i = a, j = b;
      const double o1 = orient(t.a, t.b, s.a), o2 = orient(t.a, t.b, s.b);
      if (o1 != o2 && ((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0))) {
        const double r = o1 / (o1 - o2);
        x = {s.a.u + r * (s.b.u - s.a.u), s.a.v + r * (s.b.v - s.a.v)};
      } else if (o1 == 0 && onseg(t.a, t.b, s.a)) {
        x = s.a;
      } else if (o2 == 0 && onseg(t.a, t.b, s.b)) {
        x = s.b;
      } else {
        x = orient(s.a, s.b, t.a) == 0 && onseg(s.a, s.b, t.a) ? t.a : t.b;
      }
    }
  }
  return found;
}

// The loop cleaned of its crossings while the part to drop encloses at most
// most times the area of the part kept; true when one was dropped.
bool uncross(std::vector<Uvpt>& loop, double most) {
  bool crossed = false;
  unrepeated(loop);
  hxint i = 0, j = 0;
  Uvpt x;
  while (loop.size() >= 3 && firstcross(loop, i, j, x)) {
    // The loop cut at x: the part between the two edges, and the rest.
    std::vector<Uvpt> in{x}, out;
    in.insert(in.end(), loop.begin() + i + 1, loop.begin() + j + 1);
    out.insert(out.end(), loop.begin() + j + 1, loop.end());
    out.insert(out.end(), loop.begin(), loop.begin() + i + 1);
    out.push_back(x);
    const double ain = loopsarea(in), aout = loopsarea(out);
    if (std::fmin(ain, aout) > most * std::fmax(ain, aout)) break;
    crossed = true;
    loop = ain > aout ? std::move(in) : std::move(out);
    unrepeated(loop);
  }
  return crossed;
}

}  // namespace

bool bndcross2d(std::vector<Uvpt>& loop) { return uncross(loop, std::numeric_limits<double>::infinity()); }

bool bndunloop2d(std::vector<Uvpt>& loop) { return uncross(loop, 0.01); }

bool triminside(const std::vector<std::vector<Uvpt>>& loops, double u, double v) {
  bool in = false;
  for (const auto& l : loops) {
    const std::size_t n = l.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
      const Uvpt& a = l[i];
      const Uvpt& b = l[j];
      if ((a.v > v) != (b.v > v) && u < (b.u - a.u) * (v - a.v) / (b.v - a.v) + a.u) in = !in;
    }
  }
  return in;
}

hxint trimtri(const std::vector<double>& U, const std::vector<double>& V,
              std::vector<std::vector<Uvpt>> loops, Trimmesh& out) {
  out = Trimmesh{};
  const hxint ni = static_cast<hxint>(U.size()), nj = static_cast<hxint>(V.size());
  if (ni < 2 || nj < 2 || loops.empty()) return trimbadloop;
  out.on.assign(static_cast<std::size_t>((ni - 1) * (nj - 1)), false);
  // The loops on the grid, without repeated points.
  const double su = 1e-12 * (U.back() - U.front()), sv = 1e-12 * (V.back() - V.front());
  for (auto& l : loops) {
    std::vector<Uvpt> c;
    for (Uvpt p : l) {
      if (!std::isfinite(p.u) || !std::isfinite(p.v)) return trimbadloop;
      p.u = std::clamp(p.u, U.front(), U.back());
      p.v = std::clamp(p.v, V.front(), V.back());
      if (c.empty() || c.back().u != p.u || c.back().v != p.v) c.push_back(p);
    }
    while (c.size() > 1 && c.back().u == c.front().u && c.back().v == c.front().v) c.pop_back();
    if (c.size() < 3) return trimbadloop;
    l = std::move(c);
  }
  std::vector<Seg> segs;
  for (std::size_t k = 0; k < loops.size(); ++k) {
    const auto& l = loops[k];
    const hxint n = static_cast<hxint>(l.size());
    for (hxint i = 0; i < n; ++i)
      segs.push_back({l[static_cast<std::size_t>(i)], l[static_cast<std::size_t>((i + 1) % n)],
                      static_cast<hxint>(k), i, n});
  }
  if (crossing(segs)) return trimcross;
  // The cells that a loop passes through, and those wholly inside.
  std::vector<bool> cut(out.on.size(), false);
  auto cell = [nj](hxint i, hxint j) { return static_cast<std::size_t>((nj - 1) * i + j); };
  for (const Seg& s : segs) {
    const hxint i0 = std::max<hxint>(cellof(U, std::min(s.a.u, s.b.u)) - 1, 0);
    const hxint i1 = std::min<hxint>(cellof(U, std::max(s.a.u, s.b.u)) + 1, ni - 2);
    const hxint j0 = std::max<hxint>(cellof(V, std::min(s.a.v, s.b.v)) - 1, 0);
    const hxint j1 = std::min<hxint>(cellof(V, std::max(s.a.v, s.b.v)) + 1, nj - 2);
    for (hxint i = i0; i <= i1; ++i)
      for (hxint j = j0; j <= j1; ++j)
        if (!cut[cell(i, j)] && segbox(s, U[static_cast<std::size_t>(i)], U[static_cast<std::size_t>(i + 1)],
                                       V[static_cast<std::size_t>(j)], V[static_cast<std::size_t>(j + 1)]))
          cut[cell(i, j)] = true;
  }
  bool anyon = false;
  std::vector<bool> rowcut(static_cast<std::size_t>(nj - 1), false);
  for (hxint i = 0; i + 1 < ni; ++i)
    for (hxint j = 0; j + 1 < nj; ++j) {
      if (cut[cell(i, j)]) {
        rowcut[static_cast<std::size_t>(j)] = true;
        continue;
      }
      const double uc = 0.5 * (U[static_cast<std::size_t>(i)] + U[static_cast<std::size_t>(i + 1)]);
      const double vc = 0.5 * (V[static_cast<std::size_t>(j)] + V[static_cast<std::size_t>(j + 1)]);
      if (triminside(loops, uc, vc)) out.on[cell(i, j)] = true, anyon = true;
    }
  // The slab lines: grid lines v, loop vertices, crossings of the loops
  // with the grid lines u.
  auto vat = [](const Seg& s, double u) { return s.a.v + (s.b.v - s.a.v) * (u - s.a.u) / (s.b.u - s.a.u); };
  std::vector<double> Y(V.begin(), V.end());
  for (const Seg& s : segs) {
    Y.push_back(s.a.v);
    const double lo = std::min(s.a.u, s.b.u), hi = std::max(s.a.u, s.b.u);
    for (auto it = std::upper_bound(U.begin(), U.end(), lo); it != U.end() && *it < hi; ++it) Y.push_back(vat(s, *it));
  }
  std::sort(Y.begin(), Y.end());
  Y.erase(std::unique(Y.begin(), Y.end()), Y.end());
  const hxint ny = static_cast<hxint>(Y.size());
  // u of a segment at line y, moved onto a grid line u within rounding.
  auto snap = [&](double x) {
    const auto it = std::lower_bound(U.begin(), U.end(), x);
    if (it != U.end() && *it - x <= su) return *it;
    if (it != U.begin() && x - *(it - 1) <= su) return *(it - 1);
    return x;
  };
  auto uat = [&](const Seg& s, double y) {
    if (y == s.a.v) return s.a.u;
    if (y == s.b.v) return s.b.u;
    return snap(s.a.u + (s.b.u - s.a.u) * (y - s.a.v) / (s.b.v - s.a.v));
  };
  auto lineof = [&](double y) { return static_cast<hxint>(std::lower_bound(Y.begin(), Y.end(), y) - Y.begin()); };
  // The slabs each segment spans.
  std::vector<std::vector<hxint>> inslab(static_cast<std::size_t>(std::max<hxint>(ny - 1, 0)));
  for (std::size_t k = 0; k < segs.size(); ++k) {
    const Seg& s = segs[k];
    if (s.a.v == s.b.v) continue;
    const hxint l0 = lineof(std::min(s.a.v, s.b.v)), l1 = lineof(std::max(s.a.v, s.b.v));
    for (hxint l = l0; l < l1; ++l) inslab[static_cast<std::size_t>(l)].push_back(static_cast<hxint>(k));
  }
  struct Trap {
    hxint line;
    double bl, br, tl, tr;
  };
  std::vector<Trap> traps;
  std::vector<std::vector<double>> lineu(static_cast<std::size_t>(ny));
  struct Wall {
    double b, t;
  };
  std::vector<Wall> walls;
  for (hxint l = 0; l + 1 < ny; ++l) {
    const double y0 = Y[static_cast<std::size_t>(l)], y1 = Y[static_cast<std::size_t>(l + 1)];
    const double ym = 0.5 * (y0 + y1);
    if (ym < V.front() || ym > V.back()) continue;
    const hxint j = cellof(V, ym);
    if (!rowcut[static_cast<std::size_t>(j)]) continue;
    walls.clear();
    for (const double u : U) walls.push_back({u, u});
    for (const hxint k : inslab[static_cast<std::size_t>(l)]) {
      const Seg& s = segs[static_cast<std::size_t>(k)];
      walls.push_back({uat(s, y0), uat(s, y1)});
    }
    std::sort(walls.begin(), walls.end(), [](const Wall& x, const Wall& y) { return x.b + x.t < y.b + y.t; });
    for (std::size_t w = 0; w + 1 < walls.size(); ++w) {
      const Wall& a = walls[w];
      const Wall& b = walls[w + 1];
      const double br = std::max(a.b, b.b), tr = std::max(a.t, b.t);
      if (!(br > a.b) && !(tr > a.t)) continue;
      const double um = 0.25 * (a.b + br + a.t + tr);
      if (!cut[cell(cellof(U, um), j)] || !triminside(loops, um, ym)) continue;
      traps.push_back({l, a.b, br, a.t, tr});
      lineu[static_cast<std::size_t>(l)].insert(lineu[static_cast<std::size_t>(l)].end(), {a.b, br});
      lineu[static_cast<std::size_t>(l + 1)].insert(lineu[static_cast<std::size_t>(l + 1)].end(), {a.t, tr});
    }
  }
  // Every loop point on a slab line, so that the chains hold them.
  auto alongseg = [&](const Seg& s, auto&& visit) {
    const hxint la = lineof(s.a.v), lb = lineof(s.b.v);
    const hxint step = lb >= la ? 1 : -1;
    for (hxint l = la;; l += step) {
      visit(l, l == la ? s.a.u : l == lb ? s.b.u : uat(s, Y[static_cast<std::size_t>(l)]));
      if (l == lb) break;
    }
  };
  for (const Seg& s : segs) alongseg(s, [&](hxint l, double u) { lineu[static_cast<std::size_t>(l)].push_back(u); });
  std::vector<std::vector<hxint>> ids(static_cast<std::size_t>(ny));
  for (hxint l = 0; l < ny; ++l) {
    auto& v = lineu[static_cast<std::size_t>(l)];
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    ids[static_cast<std::size_t>(l)].assign(v.size(), 0);
  }
  auto idof = [&](hxint l, std::size_t k) {
    hxint& id = ids[static_cast<std::size_t>(l)][k];
    if (id == 0) {
      out.vert.push_back({lineu[static_cast<std::size_t>(l)][k], Y[static_cast<std::size_t>(l)]});
      id = static_cast<hxint>(out.vert.size());
    }
    return id;
  };
  auto range = [&](hxint l, double lo, double hi, std::size_t& k0, std::size_t& k1) {
    const auto& v = lineu[static_cast<std::size_t>(l)];
    k0 = static_cast<std::size_t>(std::lower_bound(v.begin(), v.end(), lo) - v.begin());
    k1 = static_cast<std::size_t>(std::upper_bound(v.begin(), v.end(), hi) - v.begin());
  };
  for (const Trap& t : traps) {
    std::size_t b0 = 0, b1 = 0, t0 = 0, t1 = 0;
    range(t.line, t.bl, t.br, b0, b1);
    range(t.line + 1, t.tl, t.tr, t0, t1);
    if (b1 <= b0 || t1 <= t0) continue;
    // The zipper between the two chains, counter-clockwise.
    const auto& bu = lineu[static_cast<std::size_t>(t.line)];
    const auto& tu = lineu[static_cast<std::size_t>(t.line + 1)];
    std::size_t i = b0, k = t0;
    while (i + 1 < b1 || k + 1 < t1) {
      const bool bottom = k + 1 >= t1 || (i + 1 < b1 && bu[i + 1] - t.bl <= tu[k + 1] - t.tl);
      if (bottom) {
        out.tri.push_back({idof(t.line, i), idof(t.line, i + 1), idof(t.line + 1, k)});
        ++i;
      } else {
        out.tri.push_back({idof(t.line, i), idof(t.line + 1, k + 1), idof(t.line + 1, k)});
        ++k;
      }
    }
  }
  if (!anyon && out.tri.empty()) return trimnocut;
  // The boundary runs: the vertices along each loop.
  for (std::size_t k = 0; k < loops.size(); ++k) {
    std::vector<hxint> run;
    for (const Seg& s : segs) {
      if (s.loop != static_cast<hxint>(k)) continue;
      alongseg(s, [&](hxint l, double u) {
        const auto& v = lineu[static_cast<std::size_t>(l)];
        const auto it = std::lower_bound(v.begin(), v.end(), u);
        if (it == v.end() || *it != u) return;
        const hxint id = ids[static_cast<std::size_t>(l)][static_cast<std::size_t>(it - v.begin())];
        if (id > 0 && (run.empty() || run.back() != id)) run.push_back(id);
      });
    }
    if (run.size() > 1 && run.front() != run.back()) run.push_back(run.front());
    if (run.size() > 1) out.runs.push_back(std::move(run));
  }
  (void)sv;
  return trimok;
}

void triadj(const std::vector<std::array<hxint, 3>>& tri, hxint f, std::vector<std::array<hxint, 9>>& rec,
            std::vector<hxint>& first) {
  const hxint d = static_cast<hxint>(tri.size());
  // The triangles of each vertex, in triangle order: those of vertex v at
  // start[v - 1] .. start[v] - 1.
  std::vector<hxint> start(static_cast<std::size_t>(f + 1), 0), list(static_cast<std::size_t>(3 * d));
  for (const auto& t : tri)
    for (const hxint v : t)
      if (v >= 1 && v <= f) ++start[static_cast<std::size_t>(v)];
  for (hxint v = 1; v <= f; ++v) start[static_cast<std::size_t>(v)] += start[static_cast<std::size_t>(v - 1)];
  std::vector<hxint> fill(start.begin(), start.end() - 1);
  for (hxint a = 0; a < d; ++a)
    for (const hxint v : tri[static_cast<std::size_t>(a)])
      if (v >= 1 && v <= f) list[static_cast<std::size_t>(fill[static_cast<std::size_t>(v - 1)]++)] = a + 1;
  first.assign(static_cast<std::size_t>(f), 0);
  for (hxint v = 1; v <= f; ++v)
    if (start[static_cast<std::size_t>(v)] > start[static_cast<std::size_t>(v - 1)])
      first[static_cast<std::size_t>(v - 1)] = list[static_cast<std::size_t>(start[static_cast<std::size_t>(v - 1)])];
  auto has = [&](hxint t, hxint v) {
    const auto& q = tri[static_cast<std::size_t>(t - 1)];
    return q[0] == v || q[1] == v || q[2] == v;
  };
  rec.assign(static_cast<std::size_t>(d), {});
  for (hxint a = 0; a < d; ++a) {
    auto& r = rec[static_cast<std::size_t>(a)];
    const auto& q = tri[static_cast<std::size_t>(a)];
    for (int c = 0; c < 3; ++c) {
      const hxint v = q[static_cast<std::size_t>(c)], u = q[static_cast<std::size_t>((c + 1) % 3)];
      r[static_cast<std::size_t>(c)] = v;
      r[static_cast<std::size_t>(3 + c)] = a + 1;
      r[static_cast<std::size_t>(6 + c)] = a + 1;
      if (v < 1 || v > f) continue;
      const hxint s0 = start[static_cast<std::size_t>(v - 1)], s1 = start[static_cast<std::size_t>(v)];
      for (hxint k = s0; k < s1; ++k)
        if (list[static_cast<std::size_t>(k)] == a + 1) {
          r[static_cast<std::size_t>(3 + c)] = list[static_cast<std::size_t>(k + 1 < s1 ? k + 1 : s0)];
          break;
        }
      for (hxint k = s0; k < s1; ++k) {
        const hxint t = list[static_cast<std::size_t>(k)];
        if (t != a + 1 && has(t, u)) {
          r[static_cast<std::size_t>(6 + c)] = t;
          break;
        }
      }
    }
  }
}

}  // namespace hx
