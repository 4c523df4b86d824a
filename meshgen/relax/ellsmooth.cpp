// Elliptic smoothing: see ellsmooth.h.
#include "meshgen/relax/ellsmooth.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "meshgen/attach/attachpass.h"
#include "meshgen/interp/midnodes.h"
#include "meshgen/relax/equipot.h"
#include "meshgen/relax/relaxrec.h"
#include "meshgen/relax/relaxregion.h"
#include "meshgen/relax/tmrelax.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/precstore.h"

namespace hx {

namespace {

// Smooths the faces of each live elliptic relaxation record by repeated sweeps between two
// coordinate sets, the part's own and a second one. Before sweeping, it sums source terms from
// irregular nodes and from edge records into three control arrays, which steer the spacing of grid
// lines in the sweeps. Seams are gathered first, because edge sources are repeated on joined edges
// and the nodes along seams get a sweep of their own after the faces. Finally the result is
// brought back to the part's coordinates if the last sweep left it in the second set.
constexpr double pi = 3.141592653589793;

// The constant direction of a face box, -1 when it is none.
int constdir(const Box6& f) {
  // A box that is constant in two directions is an edge and in three a point, so counting them
  // rejects both.
  int c = -1, n = 0;
  for (int d = 0; d < 3; ++d)
    if (f[d] == f[d + 3]) c = d, ++n;
  return n == 1 ? c : -1;
}

// Bounds are inclusive, so a node on a shared edge is held by the faces on both sides.
bool holds(const Box6& f, const hxint x[3]) {
  for (int d = 0; d < 3; ++d)
    if (x[d] < f[d] || x[d] > f[d + 3]) return false;
  return true;
}

// The full index of reduced index r in direction d.
hxint fullat(int d, hxint r) { return std::abs(idxtab.red[d][r - 1]); }

// A box with each pair of corners from low to high; true when it was
// reversed.
bool ordered(Box6& b) {
  bool rev = false;
  for (int d = 0; d < 3; ++d)
    if (b[d] > b[d + 3]) std::swap(b[d], b[d + 3]), rev = true;
  return rev;
}

// The edge sources of every active "esmp" record: on its own edge and on
// the edges that a seam joins to it.
void edgesrcpass(const Nodegrid& g, const std::vector<Seamitem>& items, double* const c[3]) {
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::esmp)) {
    const hxint end = pb(Esmpw::end), type = pb(Esmpw::type);
    const double amp = pb(Esmpw::amp), lambda = pb(Esmpw::decay);
    if (!curregfull()) continue;
    Box6 edge;
    pbregion(edge.data());
    const bool rev = ordered(edge);
    edgesrcapply(g, edge.data(), rev ? 1 - end : end, type, amp, lambda, c);
    for (const Seamitem& t : items)
      for (int side = 0; side < 2; ++side) {
        Box6 mine = side == 0 ? t.box1 : t.box2;
        Box6 other = side == 0 ? t.box2 : t.box1;
        const bool r1 = ordered(mine);
        // Only an exact match of the sorted boxes counts; a seam covering just part of the edge
        // passes nothing on. Both sides are tried, since the edge may be either one.
        if (mine != edge) continue;
        const bool r2 = ordered(other);
        hxint e = end;
        if (r1) e = 1 - e;
        if (r2) e = 1 - e;
        edgesrcapply(g, other.data(), e, type, amp, lambda, c);
      }
  }
}

}  // namespace

// Adds a source around node V on each face of its walk that has V at a corner. The source points
// away from V, and its reach is a quarter ellipse whose half-axes are the face's two side lengths
// in node steps.
void cornersrc(const Nodegrid& g, const Jvrecord& r, hxint s, double alpha, double beta,
               double* const c[3]) {
  const hxint* V = r.node;
  for (hxint f = 0; f < r.nwalk; ++f) {
    const Box6& fb = r.walk[f];
    const int cd = constdir(fb);
    if (cd < 0) continue;
    // The in-plane directions in cyclic order.
    const int a = (cd + 1) % 3, b = (cd + 2) % 3;
    const bool alow = V[a] == fb[a], blow = V[b] == fb[b];
    if ((!alow && V[a] != fb[a + 3]) || (!blow && V[b] != fb[b + 3])) continue;
    const double ea = static_cast<double>(fb[a + 3] - fb[a]) / static_cast<double>(s);
    const double eb = static_cast<double>(fb[b + 3] - fb[b]) / static_cast<double>(s);
    if (!(ea > 0.0) || !(eb > 0.0)) continue;
    // On a face the control of one in-plane direction is kept in the array numbered by the other:
    // with constant direction 2, direction 0 uses c[1]. The edge sources and the sweep index the
    // same way, so all three must change together.
    double* ca = c[3 - cd - a];
    double* cb = c[3 - cd - b];
    hxint x3[3];
    x3[cd] = fb[cd];
    for (x3[b] = fb[b]; x3[b] <= fb[b + 3]; x3[b] += s)
      for (x3[a] = fb[a]; x3[a] <= fb[a + 3]; x3[a] += s) {
        const double x = static_cast<double>(std::abs(x3[a] - V[a])) / static_cast<double>(s);
        const double y = static_cast<double>(std::abs(x3[b] - V[b])) / static_cast<double>(s);
        // The node itself has no direction from V, and dividing by rr would fail.
        if (x == 0.0 && y == 0.0) continue;
        const double rr = std::hypot(x, y);
        const double co = (alow ? x : -x) / rr, si = (blow ? y : -y) / rr;
        // Distance from V to the ellipse along this direction: with ea = 10 and eb = 5, a point
        // straight along a gives 50 / 5 = 10.
        const double re = ea * eb / std::sqrt(eb * eb * co * co + ea * ea * si * si);
        if (!(rr < re)) continue;
        if (x == 0.0 || y == 0.0) {
          // A seam node takes the source of one face of each orientation.
          bool earlier = false;
          // Two walk faces with the same constant direction can share this edge and the same
          // control arrays; without the test the edge node would be counted twice.
          for (hxint q = 0; q < f && !earlier; ++q) earlier = constdir(r.walk[q]) == cd && holds(r.walk[q], x3);
          if (earlier) continue;
        }
        // Falls from near alpha beside V to alpha * exp(-beta) at the ellipse; with beta = 2,
        // halfway out leaves alpha * exp(-1), about 0.37 alpha.
        const double sv = alpha * std::exp(-beta * rr / re);
        const hxint p = g.at(x3[0], x3[1], x3[2]) - 1;
        ca[p] += sv * co;
        cb[p] += sv * si;
      }
  }
}

// Spreads one edge's source over the strips beside it in both directions across the edge. Strength
// depends on the scaled distance from the chosen end S, and the source acts along the edge, away
// from S. A box that is not a line is ignored.
void edgesrcapply(const Nodegrid& g, const hxint edge[6], hxint end, hxint type, double amp,
                  double lambda, double* const c[3]) {
  const hxint s = idxtab.nodestep;
  int d = -1, n = 0;
  for (int k = 0; k < 3; ++k)
    if (edge[k] != edge[k + 3]) d = k, ++n;
  if (n != 1) return;
  const hxint S[3] = {end == 0 ? edge[0] : edge[3], end == 0 ? edge[1] : edge[4],
                      end == 0 ? edge[2] : edge[5]};
  const hxint lo = std::min(edge[d], edge[d + 3]), hi = std::max(edge[d], edge[d + 3]);
  // Steps from S to the farthest interior node: lo = 1, hi = 21 and s = 2 give 9. That node then
  // has m = 1 and gets no source.
  const hxint M = (hi - lo - s) / s;
  for (int e = 0; e < 3; ++e) {
    if (e == d) continue;
    const int cd = 3 - d - e;
    const hxint ne = idxtab.nred[e];
    hxint E = 0;
    for (hxint r = 1; r <= ne && E == 0; ++r)
      if (fullat(e, r) == edge[e]) E = r;
    if (E == 0) continue;
    // The strip reaches to the neighbouring reduced indices, or stops at the edge itself where the
    // part ends.
    const hxint first = fullat(e, std::max<hxint>(E - 1, 1)), last = fullat(e, std::min(E + 1, ne));
    // This also drops a direction with a single reduced index, where first equals last, before the
    // widths below would read a neighbour that does not exist.
    if (!(first + 2 * s < last)) continue;
    // At the end of the index range the one existing side lends its width to both.
    const hxint lowside = E > 1 ? fullat(e, E) - fullat(e, E - 1) : fullat(e, E + 1) - fullat(e, E);
    const hxint highside = E < ne ? fullat(e, E + 1) - fullat(e, E) : lowside;
    double* ctl = c[3 - cd - d];
    hxint x3[3];
    x3[cd] = edge[cd];
    for (x3[e] = first; x3[e] <= last; x3[e] += s) {
      const hxint L = ((x3[e] > edge[e] ? highside : lowside) - s) / s;
      if (M == 0 && L == 0) continue;
      for (x3[d] = lo + s; x3[d] <= hi - s; x3[d] += s) {
        if (x3[0] < 1 || x3[1] < 1 || x3[2] < 1 || x3[0] > g.ni || x3[1] > g.nj || x3[2] > g.nk)
          continue;
        const double x = static_cast<double>(x3[d] - S[d]) / static_cast<double>(s);
        const double y = static_cast<double>(x3[e] - S[e]) / static_cast<double>(s);
        const double th = std::atan2(x, y);
        // Elliptic distance scaled to 1 at M and L; a zero M or L is kept out of the division.
        const double m = L == 0   ? std::fabs(y)
                         : M == 0 ? std::fabs(x)
                                  : std::sqrt((x / M) * (x / M) + (y / L) * (y / L));
        if (!(m < 1.0)) continue;
        double w = 0.0;
        // Types 1 to 3 fall from amp at m = 0 to zero at m = 1, and all give amp / 2 at m = 0.5.
        // Any other type decays exponentially and is cut off at m = 1.
        switch (type) {
          case 1: w = amp * (1.0 - m); break;
          case 2: w = amp * (2.0 * m * m * m - 3.0 * m * m + 1.0); break;
          case 3: w = amp * (std::cos(pi * m) + 1.0) / 2.0; break;
          default: w = amp * std::exp(-lambda * m); break;
        }
        // The angle is measured from the crosswise axis, so t is 1 on the edge, 0.5 on the
        // diagonal and 0 straight across. The sine turns negative when S is the upper end, which
        // keeps the source pointing away from S.
        const double t = 1.0 - std::fabs(std::fabs(th) - pi / 2.0) / (pi / 2.0);
        ctl[g.at(x3[0], x3[1], x3[2]) - 1] += w * std::sin(th) * t;
      }
    }
  }
}

// Handles the records one after another. The working vectors are static and keep their capacity
// between records and calls, so two calls must not run at once.
void ellsmooth3d(const Nodegrid& g, const Realout second[3], double scale) {
  const hxint s = idxtab.nodestep;
  // Working storage kept from record to record.
  static std::vector<Box6> reduced, full, allfaces;
  static std::vector<Seamitem> seams;
  static std::vector<Jvrecord> jvrecs;
  static std::vector<std::vector<Srfentry>> srflists;
  static std::vector<double> ctlstore;
  const hxint nn = g.ni * g.nj * g.nk;
  const Realarr part[3] = {g.c[0], g.c[1], g.c[2]};
  const Realarr two[3] = {second[0], second[1], second[2]};
  // Shares the node words with g; only the coordinates differ.
  const Nodegrid g2{{second[0], second[1], second[2]}, g.words, g.ni, g.nj, g.nk};
  const hxint step[3] = {1, g.ni, g.ni * g.nj};
  for ([[maybe_unused]] const Precitem item : preclive(Plist::relax)) {
    if (pb(Relaxw::subtype) != relaxsub::esm) continue;
    const Precrec rec;
    Relaxparm parm;
    parm.sweeps = pb(Relaxw::sweeps);
    parm.tol = pb(Relaxw::tol);
    parm.weight = pb(Relaxw::weight);
    const double alpha = pb(Relaxw::alpha), beta = pb(Relaxw::beta);
    if (parm.sweeps < 1 || !recordfaces(g, rec, reduced, full)) continue;
    cutfaces(g, reduced, full);
    if (full.empty()) continue;
    jvrecs.clear();
    seamsfrombb(g, full, seams);
    seamsfromedges(full, seams);
    // Classification and the kernel work on this copy, while the sweeps below run over full alone.
    allfaces = full;
    relaxregclass(allfaces, seams);
    // The control functions of this record.
    ctlstore.assign(static_cast<std::size_t>(3 * nn), 0.0);
    double* const ctl[3] = {ctlstore.data(), ctlstore.data() + nn, ctlstore.data() + 2 * nn};
    relaxkernel3d(g, allfaces, seams, s, jvrecs);
    // Uses the node records as the kernel left them, before seamnodes is handed the list. Four
    // faces around a node is the regular case and gets no source.
    if (alpha != 0.0)
      for (const Jvrecord& r : jvrecs)
        if (r.nwalk == 3 || r.nwalk == 5) cornersrc(g, r, s, alpha, beta, ctl);
    edgesrcpass(g, seams, ctl);
    seamnodes(g, allfaces, seams, s, jvrecs);
    jvmark(jvrecs);
    jvsrflists(jvrecs, srflists);
    const hxint kind = partcoordkind();
    const Jvctl jc{{ctl[0], ctl[1], ctl[2]}, &allfaces};
    const double tol = 1e-5 * scale;
    // Both sets must start equal, since the first sweep may read either one.
    for (const Box6& b : full) copyboxstep(part, second, g, b.data(), s);
    // An even count writes the second set first and an odd count the part's, so alternating sweeps
    // end in the part: three sweeps write part, second, part. Stopping early can break this, which
    // intwo reports.
    int flag = parm.sweeps % 2 == 0 ? 1 : 0;
    bool intwo = false;
    Relaxguard guard;
    Relaxrun run;
    hxint nwarn = 0;
    for (hxint n = 1; n <= parm.sweeps; ++n) {
      const Nodegrid& sg = flag == 1 ? g : g2;
      const Nodegrid& tg = flag == 1 ? g2 : g;
      double mx = 0.0;
      for (std::size_t f = 0; f < full.size(); ++f) {
        const Box6& b = full[f];
        const int cd = constdir(b);
        const int a = cd == 0 ? 1 : 0, e = cd == 2 ? 1 : 2;
        const Tmctl tc{ctl[3 - cd - a], ctl[3 - cd - e], g.at(b[0], b[1], b[2]) - 1, s * step[a],
                       s * step[e]};
        // The order matters: edge corrections follow the sweep, projection follows them, and the
        // change is measured last so that it includes both.
        tmfacesweep(sg, tg, b.data(), s, tc, parm.weight, kind, tol, true);
        regedgefix(tg, reduced[f].data(), scale);
        regedgedist(tg, reduced[f].data(), scale);
        projsfnodes(tg, b.data(), relaxmoved);
        relaxchange(g, b.data(), s, part, two, mx);
      }
      // Runs after all faces and continues the same mx, so the stopping test sees face and seam
      // movement together.
      if (flag == 1) jvsweep(g, jvrecs, srflists, part, second, parm.weight, kind, scale, mx, nwarn, &jc);
      else jvsweep(g, jvrecs, srflists, two, g.c, parm.weight, kind, scale, mx, nwarn, &jc);
      if (sweepdone(run, guard, n, mx, parm.tol, flag, intwo)) break;
    }
    if (intwo)
      for (const Box6& b : full) copyboxstep(two, g.c, g, b.data(), s);
    if (run.stopped != Relaxguard::none)
      relaxstopped("esm", reduced[0].data(), run.sweeps, static_cast<Relaxguard::Stop>(run.stopped));
    // With node step 2 the sweeps skipped the nodes between, whose marks are cleared after the
    // final coordinates are in place.
    if (s == 2)
      for (const Box6& b : full) midmarkclear(g, b.data());
  }
}

}  // namespace hx
