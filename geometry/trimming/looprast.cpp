// Trimming loops rasterised onto a parameter grid: see looprast.h.
#include "geometry/trimming/looprast.h"

#include <algorithm>
#include <cmath>

#include "part/bitfield.h"

namespace hx {

namespace {

// Walks a closed loop from cell to cell over a padded grid, marking the corners of each cell
// entered and recording every horizontal grid line crossed, then fills whole rows from those
// crossings. looprast first has loopsnap clamp the points and shift those on a vertical break. A
// cell is named by its upper right node (O, P) and spans columns O - 1 to O and lines P - 1 to P.
// Marks are only set, never cleared, so several loops can share one mark array.
struct Grid {
  std::vector<double>& X;
  std::vector<double>& Y;
  hxint nx, ny;
  double& y(hxint j) { return Y[static_cast<std::size_t>((nx + 2) * j + 1)]; }  // Y(1, j)
  double& xrow(hxint i) { return X[static_cast<std::size_t>(nx + 2 + i)]; }     // X(i, 1)
};

// X(i, 1) and Y(1, j) of a const grid.
double gx(const std::vector<double>& X, hxint nx, hxint i) { return X[static_cast<std::size_t>(nx + 2 + i)]; }
double gy(const std::vector<double>& Y, hxint nx, hxint j) { return Y[static_cast<std::size_t>((nx + 2) * j + 1)]; }

}  // namespace

void loopsnap(double* pts, hxint ld, hxint n, hxint nx, hxint ny, const std::vector<double>& X,
              const std::vector<double>& Y) {
  auto U = [&](hxint k) -> double& { return pts[k - 1]; };
  auto V = [&](hxint k) -> double& { return pts[ld + k - 1]; };
  for (hxint k = 1; k <= n; ++k) {
    U(k) = std::min(gx(X, nx, nx), std::max(gx(X, nx, 1), U(k)));
    V(k) = std::min(gy(Y, nx, ny), std::max(gy(Y, nx, 1), V(k)));
  }
  auto len = [&](hxint a, hxint b) { return std::hypot(U(b) - U(a), V(b) - V(a)); };
  double shortest = bigreal;
  for (hxint k = 1; k < n; ++k) shortest = std::min(shortest, len(k, k + 1));
  // Keeps the shift well below the shortest segment; a loop with a repeated point has shortest 0
  // and gets the tiny constant instead.
  const double tola = shortest > 0.0 && shortest < bigreal ? 0.1 * shortest : 3.16e-18;
  double g = bigreal;
  auto node = [&](const std::vector<double>& A, hxint i, hxint j) { return A[static_cast<std::size_t>((nx + 2) * j + i)]; };
  for (hxint j = 1; j <= ny - 1; ++j)
    for (hxint i = 1; i <= nx - 1; ++i) {
      g = std::min(g, std::hypot(node(X, i + 1, j) - node(X, i, j), node(Y, i + 1, j) - node(Y, i, j)));
      g = std::min(g, std::hypot(node(X, i, j + 1) - node(X, i, j), node(Y, i, j + 1) - node(Y, i, j)));
    }
  const double tol = std::min(1e-7 * g, tola);
  std::vector<double> brk(static_cast<std::size_t>(nx));
  for (hxint i = 1; i <= nx; ++i) brk[static_cast<std::size_t>(i - 1)] = gx(X, nx, i);
  for (hxint k = 1; k < n; ++k) {
    // The first break within tol; the breaks lie farther apart than 2 tol.
    const auto p = static_cast<hxint>(std::lower_bound(brk.begin(), brk.end(), U(k) - tol) - brk.begin()) + 1;
    if (p > nx || std::abs(U(k) - gx(X, nx, p)) > tol) continue;
    const hxint i = p;
    const double ln = len(k, k + 1);
    double d = ln > 0.0 ? std::min(0.5 * ln, tol) : 0.0;
    // s1 and s2 are the u parts of a step of at most tol along the next and the previous segment,
    // and the larger decides the side. If the next segment runs straight up and the previous one
    // came from the left, s1 = 0 and s2 > 0 give at - d: the point stays on the side it came from.
    const double s1 = ln > 0.0 ? d / ln * (U(k + 1) - U(k)) : 0.0;
    double s2 = 0.0;
    const double lp = k >= 2 ? len(k - 1, k) : 0.0;
    if (k >= 2 && lp > 0.0) {
      const double d2 = std::min(0.05 * lp, tol);
      d = std::max(d, d2);
      s2 = d2 / lp * (U(k) - U(k - 1));
    } else {
      d = std::max(d, 0.0);
    }
    const double at = gx(X, nx, i);
    // Points on the first and last break move inward, so that they stay within the grid.
    if (i == 1)
      U(k) = at + d;
    else if (i == nx)
      U(k) = at - d;
    else if (std::abs(s2) < std::abs(s1))
      U(k) = s1 >= 0.0 ? at + d : at - d;
    else
      U(k) = s2 >= 0.0 ? at - d : at + d;
  }
  // The loop above stops before point n, so the closing point must be copied from the possibly
  // shifted first one.
  U(n) = U(1);
  V(n) = V(1);
}

// Any status but rastdone leaves the marks set so far, with no row filled, and the points snapped.
// recs is appended to, not cleared: entries already there count toward cap and enter the fill.
hxint looprast(hxint flag, std::vector<double>& X, std::vector<double>& Y, hxint nx, hxint ny, double* pts,
               hxint ld, hxint n, std::int64_t* marks, std::vector<std::array<hxint, 2>>& recs, hxint cap) {
  loopsnap(pts, ld, n, nx, ny, X, Y);
  Grid G{X, Y, nx, ny};
  // The grid range widened a little for the walk, restored on every return.
  const double keep[4] = {G.xrow(1), G.xrow(nx), G.y(1), G.y(ny)};
  struct Restore {
    Grid& g;
    const double* k;
    ~Restore() { g.xrow(1) = k[0], g.xrow(g.nx) = k[1], g.y(1) = k[2], g.y(g.ny) = k[3]; }
  } restore{G, keep};
  // Cells are half open, so a point clamped onto the last v break would fall outside the last
  // inner cell. With that break at 10 and the padding at 11, the break moves to 10.01 and the
  // point falls inside.
  G.xrow(1) = 0.99 * G.xrow(1) + 0.01 * G.xrow(0);
  G.xrow(nx) = 0.99 * G.xrow(nx) + 0.01 * G.xrow(nx + 1);
  G.y(1) = 0.99 * G.y(1) + 0.01 * G.y(0);
  G.y(ny) = 0.99 * G.y(ny) + 0.01 * G.y(ny + 1);
  auto U = [&](hxint k) { return pts[k - 1]; };
  auto V = [&](hxint k) { return pts[ld + k - 1]; };
  auto Xc = [&](hxint i) { return G.xrow(i); };
  auto Yc = [&](hxint j) { return G.y(j); };
  if (n < 2) return rastdone;
  hxint O = 0, P = 0;
  for (hxint i = 1; i <= nx && O == 0; ++i)
    if (Xc(i) <= U(1) && U(1) < Xc(i + 1)) O = std::min(i + 1, nx);
  for (hxint j = 1; j <= ny && P == 0; ++j)
    if (Yc(j) <= V(1) && V(1) < Yc(j + 1)) P = std::min(j + 1, ny);
  if (O == 0 || P == 0) return rastleft;
  auto mark = [&](hxint i, hxint j) {
    if (i >= 1 && i <= nx && j >= 1 && j <= ny) bfput1(marks, (j - 1) * nx + (i - 1), 1);
  };
  auto record = [&](hxint o, hxint l) {
    if (static_cast<hxint>(recs.size()) >= cap) return false;
    recs.push_back({o, l});
    return true;
  };
  double au = U(1), av = V(1);
  hxint kb = 2;
  // Each move enters a cell nearer the next point; the bound only stops a
  // walk that floating point would keep going.
  const hxint maxmoves = 4 * (n + 2) * (nx + ny + 4);
  hxint moves = 0;
  while (true) {
    mark(O - 1, P - 1), mark(O, P - 1), mark(O - 1, P), mark(O, P);
    bool done = false;
    // Passes over the points inside the current cell; au, av stay the start of the segment being
    // followed, however many cells it spans.
    while (Xc(O - 1) <= U(kb) && U(kb) < Xc(O) && Yc(P - 1) <= V(kb) && V(kb) < Yc(P)) {
      au = U(kb), av = V(kb);
      if (++kb > n) {
        done = true;
        break;
      }
    }
    if (done) break;
    if (++moves > maxmoves) return rastleft;
    const double bu = U(kb), bv = V(kb);
    auto vat = [&](double x) { return bu != au ? av + (bv - av) * (x - au) / (bu - au) : av; };
    enum { right, left, up, down } mv;
    // A segment bound for a diagonal cell leaves by the side it reaches first, found from its v at
    // the vertical side. In the unit cell, going from (0.5, 0.5) to (3, 1.5), v at u = 1 is 0.7,
    // below the top, so the move is right.
    if (bu >= Xc(O)) {
      if (bv >= Yc(P)) mv = vat(Xc(O)) < Yc(P) ? right : up;
      else if (bv >= Yc(P - 1)) mv = right;
      else mv = vat(Xc(O)) >= Yc(P - 1) ? right : down;
    } else if (bu < Xc(O - 1)) {
      if (bv >= Yc(P)) mv = vat(Xc(O - 1)) < Yc(P) ? left : up;
      else if (bv >= Yc(P - 1)) mv = left;
      else mv = vat(Xc(O - 1)) >= Yc(P - 1) ? left : down;
    } else {
      mv = bv >= Yc(P) ? up : down;
    }
    switch (mv) {
      case right:
        if (O >= nx + 1) return rastleft;
        ++O;
        break;
      case left:
        if (O <= 1) return rastleft;
        --O;
        break;
      case up:
        if (P > ny) return rastleft;
        if (!record(O, P)) return rastfull;
        ++P;
        break;
      case down:
        if (P <= 1) return rastleft;
        // Going down crosses the cell's lower line, so P drops before the record is made; going
        // up, the record comes first. Both ways the record names the line crossed.
        --P;
        if (!record(O, P)) return rastfull;
        break;
    }
  }
  // Closing: the records must pair up on every line the loop spans.
  const hxint c = static_cast<hxint>(recs.size());
  const double vl = V(n);
  if (c > 0) {
    const hxint l1 = recs.front()[1];
    if (c == 1 || std::abs(recs.back()[1] - l1) > 1) {
      if (vl <= Yc(P - 1)) {
        if (!record(O, P - 1)) return rastfull;
      } else if (vl > Yc(P)) {
        if (!record(O, P)) return rastfull;
      }
    }
    const hxint lp = recs.back()[1];
    if (std::abs(lp - l1) > 1)
      if (!record(O, lp == P ? (l1 + lp) / 2 : P)) return rastfull;
  }
  // The fill, line by line: the records sorted by line, then column.
  std::vector<std::array<hxint, 2>> byline(recs);
  std::sort(byline.begin(), byline.end(), [](const auto& a, const auto& b) {
    return a[1] != b[1] ? a[1] < b[1] : a[0] < b[0];
  });
  std::vector<hxint> cols;
  std::size_t r = 0;
  for (hxint l = 1; l <= ny; ++l) {
    while (r < byline.size() && byline[r][1] < l) ++r;
    cols.clear();
    // With nx = 10 and crossings at 3 and 7, flag 1 marks nodes 3 to 6. Flag 0 adds 0 and 11, so
    // the pairs (0, 3) and (7, 11) mark 1, 2 and 7 to 10; a line without crossings is marked
    // whole.
    if (flag == 0) cols.push_back(0), cols.push_back(nx + 1);
    for (; r < byline.size() && byline[r][1] == l; ++r) cols.push_back(byline[r][0]);
    std::sort(cols.begin(), cols.end());
    // A last column without a partner fills nothing.
    for (std::size_t m = 0; m + 1 < cols.size(); m += 2)
      for (hxint k = std::max<hxint>(cols[m], 1); k <= std::min(cols[m + 1] - 1, nx); ++k) mark(k, l);
  }
  return rastdone;
}

}  // namespace hx
