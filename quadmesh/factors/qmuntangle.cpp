// The untangling of folded quads: see qmuntangle.h.
#include "quadmesh/factors/qmuntangle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "quadmesh/factors/qmsmooth.h"
#include "quadmesh/qmframe.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

using Pt = std::array<double, 2>;

// poly clipped to the half-plane c + gu u + gv v >= t.
void clip(const std::vector<Pt>& poly, double c, double gu, double gv, double t, std::vector<Pt>& out) {
  out.clear();
  const std::size_t n = poly.size();
  for (std::size_t k = 0; k < n; ++k) {
    const Pt &p = poly[k], &q = poly[(k + 1) % n];
    const double fp = c + gu * p[0] + gv * p[1] - t, fq = c + gu * q[0] + gv * q[1] - t;
    if (fp >= 0.0) out.push_back(p);
    if ((fp >= 0.0) != (fq >= 0.0)) {
      const double w = fp / (fp - fq);
      out.push_back({p[0] + w * (q[0] - p[0]), p[1] + w * (q[1] - p[1])});
    }
  }
}

// The centre of a convex polygon: its centroid, or the mean of its corners
// when it has no area.
Pt centre(const std::vector<Pt>& poly) {
  double a = 0.0, cx = 0.0, cy = 0.0, mx = 0.0, my = 0.0;
  const std::size_t n = poly.size();
  for (std::size_t k = 0; k < n; ++k) {
    const Pt &p = poly[k], &q = poly[(k + 1) % n];
    const double w = p[0] * q[1] - q[0] * p[1];
    a += w, cx += (p[0] + q[0]) * w, cy += (p[1] + q[1]) * w;
    mx += p[0], my += p[1];
  }
  if (std::fabs(a) > 0.0) return {cx / (3.0 * a), cy / (3.0 * a)};
  return {mx / static_cast<double>(n), my / static_cast<double>(n)};
}

// The corners a free node x touches in each of its quads (X, a, o, b),
// as rows c + gu u + gv v affine in x's place (u, v) in the frame (t1,
// t2) at X: at X (a - X) x (b - X), at a (o - a) x (X - a), at b (X - b)
// x (o - b). len the sum of the squares of each corner's two sides now,
// r the ring's extent in the frame. False when x is twice a corner of one
// quad.
bool cornerrows(const Qmjoined& m, const std::vector<hxint>& start, const std::vector<hxint>& inc, hxint x, Vec3 t1,
                Vec3 t2, std::vector<double>& c, std::vector<double>& gu, std::vector<double>& gv,
                std::vector<double>& len, double& r) {
  const Vec3 X = m.p[at(x)];
  const auto uv = [&](hxint k) {
    const Vec3 d = m.p[at(k)] - X;
    return Pt{dot(d, t1), dot(d, t2)};
  };
  c.clear(), gu.clear(), gv.clear(), len.clear();
  const auto add = [&](double c0, double u0, double v0, const Pt& e1, const Pt& e2) {
    c.push_back(c0), gu.push_back(u0), gv.push_back(v0);
    len.push_back(e1[0] * e1[0] + e1[1] * e1[1] + e2[0] * e2[0] + e2[1] * e2[1]);
  };
  r = 0.0;
  for (hxint e = start[at(x)]; e < start[at(x) + 1]; ++e) {
    const auto& q = m.quads[at(inc[at(e)])];
    int j = 0;
    while (q[at(j)] != x) ++j;
    if (q[at((j + 1) % 4)] == x || q[at((j + 2) % 4)] == x || q[at((j + 3) % 4)] == x) return false;
    const Pt a = uv(q[at((j + 1) % 4)]), o = uv(q[at((j + 2) % 4)]), b = uv(q[at((j + 3) % 4)]);
    const Pt oa{o[0] - a[0], o[1] - a[1]}, ob{o[0] - b[0], o[1] - b[1]};
    add(a[0] * b[1] - a[1] * b[0], a[1] - b[1], b[0] - a[0], a, b);
    add(-(o[0] - a[0]) * a[1] + (o[1] - a[1]) * a[0], a[1] - o[1], o[0] - a[0], oa, a);
    add(-b[0] * (o[1] - b[1]) + b[1] * (o[0] - b[0]), o[1] - b[1], b[0] - o[0], b, ob);
    for (const Pt& p : {a, o, b}) r = std::max({r, std::fabs(p[0]), std::fabs(p[1])});
  }
  return !c.empty();
}

// The corner shape, 2 (a x b) / (|a|^2 + |b|^2) for its sides a and b (1
// for a right corner of equal sides, the angle's sine for any of equal
// sides), below which a mended patch's corners are lifted.
constexpr double liftbar = 0.01;

// The worst corners of a mended patch lifted: the untangling raises the
// least corner area, which leaves slivers beside the arcs it has mended, a
// side or an angle of a corner nearly nothing, and a deck's digits can turn
// such a corner over. A corner's shape (liftbar's) falls with its angle
// and with either side, where the sine alone would let a side shrink to
// nothing. Each free node of a quad whose worst
// corner shape is below liftbar is moved, sweep by sweep, towards the place
// where the worst shape of the corners it moves is largest: their areas
// over their sides where it stands, as affine rows (qmmaxmincorner), the
// step halved until that worst shape truly grows. No corner ends below the
// worst it had, so no quad is folded. With only, the free nodes of patch
// themselves are moved so, and no other.
void liftcorners(hxint surface, Qmjoined& m, std::vector<Vec3>& nrm, double sense, const std::vector<hxint>& start,
                 const std::vector<hxint>& inc, const std::vector<hxint>& patch, bool only = false) {
  const auto shape = [&](const std::array<hxint, 4>& q, int k) {
    const Vec3& p = m.p[at(q[at(k)])];
    const Vec3 a = m.p[at(q[at((k + 1) % 4)])] - p, b = m.p[at(q[at((k + 3) % 4)])] - p;
    const double l = norm2(a) + norm2(b);
    return l > 0.0 ? 2.0 * sense * dot(cross(a, b), nrm[at(q[at(k)])]) / l : 0.0;
  };
  // The worst shape of the corners x moves: its own and its two
  // neighbours' in each of its quads.
  const auto least = [&](hxint x) {
    double w = std::numeric_limits<double>::infinity();
    for (hxint e = start[at(x)]; e < start[at(x) + 1]; ++e) {
      const auto& q = m.quads[at(inc[at(e)])];
      int j = 0;
      while (q[at(j)] != x) ++j;
      w = std::min({w, shape(q, j), shape(q, (j + 1) % 4), shape(q, (j + 3) % 4)});
    }
    return w;
  };
  std::vector<char> taken(m.p.size(), 0);
  std::vector<hxint> nodes;
  if (only) {
    for (const hxint x : patch)
      if (m.fixed[at(x)] == 0 && taken[at(x)] == 0) taken[at(x)] = 1, nodes.push_back(x);
  } else {
    for (const hxint x : patch)
      for (hxint e = start[at(x)]; e < start[at(x) + 1]; ++e) {
        const auto& q = m.quads[at(inc[at(e)])];
        if (std::min({shape(q, 0), shape(q, 1), shape(q, 2), shape(q, 3)}) >= liftbar) continue;
        for (const hxint y : q)
          if (m.fixed[at(y)] == 0 && taken[at(y)] == 0) taken[at(y)] = 1, nodes.push_back(y);
      }
  }
  std::vector<double> c, gu, gv, len;
  const auto lift = [&](hxint x) {
    const Vec3 n0 = nrm[at(x)];
    const double ln = std::sqrt(norm2(n0));
    if (!(ln > 0.0)) return false;
    const Vec3 X = m.p[at(x)], mn = m.n[at(x)];
    Vec3 t1{}, t2{};
    std::vector<double> none;
    qmtangentframe({}, X, (sense / ln) * n0, t1, t2, none, none);
    double r = 0.0;
    if (!cornerrows(m, start, inc, x, t1, t2, c, gu, gv, len, r)) return false;
    double best0 = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < c.size(); ++i) {
      if (!(len[i] > 0.0)) return false;
      const double w = 2.0 / len[i];
      c[i] *= w, gu[i] *= w, gv[i] *= w;
      best0 = std::min(best0, c[i]);
    }
    double u = 0.0, v = 0.0;
    if (!qmmaxmincorner(c, gu, gv, r, best0, u, v)) return false;
    const double was = least(x);
    for (double t = 1.0; t > 1.0 / 64.0; t *= 0.5) {
      Vec3 q = X + t * u * t1 + t * v * t2;
      if (surface >= 1) {
        Vec3 on{}, nq{};
        qmsrfprojnorm(q, surface, on, nq);
        if (norm2(nq) > 0.0) q = on, m.n[at(x)] = nq, nrm[at(x)] = dot(nq, n0) < 0.0 ? -1.0 * nq : nq;
      }
      m.p[at(x)] = q;
      if (least(x) > was) return true;
      m.p[at(x)] = X, m.n[at(x)] = mn, nrm[at(x)] = n0;
    }
    return false;
  };
  for (int sweep = 0; sweep < 20; ++sweep) {
    bool any = false;
    for (const hxint x : nodes) any = lift(x) || any;
    if (!any) break;
  }
}

}  // namespace

bool qmmaxmincorner(const std::vector<double>& c, const std::vector<double>& gu, const std::vector<double>& gv,
                    double r, double best0, double& u, double& v) {
  u = 0.0, v = 0.0;
  if (c.empty() || !(r > 0.0)) return false;
  // No corner can gain more than its slope allows across the square.
  double hi = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < c.size(); ++i) hi = std::min(hi, c[i] + r * (std::fabs(gu[i]) + std::fabs(gv[i])));
  double lo = best0;
  if (!(hi > lo)) return false;
  std::vector<Pt> poly, next, kept;
  poly.reserve(c.size() + 4), next.reserve(c.size() + 4), kept.reserve(c.size() + 4);
  // The least corner is concave in the place: the region where it reaches
  // t is convex and shrinks as t grows, so t is bisected, to a millionth
  // of the gain at stake: the sweeps go on from there.
  const double enough = 1e-6 * (hi - best0);
  for (int it = 0; it < 48 && hi - lo > enough; ++it) {
    const double t = 0.5 * (lo + hi);
    poly = {{-r, -r}, {r, -r}, {r, r}, {-r, r}};
    for (std::size_t i = 0; i < c.size() && !poly.empty(); ++i) {
      clip(poly, c[i], gu[i], gv[i], t, next);
      poly.swap(next);
    }
    if (poly.empty())
      hi = t;
    else
      lo = t, kept = poly;
  }
  if (kept.empty()) return false;
  const Pt p = centre(kept);
  u = p[0], v = p[1];
  return true;
}

hxint qmuntangle(hxint surface, Qmjoined& m, const std::vector<Vec3>& normals, hxint itmax, double tol) {
  std::vector<hxint> folds = qmfoldedquads(m, normals);
  if (folds.empty()) return 0;
  const double sense = qmmeshsense(m, normals);
  const hxint nn = m.size();
  std::vector<hxint> start, inc;
  qmnodequads(m, start, inc);
  std::vector<Vec3> nrm = normals;
  std::vector<char> inpatch(at(nn), 0), moved(at(nn), 0);
  std::vector<hxint> patch, front;
  const auto take = [&](const std::vector<hxint>& quads) {
    for (const hxint q : quads)
      for (const hxint x : m.quads[at(q)])
        if (inpatch[at(x)] == 0) inpatch[at(x)] = 1, patch.push_back(x), front.push_back(x);
  };
  take(folds);
  std::vector<double> c, gu, gv, len;
  // A node is looked at again only when a node of its quads has moved since
  // it last was: else its best place is where it stands.
  std::vector<hxint> movedat(at(nn), 1), lookedat(at(nn), 0);
  hxint tick = 1;
  // One node moved to its best place (its corners as cornerrows gives
  // them): false when it gains nothing worth a move.
  const auto relax = [&](hxint x) {
    bool changed = false;
    for (hxint e = start[at(x)]; e < start[at(x) + 1] && !changed; ++e)
      for (const hxint y : m.quads[at(inc[at(e)])]) changed = changed || movedat[at(y)] > lookedat[at(x)];
    if (!changed) return false;
    lookedat[at(x)] = ++tick;
    Vec3 n = nrm[at(x)];
    const double ln = std::sqrt(norm2(n));
    if (!(ln > 0.0)) return false;
    n = (sense / ln) * n;
    const Vec3 X = m.p[at(x)];
    Vec3 t1{}, t2{};
    std::vector<double> none;
    qmtangentframe({}, X, n, t1, t2, none, none);
    double r = 0.0;
    if (!cornerrows(m, start, inc, x, t1, t2, c, gu, gv, len, r)) return false;
    double best0 = c[0], big = 0.0;
    for (const double w : c) best0 = std::min(best0, w), big = std::max(big, std::fabs(w));
    double u = 0.0, v = 0.0;
    if (!qmmaxmincorner(c, gu, gv, r, best0, u, v)) return false;
    double best = c[0] + gu[0] * u + gv[0] * v;
    for (std::size_t i = 1; i < c.size(); ++i) best = std::min(best, c[i] + gu[i] * u + gv[i] * v);
    if (!(best - best0 > 1e-6 * big)) return false;
    m.p[at(x)] = X + u * t1 + v * t2;
    moved[at(x)] = 1, movedat[at(x)] = ++tick;
    return true;
  };
  // A node's fold-test normal after a move: the surface's, turned the way
  // the one given was.
  const auto turn = [&](hxint x, Vec3 nq) { nrm[at(x)] = dot(nq, nrm[at(x)]) < 0.0 ? -1.0 * nq : nq; };
  // The nodes moved in their tangent planes put back onto the surface, once
  // a patch's sweeps are done: a projection a move would cost far more than
  // the move, and the sweeps' steps are small beside the surface's bends.
  const auto project = [&] {
    for (const hxint x : patch) {
      if (moved[at(x)] == 0) continue;
      moved[at(x)] = 0;
      if (surface < 1) continue;
      Vec3 q{}, nq{};
      qmsrfprojnorm(m.p[at(x)], surface, q, nq);
      if (norm2(nq) > 0.0) {
        m.p[at(x)] = q, m.n[at(x)] = nq;
        turn(x, nq);
      }
    }
  };
  // The patch grows by a ring of quads at a time, to 1, 2, 4 and 8 rings
  // about the folds; at each size its free nodes are swept until the folds
  // are gone (and a few sweeps more, for room), nothing moves, or the folds
  // have not grown fewer for a while. Then the patch is smoothed for shape
  // with the rest of the mesh held, a few passes a ring of its width (it
  // settles from its held edge in): the smoothing makes no move that folds
  // a sound quad, and its pull of a folded quad's nodes towards their
  // neighbours undoes some of what the sweeps could not; while that leaves
  // fewer folds, the sweeps go on from there, three rounds at most.
  const hxint first = static_cast<hxint>(folds.size());
  const std::vector<Vec3> p0 = m.p, n0 = m.n;
  hxint reach = 0, last = first + 1;
  for (int round = 0; round < 3 && !folds.empty() && static_cast<hxint>(folds.size()) < last; ++round) {
    last = static_cast<hxint>(folds.size());
    for (const hxint want : {1, 2, 4, 8}) {
      for (; reach < want; ++reach) {
        std::vector<hxint> ring;
        ring.swap(front);
        for (const hxint x : ring)
          for (hxint e = start[at(x)]; e < start[at(x) + 1]; ++e)
            for (const hxint y : m.quads[at(inc[at(e)])])
              if (inpatch[at(y)] == 0) inpatch[at(y)] = 1, patch.push_back(y), front.push_back(y);
      }
      hxint extra = -1, least = static_cast<hxint>(folds.size()), stale = 0;
      for (hxint sweep = 0; sweep < 60 && extra != 0 && stale < 15; ++sweep) {
        bool any = false;
        for (const hxint x : patch)
          if (m.fixed[at(x)] == 0 && relax(x)) any = true;
        if (!any) break;
        if (extra > 0) {
          --extra;
          continue;
        }
        const hxint left = static_cast<hxint>(qmfoldedquads(m, nrm).size());
        if (left == 0)
          extra = 5;
        else if (left < least)
          least = left, stale = 0;
        else
          ++stale;
      }
      project();
      ++tick;
      for (const hxint x : patch) movedat[at(x)] = tick;
      folds = qmfoldedquads(m, nrm);
      if (folds.empty()) break;
      take(folds);
    }
    if (itmax > 0) {
      const std::vector<char> fixed = m.fixed;
      for (hxint x = 0; x < nn; ++x)
        if (inpatch[at(x)] == 0) m.fixed[at(x)] = 1;
      qmsmooth(surface, m, std::min(itmax, 4 * reach), tol, 0);
      m.fixed = fixed;
      ++tick;
      for (const hxint x : patch) movedat[at(x)] = tick;
      if (surface >= 1)
        for (const hxint x : patch)
          if (norm2(m.n[at(x)]) > 0.0) turn(x, m.n[at(x)]);
    }
    folds = qmfoldedquads(m, nrm);
    take(folds);
  }
  // A patch the sweeps could not mend, on a surface that bends away under
  // them, can come out worse: then the mesh is left as it was given.
  const hxint left = static_cast<hxint>(qmfoldedquads(m, nrm).size());
  if (left == 0) liftcorners(surface, m, nrm, sense, start, inc, patch);
  if (left < first) return left;
  m.p = p0, m.n = n0;
  return first;
}

void qmliftslivers(hxint surface, Qmjoined& m, const std::vector<Vec3>& normals, const std::vector<hxint>& patch) {
  std::vector<hxint> start, inc;
  qmnodequads(m, start, inc);
  std::vector<Vec3> nrm = normals;
  liftcorners(surface, m, nrm, qmmeshsense(m, normals), start, inc, patch);
}

void qmliftnodes(hxint surface, Qmjoined& m, const std::vector<Vec3>& normals, const std::vector<hxint>& nodes) {
  std::vector<hxint> start, inc;
  qmnodequads(m, start, inc);
  std::vector<Vec3> nrm = normals;
  liftcorners(surface, m, nrm, qmmeshsense(m, normals), start, inc, nodes, true);
}

}  // namespace hx
