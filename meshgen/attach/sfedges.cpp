// The edges of a part on its attached surfaces: their nodes spread along
// one surface, its cut by a plane or the intersection of several with the
// spacing that the edge asks for; the nodes of an edge moved onto its
// surfaces as they stand; the mid-side nodes of quadratic parts (see
// attachpass.h).
#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/projection/projisect.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/geomset.h"
#include "input/coordsys.h"
#include "meshgen/attach/attachpass.h"
#include "meshgen/attach/midonsrf.h"
#include "meshgen/attach/srflist.h"
#include "meshgen/attach/zoneedge.h"
#include "meshgen/interp/midnodes.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/precstore.h"

namespace hx {

namespace {

// One edge of the part: its nodes every node step, in Cartesian
// coordinates while it is placed.
struct Edgeline {
  const Nodegrid& g;
  hxint a[3], st[3];  // first node, step between nodes (full indices)
  hxint n;            // nodes
  bool cyl;
  // The placing functions move only this Cartesian copy; the grid gets the result in store, so a
  // method that gives up midway has not disturbed the interior nodes there.
  std::vector<Vec3> q;
  std::vector<double> angle;
  double endkeep[2][3];

  // plain: the points are Cartesian whatever the part (the templates' and
  // the tape's lines).
  Edgeline(const Nodegrid& grid, const hxint e[6], hxint s, bool plain = false) : g(grid) {
    // The edge runs in the one direction where its two corners differ. From index 1 to 9 with a
    // step of 2 it has (9 - 1) / 2 + 1 = 5 nodes.
    int d = 0;
    for (int c = 0; c < 3; ++c) {
      a[c] = e[c];
      st[c] = 0;
      if (e[c + 3] != e[c]) d = c;
    }
    st[d] = s;
    n = (e[d + 3] - e[d]) / s + 1;
    cyl = !plain && partcoordkind() == 2;
    q.resize(static_cast<std::size_t>(n));
    angle.resize(static_cast<std::size_t>(n));
    // The ends are kept before the conversion below, in the part's own coordinates, so that store
    // can put them back exactly and without the rounding of a conversion there and back.
    for (int x = 0; x < 2; ++x)
      for (int c = 0; c < 3; ++c) endkeep[x][c] = g.get(c, pos(x == 0 ? 0 : n - 1));
    // This converts the line inside the grid itself, and only store converts it back. Once an
    // Edgeline of a cylindrical part is built, each way out must therefore pass through store.
    if (cyl)
      cyl2cartline(g.c[0], g.c[1], g.c[2], Realout(angle.data()), g.ni, g.nj, a[0], a[1], a[2],
                   st[0], st[1], st[2], n);
    for (hxint k = 0; k < n; ++k) {
      const hxint p = pos(k);
      q[static_cast<std::size_t>(k)] = {g.get(0, p), g.get(1, p), g.get(2, p)};
    }
  }
  hxint pos(hxint k) const { return g.at(a[0] + k * st[0], a[1] + k * st[1], a[2] + k * st[2]); }
  Vec3& at(hxint k) { return q[static_cast<std::size_t>(k)]; }
  Projnode id(hxint k) const { return {a[0] + k * st[0], a[1] + k * st[1], a[2] + k * st[2]}; }
  double seg(hxint i) { return norm(at(i) - at(i - 1)); }  // segment ending at node i
  double length() {
    double s = 0.0;
    for (hxint i = 1; i < n; ++i) s += seg(i);
    return s;
  }
  // The interior nodes written back with the code, the ends as they were.
  void store(bool moved) {
    for (hxint k = 0; k < n; ++k) {
      const hxint p = pos(k);
      if (k > 0 && k < n - 1 && moved) {
        const Vec3 v = at(k);
        // A node that came out non-finite keeps the coordinates and the code that the grid already
        // has for it.
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) continue;
        g.set(0, p, v.x);
        g.set(1, p, v.y);
        g.set(2, p, v.z);
        const hxint c = g.code(p);
        // These two codes outlive the move because edgeonsrf and edgeattach1 read them to choose
        // how an edge is treated.
        if (c != nodeword::endmark && c != nodeword::curvenode) g.setcode(p, nodeword::srfnode);
      }
    }
    if (cyl)
      cart2cylline(g.c[0], g.c[1], g.c[2], Realarr(angle.data()), g.ni, g.nj, a[0], a[1], a[2],
                   st[0], st[1], st[2], n);
    // This has to follow the conversion above, since endkeep holds values in the part's
    // coordinates and not Cartesian ones.
    for (int x = 0; x < 2; ++x)
      for (int c = 0; c < 3; ++c) g.set(c, pos(x == 0 ? 0 : n - 1), endkeep[x][c]);
    if (idxtab.nodestep == 2) {
      const hxint e = n - 1;
      const hxint box[6] = {std::min(a[0], a[0] + e * st[0]), std::min(a[1], a[1] + e * st[1]),
                            std::min(a[2], a[2] + e * st[2]), std::max(a[0], a[0] + e * st[0]),
                            std::max(a[1], a[1] + e * st[1]), std::max(a[2], a[2] + e * st[2])};
      midmarkclear(g, box);
    }
  }
};

// Tests that each segment is r times the one before it. With r = 1.2, lengths 10 and 12.001 and
// tol = 1e-4 the error 0.001 is within 0.0012 and passes. The second bound scales with the
// coordinates, so that rounding alone cannot fail very short segments. An edge of two nodes has
// nothing to compare and passes.
bool converged(Edgeline& L, double r, double tol) {
  for (hxint i = 2; i < L.n; ++i) {
    const double li = L.seg(i), lp = L.seg(i - 1);
    if (std::fabs(r * lp - li) > std::max(tol * li, 3.330669e-16 * maxabs(L.at(i)))) return false;
  }
  return true;
}

// Fraction of the edge's length at node k (0..n-1) for intervals growing by r.
double ratiofrac(double r, hxint k, hxint n) {
  // Equal intervals need their own case because the formulas below would give 0/0. For r = 2 and n
  // = 4 the intervals are as 1, 2, 4, so node 1 lies at 1/7 of the length and node 2 at 3/7.
  if (r == 1.0) return static_cast<double>(k) / static_cast<double>(n - 1);
  if (r < 1.0) return (1.0 - std::pow(r, k)) / (1.0 - std::pow(r, n - 1));
  // r > 1: scaled so that no power overflows.
  return std::pow(r, static_cast<double>(k - (n - 1))) * (1.0 - std::pow(r, -k)) /
         (1.0 - std::pow(r, -(n - 1)));
}

// The nodes moved along the present polyline to the arc lengths of ratio r.
void arcredist(Edgeline& L, double r) {
  const double total = L.length();
  if (total <= 1e-10) return;
  // The walk reads the old polyline while L is being overwritten, so it needs a copy.
  std::vector<Vec3> old(L.q);
  // The wanted arc length grows with k, so s and before carry on from node to node instead of
  // starting again. For old points at 0, 1 and 4 with r = 1 the middle node wants 2: the first
  // segment is passed, and f = (2 - 1) / 3 puts the node at 2.
  hxint s = 1;
  double before = 0.0;  // arc length at node s - 1 of the old polyline
  for (hxint k = 1; k < L.n - 1; ++k) {
    const double want = total * ratiofrac(r, k, L.n);
    for (;;) {
      const double l = norm(old[static_cast<std::size_t>(s)] - old[static_cast<std::size_t>(s - 1)]);
      // The last segment is taken whatever its length, so rounding in the wanted length cannot
      // carry s past the end of the polyline.
      if (before + l >= want || s == L.n - 1) {
        // A segment of almost no length is not divided by; its far end is taken.
        const double f = l > 3.16e-18 * (total - before) ? std::clamp((want - before) / l, 0.0, 1.0)
                                                         : 1.0;
        const Vec3 p0 = old[static_cast<std::size_t>(s - 1)], p1 = old[static_cast<std::size_t>(s)];
        L.at(k) = p0 + f * (p1 - p0);
        break;
      }
      before += l;
      ++s;
    }
  }
}

// The tridiagonal length correction: e[k] for the interior nodes 1..n-2.
void lencorrect(Edgeline& L, double r, std::vector<double>& e) {
  // Moving node k forward by e(k) lengthens the segment before it and shortens the one after it.
  // Asking that each new length be r times the previous one gives the system below, with the ends
  // fixed at zero. Segments 1 and 3 with r = 1 give -2 e = -2, so the middle node moves by 1 and
  // both become 2.
  const hxint m = L.n - 2;
  e.assign(static_cast<std::size_t>(m), 0.0);
  if (m < 1) return;
  std::vector<double> c(static_cast<std::size_t>(m)), d(static_cast<std::size_t>(m));
  // r e(k-1) - (1 + r) e(k) + e(k+1) = r l(k) - l(k+1)
  for (hxint k = 0; k < m; ++k) {
    const double rhs = r * L.seg(k + 1) - L.seg(k + 2);
    // For r > 0 this pivot stays at -1 or below, so the elimination needs no row exchanges. The
    // arrays start at 0 for node 1, hence seg(k + 1) is the segment that ends at the node of this
    // row.
    const double diag = -1.0 - r - (k > 0 ? r * c[static_cast<std::size_t>(k - 1)] : 0.0);
    const double prev = k > 0 ? d[static_cast<std::size_t>(k - 1)] : 0.0;
    c[static_cast<std::size_t>(k)] = 1.0 / diag;
    d[static_cast<std::size_t>(k)] = (rhs - r * prev) / diag;
  }
  e[static_cast<std::size_t>(m - 1)] = d[static_cast<std::size_t>(m - 1)];
  for (hxint k = m - 2; k >= 0; --k)
    e[static_cast<std::size_t>(k)] =
        d[static_cast<std::size_t>(k)] - c[static_cast<std::size_t>(k)] * e[static_cast<std::size_t>(k + 1)];
}

// Moves the interior nodes by their corrections along the bisector of
// their two segments.
void lenmove(Edgeline& L, const std::vector<double>& e) {
  // Directions come from the positions before the move, so the outcome does not depend on the
  // order in which nodes are handled.
  std::vector<Vec3> old(L.q);
  for (hxint k = 1; k < L.n - 1; ++k) {
    const Vec3 b = old[static_cast<std::size_t>(k)] - old[static_cast<std::size_t>(k - 1)];
    const Vec3 f = old[static_cast<std::size_t>(k + 1)] - old[static_cast<std::size_t>(k)];
    const double lb = norm(b), lf = norm(f);
    Vec3 w;
    // Each unit direction is weighted by the length of the other segment, so the shorter segment
    // counts for more. When one of them has practically vanished, the longer one alone gives the
    // direction.
    if (lb > 3.16e-18 * lf && lf > 3.16e-18 * lb) w = lf * (1.0 / lb) * b + lb * (1.0 / lf) * f;
    else w = lb > lf ? b : f;
    const double lw = norm(w);
    // The weighted directions cancel when the edge doubles straight back at this node; it then
    // stays where it is.
    if (lw > 0.0) L.at(k) = old[static_cast<std::size_t>(k)] + (e[static_cast<std::size_t>(k - 1)] / lw) * w;
  }
}

// In the first iterations: the nodes put in order along the edge and the
// folds taken out.
void reorder(Edgeline& L) {
  const hxint n = L.n;
  for (hxint k = 1; k <= n - 3; ++k) {
    // Node k is exchanged with whichever node in this window lies nearest to node k - 1. The ends
    // take no part, and a tie keeps the present order.
    const hxint last = std::min(n - 2, k + n / 2);
    hxint best = k;
    double dbest = norm2(L.at(k) - L.at(k - 1));
    for (hxint m = k + 1; m <= last; ++m) {
      const double dm = norm2(L.at(m) - L.at(k - 1));
      if (dm < dbest) {
        dbest = dm;
        best = m;
      }
    }
    std::swap(L.at(k), L.at(best));
  }
  // Both neighbours lie on the same side of node k when the cosine between the two segments
  // exceeds 0.996, an angle of about 5 degrees. Segments of very unequal length are not judged.
  auto folded = [&](hxint k) {
    const Vec3 a = L.at(k - 1) - L.at(k), b = L.at(k + 1) - L.at(k);
    const double la = norm(a), lb = norm(b);
    if (la < 0.001 * lb || lb < 0.001 * la || la == 0.0) return false;
    return dot(a, b) / (la * lb) > 0.996;
  };
  // Working inwards from each end, a folded node is put onto its neighbour until one is found that
  // is not folded. The empty segments this leaves are spread out again by the arcredist that the
  // callers run next.
  for (hxint k = n - 2; k >= 1 && folded(k); --k) L.at(k) = L.at(k + 1);
  for (hxint k = 1; k <= n - 2 && folded(k); ++k) L.at(k) = L.at(k - 1);
}

void projmany(Vec3& x, const Srflist& l, double tol, Projnode id, hxint& nwarn) {
  hxint bflag = 0;
  if (l.n == 2) {
    projsrf2(x, l.e[0], l.e[1], 15, tol, id, nwarn, bflag);
  } else if (l.n == 3) {
    projmulti(x, l.e[0], l.e[1], l.e[2], 15, tol, id, nwarn);
  } else {
    // Four surfaces or more are taken in triples, each starting from the point the previous one
    // left: four surfaces give 012, 013, 023 and 123. With fewer than two surfaces the point stays
    // as it is.
    for (hxint a = 0; a < l.n; ++a)
      for (hxint b = a + 1; b < l.n; ++b)
        for (hxint c = b + 1; c < l.n; ++c) projmulti(x, l.e[a], l.e[b], l.e[c], 15, tol, id, nwarn);
  }
}

void edgesrfmulti(Edgeline& L, const Srflist& l, double r, double tol) {
  Msgmute quiet(1);
  const double a = geomset().acclevel;
  const hxint limit = std::max<hxint>(4, static_cast<hxint>(8.0 * accbudget()));
  // A higher acclevel tightens the spacing test: at level 2 the tolerance is 5e-5.
  const double ctol = 1e-4 / a;
  hxint nwarn = 0, corrections = 0;
  std::vector<double> e;
  const Vec3 e0 = L.at(0), e1 = L.at(L.n - 1);
  // The exits stand after the projection, so a length correction is never the last thing done to
  // the nodes. Three rounds use the coarse arc-length spacing, later ones the length correction. A
  // limit of 8 corrections means at most 12 projections.
  for (hxint it = 1;; ++it) {
    for (hxint k = 0; k < L.n; ++k) projmany(L.at(k), l, tol, L.id(k), nwarn);
    // The projection above moves the ends too. They are fixed points of the edge, and the spacing
    // must be measured from where they really stand.
    L.at(0) = e0;
    L.at(L.n - 1) = e1;
    if (it <= 3 && L.n >= 4) reorder(L);
    if (converged(L, r, ctol)) break;
    if (it <= 3) {
      arcredist(L, r);
      continue;
    }
    if (corrections >= limit) break;
    ++corrections;
    lencorrect(L, r, e);
    lenmove(L, e);
  }
  L.store(true);
}

// The single surface cut by the plane through the edge's ends; false when
// that plane cannot be made (nothing moved).
bool edgesrfplane(Edgeline& L, const Srfentry& s, double r) {
  const double a = geomset().acclevel;
  const hxint limit = std::max<hxint>(4, static_cast<hxint>(6.0 * accbudget()));
  const double ctol = 1e-4 / a;
  hxint nwarn = 0;
  Vec3 p0 = L.at(0), p1 = L.at(L.n - 1), u, w;
  // Only copies of the ends are projected, for the surface normals there; the nodes themselves
  // stay.
  if (projentry(p0, u, s, L.id(0), nwarn) > 0) return false;
  if (projentry(p1, w, s, L.id(L.n - 1), nwarn) > 0) return false;
  auto same = [](double x, double y) { return std::fabs(x - y) <= 5e-7 * std::max(std::fabs(x), std::fabs(y)); };
  if (same(p0.x, p1.x) && same(p0.y, p1.y) && same(p0.z, p1.z)) return false;
  const double uw = dot(u, w);
  // Normals more than about 26 degrees apart, regardless of their sense, do not give one plane
  // that suits the whole edge.
  if (std::fabs(uw) < 0.9) return false;
  const Vec3 c = unit(p1 - p0);
  // Opposite normals are subtracted, since their sum would nearly cancel. The plane then holds the
  // chord and this mean normal; the cross product below is small when the two are nearly parallel,
  // and no plane is made.
  const Vec3 m = unit(uw < 0.0 ? u - w : u + w);
  const Vec3 pn = cross(c, m);
  if (norm2(pn) < 0.4) return false;
  Srfentry plane;
  plane.type = stype::plane;
  const Vec3 un = unit(pn);
  const Vec3 o = L.at(0);
  const double pv[6] = {o.x, o.y, o.z, un.x, un.y, un.z};
  for (int k = 0; k < 6; ++k) plane.p[k] = pv[k];
  std::vector<double> e;
  std::vector<Vec3> start(L.q);
  for (hxint it = 1;; ++it) {
    for (hxint k = 1; k < L.n - 1; ++k) {
      hxint bflag = 0;
      projsrf2(L.at(k), s, plane, 15, maxabs(L.at(k)), L.id(k), nwarn, bflag);
      const Vec3 v = L.at(k);
      if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
        // The caller goes on to edgesrfproj with the same line, which must then start from the
        // nodes as they were.
        L.q = start;
        return false;
      }
    }
    if (converged(L, r, ctol) || it >= limit) break;
    if (it <= 3) {
      if (L.n >= 5) reorder(L);
      arcredist(L, r);
    } else {
      lencorrect(L, r, e);
      lenmove(L, e);
    }
  }
  L.store(true);
  return true;
}

// The nodes projected one by one onto the single surface, their spacing
// corrected along it.
void edgesrfproj(Edgeline& L, const Srfentry& s, double r, hxint s_step) {
  const double a = geomset().acclevel;
  const double ctol = 5e-4 / a;
  // At step 1 this equals the number of nodes; at step 2 it is one less, so 5 nodes give 9 / 2 =
  // 4. It sets the iteration limit: with a budget factor of 1, 4 * 0.25 + 5 allows 6.
  const hxint nn = ((L.n - 1) * s_step + 1) / s_step;  // the edge's full nodes over the step
  hxint limit = static_cast<hxint>((static_cast<double>(nn) * 0.25 + 5.0) * accbudget());
  if (limit < 5) limit = 4;
  hxint nwarn = 0, redists = 0;
  bool first = true;
  std::vector<double> e;
  for (hxint it = 1;; ++it) {
    const double before = L.length();
    for (hxint k = 0; k < L.n; ++k) {
      Vec3 normal;
      if (projentry(L.at(k), normal, s, L.id(k), nwarn) > 0) {
        L.store(true);  // the nodes placed so far; the ends as they were
        return;
      }
    }
    if (nn > 4)
      for (hxint k = 1; k < L.n - 1; ++k) {
        hxint best = k;
        double dbest = norm2(L.at(k) - L.at(k - 1));
        for (hxint m = k + 1; m <= std::min(L.n - 2, k + 3); ++m)
          if (norm2(L.at(m) - L.at(k - 1)) < dbest) {
            dbest = norm2(L.at(m) - L.at(k - 1));
            best = m;
          }
        std::swap(L.at(k), L.at(best));
      }
    // At most two arc-length redistributions are made, each followed by a new projection. They are
    // called for when the projection changed the total length or when the intervals miss the
    // ratio.
    if (redists < 2) {
      const double after = L.length();
      bool bad = std::fabs(after - before) >= ctol * after;
      for (hxint i = 2; i < L.n && !bad; ++i) {
        const double lp = L.seg(i - 1), li = L.seg(i);
        bad = lp <= 3.16e-18 * li || std::fabs(r - li / lp) > ctol;
      }
      if (bad) {
        ++redists;
        first = false;
        arcredist(L, r);
        continue;
      }
      // An edge that fits at the first projection is finished. After a redistribution this no
      // longer holds, and the length correction below has to confirm the spacing.
      if (first) break;
    }
    first = false;
    // The length correction, clipped and kept on the surface.
    lencorrect(L, r, e);
    std::vector<Vec3> old(L.q);
    double worst = 0.0;
    for (hxint k = 1; k < L.n - 1; ++k) {
      double ek = e[static_cast<std::size_t>(k - 1)];
      // The sign of the correction picks the segment to move along, towards the next or the
      // previous node.
      const Vec3 seg = ek > 0.0 ? old[static_cast<std::size_t>(k + 1)] - old[static_cast<std::size_t>(k)]
                                : old[static_cast<std::size_t>(k - 1)] - old[static_cast<std::size_t>(k)];
      const double ls = norm(seg);
      if (ls <= 0.0) continue;
      // The move is held to half the segment, so a node cannot jump over its neighbour. Segments 1
      // and 3 with r = 1 ask for 1 of a length of 3: worst becomes 1/3, and the node moves 0.66.
      ek = std::min(std::fabs(ek), 0.5 * ls);
      worst = std::max(worst, ek / ls);
      Vec3 x = old[static_cast<std::size_t>(k)], normal;
      Vec3 dir = (1.0 / ls) * seg;
      // Taking out the normal part keeps the step tangent to the surface. If the projection fails,
      // the plain segment direction serves.
      if (projentry(x, normal, s, Projnode{-1, 0, 0}, nwarn) <= 0) dir = dir - dot(dir, normal) * normal;
      L.at(k) = old[static_cast<std::size_t>(k)] + (0.66 * ek) * dir;
    }
    // The moves just made may have left the surface, so the nodes are projected once more before
    // the loop ends. Otherwise the next round begins with that projection.
    if (worst <= ctol || it >= limit) {
      for (hxint k = 0; k < L.n; ++k) {
        Vec3 normal;
        (void)projentry(L.at(k), normal, s, L.id(k), nwarn);
      }
      break;
    }
  }
  L.store(true);
}

// Reads the region of the record now in the buffer, so it is valid only inside a walk over the
// records. The edge must lie wholly within the region; meeting it is not enough.
bool holdsedge(const hxint e[6]) {
  for (int d = 0; d < 3; ++d)
    if (e[d] < pb(Regionw::lo + d) || e[d + 3] > pb(Regionw::hi + d)) return false;
  return true;
}

// The ratio of the edge of direction d starting at reduced (a, b, c).
double edgeratio(const Ratioarrays& ra, int d, hxint a, hxint b, hxint c) {
  const hxint nri = idxtab.nred[0], nrj = idxtab.nred[1];
  // Reduced indices count from 1, with i running fastest. With 4 by 3 reduced indices in i and j,
  // (2, 3, 2) gives 2 + 4 * (2 + 3 * 1) = 22.
  const hxint w = a + nri * ((b - 1) + nrj * (c - 1));
  return ra.r[d](w);
}

// Every present edge of the part with interior nodes, i edges, then j,
// then k; fn(d, edge in full indices, reduced start).
template <class F>
void eachedge(F fn) {
  for (int d = 0; d < 3; ++d) {
    const int o1 = d == 0 ? 1 : 0, o2 = d == 2 ? 1 : 2;
    // An edge reaches from x to x + 1, so the last index starts none.
    for (hxint x = 1; x < idxtab.nred[d]; ++x)
      for (hxint y = 1; y <= idxtab.nred[o1]; ++y)
        for (hxint z = 1; z <= idxtab.nred[o2]; ++z) {
          hxint r[3];
          r[d] = x;
          r[o1] = y;
          r[o2] = z;
          hxint v = 0;
          if (!bfgetedge(d + 1, r[0], r[1], r[2], v)) continue;
          hxint e[6];
          bool ok = true;
          for (int c = 0; c < 3; ++c) {
            e[c] = redfull(c, r[c]);
            e[c + 3] = c == d ? redfull(c, r[c] + 1) : e[c];
            ok = ok && e[c] != 0 && e[c + 3] != 0;
          }
          if (!ok || e[d + 3] - e[d] < 2) continue;
          fn(d, e, r);
        }
  }
}

}  // namespace

void edgeprojnodes(const Nodegrid& g, const hxint e[6], double tol) {
  Srflist l;
  srfgather(l, e, e + 3);
  if (l.n == 0) return;
  const hxint s = idxtab.nodestep;
  const bool cyl = partcoordkind() == 2;
  int d = 0;
  for (int c = 0; c < 3; ++c)
    if (e[c + 3] != e[c]) d = c;
  hxint nwarn = 0, bflag = 0;
  // Both ends are left out: from 1 to 9 with a step of 2 the nodes 3, 5 and 7 are projected. Each
  // moves on its own, so the spacing is not evened out afterwards.
  for (hxint x = e[d] + s; x <= e[d + 3] - s; x += s) {
    hxint f[3] = {e[0], e[1], e[2]};
    f[d] = x;
    double angle = 0.0;
    Vec3 p = nodecart(g, f[0], f[1], f[2], cyl, angle);
    const Projnode id{f[0], f[1], f[2]};
    if (l.n == 2) projsrf2(p, l.e[0], l.e[1], 1, tol, id, nwarn, bflag);
    else if (l.n == 3) projmulti(p, l.e[0], l.e[1], l.e[2], 1, tol, id, nwarn);
    else projsrfavg(p, 1, l.entries());
    nodeput(g, f[0], f[1], f[2], p, cyl, angle);
    const hxint q = g.at(f[0], f[1], f[2]);
    // Unlike Edgeline::store, this replaces an endmark code as well.
    if (g.code(q) != nodeword::curvenode) g.setcode(q, nodeword::srfnode);
  }
}

void edgeonsrf(const Nodegrid& g, const hxint e[6], double ratio, double tol, hxint sweep) {
  const hxint s = idxtab.nodestep;
  int d = 0;
  for (int c = 0; c < 3; ++c)
    if (e[c + 3] != e[c]) d = c;
  hxint f[3] = {e[0], e[1], e[2]};
  f[d] += s;
  // The code of the first node after the start decides for the whole edge.
  const hxint c = g.code(g.at(f[0], f[1], f[2]));
  if ((ratio == 0.0 && partrecords.previewseq > 0 && c == nodeword::blockdef) ||
      c == nodeword::curvenode) {
    edgeprojnodes(g, e, tol);
    return;
  }
  Srflist l;
  srfgather(l, e, e + 3);
  if (l.n == 0) return;
  // A ratio of zero stands for no request and gives equal intervals.
  const double r = ratio == 0.0 ? 1.0 : ratio;
  // Built only after the early returns, because its constructor may convert the grid line and
  // store must follow.
  Edgeline L(g, e, s);
  if (l.n >= 2) {
    edgesrfmulti(L, l, r, tol);
    return;
  }
  // The cut by a plane is tried last in this condition, so the other cases go straight to
  // projection. A cylindrical part must not reach it, as its refusals return without store.
  if (partcoordkind() == 2 || c == nodeword::endmark || sweep > 0 || !edgesrfplane(L, l.e[0], r))
    edgesrfproj(L, l.e[0], r, s);
}

void edgeattach1(const Nodegrid& g, const Ratioarrays& ra, double tol, hxint sweep) {
  const hxint s = idxtab.nodestep;
  eachedge([&](int d, const hxint e[6], const hxint r[3]) {
    const double ratio = edgeratio(ra, d, r[0], r[1], r[2]);
    hxint f[3] = {e[0], e[1], e[2]};
    f[d] += s;
    const hxint c = g.code(g.at(f[0], f[1], f[2]));
    const bool wanted = c == nodeword::curvenode || c == nodeword::endmark ||
                        c == nodeword::blockdef || c == -1;
    // A ratio of -1 leaves the edge alone, whatever the code of its nodes.
    if (wanted && ratio != -1.0) edgeonsrf(g, e, ratio, tol, sweep);
  });
}

void edgeattach2(const Nodegrid& g, double tol) {
  if (idxtab.nodestep != 2) return;
  const bool cyl = partcoordkind() == 2;
  eachedge([&](int d, const hxint e[6], const hxint*) {
    hxint f[3] = {e[0], e[1], e[2]};
    f[d] += 1;
    const hxint c = g.code(g.at(f[0], f[1], f[2]));
    if (!(c == 0 || c == -1 || c == nodeword::blockdef || c == nodeword::endmark ||
          c == nodeword::curvenode || c == nodeword::srfnode))
      return;
    // The first two surfaces that hold the edge.
    Srflist l;
    for ([[maybe_unused]] const Precitem item : precwalk(Plist::surfproj)) {
      if (!curregfull() || !holdsedge(e)) continue;
      if (l.n == 0) {
        l.e[l.n++] = sfrecentryfull();
      } else if (srflistadd(l, sfrecentry())) {
        sortrows21(l);
        break;
      }
    }
    if (l.n == 0) return;
    Msgmute quiet(1);
    hxint nwarn = 0, bflag = 0;
    // The distance in the node arrays between neighbours along the edge: with ni = 9 and nj = 5 it
    // is 1, 9 or 45.
    const hxint stride = d == 0 ? 1 : d == 1 ? g.ni : g.ni * g.nj;
    // Only the nodes between those of the step are visited: from 1 to 9 they are 2, 4, 6 and 8.
    for (hxint x = e[d] + 1; x <= e[d + 3] - 1; x += 2) {
      hxint m[3] = {e[0], e[1], e[2]};
      m[d] = x;
      double angle = 0.0;
      Vec3 p = nodecart(g, m[0], m[1], m[2], cyl, angle);
      const auto project = [&](Vec3& q) {
        if (l.n == 2) projsrf2(q, l.e[0], l.e[1], 15, tol, Projnode{m[0], m[1], m[2]}, nwarn, bflag);
        else projsrfavg(q, 1, l.entries());
        return true;
      };
      project(p);
      const hxint at = g.at(m[0], m[1], m[2]);
      // A node of a cylindrical part is settled from the two nodes beside it, so those must
      // already be in place.
      if (cyl) p = cylmidonsrf(g, at - stride, at + stride, p, project);
      nodeput(g, m[0], m[1], m[2], p, cyl, angle);
      g.setcode(g.at(m[0], m[1], m[2]), nodeword::srfnode);
    }
  });
}

void regedgedist(const Nodegrid& g, const hxint rr[6], double tol) {
  auto one = [&](int d, hxint a, hxint b, hxint c) {
    hxint r[3] = {a, b, c};
    hxint v = 0;
    if (!bfgetedge(d + 1, r[0], r[1], r[2], v)) return;
    hxint e[6];
    for (int x = 0; x < 3; ++x) {
      e[x] = redfull(x, r[x]);
      e[x + 3] = x == d ? redfull(x, r[x] + 1) : e[x];
      if (e[x] == 0 || e[x + 3] == 0) return;
    }
    if (e[d + 3] - e[d] < 2) return;
    hxint f[3] = {e[0], e[1], e[2]};
    f[d] += idxtab.nodestep;
    const hxint code = g.code(g.at(f[0], f[1], f[2]));
    // Here too the first node after the start answers for the whole edge; frozen nodes and codes
    // at or below othersteps are not touched.
    if (code == nodeword::frozen || code <= nodeword::othersteps) return;
    edgeprojnodes(g, e, tol);
  };
  const hxint i1 = rr[0], j1 = rr[1], k1 = rr[2], i2 = rr[3], j2 = rr[4], k2 = rr[5];
  if (i1 < i2)
    for (hxint a = i1; a < i2; ++a) {
      // The region is a face, flat in one direction, and only edges strictly inside it are taken,
      // not its border. A region from (1, 1, 1) to (3, 4, 1) gives four i edges, on j = 2 and 3,
      // and three j edges on i = 2. A region that is a single line gives none.
      if (k1 == k2) {
        for (hxint b = j1 + 1; b < j2; ++b) one(0, a, b, k1);
      } else {
        for (hxint c = k1 + 1; c < k2; ++c) one(0, a, j1, c);
      }
    }
  if (j1 < j2)
    for (hxint b = j1; b < j2; ++b) {
      if (k1 == k2) {
        for (hxint a = i1 + 1; a < i2; ++a) one(1, a, b, k1);
      } else {
        for (hxint c = k1 + 1; c < k2; ++c) one(1, i1, b, c);
      }
    }
  if (k1 < k2)
    for (hxint c = k1; c < k2; ++c) {
      if (i1 == i2) {
        for (hxint b = j1 + 1; b < j2; ++b) one(2, i1, b, c);
      } else {
        for (hxint a = i1 + 1; a < i2; ++a) one(2, a, j1, c);
      }
    }
}

namespace {

// The n points of x, y, z as a line of nodes (codes -4), its interior
// spaced evenly between its ends.
struct Tmplline {
  // Must be declared before g, which points into it. The coordinates are not copied: g works
  // directly on the caller's x, y and z, and so the result ends up there.
  std::vector<std::int64_t> words;
  Nodegrid g;
  Tmplline(double* x, double* y, double* z, hxint n)
      : words(static_cast<std::size_t>(n), nodeword::blockdef), g{{x, y, z}, words.data(), n, 1, 1} {
    for (hxint k = 2; k < n; ++k) {
      // Nodes count from 1: with n = 5, node 2 gets f = 1/4.
      const double f = static_cast<double>(k - 1) / static_cast<double>(n - 1);
      for (int c = 0; c < 3; ++c) g.set(c, k, (1.0 - f) * g.get(c, 1) + f * g.get(c, n));
    }
  }
};

}  // namespace

void tmpledge2(hxint s, Vec3 point, Vec3 normal, double* x, double* y, double* z, hxint n) {
  if (n < 2) return;
  Tmplline t(x, y, z, n);
  const Vec3 a{x[0], y[0], z[0]}, b{x[n - 1], y[n - 1], z[n - 1]};
  // With coinciding ends there is no edge to place; the points have already been put at the common
  // end.
  if (norm2(b - a) == 0.0) return;
  Srflist l;
  l.e[0] = srfentryof(s);
  Srfentry plane;
  plane.type = stype::plane;
  const double pp[6] = {point.x, point.y, point.z, normal.x, normal.y, normal.z};
  for (int k = 0; k < 6; ++k) plane.p[k] = pp[k];
  l.e[1] = plane;
  l.n = 2;
  const hxint e[6] = {1, 1, 1, n, 1, 1};
  Edgeline L(t.g, e, 1, true);
  // The projection tolerance follows the chord: a chord of 10 gives 0.005.
  edgesrfmulti(L, l, 1.0, 5e-4 * norm(b - a));
}

void tmpledge1(hxint s, hxint n, double* x, double* y, double* z) {
  if (n < 2) return;
  Tmplline t(x, y, z, n);
  const hxint e[6] = {1, 1, 1, n, 1, 1};
  Edgeline L(t.g, e, 1, true);
  const Srfentry en = srfentryof(s);
  // A refused plane leaves the line unchanged, so the projection starts from the same evenly
  // spaced points.
  if (!edgesrfplane(L, en, 1.0)) edgesrfproj(L, en, 1.0, 1);
}

}  // namespace hx
