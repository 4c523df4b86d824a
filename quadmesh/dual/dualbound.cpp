// The preparation of a factor's boundary: see dualbound.h.
#include "quadmesh/dual/dualbound.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "quadmesh/dual/dualrec.h"
#include "quadmesh/psurf/qmeval.h"
#include "quadmesh/psurf/qmsrfproj.h"

namespace hx {

namespace {

// Turns a factor's raw boundary into frames, corners and groups of similar corners. qmbndframes
// has to fill the entries first, since qmcorners reads the frame of an entry together with the
// surface points of its neighbours. qmcornerreduce then thins the corner list in place, grouping
// it with qmanglegroups before and again after a drop. qmsegmid stands apart and only finds a
// midpoint.
std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

constexpr double degrees = 180.0 / 3.14159265358979323846;

// The angle between d and the axis, degrees; 90 for a zero vector.
double axisangle(Vec3 d, Vec3 axis) {
  const double l = norm(d) * norm(axis);
  if (!(l > 0.0)) return 90.0;
  // Rounding can push the quotient just past 1, where acos would give NaN.
  return std::acos(std::clamp(dot(d, axis) / l, -1.0, 1.0)) * degrees;
}

}  // namespace

void qmsegmid(const Qmpsurf& s, double& u, double& v, Vec3& p, Vec3 a, Vec3 b) {
  p = 0.5 * (a + b);
  const Qmfoot f = qmevalsrf(s, p, qmset.qmsnaptol);
  if (f.elem >= 0) p = f.p;
  qmsrfproj(s, u, v, p);
}

void qmbndframes(const Qmpsurf& s, std::span<const Qmfnode> bnd, std::vector<Dualpt>& pts) {
  const hxint n = static_cast<hxint>(bnd.size());
  pts.resize(at(n));
  for (hxint i = 0; i < n; ++i) {
    Dualpt& e = pts[at(i)];
    const Vec3 pa = bnd[at(i)].start, pb = bnd[at(pmod(i + 1, n))].start, pc = bnd[at(pmod(i + 2, n))].start;
    e.index = i;
    qmprojsrf(s, pb, e.spt, e.normal);
    Vec3 back = pa - pb, fwd = pc - pb;
    const double lb = norm(back), lf = norm(fwd);
    // The shorter leg is brought to the longer one's length; a leg of no
    // length stays as it is (coincident points give no direction there).
    if (lb > 0.0 && lf > 0.0) {
      if (lb < lf)
        back = (lf / lb) * back;
      else if (lf < lb)
        fwd = (lb / lf) * fwd;
    }
    // Legs of equal length make the difference follow the bisecting direction: back (-1, 0, 0) and
    // fwd (0, 2, 0) become (-2, 0, 0) and (0, 2, 0), giving (2, 2, 0).
    Vec3 t = fwd - back;
    t = t - dot(t, e.normal) * e.normal;
    e.tangent = unit(t);
    e.binorm = unit(cross(e.normal, e.tangent));
  }
}

Dualcorners qmcorners(std::vector<Dualpt>& pts, double critang) {
  const hxint n = static_cast<hxint>(pts.size());
  for (hxint i = 0; i < n; ++i) {
    Dualpt& e = pts[at(i)];
    const Vec3 in = e.spt - pts[at(pmod(i - 1, n))].spt, out = pts[at(pmod(i + 1, n))].spt - e.spt;
    const Vec3 axes[3] = {e.binorm, e.normal, e.tangent};
    // For a square left turn, seen with the normal towards the viewer, the incoming leg makes 135
    // degrees with binorm and the outgoing one 45, so turn[0] is 90; a right turn comes out
    // negative.
    for (int k = 0; k < 3; ++k) e.turn[k] = axisangle(in, axes[k]) - axisangle(out, axes[k]);
    e.partner = -1;
  }
  Dualcorners c;
  for (hxint j = 1; j <= n; ++j) {
    const hxint i = j % n;
    const double t = pts[at(i)].turn[0];
    if (!(t >= critang)) continue;
    c.corner.push_back(i);
    c.turn.push_back(t);
    if (t < c.weakturn || c.weakest < 0) c.weakest = i, c.weakturn = t;
  }
  return c;
}

Dualgroups qmanglegroups(std::span<const double> values, double tol) {
  Dualgroups g;
  const hxint k = static_cast<hxint>(values.size());
  if (k == 0) return g;
  std::vector<double> keys(values.begin(), values.end());
  std::vector<std::int64_t> order(at(k));
  for (hxint i = 0; i < k; ++i) order[at(i)] = i;
  qmheapsort(keys, order);
  g.order.assign(order.begin(), order.end());
  for (hxint i = 0; i < k; ++i) {
    // Only neighbours are compared, so with tol 1 the values 10, 10.8 and 11.6 form one group
    // though its ends differ by 1.6.
    if (i > 0 && std::fabs(keys[at(i)] - keys[at(i - 1)]) <= tol) {
      ++g.size.back();
      continue;
    }
    g.size.push_back(1);
    g.start.push_back(i);
  }
  return g;
}

Dualgroups qmcornerreduce(Dualcorners& c, double tol) {
  Dualgroups g = qmanglegroups(c.turn, tol);
  const hxint k = c.count();
  if (k <= 6) return g;
  hxint r = 0;
  // Groups go whole: of eight corners in groups of 1, 3 and 4 the first two groups go, leaving
  // four corners rather than six.
  for (hxint j = 0; j < g.count() && k - r > 6; ++j) r += g.size[at(j)];
  std::vector<bool> drop(at(k), false);
  for (hxint j = 0; j < r; ++j) drop[at(g.order[at(j)])] = true;
  Dualcorners kept;
  kept.weakest = c.weakest, kept.weakturn = c.weakturn;
  for (hxint j = 0; j < k; ++j)
    if (!drop[at(j)]) kept.corner.push_back(c.corner[at(j)]), kept.turn.push_back(c.turn[at(j)]);
  c = std::move(kept);
  // The positions in g refer to the list before the drop, so the groups are built anew.
  return qmanglegroups(c.turn, tol);
}

}  // namespace hx
