// Removals from the lists of a closed loop and its self-crossing cut: see
// bndloop.h.
#include "geometry/trimming/bndloop.h"

#include <cstddef>

#include "geometry/facets/polytri.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k - 1); }

// Points a .. b (1-based, a <= b) dropped from a list of n.
void dropruns(std::vector<double>& l, hxint n, hxint a, hxint b) {
  for (hxint k = b + 1; k <= n; ++k) l[at(a + k - b - 1)] = l[at(k)];
}

}  // namespace

void listdel(std::vector<double>& list, hxint n, hxint i) {
  if (i < 1 || i >= n) return;
  for (hxint k = i; k < n; ++k) list[at(k)] = list[at(k + 1)];
}

void listdelb(std::vector<double>& list, hxint n, hxint i) { listdel(list, n, i); }

void bndsecdel(std::vector<hxint>& S, hxint& ns, hxint a) {
  if (ns < 1) return;
  for (hxint k = 2; k <= ns; ++k)
    if (S[at(k)] >= a) --S[at(k)];
  const hxint end = S[at(ns)];
  hxint kept = 1;
  for (hxint k = 2; k <= ns - 1; ++k)
    if (S[at(k)] > S[at(kept)]) S[at(++kept)] = S[at(k)];
  // The last section must keep two segments; S(1) itself is never replaced,
  // so a loop of a single short section still ends with its marker.
  if (ns >= 2) {
    if (end - S[at(kept)] >= 2 || kept == 1) S[at(++kept)] = end;
    else S[at(kept)] = end;
  }
  ns = kept;
}

void bndloopcut(std::vector<double>& x, std::vector<double>& y, std::vector<double>& w1, std::vector<double>& w2,
                std::vector<double>& w3, hxint& n) {
  std::vector<double>* lists[5] = {&x, &y, &w1, &w2, &w3};
  // Every cut shortens the loop, so the scans end.
  for (bool cut = true; cut && n >= 4;) {
    cut = false;
    for (hxint i = 1; i <= n - 1 && !cut; ++i)
      for (hxint j = i + 2; j <= n - 1 && !cut; ++j) {
        if (i == 1 && j == n - 1) continue;
        Segx r;
        seginter2d(x[at(i)], y[at(i)], x[at(i + 1)], y[at(i + 1)], x[at(j)], y[at(j)], x[at(j + 1)],
                   y[at(j + 1)], r);
        if (r.status == 1 || r.status == 2) continue;
        double qx = r.xc, qy = r.yc;
        if (r.status == 3) qx = x[at(i)], qy = y[at(i)];
        else if (r.status == 5) qx = x[at(i + 1)], qy = y[at(i + 1)];
        else if (r.status == 7) qx = 0.5 * (x[at(i)] + x[at(i + 1)]), qy = 0.5 * (y[at(i)] + y[at(i + 1)]);
        const hxint d = j - i - 1;
        if (d < n - d) {
          for (std::vector<double>* l : lists) dropruns(*l, n, i + 2, j);
          n -= j - i - 1;
          x[at(i + 1)] = qx, y[at(i + 1)] = qy;
        } else {
          const hxint m = j + 1 - (i - 1);
          for (std::vector<double>* l : lists)
            for (hxint k = 1; k <= m; ++k) (*l)[at(k)] = (*l)[at(k + i - 1)];
          n = m;
          x[at(1)] = qx, y[at(1)] = qy;
          x[at(n)] = qx, y[at(n)] = qy;
        }
        cut = true;
      }
  }
}

}  // namespace hx
