// The ghost cells of a node on a boundary edge (exactly two cells): see
// unifmneumann.h. The two cells share the face S through the node P; the
// real material fills a wedge around the edge T1 P T2, bounded by the
// D-sheet and the H-sheet. The rest of the turn is filled with the cells
// mirrored in the two sheets and, for wedges near or below a right angle,
// the cells between the mirrors, by one of three templates chosen by the
// angles of the wedge.
#include "meshgen/relax/unifmneumann.h"

#include <algorithm>

#include "core/vecops.h"
#include "meshgen/relax/unifmcells.h"

namespace hx {

namespace {

// The faces of the node's bit-order corner b in a cell (bit-order corners
// 1-8 and inner partners), as in the ring.
struct Cornerface {
  int e1, diag, e3;               // the corners after the node on the face
  int in0, in1, indiag, in3;      // the inner partners of node, e1, diag, e3
};
Cornerface cornerface(int b, int which) {
  static constexpr int faces[6][2][4] = {
      {{1, 5, 7, 3}, {2, 6, 8, 4}}, {{2, 4, 8, 6}, {1, 3, 7, 5}}, {{1, 2, 6, 5}, {3, 4, 8, 7}},
      {{3, 7, 8, 4}, {1, 5, 6, 2}}, {{1, 3, 4, 2}, {5, 7, 8, 6}}, {{5, 6, 8, 7}, {1, 2, 4, 3}}};
  const int f = which == 0 ? ((b & 1) ? 1 : 0) : (which == 1 ? ((b & 2) ? 3 : 2) : ((b & 4) ? 5 : 4));
  int t = 0;
  while (faces[f][0][t] != b + 1) ++t;
  const auto& c = faces[f][0];
  const auto& in = faces[f][1];
  return {c[(t + 1) % 4], c[(t + 2) % 4], c[(t + 3) % 4],
          in[t], in[(t + 1) % 4], in[(t + 2) % 4], in[(t + 3) % 4]};
}

// The 33 points and the ghost templates (points of corners 1-8 in the
// standard order, then the node's corner).
constexpr int templ[18][9] = {
    {8, 7, 15, 13, 1, 9, 20, 18, 6}, {1, 9, 20, 18, 2, 3, 25, 23, 2},
    {7, 6, 17, 15, 9, 5, 22, 20, 5}, {9, 5, 22, 20, 3, 4, 27, 25, 1},
    {8, 7, 14, 13, 1, 9, 19, 18, 6}, {1, 9, 19, 18, 2, 3, 24, 23, 2},
    {6, 17, 16, 7, 5, 22, 21, 9, 8}, {5, 22, 21, 9, 4, 27, 26, 3, 4},
    {7, 16, 15, 14, 9, 21, 20, 19, 5}, {9, 21, 20, 19, 3, 26, 25, 24, 1},
    {8, 7, 14, 13, 1, 9, 19, 18, 6}, {1, 9, 19, 18, 2, 3, 24, 23, 2},
    {7, 15, 28, 14, 9, 20, 30, 19, 5}, {9, 20, 30, 19, 3, 25, 32, 24, 1},
    {16, 29, 15, 7, 21, 31, 20, 9, 8}, {21, 31, 20, 9, 26, 33, 25, 3, 4},
    {17, 16, 7, 6, 22, 21, 9, 5, 7}, {22, 21, 9, 5, 27, 26, 3, 4, 3}};

Vec3 ucross(Vec3 a, Vec3 b) {
  const double x[3] = {a.x, a.y, a.z}, y[3] = {b.x, b.y, b.z};
  double c[3];
  unitcross(x, y, c);
  return {c[0], c[1], c[2]};
}

bool zero(Vec3 v) { return v.x == 0.0 && v.y == 0.0 && v.z == 0.0; }

}  // namespace

hxint edgeghost(const Uvol& u, hxint n, const hxint ids[2], Ucells& c, hxint& nwarn) {
  // The node's bit-order corner and the corner numbers of both cells.
  hxint num[2][8];
  int node[2] = {-1, -1};
  for (int q = 0; q < 2; ++q) {
    hxint i0 = 0, j0 = 0, k0 = 0;
    cellijk(u.nums.ni, u.nums.nj, ids[q], i0, j0, k0);
    for (int bq = 0; bq < 8; ++bq) {
      num[q][bq] = u.nums.at(i0 + u.s * (bq & 1), j0 + u.s * ((bq >> 1) & 1), k0 + u.s * ((bq >> 2) & 1));
      if (node[q] < 0 && num[q][bq] == n) node[q] = bq;
    }
    if (node[q] < 0) return 1;
  }
  auto pos = [&](int q, int bitcorner) {  // bit-order corner 1-8 of cell q
    const int sc = unifm::stdofbit[bitcorner - 1];
    return Vec3{c.x[q][sc], c.y[q][sc], c.z[q][sc]};
  };
  auto nm = [&](int q, int bitcorner) { return num[q][bitcorner - 1]; };
  // 1. The shared face: the first pair of faces whose diagonals carry one
  // number, their edge neighbours the same numbers in either order.
  Cornerface fa{}, fb{};
  bool found = false;
  for (int a = 0; a < 3 && !found; ++a)
    for (int bb = 0; bb < 3 && !found; ++bb) {
      fa = cornerface(node[0], a);
      fb = cornerface(node[1], bb);
      if (nm(0, fa.diag) != nm(1, fb.diag)) continue;
      const bool same = nm(0, fa.e1) == nm(1, fb.e1) && nm(0, fa.e3) == nm(1, fb.e3);
      const bool crossed = nm(0, fa.e1) == nm(1, fb.e3) && nm(0, fa.e3) == nm(1, fb.e1);
      if (!same && !crossed) return 1;
      found = true;
    }
  if (!found) return 1;
  // 2. The points: S is (P, D, h, H); the cell edges that leave S end at
  // T1, D1, h1, H1 in the first cell and T2, D2, h2, H2 in the second.
  const Vec3 P = pos(0, node[0] + 1);
  Vec3 D = pos(0, fa.e1), H = pos(0, fa.e3);
  const Vec3 h = pos(0, fa.diag);
  const Vec3 T1 = pos(0, fa.in0), h1 = pos(0, fa.indiag);
  Vec3 D1 = pos(0, fa.in1), H1 = pos(0, fa.in3);
  const bool e1first = nm(1, fb.e1) == nm(0, fa.e1);
  const Vec3 T2 = pos(1, fb.in0), h2 = pos(1, fb.indiag);
  Vec3 D2 = pos(1, e1first ? fb.in1 : fb.in3), H2 = pos(1, e1first ? fb.in3 : fb.in1);
  hxint nD = nm(0, fa.e1), nH = nm(0, fa.e3), nD1 = nm(0, fa.in1), nH1 = nm(0, fa.in3);
  hxint nD2 = nm(1, e1first ? fb.in1 : fb.in3), nH2 = nm(1, e1first ? fb.in3 : fb.in1);
  if (dot(T1 - P, cross(D - P, H - P)) < 0.0) {
    std::swap(D, H);
    std::swap(D1, H1);
    std::swap(D2, H2);
    std::swap(nD, nH);
    std::swap(nD1, nH1);
    std::swap(nD2, nH2);
  }
  // 3. The sheet normals at D, D1, D2 and at H, H1, H2.
  Vec3 sD = ucross(P - D, D1 - D2), sD1 = ucross(T1 - D1, D - D1), sD2 = ucross(D - D2, T2 - D2);
  Vec3 sH = ucross(P - H, H1 - H2), sH1 = ucross(H - H1, T1 - H1), sH2 = ucross(T2 - H2, H - H2);
  // 4. Zero normals borrow from their sheet.
  if ((zero(sD) && zero(sD1) && zero(sD2)) || (zero(sH) && zero(sH1) && zero(sH2))) return 2;
  if (zero(sD)) sD = zero(sD1) ? sD2 : sD1;
  if (zero(sH)) sH = zero(sH1) ? sH2 : sH1;
  if (zero(sD1)) sD1 = sD;
  if (zero(sD2)) sD2 = sD;
  if (zero(sH1)) sH1 = sH;
  if (zero(sH2)) sH2 = sH;
  // 5. Surfaces give the tangent planes where they fit.
  sD = unifm::surfnormal(u, nD, D, sD, nwarn);
  sD1 = unifm::surfnormal(u, nD1, D1, sD1, nwarn);
  sD2 = unifm::surfnormal(u, nD2, D2, sD2, nwarn);
  sH = unifm::surfnormal(u, nH, H, sH, nwarn);
  sH1 = unifm::surfnormal(u, nH1, H1, sH1, nwarn);
  sH2 = unifm::surfnormal(u, nH2, H2, sH2, nwarn);
  // The point table, 1-based.
  Vec3 t[34];
  t[1] = D, t[2] = D1, t[3] = T1, t[4] = H1, t[5] = H, t[6] = H2, t[7] = T2, t[8] = D2;
  t[9] = P, t[10] = h2, t[11] = h, t[12] = h1;
  using unifm::mirror;
  t[13] = mirror(h2, D2, sD2), t[14] = mirror(H2, D2, sD2);
  t[16] = mirror(D2, H2, sH2), t[17] = mirror(h2, H2, sH2);
  t[18] = mirror(h, D, sD), t[19] = mirror(H, D, sD);
  t[21] = mirror(D, H, sH), t[22] = mirror(h, H, sH);
  t[23] = mirror(h1, D1, sD1), t[24] = mirror(H1, D1, sD1);
  t[26] = mirror(D1, H1, sH1), t[27] = mirror(h1, H1, sH1);
  // The bisector points of the three layers.
  auto bisector = [&](Vec3 E, Vec3 Dl, Vec3 Hl, Vec3 hl, Vec3 nd, Vec3 nh) {
    const Vec3 a = hl - E;
    if (dot(nd, a) < 0.0) nd = -nd;
    if (dot(nh, a) < 0.0) nh = -nh;
    const Vec3 nb = unit(norm(Dl - E) * nh + norm(Hl - E) * nd);
    return mirror(hl, E, nb);
  };
  t[15] = bisector(T2, D2, H2, h2, sD2, sH2);
  t[20] = bisector(P, D, H, h, sD, sH);
  t[25] = bisector(T1, D1, H1, h1, sD1, sH1);
  t[28] = t[14] + t[15] - t[7], t[29] = t[16] + t[15] - t[7];
  t[30] = t[19] + t[20] - t[9], t[31] = t[21] + t[20] - t[9];
  t[32] = t[24] + t[25] - t[3], t[33] = t[26] + t[25] - t[3];
  // The wedge: the angle sums at the three layer points.
  static constexpr int angles[3][3][3] = {{{8, 7, 6}, {8, 7, 14}, {16, 7, 6}},
                                          {{1, 9, 5}, {1, 9, 19}, {21, 9, 5}},
                                          {{2, 3, 4}, {2, 3, 24}, {26, 3, 4}}};
  double d = 1e300;
  for (const auto& layer : angles) {
    double sum = 0.0;
    for (const auto& a : layer) {
      double ang = 0.0;
      hxint flag = 0;
      const Vec3 p1 = t[a[0]], p0 = t[a[1]], p2 = t[a[2]];
      vtxangledeg(p1.x, p1.y, p1.z, p0.x, p0.y, p0.z, p2.x, p2.y, p2.z, ang, flag);
      if (flag != 0) return 2;
      sum += ang;
    }
    d = std::min(d, 360.0 - sum);
  }
  const int first = d < 45.0 ? 0 : (d < 135.0 ? 4 : 10);
  const int last = d < 45.0 ? 4 : (d < 135.0 ? 10 : 18);
  if (c.n + (last - first) > Ucells::cap) return 2;
  for (int r = first; r < last; ++r) {
    const int slot = c.n;
    for (int q = 0; q < 8; ++q) {
      const Vec3 v = t[templ[r][q]];
      c.x[slot][q] = v.x;
      c.y[slot][q] = v.y;
      c.z[slot][q] = v.z;
    }
    c.corner[slot] = templ[r][8];
    ++c.n;
  }
  return 0;
}

}  // namespace hx
