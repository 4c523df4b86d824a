// The true shape of a stored brick: see brickshape.h.
#include "core/brickshape.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/elemgeom.h"
#include "core/gensettings.h"

namespace hx {

namespace {

// The three neighbours of each corner along the hexahedron's edges.
constexpr int neighbours[8][3] = {{2, 4, 5}, {1, 3, 6}, {2, 4, 7}, {1, 3, 8},
                                  {1, 6, 8}, {2, 5, 7}, {3, 6, 8}, {4, 5, 7}};

// Each entry is one rotation of the hexahedron as 20 positions: four bottom corners, the four
// above them, then the bottom, vertical and top mid-sides. The rows of bottoms all go round their
// face the same way seen from inside the brick, so no entry is a mirror image and nodes read
// through one keep their handedness.
std::array<Hexcase, 24> buildrot() {
  static constexpr int bottoms[6][4] = {{1, 2, 3, 4}, {1, 4, 8, 5}, {5, 8, 7, 6},
                                        {2, 6, 7, 3}, {8, 4, 3, 7}, {1, 5, 6, 2}};
  std::array<Hexcase, 24> r{};
  int n = 0;
  for (const auto& b : bottoms)
    for (int s = 0; s < 4; ++s) {
      Hexcase& h = r[n++];
      for (int i = 0; i < 4; ++i) h[i] = b[(s + i) % 4];
      // Two of a bottom corner's three neighbours lie in the bottom itself, so the one not among
      // h[0..3] is the corner above it. The bottom 1 4 8 5 gets the top 2 3 7 6.
      for (int i = 0; i < 4; ++i) {
        const int c = h[i];
        for (int q : neighbours[c - 1])
          if (std::find(h.begin(), h.begin() + 4, q) == h.begin() + 4) h[4 + i] = q;
      }
      for (int i = 0; i < 4; ++i) {
        h[8 + i] = hexedgemid(h[i], h[(i + 1) % 4]);
        h[12 + i] = hexedgemid(h[i], h[4 + i]);
        h[16 + i] = hexedgemid(h[4 + i], h[4 + (i + 1) % 4]);
      }
    }
  return r;
}

}  // namespace

// Six times the signed volume of the tetrahedron a b c d, positive when a b c run counterclockwise
// seen from d. biggest gets the largest magnitude among the three summed terms, the scale that
// shows whether the sum is mere cancellation.
double tettriple(const double a[3], const double b[3], const double c[3], const double d[3],
                 double& biggest) {
  // (d - b) . ((c - b) x (a - b))
  const double u[3] = {c[0] - b[0], c[1] - b[1], c[2] - b[2]};
  const double v[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
  const double w[3] = {d[0] - b[0], d[1] - b[1], d[2] - b[2]};
  const double t[3] = {w[0] * (u[1] * v[2] - u[2] * v[1]), w[1] * (u[2] * v[0] - u[0] * v[2]),
                       w[2] * (u[0] * v[1] - u[1] * v[0])};
  biggest = std::max({std::fabs(t[0]), std::fabs(t[1]), std::fabs(t[2])});
  return t[0] + t[1] + t[2];
}

// Built at the first call and shared from then on. degencore takes the first entry that fits, so
// the table's order decides which corner leads its result.
const std::array<Hexcase, 24>& hexrot() {
  static const std::array<Hexcase, 24> r = buildrot();
  return r;
}

namespace {

// The orientation measure of the quality twin: (Ct - Cb) . ((P1 - Cb) x
// (P2 - Cb)), Cb and Ct the centroids of the first and second corner groups
// of n corners each, P1 and P2 the first two corners.
double centroidmeasure(const Nodexyz& xyz, const hxint* first, const hxint* second, int n) {
  double cb[3] = {}, ct[3] = {}, p[3];
  for (int k = 0; k < n; ++k) {
    xyz.at(first[k], p);
    for (int a = 0; a < 3; ++a) cb[a] += p[a] / n;
    xyz.at(second[k], p);
    for (int a = 0; a < 3; ++a) ct[a] += p[a] / n;
  }
  double p1[3], p2[3];
  xyz.at(first[0], p1);
  xyz.at(first[1], p2);
  const double u[3] = {p1[0] - cb[0], p1[1] - cb[1], p1[2] - cb[2]};
  const double v[3] = {p2[0] - cb[0], p2[1] - cb[1], p2[2] - cb[2]};
  const double w[3] = {ct[0] - cb[0], ct[1] - cb[1], ct[2] - cb[2]};
  // Positive when the second group lies on the side from which the first is seen running
  // counterclockwise.
  return w[0] * (u[1] * v[2] - u[2] * v[1]) + w[1] * (u[2] * v[0] - u[0] * v[2]) +
         w[2] * (u[0] * v[1] - u[1] * v[0]);
}

// The count of distinct corner nodes selects tetrahedron (4), pyramid (5), wedge (6) or brick (8).
// The result is the number of nodes put in out, or 0 when the shape fits none of them or is
// refused as flat; out has been partly filled by then, so go by the result. flipped is 1 when the
// stored order was mirrored.
hxint degencore(const Nodexyz& xyz, const hxint* nodes, hxint order, hxint out[20],
                hxint& flipped, bool q, bool voltest = false) {
  flipped = 0;
  const bool quad = order == 2;
  // The flatness test: the quality twin always applies it.
  const bool volumetest = q || voltest || gensettings().elvotest != 0;
  // The limit is relative, so the model's units do not matter: with big = 2 a sum of 2e-5 or less
  // in magnitude is flat.
  auto isflat = [&](double s, double big) { return volumetest && 1e-5 * big >= std::fabs(s); };
  for (int k = 0; k < 8; ++k) out[k] = nodes[k];
  if (quad) {
    // With q the mid-sides keep their stored order; without it the last two groups of four change
    // places.
    for (int k = 0; k < 4; ++k) {
      out[8 + k] = nodes[8 + k];                 // bottom edges
      out[12 + k] = nodes[(q ? 12 : 16) + k];    // vertical edges (stored: top edges)
      out[16 + k] = nodes[(q ? 16 : 12) + k];    // top edges (stored: vertical edges)
    }
  }
  hxint d[8];
  int j = 0;
  for (int k = 0; k < 8; ++k)
    if (std::find(d, d + j, nodes[k]) == d + j) d[j++] = nodes[k];
  const auto& rot = hexrot();
  auto node = [&](const Hexcase& h, int pos) { return nodes[h[pos - 1] - 1]; };
  auto mid = [&](const Hexcase& h, int a, int b) {
    return nodes[hexedgemid(h[a - 1], h[b - 1]) - 1];
  };
  double P[5][3];

  // The pyramid comes before the adjacency test because its apex reaches four base corners, five
  // nodes with itself, and would fail there.
  if (j == 5) {
    const Hexcase* hc = nullptr;
    for (const Hexcase& h : rot)
      if (node(h, 5) == node(h, 6) && node(h, 6) == node(h, 7) && node(h, 7) == node(h, 8)) {
        hc = &h;
        break;
      }
    if (hc == nullptr) return 0;
    const Hexcase& h = *hc;
    for (int k = 0; k < 5; ++k) xyz.at(node(h, k + 1), P[k]);
    double big = 0.0;
    const double s = tettriple(P[0], P[1], P[2], P[4], big);
    if (isflat(s, big)) return 0;
    int base[4] = {1, 2, 3, 4};
    // Exchanging base corners 2 and 4 reverses the base and leaves corner 1 and the apex in place.
    // The mid-sides are looked up through base, so they follow.
    if (s < 0.0) {
      base[1] = 4;
      base[3] = 2;
      flipped = 1;
    }
    for (int k = 0; k < 4; ++k) out[k] = node(h, base[k]);
    out[4] = node(h, 5);
    if (!quad) return 5;
    for (int k = 0; k < 4; ++k) {
      out[5 + k] = mid(h, base[k], base[(k + 1) % 4]);
      out[9 + k] = mid(h, base[k], base[k] + 4);
    }
    return 13;
  }

  // Adjacency: from each distinct node, the distinct nodes reached along the
  // edges, itself included, must be exactly four.
  for (int a = 0; a < j; ++a) {
    hxint seen[8];
    int c = 0;
    seen[c++] = d[a];
    for (int k = 0; k < 8; ++k) {
      if (nodes[k] != d[a]) continue;
      for (int q : neighbours[k]) {
        const hxint v = nodes[q - 1];
        if (std::find(seen, seen + c, v) == seen + c) seen[c++] = v;
      }
    }
    // Seven distinct nodes end here: the merged corner reaches more than three others.
    if (c != 4) return 0;
  }

  if (j == 6) {
    const Hexcase* hc = nullptr;
    for (const Hexcase& h : rot)
      if (node(h, 3) == node(h, 4) && node(h, 7) == node(h, 8)) {
        hc = &h;
        break;
      }
    if (hc == nullptr) return 0;
    const Hexcase& h = *hc;
    hxint c[8];
    for (int k = 0; k < 8; ++k) c[k] = node(h, k + 1);
    double J;
    if (q) {
      const hxint t1[3] = {c[0], c[1], c[2]}, t2[3] = {c[4], c[5], c[6]};
      J = centroidmeasure(xyz, t1, t2, 3);
      if (J == 0.0) return 0;
    } else {
      J = nodejac(xyz, c);
      if (J == 0.0 && volumetest) return 0;
    }
    int tri1[3] = {1, 2, 3}, tri2[3] = {5, 6, 7};
    // Unlike the other shapes, a zero measure that was let through counts as mirrored here.
    if (!(J > 0.0)) {
      std::swap(tri1, tri2);
      flipped = 1;
    }
    for (int k = 0; k < 3; ++k) {
      out[k] = node(h, tri1[k]);
      out[3 + k] = node(h, tri2[k]);
    }
    if (!quad) return 6;
    // Positions 3 and 4 hold the same node, so the triangle's closing side is the brick edge 4-1;
    // 3-1 is a face diagonal and has no mid-side. The same holds for 8-5.
    hxint m1[3] = {mid(h, 1, 2), mid(h, 2, 3), mid(h, 4, 1)};
    hxint mj[3] = {mid(h, 1, 5), mid(h, 2, 6), mid(h, 3, 7)};
    hxint m2[3] = {mid(h, 5, 6), mid(h, 6, 7), mid(h, 8, 5)};
    if (flipped != 0) std::swap(m1, m2);
    for (int k = 0; k < 3; ++k) {
      out[6 + k] = m1[k];
      out[9 + k] = mj[k];
      out[12 + k] = m2[k];
    }
    return 15;
  }

  if (j == 4) {
    for (int k = 0; k < 4; ++k) xyz.at(d[k], P[k]);
    double big = 0.0;
    const double s = tettriple(P[0], P[1], P[2], P[3], big);
    if (isflat(s, big)) return 0;
    hxint t[4] = {d[0], d[1], d[2], d[3]};
    if (s < 0.0) {
      std::swap(t[1], t[2]);
      flipped = 1;
    }
    for (int k = 0; k < 4; ++k) out[k] = t[k];
    if (!quad) return 4;
    static constexpr int edges[6][2] = {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 3}, {2, 3}};
    for (int e = 0; e < 6; ++e) {
      const hxint a = t[edges[e][0]], b = t[edges[e][1]];
      out[4 + e] = 0;
      // Several brick edges can join the same two nodes. A mid-side of 0 lets the search go on to
      // the next corner holding a, and 0 stays if none has one.
      for (int c = 0; c < 8 && out[4 + e] == 0; ++c) {
        if (nodes[c] != a) continue;
        for (int q : neighbours[c])
          if (nodes[q - 1] == b) {
            out[4 + e] = nodes[hexedgemid(c + 1, q) - 1];
            break;
          }
      }
    }
    return 10;
  }

  if (j == 8) {
    const double m = q ? centroidmeasure(xyz, nodes, nodes + 4, 4) : nodejac(xyz, nodes);
    // A zero measure is neither refused nor flipped here, and the flatness test is not applied.
    if (m < 0.0) {
      for (int k = 0; k < 4; ++k) std::swap(out[k], out[4 + k]);
      // Bottom and top mid-sides: canonical 9-12 and 17-20, stored 9-12 and 13-16.
      if (quad)
        for (int k = 0; k < 4; ++k) std::swap(out[8 + k], out[(q ? 12 : 16) + k]);
      flipped = 1;
    }
    return quad ? 20 : 8;
  }
  return 0;
}

}  // namespace

hxint brickdegen(const Nodexyz& xyz, const hxint* nodes, hxint order, hxint out[20],
                 hxint& flipped) {
  return degencore(xyz, nodes, order, out, flipped, false);
}

hxint brickdegenq(const Nodexyz& xyz, const hxint* nodes, hxint order, hxint out[20],
                  hxint& flipped) {
  return degencore(xyz, nodes, order, out, flipped, true);
}

// Applies the flatness test whatever the elvotest setting, which brickdegen obeys.
hxint brickdegenvol(const Nodexyz& xyz, const hxint* nodes, hxint order, hxint out[20],
                    hxint& flipped) {
  return degencore(xyz, nodes, order, out, flipped, false, true);
}

// Indexed by corner from 0, while the numbers stored count from 1: the first entry of t[0] is
// corner 2 with the mid-side of edge 1-2.
const std::array<std::array<Hexedge, 3>, 8>& hexedges() {
  static const std::array<std::array<Hexedge, 3>, 8> t = [] {
    std::array<std::array<Hexedge, 3>, 8> r{};
    for (int c = 0; c < 8; ++c)
      for (int k = 0; k < 3; ++k) r[c][k] = {neighbours[c][k], hexedgemid(c + 1, neighbours[c][k])};
    return r;
  }();
  return t;
}

}  // namespace hx
