// The triangular lattice: a central row of nodes L apart through the
// centre, rows on both sides made of the apexes of equilateral triangles
// over the previous row, extended sideways to the boundary and trimmed, the
// row ends moved onto the boundary, the rows traced on the terminal, and
// the interior nodes joined along the rows and one slanted direction. See
// latgen.h.
#include "partphase/build/latgen.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "core/units.h"
#include "core/vecops.h"
#include "geometry/facets/planepolyx.h"
#include "geometry/projection/placeline.h"
#include "geometry/surfaces/surftable.h"
#include "input/message.h"
#include "meshgen/attach/projcurve.h"
#include "partphase/build/latregion.h"
#include "quadmesh/srfplaneproj.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

struct Bounds {
  hxint fa = 100000, fb = -100000;
};

struct Trigrow {
  const LatticeParams& p;
  Lattice& lat;
  hxint n = 0, c = 0;
  std::unordered_map<hxint, hxint> cells;
  std::map<hxint, Bounds> rows;
  std::vector<double> bnd;
  Vec3 nv, nc;
  // On a plane the region lies within the boundary's farthest point from
  // the centre (distances in the plane): a node beyond it lies beyond the
  // boundary whatever its crossings say (a boundary that leaves the surface
  // has no crossing in the rows' planes where they pass under it), so that
  // no row runs on past it.
  // On a cylinder the region lies within the boundary's span along the
  // axis, and on the surfaces that map the region within its map, with
  // the same end.
  bool planar = false;
  double reach = 0.0;
  Vec3 pc;
  Latspan span;
  Latchart chart;
  bool beyond(const Vec3& q) const {
    return (planar && !(norm(q - pc) <= reach)) || span.beyond(q) || chart.beyond(q) || chart.outside(q);
  }
  // On a plane every node lies where the construction lays it, in closed
  // form: the central row L apart along ex, each row above the apexes over
  // the one below it, half an edge along ex and L sqrt(3)/2 along fy = n x ex
  // on (below, the other way). Built node by node, the apexes would carry
  // every rounding of the row before them on, grown by up to sqrt(3) a row,
  // and rows a hundred from the centre would wander off.
  bool exact = false;
  Vec3 ex, fy;
  bool lay(hxint r, hxint k, Vec3& q) const {
    if (!exact) return false;
    const double dr = static_cast<double>(r - c), dk = static_cast<double>(k - c);
    q = pc + (p.edge * (dk + 0.5 * dr)) * ex + (p.edge * 0.5 * std::sqrt(3.0) * dr) * fy;
    return true;
  }

  Trigrow(const LatticeParams& params, Lattice& l) : p(params), lat(l) {}

  bool ingrid(hxint r, hxint q) const { return r >= 0 && q >= 0 && r < n && q < n; }
  hxint get(hxint r, hxint q) const {
    if (!ingrid(r, q)) return -1;
    const auto it = cells.find(r * n + q);
    return it == cells.end() ? -1 : it->second;
  }
  bool isin(hxint r, hxint q) const {
    const hxint id = get(r, q);
    return id >= 0 && lat.nodes[at(id)].status == 1;
  }
  Latnode& node(hxint id) { return lat.nodes[at(id)]; }
  Vec3 pt(hxint r, hxint q) const { return lat.nodes[at(get(r, q))].pt[interior]; }
  hxint make(hxint r, hxint q, Vec3 x, Vec3 nrm, hxint status) {
    const hxint id = lat.addnode(r, q);
    node(id).pt[interior] = x;
    node(id).normal = nrm;
    node(id).status = status;
    cells[r * n + q] = id;
    Bounds& b = rows[r];
    b.fa = std::min(b.fa, q);
    b.fb = std::max(b.fb, q);
    return id;
  }
  void discard(hxint r, hxint q) {
    const hxint id = get(r, q);
    if (id < 0) return;
    node(id).gone = true;
    cells.erase(r * n + q);
  }
  // The nearest crossing of the boundary from a toward t in the plane with
  // normal nrm; t itself when there is none.
  Vec3 nearcross(Vec3 a, Vec3 nrm, Vec3 t) const {
    hxint st = 0;
    planepolyx(a, nrm, t, bnd.data(), static_cast<hxint>(bnd.size() / 3), st);
    return t;
  }
  // The status of a node q reached from a, the boundary sought in the plane
  // with normal nrm toward t: 0 when a crossing lies no farther from a than
  // q, to a rounding margin (a node on the boundary would see no crossing
  // ahead of it, and its row would run on beyond the boundary from there),
  // else 1. The crossing is measured at its foot on the surface: the plane
  // meets a chord of the boundary under a curved surface, and where a row
  // meets the boundary at a glancing angle that point lies farther from a
  // than q although the chord's foot lies between them, so that a node
  // beyond the boundary was taken in and its row ran on beyond it.
  hxint within(Vec3 a, Vec3 nrm, Vec3 t, Vec3 q) const {
    hxint st = 0;
    planepolyx(a, nrm, t, bnd.data(), static_cast<hxint>(bnd.size() / 3), st);
    if (st == 0 && norm(t - a) <= 2.0 * norm(q - a)) t = foot(t);
    return st == 0 && norm(t - a) <= norm(q - a) * (1.0 + latonboundary) ? 0 : 1;
  }
  // Where x lies on the surface: its foot, x itself where it has none (the
  // plane's boundary lies on it already).
  Vec3 foot(Vec3 x) const {
    if (planar) return x;
    Vec3 f, n;
    srfprojnorm(x, p.surface, f, n);
    return norm(n) > 0.0 ? f : x;
  }
  // Both points onto the surface; the normal of the plane through them that
  // holds their mean normal.
  Vec3 vertplane(Vec3& a, Vec3& b) const {
    Vec3 fa, fb, na, nb;
    srfprojnorm(a, p.surface, fa, na);
    srfprojnorm(b, p.surface, fb, nb);
    a = fa;
    b = fb;
    return unit(cross(b - a, na + nb));
  }
  // The status of a row step from a to q along v: 0 beyond the boundary.
  hxint steptest(Vec3 a, Vec3 q, Vec3 v) const {
    if (beyond(q)) return 0;
    const Vec3 e = q + (static_cast<double>(n) * p.edge / norm(v)) * v;
    return within(a, nv, e, q);
  }
  void centralrow(Vec3 pc, Vec3 v);
  hxint sidewise(hxint r, hxint dir);
  hxint newrow(hxint r, hxint from);
  void trim(hxint r);
  void moveends(hxint r, hxint bot, hxint top);
  bool rimfold(hxint bot, hxint top, Vec3& where, bool cut = true) const;
  void trace(hxint r, hxint& curve);
};

void Trigrow::centralrow(Vec3 pc, Vec3 v) {
  for (int sg : {1, -1}) {
    Vec3 step = static_cast<double>(sg) * v;
    Vec3 q, f, nrm;
    hxint k = c + sg;
    if (!lay(c, k, q)) srfplaneproj(pc, nc, step, p.edge, p.surface, q);
    srfprojnorm(q, p.surface, f, nrm);
    if (!ingrid(c, k)) continue;
    make(c, k, q, nrm, steptest(pc, q, step));
    // Onward while the end node is interior, up to the grid's edge.
    while (isin(c, k) && ingrid(c, k + sg)) {
      const Vec3 a = pt(c, k), b = pt(c, k - sg);
      step = a - b;
      k += sg;
      if (!lay(c, k, q)) srfplaneproj(a, nc, step, p.edge, p.surface, q);
      srfprojnorm(q, p.surface, f, nrm);
      make(c, k, q, nrm, steptest(a, q, step));
    }
  }
}

// The extension of row r on one side (dir -1 left, 1 right): the count of
// interior nodes it made.
hxint Trigrow::sidewise(hxint r, hxint dir) {
  hxint count = 0;
  for (;;) {
    Bounds& b = rows[r];
    if (!(b.fa < b.fb)) break;
    const hxint end = dir < 0 ? b.fa : b.fb;
    if (!isin(r, end) || !ingrid(r, end + dir) || get(r, end - dir) < 0) break;
    Vec3 a = pt(r, end), bb = pt(r, end - dir);
    const Vec3 nrm = vertplane(bb, a);
    const Vec3 v = a - bb;
    Vec3 q, qp, qn;
    if (!lay(r, end + dir, q)) sphplaneproj(a, nrm, v, p.edge, p.surface, q);
    srfprojnorm(q, p.surface, qp, qn);
    const hxint st = beyond(q) ? 0 : within(a, nrm, qp, q);
    make(r, end + dir, q, qn, st);
    count += st;
  }
  return count;
}

// Row r from row `from` (r - 1 above the centre, r + 1 below): the apexes,
// then the extensions; the count of interior nodes.
hxint Trigrow::newrow(hxint r, hxint from) {
  if (r < 0 || r >= n) return 0;
  const Bounds prev = rows[from];
  const bool above = from < r;
  hxint count = 0;
  const auto apex = [&](hxint k1, hxint k2, hxint target) {
    const hxint a = get(from, k1), b = get(from, k2);
    if (a < 0 || b < 0 || !ingrid(r, target)) return;
    if (node(a).status != 1 && node(b).status != 1) return;
    Vec3 q;
    if (!lay(r, target, q))
      q = trisrfapex(node(a).pt[interior], node(a).normal, node(b).pt[interior], node(b).normal, p.surface);
    Vec3 qp, qn;
    srfprojnorm(q, p.surface, qp, qn);
    Vec3 s = node(a).status == 1 ? node(a).pt[interior] : node(b).pt[interior];
    Vec3 qc = q;
    const Vec3 nrm = vertplane(s, qc);
    const hxint st = beyond(q) ? 0 : within(s, nrm, qp, qc);
    make(r, target, q, qn, st);
    count += st;
  };
  if (above)
    for (hxint k = prev.fa; k <= prev.fb - 1; ++k) apex(k, k + 1, k);
  else
    for (hxint k = prev.fb; k >= prev.fa + 1; --k) apex(k, k - 1, k);
  if (rows.find(r) == rows.end()) return 0;
  count += sidewise(r, -1);
  count += sidewise(r, 1);
  if (count > 0) trim(r);
  return count;
}

void Trigrow::trim(hxint r) {
  Bounds& b = rows[r];
  while (b.fa < b.fb && !isin(r, b.fa + 1)) discard(r, b.fa++);
  while (b.fb > b.fa && !isin(r, b.fb - 1)) discard(r, b.fb--);
}

void Trigrow::moveends(hxint r, hxint bot, hxint top) {
  const Bounds b = rows[r];
  const auto fa = [&](hxint row) { return rows.count(row) ? rows[row].fa : 100000; };
  const auto fb = [&](hxint row) { return rows.count(row) ? rows[row].fb : -100000; };
  for (hxint k = b.fa; k <= b.fb; ++k) {
    const hxint id = get(r, k);
    if (id < 0 || node(id).status == 1) continue;
    struct Pair {
      bool ok;
      hxint r2, k2, r1, k1;
    };
    const Pair list[6] = {{k + 2 <= b.fb, r, k + 2, r, k + 1},
                          {k - 2 >= b.fa, r, k - 2, r, k - 1},
                          {r + 2 <= top, r + 2, k, r + 1, k},
                          {r - 2 >= bot, r - 2, k, r - 1, k},
                          {r + 2 <= top && k - 1 >= fa(r + 1) && k - 2 >= fa(r + 2), r + 2, k - 2, r + 1, k - 1},
                          {r - 2 >= bot && k + 1 <= fb(r - 1) && k + 2 <= fb(r - 2), r - 2, k + 2, r - 1, k + 1}};
    for (const Pair& pr : list) {
      if (!pr.ok || !isin(pr.r2, pr.k2) || !isin(pr.r1, pr.k1)) continue;
      Vec3 p2 = pt(pr.r2, pr.k2), p1 = pt(pr.r1, pr.k1);
      const Vec3 nrm = vertplane(p2, p1);
      node(id).pt[interior] = nearcross(p2, nrm, node(id).pt[interior]);
      break;
    }
  }
}

// Whether a cell that the boundary cuts (some corners interior, some not)
// folds over or is flat at a corner, its nodes where the rows laid them; the
// rows from the centre outward, the first such corner in where. The cells
// of interior corners alone are the lattice's shells, which the driver
// checks; these hold the nodes beyond the boundary, where on a sphere the
// rows of apexes draw together until one falls back over the row it
// stands on, which no shell shows: a row's extension steps on a whole edge
// from its last two nodes, which then lie a fraction of an edge apart in
// no direction of the row, and runs back across the region, the rows built
// on it a second lattice over the first that meets it at no edge. With cut
// false, the cells of interior corners alone are judged as well.
bool Trigrow::rimfold(hxint bot, hxint top, Vec3& where, bool cut) const {
  const auto cellat = [&](hxint r) {
    const auto it = rows.find(r);
    if (it == rows.end()) return false;
    for (hxint k = it->second.fa; k < it->second.fb; ++k) {
      const std::array<hxint, 4> id{get(r, k), get(r, k + 1), get(r + 1, k + 1), get(r + 1, k)};
      if (id[0] < 0 || id[1] < 0 || id[2] < 0 || id[3] < 0) continue;
      int inside = 0;
      std::array<Vec3, 4> x;
      Vec3 nrm;
      for (std::size_t j = 0; j < 4; ++j) {
        const Latnode& d = lat.nodes[at(id[j])];
        inside += d.status == 1 ? 1 : 0;
        x[j] = d.pt[interior];
        nrm = nrm + d.normal;
      }
      if (inside == 0 || (cut && inside == 4)) continue;
      if (!latcellturns(x, unit(nrm), where)) return true;
    }
    return false;
  };
  for (hxint r = c; r < top; ++r)
    if (cellat(r)) return true;
  for (hxint r = c - 1; r >= bot; --r)
    if (cellat(r)) return true;
  return false;
}

void Trigrow::trace(hxint r, hxint& curve) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "curd %lld lp3", static_cast<long long>(curve++));
  termline(buf);
  const Bounds b = rows[r];
  for (hxint k = b.fa; k <= b.fb; ++k) {
    const hxint id = get(r, k);
    if (id < 0) continue;
    const Vec3 x = node(id).pt[interior];
    std::snprintf(buf, sizeof buf, " %f %f %f c %lld", x.x, x.y, x.z, static_cast<long long>(node(id).status));
    termline(buf);
  }
  termline(";;;");
}

// The rows from the centre outward, up to where they leave the region:
// false (after its message) when the lattice is refused before any row.
bool growrows(const LatticeParams& p, Trigrow& g, hxint& bot, hxint& top) {
  // The rows are sized from where the growth starts, the centre's foot on
  // the surface: from a centre far off, a closed surface's rows would wrap
  // round it many times over.
  Vec3 foot, fnrm;
  srfprojnorm(p.centre, p.surface, foot, fnrm);
  const Vec3 from = norm(fnrm) > 0.0 ? foot : p.centre;
  double rr = 0.0;
  for (const Vec3& b : p.boundary) {
    rr = std::fmax(rr, norm(b - from));
    g.bnd.insert(g.bnd.end(), {b.x, b.y, b.z});
  }
  // A centre whose foot lies far from the boundary (a plane at -10^300 under
  // a curve drawn near the origin) sizes rows the node bound refuses.
  if (const char* refusal = latsizerefusal(rr, p.edge, 0)) {
    putmsgtext(refusal);
    return false;
  }
  g.n = static_cast<hxint>(rr * 5.0 / p.edge);
  if (g.n % 2 == 0) ++g.n;
  g.c = g.n / 2;
  Vec3 a0 = p.boundary[0], o = p.centre;
  g.nv = g.vertplane(a0, o);
  Vec3 pc;
  srfprojnorm(o, p.surface, pc, g.nc);
  // Rows from a centre the surface does not take (a sphere's own centre)
  // have no plane to grow in and wrap round the surface without end.
  if (!(norm(g.nc) > 0.0)) {
    putmsgtext(" error - lattice surface does not take the centre point");
    return false;
  }
  g.pc = pc;
  g.planar = norm(g.nc) > 0.0 && srftype(p.surface) == stype::plane;
  g.span = latspan(p);
  g.chart = latchart(p, true);
  if (g.planar) {
    // The rows cross the boundary where it lies on the plane: a point of
    // the curve off the plane counts at its foot.
    const Vec3 un = unit(g.nc);
    g.bnd.clear();
    for (const Vec3& b : p.boundary) {
      const Vec3 d = b - pc, f = b - dot(d, un) * un;
      g.reach = std::fmax(g.reach, norm(f - pc));
      g.bnd.insert(g.bnd.end(), {f.x, f.y, f.z});
    }
    g.reach = g.reach * (1.0 + 1e-9) + 1e-9 * p.edge;
  }
  g.make(g.c, g.c, pc, g.nc, 1);
  const Vec3 v = p.centre - p.boundary[0];
  if (g.planar) {
    const Vec3 un = unit(g.nc), vt = v - dot(v, un) * un;
    g.exact = norm(vt) > 1e-12 * norm(v);
    if (g.exact) {
      g.ex = unit(vt);
      g.fy = cross(un, g.ex);
    }
  }
  g.centralrow(pc, v);
  top = g.c;
  bot = g.c;
  for (hxint r = g.c + 1; r < g.n; ++r) {
    const hxint count = g.newrow(r, r - 1);
    if (g.rows.find(r) == g.rows.end()) break;
    top = r;
    if (count == 0) break;
  }
  for (hxint r = g.c - 1; r >= 0; --r) {
    const hxint count = g.newrow(r, r + 1);
    if (g.rows.find(r) == g.rows.end()) break;
    bot = r;
    if (count == 0) break;
  }
  return true;
}

// The projections that place the nodes settle to a fraction of their
// coordinates, which the accuracy level sets, and every row carries the
// rounding of the row under it on, an alternating one grown by up to
// sqrt(3) a row: the apexes of an edge small beside its coordinates (0.1 on
// a sphere of radius 10, each off by 1e-4 of an edge) folded some twenty
// rows out where an edge of 0.3 was sound. A lattice whose rows fold is
// grown again with the level raised by the ratio of that size to the edge
// (Lataccuracy), which holds each node to the same fraction of an edge as
// the level holds it to of its coordinates; one whose rows do not fold
// keeps its nodes.

}  // namespace

bool trilat(const LatticeParams& p, Lattice& lat) {
  Lattice first = lat, second;
  Trigrow g1(p, first);
  hxint bot = 0, top = 0;
  if (!growrows(p, g1, bot, top)) return false;
  Trigrow* chosen = &g1;
  std::optional<Trigrow> g2;
  Lataccuracy raised;
  Vec3 fold;
  if (!g1.planar && g1.rimfold(bot, top, fold, false)) {
    raised.raise(latsize(p) / p.edge);
    second = lat;
    g2.emplace(p, second);
    hxint bot2 = 0, top2 = 0;
    // Rows that fold either way are refused where they first folded.
    if (growrows(p, *g2, bot2, top2) && !g2->rimfold(bot2, top2, fold, false)) {
      chosen = &*g2;
      bot = bot2;
      top = top2;
    } else {
      raised.restore();
    }
  }
  Trigrow& g = *chosen;
  Lattice& out = g.lat;
  // Judged where the rows laid the nodes, before their ends move onto the
  // boundary; the driver refuses the lattice after its shells' own folds.
  out.rimfolded = g.rimfold(bot, top, out.rimfold);
  hxint curve = 2;
  for (hxint r = bot; r <= top; ++r) {
    g.moveends(r, bot, top);
    g.trace(r, curve);
  }
  for (hxint r = bot + 1; r <= top - 1; ++r)
    for (hxint k = g.rows[r].fa; k < g.rows[r].fb; ++k)
      if (g.isin(r, k) && g.isin(r, k + 1)) out.addedge(g.get(r, k), g.get(r, k + 1), 0);
  for (hxint r = bot; r <= top - 1; ++r)
    for (hxint k = g.rows[r].fa; k < g.rows[r].fb; ++k)
      if (g.isin(r, k) && g.isin(r + 1, k)) out.addedge(g.get(r, k), g.get(r + 1, k), 0);
  lat = std::move(out);
  return true;
}

}  // namespace hx
