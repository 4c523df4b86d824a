// The trimming tolerance of a cut surface: see trimdist.h.
#include "quadmesh/cut/trimdist.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>

#include "quadmesh/psurf/qmeval.h"

namespace hx {

namespace {

// The search walks the chords of a closed path and measures sample points against the flagged
// surfaces. A chord is sampled level by level until a level finds nothing farther than the earlier
// ones did, or the levels run out. Squared distances are compared throughout, and the root is
// taken once at the end.
constexpr std::array<double, 2> lv0 = {0.0, 1.0}, lv1 = {0.211325, 0.788675};
constexpr std::array<double, 3> lv2 = {0.112705, 0.5, 0.887295};
constexpr std::array<double, 4> lv3 = {0.069435, 0.33001, 0.66999, 0.930565};
constexpr std::array<double, 4> lv4 = {0.04691, 0.230765, 0.769235, 0.95309};
constexpr std::array<double, 6> lv5 = {0.03377, 0.1694, 0.3806905, 0.6193095, 0.8306, 0.96623};

std::span<const double> level(int l) {
  switch (l) {
    case 0: return lv0;
    case 1: return lv1;
    case 2: return lv2;
    case 3: return lv3;
    case 4: return lv4;
    default: return lv5;
  }
}

}  // namespace

double qmtrimdist(const Qmpsurflist& list, const Cutpt* first, hxint srfnum, double tol) {
  double D = 0.0;
  hxint nearest = -1;  // carried from sample to sample, once per call
  for (const Cutpt* pc = first; pc != nullptr; pc = pc->next) {
    const Cutpt* pn = pc->next != nullptr ? pc->next : first;
    double prev = -2.0, cur = -2.0;
    int l = -1;
    do {
      ++l;
      // With prev at -2 and cur reset to -1, level 0 always passes the loop test, so level 1 runs
      // even when neither chord end counted; if level 1 counts nothing either, -1 > -1 stops the
      // chord.
      if (prev < cur) prev = cur;
      cur = -1.0;
      for (const double s : level(l)) {
        const Vec3 x = s * pn->p + (1.0 - s) * pc->p;
        double best = 1e30;
        for (const Qmpsurf& r : list) {
          if (r.cutflag != 1) continue;
          const Qmfoot f = qmevalsrf(r, x, tol);
          if (f.elem < 0) continue;
          const double d = norm2(x - f.p);
          if (d < best) best = d, nearest = r.id;
        }
        if (best > cur && nearest == srfnum) cur = best;
      }
    } while (cur > prev && l < trimlevels - 1);
    D = std::max({D, prev, cur});
  }
  return D > 0.0 ? std::sqrt(D) : 0.0;
}

}  // namespace hx
