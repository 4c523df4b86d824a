// The edge list's next-edge suggestion: see edgesugg.h.
#include "gui/listtools/edgesugg.h"

#include <cmath>

#include "core/textfmt.h"
#include "geometry/surfaces/srfdata.h"
#include "geometry/surfaces/surftable.h"
#include "gui/tools/envselect.h"

namespace hx {

namespace {

// A candidate that continues the current edge.
struct Cand {
  double score = 1.0;
  bool found = false;
  hxint s = 0, q = 0;
  Vec3 t, far, mid;  // touching point, far end, middle point
  double ratio = 0.0, u = 1e20, v = -1.0;
};

struct Suggstate {
  Vec3 a, b, ta, tb;        // the current edge's ends (a the free one) and outward directions
  Vec3 p0, p1;              // the current edge's first and last points
  double d = 3.16e-18;      // the scale: |a - b|
  std::vector<Vec3> chain;  // vertex k at k - 1
  std::vector<Vec3> mids;   // the middle point of listed row k at k - 1
  hxint lasts = 0, lastq = 0;
  Edgesuggestion shown;
  Selbitmap marks{.bits = {}, .kind = selobj::edge, .cursor = 0};
};
Suggstate st;

bool shownsrf(hxint s) {
  return s >= 1 && s <= nsurf && srfentryword(s, srfword::type) > 0 &&
         srfentryword(s, srfword::display) == 1 && srfentryword(s, srfword::offset) >= 0;
}

// A surface whose edges may be suggested.
bool eligible(hxint s) {
  if (!shownsrf(s)) return false;
  const hxint t = srfentryword(s, srfword::type);
  return t != stype::iplane && t != stype::igesplane && srfkindof(t) != Srfkind::noedges;
}

double dist(Vec3 a, Vec3 b) { return norm(a - b); }

Vec3 middle(const std::vector<Vec3>& p) { return p[(p.size() - 1) / 2]; }

// The ends and directions of edge (s, q) for the mode of the pick; false
// when the surface or the edge is not there.
bool edgegeom(hxint mode, hxint s, hxint q) {
  std::vector<Vec3> p;
  if (!eligible(s) || !srfedgepoints(s, q, p) || p.size() < 2) return false;
  const std::size_t n = p.size();
  st.p0 = p.front();
  st.p1 = p.back();
  if (mode == 1) {
    // An accepted suggestion continues from its far end only.
    const double tol = (srfdataof(s).kind == Srfkind::grid ? 1e-3 : 1e-5) * st.d;
    if (dist(p.front(), st.a) <= tol) {
      st.ta = st.a - p[1];
      st.b = p.back();
    } else if (dist(p.back(), st.a) <= tol) {
      st.ta = st.a - p[n - 2];
      st.b = p.front();
    }
  } else {
    st.a = p.front();
    st.b = p.back();
    st.ta = p.front() - p[1];
    st.tb = p.back() - p[n - 2];
  }
  st.ta = unit(st.ta);
  st.tb = unit(st.tb);
  return true;
}

// Whether candidate (t, e) is listed already.
bool marked(hxint t, hxint e) {
  hxint g = 0, status = 0;
  srfpatchbase(t, e, g, status);
  return status == 0 && selget(st.marks, g);
}

// The search over every eligible surface's edges.
Cand edgecandscan(hxint mode, hxint s, hxint q, bool flag, hxint rows) {
  Cand best;
  const bool both = mode == 0 || mode == 2;
  for (hxint t = 1; t <= nsurf; ++t) {
    if (!eligible(t)) continue;
    double lo[3], hi[3];
    const double size = srfstoredbox(t, lo, hi)
                            ? std::sqrt((hi[0] - lo[0]) * (hi[0] - lo[0]) + (hi[1] - lo[1]) * (hi[1] - lo[1]) +
                                        (hi[2] - lo[2]) * (hi[2] - lo[2]))
                            : 0.0;
    const hxint ne = srfpatchcount(t);
    for (hxint e = 1; e <= ne; ++e) {
      if (flag && t == s && e == q) continue;
      std::vector<Vec3> p;
      if (!srfedgepoints(t, e, p) || p.size() < 2) continue;
      const std::size_t n = p.size();
      const Vec3 m = middle(p);
      const double measure = n == 2 ? dist(p[0], p[1]) : dist(m, p[0]) + dist(m, p[n - 1]);
      if (size >= 10000.0 * measure) continue;
      for (int end = 1; end <= (both ? 2 : 1); ++end) {
        const Vec3 e0 = end == 1 ? st.a : st.b, te = end == 1 ? st.ta : st.tb;
        for (int side = 0; side < 2; ++side) {
          const Vec3 tp = side == 0 ? p[0] : p[n - 1];
          const Vec3 u = unit(tp - (side == 0 ? p[1] : p[n - 2]));
          const double r = dist(e0, tp) / st.d;
          if (!best.found ? r > 1e-3 : std::fabs(r - best.ratio) > 1e-3) continue;
          const double score = dot(te, u);
          if (!(score < best.score) || marked(t, e)) continue;
          // A new pick does not lead back into the chain at the vertex it
          // attaches to.
          if ((mode == 2 || mode == -2) && rows >= 2 && static_cast<hxint>(st.chain.size()) >= rows &&
              dist(tp, st.chain[static_cast<std::size_t>(rows - 1)]) <= 1e-3 * st.d)
            continue;
          best.score = score;
          best.found = true;
          best.s = t;
          best.q = e;
          best.t = tp;
          best.far = side == 0 ? p[n - 1] : p[0];
          best.mid = m;
          best.ratio = r;
          const Vec3 em = 0.5 * (p[0] + p[n - 1]);
          best.u = n < 3 ? 1e20 : norm2(m - em);
          const Vec3 w1 = unit(p[0] - m), w2 = unit(p[n - 1] - m);
          best.v = n < 3 || norm(p[0] - m) == 0.0 || norm(p[n - 1] - m) == 0.0 ? -1.0 : dot(w1, w2);
        }
      }
    }
  }
  return best;
}

bool near3(Vec3 a, Vec3 b, double tol) {
  return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol;
}

// The chain brought up to the pick of row rows, and the choice of the best
// candidate: false when it proposes nothing.
bool edgechoose(const Cand& best, hxint chain, hxint rows) {
  if (chain == 0 || rows < 2) {
    st.chain = {st.a, st.b};
  } else {
    st.chain.resize(static_cast<std::size_t>(rows + 1), st.a);
    auto edgedist = [](Vec3 v) { return std::fmin(dist(v, st.p0), dist(v, st.p1)); };
    // Two rows: vertex 2 is the corner the first two edges share.
    if (rows == 2 && edgedist(st.chain[0]) < edgedist(st.chain[1])) std::swap(st.chain[0], st.chain[1]);
    const Vec3 at = st.chain[static_cast<std::size_t>(rows - 1)];
    st.chain[static_cast<std::size_t>(rows)] = dist(st.p0, at) >= dist(st.p1, at) ? st.p0 : st.p1;
  }
  if (!best.found) return false;
  // A candidate that runs between two vertices of the chain is an edge
  // already in it (the same edge of a neighbouring surface).
  const double tol = 1e-3 * dist(best.t, best.far);
  for (hxint i = 1; i + 1 <= static_cast<hxint>(st.chain.size()) && rows >= 2; ++i) {
    const Vec3 v1 = st.chain[static_cast<std::size_t>(i - 1)], v2 = st.chain[static_cast<std::size_t>(i)];
    if (!((near3(best.t, v1, tol) && near3(best.far, v2, tol)) || (near3(best.t, v2, tol) && near3(best.far, v1, tol))))
      continue;
    if (best.v < -0.9) return false;
    if (i <= static_cast<hxint>(st.mids.size()) && norm2(best.mid - st.mids[static_cast<std::size_t>(i - 1)]) < 0.1 * best.u)
      return false;
  }
  st.a = best.far;
  return true;
}

}  // namespace

const Selbitmap& edgemarks() { return st.marks; }

void edgemarkset(const std::vector<std::pair<hxint, hxint>>& rows) {
  selwipe(st.marks);
  for (const auto& [s, q] : rows) {
    hxint g = 0, status = 0;
    srfpatchbase(s, q, g, status);
    if (status != 0) continue;
    (void)selput(st.marks, g, 1);
    (void)selput(st.marks, 0, 1);
  }
}

Edgesuggestion edgesuggest(hxint& s, hxint& q, hxint& chain, hxint rows) {
  hxint mode = 0;
  bool flag = false;
  Edgesuggestion sugg;
  if (chain == 0) {
    st.shown = {};
  } else {
    sugg = st.shown;
    if (s == st.shown.s && q == st.shown.q) mode = 1;
    else if (s == st.lasts && q == st.lastq) mode = -2, flag = true;
    else mode = 2, flag = true;
  }
  st.lasts = s;
  st.lastq = q;
  if (edgegeom(mode, s, q)) {
    std::vector<Vec3> p;
    if (rows >= 1 && rows <= 2500 && srfedgepoints(s, q, p)) {
      st.mids.resize(static_cast<std::size_t>(rows));
      st.mids[static_cast<std::size_t>(rows - 1)] = middle(p);
    }
    st.d = dist(st.a, st.b);
    if (st.d > 0.0) {
      const Cand best = edgecandscan(mode, s, q, flag, rows);
      if (edgechoose(best, chain, rows)) {
        sugg.s = best.s;
        sugg.q = best.q;
      } else if (chain != 0) {
        // Nothing continues the pick: the suggestion comes back as the
        // picked edge, which reports the exhaustion.
        sugg.s = s;
        sugg.q = q;
      }
    } else {
      st.d = 3.16e-18;
    }
    sugg.exhausted = chain != 0 && sugg.s == s && sugg.q == q;
  }
  sugg.count = sugg.exhausted ? st.shown.count + 1 : 0;
  st.shown = sugg;
  s = sugg.s;
  q = sugg.q;
  chain = 1;
  return sugg;
}

std::string edgeexhaustedline(hxint count) {
  std::string line = "(" + (count >= 10 ? std::string("*") : std::to_string(count)) + ") No more edge to suggest!";
  line.resize(35, ' ');
  return line;
}

const std::vector<Vec3>& edgechain() { return st.chain; }

Edgesuggestion edgeshown() { return st.shown; }

void edgeshownclear() {
  st.shown.s = 0;
  st.shown.q = 0;
}

void edgesuggreset() { st = Suggstate{}; }

}  // namespace hx
