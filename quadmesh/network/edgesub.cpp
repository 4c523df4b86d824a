// The subdivision of a network edge: see edgesub.h.
#include "quadmesh/network/edgesub.h"

#include <algorithm>
#include <cmath>

#include "quadmesh/network/connring.h"
#include "quadmesh/network/gridtests.h"
#include "quadmesh/psurf/qmsrfproj.h"
#include "quadmesh/qmlimits.h"

namespace hx {

namespace {

struct Link {
  hxint prev = -1, next = -1;
  Netpoint p;
  hxint node = -1;  // an existing node (the two ends), else -1
  hxint nodeid = 0;
  bool keep = true;
};

Vec3 pos(const Netpoint& p) { return {p.x, p.y, p.z}; }
double uvdist(const Netpoint& a, const Netpoint& b) { return std::hypot(a.u - b.u, a.v - b.v); }

// The parameter distance of k from the line through e and f.
double linedist(const Netpoint& k, const Netpoint& e, const Netpoint& f) {
  const double du = f.u - e.u, dv = f.v - e.v, l2 = du * du + dv * dv;
  if (!(l2 > 0.0)) return uvdist(k, e);
  const double t = ((k.u - e.u) * du + (k.v - e.v) * dv) / l2;
  return std::hypot(k.u - (e.u + t * du), k.v - (e.v + t * dv));
}

// The surface point nearest x, with its parameters.
Netpoint onsurface(const Qmpsurf& s, Vec3 x) {
  Vec3 q, n;
  qmprojsrf(s, x, q, n);
  Netpoint p;
  p.x = q.x, p.y = q.y, p.z = q.z;
  qmsrfproj(s, p.u, p.v, q);
  return p;
}

}  // namespace

void qmtargetlen(Qmnet& net, const Qmpsurf& s, const Qmcurve& first) {
  double lo[3] = {1e-18, 1e-18, 1e-18}, hi[3] = {-1e-18, -1e-18, -1e-18};
  for (hxint k = 0; k < s.nnode; ++k) {
    const Vec3 p = s.pos(k);
    const double c[3] = {p.x, p.y, p.z};
    for (int a = 0; a < 3; ++a) lo[a] = std::min(lo[a], c[a]), hi[a] = std::max(hi[a], c[a]);
  }
  const double d2 = (hi[0] - lo[0]) * (hi[0] - lo[0]) + (hi[1] - lo[1]) * (hi[1] - lo[1]) + (hi[2] - lo[2]) * (hi[2] - lo[2]);
  const double diag = d2 > 0.0 ? std::sqrt(d2) : 0.0;
  const double n = static_cast<double>(std::max<std::size_t>(first.pts.size(), 1));
  net.targetlen = diag * 0.314159 / (n * 2.0 * qmlimits.resol);
}

std::vector<Chainpt> edgechain(Qmnet& net, double tol, const Netpoint& a, const Netpoint& b) {
  if (net.uvstep > 2.0 || net.netsurf == nullptr) return {{a, -1}, {b, -1}};
  const Qmpsurf& s = *net.netsurf;
  // An end off the surface is marched and refined from the region's point
  // at its parameters: the edge leaves its node inside the outline's corner.
  // The chain hands back the ends as given.
  std::vector<Link> ch(2);
  ch[0].p = regionpoint(net, a), ch[0].node = 0, ch[0].next = 1;
  ch[1].p = regionpoint(net, b), ch[1].node = 1, ch[1].prev = 0;
  const auto insertafter = [&](hxint e, const Netpoint& p, bool keep) {
    Link l;
    l.p = p, l.keep = keep, l.nodeid = net.nnetnodes++;
    l.prev = e, l.next = ch[static_cast<std::size_t>(e)].next;
    ch.push_back(l);
    const hxint id = static_cast<hxint>(ch.size()) - 1;
    ch[static_cast<std::size_t>(l.next)].prev = id;
    ch[static_cast<std::size_t>(e)].next = id;
    return id;
  };
  const Netpoint B = ch[1].p;
  const double tl = net.targetlen;
  // A chain across the whole disk needs some 2 / uvstep marching points and
  // a few halvings of each where it bends: an end off the surface, whose
  // midpoints never settle, stops there with the chain it has.
  const double across = 2.0 / std::max(net.uvstep, 1e-9);
  const std::size_t cap = static_cast<std::size_t>(std::min(64.0 * (across + 2.0), 1e6));
  // March.
  hxint cur = 0;
  double du = uvdist(ch[0].p, B), step = norm(pos(ch[0].p) - pos(B)), dr = step;
  while (du > net.uvstep && step > 0.01 * tl && dr > tl && ch.size() < cap) {
    const Netpoint C = ch[static_cast<std::size_t>(cur)].p;
    const Vec3 x0 = pos(C);
    double f = 0.5;
    Vec3 prev = x0;
    Netpoint q;
    for (int tries = 0;;) {
      const Vec3 x = f * pos(B) + (1.0 - f) * x0;
      q = onsurface(s, x);
      step = norm(prev - x);
      const double d = uvdist(q, C);
      f *= 0.5;
      ++tries;
      prev = x;
      if (d <= net.uvstep || tries >= 20 || step <= 0.01 * tl) break;
    }
    // A chord that leaves the region has its midpoints' feet on the
    // region's border, where they creep along it in ever shorter steps and
    // never get within a step of the far end: the march stops once a step
    // moves its foot no farther than the shortest trial step.
    if (norm(pos(q) - x0) <= 0.01 * tl) break;
    cur = insertafter(cur, q, true);
    du = uvdist(q, B);
    dr = norm(pos(q) - pos(B));
  }
  // Refine: a midpoint between every two kept neighbours, kept where the
  // chain bends in the parameters; a pass that keeps none ends it. Each
  // kept midpoint halves a span, so the passes end with the surface's
  // resolution; the bounds stop a surface that never settles.
  for (int pass = 0, added = 1; added > 0 && pass < 60; ++pass) {
    added = 0;
    for (hxint e = 0; ch[static_cast<std::size_t>(e)].next >= 0 && ch.size() < cap;) {
      const hxint f = ch[static_cast<std::size_t>(e)].next;
      if (ch[static_cast<std::size_t>(e)].keep && ch[static_cast<std::size_t>(f)].keep) {
        const Netpoint E = ch[static_cast<std::size_t>(e)].p, F = ch[static_cast<std::size_t>(f)].p;
        const Netpoint m = onsurface(s, 0.5 * (pos(E) + pos(F)));
        const bool keep = linedist(m, E, F) > tol;
        insertafter(e, m, keep);
        added += keep;
      }
      e = f;
    }
  }
  // Coarsen once.
  for (hxint e = ch[0].next; e >= 0 && ch[static_cast<std::size_t>(e)].next >= 0;
       e = ch[static_cast<std::size_t>(e)].next) {
    Link& l = ch[static_cast<std::size_t>(e)];
    if (!l.keep) continue;
    hxint pk = l.prev, nk = l.next;
    while (!ch[static_cast<std::size_t>(pk)].keep) pk = ch[static_cast<std::size_t>(pk)].prev;
    while (!ch[static_cast<std::size_t>(nk)].keep) nk = ch[static_cast<std::size_t>(nk)].next;
    if (linedist(l.p, ch[static_cast<std::size_t>(pk)].p, ch[static_cast<std::size_t>(nk)].p) <= 0.5 * tol) l.keep = false;
  }
  std::vector<Chainpt> out;
  for (hxint e = 0; e >= 0; e = ch[static_cast<std::size_t>(e)].next) {
    const Link& l = ch[static_cast<std::size_t>(e)];
    if (l.keep) out.push_back({l.node == 0 ? a : (l.node == 1 ? b : l.p), l.node >= 0 ? -1 : l.nodeid});
  }
  return out;
}

std::vector<hxint> edgepoints(Qmnet& net, double tol, hxint a, hxint b) {
  const auto pointof = [&](hxint n) {
    const Netnode& d = net.node(n);
    return Netpoint{d.u, d.v, d.x, d.y, d.z};
  };
  const std::vector<Chainpt> chain = edgechain(net, tol, pointof(a), pointof(b));
  std::vector<hxint> out{a};
  const hxint state = net.node(a).state;
  for (std::size_t k = 1; k + 1 < chain.size(); ++k) {
    Netnode n;
    n.nodeid = chain[k].nodeid;
    const Netpoint& p = chain[k].p;
    n.x = p.x, n.y = p.y, n.z = p.z, n.u = p.u, n.v = p.v;
    n.state = state;
    n.type = 1;
    net.nodes.push_back(n);
    out.push_back(static_cast<hxint>(net.nodes.size()) - 1);
  }
  out.push_back(b);
  return out;
}

hxint fragcheck(Qmnet& net, hxint start, hxint end) {
  const double keep = net.set.fragtol;
  net.set.fragtol = 0.0;
  hxint ok = 1;
  const hxint n = net.fragcount;
  if (n == 2 && net.netsurf != nullptr) {
    const Netpoint &p = net.fragbuf[0], &q = net.fragbuf[1];
    if (edgechain(net, qmlimits.fragres, p, q).size() == 2 &&
        fragclear(net, *net.netsurf, -1, -1, p.u, p.v, q.u, q.v) != 0)
      ok = 0;
  } else if (n > 2 && net.netsurf != nullptr) {
    // Smoothing and re-spacing move the points after the trace: every piece
    // is tested again, the first and the last from the node they will be
    // laid from, not counting the network edges at that node.
    for (hxint i = 0; i + 1 < n && ok == 1; ++i) {
      const hxint x1 = i == 0 ? start : -1, x2 = i + 2 == n ? end : -1;
      double ua = net.fragbuf[static_cast<std::size_t>(i)].u, va = net.fragbuf[static_cast<std::size_t>(i)].v;
      double ub = net.fragbuf[static_cast<std::size_t>(i + 1)].u, vb = net.fragbuf[static_cast<std::size_t>(i + 1)].v;
      if (x1 >= 0) ua = net.node(x1).u, va = net.node(x1).v;
      if (x2 >= 0) ub = net.node(x2).u, vb = net.node(x2).v;
      if (fragclear(net, *net.netsurf, x1, x2, ua, va, ub, vb) != 0) ok = 0;
    }
  }
  net.set.fragtol = keep;
  return ok;
}

}  // namespace hx
