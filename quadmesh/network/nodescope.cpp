// Node scope connection: see nodescope.h.
#include "quadmesh/network/nodescope.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "quadmesh/network/gridtests.h"
#include "quadmesh/network/netplane.h"
#include "quadmesh/network/nodepath.h"
#include "quadmesh/network/walker.h"
#include "quadmesh/psurf/qmnodeproj.h"
#include "quadmesh/psurf/qmsrfproj.h"
#include "quadmesh/qmframe.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }
Vec3 pos(const Netnode& n) { return {n.x, n.y, n.z}; }

// The temporary visit marks of one call, all taken off at its end.
struct Marks {
  Qmnet& net;
  std::vector<hxint> marked;
  explicit Marks(Qmnet& q) : net(q) {}
  Marks(const Marks&) = delete;
  Marks& operator=(const Marks&) = delete;
  bool marked10(hxint n) const { return net.node(n).freeflag >= 10; }
  void mark(hxint n) {
    if (n >= 0 && net.node(n).freeflag < 10) {
      net.node(n).freeflag += 10;
      marked.push_back(n);
    }
  }
  ~Marks() {
    for (const hxint n : marked) net.node(n).freeflag -= 10;
  }
};

// Whether the straight parameter line from a to x crosses no segment.
bool visible(const Qmnet& net, hxint a, hxint x) {
  Crosspt p{net.node(a).u, net.node(a).v, a, a}, q{net.node(x).u, net.node(x).v, x, x};
  return nextcrossing(net, p, q, -1) == -1;
}

// The direction in which the path on s from A (a point of s) toward X
// leaves A, in the tangent plane there (normal nrm): the path as the cut
// lays the outline's chords, each split at the foot of its midpoint, the
// piece from A halved until its midpoint lies within a ten-thousandth of
// its length of the surface, so that the piece's direction is the path's
// to some 0.02 degrees. The chord itself turns from the path's start by
// half the angle the surface bends through under it: a target a quarter
// turn round a cone near its apex, on the line of the corner's side, lies
// more than three degrees inside the corner by its chord.
Vec3 leaving(const Qmpsurf& s, Vec3 A, Vec3 nrm, Vec3 X) {
  Vec3 x = X;
  for (int k = 0; k < 40; ++k) {
    const Vec3 m = 0.5 * (A + x);
    Vec3 foot, n;
    qmprojsrf(s, m, foot, n);
    if (!(norm2(foot - m) > 1e-8 * norm2(x - A))) break;
    x = foot;
  }
  const Vec3 d = x - A;
  return d - dot(d, nrm) * nrm;
}

// The foot on s of p.
Vec3 footof(const Qmpsurf& s, Vec3 p) {
  Vec3 foot, n;
  qmprojsrf(s, p, foot, n);
  return foot;
}

// The corner a node faces between its first edges, toward pe (before it)
// and ne (after it), on s: the sector turning counter-clockwise about the
// normal from ne to pe in the tangent plane at the node, as the circuits
// are walked with their inside on the left, each direction the one the
// path on the surface leaves the node's foot by (leaving). The wedge is laid in
// the disk, whose map bends the sides of the outline: the far end of a
// side straight on the surface, or a node beyond it on its line (the next
// corner of a comb's slot bottoms), comes to lie inside the wedge, where on
// the surface it lies on the corner's side, and a fragment to it would run
// along that side past its end, beside the boundary point there.
class Surfacecorner {
 public:
  Surfacecorner(const Qmnet& net, const Qmpsurf& s, hxint a, hxint pe, hxint ne)
      : net_(net), s_(s), A_(footof(s, pos(net.node(a)))), nrm_(qmnetproj(s, A_)), en_(dir(ne)),
        sector_(turn(dir(pe))) {}
  // Whether the direction toward x lies inside the corner, a hundredth of
  // its angle from its sides.
  bool inside(hxint x) const {
    const double t = turn(dir(x));
    return t > 0.01 * sector_ && t < 0.99 * sector_;
  }

 private:
  Vec3 dir(hxint m) const { return leaving(s_, A_, nrm_, pos(net_.node(m))); }
  double turn(Vec3 v) const {
    const double t = std::atan2(dot(nrm_, cross(en_, v)), dot(en_, v));
    return t < 0.0 ? t + 6.283185307179586 : t;
  }
  const Qmnet& net_;
  const Qmpsurf& s_;
  Vec3 A_, nrm_, en_;
  double sector_;
};

// The nodes of every circuit of fragment f, in walk order.
std::vector<hxint> fragmentnodes(Qmnet& net, hxint start) {
  std::vector<hxint> out;
  walkstart(net, start);
  for (hxint n = -1; walknext(net, n) != walkend;) out.push_back(n);
  return out;
}

void keep(Qmnet& net, std::vector<Netpoint>&& path, hxint a, hxint x, std::vector<hxint>& out) {
  if (path.empty()) return;
  net.scopepaths.push_back({std::move(path), a, x});
  out.push_back(x);
}

std::vector<hxint> frontstage1(Qmnet& net, const Qmpsurf& s, hxint a, hxint p, hxint n) {
  std::vector<hxint> out;
  const double keeptol = net.set.fragtol;
  net.set.fragtol = 0.0;
  const Netnode &A = net.node(a), &P = net.node(p), &N = net.node(n);
  const Vec3 na = qmnetproj(s, pos(A));
  const auto unit2 = [](double& u, double& v) {
    const double l = std::hypot(u, v);
    if (l > 0.0) u /= l, v /= l;
  };
  double pu = P.u - A.u, pv = P.v - A.v, qu = N.u - A.u, qv = N.v - A.v;
  double r = 0.5 * (std::hypot(pu, pv) + std::hypot(qu, qv));
  unit2(pu, pv), unit2(qu, qv);
  double phi = std::acos(std::clamp(qu * pu + qv * pv, -1.0, 1.0));
  if (qu * pv - qv * pu < 0.0) phi = 6.283185308 - phi;
  const double theta = std::atan2(qv, qu) + 0.5 * phi;
  // The bisector search halves its radius toward a; past 60 halvings the
  // stage gives up, as when it finds no node.
  double su = 0.0, sv = 0.0;
  bool found = false;
  for (int halvings = 0; halvings < 60 && !found;) {
    do {
      su = A.u + r * std::cos(theta), sv = A.v + r * std::sin(theta);
      r *= 0.5;
      ++halvings;
    } while (su * su + sv * sv >= 1.0 && halvings < 60);
    if (su * su + sv * sv < 1.0 && fragclear(net, s, a, -1, A.u, A.v, su, sv) == 0) found = true;
  }
  if (!found) {
    net.set.fragtol = keeptol;
    return out;
  }
  const Vec3 Q = qmsrfproj2(s, su, sv);
  Vec3 b = cross(unit(pos(N) - pos(P)), na);
  if (dot(b, Q - pos(A)) < 0.0) b = -1.0 * b;
  const Vec3 e1 = unit(pos(P) - pos(A)), e2 = unit(pos(N) - pos(A));
  const double h = norm(pos(P) - pos(A)) + norm(pos(N) - pos(A));
  Vec3 T;
  qmsrfplaneproj(pos(A), na, b, h, s.id, T);
  const Vec3 w = unit(T - pos(A));
  const double a1 = std::max(std::acos(std::clamp(dot(w, e1), -1.0, 1.0)) - 0.5236, 0.0);
  const double a2 = std::max(std::acos(std::clamp(dot(w, e2), -1.0, 1.0)) - 0.5236, 0.0);
  const double cmin = std::max({-1.0, std::cos(a1), std::cos(a2)});
  Marks m(net);
  m.mark(p), m.mark(a), m.mark(n);
  hxint prev = prevonbranch(net, a, n), cur = n;
  const hxint bound = 2 * static_cast<hxint>(net.conns.size()) + 2;
  for (hxint guard = 0; prev >= 0 && cur != a && guard < bound; ++guard) {
    const hxint next = nextconnected(net, prev, cur, 1);
    prev = cur, cur = next;
    if (cur == a || net.node(cur).type != 0 || cur == p || m.marked10(cur)) continue;
    m.mark(cur);
    if (!(dot(unit(pos(net.node(cur)) - pos(A)), w) > cmin)) continue;
    keep(net, nodepath(net, s, a, p, n, cur), a, cur, out);
  }
  net.set.fragtol = keeptol;
  return out;
}

}  // namespace

std::vector<hxint> scopewedge(Qmnet& net, const Qmpsurf& s, const std::vector<Circnode>& circ, hxint a, hxint p,
                              hxint n) {
  std::vector<hxint> list;
  // The corner a faces is bounded by its first edges, toward the node just
  // before a on the branch from p and on the branch from n: the chords to p
  // and n leave it where those branches bend away from them.
  const hxint pe = prevonbranch(net, p, a), ne = prevonbranch(net, n, a);
  const Netnode &A = net.node(a), &P = net.node(pe >= 0 ? pe : p), &N = net.node(ne >= 0 ? ne : n);
  double pu = P.u - A.u, pv = P.v - A.v, qu = N.u - A.u, qv = N.v - A.v;
  for (double* c : {&pu, &qu}) {
    double& u = *c;
    double& v = c == &pu ? pv : qv;
    const double l = std::hypot(u, v);
    if (l > 0.0) u /= l, v /= l;
  }
  const double t = qu * pv - qv * pu, c = std::clamp(qu * pu + qv * pv, -1.0, 1.0);
  double gu, gv, H;
  // The aim is the unit bisector of the sector A faces, turned from the
  // direction toward N: the sum q + p would lose its direction when P, A
  // and N are (nearly) in line, as inner nodes of a straight fragment are.
  const auto bisector = [&](double phi) {
    const double theta = std::atan2(qv, qu) + 0.5 * phi;
    gu = std::cos(theta), gv = std::sin(theta);
  };
  if (t > 0.0) {
    bisector(std::acos(c));
    H = 0.49 * std::acos(c);
  } else if (t < 0.0) {
    bisector(6.283185307179586 - std::acos(c));
    H = 3.141592653589793 - 0.51 * std::acos(c);
  } else if (c < 0.0) {
    gu = pv, gv = -pu, H = 1.5393804002589986;
  } else {
    gu = -qu, gv = -qv, H = 3.1101767270538954;
  }
  const double au = A.u + gu, av = A.v + gv;
  const Segrid& g = net.grid;
  const hxint w = g.gridwidth;
  if (w <= 0 || g.cells.empty()) return list;
  net.cornerangle.assign(at((w + 1) * (w + 1)), 0.0);
  for (hxint j = 0; j <= w; ++j)
    for (hxint i = 0; i <= w; ++i)
      net.cornerangle[at((w + 1) * j + i)] =
          uvangle(au, av, A.u, A.v, -1.001 + double(i) * g.gridstep, -1.001 + double(j) * g.gridstep);
  const hxint ia = g.cellindex(A.u), ja = g.cellindex(A.v);
  // 1 a node of the circuit, 2 one taken: a node off the circuit is never a
  // target, wherever the straight line from a reaches it.
  std::vector<char> cand(net.nodes.size(), 0);
  std::optional<Surfacecorner> corner;
  const auto insidecorner = [&](hxint x) {
    if (!corner) corner.emplace(net, s, a, pe >= 0 ? pe : p, ne >= 0 ? ne : n);
    return corner->inside(x);
  };
  for (const Circnode& c : circ)
    if (c.node >= 0) cand[at(c.node)] = 1;
  for (hxint i = 0; i < w; ++i)
    for (hxint j = 0; j < w; ++j) {
      const double ang[4] = {net.cornerangle[at((w + 1) * j + i)], net.cornerangle[at((w + 1) * j + i + 1)],
                             net.cornerangle[at((w + 1) * (j + 1) + i + 1)], net.cornerangle[at((w + 1) * (j + 1) + i)]};
      bool inside = false, above = false, below = false;
      double mp = 3.141592654, mm = -3.141592654;
      for (const double x : ang) {
        if (x > H) {
          above = true;
        } else if (x < -H) {
          below = true;
        } else {
          inside = true;
        }
        if (x > 0.0) mp = std::min(mp, x);
        if (x <= 0.0) mm = std::max(mm, x);
      }
      if (!((i == ia && j == ja) || inside || (above && below && mp - mm <= 3.141592654))) continue;
      for (hxint e = g.cells[at(w * j + i)]; e >= 0; e = g.segs[at(e)].next)
        for (const hxint x : {g.segs[at(e)].a, g.segs[at(e)].b}) {
          if (x == a || cand[at(x)] != 1 || net.node(x).type == 1) continue;
          const double ax = uvangle(au, av, A.u, A.v, net.node(x).u, net.node(x).v);
          if (ax >= -H && ax <= H && visible(net, a, x) && insidecorner(x)) {
            cand[at(x)] = 2;
            list.push_back(x);
          }
        }
    }
  std::reverse(list.begin(), list.end());
  return list;
}

double uvangle(double xu, double xv, double vu, double vv, double yu, double yv) {
  double au = xu - vu, av = xv - vv, bu = yu - vu, bv = yv - vv;
  const double la = std::hypot(au, av), lb = std::hypot(bu, bv);
  if (!(la > 0.0) || !(lb > 0.0)) return 0.0;
  au /= la, av /= la, bu /= lb, bv /= lb;
  const double ang = std::acos(std::clamp(au * bu + av * bv, -1.0, 1.0));
  return au * bv - av * bu < 0.0 ? -ang : ang;
}

hxint prevonbranch(const Qmnet& net, hxint a, hxint t) {
  for (hxint c = net.node(a).connectors; c >= 0; c = net.conn(c).next) {
    hxint prev = a, cur = net.conn(c).cnode;
    for (hxint guard = 0; net.node(cur).type == 1 && guard <= static_cast<hxint>(net.nodes.size()); ++guard) {
      const hxint next = nextconnected(net, prev, cur, 1);
      prev = cur, cur = next;
    }
    if (cur == t) return prev;
  }
  return -1;
}

void freescopepaths(Qmnet& net) { net.scopepaths.clear(); }

std::vector<hxint> nnodescope(Qmnet& net, const Qmpsurf& s, const std::vector<Circnode>& circ, hxint k, hxint a,
                              hxint p, hxint n) {
  if (p >= 0 && n >= 0) {
    std::vector<hxint> out = frontstage1(net, s, a, p, n);
    if (!out.empty()) return out;
    out = scopewedge(net, s, circ, a, p, n);
    if (!out.empty()) return out;
    // The circuit's nodes, the last first, each once: a circuit that runs
    // out along a spur and back lists the spur's nodes twice, and a second
    // try of a target that failed fails again.
    std::vector<char> listed(net.nodes.size(), 0);
    for (auto c = circ.rbegin(); c != circ.rend(); ++c)
      if (c->node >= 0 && c->node != p && c->node != a && c->node != n && listed[at(c->node)] == 0) {
        listed[at(c->node)] = 1;
        out.push_back(c->node);
      }
    return out;
  }
  if (k < 0 || k >= net.nfrags() || net.fragtab[at(k)] < 0) return {};
  const std::vector<hxint> nodes = fragmentnodes(net, net.fragtab[at(k)]);
  std::vector<hxint> out;
  {
    Marks m(net);
    for (const hxint x : nodes) {
      if (net.node(x).type != 0 || m.marked10(x)) continue;
      m.mark(x);
      keep(net, nodepath(net, s, a, p, n, x), a, x, out);
    }
  }
  if (!out.empty()) return out;
  Marks m(net);
  for (const hxint x : nodes) {
    if (net.node(x).type != 0 || m.marked10(x)) continue;
    m.mark(x);
    if (visible(net, a, x)) out.push_back(x);
  }
  std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace hx
