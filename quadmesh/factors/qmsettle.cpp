// The joined quad mesh settled by Newton's method: see qmsettle.h.
#include "quadmesh/factors/qmsettle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "core/blocksolve.h"
#include "core/parchunks.h"
#include "quadmesh/factors/qmsmooth.h"
#include "quadmesh/psurf/qmsrfproj.h"
#include "quadmesh/qmwork.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// The smoothing's measure at one node, in its tangent plane with the node
// at the origin: the gradient F, its derivative H by the node's place and
// Hr[k] by ring point k's. Each ring edge's term is half of
// (S / C)^2 - 2, S the summed squares of the edge ends' distances a and b
// from the node, C the cross product a x b (its square the B of the
// measure), derived twice by hand.
struct Nodefit {
  std::array<double, 2> F{};
  Block2 H{};
  std::vector<Block2> Hr;
};

// False when a ring triangle is degenerate, as the measure tells it.
bool fitnode(const std::vector<double>& u, const std::vector<double>& v, Nodefit& fit, bool slopes) {
  const std::size_t k = u.size();
  fit.F = {0.0, 0.0}, fit.H = {};
  if (slopes) fit.Hr.assign(k, Block2{});
  for (std::size_t i = 0; i < k; ++i) {
    const std::size_t j = i + 1 < k ? i + 1 : 0;
    const double a0 = u[i], a1 = v[i], b0 = u[j], b1 = v[j];
    const double vv = a0 * a0 + a1 * a1, ww = b0 * b0 + b1 * b1, A = a0 * b0 + a1 * b1;
    const double B = vv * ww - A * A, S = vv + ww;
    if (B <= 0.0 || B <= 1e-10 * S * S) return false;
    const double C = a0 * b1 - a1 * b0;
    if (C == 0.0) return false;
    // Over (a0, a1, b0, b1).
    const double dS[4] = {2.0 * a0, 2.0 * a1, 2.0 * b0, 2.0 * b1};
    const double dC[4] = {b1, -b0, -a1, a0};
    const double g = S / C, C2 = C * C;
    double dg[4];
    for (int q = 0; q < 4; ++q) dg[q] = (dS[q] * C - S * dC[q]) / C2;
    // The gradient of (S / C)^2 is 2 g dg; its Hessian 2 dg dg^T + 2 g d2g.
    double grad[4], hess[4][4];
    for (int q = 0; q < 4; ++q) grad[q] = 2.0 * g * dg[q];
    for (int p = 0; p < 4; ++p)
      for (int q = 0; q < 4; ++q) {
        const double d2S = p == q ? 2.0 : 0.0;
        const double d2C = p + q != 3 ? 0.0 : p == 0 || p == 3 ? 1.0 : -1.0;
        const double d2g = d2S / C - (dS[p] * dC[q] + dC[p] * dS[q]) / C2 - S * d2C / C2 +
                           2.0 * S * dC[p] * dC[q] / (C2 * C);
        hess[p][q] = 2.0 * dg[p] * dg[q] + 2.0 * g * d2g;
      }
    // The node moves both a and b against it: half a term's slopes.
    fit.F[0] -= 0.5 * (grad[0] + grad[2]);
    fit.F[1] -= 0.5 * (grad[1] + grad[3]);
    for (int p = 0; p < 2; ++p)
      for (int q = 0; q < 2; ++q) {
        const double aa = hess[p][q], ab = hess[p][q + 2], ba = hess[p + 2][q], bb = hess[p + 2][q + 2];
        fit.H[at(2 * p + q)] += 0.5 * (aa + ab + ba + bb);
        if (slopes) {
          fit.Hr[i][at(2 * p + q)] -= 0.5 * (aa + ba);
          fit.Hr[j][at(2 * p + q)] -= 0.5 * (ab + bb);
        }
      }
  }
  // Far from its minimum the measure may curve down along a direction:
  // the step there is taken as on a bowl a little steeper than flat.
  const double a = fit.H[0], b = 0.5 * (fit.H[1] + fit.H[2]), d = fit.H[3];
  const double mid = 0.5 * (a + d), rad = std::sqrt(0.25 * (a - d) * (a - d) + b * b);
  const double lo = mid - rad, hi = mid + rad;
  if (!(hi > 0.0)) return false;
  if (lo < 1e-3 * hi) fit.H[0] += 1e-3 * hi - lo, fit.H[3] += 1e-3 * hi - lo;
  return std::isfinite(fit.F[0]) && std::isfinite(fit.F[1]);
}

// The node's Newton step alone, H^-1 F: how far it stands from its ring's
// minimum.
double localstep2(const Nodefit& fit) {
  const Block2& H = fit.H;
  const double det = H[0] * H[3] - H[1] * H[2];
  if (!(std::fabs(det) > 0.0)) return 0.0;
  const double s0 = (H[3] * fit.F[0] - H[1] * fit.F[1]) / det, s1 = (-H[2] * fit.F[0] + H[0] * fit.F[1]) / det;
  return s0 * s0 + s1 * s1;
}

// A node's tangent frame, its normal turned so that its ring runs
// counter-clockwise about it, as a pass turns it.
struct Frame {
  Vec3 t1, t2;
};

// A span of the nodes is handed to a work thread at a time.
constexpr hxint settlespan = 512;

struct Settler {
  hxint surface, projswitch;
  Qmjoined& m;
  const Qmrings& r;
  std::vector<hxint> moving, unknown;  // the nodes moved; the unknown of each node, -1 for none
  std::vector<Frame> frames;
  std::vector<Nodefit> fits;
  std::vector<char> fitted;
  double sense = 1.0;

  // A thread's scratch for the rings.
  struct Scratch {
    std::vector<Vec3> ring;
    std::vector<double> u, v;
  };

  // The frame at node x and its ring's coordinates in it.
  void local(hxint x, Frame& f, Scratch& w) const {
    const std::size_t nr = at(r.size(x));
    const hxint* nodes = r.nodes.data() + r.start[at(x)];
    const Vec3 X = m.p[at(x)];
    w.ring.resize(nr);
    Vec3 area{};
    for (std::size_t k = 0; k < nr; ++k) w.ring[k] = m.p[at(nodes[k])];
    for (std::size_t k = 0; k < nr; ++k) area = area + cross(w.ring[k] - X, w.ring[(k + 1) % nr] - X);
    Vec3 n = m.n[at(x)];
    if (dot(area, n) < 0.0) n = -1.0 * n;
    qmtangentframe(w.ring, X, n, f.t1, f.t2, w.u, w.v);
  }

  // Every moved node's frame and fit at the nodes' places, each node on
  // its own, spans of them on the work threads; false when a ring is
  // degenerate. sum gets the nodes' own steps squared, summed in node
  // order.
  bool fitall(bool slopes, double& sum) {
    const hxint n = static_cast<hxint>(moving.size());
    frames.resize(at(n)), fits.resize(at(n)), fitted.assign(at(n), 0);
    spanchunks(n, settlespan, workthreads(), [&](hxint a, hxint b) {
      Scratch w;
      for (hxint k = a; k < b; ++k) {
        local(moving[at(k)], frames[at(k)], w);
        fitted[at(k)] = fitnode(w.u, w.v, fits[at(k)], slopes) ? 1 : 0;
      }
    });
    sum = 0.0;
    for (hxint k = 0; k < n; ++k) {
      if (fitted[at(k)] == 0) return false;
      sum += localstep2(fits[at(k)]);
    }
    return std::isfinite(sum);
  }

  // The Newton system of the fits: row k of J for moving[k], scaled by its
  // diagonal block's inverse so that every node weighs alike in the solve
  // whatever the size of its measure; false when a diagonal block cannot
  // be inverted.
  bool assemble(Blockmatrix& J, std::vector<double>& rhs) const {
    const hxint n = static_cast<hxint>(moving.size());
    J = Blockmatrix{};
    J.rows = J.cols = n;
    rhs.assign(at(2 * n), 0.0);
    std::vector<hxint> where(at(n), -1);
    for (hxint k = 0; k < n; ++k) {
      const hxint x = moving[at(k)];
      const Nodefit& fit = fits[at(k)];
      const Block2& H = fit.H;
      const double det = H[0] * H[3] - H[1] * H[2];
      if (!(std::fabs(det) > 0.0)) return false;
      const Block2 Hi = {H[3] / det, -H[1] / det, -H[2] / det, H[0] / det};
      rhs[at(2 * k)] = -(Hi[0] * fit.F[0] + Hi[1] * fit.F[1]);
      rhs[at(2 * k + 1)] = -(Hi[2] * fit.F[0] + Hi[3] * fit.F[1]);
      const hxint first = static_cast<hxint>(J.col.size());
      const auto add = [&](hxint c, const Block2& b) {
        if (where[at(c)] < 0) where[at(c)] = static_cast<hxint>(J.col.size()), J.col.push_back(c), J.val.push_back({});
        Block2& s = J.val[at(where[at(c)])];
        s[0] += Hi[0] * b[0] + Hi[1] * b[2], s[1] += Hi[0] * b[1] + Hi[1] * b[3];
        s[2] += Hi[2] * b[0] + Hi[3] * b[2], s[3] += Hi[2] * b[1] + Hi[3] * b[3];
      };
      add(k, H);
      const Frame& fx = frames[at(k)];
      const hxint* nodes = r.nodes.data() + r.start[at(x)];
      for (std::size_t e = 0; e < fit.Hr.size(); ++e) {
        const hxint c = unknown[at(nodes[e])];
        if (c < 0) continue;
        // The ring point's move in its own plane, seen in this node's.
        const Frame& fr = frames[at(c)];
        const Block2 T = {dot(fx.t1, fr.t1), dot(fx.t1, fr.t2), dot(fx.t2, fr.t1), dot(fx.t2, fr.t2)};
        const Block2& h = fit.Hr[e];
        add(c, {h[0] * T[0] + h[1] * T[2], h[0] * T[1] + h[1] * T[3], h[2] * T[0] + h[3] * T[2],
                h[2] * T[1] + h[3] * T[3]});
      }
      for (auto q = at(first); q < J.col.size(); ++q) where[at(J.col[q])] = -1;
      J.start.push_back(static_cast<hxint>(J.col.size()));
    }
    return true;
  }

  // The moved nodes a fraction alpha of the step d from where they were
  // (kept), each landed on the surface as a pass lands it, on the work
  // threads where the surface lets several project at once; the square of
  // the longest move.
  double move(double alpha, const std::vector<double>& d, const std::vector<Vec3>& keptp,
              const std::vector<Vec3>& keptn) {
    const hxint n = static_cast<hxint>(moving.size());
    std::vector<double> far(at((n + settlespan - 1) / settlespan), 0.0);
    spanchunks(n, settlespan, qmprojalone(surface) ? workthreads() : 1, [&](hxint a, hxint b) {
      double big = 0.0;
      for (hxint k = a; k < b; ++k) {
        const hxint x = moving[at(k)];
        const Frame& f = frames[at(k)];
        const Vec3 target = keptp[at(x)] + (alpha * d[at(2 * k)]) * f.t1 + (alpha * d[at(2 * k + 1)]) * f.t2;
        Vec3 q{}, normal = keptn[at(x)];
        qmsmoothland(surface, target, q, normal);
        m.p[at(x)] = q;
        if (projswitch == 0) m.n[at(x)] = normal;
        big = std::max(big, norm2(q - keptp[at(x)]));
      }
      far[at(a / settlespan)] = big;
    });
    double big = 0.0;
    for (const double b : far) big = std::max(big, b);
    return big;
  }

  // Whether each quad is sound: every corner turned the mesh's way about
  // its node's normal.
  std::vector<char> soundquads() const {
    std::vector<char> ok(m.quads.size(), 1);
    spanchunks(static_cast<hxint>(m.quads.size()), 4096, workthreads(), [&](hxint a, hxint b) {
      for (auto q = at(a); q < at(b); ++q) {
        const auto& c = m.quads[q];
        for (int k = 0; k < 4 && ok[q] != 0; ++k) {
          const Vec3& p = m.p[at(c[at(k)])];
          const Vec3 e = m.p[at(c[at((k + 1) % 4)])] - p, g = m.p[at(c[at((k + 3) % 4)])] - p;
          if (!(sense * dot(cross(e, g), m.n[at(c[at(k)])]) > 0.0)) ok[q] = 0;
        }
      }
    });
    return ok;
  }
};

}  // namespace

bool qmsettle(hxint surface, Qmjoined& m, const Qmrings& rings, double tol, hxint projswitch) {
  Settler st{surface, projswitch, m, rings, {}, {}, {}, {}, {}, 1.0};
  const hxint nn = m.size();
  st.unknown.assign(at(nn), -1);
  for (hxint x = 0; x < nn; ++x)
    if (rings.size(x) >= 3 && norm2(m.n[at(x)]) > 0.0)
      st.unknown[at(x)] = static_cast<hxint>(st.moving.size()), st.moving.push_back(x);
  if (st.moving.empty()) return true;
  Qmwork& work = qmcount();
  ++work.settles;
  st.sense = qmmeshsense(m, m.n);
  const std::vector<char> sound = st.soundquads();
  // Newton's steps near the answer each double the digits; far from it
  // the system is damped towards each node's own step (Levenberg and
  // Marquardt: mu added to the scaled diagonal), less with every step
  // taken, and a step is shortened while it does not help. Help is told by
  // the nodes' own steps, squared and summed: it may grow for a step on
  // the way, and the best state met is kept. A mesh that the steps do not
  // settle in maxsteps is left to the passes in that state.
  constexpr int maxsteps = 24, patience = 4;
  constexpr double mumax = 1e3;
  Blockmatrix J;
  std::vector<double> rhs, d;
  std::vector<Vec3> keptp, keptn, bestp = m.p, bestn = m.n;
  std::vector<Frame> framesat;
  double mu = 0.0, fbest = 0.0, fprev = 0.0;
  if (!st.fitall(false, fbest)) return false;
  int stale = 0;
  const auto giveup = [&] {
    m.p = std::move(bestp), m.n = std::move(bestn);
    return false;
  };
  for (int step = 0; step < maxsteps; ++step) {
    double f0 = 0.0;
    if (!st.fitall(true, f0) || !st.assemble(J, rhs)) return giveup();
    // The nodes' own steps tell how far they are from where a pass would
    // leave them.
    if (std::sqrt(f0) <= 1e-2 * tol) return true;
    ++work.settlesteps;
    keptp = m.p, keptn = m.n;
    // Each system solved as closely as the steps gain (Eisenstat and
    // Walker): loosely far from the answer, to the digits near it.
    const double eta = std::clamp(fprev > 0.0 ? f0 / fprev : 1e-2, 1e-8, 1e-2);
    fprev = f0;
    bool taken = false;
    double moved = 0.0, f1 = 0.0;
    while (!taken) {
      for (hxint k = 0; k < J.rows; ++k) J.val[at(J.start[at(k)])][0] += mu, J.val[at(J.start[at(k)])][3] += mu;
      d.assign(rhs.size(), 0.0);
      double reached = 1.0;
      const hxint its = blocksolve(J, rhs, d, eta, 100, &reached);
      for (hxint k = 0; k < J.rows; ++k) J.val[at(J.start[at(k)])][0] -= mu, J.val[at(J.start[at(k)])][3] -= mu;
      ++work.settlesolves;
      const bool solved = its >= 0 || reached <= 1e-2;
      for (double alpha = 1.0; solved && alpha > 0.1 && !taken; alpha *= 0.5) {
        moved = st.move(alpha, d, keptp, keptn);
        // The fits at the trial places; the frames of the step are those
        // of its start, kept apart.
        framesat = st.frames;
        bool ok = st.fitall(false, f1) && (f1 < f0 || f1 <= 4.0 * fbest);
        st.frames = framesat;
        if (ok) {
          const std::vector<char> now = st.soundquads();
          for (std::size_t q = 0; q < now.size() && ok; ++q) ok = now[q] != 0 || sound[q] == 0;
        }
        taken = ok;
      }
      if (taken) {
        mu = mu > 1e-3 ? 0.1 * mu : 0.0;
        break;
      }
      m.p = keptp, m.n = keptn;
      mu = std::max(1e-3, 10.0 * mu);
      if (mu > mumax) return giveup();
    }
    if (f1 < fbest) {
      fbest = f1, bestp = m.p, bestn = m.n, stale = 0;
    } else if (++stale >= patience) {
      return giveup();
    }
    if (std::sqrt(moved) <= 1e-2 * tol) return true;
  }
  return giveup();
}

}  // namespace hx
