// Segment scanning: see segscan.h.
#include "graphics/hiddenline/segscan.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "graphics/hiddenline/visraster.h"

namespace hx::hl {

namespace {

// int(1 + v): the column right after the cell of v.
hxint cellafter(double v) { return rastercell(v) + 1; }

// Sets only what its case needs: a flat segment leaves c, and also hinv when dY is almost 0; case
// 3 leaves m, case 4 leaves m and c. From (0,1) to (4,3) the result is case 2 with m = 0.5, mi = 2
// and c = 1.
void slopecommon(bool flat, double X1, double Y1, double X2, double Y2, double& mi, double& hinv,
                 hxint& kase, double& m, double& c) {
  const double dX = X2 - X1, dY = Y2 - Y1;
  if (flat) {
    kase = 1;
    if (std::fabs(dY) > smallreal) hinv = 1.0 / dY;
    m = smallreal * std::fabs(dY) >= std::fabs(dX) ? 0.0 : dY / dX;
    // A segment without any extent also comes here and gets +bigreal.
    if (smallreal * std::fabs(dX) >= std::fabs(dY))
      mi = dX < 0.0 ? -bigreal : bigreal;
    else
      mi = dX / dY;
    return;
  }
  // Not a division by zero: both callers treat |dY| <= smallreal as flat.
  hinv = 1.0 / dY;
  if (std::fabs(dX) > std::fabs(dY)) {
    kase = 2;
    m = dY / dX;
    mi = dX / dY;
    c = Y1 - m * X1;
  } else if (std::fabs(dX) >= smallreal * std::fabs(dY)) {
    kase = 3;
    mi = dX / dY;
    c = X1 - mi * Y1;
  } else {
    kase = 4;
    mi = 0.0;
  }
}

}  // namespace

// Finds the first column right of the edge's cells on row j. Row j2 is tested before j1, so an
// edge within one row is passed whole, to i2 + 1.
void segrun1(const Scanrec& s, double X1, double X2, hxint j, hxint& k, double& x) {
  const double dj = static_cast<double>(j);
  if (s.kase == scanymajor) {
    if (j == s.j2) {
      k = s.i2 + 1, x = X2;
    } else if (j == s.j1) {
      k = s.i1 + 1, x = X1;
    } else {
      x = dj * s.mi + s.c;
      k = cellafter(x);
    }
    return;
  }
  if (s.kase != scanxmajor) {
    x = s.c;
    k = cellafter(s.c);
    return;
  }
  if (j == s.j2) {
    k = s.i2 + 1, x = X2;
    return;
  }
  hxint c = 0;
  if (s.m > 0.0) {
    x = std::max(X1, (dj - s.c) * s.mi);
    // The run ends where the line reaches row j + 1: from (0,1) to (4,3), row 2 has x = 2 and k =
    // 4.
    c = std::min(s.i2, rastercell((dj + 1.0 - s.c) * s.mi));
    if (x > static_cast<double>(c)) ++c;
  } else if (j == s.j1) {
    c = s.i1 + 1, x = X1;
  } else {
    x = (dj - s.c) * s.mi;
    c = rastercell(x);
    if (x > static_cast<double>(c)) ++c;
  }
  while (c < s.i2 && s.walkrow(c) == j) ++c;
  k = c;
}

// The counterpart to the left: j1 is tested first, so a one-row edge gives i1 - 1.
void segrun2(const Scanrec& s, double X1, double X2, hxint j, hxint& k, double& x) {
  const double dj = static_cast<double>(j);
  if (s.kase == scanymajor) {
    if (j == s.j2) {
      k = s.i2 - 1, x = X2;
    } else if (j == s.j1) {
      k = s.i1 - 1, x = X1;
    } else {
      x = dj * s.mi + s.c;
      k = cellafter(x) - 2;
    }
    return;
  }
  if (s.kase != scanxmajor) {
    x = s.c;
    k = cellafter(s.c) - 2;
    return;
  }
  if (j == s.j1) {
    k = s.i1 - 1, x = X1;
    return;
  }
  hxint c = 0;
  if (j == s.j2) {
    x = X2, c = s.i2 - 1;
  } else if (s.m < 0.0) {
    x = (dj - s.c) * s.mi;
    // With a falling line the run's left end is at j + 1, while x stays the crossing of j itself.
    c = rastercell((dj + 1.0 - s.c) * s.mi);
  } else {
    x = (dj - s.c) * s.mi;
    c = rastercell(x);
  }
  // For the rows of the edge the walk row changes within its own columns;
  // the bound keeps a row outside the edge from walking on unbounded.
  while (c >= s.i1 && s.walkrow(c) == j) --c;
  k = c;
}

// Ends at rows 3.2 and 3.4 share a raster row and are flat here, but segslopeb gives them a
// sloping case.
void segslope(double X1, double Y1, double X2, double Y2, double& mi, double& hinv, hxint& kase,
              double& m, double& c) {
  const bool flat = rastercell(Y1) == rastercell(Y2) || std::fabs(Y2 - Y1) <= smallreal;
  slopecommon(flat, X1, Y1, X2, Y2, mi, hinv, kase, m, c);
}

void segslopeb(double X1, double Y1, double X2, double Y2, double& mi, double& hinv, hxint& kase,
               double& m, double& c) {
  slopecommon(std::fabs(Y2 - Y1) <= smallreal, X1, Y1, X2, Y2, mi, hinv, kase, m, c);
}

}  // namespace hx::hl
