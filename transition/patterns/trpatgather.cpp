// The point gathering of the quadratic face transitions: see trpatgather.h.
#include "transition/patterns/trpatgather.h"

#include <algorithm>
#include <cassert>

namespace hx {

namespace {

// Moves points between a generator's seven source lattices and the 29 slots of one brick.
// trsizesources comes first, as it sets the extents and clears the lattices; for a brick,
// trpointidx must fill slots 1-20 before trgetpoint6 can blend a face point from them. Blends go
// back into the sources, which are the state that bricks share. slot gives the array index: 19 for
// point 20, but 22 for point 21.
int slot(hxint k) { return static_cast<int>(k <= 20 ? k : k + 2) - 1; }

// The edge points and corners of face points 21-26, in the order of the sums.
constexpr int faceedges[6][4] = {{12, 16, 17, 20}, {10, 14, 18, 19}, {9, 13, 17, 18},
                                 {11, 15, 19, 20}, {9, 10, 11, 12},  {13, 14, 15, 16}};
constexpr int facecorners[6][4] = {{1, 4, 5, 8}, {2, 3, 6, 7}, {1, 2, 5, 6},
                                   {3, 4, 7, 8}, {1, 2, 3, 4}, {5, 6, 7, 8}};

}  // namespace

void Trsource::resize(hxint rows, hxint cols) {
  n = rows;
  m = cols;
  // With an extent of 0 or less the arrays are empty, and holds then refuses every position.
  const auto size = static_cast<std::size_t>(rows > 0 && cols > 0 ? rows * cols : 0);
  node.assign(size, 0);
  made.assign(size, 0);
  for (auto& v : val) v.assign(size, 0.0);
}

void trsourceshape(Trgen g, int code, hxint P, hxint Q, hxint& rows, hxint& cols) {
  const Trmult& mu = trmult(g);
  // A source and its mid source share one lattice.
  const int pair[8] = {0, 5, 2, 7, 6, 1, 4, 3};
  rows = 0;
  cols = 0;
  // Both partners get the larger extents of the two, so a position valid in one is valid in the
  // other.
  for (const int c : {code, pair[code]}) {
    const auto r = trpatrange(g, c);
    rows = std::max<hxint>(rows, mu.a[c - 1] * P + r[1]);
    cols = std::max<hxint>(cols, mu.b[c - 1] * Q + r[3]);
  }
}

void trsizesources(Trsources& src, Trgen g, hxint P, hxint Q) {
  for (int c = 1; c <= 7; ++c) {
    hxint rows = 0, cols = 0;
    trsourceshape(g, c, P, Q, rows, cols);
    src.of(c).resize(rows, cols);
  }
}

bool trrecinside(const Trsources& src, const Trpatrec& rec, hxint first, hxint last) {
  for (hxint k = first; k <= last; ++k) {
    const hxint c = rec.code[k - 1];
    // The code is checked before it indexes the sources; an entry left at 0 fails here.
    if (c < 1 || c > 7 || !src.s[c - 1].holds(rec.i[k - 1], rec.j[k - 1])) return false;
  }
  return true;
}

void trpointidx(const Trsources& src, hxint first, hxint last, const Trpatrec& rec, Trcellpts& out) {
  assert(trrecinside(src, rec, first, last));
  for (hxint k = first; k <= last; ++k) {
    const Trsource& s = src.s[rec.code[k - 1] - 1];
    const std::size_t at = s.at(rec.i[k - 1], rec.j[k - 1]);
    const int o = slot(k);
    out.node[o] = s.node[at];
    for (int v = 0; v < 6; ++v) out.val[v][o] = s.val[v][at];
  }
}

void trgetpoint6(Trsources& src, const Trpatrec& rec, Trcellpts& out) {
  assert(trrecinside(src, rec, 21, 26));
  for (hxint k = 21; k <= 26; ++k) {
    const hxint c = rec.code[k - 1];
    Trsource& s = src.s[c - 1];
    const std::size_t at = s.at(rec.i[k - 1], rec.j[k - 1]);
    const int o = slot(k);
    // Codes 1 and 2 are the fine and coarse sides, whose values are taken even without a node.
    if (c <= 2 || s.node[at] > 0) {
      for (int v = 0; v < 6; ++v) out.val[v][o] = s.val[v][at];
      continue;
    }
    const int* e = faceedges[k - 21];
    const int* q = facecorners[k - 21];
    for (int v = 0; v < 6; ++v) {
      const double* a = out.val[v];
      const double edges = a[e[0] - 1] + a[e[1] - 1] + a[e[2] - 1] + a[e[3] - 1];
      const double corners = a[q[0] - 1] + a[q[1] - 1] + a[q[2] - 1] + a[q[3] - 1];
      // The weights add up to 1: corners 0, 2, 2, 0 and edge points 1, 2, 1, 0 give 2 - 1 = 1, the
      // middle of the face.
      const double blend = 0.5 * edges - 0.25 * corners;
      out.val[v][o] = blend;
      // The node word stays as it was, so until a node is set there, another brick naming this
      // position blends again and overwrites the values.
      s.val[v][at] = blend;
    }
  }
}

}  // namespace hx
