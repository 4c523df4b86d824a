// The adaptive sampling grid of a surface: see igessrfproj.h.
//
// Lines go through the flags of the header: a line flagged 5 gets a new
// line (4) on each side, the new lines are tested and become 5 (refine
// again) or 3 (not needed), the line between them 2 and then 1. The grid
// grows in place: the sections of the block move up from the top section
// down, so nothing is read after it was overwritten.
#include "geometry/iges/igessrfproj.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/vecops.h"
#include "geometry/iges/igessrfeval.h"
#include "geometry/projection/gridexpand.h"
#include "geometry/projection/patchsrf.h"
#include "geometry/surfaces/geomset.h"

namespace hx {

namespace {

constexpr double gauss = 0.2113247654;  // the interior fraction without an edge limit
constexpr hxint pointcap = 100000;      // points a refinement cycle may reach
constexpr hxint aspectcap = 50;         // aspect passes that may take lines back
constexpr hxint restartcap = 12;        // restarts of the final subdivision

// The block seen through the present counts; offsets from 0.
struct Grid {
  std::span<double> w;
  hxint nu = 0, nv = 0;
  hxint vo() const { return nu; }
  hxint plane(int c) const { return nu + nv + c * nu * nv; }
  hxint fuo() const { return nu + nv + 3 * nu * nv; }
  hxint fvo() const { return 2 * nu + nv + 3 * nu * nv; }
  double& u(hxint i) { return w[static_cast<std::size_t>(i - 1)]; }
  double& v(hxint j) { return w[static_cast<std::size_t>(nu + j - 1)]; }
  double& c(int k, hxint i, hxint j) { return w[static_cast<std::size_t>(plane(k) + nv * (i - 1) + j - 1)]; }
  Vec3 p(hxint i, hxint j) { return {c(0, i, j), c(1, i, j), c(2, i, j)}; }
  void set(hxint i, hxint j, Vec3 q) { c(0, i, j) = q.x, c(1, i, j) = q.y, c(2, i, j) = q.z; }
  hxint word(hxint o) const { return std::bit_cast<std::int64_t>(w[static_cast<std::size_t>(o)]); }
  void setword(hxint o, hxint f) { w[static_cast<std::size_t>(o)] = std::bit_cast<double>(std::int64_t{f}); }
  hxint fu(hxint i) const { return word(fuo() + i - 1); }
  hxint fv(hxint j) const { return word(fvo() + j - 1); }
  void setfu(hxint i, hxint f) { setword(fuo() + i - 1, f); }
  void setfv(hxint j, hxint f) { setword(fvo() + j - 1, f); }
};

bool kept(hxint f) { return f == linekept || f == linedone || f == linerefine; }

// Whether nu x nv lines fit a block of cap words (the counts held first so
// that the product cannot overflow).
bool fits(hxint nu, hxint nv, hxint cap) {
  if (nu < 1 || nv < 1 || nu > cap || nv > cap || nu > cap / nv) return false;
  return igesgridneed(nu, nv) <= cap;
}

// Distance of q from the line through a and b; 0 when a and b coincide.
double linedev(Vec3 q, Vec3 a, Vec3 b) {
  const Vec3 t = b - a;
  const double tt = dot(t, t);
  if (!(tt > 0.0)) return 0.0;
  const Vec3 r = q - a;
  return std::sqrt(std::max(dot(r, r) - dot(r, t) * dot(r, t) / tt, 0.0));
}
double dist2(Vec3 a, Vec3 b) { return dot(a - b, a - b); }

// a / b, counted as 1e20 when b is not above 1e-20 a.
double quot(double a, double b) { return b > 1e-20 * a ? a / b : 1e20; }

struct Sampler {
  hxint mode, surface;
  const Igessrfpt& eval;
  double d;
  Grid g;
  hxint cap;
  Sampler(hxint m, hxint n, const Igessrfpt& e, double off, Grid grid, hxint c)
      : mode(m), surface(n), eval(e), d(off), g(grid), cap(c) {}
  Vec3 lo{bigreal, bigreal, bigreal}, hi{-bigreal, -bigreal, -bigreal};
  std::vector<hxint> mask;  // the flags of an insertion, 0 at its slots

  double* at(hxint o) { return g.w.data() + o; }

  void point(hxint i, hxint j) {
    const double u = g.u(i), v = g.v(j);
    Vec3 q = g.p(i, j);
    if (mode == igesgridiges) {
      if (eval) {
        q = eval(surface, d, u, v);
      } else {
        double x = 0.0, y = 0.0, z = 0.0;
        (void)igessrfeval(surface, d, u, v, x, y, z);  // a failure is reported there, its point 0
        q = {x, y, z};
      }
    } else if (mode >= igesgridpatch && mode <= igesgridpatchlast) {
      Vec3 su, sv;
      (void)patchsrfat(surface, u, v, q, su, sv);  // data not whole: points at the origin
      if (d != 0.0) {
        const Vec3 n = cross(su, sv);
        stepalong(q.x, q.y, q.z, n.x, n.y, n.z, d);
      }
    } else {
      return;  // no surface to evaluate
    }
    g.set(i, j, q);
    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z)};
    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z)};
  }
  void vline(hxint j) {
    for (hxint i = 1; i <= g.nu; ++i) point(i, j);
  }
  void uline(hxint i) {
    for (hxint j = 1; j <= g.nv; ++j) point(i, j);
  }

  // The values of the runs of slots of one direction (val, flag over
  // 1..n): equally spaced between the lines before and after the run, the
  // nearest lines of any flag (keptonly false) or the nearest kept ones.
  template <class Val, class Flag>
  static void fillruns(hxint n, Val val, Flag flag, bool keptonly) {
    for (hxint k = 1; k <= n;) {
      if (flag(k) != lineslot) {
        ++k;
        continue;
      }
      hxint e = k;
      while (e <= n && flag(e) == lineslot) ++e;
      hxint a = k - 1, b = e;
      while (keptonly && a > 1 && !kept(flag(a))) --a;
      while (keptonly && b < n && !kept(flag(b))) ++b;
      const double va = val(std::max<hxint>(a, 1)), vb = val(std::min(b, n));
      const hxint m = e - k;
      for (hxint q = 1; q <= m; ++q)
        val(k + q - 1) = (static_cast<double>(m + 1 - q) * va + static_cast<double>(q) * vb) / static_cast<double>(m + 1);
      k = e;
    }
  }

  // The new flag list of one direction from its old one, written from the
  // last line down to where the new list lies (at or above the old one).
  // final: a 5 + n becomes the line (2) and n slots; else an interior 5
  // gets a slot on each side.
  template <class Get, class Set>
  static void rebuild(hxint n, hxint n2, Get get, Set set, bool final) {
    hxint k = n2;
    for (hxint j = n; j >= 1; --j) {
      const hxint f = get(j);
      if (final && f > linerefine) {
        for (hxint s = 0; s < f - linerefine; ++s) set(k--, lineslot);
        set(k--, linedone);
      } else if (!final && f == linerefine && j > 1 && j < n) {
        set(k--, lineslot);
        set(k--, linerefine);
        set(k--, lineslot);
      } else {
        set(k--, f);
      }
    }
  }

  // The flags after an insertion, in ascending order: a slot becomes s, a 5
  // becomes 2, a 2 becomes 1.
  template <class Get, class Set>
  static void advance(hxint n, Get get, Set set, hxint s) {
    for (hxint k = 1; k <= n; ++k) {
      const hxint f = get(k);
      if (f == lineslot) set(k, s);
      else if (f == linerefine) set(k, linedone);
      else if (f == linedone) set(k, linekept);
    }
  }

  // The grid grown to nv2 v lines (final: by the 5 + n flags, else around
  // the interior 5s); false when it does not fit.
  bool growv(hxint nv2, bool final) {
    if (!fits(g.nu, nv2, cap)) return false;
    Grid n{g.w, g.nu, nv2};
    rebuild(
        g.nv, nv2, [&](hxint j) { return g.fv(j); }, [&](hxint j, hxint f) { n.setfv(j, f); }, final);
    for (hxint i = g.nu; i >= 1; --i) n.setfu(i, g.fu(i));
    // The new flags are the mask: 0 at the slots.
    mask.resize(static_cast<std::size_t>(nv2));
    for (hxint j = 1; j <= nv2; ++j) mask[static_cast<std::size_t>(j - 1)] = n.fv(j);
    for (int c = 2; c >= 0; --c) expandcols(at(g.plane(c)), g.nv, at(n.plane(c)), nv2, g.nu, mask.data());
    expandcols(at(g.vo()), g.nv, at(n.vo()), nv2, 1, mask.data());
    g = n;
    fillruns(
        g.nv, [&](hxint j) -> double& { return g.v(j); }, [&](hxint j) { return g.fv(j); }, final);
    return true;
  }
  bool growu(hxint nu2, bool final) {
    if (!fits(nu2, g.nv, cap)) return false;
    Grid n{g.w, nu2, g.nv};
    for (hxint j = g.nv; j >= 1; --j) n.setfv(j, g.fv(j));
    rebuild(
        g.nu, nu2, [&](hxint i) { return g.fu(i); }, [&](hxint i, hxint f) { n.setfu(i, f); }, final);
    mask.resize(static_cast<std::size_t>(nu2));
    for (hxint i = 1; i <= nu2; ++i) mask[static_cast<std::size_t>(i - 1)] = n.fu(i);
    for (int c = 2; c >= 0; --c) expandrows(at(g.plane(c)), g.nu, at(n.plane(c)), nu2, g.nv, mask.data());
    for (hxint j = g.nv; j >= 1; --j) n.v(j) = g.v(j);
    expandcols(at(0), g.nu, at(0), nu2, 1, mask.data());
    g = n;
    fillruns(
        g.nu, [&](hxint i) -> double& { return g.u(i); }, [&](hxint i) { return g.fu(i); }, final);
    return true;
  }
};

}  // namespace

hxint igessrfproj(hxint mode, hxint surface, const Igessrfpt& eval, std::span<double> w, double d, double umin,
                  double umax, double vmin, double vmax, double tol, hxint& nv, hxint& nu) {
  const double edge = geomset().sfmxpled, aspect = geomset().sfasprat;
  const double a = edge > 0.0 ? 1.0 / 3.0 : gauss;
  const hxint cap = static_cast<hxint>(w.size());
  const hxint nu0 = std::max<hxint>(nu, 3), nv0 = std::max<hxint>(nv, 3);
  const bool iges = mode == igesgridiges;
  double mu = 1.0, mv = 1.0;
  hxint restarts = 0;
  for (;;) {
    // Set-up, and the start again after a final subdivision too large.
    nu = nu0, nv = nv0;
    if (!(edge > 0.0)) {
      nu = iges ? 6 * nu0 - 5 : 2 * nu0 - 1;
      nv = iges ? 6 * nv0 - 5 : 2 * nv0 - 1;
      if (mu > 1.0) nu = std::max<hxint>(2 * static_cast<hxint>(std::floor(static_cast<double>(nu) / (2.0 * mu))) + 1, 3);
      if (mv > 1.0) nv = std::max<hxint>(2 * static_cast<hxint>(std::floor(static_cast<double>(nv) / (2.0 * mv))) + 1, 3);
    }
    const double minu = 2e-5 * (umax - umin), minv = 2e-5 * (vmax - vmin);
    if (!fits(nu, nv, cap)) return igesgridroom;
    Sampler s(mode, surface, eval, d, Grid{w, nu, nv}, cap);
    Grid& g = s.g;
    // The initial lines of one direction: main values, and between them
    // the fractions of the interval their spacing asks for.
    const auto place = [&](hxint n, double lo, double hi, auto val) {
      const double h = (hi - lo) / static_cast<double>(n - 1);
      const hxint step = iges && (n - 1) % 6 == 0 ? 6 : iges && (n - 1) % 3 == 0 ? 3 : 2;
      for (hxint k = 0; k < n; k += step) {
        const double p = lo + static_cast<double>(k) * h;
        val(k + 1) = p;
        if (k + step >= n) break;
        const double q = lo + static_cast<double>(k + step) * h;
        const double pa = (1.0 - a) * p + a * q, pb = a * p + (1.0 - a) * q;
        if (step == 6) {
          val(k + 2) = 0.5 * (p + pa), val(k + 3) = pa, val(k + 4) = 0.5 * (pa + pb);
          val(k + 5) = pb, val(k + 6) = 0.5 * (pb + q);
        } else if (step == 3) {
          val(k + 2) = pa, val(k + 3) = pb;
        } else {
          val(k + 2) = 0.5 * (p + q);
        }
      }
      if ((n - 1) % step != 0) val(n) = hi;  // an even count: the last line at the end
    };
    place(nu, umin, umax, [&](hxint i) -> double& { return g.u(i); });
    place(nv, vmin, vmax, [&](hxint j) -> double& { return g.v(j); });
    for (hxint i = 1; i <= nu; ++i)
      for (hxint j = 1; j <= nv; ++j) g.set(i, j, {});
    for (hxint i = 1; i <= nu; ++i) s.uline(i);
    for (hxint i = 1; i <= nu; ++i) g.setfu(i, i % 2 == 1 ? linekept : linerefine);
    for (hxint j = 1; j <= nv; ++j) g.setfv(j, j % 2 == 1 ? linekept : linerefine);

    // Refinement.
    hxint cu = 1, cv = 1, aspects = 0;
    for (;;) {
      double diag = norm(s.hi - s.lo);
      if (diag == 0.0) diag = 1.0;
      if (cv > 0) {
        hxint k = 0;
        for (hxint j = 2; j < g.nv; ++j) k += g.fv(j) == linerefine ? 1 : 0;
        cv = 0;
        if (k > 0) {
          if (!s.growv(g.nv + 2 * k, false)) return igesgridroom;
          Sampler::advance(
              g.nv, [&](hxint j) { return g.fv(j); }, [&](hxint j, hxint f) { g.setfv(j, f); }, linenew);
          for (hxint j = 1; j <= g.nv; ++j)
            if (g.fv(j) == linenew) s.vline(j);
          for (hxint j = 2; j < g.nv; ++j) {
            if (g.fv(j) != linenew) continue;
            double dev = 0.0, chord = 0.0;
            for (hxint i = 1; i <= g.nu; ++i) {
              dev = std::max(dev, linedev(g.p(i, j), g.p(i, j - 1), g.p(i, j + 1)));
              if (edge > 0.0 && g.fu(i) != linedropped) chord = std::max(chord, dist2(g.p(i, j - 1), g.p(i, j + 1)));
            }
            hxint f = linedropped;
            if (!(g.v(j + 1) - g.v(j - 1) <= minv) && (dev > tol * mv * diag || (edge > 0.0 && chord > edge * edge)))
              f = linerefine;
            g.setfv(j, f);
            cv += f == linerefine ? 1 : 0;
          }
        }
      }
      if (cu > 0) {
        hxint k = 0;
        for (hxint i = 2; i < g.nu; ++i) k += g.fu(i) == linerefine ? 1 : 0;
        cu = 0;
        if (k > 0) {
          if (!s.growu(g.nu + 2 * k, false)) return igesgridroom;
          Sampler::advance(
              g.nu, [&](hxint i) { return g.fu(i); }, [&](hxint i, hxint f) { g.setfu(i, f); }, linenew);
          for (hxint i = 1; i <= g.nu; ++i)
            if (g.fu(i) == linenew) s.uline(i);
          for (hxint i = 2; i < g.nu; ++i) {
            if (g.fu(i) != linenew) continue;
            double dev = 0.0, chord = 0.0;
            for (hxint j = 1; j <= g.nv; ++j) {
              dev = std::max(dev, linedev(g.p(i, j), g.p(i - 1, j), g.p(i + 1, j)));
              if (edge > 0.0 && g.fv(j) != linedropped) chord = std::max(chord, dist2(g.p(i - 1, j), g.p(i + 1, j)));
            }
            hxint f = linedropped;
            if (!(g.u(i + 1) - g.u(i - 1) <= minu) && (dev > tol * mu * diag || (edge > 0.0 && chord > edge * edge)))
              f = linerefine;
            g.setfu(i, f);
            cu += f == linerefine ? 1 : 0;
          }
        }
      }
      if (aspect > 0.0 && aspects < aspectcap) {
        // A dropped line comes back where the cells beside it are too long
        // across it for their width.
        bool anyv = false, anyu = false;
        for (hxint j = 2; j < g.nv; ++j) {
          if (g.fv(j) != linedropped) continue;
          double rmin = 1e20;
          for (hxint i = 2; i < g.nu; ++i) {
            if (g.fu(i) == linedropped) continue;
            hxint k = i + 1;
            while (k < g.nu && g.fu(k) == linedropped) ++k;
            const double num = dist2(g.p(i, j - 1), g.p(i, j + 1)), den = dist2(g.p(i, j), g.p(k, j));
            if (den > 1e-20 * num) rmin = std::min(rmin, std::sqrt(num / den));
          }
          if (aspect < rmin && rmin < 1e20) g.setfv(j, linemarked), anyv = true;
        }
        for (hxint i = 2; i < g.nu; ++i) {
          if (g.fu(i) != linedropped) continue;
          double rmin = 1e20;
          for (hxint j = 2; j < g.nv; ++j) {
            if (g.fv(j) == linedropped || g.fv(j) == linemarked) continue;
            hxint k = j + 1;
            while (k < g.nv && g.fv(k) == linedropped) ++k;
            const double num = dist2(g.p(i - 1, j), g.p(i + 1, j)), den = dist2(g.p(i, j), g.p(i, k));
            if (den > 1e-20 * num) rmin = std::min(rmin, std::sqrt(num / den));
          }
          if (aspect < rmin && rmin < 1e20) g.setfu(i, linemarked), anyu = true;
        }
        if (anyv && anyu) {
          // Where a marked u line crosses a marked v line, only the line
          // across the longer sides stays marked.
          for (hxint j = 2; j < g.nv; ++j)
            for (hxint i = 2; i < g.nu; ++i) {
              if (g.fv(j) != linemarked || g.fu(i) != linemarked) continue;
              const Vec3 c = g.p(i, j);
              const double du1 = norm(g.p(i - 1, j) - c), du2 = norm(g.p(i + 1, j) - c);
              const double dv1 = norm(g.p(i, j - 1) - c), dv2 = norm(g.p(i, j + 1) - c);
              const double A = std::max({quot(dv1, du1), quot(dv2, du1), quot(dv1, du2), quot(dv2, du2)});
              const double B = std::max({quot(du1, dv1), quot(du2, dv1), quot(du1, dv2), quot(du2, dv2)});
              if (A <= aspect) {
                if (B > aspect) g.setfu(i, linedropped);
              } else if (B > aspect && A < B) {
                g.setfu(i, linedropped);
              } else {
                g.setfv(j, linedropped);
              }
            }
        }
        bool counted = false;
        for (hxint j = 1; j <= g.nv; ++j)
          if (g.fv(j) == linemarked) g.setfv(j, linerefine), ++cv, counted = true;
        for (hxint i = 1; i <= g.nu; ++i)
          if (g.fu(i) == linemarked) g.setfu(i, linerefine), ++cu, counted = true;
        if (counted) ++aspects;
      }
      if (cu + cv == 0) break;
      if ((g.nv + 2 * cv) * (g.nu + 2 * cu) >= pointcap) return igesgridroom;
    }

    // Final subdivision of the cells much longer one way than the other:
    // first across the v lines, then across the u lines. After the last
    // restart allowed it is left out.
    bool restart = false;
    if (!(aspect > 0.0) && restarts < restartcap) {
      for (int dir = 0; dir < 2 && !restart; ++dir) {
        const bool alongv = dir == 0;
        const hxint nl = alongv ? g.nv : g.nu, nc = alongv ? g.nu : g.nv;
        const auto flag = [&](hxint k) { return alongv ? g.fv(k) : g.fu(k); };
        const auto cflag = [&](hxint k) { return alongv ? g.fu(k) : g.fv(k); };
        const auto setflag = [&](hxint k, hxint f) { alongv ? g.setfv(k, f) : g.setfu(k, f); };
        // P(line, cross) of this direction.
        const auto P = [&](hxint l, hxint c) { return alongv ? g.p(c, l) : g.p(l, c); };
        hxint total = 0;
        for (hxint jp = 0, j = 1; j <= nl; ++j) {
          if (!kept(flag(j))) continue;
          if (jp > 0) {
            double rmin = 1e6, rmax = 1.0;
            for (hxint ip = 0, i = 1; i <= nc; ++i) {
              if (!kept(cflag(i))) continue;
              if (ip > 0) {
                const double across = std::min(norm(P(j, ip) - P(jp, ip)), norm(P(j, i) - P(jp, i)));
                const double along = std::max(norm(P(jp, i) - P(jp, ip)), norm(P(j, i) - P(j, ip)));
                if (!(along > 0.001 * across)) {
                  rmin = 0.0;
                } else {
                  const double r = across / along;
                  rmin = std::min(rmin, r), rmax = std::max(rmax, r);
                }
              }
              ip = i;
            }
            if (rmax > 6.0 && rmin * rmax > 1.0) {
              const hxint n = static_cast<hxint>(std::round((std::sqrt(rmin * rmax) - 1.0) / 6.0));
              if (n > 0) {
                setflag(jp, linerefine + n);
                total += n;
              }
            }
          }
          jp = j;
        }
        if (total == 0) continue;
        // n < 167 a line, as a ratio below 1000 gives: the products hold.
        if (nc == 5 && 60 * (nl + 2 * total) > cap) return igesgridroom;
        if (nc > 5 && 12 * nc * (nl + 2 * total) > pointcap) {
          (alongv ? mu : mv) *= 2.0;
          restart = true;
          break;
        }
        if (!(alongv ? s.growv(nl + total, true) : s.growu(nl + total, true))) return igesgridroom;
        const hxint n2 = nl + total;
        Sampler::advance(n2, flag, setflag, linerefine);
        for (hxint k = 1; k <= n2; ++k)
          if (flag(k) == linerefine) alongv ? s.vline(k) : s.uline(k);
      }
    }
    if (restart) {
      if (++restarts >= restartcap) mu = mv = 1.0;
      continue;
    }

    // The kept lines, packed to the start of the block in ascending order:
    // every word goes to a place at or below its own.
    hxint ku = 0, kv = 0;
    for (hxint i = 1; i <= g.nu; ++i) ku += kept(g.fu(i)) ? 1 : 0;
    for (hxint j = 1; j <= g.nv; ++j) kv += kept(g.fv(j)) ? 1 : 0;
    Grid r{w, ku, kv};
    for (hxint i = 1, k = 0; i <= g.nu; ++i)
      if (kept(g.fu(i))) r.u(++k) = g.u(i);
    for (hxint j = 1, k = 0; j <= g.nv; ++j)
      if (kept(g.fv(j))) r.v(++k) = g.v(j);
    for (int c = 0; c < 3; ++c)
      for (hxint i = 1, ki = 0; i <= g.nu; ++i) {
        if (!kept(g.fu(i))) continue;
        ++ki;
        for (hxint j = 1, kj = 0; j <= g.nv; ++j)
          if (kept(g.fv(j))) r.c(c, ki, ++kj) = g.c(c, i, j);
      }
    nu = ku, nv = kv;
    hxint st = igesgridok;
    for (hxint i = 1; i < ku; ++i)
      if (!(r.u(i) < r.u(i + 1))) st = igesgridorder;
    for (hxint j = 1; j < kv; ++j)
      if (!(r.v(j) < r.v(j + 1))) st = igesgridorder;
    return st;
  }
}

}  // namespace hx
