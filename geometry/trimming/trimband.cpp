// The band triangulation of a trimmed parameter grid: see trimband.h.
//
// Vertices: 1-4 the corners of the enclosing rectangle, 5..G the frontier
// grid nodes, G + 1..K the input points of every loop (closing slots
// excluded), then the later ones with a kind: -1 out (outside, in a hole or
// in an interior cell), 0 free, 1 on a grid line, 2 on a loop. The points
// of loops after the holes are loop points too, so one base (K) serves
// every stage.
//
// The integer work list is counted, not laid out: the frontier nodes, the
// interface pairs, 1000 words of headroom, the loop lists, 1000 more and
// the kind table, then the boundary lists, the incidence and the flood
// stack; each capacity status writes back what the retry needs.
#include "geometry/trimming/trimband.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "core/sortrand.h"
#include "core/vecops.h"
#include "geometry/curves/circ3pt.h"
#include "geometry/facets/delaunay.h"
#include "geometry/iges/loops2d.h"
#include "geometry/trimming/gridgeom.h"
#include "geometry/trimming/looprast.h"
#include "part/bitfield.h"

namespace hx {

namespace {

// Fills the band between a grid's interior cells and the trimming loops with triangles. The loops
// are rasterised onto the grid, the unmarked nodes beside them and the loop points go one by one
// into a growing triangulation, and further points then refine it, open blunt corners and force
// missing boundary edges into it. The result is smoothed, flooded and written back into the
// caller's structure. The steps share one run object and work in grid-index coordinates; a
// vertex's role follows from its number, so the insertion order matters. When room runs out during
// insertion, the caller's limits are raised and the call ends with a status.
enum class Stage { frontier, loops, interior, later };
enum Kind : hxint { kout = -1, kfree = 0, kgrid = 1, kloop = 2 };

// The smaller number goes into the upper 32 bits, so (7, 3) and (3, 7) give one key and a wall is
// found whichever way a triangle runs along it.
std::uint64_t edgekey(hxint a, hxint b) {
  if (a > b) std::swap(a, b);
  return (static_cast<std::uint64_t>(a) << 32) ^ static_cast<std::uint64_t>(b);
}

// The state of a single attempt. It is rebuilt for each call, so a retry with larger limits starts
// again from the rasterising and keeps nothing but what was written into a.
struct Run {
  Trimband& a;
  hxint nx = 0, ny = 0, q = 0, P = 0, nh = 0;  // nh: the loops that bound the region, 1 + holes
  hxint G = 4, K = 4;
  // J is the full width of the random shift and also the shortest loop segment or interface edge
  // that may still be halved. snapu and snapv are parameter distances, clear2 a squared one.
  double snapu = 0, snapv = 0, clear2 = 0, J = 0, tolw = 0;
  double bu0 = 0, bu1 = 0, bv0 = 0, bv1 = 0;  // the working box
  std::vector<double> x, y;                   // vertex k at k - 1, grid-index
  Dtmesh mesh{0};
  Dtscratch scr;
  hxint w = 0;
  // Both bit arrays have w words, but a row of cells holds nx - 1 bits and a row of marks nx, so
  // an index into one is no index into the other.
  std::vector<std::int64_t> cells, marks;
  std::vector<hxint> frontier;  // node numbers (j - 1) nx + (i - 1)
  std::vector<std::array<hxint, 2>> pairs;
  std::vector<Loopent> ent;     // the loop lists
  std::vector<hxint> entpt;     // the pts index of each input point entry, 0 for others
  std::vector<hxint> kinds;     // vertex K + k at k - 1
  // Only a starting hint for the search in present, which checks it before use; 0 until the vertex
  // has been inserted.
  std::vector<hxint> vtri;      // a live triangle of each vertex
  std::vector<hxint> outlist;   // the boundary lists
  Loopbins clearbins;           // nearloopchk of the loops, by buckets
  std::vector<std::array<double, 4>> boxp, boxi;  // each bounding loop's box, in pts and ptsidx
  hxint n = 0;                  // vertices so far

  explicit Run(Trimband& t) : a(t) {}

  // The words in use as the caller's limit counts them. outlist is not included, so the last steps
  // add its length themselves.
  hxint used() const {
    return static_cast<hxint>(frontier.size() + 2 * pairs.size() + 2 * ent.size() + kinds.size()) + 2000;
  }
  hxint T() const { return mesh.nt; }
  double X(hxint k) const { return x[static_cast<std::size_t>(k - 1)]; }
  double Y(hxint k) const { return y[static_cast<std::size_t>(k - 1)]; }
  Dtri& R(hxint t) { return mesh.tri[static_cast<std::size_t>(t - 1)]; }
  double pu(hxint k) const { return a.pts[static_cast<std::size_t>(k - 1)]; }
  double pv(hxint k) const { return a.pts[static_cast<std::size_t>(a.ldpts + k - 1)]; }
  hxint st(hxint l) const { return a.loopst[static_cast<std::size_t>(l - 1)]; }
  double jit() { return (rndnext() - 0.5) * J; }
  bool inbox(double u, double v) const { return u > bu0 && u < bu1 && v > bv0 && v < bv1; }
  // Depends on the vertex numbering: up to K the kind is read off the range, beyond it from kinds.
  // Whoever adds a vertex after K must push its kind before anything asks for it.
  hxint kindof(hxint v) const {
    if (v <= 4) return kout;
    if (v <= G) return kgrid;
    if (v <= K) return kloop;
    return kinds[static_cast<std::size_t>(v - K - 1)];
  }
  // Positions off the grid answer 0, so an edge on the rim and a point beyond the grid both see a
  // cell that is not interior.
  hxint cellmark(hxint i, hxint j) const {
    if (i < 1 || i > nx - 1 || j < 1 || j > ny - 1) return 0;
    return bfget1(cells.data(), (j - 1) * (nx - 1) + (i - 1));
  }
  // Has no range check, unlike cellmark: callers keep i within 1..nx and j within 1..ny.
  hxint nodemark(hxint i, hxint j) const { return bfget1(marks.data(), (j - 1) * nx + (i - 1)); }

  // Writes an enlarged work list and returns status 1.
  hxint needwork(double L) {
    a.maxiwork = static_cast<hxint>(std::floor(L));
    return bandiwork;
  }

  // A new vertex at (u, v) (grid-index); status 3 when the table is full.
  hxint addvertex(double u, double v) {
    // x and y were sized to maxvert in setup, so this test is what keeps the two writes below
    // inside them. The word limit rises together with the vertex limit, since more vertices also
    // mean longer lists.
    if (n + 1 > a.maxvert) {
      const hxint g = 2 * P + 4 * nx + 4 * ny;
      a.maxvert += g;
      a.maxiwork += g;
      return bandverts;
    }
    ++n;
    x[static_cast<std::size_t>(n - 1)] = u;
    y[static_cast<std::size_t>(n - 1)] = v;
    vtri.push_back(0);
    return bandok;
  }

  // Inserts vertex p; the statuses and growth of each stage.
  hxint insert(hxint p, bool measure, Stage where) {
    const hxint s = dtinsert(measure, mesh, x, y, p, scr);
    if (s == dtdone) {
      // The new triangles (the tail of the ring) give their vertices a live
      // triangle; every vertex of a dead one is on the cavity's boundary.
      for (const hxint t : scr.ring)
        if (R(t).state > 0)
          for (const hxint v : R(t).p) vtri[static_cast<std::size_t>(v - 1)] = t;
      return bandok;
    }
    if (s == dtfull) {
      const hxint N2 = 2 * nx + 2 * ny;
      switch (where) {
        case Stage::frontier:
          a.maxtri += 4 * P + N2, a.maxiwork += 4 * P;
          break;
        case Stage::loops:
          a.maxtri += 4 * P + N2, a.maxiwork += 4 * P + 4 * G;
          break;
        case Stage::interior:
          a.maxtri += 4 * P + N2, a.maxiwork += 4 * P + N2 + 4 * K;
          break;
        case Stage::later:
          a.maxtri += 2 * P + 2 * N2 + 2 * K, a.maxiwork += 2 * P + 2 * N2 + 4 * K;
          break;
      }
      return bandtris;
    }
    a.maxlist *= 2;
    return s == dtcollinear ? bandiwork : bandlists;
  }

  // Returns the 0-based index of the new entry and keeps entpt the same length as ent. Entries
  // 0..q - 1 are the loop heads, and each list is a ring that comes back to its head.
  hxint entry(hxint v, hxint next) {
    ent.push_back({v, next});
    entpt.push_back(0);
    return static_cast<hxint>(ent.size()) - 1;
  }

  // The bisection point of the loop segment between vertices e and f, at
  // equal grid-index distances from both, in the parameter plane.
  void bisect(hxint e, hxint f, double& qu, double& qv) const {
    // A segment is straight in the parameter plane but can bend in the index plane where breaks
    // are uneven. With breaks 0, 1, 3 and ends at 0 and 3, the parameter middle 1.5 is 1.25 cells
    // from one end and 0.75 from the other; the search settles near 1, one cell from each.
    double au = 0, av = 0, bu = 0, bv = 0;
    grid2xy(X(e), Y(e), a.xbrk, a.ybrk, au, av);
    grid2xy(X(f), Y(f), a.xbrk, a.ybrk, bu, bv);
    double lo = 0.0, hi = 1.0;
    for (int s = 0; s < 50; ++s) {
      const double t = 0.5 * (lo + hi);
      xy2grid((1 - t) * au + t * bu, (1 - t) * av + t * bv, a.xbrk, a.ybrk, qu, qv);
      const double d1 = std::hypot(qu - X(e), qv - Y(e)), d2 = std::hypot(qu - X(f), qv - Y(f));
      // Close enough once the two distances differ by a thousandth of their sum; the fifty rounds
      // bound the search if that is never met.
      if (std::abs(d1 - d2) <= 0.001 * (d1 + d2)) break;
      if (d1 <= d2) lo = t;
      else hi = t;
    }
  }

  hxint setup();
  hxint triangulate();
  template <class Fn>
  hxint eachsegment(Fn&& fn);
  hxint halve(hxint e, hxint f);
  double seglen(hxint e, hxint f) const;
  hxint splitloops();
  void measureall();
  double measure(int which, hxint t) const;
  bool eligible(hxint t) const;
  hxint refine();
  hxint stage(int which, double target, hxint cap, hxint base, bool& skipped);
  hxint candidate(hxint t, bool& added);
  bool acceptable(double u, double v) const;
  hxint classify(double u, double v, hxint& kind) const;
  hxint addpoint(double u, double v, bool& added);
  hxint corners();
  bool present(hxint p, hxint b);
  hxint recover();
  hxint boundary();
  hxint finish();
};

// Steps 1 to 4: the checks, the constants and the rasterising.
hxint Run::setup() {
  nx = static_cast<hxint>(a.xbrk.size()), ny = static_cast<hxint>(a.ybrk.size());
  q = a.nloops;
  if (nx < 1 || ny < 1 || a.ldpts < 3) return bandinput;
  // What sizes or indexes anything below: the loop starts and the arrays.
  if (q < 1 || static_cast<hxint>(a.loopst.size()) < q + 1 || static_cast<hxint>(a.loopst0.size()) < q + 1 ||
      static_cast<hxint>(a.pts.size()) < 2 * a.ldpts || a.loopst[0] < 1 || a.loopst[static_cast<std::size_t>(q)] - 1 > a.ldpts)
    return bandinput;
  // A loop needs three points and its closing slot. loopst0 has to agree with loopst because
  // boundary overwrites loopst, and finish then finds the input points through loopst0 alone.
  for (hxint l = 1; l <= q; ++l)
    if (st(l + 1) - st(l) < 4 || a.loopst0[static_cast<std::size_t>(l)] != st(l + 1) ||
        a.loopst0[static_cast<std::size_t>(l - 1)] != st(l))
      return bandinput;
  // A NaN would fail every comparison further on, so non-finite coordinates stop here.
  for (hxint k = st(1); k < st(q + 1); ++k)
    if (!std::isfinite(pu(k)) || !std::isfinite(pv(k))) return bandinput;
  if (static_cast<hxint>(a.vu.size()) < (nx + 2) * (ny + 2) || static_cast<hxint>(a.vv.size()) < (nx + 2) * (ny + 2))
    return bandinput;
  if (a.maxiwork < 2) return bandiwork;
  if (a.maxvert < nx * ny + 4) return bandverts;
  if (a.maxtri < 2) return bandtris;
  if (a.maxlist < 320) return bandlists;
  // A fixed seed makes the jitter, and with it the triangulation, repeat for the same input and
  // limits.
  rndseed(35277);
  auto range = [](const std::vector<double>& b) {
    const double lo = b.front(), hi = b.back();
    // A single break has no width and is refused here, so the divisions by nx - 1 and ny - 1 below
    // never meet zero. The negated test turns NaN away too.
    if (!(hi - lo > (std::abs(lo) + std::abs(hi)) * 1.110223e-16)) return false;
    // Equal or falling breaks would divide by zero in the index plane.
    for (std::size_t i = 1; i < b.size(); ++i)
      if (!(b[i] > b[i - 1])) return false;
    return true;
  };
  if (!range(a.xbrk) || !range(a.ybrk)) return bandinput;
  P = st(q + 1);
  // Loop 1 always bounds the region, even for a negative hole count. Loops past nh still mark
  // nodes and supply points, but classify does not test against them.
  nh = std::clamp<hxint>(a.nholes + 1, 1, q);
  snapu = (a.xbrk.back() - a.xbrk.front()) * 1e-5 / static_cast<double>(nx - 1);
  snapv = (a.ybrk.back() - a.ybrk.front()) * 1e-5 / static_cast<double>(ny - 1);
  double s = bigreal;
  for (hxint i = 1; i < nx; ++i) s = std::min(s, a.xbrk[static_cast<std::size_t>(i)] - a.xbrk[static_cast<std::size_t>(i - 1)]);
  for (hxint j = 1; j < ny; ++j) s = std::min(s, a.ybrk[static_cast<std::size_t>(j)] - a.ybrk[static_cast<std::size_t>(j - 1)]);
  // The square of a quarter of the smallest break spacing: a spacing of 0.4 gives 0.01, the square
  // of 0.1.
  clear2 = s * s * 0.0625;
  // The last slot of a loop takes its first point, so the polygon closes exactly. A loop in slots
  // 1 to 5 has starts 1 and 6, and index 4 is copied from index 0.
  auto closeloop = [&](hxint l) {
    const auto c = static_cast<std::size_t>(st(l + 1) - 2), f = static_cast<std::size_t>(st(l) - 1);
    a.pts[c] = a.pts[f];
    a.pts[c + static_cast<std::size_t>(a.ldpts)] = a.pts[f + static_cast<std::size_t>(a.ldpts)];
  };
  closeloop(1);
  double umin = bigreal, umax = -bigreal, vmin = bigreal, vmax = -bigreal;
  for (hxint k = st(1); k < st(2); ++k) {
    double u = 0, v = 0;
    xy2grid(pu(k), pv(k), a.xbrk, a.ybrk, u, v);
    umin = std::min(umin, u), umax = std::max(umax, u), vmin = std::min(vmin, v), vmax = std::max(vmax, v);
  }
  const double du = umax - umin, dv = vmax - vmin;
  // An outer loop 10 by 10 cells gives J = 5e-7, so jit shifts a coordinate by at most 2.5e-7 of a
  // cell: enough to break ties without showing in the result.
  J = (du + dv) * 2.5e-8;
  tolw = (du * du + dv * dv) * 1e-8;
  // Two cells of margin on each side of the outer loop; triangulate takes the 4 off again to
  // recover the loop's extent.
  bu0 = umin - 2, bu1 = umax + 2, bv0 = vmin - 2, bv1 = vmax + 2;
  // Rasterising: the node marks of every loop.
  w = (nx * ny - 1) / 64 + 1;
  cells.assign(static_cast<std::size_t>(w), 0);
  marks.assign(static_cast<std::size_t>(w), 0);
  std::vector<std::array<hxint, 2>> recs;
  for (hxint l = 1; l <= q; ++l) {
    if (l > 1) closeloop(l);
    recs.clear();
    // The marks of all loops gather in one array, while recs is emptied for each loop. A record is
    // two words, hence half the word limit as its capacity.
    const hxint r = looprast(l == 1 ? 0 : 1, a.vu, a.vv, nx, ny, a.pts.data() + st(l) - 1, a.ldpts,
                             l == 1 ? st(2) - st(1) : st(l + 1) - st(l), marks.data(), recs, a.maxiwork / 2);
    if (r == rastfull) return needwork(1.5 * static_cast<double>(a.maxiwork));
    if (r != rastdone) return r;
  }
  x.assign(static_cast<std::size_t>(a.maxvert), 0.0);
  y.assign(x.size(), 0.0);
  mesh = Dtmesh(a.maxtri);
  // An even number taken from maxlist: the smallest accepted value, 320, gives 2 * 26 = 52.
  scr.cap = 2 * (a.maxlist / 12);
  return bandok;
}

// Steps 5 to 9: the rectangle, the frontier nodes, the interior cells and
// interface edges, the loop points and, when no node went in, one point
// inside.
hxint Run::triangulate() {
  // Corners 1 and 3 are pushed out by a hundredth of the loop's extent and 2 and 4 are not, so the
  // four do not lie on one circle. The working box stays within them, which is why a point that
  // passes inbox falls inside the two starting triangles.
  const double du = bu1 - bu0 - 4, dv = bv1 - bv0 - 4;
  const double cu[4] = {bu0 - 0.01 * du, bu0, bu1 + 0.01 * du, bu1};
  const double cv[4] = {bv0 - 0.01 * dv, bv1, bv1 + 0.01 * dv, bv0};
  for (int k = 0; k < 4; ++k) (void)addvertex(cu[k], cv[k]);
  mesh.nt = 2;
  // Neighbour s lies across the edge from point s to the next one: the shared diagonal 1-3 is the
  // first edge of both triangles, and 0 means nothing beyond. A positive state marks a live
  // triangle throughout.
  R(1) = {1, {1, 3, 2}, {2, 0, 0}};
  R(2) = {2, {3, 1, 4}, {1, 0, 0}};
  const std::array<std::array<hxint, 3>, 2> order{{{1, 2, 3}, {3, 4, 1}}};
  for (hxint t = 1; t <= 2; ++t) {
    const auto k = static_cast<std::size_t>(t - 1);
    const auto& o = order[k];
    (void)circ3pt2d(X(o[0]), Y(o[0]), X(o[1]), Y(o[1]), X(o[2]), Y(o[2]), mesh.xc[k], mesh.yc[k]);
    const hxint f = R(t).p[0];
    mesh.rsq[k] = (mesh.xc[k] - X(f)) * (mesh.xc[k] - X(f)) + (mesh.yc[k] - Y(f)) * (mesh.yc[k] - Y(f));
    const double r = std::sqrt(mesh.rsq[k]);
    // The half width is at least 2.01 times the radius, so the box encloses the whole circle with
    // room to spare.
    const double h = r + 1.01 * std::max({std::abs(mesh.xc[k]), std::abs(mesh.yc[k]), r});
    mesh.box[k] = {mesh.xc[k] - h, mesh.xc[k] + h, mesh.yc[k] - h, mesh.yc[k] + h};
  }
  for (hxint v = 1; v <= 4; ++v) vtri[static_cast<std::size_t>(v - 1)] = v == 4 ? 2 : 1;
  mesh.freehead = 0;
  // The frontier nodes: unmarked, with a marked node among the eight round.
  for (hxint j = 2; j <= ny - 1; ++j)
    for (hxint i = 2; i <= nx - 1; ++i) {
      // Rim nodes are left out by the loop bounds, so the eight neighbours read below exist for
      // every node tested.
      if (nodemark(i, j)) continue;
      bool near = false;
      for (hxint dj = -1; dj <= 1 && !near; ++dj)
        for (hxint di = -1; di <= 1 && !near; ++di) near = nodemark(i + di, j + dj) != 0;
      if (!near) continue;
      double u = 0, v = 0;
      xy2grid(a.xbrk[static_cast<std::size_t>(i - 1)], a.ybrk[static_cast<std::size_t>(j - 1)], a.xbrk, a.ybrk, u, v);
      if (hxint s = addvertex(u, v); s != bandok) return s;
      if (used() + 1 > a.maxiwork)
        return needwork(4.5 * T() + 1.5 * n + 3 * P + 2 * static_cast<double>(frontier.size()) + 1004 + a.maxiwork);
      if (hxint s = insert(n, false, Stage::frontier); s != bandok) return s;
      // The position in this list fixes the vertex number: entry f is vertex f + 5. Nothing else
      // may be added as a vertex between the corners and the last frontier node.
      frontier.push_back((j - 1) * nx + (i - 1));
    }
  G = n;
  // The interior cells: no corner marked.
  for (hxint j = 1; j <= ny - 1; ++j)
    for (hxint i = 1; i <= nx - 1; ++i)
      if (!nodemark(i, j) && !nodemark(i + 1, j) && !nodemark(i + 1, j + 1) && !nodemark(i, j + 1))
        bfput1(cells.data(), (j - 1) * (nx - 1) + (i - 1), 1);
  // The interface edges: frontier neighbours with exactly one interior cell
  // beside them, in the order of all pairs a < b.
  std::unordered_map<hxint, hxint> vertexof;
  for (std::size_t f = 0; f < frontier.size(); ++f) vertexof[frontier[f]] = static_cast<hxint>(f) + 5;
  for (hxint va = 5; va <= G; ++va) {
    const hxint node = frontier[static_cast<std::size_t>(va - 5)];
    const hxint ia = node % nx + 1, ja = node / nx + 1;
    std::vector<hxint> later;
    const hxint nbr[4][2] = {{ia + 1, ja}, {ia - 1, ja}, {ia, ja + 1}, {ia, ja - 1}};
    for (const auto& c : nbr) {
      if (c[0] < 1 || c[0] > nx || c[1] < 1 || c[1] > ny) continue;
      const auto it = vertexof.find((c[1] - 1) * nx + (c[0] - 1));
      if (it != vertexof.end() && it->second > va) later.push_back(it->second);
    }
    std::sort(later.begin(), later.end());
    // The two cells beside the edge are compared: for an upright edge those left and right of it,
    // for a level one those below and above. Equal marks mean it lies wholly within the interior
    // cells or wholly off them, and it needs no wall.
    for (const hxint vb : later) {
      const hxint nb = frontier[static_cast<std::size_t>(vb - 5)];
      const hxint ib = nb % nx + 1, jb = nb / nx + 1;
      hxint c1 = 0, c2 = 0;
      if (ia == ib) {
        const hxint jm = std::min(ja, jb);
        c1 = cellmark(ia - 1, jm), c2 = cellmark(ia, jm);
      } else {
        const hxint im = std::min(ia, ib);
        c1 = cellmark(im, ja - 1), c2 = cellmark(im, ja);
      }
      if (c1 == c2) continue;
      if (used() + 2 > a.maxiwork) return needwork(a.maxiwork + n + 4.0 * T() + 1002);
      pairs.push_back({va, vb});
    }
  }
  // The loop points, jittered, and the loop lists.
  a.ptsidx.assign(a.pts.size(), 0.0);
  ent.clear();
  // Each head starts as a ring of one, pointing at itself. Its vertex number is filled in once the
  // loop's first point has one.
  for (hxint l = 1; l <= q; ++l) entry(0, l - 1);
  for (hxint l = 1; l <= q; ++l) {
    hxint prev = l - 1, first = -1;
    for (hxint k = st(l); k <= st(l + 1) - 2; ++k) {
      double u = 0, v = 0;
      xy2grid(pu(k), pv(k), a.xbrk, a.ybrk, u, v);
      // Loop points often sit in line with each other or with grid nodes; the small shift keeps
      // such points from being exactly collinear or on one circle.
      u += jit();
      v += jit();
      if (hxint s = addvertex(u, v); s != bandok) return s;
      a.ptsidx[static_cast<std::size_t>(k - 1)] = u;
      a.ptsidx[static_cast<std::size_t>(a.ldpts + k - 1)] = v;
      if (hxint s = insert(n, false, Stage::loops); s != bandok) return s;
      if (used() + 2 > a.maxiwork) return needwork(4.5 * T() + 1.5 * n + 3 * P + 1004 + a.maxiwork);
      const hxint e = entry(n, l - 1);
      entpt[static_cast<std::size_t>(e)] = k;
      ent[static_cast<std::size_t>(prev)][1] = e;
      prev = e;
      if (first < 0) first = e;
    }
    const auto c = static_cast<std::size_t>(st(l + 1) - 2), f = static_cast<std::size_t>(st(l) - 1);
    // The closing slot copies the jittered first point instead of drawing a jitter of its own;
    // otherwise the polygon tested in the index plane would stay slightly open.
    a.ptsidx[c] = a.ptsidx[f];
    a.ptsidx[c + static_cast<std::size_t>(a.ldpts)] = a.ptsidx[f + static_cast<std::size_t>(a.ldpts)];
    // The head carries the first vertex again, so the step from the last entry to the head is the
    // closing segment and needs no special case in seglen, halve or boundary.
    ent[static_cast<std::size_t>(l - 1)][0] = ent[static_cast<std::size_t>(first)][0];
  }
  K = n;
  // Without a frontier node nothing but loop points and the corners has gone in, so one free
  // vertex from inside the region is added. K is already set, which makes this the first entry of
  // kinds.
  if (G == 4) {
    double pxu = 0, pxv = 0, u = 0, v = 0;
    deeppoint(a.pts.data(), a.loopst.data(), a.ldpts, q, pxu, pxv);
    xy2grid(pxu, pxv, a.xbrk, a.ybrk, u, v);
    u += jit();
    v += jit();
    if (used() + 1 > a.maxiwork) return needwork(4.5 * T() + 1.5 * n + 3 * P + a.maxiwork);
    if (hxint s = addvertex(u, v); s != bandok) return s;
    kinds.push_back(kfree);
    if (hxint s = insert(n, false, Stage::interior); s != bandok) return s;
  }
  return bandok;
}

// Calls fn(e, f) for each entry e of every loop list with its next entry f
// (the head after the last), going on with f; a status other than bandok
// ends the walk.
template <class Fn>
hxint Run::eachsegment(Fn&& fn) {
  for (hxint l = 1; l <= q; ++l) {
    const hxint head = l - 1;
    hxint e = ent[static_cast<std::size_t>(head)][1], steps = 0;
    // The step count bounds the walk should a ring not lead back to its head.
    while (e != head && steps++ <= static_cast<hxint>(ent.size())) {
      const hxint f = ent[static_cast<std::size_t>(e)][1];
      if (hxint s = fn(e, f); s != bandok) return s;
      // f was read before fn ran, so an entry that fn links in after e is passed over now and met
      // on the next walk.
      e = f;
    }
  }
  return bandok;
}

// Halves the loop segment from entry e to entry f: a vertex of kind 2 at
// equal grid-index distances from both ends, linked between them.
hxint Run::halve(hxint e, hxint f) {
  const hxint ve = ent[static_cast<std::size_t>(e)][0], vf = ent[static_cast<std::size_t>(f)][0];
  double qu = 0, qv = 0;
  bisect(ve, vf, qu, qv);
  qu += jit();
  qv += jit();
  if (used() + 3 > a.maxiwork) return needwork(a.maxiwork + n + 4.0 * T() + 1002);
  if (hxint s = addvertex(qu, qv); s != bandok) return s;
  // The kind has to follow its vertex at once: kindof finds it by position, and insert is called
  // with this vertex number.
  kinds.push_back(kloop);
  // entry may move the list in memory, so the link is set through an index afterwards and not
  // through a reference held across the call.
  const hxint g = entry(n, f);
  ent[static_cast<std::size_t>(e)][1] = g;
  return insert(n, true, Stage::later);
}

double Run::seglen(hxint e, hxint f) const {
  const hxint ve = ent[static_cast<std::size_t>(e)][0], vf = ent[static_cast<std::size_t>(f)][0];
  return std::hypot(X(vf) - X(ve), Y(vf) - Y(ve));
}

// Step 10: loop segments longer than 1.75 edgemax halved until none is.
hxint Run::splitloops() {
  bool again = true;
  while (again) {
    again = false;
    const hxint s = eachsegment([&](hxint e, hxint f) {
      const double d = seglen(e, f);
      // A segment no longer than the jitter width cannot be halved sensibly, since the shift could
      // outweigh the halves. The negated test catches NaN too.
      if (!(d > J)) return bandshort;
      if (!(d > 1.75 * a.edgemax)) return bandok;
      // The halves may still be too long, so the rings are walked again until a pass changes
      // nothing: with edgemax 1, a length of 6 goes to about 3 and then 1.5.
      again = true;
      return halve(e, f);
    });
    if (s != bandok) return s;
  }
  return bandok;
}

// The first insertions were made without measuring, so sides, areas and ratios are filled in here,
// before the stages read them.
void Run::measureall() {
  for (hxint t = 1; t <= T(); ++t) {
    const auto k = static_cast<std::size_t>(t - 1);
    if (R(t).state > 0) trimeasure2d(R(t), x, y, mesh.sides[k], mesh.area[k], mesh.ratio[k]);
  }
}

// The measure of stage which (0 area, 1 edge, 2 ratio).
double Run::measure(int which, hxint t) const {
  const auto k = static_cast<std::size_t>(t - 1);
  if (which == 0) return mesh.area[k];
  if (which == 2) return mesh.ratio[k];
  const Dtri& r = mesh.tri[k];
  // Only edges between different kinds or between two free points count, so a triangle is not
  // refined for the spacing of its loop or grid points. With no such edge the answer is -2, which
  // never raises the maximum.
  double best = -2.0;
  for (int s = 0; s < 3; ++s) {
    const hxint ka = kindof(r.p[static_cast<std::size_t>(s)]), kb = kindof(r.p[static_cast<std::size_t>((s + 1) % 3)]);
    if (ka != kb || (ka == kfree && kb == kfree)) best = std::max(best, mesh.sides[k][static_cast<std::size_t>(s)]);
  }
  return best;
}

bool Run::eligible(hxint t) const {
  int no = 0, nf = 0, ng = 0, nl = 0;
  for (const hxint v : mesh.tri[static_cast<std::size_t>(t - 1)].p) switch (kindof(v)) {
      case kout: ++no; break;
      case kfree: ++nf; break;
      case kgrid: ++ng; break;
      default: ++nl; break;
    }
  // Turned away are triangles whose only non-out points are on the grid alone or on loops alone,
  // and those with no other points at all. One out point beside a grid and a loop point still
  // passes, as do two out points beside a free one.
  return no == 0 || (no == 1 && ng <= 1 && nl <= 1) || (no == 2 && nf == 1);
}

hxint Run::refine() {
  // The buckets and loop boxes must exist before the first candidate, since acceptable and
  // classify read them; corners relies on them later as well.
  clearbins = loopbins(a.pts.data(), a.loopst.data(), a.ldpts, q, clear2);
  for (hxint l = 1; l <= nh; ++l) {
    std::array<double, 4> bp{bigreal, -bigreal, bigreal, -bigreal}, bi = bp;
    for (hxint k = st(l); k < st(l + 1); ++k) {
      const auto u = static_cast<std::size_t>(k - 1), v = u + static_cast<std::size_t>(a.ldpts);
      bp = {std::min(bp[0], a.pts[u]), std::max(bp[1], a.pts[u]), std::min(bp[2], a.pts[v]), std::max(bp[3], a.pts[v])};
      bi = {std::min(bi[0], a.ptsidx[u]), std::max(bi[1], a.ptsidx[u]), std::min(bi[2], a.ptsidx[v]), std::max(bi[3], a.ptsidx[v])};
    }
    boxp.push_back(bp);
    boxi.push_back(bi);
  }
  measureall();
  const double target[3] = {a.areamax, a.edgemax, a.ratiomax};
  const hxint cap[3] = {1000, 1500, 2000};
  // Vertices made by splitting loops are not charged to the caps, which are running totals: after
  // 300 of them the area stage may go on until kinds holds 1300. If the area stage has nothing to
  // do, the base drops to 0 and they do count.
  hxint base = static_cast<hxint>(kinds.size());
  for (int which = 0; which < 3; ++which) {
    bool skipped = false;
    if (hxint s = stage(which, target[which], cap[which], base, skipped); s != bandok) return s;
    if (which == 0 && skipped) base = 0;
  }
  return bandok;
}

hxint Run::stage(int which, double target, hxint cap, hxint base, bool& skipped) {
  // The maximum over what the stage may treat: a sliver's ratio would
  // otherwise swamp the threshold.
  auto treated = [&](hxint t) {
    return R(t).state > 0 && eligible(t) && (which == 0 || mesh.area[static_cast<std::size_t>(t - 1)] >= a.areamin);
  };
  double M = 0.0;
  for (hxint t = 1; t <= T(); ++t)
    if (treated(t)) M = std::max(M, measure(which, t));
  skipped = !(M > target);
  if (skipped) return bandok;
  // Ten thresholds run from just below the maximum down to the target, worst triangles first. With
  // M = 11 and target 1 the step is 1, and the thresholds are 10, 9 and so on to 1.
  const double step = 0.1 * (M - target);
  double thr = M - step;
  hxint sweeps = 0, levels = 0;
  auto count = [&] { return static_cast<hxint>(kinds.size()) - base; };
  while (true) {
    hxint added = 0;
    // Slots appended during the sweep wait for the next one, so a sweep ends even though its
    // insertions create more triangles.
    const hxint nt0 = T();
    for (hxint t = 1; t <= nt0; ++t) {
      if (!treated(t) || !(measure(which, t) > thr)) continue;
      bool ok = false;
      if (hxint s = candidate(t, ok); s != bandok) return s;
      added += ok ? 1 : 0;
    }
    ++sweeps;
    // The threshold is kept while it still yields points. sweeps is not reset between levels, so
    // once it reaches 100 each remaining level gets a single sweep. The cap is tested only between
    // sweeps and can be passed within one.
    if (added > 0 && count() < cap && sweeps < 100) continue;
    ++levels;
    if (count() >= cap || levels >= 10) return bandok;
    thr -= step;
  }
}

bool Run::acceptable(double u, double v) const {
  // The cell test takes index coordinates and the loop test parameter ones, hence the conversion
  // in between.
  if (cellnear(u, v, nx, ny, cells.data(), a.sidetol) == 0) return false;
  double px = 0, py = 0;
  grid2xy(u, v, a.xbrk, a.ybrk, px, py);
  return nearloopbins(clearbins, px, py) == 1;
}

// The kind of a point from the winding tests; status 1 (dropped) when the
// two tests disagree.
hxint Run::classify(double u, double v, hxint& kind) const {
  double px = 0, py = 0;
  grid2xy(u, v, a.xbrk, a.ybrk, px, py);
  for (hxint l = 1; l <= nh; ++l) {
    const hxint s = st(l), cnt = st(l + 1) - st(l);
    // Beyond a loop's box its angles sum to nothing: outside.
    auto out = [](const std::array<double, 4>& b, double x0, double y0) {
      return x0 < b[0] || x0 > b[1] || y0 < b[2] || y0 > b[3];
    };
    const auto k = static_cast<std::size_t>(l - 1);
    // A winding result of 1 means outside and 0 inside, which lets a point beyond the box take 1
    // without the test. The point is out when outside loop 1 or inside a hole.
    const hxint w1 = out(boxp[k], px, py) ? 1 : windtest(a.pts.data() + s - 1, a.ldpts, cnt, px, py, tolw);
    const hxint w2 = out(boxi[k], u, v) ? 1 : windtest(a.ptsidx.data() + s - 1, a.ldpts, cnt, u, v, 1e-8);
    // A segment straight in one plane may bend in the other, so the planes can disagree close to a
    // loop. A point whose side is unclear is dropped and not guessed.
    if (w1 != w2) return 1;
    if ((l == 1 && w1 == 1) || (l > 1 && w1 == 0)) {
      kind = kout;
      return 0;
    }
  }
  // Points inside a full grid cell count as out too: the band stops at the interior cells, and the
  // triangles on such points are removed at the end.
  kind = cellmark(static_cast<hxint>(std::floor(u)), static_cast<hxint>(std::floor(v))) ? kout : kfree;
  return 0;
}

hxint Run::addpoint(double u, double v, bool& added) {
  added = false;
  if (used() + 1 > a.maxiwork) return needwork(static_cast<double>(a.maxiwork) + P + 4.0 * T() + n + 3);
  hxint kind = 0;
  // A dropped point is no error: the status is bandok and added stays false. A point classed as
  // out is still inserted and counts as added.
  if (classify(u, v, kind) != 0) return bandok;
  if (hxint s = addvertex(u, v); s != bandok) return s;
  kinds.push_back(kind);
  added = true;
  return insert(n, true, Stage::later);
}

hxint Run::candidate(hxint t, bool& added) {
  added = false;
  const Dtri r = R(t);
  const auto k = static_cast<std::size_t>(t - 1);
  const auto& sd = mesh.sides[k];
  const hxint A = r.p[0], B = r.p[1], C = r.p[2];
  double su = 0, sv = 0;
  // The search starts at the middle of the shortest side and heads for the circumcentre. For (0,
  // 0), (2, 0), (1, 4) it tries (1, 1.875), then halfway at (1, 0.9375), then the centroid near
  // (1, 1.333).
  if (sd[0] <= sd[1] && sd[0] <= sd[2]) su = 0.5 * (X(A) + X(B)), sv = 0.5 * (Y(A) + Y(B));
  else if (sd[1] <= sd[2]) su = 0.5 * (X(B) + X(C)), sv = 0.5 * (Y(B) + Y(C));
  else su = 0.5 * (X(C) + X(A)), sv = 0.5 * (Y(C) + Y(A));
  const double gu = (X(A) + X(B) + X(C)) / 3.0, gv = (Y(A) + Y(B) + Y(C)) / 3.0;
  auto centroid = [&](double& u, double& v) {
    u = gu + jit();
    v = gv + jit();
    return inbox(u, v);
  };
  bool iscentroid = false;
  if (!inbox(su, sv)) {
    if (!centroid(su, sv)) return bandok;
    // Remembered so that the last attempt uses this centroid again and does not draw a second
    // jitter for it.
    iscentroid = true;
  }
  double p1u = 0, p1v = 0;
  segclipbox(su, sv, mesh.xc[k], mesh.yc[k], bu0, bu1, bv0, bv1, p1u, p1v);
  if (acceptable(p1u, p1v)) return addpoint(p1u, p1v, added);
  const double p2u = 0.5 * (su + p1u), p2v = 0.5 * (sv + p1v);
  if (acceptable(p2u, p2v)) return addpoint(p2u, p2v, added);
  double cu = su, cv = sv;
  if (!iscentroid && !centroid(cu, cv)) return bandok;
  if (acceptable(cu, cv)) return addpoint(cu, cv, added);
  return bandok;
}

// Step 12: a point beside every loop corner above 145 degrees.
hxint Run::corners() {
  auto code = [&](hxint v) { return v <= 4 ? hxint{0} : v <= G ? hxint{1} : v <= K ? hxint{2} : kindof(v); };
  const hxint nt0 = T();
  for (hxint t = 1; t <= nt0; ++t) {
    if (R(t).state <= 0) continue;
    const std::array<hxint, 3> v = R(t).p;
    if (code(v[0]) != 2 || code(v[1]) != 2 || code(v[2]) != 2) continue;
    // The outer loop first, then the holes and other loops: the first loop
    // that holds all three.
    hxint ea = 0, eb = 0, ec = 0, order = 0;
    bool consec = false, found = false;
    for (hxint l = 1; l <= q && !found; ++l) {
      consec = loopconsec(ent, v[0], v[1], v[2], l, ea, eb, ec, order);
      found = consec || (ea >= 0 && eb >= 0 && ec >= 0);
    }
    if (!found) continue;
    auto angle = [&](hxint p1, hxint m, hxint p2) {
      double d = 0;
      hxint flag = 0;
      vtxangledeg(X(p1), Y(p1), 0, X(m), Y(m), 0, X(p2), Y(p2), 0, d, flag);
      return d;
    };
    double qu = 0, qv = 0;
    if (consec) {
      const hxint m = v[static_cast<std::size_t>(order - 1)];
      // order is the 1-based place of the middle point, and these are the other two: order 3 gives
      // places 0 and 1.
      const hxint p1 = v[static_cast<std::size_t>(order % 3)], p2 = v[static_cast<std::size_t>((order + 1) % 3)];
      if (!(angle(p1, m, p2) > 145.0)) continue;
      const double l2 = std::hypot(X(p2) - X(m), Y(p2) - Y(m)), l1 = std::hypot(X(p1) - X(m), Y(p1) - Y(m));
      const double e1u = (X(p2) - X(m)) / l2, e1v = (Y(p2) - Y(m)) / l2;
      const double e2u = (X(p1) - X(m)) / l1, e2v = (Y(p1) - Y(m)) / l1;
      const double L = std::min(l1, l2);
      // The sum of the two unit vectors points along the bisector into the angle. It shrinks as
      // the corner flattens, to about 0.6 in length at 145 degrees, so it is normalised; a zero
      // sum is left alone and only the jitter moves the point.
      double gu = e1u + e2u, gv = e1v + e2v;
      const double gl = std::hypot(gu, gv);
      if (gl > 0.0) gu /= gl, gv /= gl;
      double f = 0.707;
      bool in = false;
      // Starts at 0.707 of the shorter leg and draws in by a quarter each time, 0.707, 0.530,
      // 0.398, until the point is within the working box.
      for (int tries = 0; tries < 200 && !in; ++tries, f *= 0.75) {
        qu = X(m) + f * L * gu + jit();
        qv = Y(m) + f * L * gv + jit();
        in = inbox(qu, qv);
      }
      if (!in) continue;
    } else {
      // Three points of one loop that are not consecutive have no common corner, so the widest
      // angle decides and the centroid is used.
      const double big = std::max({angle(v[1], v[0], v[2]), angle(v[2], v[1], v[0]), angle(v[0], v[2], v[1])});
      if (!(big > 145.0)) continue;
      qu = (X(v[0]) + X(v[1]) + X(v[2])) / 3.0;
      qv = (Y(v[0]) + Y(v[1]) + Y(v[2])) / 3.0;
    }
    bool added = false;
    if (hxint s = addpoint(qu, qv, added); s != bandok) return s;
  }
  return bandok;
}

// Whether an edge p-b is in the triangulation: the triangles round p, from
// its known live triangle across the edges at p.
bool Run::present(hxint p, hxint b) {
  hxint t0 = vtri[static_cast<std::size_t>(p - 1)];
  auto holds = [&](hxint t, hxint v) {
    const auto& r = R(t).p;
    return r[0] == v || r[1] == v || r[2] == v;
  };
  // The hint can name a triangle that is gone or no longer touches p; a scan of all triangles then
  // replaces it and the new one is stored.
  if (t0 < 1 || t0 > T() || R(t0).state <= 0 || !holds(t0, p)) {
    t0 = 0;
    for (hxint t = 1; t <= T() && t0 == 0; ++t)
      if (R(t).state > 0 && holds(t, p)) t0 = t;
    if (t0 == 0) return false;
    vtri[static_cast<std::size_t>(p - 1)] = t0;
  }
  // Grows the fan of live triangles round p through their neighbours. An edge p-b exists exactly
  // when one of them also holds b.
  std::vector<hxint> seen{t0};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    const hxint t = seen[i];
    if (holds(t, b)) return true;
    for (const hxint nb : R(t).nb)
      if (nb > 0 && R(nb).state > 0 && holds(nb, p) && std::find(seen.begin(), seen.end(), nb) == seen.end())
        seen.push_back(nb);
  }
  return false;
}

// Step 13: the missing interface edges and loop segments halved until
// every one is an edge.
hxint Run::recover() {
  bool again = true;
  while (again) {
    again = false;
    // Halves appended in this pass are looked at in the next one. An insertion can also remove an
    // edge already found present, so only a pass that inserts nothing shows that all of them hold.
    const std::size_t np0 = pairs.size();
    for (std::size_t k = 0; k < np0; ++k) {
      const hxint pa = pairs[k][0], pb = pairs[k][1];
      if (present(pa, pb)) continue;
      if (!(std::hypot(X(pb) - X(pa), Y(pb) - Y(pa)) > J)) return bandshort;
      // An interface edge follows a grid line, so the plain index midpoint lies on it. The jitter
      // takes the point slightly off the line, and finish snaps it back.
      const double u = 0.5 * (X(pa) + X(pb)) + jit(), v = 0.5 * (Y(pa) + Y(pb)) + jit();
      if (used() + 3 > a.maxiwork) return needwork(a.maxiwork + n + 4.0 * T() + 1002);
      if (hxint s = addvertex(u, v); s != bandok) return s;
      kinds.push_back(kgrid);
      // The halves take the place of the pair: one overwrites it, the other goes to the end, so
      // the missing edge is not asked for again.
      pairs[k] = {pa, n};
      pairs.push_back({pb, n});
      if (hxint s = insert(n, true, Stage::later); s != bandok) return s;
      again = true;
    }
    const hxint s = eachsegment([&](hxint e, hxint f) {
      if (present(ent[static_cast<std::size_t>(e)][0], ent[static_cast<std::size_t>(f)][0])) return bandok;
      if (!(seglen(e, f) > J)) return bandshort;
      again = true;
      return halve(e, f);
    });
    if (s != bandok) return s;
  }
  return bandok;
}

// Step 14: the boundary lists and the markers' positions in them.
hxint Run::boundary() {
  outlist.clear();
  std::size_t m = 0;
  const std::size_t nm = a.bndsecs.size();
  // From here on loopst gives starts in outlist, no longer in pts. Four points and a closing slot
  // with one halved segment become six entries, so the next loop starts at 7.
  a.loopst[0] = 1;
  for (hxint l = 1; l <= q; ++l) {
    const hxint head = l - 1;
    hxint steps = 0;
    for (hxint e = ent[static_cast<std::size_t>(head)][1]; e != head && steps++ <= static_cast<hxint>(ent.size());
         e = ent[static_cast<std::size_t>(e)][1]) {
      outlist.push_back(ent[static_cast<std::size_t>(e)][0]);
      const hxint k = entpt[static_cast<std::size_t>(e)];
      // The markers are matched in a single forward pass, so they have to be in the order of the
      // input points.
      if (k > 0 && m < nm && a.bndsecs[m] == k) a.bndsecs[m++] = static_cast<hxint>(outlist.size());
    }
    outlist.push_back(ent[static_cast<std::size_t>(head)][0]);
    // The next marker is taken as this loop's end without comparing it, because the closing slot
    // has no entry of its own.
    if (m < nm) a.bndsecs[m++] = static_cast<hxint>(outlist.size());
    a.loopst[static_cast<std::size_t>(l)] = static_cast<hxint>(outlist.size()) + 1;
  }
  if (used() + static_cast<hxint>(outlist.size()) > a.maxiwork) return needwork(a.maxiwork + n + 4.0 * T() + 2);
  return bandok;
}

// Steps 15 to 17: smoothing, removal, the flood and the output.
hxint Run::finish() {
  const hxint N = static_cast<hxint>(outlist.size());
  hxint live = 0;
  for (hxint t = 1; t <= T(); ++t) live += R(t).state > 0 ? 1 : 0;
  const hxint incid = n + 2 + 3 * live;
  if (used() + N + incid > a.maxiwork) return needwork(a.maxiwork + n + 4.0 * T() + 2);
  std::vector<hxint> offs(static_cast<std::size_t>(n + 2)), list(static_cast<std::size_t>(3 * std::max<hxint>(live, 1)));
  // No triangle is created after this point, only positions and states change, so the lists of
  // triangles round each vertex hold to the end.
  vtxtrilist(mesh.tri, T(), n, offs.data(), list.data());
  auto around = [&](hxint v) {
    return std::span<const hxint>(list.data() + offs[static_cast<std::size_t>(v - 1)] - 1,
                                  static_cast<std::size_t>(offs[static_cast<std::size_t>(v)] - offs[static_cast<std::size_t>(v - 1)]));
  };
  // Smoothing: each free vertex once toward the area-weighted centre of its
  // triangles, when no triangle folds and the motion stays in its sector.
  for (hxint v = K + 1; v <= n; ++v) {
    if (kindof(v) != kfree) continue;
    double sa = 0, cu = 0, cv = 0;
    for (const hxint t : around(v)) {
      const double A = mesh.area[static_cast<std::size_t>(t - 1)];
      sa += A;
      for (const hxint c : R(t).p) cu += A * X(c), cv += A * Y(c);
    }
    if (!(sa > 0.0)) continue;
    cu /= 3 * sa, cv /= 3 * sa;
    auto others = [&](hxint t, hxint& p, hxint& qq) {
      const auto& r = R(t).p;
      if (r[0] == v) p = r[1], qq = r[2];
      else if (r[1] == v) p = r[2], qq = r[0];
      else p = r[0], qq = r[1];
    };
    bool ok = true;
    for (const hxint t : around(v)) {
      hxint p = 0, qq = 0;
      others(t, p, qq);
      auto orient = [&](double zu, double zv) { return (X(p) - zu) * (Y(qq) - zv) - (Y(p) - zv) * (X(qq) - zu); };
      // Seen from the old and the new position, the opposite edge must turn the same way; a change
      // of sign in one triangle would fold it.
      if (!(orient(X(v), Y(v)) * orient(cu, cv) > 0.0)) ok = false;
    }
    if (!ok) continue;
    const double du = cu - X(v), dv = cv - Y(v);
    bool move = false;
    for (const hxint t : around(v)) {
      hxint p = 0, qq = 0;
      others(t, p, qq);
      const double sp = dv * (X(p) - X(v)) - du * (Y(p) - Y(v)), sq = dv * (X(qq) - X(v)) - du * (Y(qq) - Y(v));
      // Opposite signs put the line of motion between the two neighbours, but that holds for the
      // sector behind as well; the dot product below rules that one out. For neighbours (1, 1) and
      // (1, -1) and a motion (0.5, 0) the products are -0.5 and 0.5 and the dot is 0.5, so this is
      // the sector.
      if (sp * sq > 0.0) continue;
      const double dot = std::abs(sq) <= std::abs(sp) ? du * (X(qq) - X(v)) + dv * (Y(qq) - Y(v))
                                                      : du * (X(p) - X(v)) + dv * (Y(p) - Y(v));
      if (!(dot >= 0.0)) continue;
      const double s1 = (X(v) - X(p)) * (Y(qq) - Y(p)) - (Y(v) - Y(p)) * (X(qq) - X(p));
      const double s2 = (cu - X(p)) * (Y(qq) - Y(p)) - (X(qq) - X(p)) * (cv - Y(p));
      // The vertex moves only if it stays on its own side of the far edge of this sector; the
      // first sector found settles it.
      move = s1 * s2 > 0.0;
      break;
    }
    if (!move) continue;
    x[static_cast<std::size_t>(v - 1)] = cu;
    y[static_cast<std::size_t>(v - 1)] = cv;
    // Vertices smoothed later weight by these areas, so they are brought up to date at once.
    for (const hxint t : around(v)) {
      const auto k = static_cast<std::size_t>(t - 1);
      trimeasure2d(R(t), x, y, mesh.sides[k], mesh.area[k], mesh.ratio[k]);
    }
  }
  // Removal: the triangles on the rectangle's corners or on an out point.
  for (hxint t = 1; t <= T(); ++t) {
    if (R(t).state <= 0) continue;
    for (const hxint v : R(t).p)
      if (v <= 4 || (v > K && kindof(v) == kout)) R(t).state = 0;
  }
  // The flood: from each seed across every edge that is no constraint.
  std::unordered_set<std::uint64_t> walls;
  for (const auto& pr : pairs) walls.insert(edgekey(pr[0], pr[1]));
  for (hxint l = 1; l <= q; ++l)
    for (hxint p = st(l); p + 1 <= st(l + 1) - 1; ++p)
      walls.insert(edgekey(outlist[static_cast<std::size_t>(p - 1)], outlist[static_cast<std::size_t>(p)]));
  auto gridv = [&](hxint v) { return kindof(v) == kgrid; };
  auto loopv = [&](hxint v) { return kindof(v) == kloop; };
  auto wall = [&](hxint p, hxint b) {
    return ((gridv(p) && gridv(b)) || (loopv(p) && loopv(b))) && walls.count(edgekey(p, b)) > 0;
  };
  std::vector<hxint> stack;
  const hxint room = a.maxiwork - used() - N - incid;
  for (hxint seed = 1; seed <= T(); ++seed) {
    if (R(seed).state < 1) continue;
    int nf = 0, ng = 0, nl = 0;
    for (const hxint v : R(seed).p) {
      const hxint k = kindof(v);
      nf += k == kfree, ng += k == kgrid, nl += k == kloop;
    }
    // A triangle with a free point, or with both grid and loop points, belongs to the band. One
    // with only loop or only grid points may equally lie in a hole or an interior cell, so it is
    // taken only if the flood reaches it.
    if (!(nf > 0 || (ng > 0 && nl > 0))) continue;
    // A negative state means taken, 0 removed, positive not reached yet. Changing the sign before
    // the push keeps a triangle from entering the stack twice.
    R(seed).state = -R(seed).state;
    stack.push_back(seed);
    while (!stack.empty()) {
      const hxint t = stack.back();
      stack.pop_back();
      const std::array<hxint, 3> v = R(t).p;
      for (int s = 0; s < 3; ++s) {
        const hxint p = v[static_cast<std::size_t>(s)], b = v[static_cast<std::size_t>((s + 1) % 3)];
        if (wall(p, b)) continue;
        for (const hxint o : around(p)) {
          if (o == t) continue;
          const auto& r = R(o).p;
          if (r[0] != b && r[1] != b && r[2] != b) continue;
          if (R(o).state >= 1) {
            if (static_cast<hxint>(stack.size()) + 1 > room) return needwork(static_cast<double>(a.maxiwork) + T());
            R(o).state = -R(o).state;
            stack.push_back(o);
          }
          // The first other triangle on the edge is its neighbour, whether or not it could be
          // taken, so the search stops there.
          break;
        }
      }
    }
  }
  // Back to the parameter plane, the grid points snapped onto their breaks.
  auto nearest = [](const std::vector<double>& b, double u) {
    const auto it = std::lower_bound(b.begin(), b.end(), u);
    std::size_t i = static_cast<std::size_t>(it - b.begin());
    if (i == b.size()) return b.back();
    // A value halfway between two breaks goes to the lower one; one past the last break has
    // already returned that break.
    if (i > 0 && std::abs(u - b[i - 1]) <= std::abs(u - b[i])) --i;
    return b[i];
  };
  std::vector<double> pu(static_cast<std::size_t>(n)), pv(pu.size());
  for (hxint v = 1; v <= n; ++v) {
    const auto k = static_cast<std::size_t>(v - 1);
    grid2xy(X(v), Y(v), a.xbrk, a.ybrk, pu[k], pv[k]);
    // A frontier node was a break in both directions and was never shifted, so both coordinates
    // are restored outright.
    if (v >= 5 && v <= G) {
      pu[k] = nearest(a.xbrk, pu[k]);
      pv[k] = nearest(a.ybrk, pv[k]);
    } else if (v > K && kindof(v) == kgrid) {
      // A point added on an interface edge lies on one grid line only, so each coordinate snaps
      // only when within its small tolerance. Its place along the line is normally far from a
      // break and stays.
      const double su = nearest(a.xbrk, pu[k]), sv = nearest(a.ybrk, pv[k]);
      if (std::abs(pu[k] - su) < snapu) pu[k] = su;
      if (std::abs(pv[k] - sv) < snapv) pv[k] = sv;
    }
  }
  // The vertices kept: those of taken triangles and of the boundary lists.
  std::vector<hxint> renum(static_cast<std::size_t>(n) + 1, 0);
  for (hxint t = 1; t <= T(); ++t)
    if (R(t).state < 0)
      for (const hxint v : R(t).p) renum[static_cast<std::size_t>(v)] = 1;
  // Boundary vertices are kept even when no taken triangle uses them, or the lists in iwork would
  // refer to vertex 0.
  for (const hxint v : outlist) renum[static_cast<std::size_t>(v)] = 1;
  hxint kept = 0;
  a.vu.assign(static_cast<std::size_t>(n), 0.0);
  a.vv.assign(a.vu.size(), 0.0);
  for (hxint v = 1; v <= n; ++v) {
    if (renum[static_cast<std::size_t>(v)] == 0) continue;
    // The flag gives way to the new number, counted in the old order without gaps.
    renum[static_cast<std::size_t>(v)] = ++kept;
    a.vu[static_cast<std::size_t>(kept - 1)] = std::clamp(pu[static_cast<std::size_t>(v - 1)], a.xbrk.front(), a.xbrk.back());
    a.vv[static_cast<std::size_t>(kept - 1)] = std::clamp(pv[static_cast<std::size_t>(v - 1)], a.ybrk.front(), a.ybrk.back());
  }
  a.vu.resize(static_cast<std::size_t>(kept));
  a.vv.resize(static_cast<std::size_t>(kept));
  a.nvert = kept;
  a.tris.clear();
  for (hxint t = 1; t <= T(); ++t)
    if (R(t).state < 0) {
      const auto& r = R(t).p;
      a.tris.push_back({renum[static_cast<std::size_t>(r[0])], renum[static_cast<std::size_t>(r[1])],
                        renum[static_cast<std::size_t>(r[2])]});
    }
  a.ntri = static_cast<hxint>(a.tris.size());
  a.iwork.assign(static_cast<std::size_t>(N), 0);
  for (hxint p = 1; p <= N; ++p)
    a.iwork[static_cast<std::size_t>(p - 1)] = renum[static_cast<std::size_t>(outlist[static_cast<std::size_t>(p - 1)])];
  // The loop vertices back onto the loops as given.
  for (hxint l = 1; l <= q; ++l) {
    // Two sets of starts are needed: loopst0 for the loop's points in pts, st for its vertices in
    // iwork.
    const hxint s0 = a.loopst0[static_cast<std::size_t>(l - 1)], cnt = a.loopst0[static_cast<std::size_t>(l)] - s0;
    for (hxint p = st(l); p < st(l + 1); ++p) {
      const auto v = static_cast<std::size_t>(a.iwork[static_cast<std::size_t>(p - 1)] - 1);
      polyproj(a.pts.data() + s0 - 1, a.ldpts, cnt, a.vu[v], a.vv[v]);
    }
  }
  a.cellbits.assign(static_cast<std::size_t>(2 * w), 0);
  std::copy(cells.begin(), cells.end(), a.cellbits.begin());
  std::copy(marks.begin(), marks.end(), a.cellbits.begin() + w);
  // On success the limit is replaced by the words this run counted, the flood stack included.
  a.maxiwork = used() + N + incid + static_cast<hxint>(stack.capacity());
  return bandok;
}

}  // namespace

// The steps cannot be reordered. Recovery comes after all other insertions, since a later point
// could break an edge again, and the boundary lists are read only when no more segments will be
// halved. The first status other than bandok ends the run before any triangles are handed over.
hxint trimband(Trimband& a) {
  Run r(a);
  if (hxint s = r.setup(); s != bandok) return s;
  if (hxint s = r.triangulate(); s != bandok) return s;
  if (hxint s = r.splitloops(); s != bandok) return s;
  if (hxint s = r.refine(); s != bandok) return s;
  if (hxint s = r.corners(); s != bandok) return s;
  if (hxint s = r.recover(); s != bandok) return s;
  if (hxint s = r.boundary(); s != bandok) return s;
  return r.finish();
}

}  // namespace hx
