// Node-to-element lists and patch numbering: see meshlists.h.
#include "geometry/facets/meshlists.h"

#include <array>

namespace hx {

namespace {

// The corners of element e of a kind, through renum (0 for a node outside it).
std::array<hxint, 4> corners(const std::vector<std::int64_t>& rec, hxint words, const hxint at[4], hxint e,
                             const std::vector<hxint>& renum) {
  std::array<hxint, 4> c{};
  for (int k = 0; k < 4; ++k) {
    const hxint n = rec[static_cast<std::size_t>(words * (e - 1) + at[k] - 1)];
    c[static_cast<std::size_t>(k)] =
        n >= 1 && n <= static_cast<hxint>(renum.size()) ? renum[static_cast<std::size_t>(n - 1)] : 0;
  }
  return c;
}

}  // namespace

void nodeelemlist(const std::vector<std::int64_t>& rec1, hxint n1, const std::vector<std::int64_t>& rec2,
                  hxint n2, const std::vector<hxint>& renum, hxint nnode, std::vector<hxint>& nodeelems,
                  std::vector<hxint>& nodeptr) {
  static constexpr hxint at1[4] = {1, 2, 3, 4}, at2[4] = {1, 3, 5, 7};
  // Word k of the table at nodeptr[k - 1]: words 1 and 2 start at 1, node
  // v is counted in word v + 2, then filled from word v + 1.
  nodeptr.assign(static_cast<std::size_t>(nnode + 2), 0);
  nodeptr[0] = nodeptr[1] = 1;
  auto walk = [&](auto&& visit) {
    for (int kind = 1; kind <= 2; ++kind) {
      const hxint n = kind == 1 ? n1 : n2;
      for (hxint e = 1; e <= n; ++e) {
        const std::array<hxint, 4> c =
            kind == 1 ? corners(rec1, 6, at1, e, renum) : corners(rec2, 11, at2, e, renum);
        for (int k = 0; k < 4; ++k) {
          const hxint from = c[static_cast<std::size_t>((k + 3) % 4)], to = c[static_cast<std::size_t>(k)];
          if (from != to && to >= 1 && to <= nnode) visit(to, e);
        }
      }
    }
  };
  walk([&](hxint v, hxint) { ++nodeptr[static_cast<std::size_t>(v + 1)]; });
  for (hxint k = 3; k <= nnode + 2; ++k)
    nodeptr[static_cast<std::size_t>(k - 1)] += nodeptr[static_cast<std::size_t>(k - 2)];
  // Word v + 1 is now the start of node v: it fills from there and ends
  // at the start of node v + 1.
  nodeelems.assign(static_cast<std::size_t>(nodeptr[static_cast<std::size_t>(nnode + 1)] - 1), 0);
  walk([&](hxint v, hxint e) {
    hxint& slot = nodeptr[static_cast<std::size_t>(v)];
    nodeelems[static_cast<std::size_t>(slot - 1)] = e;
    ++slot;
  });
}

hxint patchnumber(const double* x, const double* y, const double* z, hxint ni, hxint nj, double tol, hxint dir,
                  std::vector<hxint>& num) {
  num.assign(static_cast<std::size_t>(ni * nj), 0);
  auto at = [&](hxint i, hxint j) { return static_cast<std::size_t>((i - 1) + ni * (j - 1)); };
  auto close = [&](std::size_t a, std::size_t b) {
    const double dx = x[a] - x[b], dy = y[a] - y[b], dz = z[a] - z[b];
    return dx * dx + dy * dy + dz * dz <= tol * tol;
  };
  num[at(1, 1)] = 1;
  hxint t = 1;
  std::size_t prev = at(1, 1);
  auto step = [&](hxint i, hxint j) {
    const std::size_t q = at(i, j);
    num[q] = close(q, prev) ? num[prev] : ++t;
    prev = q;
  };
  if (dir == -1) {
    for (hxint i = 2; i <= ni; ++i) step(i, 1);
    for (hxint j = 2; j <= nj; ++j) step(ni, j);
    for (hxint i = ni - 1; i >= 1; --i) step(i, nj);
    for (hxint j = nj - 1; j >= 2; --j) step(1, j);
  } else {
    for (hxint j = 2; j <= nj; ++j) step(1, j);
    for (hxint i = 2; i <= ni; ++i) step(i, nj);
    for (hxint j = nj - 1; j >= 1; --j) step(ni, j);
    for (hxint i = ni - 1; i >= 2; --i) step(i, 1);
  }
  // The walk closed on (1, 1): its last number is 1.
  const hxint w = num[prev];
  if (prev != at(1, 1) && w != 1 && close(prev, at(1, 1))) {
    for (hxint& v : num)
      if (v == w) v = 1;
    --t;
  }
  for (hxint j = 2; j <= nj - 1; ++j)
    for (hxint i = 2; i <= ni - 1; ++i) num[at(i, j)] = ++t;
  return t;
}

}  // namespace hx
