// Fragment quality measures: see fragmeasure.h.
#include "quadmesh/network/fragmeasure.h"

#include <algorithm>
#include <cmath>

#include "quadmesh/psurf/qmnodeproj.h"
#include "quadmesh/psurf/qmsrfproj.h"
#include "quadmesh/qmframe.h"

namespace hx {

namespace {

Vec3 pos(const Netpoint& p) { return {p.x, p.y, p.z}; }
std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

}  // namespace

double fraglen(const std::vector<Netpoint>& pts, hxint n) {
  double l = 0.0;
  for (hxint k = 1; k < n && at(k) < pts.size(); ++k) l += norm(pos(pts[at(k)]) - pos(pts[at(k - 1)]));
  return l;
}

double fragturn(const Qmnet& net, const Qmpsurf& s) {
  double sum = 0.0;
  for (hxint i = 1; i + 1 < net.fragcount; ++i) {
    const Vec3 p = pos(net.fragbuf[at(i)]);
    const Vec3 n = qmnetproj(s, p);
    const auto tangent = [&](Vec3 d) {
      d = d - dot(n, d) * n;
      const double l = norm(d);
      return l > 0.0 ? (1.0 / l) * d : d;
    };
    const Vec3 d1 = tangent(pos(net.fragbuf[at(i - 1)]) - p), d2 = tangent(pos(net.fragbuf[at(i + 1)]) - p);
    sum += 3.141592654 - std::acos(std::clamp(dot(d1, d2), -1.0, 1.0));
  }
  return sum;
}

double fragdev(const Qmnet& net) {
  if (net.fragcount < 1) return -1.0;
  const Vec3 a = pos(net.fragbuf[0]), c = pos(net.fragbuf[at(net.fragcount - 1)]) - a;
  const double l = norm(c);
  const Vec3 e = l > 0.0 ? (1.0 / l) * c : Vec3{};
  double dev = 0.0;
  for (hxint i = 1; i + 1 < net.fragcount; ++i) {
    const Vec3 d = pos(net.fragbuf[at(i)]) - a;
    dev = std::max(dev, norm(d - dot(d, e) * e));
  }
  return dev;
}

namespace {

// The smallest distance in space from an inner point of the fragment
// buffer to a network segment near it; with ends set, the first inner point
// does not measure segments at a1 or a2, nor the last those at b1 or b2.
double nearestsegment(const Qmnet& net, bool ends, hxint a1, hxint a2, hxint b1, hxint b2) {
  const Segrid& g = net.grid;
  // Lengths in space are of the region's frame: four of its widths at
  // most, and the grid's spacing as a share of its width.
  const double unit = qmframewidth();
  double best = 4.0 * unit;
  if (g.gridwidth <= 0 || g.cells.empty()) return best;
  const double rr = net.gridspacing > 0.0 ? net.set.fragtol * unit / net.gridspacing + 1.0 : 1.0;
  const hxint r = static_cast<hxint>(std::min(rr, double(g.gridwidth)));
  for (hxint i = 1; i + 1 < net.fragcount; ++i) {
    const Netpoint& p = net.fragbuf[at(i)];
    const hxint ci = g.cellindex(p.u), cj = g.cellindex(p.v);
    for (hxint x = std::max<hxint>(ci - r, 0); x <= std::min(ci + r, g.gridwidth - 1); ++x)
      for (hxint y = std::max<hxint>(cj - r, 0); y <= std::min(cj + r, g.gridwidth - 1); ++y)
        for (hxint e = g.cells[at(x + g.gridwidth * y)]; e >= 0; e = g.segs[at(e)].next) {
          const Gridseg& sg = g.segs[at(e)];
          const auto at1 = [&](hxint m1, hxint m2) { return sg.a == m1 || sg.a == m2 || sg.b == m1 || sg.b == m2; };
          if (ends && ((i == 1 && at1(a1, a2)) || (i == net.fragcount - 2 && at1(b1, b2)))) continue;
          const Netnode &A = net.node(sg.a), &B = net.node(sg.b);
          const Vec3 a{A.x, A.y, A.z}, d = Vec3{B.x, B.y, B.z} - a;
          const double l2 = norm2(d);
          const double t = l2 > 0.0 ? std::clamp(dot(pos(p) - a, d) / l2, 0.0, 1.0) : 0.0;
          best = std::min(best, norm(a + t * d - pos(p)));
        }
  }
  return best;
}

}  // namespace

double fragclearance(const Qmnet& net, hxint a1, hxint a2, hxint b1, hxint b2) {
  return nearestsegment(net, true, a1, a2, b1, b2);
}

bool fragontop(const Qmnet& net) {
  return nearestsegment(net, false, -1, -1, -1, -1) <= 1e-9 * net.set.fragspacing;
}

double uvseglen(const Qmnet& net, const Qmpsurf& s, hxint n1, hxint n2) {
  const Netnode &a = net.node(n1), &b = net.node(n2);
  const double d = std::hypot(b.u - a.u, b.v - a.v), step = 0.2 * net.uvstep;
  if (d <= step) return d;
  // Before a set-up gives the step, one piece.
  const hxint k = step > 0.0 ? static_cast<hxint>(std::min(d / step, 1e7)) + 1 : 1;
  double l = 0.0;
  Vec3 prev = qmsrfproj2(s, a.u, a.v);
  for (hxint j = 1; j <= k; ++j) {
    const double t = double(j) / double(k);
    const Vec3 q = qmsrfproj2(s, a.u + t * (b.u - a.u), a.v + t * (b.v - a.v));
    l += norm(q - prev);
    prev = q;
  }
  return l;
}

}  // namespace hx
