// The entry checks of the face transitions: see trfgwindow.h.
#include "transition/facegen/trfgwindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "input/message.h"

namespace hx {

namespace {

// Gives s back unchanged, so a caller can warn and return in one expression. Number 42 is printed
// with four blanks before it.
Trstatus warned(Trstatus s, hxint trnum) {
  std::string n = std::to_string(trnum);
  if (n.size() < 6) n.insert(0, 6 - n.size(), ' ');
  putmsgtext(" warning - illegal ratio of elements in transition " + n);
  return s;
}

// One direction of ratio r: the wrong quotient, or an inexact count.
Trstatus direction(hxint nf, hxint nk, hxint r) {
  // The test of nk comes first because nk = 1 would divide by zero. The quotient truncates, so a
  // small surplus passes here and is caught below: with r = 3 and nk = 4, nf = 10 is done, 11 is
  // inexact (10 / 3 = 3, but 10 is not 9) and 13 is the wrong ratio.
  if (nk < 2 || (nf - 1) / (nk - 1) != r) return Trstatus::wrongratio;
  if (nf - 1 != r * (nk - 1)) return Trstatus::inexact;
  return Trstatus::done;
}

// A direction of ratio 2, whose coarse count must be odd.
Trstatus twofold(hxint nf, hxint nk) {
  // An even nk is refused even when the ratio is exact: nk = 4, nf = 7 gives 6 / 3 = 2 and is
  // still the wrong ratio.
  if (nk < 2 || (nf - 1) / (nk - 1) != 2 || nk % 2 == 0) return Trstatus::wrongratio;
  if (nf - 1 != 2 * (nk - 1)) return Trstatus::inexact;
  return Trstatus::done;
}

// A direction of ratio 3 over whole quadratic elements: the coarse count
// odd.
Trstatus oddthree(hxint nf, hxint nk) { return nk % 2 == 0 ? Trstatus::wrongratio : direction(nf, nk, 3); }

// A direction of ratio r of a quadratic face of whole cells.
Trstatus quadratic(hxint nf, hxint nk, hxint r) {
  const Trstatus s = direction(nf, nk, r);
  // Runs only on an exact count, so an inexact one keeps its status whatever nk is; oddthree tests
  // nk first, so nk = 4, nf = 11 is inexact here but the wrong ratio there. For r = 2, nk = 5
  // passes (4 % 4 = 0) and nk = 7 fails (6 % 4 = 2).
  if (s == Trstatus::done && (nk - 1) % (r == 2 ? 4 : 2) != 0) return Trstatus::wrongratio;
  return s;
}

// Two directions in turn, the second only when the first passes.
Trstatus both(Trstatus first, hxint nf, hxint nk, hxint r, hxint trnum) {
  // The caller has already judged the first direction, so its status wins and at most one warning
  // is printed.
  const Trstatus s = first == Trstatus::done ? quadratic(nf, nk, r) : first;
  return s == Trstatus::done ? s : warned(s, trnum);
}

}  // namespace

Trstatus trratiowarn(Trstatus s, hxint trnum) { return warned(s, trnum); }

Trstatus trratio4a(hxint nf1, hxint nf2, hxint nk1, hxint nk2, hxint trnum) {
  return both(quadratic(nf1, nk1, 3), nf2, nk2, 3, trnum);
}

Trstatus trratio4b(hxint nf1, hxint nf2, hxint nk1, hxint nk2, hxint trnum) {
  return both(quadratic(nf1, nk1, 3), nf2, nk2, 2, trnum);
}

Trstatus trratio4c(hxint nf1, hxint nf2, hxint nk1, hxint nk2, hxint trnum) {
  return both(quadratic(nf2, nk2, 3), nf1, nk1, 2, trnum);
}

Trstatus trratio3a(hxint nf1, hxint nf2, hxint nk1, hxint nk2, hxint trnum) {
  Trstatus s = oddthree(nf1, nk1);
  if (s == Trstatus::done) s = oddthree(nf2, nk2);
  return s == Trstatus::done ? s : warned(s, trnum);
}

Trstatus trratio3b(hxint nf1, hxint nf2, hxint nk1, hxint nk2, hxint trnum) {
  Trstatus s = oddthree(nf1, nk1);
  if (s == Trstatus::done) s = twofold(nf2, nk2);
  return s == Trstatus::done ? s : warned(s, trnum);
}

Trstatus trratio1a(hxint nf1, hxint nf2, hxint nk1, hxint nk2, hxint trnum) {
  Trstatus s = direction(nf1, nk1, 3);
  if (s == Trstatus::done) s = direction(nf2, nk2, 3);
  return s == Trstatus::done ? s : warned(s, trnum);
}

Trstatus trratio1b(hxint nf1, hxint nf2, hxint nk1, hxint nk2, hxint trnum) {
  Trstatus s = direction(nf1, nk1, 3);
  if (s == Trstatus::done) s = twofold(nf2, nk2);
  return s == Trstatus::done ? s : warned(s, trnum);
}

Trstatus trratio1c(hxint nf1, hxint nf2, hxint nk1, hxint nk2, hxint trnum) {
  Trstatus s = direction(nf2, nk2, 3);
  if (s == Trstatus::done) s = twofold(nf1, nk1);
  return s == Trstatus::done ? s : warned(s, trnum);
}

Trstatus trratio1d(hxint nf1, hxint nf2, hxint nk1, hxint nk2, hxint trnum) {
  Trstatus s = twofold(nf1, nk1);
  if (s == Trstatus::done) s = twofold(nf2, nk2);
  return s == Trstatus::done ? s : warned(s, trnum);
}

Trstatus trratio3d(hxint nf1, hxint nf2, hxint nk1, hxint nk2, hxint trnum) {
  return both(quadratic(nf1, nk1, 2), nf2, nk2, 2, trnum);
}

hxint trfitbound(double v) {
  // The limit lies below the largest 64-bit integer, about 9.22e18, so the cast further down stays
  // in range.
  if (!std::isfinite(v) || std::fabs(v) >= 9e18) return 0;
  const double r = std::nearbyint(v);
  // 6.9999999 gives 7, 6.9 gives 6 and -2.4 gives -2, as trunc cuts towards zero.
  return static_cast<hxint>(std::fabs(v - r) <= 1e-6 ? r : std::trunc(v));
}

bool trwindowcell(const hxint window[4], const hxint cell[4], hxint nf1, hxint nf2, hxint out[4]) {
  const hxint* c = cell[0] != 0 ? cell : window;
  std::copy(c, c + 4, out);
  // When out is the window itself the containment tests hold trivially and only the face limits
  // decide. out is filled even when the answer is false.
  return out[0] >= 1 && out[0] <= window[0] && window[1] <= out[1] && out[1] <= nf1 && out[2] >= 1 &&
         out[2] <= window[2] && window[3] <= out[3] && out[3] <= nf2;
}

bool trwindowboxes(const Trptset& F, const hxint window[4], const hxint cell[4], hxint trnum, Trwinbox& box,
                   Trwinbox& cellbox, bool& cellout) {
  hxint c[4];
  // Must precede the boxes: it keeps the corner indices of both within the face before F is read
  // at them.
  cellout = !trwindowcell(window, cell, F.n, F.m, c);
  if (cellout) return false;
  const auto boxof = [&](const hxint r[4], Trwinbox& b) {
    double w[3][3];
    const hxint wc[3][2] = {{r[0], r[2]}, {r[1], r[2]}, {r[0], r[3]}};
    for (int q = 0; q < 3; ++q)
      for (int d = 0; d < 3; ++d) w[q][d] = F.val[d][F.at(wc[q][0], wc[q][1])];
    return trwindowbox(w[0], w[1], w[2], trnum, b);
  };
  return boxof(window, box) && boxof(c, cellbox);
}

bool Trwinbox::inside(const double c[3]) const {
  for (int d = 0; d < 3; ++d) {
    // With both ends finite, a centroid on the side shared by two windows running the same way
    // falls in one of them: of 1 to 7 and 7 to 13, the value 7 belongs to the second. A NaN
    // coordinate fails either test.
    const bool in = from[d] <= to[d] ? (from[d] <= c[d] && c[d] < to[d]) : (to[d] < c[d] && c[d] <= from[d]);
    if (!in) return false;
  }
  return true;
}

bool Trwinbox::onedge(const double f[3]) const {
  for (int d = 0; d < 3; ++d)
    if (std::fabs(f[d] - from[d]) <= 1e-6 || std::fabs(f[d] - to[d]) <= 1e-6) return true;
  return false;
}

bool trwindowbox(const double w0[3], const double w1[3], const double w2[3], hxint trnum, Trwinbox& box) {
  // The index of the largest change along a direction among those not
  // taken yet (-1 when none of them changes).
  auto along = [&](const double* w, int taken) {
    int best = -1;
    double most = 0.0;
    for (int d = 0; d < 3; ++d) {
      const double change = std::fabs(w[d] - w0[d]);
      // The strict comparison gives a tie to the lower index, and leaves best at -1 when nothing
      // changes.
      if (d != taken && change > most) {
        most = change;
        best = d;
      }
    }
    return best;
  };
  const int d1 = along(w1, -1), d2 = d1 < 0 ? -1 : along(w2, d1);
  if (d1 < 0 || d2 < 0) {
    putmsgtext(" warning - the window of transition " + std::to_string(trnum) +
               " does not run along two indices");
    return false;
  }
  // All three indices get the wide range first, then the two found are overwritten. With w0 =
  // (1,1,5), w1 = (13,1,5), w2 = (1,9,5) the box is 1 to 13, 1 to 9 and -5 to 15.
  for (int d = 0; d < 3; ++d) {
    box.from[d] = w0[d] - 10.0;
    box.to[d] = w0[d] + 10.0;
  }
  // The ends are not sorted: from may exceed to, and inside relies on that order to know which end
  // is closed.
  box.from[d1] = w0[d1];
  box.to[d1] = w1[d1];
  box.from[d2] = w0[d2];
  box.to[d2] = w2[d2];
  return true;
}

}  // namespace hx
