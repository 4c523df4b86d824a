// Re-projection of a node onto its attached surfaces: see projrelax.h.
#include "geometry/projection/projrelax.h"

#include <algorithm>
#include <cmath>

#include "core/realarr.h"
#include "geometry/projection/projisect.h"
#include "geometry/surfaces/geomset.h"
#include "input/coordsys.h"
#include "part/partidx.h"
#include "part/precstore.h"

namespace hx {

namespace {

// Four or more surfaces: every trial starts from p.
Vec3 manysurfaces(Vec3 p, std::span<const Srfentry> list, Projnode node, double sizeref,
                  hxint& nwarn) {
  const std::size_t m = list.size();
  if (m == 4) {
    double s = maxabs(p);
    if (s < smallreal) s = sizeref;
    // The tolerance scales with the point: a largest coordinate of 100 gives 1e-3 at accuracy
    // level 1 and 5e-4 at level 2. Near the origin sizeref takes over, since a tolerance of zero
    // would reject nearly every trial.
    const double tol4 = 1e-5 * s / geomset().acclevel;
    // Each row leaves out one surface, in the order 3, 0, 1, 2.
    const int trials[4][3] = {{0, 1, 2}, {3, 1, 2}, {0, 3, 2}, {0, 1, 3}};
    Vec3 res[4];
    int best = -1;
    double bestr = 0.0;
    for (int t = 0; t < 4; ++t) {
      res[t] = p;
      projmulti(res[t], list[trials[t][0]], list[trials[t][1]], list[trials[t][2]], 15, sizeref,
                node, nwarn);
      // The residual covers all four surfaces, so the one left out of the trial decides whether
      // its point is accepted.
      const double r = srfresid4(res[t], list, node, nwarn);
      if (r <= tol4 && (best < 0 || r < bestr)) {
        best = t;
        bestr = r;
      }
    }
    if (best >= 0) return res[best];
    // No triple meets the fourth surface, so the result is a compromise that need not lie on any
    // of them.
    return 0.25 * (res[0] + res[1] + res[2] + res[3]);
  }
  // Five or more surfaces: the plain mean over all triples, 10 of them for five surfaces and 20
  // for six, with no residual test.
  Vec3 sum;
  double n = 0.0;
  for (std::size_t a = 0; a < m; ++a)
    for (std::size_t b = a + 1; b < m; ++b)
      for (std::size_t c = b + 1; c < m; ++c) {
        Vec3 q = p;
        projmulti(q, list[a], list[b], list[c], 15, sizeref, node, nwarn);
        sum = sum + q;
        n += 1.0;
      }
  return (1.0 / n) * sum;
}

}  // namespace

void projsrflist(Vec3& p, hxint coordkind, std::span<const Srfentry> list, Projnode node,
                 double sizeref, hxint& nwarn) {
  if (list.empty()) return;
  // Both conversions share this variable, so it must outlive the projection between them.
  double angle = 0.0;
  if (coordkind == partcylindrical)
    cyl2cartline(&p.x, &p.y, &p.z, &angle, 1, 1, 1, 1, 1, 0, 0, 0, 1);
  switch (list.size()) {
    case 1:
      // With a single surface the mean is just its foot point.
      projsrfavg(p, 1, list);
      break;
    case 2: {
      hxint bflag = 0;
      projsrf2(p, list[0], list[1], 90, sizeref, node, nwarn, bflag);
      break;
    }
    case 3:
      projmulti(p, list[0], list[1], list[2], 15, sizeref, node, nwarn);
      break;
    default:
      p = manysurfaces(p, list, node, sizeref, nwarn);
      break;
  }
  if (coordkind == partcylindrical)
    cart2cylline(&p.x, &p.y, &p.z, &angle, 1, 1, 1, 1, 1, 0, 0, 0, 1);
}

// The sum, not the maximum, of the distances from p to its foot points; entries past the fourth do
// not count.
double srfresid4(Vec3 p, std::span<const Srfentry> list, Projnode node, hxint& nwarn) {
  double r = 0.0;
  for (std::size_t k = 0; k < list.size() && k < 4; ++k) {
    Vec3 q = p, n;
    (void)projentry(q, n, list[k], node, nwarn);
    r += norm(q - p);
  }
  return r;
}

namespace {

// Flattens composites into their members and drops exact repeats, because projsrflist picks its
// method by the list's length and a repeat would pose as a further constraint.
void attachadd(std::vector<Srfentry>& list, const Srfentry& e, int depth) {
  if (e.type == stype::composite) {
    // Members of members as far as a composite can nest without a loop.
    if (depth > 8) return;
    for (hxint m = 1; m <= srfmembercount(e); ++m) {
      const hxint n = srfmember(e, m);
      if (srftype(n) < 1) continue;
      Srfentry me = srfentryof(n);
      // srfattachlist does not copy this word either; cleared, it cannot make two equal members
      // differ in the comparison below.
      me.p[srfparmwords - 1] = 0.0;
      attachadd(list, me, depth + 1);
    }
    return;
  }
  for (const Srfentry& x : list)
    if (x.type == e.type && std::equal(x.p, x.p + srfparmwords, e.p)) return;
  list.push_back(e);
}

}  // namespace

bool srfattached() { return precheld(Plist::surfproj); }

void srfattachlist(std::span<const hxint> i, std::span<const hxint> j, std::span<const hxint> k,
                   std::vector<Srfentry>& list) {
  list.clear();
  const std::size_t n = std::min({i.size(), j.size(), k.size()});
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::surfproj)) {
    if (!curregfull()) continue;
    bool holds = false;
    // One index triple inside the region is enough, and the bounds are inclusive.
    for (std::size_t m = 0; m < n && !holds; ++m)
      holds = i[m] >= pb(Regionw::i1) && i[m] <= pb(Regionw::i2) && j[m] >= pb(Regionw::j1) &&
              j[m] <= pb(Regionw::j2) && k[m] >= pb(Regionw::k1) && k[m] <= pb(Regionw::k2);
    if (!holds) continue;
    Srfentry e;
    e.type = pb(Sfw::type);
    for (hxint w = 0; w < srfparmwords - 1; ++w) e.p[w] = pb(Sfw::desc + w);
    attachadd(list, e, 0);
  }
  // The order fixes which surfaces form each trial and which trial wins a tie; equal types keep
  // the order in which they were found.
  std::stable_sort(list.begin(), list.end(),
                   [](const Srfentry& a, const Srfentry& b) { return a.type < b.type; });
}

}  // namespace hx
