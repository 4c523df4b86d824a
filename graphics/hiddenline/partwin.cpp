// The part windows' hidden-line mode: see partwin.h.
#include "graphics/hiddenline/partwin.h"

#include <algorithm>
#include <cmath>

#include "graphics/display/redraw.h"
#include "graphics/hiddenline/hlface.h"
#include "graphics/view/partwalk.h"
#include "part/bitfield.h"
#include "part/delflags.h"

namespace hx::hl {

namespace {

// The reduced counts (at least 1).
struct Red {
  hxint n[3];
  Red() {
    for (int d = 0; d < 3; ++d) n[d] = std::max<hxint>(idxtab.nred[d], 1);
  }
  hxint nodes() const { return n[0] * n[1] * n[2]; }
  // Position from 0 of reduced node r, i fastest.
  hxint pos(const hxint r[3]) const { return (r[0] - 1) + n[0] * ((r[1] - 1) + n[1] * (r[2] - 1)); }
};

void others(int d, int& a, int& b) {
  a = d == 0 ? 1 : 0;
  b = d == 2 ? 1 : 2;
}

// A face normal to d at reduced corner r that the passes show: its list
// entries non-zero, present, clear in its face map.
bool shownface(const Partscene& s, int d, const hxint r[3]) {
  int a = 0, b = 0;
  others(d, a, b);
  if (redfull(d, r[d]) == 0) return false;
  for (int e : {a, b})
    if (redfull(e, r[e]) == 0 || redfull(e, r[e] + 1) == 0) return false;
  hxint v = 0;
  if (!bfgetface(d + 1, r[0], r[1], r[2], v)) return false;
  return s.p.facemaps == nullptr || bfget1(s.p.facemaps + d * s.p.wf, facebit(d, r[0], r[1], r[2])) == 0;
}

// An edge along d from reduced node r set in the drawn edge map.
bool mapedge(const Partscene& s, int d, const hxint r[3]) {
  return s.p.edgemaps != nullptr && bfget1(s.p.edgemaps + d * s.p.we, edgebit(d, r[0], r[1], r[2])) != 0;
}
// ... and present with non-zero list entries.
bool shownedge(const Partscene& s, int d, const hxint r[3]) {
  int a = 0, b = 0;
  others(d, a, b);
  if (redfull(d, r[d]) == 0 || redfull(d, r[d] + 1) == 0 || redfull(a, r[a]) == 0 || redfull(b, r[b]) == 0)
    return false;
  hxint v = 0;
  return bfgetedge(d + 1, r[0], r[1], r[2], v) && mapedge(s, d, r);
}

// Every reduced position of direction d's faces (faces true) or edges,
// k outermost and i innermost: f(r).
template <class F>
void forpositions(const Red& R, int d, bool faces, F&& f) {
  hxint r[3];
  const hxint top[3] = {R.n[0] - (faces == (d != 0) ? 1 : 0), R.n[1] - (faces == (d != 1) ? 1 : 0),
                        R.n[2] - (faces == (d != 2) ? 1 : 0)};
  for (r[2] = 1; r[2] <= top[2]; ++r[2])
    for (r[1] = 1; r[1] <= top[1]; ++r[1])
      for (r[0] = 1; r[0] <= top[0]; ++r[0])
        if (!f(r)) return;
}

// Point k of c at node q (1-based) of the scene's arrays.
void point(const Visraster& r, const Partscene& s, Pts& c, int k, hxint q) {
  c.id[k] = q;
  c.set(r, s.zoff, s.zscale, k, s.p.wx(q), s.p.wy(q), s.p.depth(q));
}

// The corners of the reduced face normal to d at r, around it.
void facecorners(const Visraster& r, const Partscene& s, int d, const hxint f[3], Pts& c) {
  int a = 0, b = 0;
  others(d, a, b);
  const hxint du[4] = {0, 1, 1, 0}, dv[4] = {0, 0, 1, 1};
  for (int k = 0; k < 4; ++k) {
    hxint g[3] = {f[0], f[1], f[2]};
    g[a] += du[k], g[b] += dv[k];
    point(r, s, c, k, s.p.at(g[0], g[1], g[2]));
  }
}

// An edge's step or a stub at least two cells inside the raster somewhere.
bool inside2(const Visraster& r, const Pts& c) {
  const double w = static_cast<double>(r.w), h = static_cast<double>(r.h);
  return !(std::max(c.X[0], c.X[1]) < 2.0 || std::min(c.X[0], c.X[1]) > w - 2.0 ||
           std::max(c.Y[0], c.Y[1]) < 2.0 || std::min(c.Y[0], c.Y[1]) > h - 2.0);
}

// Records the visible pieces of c's points k-m; true when the list is full.
bool record(const Visraster& r, const Pts& c, int k, int m, hxint cls, Linelist& list, const Vpmap& vp) {
  Hlend e1 = c.end(k), e2 = c.end(m);
  return hlseglist(r, e1, e2, list, cls, vp) == 1;
}

void setrange(std::vector<std::int64_t>& ranges, hxint word, hxint first, hxint last) {
  ranges[static_cast<std::size_t>(word)] = first;
  ranges[static_cast<std::size_t>(word + 1)] = last;
}

void sizeranges(std::vector<std::int64_t>& ranges, bool physical, const Red& R) {
  const auto n = static_cast<std::size_t>(partwinranges(physical) * R.nodes());
  if (ranges.size() != n) ranges.assign(n, 0);
}

// The stub from point 0 toward point 1 (picture coordinates and depths in
// c): a piece of the line t = 0.01 / its length long, within 0.025 .. 0.2
// of it, its far end lifted by lift depth units (at most to the limit when
// capped); false when there is none.
bool stub(const Visraster& r, const Partscene& s, Pts& c, double lift, bool capped) {
  const double du = c.x[1] - c.x[0], dv = c.y[1] - c.y[0], dz = c.d[1] - c.d[0];
  const double l2 = du * du + dv * dv;
  if (!(l2 > 0.0)) return false;
  const double t = std::max(std::min(0.01 / std::sqrt(l2), 0.2), 0.025);
  c.set(r, s.zoff, s.zscale, 1, c.x[0] + t * du, c.y[0] + t * dv, c.d[0] + t * dz);
  c.Z[1] += lift;
  if (capped) c.Z[1] = std::min(c.Z[1], r.limit);
  return inside2(r, c);
}

// The six neighbours of a reduced node, in order: direction and step.
constexpr int nbdir[6] = {0, 0, 1, 1, 2, 2};
constexpr hxint nbstep[6] = {-1, 1, -1, 1, -1, 1};

// The stubs of every reduced node toward the neighbours whose edge is set
// in the drawn map: at(r, d, step, c) sets points 0 and 1 of c (false: no
// stub); the node ranges start at word w0.
template <class At>
void stubs(const Visraster& r, const Partscene& s, std::vector<std::int64_t>& ranges, hxint w0, Linelist& list,
           const Vpmap& vp, At&& at) {
  const Red R;
  hxint q[3];
  for (q[2] = 1; q[2] <= R.n[2]; ++q[2])
    for (q[1] = 1; q[1] <= R.n[1]; ++q[1])
      for (q[0] = 1; q[0] <= R.n[0]; ++q[0]) {
        const hxint word = w0 + 2 * R.pos(q), first = list.count + 1;
        for (int k = 0; k < 6; ++k) {
          const int d = nbdir[k];
          const hxint to = q[d] + nbstep[k];
          if (to < 1 || to > R.n[d]) continue;
          hxint lo[3] = {q[0], q[1], q[2]};
          lo[d] = std::min(q[d], to);
          if (!mapedge(s, d, lo)) continue;
          Pts c;
          if (!at(q, d, nbstep[k], c)) continue;
          if (record(r, c, 0, 1, hlclassstub, list, vp)) {
            setrange(ranges, word, first, list.count);
            return;
          }
        }
        setrange(ranges, word, first, list.count);
      }
}

}  // namespace

hxint partwinranges(bool physical) { return physical ? 14 : 8; }

void hlcompfill(Visraster& r, const Partscene& s, Hlsink& out) {
  const Width width(redrawwidth(s.linewidth));
  const Red R;
  for (int d = 0; d < 3; ++d)
    forpositions(R, d, true, [&](const hxint* f) {
      if (!shownface(s, d, f)) return true;
      Pts c;
      facecorners(r, s, d, f, c);
      if (!outside(r, c, 4)) fillface(r, c, true);
      return true;
    });
  auto edges = [&](auto&& use) {
    for (int d = 0; d < 3; ++d)
      forpositions(R, d, false, [&](const hxint* e) {
        if (!shownedge(s, d, e)) return true;
        Pts c;
        point(r, s, c, 0, s.p.at(e[0], e[1], e[2]));
        hxint g[3] = {e[0], e[1], e[2]};
        ++g[d];
        point(r, s, c, 1, s.p.at(g[0], g[1], g[2]));
        if (inside2(r, c)) use(c);
        return true;
      });
  };
  edges([&](const Pts& c) { writeseg(r, c, 0, 1); });
  for (int d = 0; d < 3; ++d)
    forpositions(R, d, true, [&](const hxint* f) {
      if (!shownface(s, d, f)) return true;
      Pts c;
      facecorners(r, s, d, f, c);
      if (!outside(r, c, 4)) drawedges(r, c, out);
      return true;
    });
  edges([&](const Pts& c) {
    Hlend e1 = c.end(0), e2 = c.end(1);
    hlsegline(r, e1, e2, out);
  });
}

void hlcompedges(const Visraster& r, const Partscene& s, std::vector<std::int64_t>& ranges, Linelist& list,
                 const Vpmap& vp) {
  const Red R;
  sizeranges(ranges, false, R);
  list.count = 0, list.full = 0;
  const hxint n = R.nodes();
  for (int d = 0; d < 3; ++d) {
    bool full = false;
    forpositions(R, d, false, [&](const hxint* e) {
      const hxint word = 2 * n * d + 2 * R.pos(e), first = list.count + 1;
      if (shownedge(s, d, e)) {
        Pts c;
        point(r, s, c, 0, s.p.at(e[0], e[1], e[2]));
        hxint g[3] = {e[0], e[1], e[2]};
        ++g[d];
        point(r, s, c, 1, s.p.at(g[0], g[1], g[2]));
        full = !outside(r, c, 2) && record(r, c, 0, 1, hlclassline, list, vp);
      }
      setrange(ranges, word, first, list.count);
      return !full;
    });
    if (full) return;
  }
  // The redraw reads the number of edge entries in the last word.
  ranges[static_cast<std::size_t>(6 * n - 1)] = list.count;
}

void hlcomplines(const Visraster& r, const Partscene& s, std::vector<std::int64_t>& ranges, Linelist& list,
                 const Vpmap& vp) {
  const Red R;
  sizeranges(ranges, false, R);
  list.full = 0;
  stubs(r, s, ranges, 6 * R.nodes(), list, vp, [&](const hxint* q, int d, hxint step, Pts& c) {
    point(r, s, c, 0, s.p.at(q[0], q[1], q[2]));
    hxint g[3] = {q[0], q[1], q[2]};
    g[d] += step;
    point(r, s, c, 1, s.p.at(g[0], g[1], g[2]));
    return stub(r, s, c, 1.0, false);
  });
}

void hlphysmesh(const Visraster& r, const Partscene& s, std::vector<std::int64_t>& ranges, Linelist& list,
                const Vpmap& vp) {
  const Red R;
  sizeranges(ranges, true, R);
  list.count = 0, list.full = 0;
  const hxint n = R.nodes();
  const hxint step = s.step == 1 ? 1 : 2;
  auto below = [&](const Pts& c, int k) { return c.Z[k] < r.limit; };
  for (int d = 0; d < 3; ++d) {
    int a = 0, b = 0;
    others(d, a, b);
    bool full = false;
    forpositions(R, d, true, [&](const hxint* f) {
      const hxint word = 2 * n * d + 2 * R.pos(f), first = list.count + 1;
      if (shownface(s, d, f)) {
        hxint F[3], G[3];
        for (int e = 0; e < 3; ++e) F[e] = redfull(e, f[e]), G[e] = e == d ? F[e] : redfull(e, f[e] + 1);
        hxint at[3];
        at[d] = F[d];
        for (hxint vb = F[b]; vb <= G[b] - step && !full; vb += step)
          for (hxint va = F[a]; va <= G[a] - step && !full; va += step) {
            // Points: 0 the node, 1 .. step along a, step + 1 .. 2 step along b.
            Pts c;
            at[a] = va, at[b] = vb;
            point(r, s, c, 0, s.p.at(at[0], at[1], at[2]));
            for (hxint u = 1; u <= step; ++u) {
              at[a] = va + u, at[b] = vb;
              point(r, s, c, static_cast<int>(u), s.p.at(at[0], at[1], at[2]));
              at[a] = va, at[b] = vb + u;
              point(r, s, c, static_cast<int>(step + u), s.p.at(at[0], at[1], at[2]));
            }
            if (outside(r, c, static_cast<int>(2 * step + 1))) continue;
            // A line of step segments from the node through points o + 1 ..
            // o + step, all of its nodes below the depth limit.
            auto line = [&](int o) {
              for (int u = 1; u <= step; ++u)
                if (!below(c, o + u)) return false;
              if (!below(c, 0)) return false;
              for (int u = 1; u <= step && !full; ++u)
                full = record(r, c, u == 1 ? 0 : o + u - 1, o + u, hlclassline, list, vp);
              return full;
            };
            if (vb != F[b] && line(0)) break;
            if (va != F[a]) line(static_cast<int>(step));
          }
      }
      setrange(ranges, word, first, list.count);
      return !full;
    });
    if (full) return;
  }
  for (int d = 0; d < 3; ++d) {
    bool full = false;
    forpositions(R, d, false, [&](const hxint* e) {
      const hxint word = 6 * n + 2 * n * d + 2 * R.pos(e), first = list.count + 1;
      if (shownedge(s, d, e)) {
        hxint at[3];
        for (int x = 0; x < 3; ++x) at[x] = redfull(x, e[x]);
        const hxint top = redfull(d, e[d] + 1);
        for (hxint u = at[d]; u < top && !full; ++u) {
          Pts c;
          at[d] = u;
          point(r, s, c, 0, s.p.at(at[0], at[1], at[2]));
          at[d] = u + 1;
          point(r, s, c, 1, s.p.at(at[0], at[1], at[2]));
          at[d] = u;
          if (!outside(r, c, 2) && below(c, 0) && below(c, 1)) full = record(r, c, 0, 1, hlclassline, list, vp);
        }
      }
      setrange(ranges, word, first, list.count);
      return !full;
    });
    if (full) return;
  }
  ranges[static_cast<std::size_t>(12 * n - 1)] = list.count;
}

void hlphyslines(const Visraster& r, const Partscene& s, std::vector<std::int64_t>& ranges, Linelist& list,
                 const Vpmap& vp) {
  const Red R;
  sizeranges(ranges, true, R);
  list.full = 0;
  stubs(r, s, ranges, 12 * R.nodes(), list, vp, [&](const hxint* q, int d, hxint step, Pts& c) {
    hxint at[3];
    for (int e = 0; e < 3; ++e) at[e] = redfull(e, q[e]);
    if (at[0] == 0 || at[1] == 0 || at[2] == 0) return false;
    point(r, s, c, 0, s.p.at(at[0], at[1], at[2]));
    at[d] += step;
    if (at[d] < 1 || at[d] > s.p.n[d]) return false;
    point(r, s, c, 1, s.p.at(at[0], at[1], at[2]));
    if (!(c.Z[0] < r.limit)) return false;
    return stub(r, s, c, 2.0, true);
  });
}

}  // namespace hx::hl
