// The adaptive sampler of a parametric surface: see fnsample.h.
#include "geometry/fnsample.h"

#include <algorithm>
#include <cmath>

#include "input/formeval.h"

namespace hx {

namespace {

// Builds the sample grid of a surface from two independent lists of lines, one per direction. In
// fnsample each round refines both lists, evaluates the whole grid again and marks the new lines
// that are still too coarse, so the marks set in one round steer the next. The flags made by
// refine go with the list it returned and must be used before that list is refined again. After
// the rounds, a separate pass halves the intervals with stretched cells and evaluates once more.
constexpr double gauss1 = 0.2113247654, gauss2 = 0.7886752346;
constexpr std::size_t maxsamples = 10000;

// A direction's lines: their parameters and marks.
struct Lines {
  std::vector<double> t;
  std::vector<char> mark;
};

// The start pattern over [a, b]: 13 lines, the midpoint lines marked.
Lines startlines(double a, double b) {
  // Over [0, 1] the first half gives 0, 0.0528, 0.1057, 0.25, 0.3943, 0.4472. The upper end hi is
  // left out because the next half begins with it, and b is added once after the loop.
  Lines l;
  for (int m = 0; m < 2; ++m) {
    const double lo = a + 0.5 * m * (b - a), hi = a + 0.5 * (m + 1) * (b - a);
    const double g1 = lo + gauss1 * (hi - lo), g2 = lo + gauss2 * (hi - lo);
    const double pts[6] = {lo, 0.5 * (lo + g1), g1, 0.5 * (g1 + g2), g2, 0.5 * (g2 + hi)};
    const char mk[6] = {0, 1, 0, 1, 0, 1};
    for (int k = 0; k < 6; ++k) {
      l.t.push_back(pts[k]);
      l.mark.push_back(mk[k]);
    }
  }
  l.t.push_back(b);
  l.mark.push_back(0);
  return l;
}

// Every marked line gets a new line halfway on each side; the new lines
// are flagged in fresh (the old marks cleared).
Lines refine(const Lines& l, std::vector<char>& fresh) {
  Lines out;
  fresh.clear();
  const std::size_t n = l.t.size();
  for (std::size_t k = 0; k < n; ++k) {
    // A gap is halved when either of its two lines is marked, and gets one new line even when both
    // are. The start marks alternate, so the first round halves all 12 gaps and makes 25 lines
    // from 13.
    const bool before = k > 0 && l.mark[k] != 0;
    const bool afterprev = k > 0 && l.mark[k - 1] != 0;
    if (k > 0 && (before || afterprev)) {
      out.t.push_back(0.5 * (l.t[k - 1] + l.t[k]));
      fresh.push_back(1);
    }
    out.t.push_back(l.t[k]);
    fresh.push_back(0);
  }
  out.mark.assign(out.t.size(), 0);
  return out;
}

struct Grid {
  std::vector<double> x, y, z;  // v fast
};

// Both directions may have gained lines, which changes the stride nv, so no sample of an earlier
// grid is carried over.
Grid evaluate(const Exprcode fx[3], const Lines& lu, const Lines& lv) {
  Grid g;
  const std::size_t nu = lu.t.size(), nv = lv.t.size();
  g.x.resize(nu * nv);
  g.y.resize(nu * nv);
  g.z.resize(nu * nv);
  std::vector<double>* out[3] = {&g.x, &g.y, &g.z};
  for (std::size_t i = 0; i < nu; ++i)
    for (std::size_t j = 0; j < nv; ++j)
      for (int c = 0; c < 3; ++c) {
        double r = 0.0;
        exprevalvec(lu.t[i], lv.t[j], fx[c].ops, fx[c].consts, fx[c].nops, r);
        (*out[c])[j + nv * i] = r;
      }
  return g;
}

// The grid must not be empty, since the extremes are dereferenced. If the samples all coincide the
// diagonal is 0, and so is the limit; the deviations are then 0 too and nothing gets marked.
double diagonal(const Grid& g) {
  double d2 = 0.0;
  const std::vector<double>* c[3] = {&g.x, &g.y, &g.z};
  for (const auto* v : c) {
    const auto [lo, hi] = std::minmax_element(v->begin(), v->end());
    d2 += (*hi - *lo) * (*hi - *lo);
  }
  return std::sqrt(d2);
}

// Marks the fresh lines of one direction whose samples deviate; along u
// (alongu) the lines are rows of constant iu.
void markdeviating(const Grid& g, Lines& l, const std::vector<char>& fresh, std::size_t nu,
                   std::size_t nv, bool alongu, double limit) {
  const std::size_t n = l.t.size(), m = alongu ? nv : nu;
  // Turns a line number and a position along that line into a sample index, so that one loop
  // serves both directions.
  auto at = [&](std::size_t line, std::size_t k) { return alongu ? k + nv * line : line + nv * k; };
  for (std::size_t q = 1; q + 1 < n; ++q) {
    // A new line lies between two old ones, halfway in the parameter, so the mean of its
    // neighbours is what a linear surface would give. For z = u * u on [0, 1] the middle sample is
    // 0.25 against a mean of 0.5.
    if (fresh[q] == 0) continue;
    for (std::size_t k = 0; k < m; ++k) {
      const std::size_t a = at(q - 1, k), b = at(q, k), c = at(q + 1, k);
      const double dx = g.x[b] - 0.5 * (g.x[a] + g.x[c]);
      const double dy = g.y[b] - 0.5 * (g.y[a] + g.y[c]);
      const double dz = g.z[b] - 0.5 * (g.z[a] + g.z[c]);
      if (std::sqrt(dx * dx + dy * dy + dz * dz) > limit) {
        l.mark[q] = 1;
        break;
      }
    }
  }
}

double side(const Grid& g, std::size_t a, std::size_t b) {
  const double dx = g.x[a] - g.x[b], dy = g.y[a] - g.y[b], dz = g.z[a] - g.z[b];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

Fnsamples fnsample(const Exprcode fx[3], double umin, double umax, double vmin, double vmax,
                   double tol) {
  Lines lu = startlines(umin, umax), lv = startlines(vmin, vmax);
  std::vector<char> freshu, freshv;
  Grid g;
  for (;;) {
    const bool anyu = std::find(lu.mark.begin(), lu.mark.end(), 1) != lu.mark.end();
    const bool anyv = std::find(lv.mark.begin(), lv.mark.end(), 1) != lv.mark.end();
    // The size is tested before refining, so the result can exceed the limit: 99 by 99 lines (9801
    // samples) can still grow to 197 by 197.
    if ((!anyu && !anyv) || lu.t.size() * lv.t.size() >= maxsamples) break;
    // A direction without marks passes through unchanged with no line flagged as new. Both lists
    // are refined before the grid is evaluated, since the limit and both marking calls need the
    // same grid.
    lu = refine(lu, freshu);
    lv = refine(lv, freshv);
    g = evaluate(fx, lu, lv);
    const double limit = tol * diagonal(g);
    markdeviating(g, lu, freshu, lu.t.size(), lv.t.size(), true, limit);
    markdeviating(g, lv, freshv, lu.t.size(), lv.t.size(), false, limit);
  }
  // The stretched cells: an interval whose cells are more than 6 times
  // longer across it than along the other direction is split.
  if (g.x.empty()) g = evaluate(fx, lu, lv);
  const std::size_t nu = lu.t.size(), nv = lv.t.size();
  std::vector<char> splitu(nu, 0), splitv(nv, 0);
  for (std::size_t i = 0; i + 1 < nu; ++i)
    for (std::size_t j = 0; j + 1 < nv; ++j) {
      // A cell is judged by the two sides that meet at its lower corner, and one stretched cell is
      // enough to split its whole interval. With a ratio of 20 the single halving leaves about 10.
      const double su = side(g, j + nv * i, j + nv * (i + 1));
      const double sv = side(g, j + nv * i, j + 1 + nv * i);
      if (su > 6.0 * sv) splitu[i] = 1;
      if (sv > 6.0 * su) splitv[j] = 1;
    }
  auto split = [](const Lines& l, const std::vector<char>& s) {
    Lines out;
    for (std::size_t k = 0; k < l.t.size(); ++k) {
      out.t.push_back(l.t[k]);
      if (k + 1 < l.t.size() && s[k] != 0) out.t.push_back(0.5 * (l.t[k] + l.t[k + 1]));
    }
    out.mark.assign(out.t.size(), 0);
    return out;
  };
  if (std::find(splitu.begin(), splitu.end(), 1) != splitu.end() ||
      std::find(splitv.begin(), splitv.end(), 1) != splitv.end()) {
    lu = split(lu, splitu);
    lv = split(lv, splitv);
    g = evaluate(fx, lu, lv);
  }
  Fnsamples out;
  out.u = lu.t;
  out.v = lv.t;
  out.x = std::move(g.x);
  out.y = std::move(g.y);
  out.z = std::move(g.z);
  return out;
}

}  // namespace hx
