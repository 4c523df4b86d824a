// The block-boundary patch matching: see patchmatch.h.
#include "output/patchmatch.h"

#include <algorithm>
#include <cmath>

#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"

namespace hx {

namespace {

// The candidate's corners compared with corners 1 to 4 of the patch.
constexpr int orderings[8][4] = {{1, 2, 3, 4}, {3, 1, 4, 2}, {2, 4, 1, 3}, {4, 3, 2, 1},
                                 {3, 4, 1, 2}, {1, 3, 2, 4}, {2, 1, 4, 3}, {4, 2, 3, 1}};

double dist(const double a[3], const double b[3]) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

}  // namespace

bool fluentface(const hxint* w) {
  const hxint e = w[Fc4w::brick], face = w[Fc4w::face];
  return e != 0 && face >= 1 && face <= 6;
}

std::vector<Regionrec> regionrecs(const Mergedmesh& mesh) {
  std::vector<Regionrec> out;
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    if (f[Fc4w::mat] != fc4fluent || fluentface(f)) continue;
    Regionrec g;
    g.iface = f[0];
    g.part = f[1];
    for (int k = 0; k < 6; ++k) g.box[k] = f[5 + k];
    // The name's eight words lie on both sides of the box, which fills words 5 to 10.
    const hxint words[8] = {f[2], f[3], f[11], f[12], f[13], f[14], f[15], f[16]};
    char text[64];
    hxint len = 64;
    unpacktext(words, 8, text, len);
    len = std::clamp<hxint>(len, 0, 64);
    g.text = std::string(trimmed(text, static_cast<std::size_t>(len)));
    g.internal = !g.text.empty() && g.text[0] == 27;
    // Cut to 32 characters before the trimming, so blanks that end up last through the cut go too.
    g.name = std::string(trimmed(text, static_cast<std::size_t>(std::min<hxint>(len, 32))));
    out.push_back(std::move(g));
  }
  return out;
}

hxint patchmatch(const std::vector<Patch>& table, hxint d, double& mismatch, hxint& order) {
  const auto n = static_cast<hxint>(table.size());
  if (d < 1 || d > n || table[static_cast<std::size_t>(d - 1)].iface == 0) return 0;
  // Only later patches are candidates, so the last one has none. On every return of -1 or 0,
  // mismatch and order keep the caller's values.
  if (d == n) return -1;
  const Patch& p = table[static_cast<std::size_t>(d - 1)];
  hxint best = -1, bestorder = 0;
  double bestsum = 0.0;
  for (hxint e = d + 1; e <= n; ++e) {
    const Patch& q = table[static_cast<std::size_t>(e - 1)];
    // A paired patch has the number 0 and p's is not 0 here, so this test also passes over the
    // patches already paired.
    if (q.iface != p.iface) continue;
    for (int o = 0; o < 8; ++o) {
      double sum = 0.0;
      for (int t = 0; t < 4; ++t) sum += dist(p.corner[t], q.corner[orderings[o][t] - 1]);
      // The strict comparison keeps the first of equal sums: the earlier patch, then the lower
      // ordering.
      if (best < 0 || sum < bestsum) {
        best = e;
        bestorder = o + 1;
        bestsum = sum;
      }
    }
  }
  if (best < 0) return -1;
  const Patch& w = table[static_cast<std::size_t>(best - 1)];
  // Corners 1 and 4, and 2 and 3, are opposite, so this is the longest diagonal of the two
  // patches.
  const double l = std::max({dist(p.corner[0], p.corner[3]), dist(p.corner[1], p.corner[2]), dist(w.corner[0], w.corner[3]),
                             dist(w.corner[1], w.corner[2])});
  // The mean corner distance relative to that diagonal: a sum of 0.4 with a diagonal of 2 gives
  // 0.05. Patches shrunk to a point divide by 0.0001 instead of 0.
  mismatch = 0.25 * bestsum / (l > 0.0 ? l : 0.0001);
  order = bestorder;
  return best;
}

}  // namespace hx
