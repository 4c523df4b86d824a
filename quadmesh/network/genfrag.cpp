// Fragment generation: see genfrag.h.
#include "quadmesh/network/genfrag.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "quadmesh/network/cleanfrag.h"
#include "quadmesh/network/connring.h"
#include "quadmesh/network/edgesub.h"
#include "quadmesh/network/fragmeasure.h"
#include "quadmesh/network/fragsmooth.h"
#include "quadmesh/network/gridtests.h"
#include "quadmesh/network/netplane.h"
#include "quadmesh/network/nodescope.h"
#include "quadmesh/psurf/qmsrfproj.h"
#include "quadmesh/qmframe.h"

namespace hx {

namespace {

constexpr double twopi = 6.283185308;

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }
Vec3 pos(const Netpoint& p) { return {p.x, p.y, p.z}; }
Vec3 pos(const Netnode& d) { return {d.x, d.y, d.z}; }

// One obstacle the straight line crosses.
struct Fragcross {
  hxint fragid = -1;
  Crosspt entry, exit;
  hxint side = 0;  // 0 around forward through the rings, 1 backward
};

struct Candidate {
  std::vector<Netpoint> pts;
  std::vector<hxint> flags;
  double length = 0.0;
};

// A point appended to the fragment buffer, the buffers grown by half
// again and a margin when full.
void append(Qmnet& net, double u, double v, hxint flag) {
  if (net.fragcount + 1 >= net.fragcap) fraggrow(net, 2 * net.fragcount + 100);
  net.fragbuf[at(net.fragcount)] = {u, v, 0.0, 0.0, 0.0};
  net.fragflag[at(net.fragcount)] = flag;
  ++net.fragcount;
}

double angle0(double a) { return a < 0.0 ? a + twopi : a; }

// The score of the fragment buffer and its save when it is the best yet.
void scoreandsave(Qmnet& net, const Qmpsurf& s, hxint start, hxint end) {
  if (net.fragcount <= 0 || fragontop(net)) return;
  const Fragsettings& st = net.set;
  // Its lengths are measured in the region's width in the frame, so that
  // the terms weigh alike whatever the region's size.
  const double unit = qmframewidth();
  const double turning = fragturn(net, s), length = fraglen(net.fragbuf, net.fragcount) / unit;
  const double dev = fragdev(net) / unit, clearance = fragclearance(net, start, start, end, end) / unit;
  const double score = clearance <= st.wclear * st.fragtol * 1e-10
                           ? 1e10
                           : st.wclear * st.fragtol / clearance + st.wlength * length + st.wdev * dev + st.wturn * turning;
  if (score < net.netscoresv) {
    net.netscoresv = score;
    fraggrow(net, net.fragcount);
    std::copy(net.fragbuf.begin(), net.fragbuf.begin() + static_cast<std::ptrdiff_t>(net.fragcount),
              net.netcoorsv.begin());
    net.netncoorsv = net.fragcount;
  }
}

// The stored surface path re-spaced into the fragment buffer. A path
// runs from its start node to its end node as given; an end given off the
// surface is measured, and points are put in and dropped, from the region's
// point that stands for it, as its edges are laid from there: from the node
// itself, the jump onto the surface counted as the path's length asked for
// points that all fell between its foot and the path's next point. The
// fragment keeps the ends as given.
void fromscopepath(Qmnet& net, const Qmpsurf& s, std::vector<Netpoint> P, hxint start, hxint end) {
  const Fragsettings& st = net.set;
  const hxint m = static_cast<hxint>(P.size());
  if (m < 2) return;
  const Netpoint given0 = P.front(), given1 = P.back();
  P.front() = regionpoint(net, given0), P.back() = regionpoint(net, given1);
  const double L = fraglen(P, m);
  hxint n = std::max<hxint>(static_cast<hxint>(std::ceil(L / st.fragspacing)), st.fragminseg + 2);
  if (st.fragparityon == 1 && n % 2 != st.fragparity) ++n;
  fraggrow(net, n);
  std::vector<Netpoint>& F = net.fragbuf;
  std::fill(net.fragflag.begin(), net.fragflag.begin() + static_cast<std::ptrdiff_t>(n), 0);
  if (m == n) {
    std::copy(P.begin(), P.end(), F.begin());
    net.fragcount = m;
  } else if (m < n) {
    // More points than gaps go in several to a gap: nothing is given up,
    // and nothing is said.
    hxint extra = n - m;
    hxint o = 0;
    F[at(o++)] = P[0];
    for (hxint i = 1; i < m; ++i) {
      if (extra > 0) {
        const hxint k = std::min(extra, 1 + (extra - 1) / (m - i));
        double f = 0.0;
        for (hxint j = 1; j <= k; ++j) {
          f += 1.0 / double(k + 1);
          Vec3 foot{}, nn{};
          qmprojsrf(s, f * pos(P[at(i)]) + (1.0 - f) * pos(P[at(i - 1)]), foot, nn);
          Netpoint q{0.0, 0.0, foot.x, foot.y, foot.z};
          qmsrfproj(s, q.u, q.v, foot);
          F[at(o++)] = q;
        }
        extra -= k;
      }
      F[at(o++)] = P[at(i)];
    }
    net.fragcount = n;
  } else {
    // Thinned to stored points: the first past each multiple of the even
    // spacing, or every one left when as many slots are left.
    const double d = L / double(n - 1);
    hxint i = 1, j = 1;
    double sl = 0.0, t = d;
    F[0] = P[0];
    while (i < n - 1 && j < m - 1) {
      const double l = norm(pos(P[at(j)]) - pos(P[at(j - 1)]));
      if (t <= sl + l || n - i == m - j) {
        F[at(i++)] = P[at(j)];
        t += d;
      }
      sl += l;
      ++j;
    }
    F[at(n - 1)] = P[at(m - 1)];
    net.fragcount = i == n - 1 ? n : 0;
  }
  if (net.fragcount > 0) {
    F[0] = given0, F[at(net.fragcount - 1)] = given1;
    if (m != n) smoothfrag(net, s);
  }
  scoreandsave(net, s, start, end);
}

// Offset of a point at xyz by step h along (nu, nv) from (u, v), the step
// grown until the point is a quarter spacing off in space (five tries).
void offsetfrom(const Qmnet& net, const Qmpsurf& s, double u, double v, Vec3 from, double nu, double nv, bool grownonly,
                double& pu, double& pv) {
  const double sp = net.set.fragspacing;
  double h = net.set.fragtol;
  for (int tries = 0; tries < 5; ++tries) {
    pu = u + h * nu, pv = v + h * nv;
    const double dist = norm(qmsrfproj2(s, pu, pv) - from);
    if (dist >= 0.25 * sp) break;
    if (dist > 0.0) {
      if (!grownonly || 40.0 * dist > sp * h)
        h = 1.05 * sp * h / (4.0 * dist);
      else
        h *= 2.0;
    }
  }
}

// The entry segment (a, b) and the exit segment (c, d) of an obstacle,
// turned so that b - a points to the left of the direction from the end
// to the start and d - c to the left of the other.
struct Walkends {
  hxint a, b, c, d;
};
Walkends oriented(const Qmnet& net, const Fragcross& x, const Netnode& ST, const Netnode& EN) {
  Walkends w{x.entry.a, x.entry.b, x.exit.a, x.exit.b};
  if (w.a != w.b && sidetest(net, w.a, w.b, 0, EN.u, EN.v, ST.u, ST.v) == 0) std::swap(w.a, w.b);
  if (w.c != w.d && sidetest(net, w.c, w.d, 0, ST.u, ST.v, EN.u, EN.v) == 0) std::swap(w.c, w.d);
  return w;
}

// The walk round one obstacle through the connector rings (forward for
// mode 0, backward for 1), visit(prev, cur, next) at each step; true when
// it meets its exit, false when it reaches the start node, runs past its
// bound or comes back to its first step's pair (its next step depends on
// its last two nodes alone, so it would go round that face for ever). The
// walk's course is the network's alone: what a visit finds cannot change
// where it ends.
template <typename Visit>
bool walkround(const Qmnet& net, hxint start, const Walkends& w, hxint mode, hxint bound, Visit visit) {
  hxint prev = mode == 0 ? w.a : w.b, cur = mode == 0 ? w.b : w.a;
  hxint next = nextconnected(net, prev, cur, mode);
  hxint firstprev = -1, firstcur = -1;
  for (hxint step = 0;; ++step) {
    if (next == start || step > bound) return false;
    if (step == 1) {
      firstprev = prev, firstcur = cur;
    } else if (step > 1 && prev == firstprev && cur == firstcur) {
      return false;
    }
    visit(prev, cur, next);
    if (mode == 0 ? cur == w.c && (w.c == w.d || next == w.d) : cur == w.d && (w.c == w.d || next == w.c)) return true;
    prev = cur, cur = next;
    next = nextconnected(net, prev, cur, mode);
  }
}

// The candidate for one choice of sides in the fragment buffer; false when
// it is given up (a walk reaches the start node, runs past its bound or
// ends blocked). Every walk is first followed through the rings alone, so
// that a candidate given up for its course costs no clearance test.
bool trace(Qmnet& net, const Qmpsurf& s, hxint start, hxint end, double Su, double Sv, bool nudged, double du,
           double dv, std::vector<Fragcross>& cross) {
  const Netnode &ST = net.node(start), &EN = net.node(end);
  net.fragcount = 0;
  if (nudged) append(net, ST.u, ST.v, 0);
  append(net, Su, Sv, 0);
  bool blocked = false;
  const hxint bound = 2 * static_cast<hxint>(net.conns.size()) + 10;
  for (const Fragcross& x : cross)
    if (!walkround(net, start, oriented(net, x, ST, EN), x.side, bound, [](hxint, hxint, hxint) {})) return false;
  for (Fragcross& x : cross) {
    const Walkends w = oriented(net, x, ST, EN);
    const Vec3 first = x.entry.a >= 0 ? pos(net.node(x.entry.a)) : Vec3{};
    double nu = 0.0, nv = 0.0;
    segnormal(net, w.a, w.b, w.b, false, nu, nv);
    const bool turn = nu * du + nv * dv > 0.0;
    double pu = 0.0, pv = 0.0;
    offsetfrom(net, s, x.entry.u, x.entry.v, first, nu, nv, false, pu, pv);
    append(net, pu, pv, 0);

    const hxint mode = x.side;
    (void)walkround(net, start, w, mode, bound, [&](hxint prev, hxint cur, hxint next) {
      const Netnode &P = net.node(prev), &C = net.node(cur), &N = net.node(next);
      const double phi = angle0(mode == 0 ? uvangle(P.u, P.v, C.u, C.v, N.u, N.v) : uvangle(N.u, N.v, C.u, C.v, P.u, P.v));
      struct Trio {
        hxint a, b, d;
      };
      std::vector<Trio> normals;
      if (phi > 1.05 * M_PI) {
        if (mode == 0)
          normals = {{prev, cur, cur}, {prev, cur, next}, {cur, cur, next}};
        else
          normals = {{cur, prev, prev}, {next, cur, prev}, {next, cur, cur}};
      } else {
        normals = {mode == 0 ? Trio{prev, cur, next} : Trio{next, cur, prev}};
      }
      for (const Trio& t : normals) {
        segnormal(net, t.a, t.b, t.d, turn, nu, nv);
        offsetfrom(net, s, C.u, C.v, pos(C), nu, nv, mode == 1, pu, pv);
        const Netpoint& last = net.fragbuf[at(net.fragcount - 1)];
        if (fragclear(net, s, -1, -1, last.u, last.v, pu, pv) != 0) {
          blocked = true;
        } else {
          blocked = false;
          append(net, pu, pv, C.type != 0 ? 1 : 0);
        }
      }
    });
    if (x.exit.u != EN.u || x.exit.v != EN.v) append(net, x.exit.u + net.set.fragtol * du, x.exit.v + net.set.fragtol * dv, 0);
  }
  if (blocked) return false;
  net.fragbuf[0].u = Su, net.fragbuf[0].v = Sv;
  append(net, EN.u, EN.v, 0);
  const hxint n = net.fragcount;
  for (hxint k = 1; k + 1 < n; ++k) {
    Netpoint& p = net.fragbuf[at(k)];
    const Vec3 q = qmsrfproj2(s, p.u, p.v);
    p.x = q.x, p.y = q.y, p.z = q.z;
  }
  Netpoint &f = net.fragbuf[0], &l = net.fragbuf[at(n - 1)];
  f.x = ST.x, f.y = ST.y, f.z = ST.z;
  l.x = EN.x, l.y = EN.y, l.z = EN.z;
  return true;
}

}  // namespace

void genfrag(Qmnet& net, const Qmpsurf& s, hxint start, hxint end, hxint a, hxint b) {
  net.netscoresv = 1e18;
  net.netncoorsv = 0;
  const Scopepath* stored = nullptr;
  for (const Scopepath& p : net.scopepaths)
    if (p.from == start && p.to == end) stored = &p;
  if (stored != nullptr) return fromscopepath(net, s, stored->path, start, end);

  const Fragsettings& st = net.set;
  const Netnode &ST = net.node(start), &EN = net.node(end);
  // Nudged into the start node's corner when the end lies outside it.
  double Su = ST.u, Sv = ST.v;
  bool nudged = false;
  const hxint ap = a >= 0 ? prevonbranch(net, a, start) : -1, bp = b >= 0 ? prevonbranch(net, b, start) : -1;
  if (ap >= 0 && bp >= 0) {
    const Netnode &A = net.node(ap), &B = net.node(bp);
    const double alpha = angle0(uvangle(B.u, B.v, ST.u, ST.v, A.u, A.v));
    const double beta = angle0(uvangle(EN.u, EN.v, ST.u, ST.v, A.u, A.v));
    if (beta > alpha) {
      const double theta = uvangle(ST.u + 1.0, ST.v, ST.u, ST.v, A.u, A.v) - 0.5 * alpha;
      Su = ST.u + 2.0 * st.fragtol * std::cos(theta), Sv = ST.v + 2.0 * st.fragtol * std::sin(theta);
      nudged = true;
    }
  }

  // The obstacles on the straight line, in order.
  std::vector<Fragcross> cross;
  Crosspt p{Su, Sv, nudged ? -1 : start, nudged ? -1 : start};
  hxint lastid = -1;
  const hxint bound = static_cast<hxint>(net.grid.segs.size()) + 10;
  for (hxint guard = 0;; ++guard) {
    Crosspt q{EN.u, EN.v, end, end};
    const hxint id = nextcrossing(net, p, q, lastid);
    if (id >= 0) {
      Fragcross x;
      x.fragid = id, x.entry = p, x.exit = q;
      if (q.a == p.a && q.b == p.b) std::swap(x.exit.a, x.exit.b);
      cross.push_back(x);
      lastid = id;
      p = q;
    }
    if ((q.a == end && q.b == end) || id < 0) break;
    if (static_cast<hxint>(cross.size()) > genfragmaxcross || guard > bound) return;
  }
  if (static_cast<hxint>(cross.size()) > genfragmaxcross) return;
  const hxint k = static_cast<hxint>(cross.size());
  double du = EN.u - Su, dv = EN.v - Sv;
  const double dl = std::hypot(du, dv);
  if (dl > 0.0) du /= dl, dv /= dl;

  std::vector<Candidate> cands;
  double minlen = 1e20;
  hxint mincount = 10000000;
  for (;;) {
    if (trace(net, s, start, end, Su, Sv, nudged, du, dv, cross)) {
      Candidate c;
      c.length = fraglen(net.fragbuf, net.fragcount);
      cleanfrag(net, s, net.fragbuf, net.fragcount);
      c.pts.assign(net.fragbuf.begin(), net.fragbuf.begin() + static_cast<std::ptrdiff_t>(net.fragcount));
      c.flags.assign(net.fragflag.begin(), net.fragflag.begin() + static_cast<std::ptrdiff_t>(net.fragcount));
      minlen = std::min(minlen, c.length);
      mincount = std::min(mincount, net.fragcount);
      cands.push_back(std::move(c));
    }
    // The next choice of sides, counted in base 2 from the last obstacle.
    hxint r = k - 1;
    while (r >= 0 && cross[at(r)].side == 1) --r;
    if (r < 0) break;
    cross[at(r)].side = 1;
    for (hxint q = r + 1; q < k; ++q) cross[at(q)].side = 0;
  }

  std::vector<std::size_t> order(cands.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t x, std::size_t y) { return cands[x].length < cands[y].length; });
  for (const std::size_t o : order) {
    if (net.netncoorsv != 0) break;
    const Candidate& c = cands[o];
    const hxint cn = static_cast<hxint>(c.pts.size());
    if (c.length > 3.0 * minlen || cn > 3 * mincount) continue;
    hxint n = std::max<hxint>(static_cast<hxint>(2.0 * c.length / st.fragspacing), st.fragminseg + 2);
    if (n % 2 != st.fragparity) ++n;
    fraggrow(net, std::max(n, cn));
    std::copy(c.pts.begin(), c.pts.end(), net.fragbuf.begin());
    std::copy(c.flags.begin(), c.flags.end(), net.fragflag.begin());
    net.fragcount = cn;
    respacefrag(net, s, respaceuv);
    if (k > 0)
      relaxfrag(net, s, start, end, st.fragparity);
    else
      smoothfrag(net, s);
    if (fragcheck(net, start, end) == 0) net.fragcount = 0;
    scoreandsave(net, s, start, end);
  }
}

}  // namespace hx
