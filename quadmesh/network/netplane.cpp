// Planar network primitives: see netplane.h.
#include "quadmesh/network/netplane.h"

#include <cmath>

namespace hx {

// Answers questions about rings, sides and distances for the rest of the network code and changes
// nothing in the network. nextconnected treats a node's connector list as a closed ring, segnormal
// and sidetest read node parameters, and the remaining functions take bare coordinates. gridcross
// supplies the border parameters by which gridaddseg chooses its next cell.
hxint nextconnected(const Qmnet& net, hxint p, hxint n, hxint mode) {
  const hxint head = net.node(n).connectors;
  if (head < 0) return p;
  const hxint bound = net.node(n).nconnectors + 1;
  if (mode == 0) {
    hxint c = head;
    for (hxint k = 0; c >= 0 && k <= bound; ++k, c = net.conn(c).next)
      if (net.conn(c).cnode == p) {
        const hxint d = net.conn(c).next;
        return net.conn(d >= 0 ? d : head).cnode;
      }
    return net.conn(head).cnode;
  }
  hxint c = head;
  for (hxint k = 0; c >= 0 && k <= bound; ++k, c = net.conn(c).next) {
    const hxint d = net.conn(c).next;
    // Looks one connector ahead, with the head following the last one. For far nodes 4, 7, 9 and p
    // 4, the match comes at 9, so 9 is the node before 4.
    if (net.conn(d >= 0 ? d : head).cnode == p) return net.conn(c).cnode;
  }
  return p;
}

namespace {

void unitnormal(const Netnode& x, const Netnode& y, double& nu, double& nv) {
  // The direction (1, 0) gives (0, -1). Coinciding points leave a zero vector instead of a
  // division by zero.
  nu = y.v - x.v, nv = x.u - y.u;
  const double l = std::hypot(nu, nv);
  if (l > 0.0) nu /= l, nv /= l;
}

}  // namespace

void segnormal(const Qmnet& net, hxint a, hxint b, hxint d, bool neg, double& nu, double& nv) {
  const Netnode &A = net.node(a), &B = net.node(b), &D = net.node(d);
  if (a == b) {
    unitnormal(B, D, nu, nv);
  } else if (b == d) {
    unitnormal(A, B, nu, nv);
  } else {
    double u1, v1, u2, v2;
    unitnormal(A, B, u1, v1);
    unitnormal(B, D, u2, v2);
    // Unit normals are added so that a long segment weighs no more than a short one. Where the
    // path doubles straight back they cancel, and the length test below guards the division.
    nu = u1 + u2, nv = v1 + v2;
  }
  const double l = std::hypot(nu, nv);
  if (l > 0.0) nu /= l, nv /= l;
  if (neg) nu = -nu, nv = -nv;
}

hxint sidetest(const Qmnet& net, hxint a, hxint b, hxint mode, double pu, double pv, double qu, double qv) {
  if (mode == 1) {
    hxint c = net.node(b).connectors;
    for (hxint k = 0; c >= 0 && k <= net.node(b).nconnectors; ++k, c = net.conn(c).next)
      if (net.conn(c).cnode == a) {
        if (net.conn(c).mark == -1) return 1;
        break;
      }
  }
  const Netnode &A = net.node(a), &B = net.node(b);
  // With p to q as (1, 0) and a to b as (0, 1), 0 < 1 gives 1. Parallel directions make both
  // products equal and give 0.
  return (qv - pv) * (B.u - A.u) < (qu - pu) * (B.v - A.v) ? 1 : 0;
}

double gridcross(double a, double b, double c) {
  double t;
  if (std::fabs(b - a) > 1e-20 * std::fabs(c - a)) {
    t = (c - a) / (b - a);
  } else if ((c > a && c > b) || (c < a && c < b)) {
    t = 1e30;
  } else if (c == a) {
    t = 0.0;
  } else if (c == b) {
    t = 1.0;
  } else {
    t = (c - a) / (b - a);
  }
  // A border behind the start counts as reached at once: from 0.2 to 0.6, c 0.3 gives about 0.25
  // and c 0.1 gives 0. Results above 1 stay, and tell gridaddseg that b comes first.
  return t < 0.0 ? 0.0 : t;
}

bool lineparam2d(double& t, double a, double b, double c, double d, double e, double f, double g, double h) {
  const double den = (g - e) * (d - b) - (c - a) * (h - f);
  const double num = (f - b) * (g - e) + (f - h) * (e - a);
  // The negated comparison also refuses NaN. A successful t is not confined to 0 to 1: it runs
  // along the whole line, so a caller that means the segment has to test the range.
  if (!(std::fabs(den) > 1e-18 * std::fabs(num))) return false;
  t = num / den;
  return true;
}

double ptsegdist2(double pu, double pv, double au, double av, double bu, double bv) {
  const double l = std::hypot(bu - au, bv - av);
  if (!(l > 0.0)) return std::hypot(bu - pu, bv - pv);
  const double eu = (bu - au) / l, ev = (bv - av) / l;
  double s = (pu - au) * eu + (pv - av) * ev;
  // s is a length along the segment, not a fraction. For (0, 0) to (2, 0) and the point (3, 0), s
  // falls from 3 to 2 and the distance is 1.
  s = s < 0.0 ? 0.0 : (s > l ? l : s);
  return std::hypot(au + s * eu - pu, av + s * ev - pv);
}

double ptsegdist3(double px, double py, double pz, double ax, double ay, double az, double bx, double by, double bz) {
  const double dx = bx - ax, dy = by - ay, dz = bz - az;
  const double l = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (!(l > 0.0)) return std::sqrt((ax - px) * (ax - px) + (ay - py) * (ay - py) + (az - pz) * (az - pz));
  const double ex = dx / l, ey = dy / l, ez = dz / l;
  double s = (px - ax) * ex + (py - ay) * ey + (pz - az) * ez;
  s = s < 0.0 ? 0.0 : (s > l ? l : s);
  const double fx = ax + s * ex - px, fy = ay + s * ey - py, fz = az + s * ez - pz;
  return std::sqrt(fx * fx + fy * fy + fz * fz);
}

}  // namespace hx
