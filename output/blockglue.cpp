// The glued faces of a merged mesh: see blockglue.h.
#include "output/blockglue.h"

namespace hx {

namespace {

// Face f (1-6) of a block: its normal axis (0 i, 1 j, 2 k), whether it is
// the last face along it, its in-face axes in order.
struct Faceaxes {
  int normal;
  bool last;
  int u1, u2;
};
// Faces 1 and 2 are the first and last along i, 3 and 4 along j, 5 and 6 along k. The in-face axes
// follow the normal cyclically: face 4 gives normal j, last, with k before i.
Faceaxes axesof(int f) {
  static constexpr int in[3][2] = {{1, 2}, {2, 0}, {0, 1}};
  const int a = (f - 1) / 2;
  return {a, f % 2 == 0, in[a][0], in[a][1]};
}

// The nodes of one face of a part by position (p, q) from 1, p along the
// first in-face axis.
struct Faceview {
  // Held by reference, so the part must outlive the view.
  const Gluepart& g;
  Faceaxes ax;
  hxint size[3];
  Faceview(const Gluepart& part, int f) : g(part), ax(axesof(f)), size{part.ni, part.nj, part.nk} {}
  hxint n1() const { return size[ax.u1]; }
  hxint n2() const { return size[ax.u2]; }
  // The index (i, j, k) of position (p, q).
  void index(hxint p, hxint q, hxint ijk[3]) const {
    ijk[ax.normal] = ax.last ? size[ax.normal] : 1;
    ijk[ax.u1] = p;
    ijk[ax.u2] = q;
  }
  // The part's nodes run i fastest, then j, then k: with ni = 3 and nj = 2, index (2, 2, 1) reads
  // merged[4].
  hxint node(hxint p, hxint q) const {
    hxint x[3];
    index(p, q, x);
    return g.merged[static_cast<std::size_t>((x[0] - 1) + g.ni * ((x[1] - 1) + g.nj * (x[2] - 1)))];
  }
};

// Two boxes are apart as soon as one axis separates them by more than tol; a gap of exactly tol
// still counts as overlap.
bool overlap(const Gluepart& a, const Gluepart& b, double tol) {
  for (int k = 0; k < 3; ++k)
    if (a.lo[k] > b.hi[k] + tol || b.lo[k] > a.hi[k] + tol) return false;
  return true;
}

}  // namespace

// Works on its own copy of the marks, which it erases as it goes; rect is written only when the
// result is true.
bool gluerect(std::vector<char> marks, hxint n1, hxint n2, hxint rect[4]) {
  auto at = [&](hxint p, hxint q) -> char& { return marks[static_cast<std::size_t>((p - 1) + n1 * (q - 1))]; };
  // Positions off the face count as unmarked, so the neighbour tests below need no border cases.
  auto on = [&](hxint p, hxint q) { return p >= 1 && p <= n1 && q >= 1 && q <= n2 && at(p, q) != 0; };
  // Runs of one along the first direction, then along the second.
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<std::pair<hxint, hxint>> lone;
    for (hxint q = 1; q <= n2; ++q)
      for (hxint p = 1; p <= n1; ++p) {
        if (!on(p, q)) continue;
        // The second pass sees what the first left. With (1,1), (2,1), (2,2), (3,2) marked, the
        // first clears nothing and the second clears (1,1) and (3,2), leaving a column one
        // position wide, which still passes as a rectangle here.
        const bool alone = pass == 0 ? !on(p - 1, q) && !on(p + 1, q) : !on(p, q - 1) && !on(p, q + 1);
        if (alone) lone.emplace_back(p, q);
      }
    for (const auto& [p, q] : lone) at(p, q) = 0;
  }
  hxint p0 = n1 + 1, p1 = 0, q0 = n2 + 1, q1 = 0, count = 0;
  for (hxint q = 1; q <= n2; ++q)
    for (hxint p = 1; p <= n1; ++p)
      if (on(p, q)) {
        p0 = std::min(p0, p);
        p1 = std::max(p1, p);
        q0 = std::min(q0, q);
        q1 = std::max(q1, q);
        ++count;
      }
  // The marks lie within their bounding box, so they fill it exactly when their count equals its
  // area.
  if (count == 0 || count != (p1 - p0 + 1) * (q1 - q0 + 1)) return false;
  rect[0] = p0;
  rect[1] = p1;
  rect[2] = q0;
  rect[3] = q1;
  return true;
}

// Finds the corner of B that A's first corner is merged with, then the one A's second corner
// meets: the step between them is A's first direction in B's terms. A code 3 higher means that B's
// index runs backwards.
std::array<hxint, 2> glueorient(const hxint c[4], const hxint d[4], hxint w1, hxint w2) {
  if (c[0] == d[0]) return c[1] == d[1] ? std::array<hxint, 2>{w1, w2} : std::array<hxint, 2>{w2, w1};
  if (c[0] == d[1]) return c[1] == d[3] ? std::array<hxint, 2>{w2, w1 + 3} : std::array<hxint, 2>{w1 + 3, w2};
  if (c[0] == d[2]) return c[1] == d[3] ? std::array<hxint, 2>{w1, w2 + 3} : std::array<hxint, 2>{w2 + 3, w1};
  // A's first corner is taken as B's (last, last) here, so both directions run backwards.
  return c[1] == d[1] ? std::array<hxint, 2>{w2 + 3, w1 + 3} : std::array<hxint, 2>{w1 + 3, w2 + 3};
}

bool blockglue(const std::vector<Gluepart>& parts, hxint nnodes, double tol, hxint capacity,
               std::vector<Gluepair>& out) {
  out.clear();
  const auto np = static_cast<hxint>(parts.size());
  // Indexed by merged number, hence nnodes + 1 entries. Both sets are all zero between uses: each
  // face unmarks its own nodes rather than refilling the whole array.
  std::vector<char> inA(static_cast<std::size_t>(nnodes + 1), 0), inB(inA.size(), 0);
  auto mark = [&](std::vector<char>& set, hxint m, char v) {
    if (m >= 1 && m <= nnodes) set[static_cast<std::size_t>(m)] = v;
  };
  auto has = [&](const std::vector<char>& set, hxint m) { return m >= 1 && m <= nnodes && set[static_cast<std::size_t>(m)] != 0; };
  for (hxint a = 1; a <= np; ++a) {
    const Gluepart& A = parts[static_cast<std::size_t>(a - 1)];
    if (A.merged.empty()) continue;
    for (int fa = 1; fa <= 6; ++fa) {
      const Faceview FA(A, fa);
      for (hxint q = 1; q <= FA.n2(); ++q)
        for (hxint p = 1; p <= FA.n1(); ++p) mark(inA, FA.node(p, q), 1);
      for (hxint b = a; b <= np; ++b) {
        const Gluepart& B = parts[static_cast<std::size_t>(b - 1)];
        if (B.merged.empty() || !overlap(A, B, tol)) continue;
        for (int fb = 1; fb <= 6; ++fb) {
          // A part's own faces are paired once: the later face against the
          // earlier one only, so that a ring gives one gluing, not two.
          if (b == a && fb <= fa) continue;
          const Faceview FB(B, fb);
          std::vector<char> marksB(static_cast<std::size_t>(FB.n1() * FB.n2()), 0);
          bool any = false;
          for (hxint q = 1; q <= FB.n2(); ++q)
            for (hxint p = 1; p <= FB.n1(); ++p)
              if (const hxint m = FB.node(p, q); has(inA, m)) {
                mark(inB, m, 1);
                marksB[static_cast<std::size_t>((p - 1) + FB.n1() * (q - 1))] = 1;
                any = true;
              }
          if (!any) continue;
          std::vector<char> marksA(static_cast<std::size_t>(FA.n1() * FA.n2()), 0);
          // inB now holds just the nodes common to both faces, so this marks the same nodes by
          // their positions on A.
          for (hxint q = 1; q <= FA.n2(); ++q)
            for (hxint p = 1; p <= FA.n1(); ++p)
              if (has(inB, FA.node(p, q))) marksA[static_cast<std::size_t>((p - 1) + FA.n1() * (q - 1))] = 1;
          // Has to come before the tests below that leave this face pair, or its nodes would count
          // as shared with the next one.
          for (hxint q = 1; q <= FB.n2(); ++q)
            for (hxint p = 1; p <= FB.n1(); ++p) mark(inB, FB.node(p, q), 0);
          hxint ra[4], rb[4];
          const bool oka = gluerect(std::move(marksA), FA.n1(), FA.n2(), ra),
                     okb = gluerect(std::move(marksB), FB.n1(), FB.n2(), rb);
          // A rectangle one node wide is contact along a line, not a face, and gives no gluing.
          if (!oka || !okb || ra[0] == ra[1] || ra[2] == ra[3]) continue;
          // Tested only once a further gluing is found, so a table filled exactly to capacity
          // still returns false.
          if (static_cast<hxint>(out.size()) >= capacity) return true;
          // Words 0 to 5 are A's first and last corner indices and 6 its number, 7 to 13 the same
          // of B, and 14 to 16 the B direction matching A's i, j and k.
          Gluepair g{};
          hxint lo[3], hi[3];
          FA.index(ra[0], ra[2], lo);
          FA.index(ra[1], ra[3], hi);
          for (int k = 0; k < 3; ++k) {
            g[static_cast<std::size_t>(k)] = lo[k];
            g[static_cast<std::size_t>(3 + k)] = hi[k];
          }
          g[6] = a;
          FB.index(rb[0], rb[2], lo);
          FB.index(rb[1], rb[3], hi);
          for (int k = 0; k < 3; ++k) {
            g[static_cast<std::size_t>(7 + k)] = lo[k];
            g[static_cast<std::size_t>(10 + k)] = hi[k];
          }
          g[13] = b;
          const hxint c[4] = {FA.node(ra[0], ra[2]), FA.node(ra[1], ra[2]), FA.node(ra[0], ra[3]),
                              FA.node(ra[1], ra[3])};
          const hxint d[4] = {FB.node(rb[0], rb[2]), FB.node(rb[1], rb[2]), FB.node(rb[0], rb[3]),
                              FB.node(rb[1], rb[3])};
          const std::array<hxint, 2> in = glueorient(c, d, FB.ax.u1 + 1, FB.ax.u2 + 1);
          // Leaving A through a last face enters B through a first one in the same sense: face 2
          // on face 1 gives 1. Two last or two first faces oppose each other: face 2 on face 2
          // gives 4.
          g[static_cast<std::size_t>(14 + FA.ax.normal)] = (fb + 1) / 2 + (FA.ax.last == FB.ax.last ? 3 : 0);
          g[static_cast<std::size_t>(14 + FA.ax.u1)] = in[0];
          g[static_cast<std::size_t>(14 + FA.ax.u2)] = in[1];
          out.push_back(g);
        }
      }
      // A's marks serve every B face above and are cleared only now, before the next face of A.
      for (hxint q = 1; q <= FA.n2(); ++q)
        for (hxint p = 1; p <= FA.n1(); ++p) mark(inA, FA.node(p, q), 0);
    }
  }
  return false;
}

}  // namespace hx
