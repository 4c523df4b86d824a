// The distribution pass of the spacing records (lists 12 and 22): every
// line of a record placed on the surfaces or curves its stretches lie on
// and redistributed along them until its segment lengths follow the asked
// distribution (see attachpass.h).
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/textfmt.h"
#include "core/wordops.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/srfdata.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/curves/polyproj.h"
#include "geometry/projection/projisect.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "meshgen/attach/attachpass.h"
#include "meshgen/interp/distkernels.h"
#include "meshgen/interp/spacingrec.h"
#include "meshgen/attach/srflist.h"
#include "meshgen/attach/zoneedge.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/precmaint.h"
#include "part/precstore.h"
#include "part/regions.h"

namespace hx {

namespace {

const char letter[3] = {'i', 'j', 'k'};

void thickwarn(const Spacingrec& r) {
  // a and b are the two directions other than d, in rising order: d = 1 gives a = 0 and b = 2.
  const int d = static_cast<int>(r.d), a = d == 0 ? 1 : 0, b = d == 2 ? 1 : 2;
  std::string l1 = " warning - ";
  l1.push_back(letter[d]);
  l1.append("-edge starting at reduced indices ");
  l1.push_back(letter[a]);
  l1.append("=").append(fmti(r.region[a], 5)).append(", ");
  l1.push_back(letter[b]);
  l1.append("=").append(fmti(r.region[b], 5));
  putmsgtext(l1);
  std::string l2 = "  and ranging from ";
  l2.push_back(letter[d]);
  l2.append("=").append(fmti(r.region[d], 5)).append(" to ").append(fmti(r.region[d + 3], 5));
  putmsgtext(l2);
  putmsgtext("  cannot be zoned with the AS or DAS using specified thickness");
}

void failwarn(const Spacingrec& r) {
  putmsgtext(" warning - nodal distribution failed along edge with");
  putmsgtext(redregiontext(r.region));
  putmsgtext("  This edge may be over constrained.");
  putmsgtext(" ");
}

bool finite3(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The angle between u and v is below 0.1 radian (both non-zero).
bool spike(Vec3 u, Vec3 v) {
  const double lu = norm(u), lv = norm(v);
  if (lu == 0.0 || lv == 0.0) return false;
  const double c = dot(u, v) / (lu * lv);
  // Rounding can push the cosine slightly past 1 or -1, where acos would give NaN.
  const double ang = c >= 1.0 ? 0.0 : (c <= -1.0 ? 3.141592653589793 : std::acos(c));
  return ang < 0.1;
}

// The nodes first .. of the line (Q from index q0) moved onto the curve or
// surface edge of the last curve record that holds the reduced edge
// e1-e2 (full indices); at most avail nodes.
void edgeoncurve(const hxint e1[3], const hxint e2[3], Vec3* q, hxint avail) {
  hxint kind = -1, curve = 0, surface = 0, edge = 0, count = 0;
  // The loop does not stop at a match, so a later record overrides an earlier one. The words are
  // copied out at once because pb reads the current record.
  for ([[maybe_unused]] const Precitem item : preclive(Plist::curves)) {
    const hxint k = pb(Curvew::kind);
    if (k == attkind::splint || !curregfull()) continue;
    bool holds = true;
    for (int d = 0; d < 3 && holds; ++d)
      holds = std::min(e1[d], e2[d]) >= pb(Regionw::lo + d) &&
              std::max(e1[d], e2[d]) <= pb(Regionw::hi + d);
    if (!holds) continue;
    kind = k;
    curve = pb(Curvew::curve);
    surface = pb(Curvew::surface);
    edge = pb(Curvew::edge);
    // Nodes in the record's region, which extends in one direction for an edge: from 2 to 6 is 4 +
    // 1 = 5. Together with avail it limits how many nodes are moved.
    count = (pb(Regionw::i2) - pb(Regionw::i1)) + (pb(Regionw::j2) - pb(Regionw::j1)) +
            (pb(Regionw::k2) - pb(Regionw::k1)) + 1;
  }
  if (kind < 0) return;
  const hxint n = std::min(count, avail);
  if (kind == attkind::edge || kind == attkind::patch) {
    // A surface's edge; for "patch" the nearest of its four sides (the
    // lower side on a tie).
    for (hxint m = 0; m < n; ++m) {
      double dist = 0.0, best = 3.16e18;
      // A node for which no side gives a projection stays where it is.
      Vec3 out = q[m];
      for (hxint e = kind == attkind::edge ? edge : 1; e <= (kind == attkind::edge ? edge : 4); ++e) {
        Vec3 p = q[m];
        if (srfedgeproj(surface, e, p, dist) && dist < best) {
          best = dist;
          out = p;
        }
      }
      q[m] = out;
    }
    return;
  }
  const std::vector<double> pts = crv3dpoints(curve);
  // Fewer than three numbers do not make even one point.
  if (pts.size() < 3) return;
  for (hxint m = 0; m < n; ++m) {
    hxint seg = 0;
    double frac = 0.0, dist = 0.0;
    projpolyline(q[m].x, q[m].y, q[m].z, pts.data(), static_cast<hxint>(pts.size() / 3), seg, frac,
                 dist);
  }
}

// The surfaces of the surface attachments that hold the box lo..hi and, when
// also is given, at least one of the two further boxes.
void gatherwith(Srflist& l, const hxint at[3], const hxint* nb1, const hxint* nb2) {
  l.n = 0;
  auto holds = [](const hxint* p) {
    for (int d = 0; d < 3; ++d)
      if (p[d] < pb(Regionw::lo + d) || p[d] > pb(Regionw::hi + d)) return false;
    return true;
  };
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::surfproj)) {
    if (l.n >= srflistmax) break;
    if (!curregfull() || !holds(at)) continue;
    // Holding the node alone is not enough: the region must also reach one of its reduced
    // neighbours, so a surface that merely touches the line at this node is left out.
    if (!((nb1 != nullptr && holds(nb1)) || (nb2 != nullptr && holds(nb2)))) continue;
    (void)srflistadd(l, sfrecentry());
  }
  sortrows21(l);
}

// Working copy of one grid line. Nodes count from 1 to n, while the vectors count from 0.
// Positions change in Q only, and the part stays as it was until distline finishes.
struct Line {
  const Nodegrid& g;
  hxint first[3] = {}, st[3] = {};  // first node and step (node steps) in full indices
  hxint n = 0;                      // nodes
  std::vector<hxint> P;             // P[r - 1]: the position (1..n) of reduced node r
  std::vector<Vec3> Q;              // Q[i - 1]: node i of the line
  std::vector<double> angle;
  explicit Line(const Nodegrid& grid) : g(grid) {}
  hxint pos(hxint i) const {
    return g.at(first[0] + (i - 1) * st[0], first[1] + (i - 1) * st[1], first[2] + (i - 1) * st[2]);
  }
  void full(hxint i, hxint f[3]) const {
    for (int c = 0; c < 3; ++c) f[c] = first[c] + (i - 1) * st[c];
  }
  Vec3& q(hxint i) { return Q[static_cast<std::size_t>(i - 1)]; }
  // Length of the segment that ends at node i, so i runs from 2 to n.
  double seg(hxint i) { return norm(q(i) - q(i - 1)); }
};

// Node i of the line in Cartesian coordinates, read from the part.
Vec3 partpoint(const Line& L, hxint i, bool cyl) {
  const hxint p = L.pos(i);
  double x = L.g.get(0, p), y = L.g.get(1, p), z = L.g.get(2, p), a = 0.0;
  // Converts a line of one node held in local copies, so the part's own coordinates are not
  // changed.
  if (cyl) cyl2cartline(Realout(&x), Realout(&y), Realout(&z), Realout(&a), 1, 1, 1, 1, 1, 0, 0, 0, 1);
  return {x, y, z};
}

// The Thomas solve of the length correction: rho(k) sub-diagonal weights,
// b(k) right-hand sides, k = 1..m; e(k) out.
void thomas(const std::vector<double>& rho, const std::vector<double>& b, std::vector<double>& e) {
  const std::size_t m = b.size();
  std::vector<double> c(m), d(m);
  for (std::size_t k = 0; k < m; ++k) {
    const double diag = -1.0 - rho[k] - (k > 0 ? rho[k] * c[k - 1] : 0.0);
    c[k] = 1.0 / diag;
    d[k] = (b[k] - (k > 0 ? rho[k] * d[k - 1] : 0.0)) / diag;
  }
  e.assign(m, 0.0);
  if (m == 0) return;
  e[m - 1] = d[m - 1];
  // The decrement sits in the test so that the unsigned index stops after 0 instead of wrapping
  // round.
  for (std::size_t k = m - 1; k-- > 0;) e[k] = d[k] - c[k] * e[k + 1];
}

// One spacing record's line distributed; the cycle's mute is set by the caller.
void distline(const Nodegrid& g, const Spacingrec& r, const Ratioarrays& ra, double h,
              hxint sweep) {
  const hxint s = idxtab.nodestep;
  const bool cyl = partcoordkind() == 2;
  const bool preview = partrecords.previewseq > 0;
  const int d = static_cast<int>(r.d);
  if (d < 0 || d > 2) return;
  const hxint lo = r.region[d], hi = r.region[d + 3];
  if (lo >= hi) return;
  // Selecting the line.
  setregin(r.region);
  hxint st = 0;
  inregfull(st);
  if (st != 0) return;
  hxint fr[6];
  for (int w = 0; w < 6; ++w) fr[w] = idxtab.regin[w];
  const hxint elements = (fr[d + 3] - fr[d]) / s;
  const bool needs3 = r.drs() || r.das();
  // Two elements are the least that leave an interior node to move; the kinds that set both ends
  // need three. A preview skips this test, and the count of open nodes below still turns away a
  // line without interior nodes.
  if (!preview && elements < (needs3 ? 3 : 2)) return;
  for (hxint q = lo; q < hi; ++q) {
    hxint at[3] = {r.region[0], r.region[1], r.region[2]}, v = 0;
    at[d] = q;
    // One missing reduced edge drops the whole record, since the line must be unbroken.
    if (!bfgetedge(d + 1, at[0], at[1], at[2], v)) return;
  }
  Line L(g);
  for (int c = 0; c < 3; ++c) L.first[c] = fr[c];
  L.st[d] = s;
  const hxint m = hi - lo + 1;
  L.P.assign(static_cast<std::size_t>(m), 1);
  bool allone = true;
  // Reduced nodes at full indices 1, 5 and 9 with node step 2 get positions 1, 3 and 5, so n = 5.
  // allone stays true only if each reduced edge is a single element.
  for (hxint k = 2; k <= m; ++k) {
    const hxint len = redfull(d, lo + k - 1) - redfull(d, lo + k - 2);
    if (len / s != 1) allone = false;
    L.P[static_cast<std::size_t>(k - 1)] = L.P[static_cast<std::size_t>(k - 2)] + len / s;
  }
  L.n = L.P.back();
  const hxint n = L.n;
  auto redend = [&](hxint k, hxint f[3]) { L.full(L.P[static_cast<std::size_t>(k - 1)], f); };
  // The second node's code stands for the kind of the whole line. In the early sweeps a line on a
  // curve goes on only if at least one of its reduced edges lies on exactly two surfaces.
  const hxint c0 = g.code(L.pos(2));
  if ((c0 == nodeword::endmark || c0 == nodeword::curvenode) && sweep <= 1) {
    bool two = false;
    for (hxint k = 2; k <= m && !two; ++k) {
      hxint a[3], b[3];
      redend(k - 1, a);
      redend(k, b);
      hxint blo[3], bhi[3];
      for (int c = 0; c < 3; ++c) blo[c] = std::min(a[c], b[c]), bhi[c] = std::max(a[c], b[c]);
      Srflist l;
      srfgather(l, blo, bhi);
      two = l.n == 2;
    }
    if (!two) return;
  } else if (s == 1 && m < 3 && r.res() && !preview) {
    return;
  }
  hxint open = 0;
  // A single frozen node leaves the whole line alone; otherwise at least one node must be free to
  // move. Passing this test also means n >= 3, on which the solve below relies.
  for (hxint i = 2; i < n; ++i) {
    const hxint c = g.code(L.pos(i));
    if (c == nodeword::frozen) return;
    if (c >= -3 || c == nodeword::endmark || c == nodeword::curvenode || c == nodeword::distnode ||
        (c == nodeword::srfnode && allone))
      ++open;
  }
  if (open == 0) return;

  // Setting up the line.
  for (hxint q = lo; q < hi; ++q) {
    hxint at[3] = {r.region[0], r.region[1], r.region[2]};
    at[d] = q;
    // One-based table index with i running fastest: for 4 by 3 reduced nodes in i and j, (2, 3, 2)
    // gives 2 + 4 * (2 + 3 * 1) = 22. It comes after the checks above, so a line rejected there
    // keeps its ratios.
    const hxint w = at[0] + idxtab.nred[0] * ((at[1] - 1) + idxtab.nred[1] * (at[2] - 1));
    ra.r[d].set(w, -1.0);
  }
  L.Q.assign(static_cast<std::size_t>(n), Vec3{});
  // The two end nodes are read once and stay fixed; every later step works on nodes 2 to n - 1 or
  // puts the ends back.
  L.q(1) = partpoint(L, 1, cyl);
  L.q(n) = partpoint(L, n, cyl);
  hxint nwarn = 0, bflag = 0;
  // Interior reduced nodes are projected first because the nodes between them are interpolated
  // from their positions.
  for (hxint k = 2; k < m; ++k) {
    const hxint i = L.P[static_cast<std::size_t>(k - 1)];
    Vec3 p = partpoint(L, i, cyl);
    hxint at[3], a[3], b[3];
    redend(k, at);
    redend(k - 1, a);
    redend(k + 1, b);
    Srflist l;
    gatherwith(l, at, a, b);
    const Projnode id{at[0], at[1], at[2]};
    if (l.n == 2) projsrf2(p, l.e[0], l.e[1], 1, h, id, nwarn, bflag);
    else if (l.n == 3) projmulti(p, l.e[0], l.e[1], l.e[2], 1, h, id, nwarn);
    else if (l.n >= 1) projsrfavg(p, 1, l.entries());
    L.q(i) = p;
  }
  for (hxint k = 2; k <= m; ++k) {
    const hxint i0 = L.P[static_cast<std::size_t>(k - 2)], i1 = L.P[static_cast<std::size_t>(k - 1)];
    // The first node inside a reduced edge decides for the whole edge: nodes placed along a curve
    // keep their present positions, others start evenly on the chord. An edge of one element has
    // nothing to fill.
    const hxint c = i1 - i0 > 1 ? g.code(L.pos(i0 + 1)) : 0;
    for (hxint i = i0 + 1; i < i1; ++i) {
      if (c == nodeword::endmark || c == nodeword::curvenode) {
        L.q(i) = partpoint(L, i, cyl);
      } else {
        const double f = static_cast<double>(i - i0) / static_cast<double>(i1 - i0);
        L.q(i) = L.q(i0) + f * (L.q(i1) - L.q(i0));
      }
    }
  }
  Msgmute quiet(1);

  // The parameter list.
  std::vector<double> t(static_cast<std::size_t>(n) + 1);
  if (r.res()) {
    if (ratiodist(t.data(), 1, n, r.first) == -1) revparam(t.data(), n);
  } else if (r.drs()) {
    if (dratiodist(t.data(), n, r.first, r.second) == 1) return;
  } else if (r.nds()) {
    if (densitydist(r.ndf, t.data(), n) == 1) return;
  }
  // Share of the whole length that segment i should take.
  auto delta = [&](hxint i) { return t[static_cast<std::size_t>(i - 1)] - t[static_cast<std::size_t>(i - 2)]; };

  const double a = geomset().acclevel;
  const double tol = 1e-4 / a;
  hxint limit = static_cast<hxint>(15.0 * accbudget());
  // At least five rounds, so that after the four resampling rounds (c = 0 to 3) the solve at c = 4
  // is reached at least once.
  if (limit <= 5) limit = 5;
  std::vector<Vec3> work(static_cast<std::size_t>(n));
  std::vector<double> rho, b, e;
  // Each round puts the nodes on their surfaces, measures the segments and then shifts the nodes
  // along the line. Both normal exits come after the projection and before the next shift, so the
  // line is left as projected.
  for (hxint c = 0;; ++c) {
    // Spikes taken out.
    for (hxint i = 2; i < n; ++i)
      if (spike(L.q(i - 1) - L.q(i), L.q(i + 1) - L.q(i))) {
        // A folded node is dropped onto its predecessor and the scan starts over, since this
        // changes the angle at its neighbours. The zero vector then keeps it from counting as a
        // spike itself.
        L.q(i) = L.q(i - 1);
        i = 1;
      }
    // Onto the surfaces or curves of each reduced edge.
    for (hxint k = 2; k <= m; ++k) {
      hxint ea[3], eb[3], blo[3], bhi[3];
      redend(k - 1, ea);
      redend(k, eb);
      for (int x = 0; x < 3; ++x) blo[x] = std::min(ea[x], eb[x]), bhi[x] = std::max(ea[x], eb[x]);
      Srflist l;
      srfgather(l, blo, bhi);
      const hxint i0 = L.P[static_cast<std::size_t>(k - 2)], i1 = L.P[static_cast<std::size_t>(k - 1)];
      if (l.n == 0) {
        const hxint from = std::max<hxint>(i0, 2);
        if (from < n) {
          // The curve projection starts at node i0 and may take in the line's ends, so these are
          // saved and put back.
          Vec3 keep1 = L.q(1), keepn = L.q(n);
          edgeoncurve(ea, eb, &L.q(i0), std::min(i1, n) - i0 + 1);
          L.q(1) = keep1;
          L.q(n) = keepn;
        }
        continue;
      }
      // Node i1 is left to the next reduced edge, which starts there; the ends of the line are
      // skipped.
      for (hxint i = std::max<hxint>(i0, 2); i <= i1 - 1 && i < n; ++i) {
        hxint f[3];
        L.full(i, f);
        const Projnode id{f[0], f[1], f[2]};
        Vec3& p = L.q(i);
        if (l.n == 1) {
          projsrfavg(p, 1, l.entries());
        } else if (l.n == 2) {
          const Vec3 before = p;
          projsrf2(p, l.e[0], l.e[1], 15, h, id, nwarn, bflag);
          // If the intersection folds the line back at this node, a plane is added through its
          // earlier position, across the chord between its neighbours. It fixes the place along
          // the line, which two surfaces alone leave open.
          if (spike(L.q(i - 1) - p, L.q(i + 1) - p)) {
            Srfentry plane;
            plane.type = stype::plane;
            const Vec3 nrm = unit(L.q(i + 1) - L.q(i - 1));
            const double pv[6] = {before.x, before.y, before.z, nrm.x, nrm.y, nrm.z};
            for (int x = 0; x < 6; ++x) plane.p[x] = pv[x];
            projmulti(p, l.e[0], l.e[1], plane, 15, h, id, nwarn);
          }
        } else if (l.n == 3) {
          projmulti(p, l.e[0], l.e[1], l.e[2], 15, h, id, nwarn);
        } else {
          projsrfavg(p, 20, l.entries());
        }
      }
    }
    double lam = 0.0;
    for (hxint i = 2; i <= n; ++i) lam += L.seg(i);
    // "as" and "das": the list from the present length.
    if (r.as()) {
      double ratio = 0.0;
      // The sign of r.first chooses the end: 0.3 asks for a first segment of 0.3, -0.3 for a last
      // one. The ratio is fitted to the size, and its reciprocal turns the growth round.
      const double th = std::fabs(r.first);
      if (!(th < lam) || !fitratio(th, lam, n - 1, ratio)) {
        setmsgquiet(0);
        thickwarn(r);
        return;
      }
      if (r.first < 0.0) ratio = 1.0 / ratio;
      if (ratiodist(t.data(), 1, n, ratio) == -1) revparam(t.data(), n);
    } else if (r.das()) {
      double r1 = 0.0, r2 = 0.0;
      // The two end thicknesses must leave some length for the segments between them. On failure
      // the routine returns before anything is stored, so the part keeps its nodes.
      if (!(r.first + r.last < lam) || !fitratios(r.first, r.last, lam, n - 1, r1, r2) ||
          dratiodist(t.data(), n, r1, r2) != 0) {
        setmsgquiet(0);
        thickwarn(r);
        return;
      }
    }
    // Tested after the projection and the length fit, so the last round still puts the nodes on
    // their surfaces.
    if (c >= limit) break;
    bool failed = false;
    // A segment that is not finite or is huge means the iteration has run away; the line is given
    // up without storing its nodes.
    for (hxint i = 2; i <= n && !failed; ++i) {
      const Vec3 dv = L.q(i) - L.q(i - 1);
      failed = !finite3(dv) || std::fabs(dv.x) >= 3.16e18 || std::fabs(dv.y) >= 3.16e18 ||
               std::fabs(dv.z) >= 3.16e18;
    }
    if (failed) {
      setmsgquiet(0);
      failwarn(r);
      return;
    }
    // Compares the ratio of neighbouring segments with the ratio asked for, multiplied out so that
    // a zero length or share is never a divisor. Segments 1 and 3 with shares 0.25 and 0.75 agree:
    // 0.75 * 1 = 3 * 0.25.
    bool conv = true;
    for (hxint i = 3; i <= n && conv; ++i)
      conv = std::fabs(delta(i) * L.seg(i - 1) - L.seg(i) * delta(i - 1)) <=
             tol * std::fabs(L.seg(i - 1) * delta(i - 1));
    // Right proportions do not prove the asked thickness, so it is checked by itself. With a
    // negative r.first the sum is the last segment less the thickness.
    if (conv && r.as())
      conv = r.first > 0.0 ? std::fabs(L.seg(2) - r.first) <= r.first * tol
                           : std::fabs(L.seg(n) + r.first) <= std::fabs(r.first) * tol;
    if (conv && r.das())
      conv = std::fabs(L.seg(2) - r.first) <= r.first * tol &&
             std::fabs(L.seg(n) - r.last) <= r.last * tol;
    if (conv) break;
    if (c < 4) {
      // Along the present polyline to the arc lengths of the list.
      hxint sgi = 2;
      double before = 0.0;
      for (hxint k = 2; k < n; ++k) {
        // With segments 1 and 3 and t = 0.5, want is 2: the walk stops in the second segment with
        // before = 1, and f = 1/3. The targets rise along the line, so sgi and before carry on
        // from node to node.
        const double want = lam * t[static_cast<std::size_t>(k - 1)];
        while (sgi < n && before + L.seg(sgi) < want) before += L.seg(sgi++);
        const double l = L.seg(sgi);
        const double f = l > 0.0 ? std::clamp((want - before) / l, 0.0, 1.0) : 0.0;
        // New positions wait in work, because writing them into the line at once would change the
        // polyline still being measured.
        work[static_cast<std::size_t>(k - 1)] = L.q(sgi - 1) + f * (L.q(sgi) - L.q(sgi - 1));
      }
      for (hxint k = 2; k < n; ++k) L.q(k) = work[static_cast<std::size_t>(k - 1)];
    } else {
      const hxint mm = n - 2;
      rho.assign(static_cast<std::size_t>(mm), 1.0);
      b.assign(static_cast<std::size_t>(mm), 0.0);
      for (hxint k = 1; k <= mm; ++k) {
        const double dk = delta(k + 1);
        // Wanted ratio of segment k + 2 to segment k + 1, the two that meet at node k + 1. b is
        // how far the present lengths miss it, and e(k) becomes that node's shift, positive
        // towards node n.
        rho[static_cast<std::size_t>(k - 1)] = dk != 0.0 ? delta(k + 2) / dk : 1.0;
        b[static_cast<std::size_t>(k - 1)] = rho[static_cast<std::size_t>(k - 1)] * L.seg(k + 1) - L.seg(k + 2);
      }
      thomas(rho, b, e);
      if (r.as()) {
        // The solve meets ratios only, so the shift next to a prescribed end is replaced. A first
        // segment of 0.5 with 0.3 asked gives -0.2, back towards node 1; a last one of 0.5 with
        // -0.3 gives 0.2, forward to node n.
        if (r.first > 0.0) e.front() = r.first - L.seg(2);
        else e.back() = L.seg(n) + r.first;
      } else if (r.das()) {
        e.front() = r.first - L.seg(2);
        e.back() = L.seg(n) - r.last;
      }
      for (hxint k = 2; k < n; ++k) work[static_cast<std::size_t>(k - 1)] = L.q(k);
      auto same = [](Vec3 p, Vec3 q) {
        return std::fabs(p.x - q.x) <= 5e-6 * (std::fabs(p.x) + std::fabs(q.x)) &&
               std::fabs(p.y - q.y) <= 5e-6 * (std::fabs(p.y) + std::fabs(q.y)) &&
               std::fabs(p.z - q.z) <= 5e-6 * (std::fabs(p.z) + std::fabs(q.z));
      };
      // Directions are taken from the positions before this round's shifts, so the result does not
      // depend on the order of the nodes.
      std::vector<Vec3> old(L.Q);
      auto O = [&](hxint i) { return old[static_cast<std::size_t>(i - 1)]; };
      for (hxint k = 2; k < n; ++k) {
        Vec3 prev = O(k - 1), next = O(k + 1);
        // A neighbour that coincides with the node gives no direction, so the next one beyond it
        // is used if the line has one.
        if (same(prev, O(k)) && k - 2 >= 1) prev = O(k - 2);
        if (same(next, O(k)) && k + 2 <= n) next = O(k + 2);
        const Vec3 bv = O(k) - prev, fv = next - O(k);
        const double lb = norm(bv), lf = norm(fv);
        // The shift direction blends the two unit directions, the shorter side counting more: lb =
        // 1 and lf = 3 weigh back 3 and forward 1. When one side all but vanishes, the other
        // side's weight would too, so it is set to 1.
        double wb = lf, wf = lb;
        if (lb < 3.16e-18 * lf) wf = 1.0;
        if (lf < 3.16e-18 * lb) wb = 1.0;
        Vec3 w = (lb > 0.0 ? (wb / lb) * bv : Vec3{}) + (lf > 0.0 ? (wf / lf) * fv : Vec3{});
        const double lw = norm(w);
        // w is scaled to unit length so that the node moves by exactly e; without a direction it
        // stays.
        if (lw > 0.0) L.q(k) = O(k) + (e[static_cast<std::size_t>(k - 2)] / lw) * w;
      }
    }
  }
  // Finish: the interior nodes into the part.
  for (hxint i = 2; i < n; ++i) {
    const Vec3 v = L.q(i);
    // A node without finite coordinates is not stored, so the part keeps its earlier position and
    // code.
    if (!finite3(v)) continue;
    hxint f[3];
    L.full(i, f);
    nodeput(g, f[0], f[1], f[2], v, cyl, g.get(1, L.pos(i)));
    const hxint p = L.pos(i);
    const hxint c = g.code(p);
    // Curve codes survive, so later sweeps still treat the line as one on a curve. Other nodes get
    // distnode, which counts as open when the next cycle comes to this line.
    if (c != nodeword::endmark && c != nodeword::curvenode) g.setcode(p, nodeword::distnode);
  }
}

}  // namespace

// Goes through both lists twice. Lines can share surfaces and reduced nodes, so in the second
// cycle each line starts from what the others left in the part.
void edgedistpass(const Nodegrid& g, const Ratioarrays& ratios, double h, hxint sweep) {
  const hxint keepquiet = msgstate.msgquiet;
  for (int cycle = 0; cycle < 2; ++cycle) {
    for (const Plist list : {Plist::spacing, Plist::dists}) {
      for (const Precitem item : precwalk(list)) {
        if (!precsuperseded(list, item)) {
          const Spacingrec r = spacingrec(list);
          distline(g, r, ratios, h, sweep);
        }
        // The level holds for the records that follow, and is set anew after each one because
        // distline changes it for its own warnings.
        setmsgquiet(cycle == 0 ? 1 : 0);
      }
    }
  }
  // The caller gets back the message level it had on entry.
  setmsgquiet(keepquiet);
}

}  // namespace hx
