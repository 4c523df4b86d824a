// The part-phase quality display: see qualdisp.h.
#include "partphase/pictures/qualdisp.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/settings.h"
#include "core/textfmt.h"
#include "graphics/devices/picout.h"
#include "graphics/display/qualstate.h"
#include "input/message.h"
#include "partphase/pictures/qualhooks.h"
#include "partphase/pictures/qualwalk.h"

namespace hx {

namespace {

// Turns the values of one measure kind into printed statistics, a histogram and a picture.
// qualstats calls the given walk twice: the first pass finds the range, the sum and the warnings,
// and only then are the bin limits known for the second. pqualdisp supplies the part phase's walk,
// and qualstore passes a result on to the settings. The running extremes start at plus and minus
// this constant, so a minimum still above the maximum means that nothing was measured.
constexpr double big = 3.16e18;

std::string efield(double v) { return fmtpe(v, 13, 6); }

}  // namespace

Qualresult qualstats(hxint type, Qualphase phase, const Qualpasses& walk) {
  Qualresult r;
  double lo = big, hi = -big, sum = 0.0;
  hxint count = 0, degenerate = 0, negative = 0;
  qualhistclear();
  walk([&](const Qualelem& e) {
    if (e.degenerate) {
      ++degenerate;
      return;
    }
    if (e.negative) ++negative;
    for (hxint k = 0; k < e.nvals; ++k) {
      const Qualval& q = e.vals[k];
      // The role decides what a value counts for: minonly and maxonly values each move one end of
      // the range yet both enter the mean and the bins, while rangeonly values move the range
      // alone.
      if (q.role != Qualrole::maxonly) lo = std::min(lo, q.v);
      if (q.role != Qualrole::minonly) hi = std::max(hi, q.v);
      if (q.role == Qualrole::rangeonly) continue;
      sum += q.v;
      ++count;
    }
  });
  if (negative >= 1) {
    const bool merged = phase == Qualphase::merge;
    if (type == 1 || type == 2)
      putmsgtext(" warning -" + fmti(negative, 8) +
                 (merged ? " elements have some negative subvolumes" : " elements have some negative volume"));
    if (type == 3 || (merged && type == 16))
      putmsgtext(" warning -" + fmti(negative, 8) + " elements have a negative Jacobian");
    if (type == 6)
      putmsgtext(" warning - there are " + fmti(negative, 8) + " elements with non-positive volumes");
  }
  if (lo > hi) {
    putmsgtext(" warning - no elements to measure");
    return r;
  }
  // A degenerate element shows only in the printed minimum, as -1e10; the stored minimum and the
  // graph keep the smallest value measured.
  putmsgtext(" measure ranges from " + efield(degenerate >= 1 ? -1e10 : lo) + " to " + efield(hi));
  r.min = lo;
  r.max = hi;

  // The graph's range.
  double m = lo, M = hi;
  const double d = M - m;
  // A range of zero width is widened in each branch below, so R cannot become 0 as a divisor. For
  // 1000 to 1001, 2.001 >= 1 makes the range narrow, and a share of 0.1 adds 100.1 at each end.
  const bool narrow = (std::fabs(m) + std::fabs(M)) * 0.001 >= d;
  if (phase == Qualphase::merge) {
    // The angle measures span at least 5 degrees; a narrow range of the
    // others widens by a share of its size (half that share for the
    // Jacobians and the shortest edge).
    if (type == 4 || type == 15) {
      if (d < 5.0) {
        m -= (5.0 - d) / 2.0;
        M += (5.0 - d) / 2.0;
      }
    } else if (narrow) {
      const double f = type == 3 || type == 5 || type == 16 ? 0.05 : 0.1;
      m -= f * std::max({1.0, std::fabs(m), std::fabs(M)});
      M += f * std::max({1.0, std::fabs(m), std::fabs(M)});
    }
  } else if (type == 3 || type == 16) {
    if (d < 0.02) {
      m -= (0.05 - d) / 2.0;
      M += (0.05 - d) / 2.0;
    }
  } else if (type == 4) {
    if (d < 5.0) {
      m -= (5.0 - d) / 2.0;
      M += (5.0 - d) / 2.0;
    }
  } else if (narrow) {
    const double f = type == 5 ? 0.05 : 0.1;
    m -= f * std::max({1.0, std::fabs(m), std::fabs(M)});
    M += f * std::max({1.0, std::fabs(m), std::fabs(M)});
  }
  const double margin = (M - m) * 0.025;
  const double glo = m - margin, ghi = M + margin, R = ghi - glo;
  r.mean = count >= 2 ? sum / static_cast<double>(count) : sum;

  // The second pass: the deviations and the bins.
  double squares = 0.0;
  walk([&](const Qualelem& e) {
    if (e.degenerate) return;
    for (hxint k = 0; k < e.nvals; ++k) {
      const Qualval& q = e.vals[k];
      if (q.role == Qualrole::rangeonly) continue;
      squares += (q.v - r.mean) * (q.v - r.mean);
      // Bins count from 1. For values from 0 to 100, glo is -2.5 and R is 105, so 50 falls in bin
      // 52.5 * 300 / 105 + 1 = 151.
      const double b = std::trunc((q.v - glo) * 300.0 / R + 1.0);
      qualhistcount(type, static_cast<hxint>(std::clamp(b, 1.0, 300.0)));
    }
  });
  const double quotient = count >= 2 ? squares / static_cast<double>(count) : squares;
  // Values apart by no more than their kernels' rounding are equal: what
  // the squares hold then is that rounding, not a spread.
  const bool equal = hi - lo <= 64.0 * std::numeric_limits<double>::epsilon() * std::max(std::fabs(lo), std::fabs(hi));
  r.sd = quotient > 0.0 && !equal ? std::sqrt(quotient) : 0.0;
  putmsgtext(" mean " + efield(r.mean) + ", standard deviation " + efield(r.sd));

  // The count axis and the stored corners.
  double cmin = big, cmax = -big;
  if (type >= 1 && type <= qualkinds)
    for (double c : qualhist.bins[type - 1]) {
      cmin = std::min(cmin, c);
      cmax = std::max(cmax, c);
    }
  double c = cmax - cmin;
  // With equal counts in all bins the two corners would otherwise coincide.
  if (c == 0.0) c = 1.0;
  const double lower[2] = {glo, cmin - 0.025 * c}, upper[2] = {ghi, cmax + 0.025 * c};
  qualhistmade(type, lower, upper);
  // The histogram is stored before this test, so it is there with pictures off too.
  if (parmget(parm::noplot) != 0) return r;
  picopen();
  qualkernels.histlabels();
  picclose();
  return r;
}

void qualstore(const Qualresult& r) {
  parmsetr(parm::mean, r.mean);
  parmsetr(parm::standev, r.sd);
  parmsetr(parm::minmea, r.min);
  parmsetr(parm::maxmea, r.max);
}

Qualresult pqualdisp(hxint type) {
  return qualstats(type, Qualphase::part, [type](const Qualvisit& visit) { qualwalk(type, visit); });
}

}  // namespace hx
