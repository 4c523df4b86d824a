// The folds of quadratic tetrahedra and wedges: see quadfold.h.
#include "output/quadfold.h"

#include <algorithm>
#include <cmath>

namespace hx {

namespace {

// The corners (from 0) of the record's edges, in the order of its mid-sides.
constexpr int recedges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                 {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

// The Jacobian's columns folded against the hand sign.
bool foldedat(const Vec3 col[3], double sign) {
  const double d = sign * dot(col[0], cross(col[1], col[2]));
  const double p = norm(col[0]) * norm(col[1]) * norm(col[2]);
  return !(d > 1e-7 * p);
}

// The element: its corners k (places) and the mid-side of each pair of
// them (-1 none), found from the record's edges.
struct Reduced {
  int corners = 0;
  Vec3 at[6];
  hxint ids[6] = {};
  int mid[6][6];  // the record's node (from 0) of the mid-side of corners a, b
};

bool reduce(const hxint id[20], Reduced& r) {
  for (auto& row : r.mid) std::fill(row, row + 6, -1);
  int of[8];
  for (int k = 0; k < 8; ++k) {
    int j = 0;
    while (j < r.corners && r.ids[j] != id[k]) ++j;
    if (j == r.corners) {
      if (r.corners == 6) return false;
      r.ids[r.corners++] = id[k];
    }
    of[k] = j;
  }
  for (int e = 0; e < 12; ++e) {
    const int a = of[recedges[e][0]], b = of[recedges[e][1]];
    if (a == b) continue;
    const int m = 8 + e;
    // One edge of two mid-sides is no element of one.
    if (r.mid[a][b] >= 0 && id[r.mid[a][b]] != id[m]) return false;
    r.mid[a][b] = r.mid[b][a] = m;
  }
  return true;
}

bool tetfolded(const Reduced& r, const Vec3 c[20]) {
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b)
      if (r.mid[a][b] < 0) return false;
  Vec3 p[4];
  for (int k = 0; k < 4; ++k) p[k] = r.at[k];
  const double sign = dot(p[1] - p[0], cross(p[2] - p[0], p[3] - p[0])) < 0.0 ? -1.0 : 1.0;
  // The points: the nodes and the four Gauss points (barycentric).
  constexpr double ga = 0.5854101966249685, gb = 0.1381966011250105;
  double pts[14][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1},
                       {ga, gb, gb, gb}, {gb, ga, gb, gb}, {gb, gb, ga, gb}, {gb, gb, gb, ga}};
  int n = 8;
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b) {
      std::fill(pts[n], pts[n] + 4, 0.0);
      pts[n][a] = pts[n][b] = 0.5;
      ++n;
    }
  for (int q = 0; q < n; ++q) {
    const double* L = pts[q];
    // d/dL of each shape function, then the columns along L2, L3, L4 less L1.
    Vec3 dl[4];
    for (int i = 0; i < 4; ++i) dl[i] = dl[i] + (4.0 * L[i] - 1.0) * p[i];
    for (int a = 0; a < 4; ++a)
      for (int b = a + 1; b < 4; ++b) {
        const Vec3 m = c[r.mid[a][b]];
        dl[a] = dl[a] + 4.0 * L[b] * m;
        dl[b] = dl[b] + 4.0 * L[a] * m;
      }
    const Vec3 col[3] = {dl[1] - dl[0], dl[2] - dl[0], dl[3] - dl[0]};
    if (foldedat(col, sign)) return true;
  }
  return false;
}

bool wedgefolded(const Reduced& r, const Vec3 c[20]) {
  // Its two triangles: the corners of three edges each, the other three
  // edges joining them one to one.
  int edges = 0;
  for (int a = 0; a < 6; ++a)
    for (int b = a + 1; b < 6; ++b) edges += r.mid[a][b] >= 0 ? 1 : 0;
  if (edges != 9) return false;
  int t[2][3] = {}, found = 0;
  for (int a = 0; a < 6 && found < 2; ++a)
    for (int b = a + 1; b < 6 && found < 2; ++b)
      for (int d = b + 1; d < 6 && found < 2; ++d)
        if (r.mid[a][b] >= 0 && r.mid[b][d] >= 0 && r.mid[a][d] >= 0) {
          if (found == 1 && (a == t[0][0] || a == t[0][1] || a == t[0][2] || b == t[0][0] || b == t[0][1] ||
                             b == t[0][2] || d == t[0][0] || d == t[0][1] || d == t[0][2]))
            return false;
          t[found][0] = a, t[found][1] = b, t[found][2] = d;
          ++found;
        }
  if (found != 2) return false;
  int top[3];
  for (int k = 0; k < 3; ++k) {
    int j = -1;
    for (int u = 0; u < 3; ++u)
      if (r.mid[t[0][k]][t[1][u]] >= 0) {
        if (j >= 0) return false;
        j = t[1][u];
      }
    if (j < 0) return false;
    top[k] = j;
  }
  int v[6] = {t[0][0], t[0][1], t[0][2], top[0], top[1], top[2]};
  Vec3 p[6];
  for (int k = 0; k < 6; ++k) p[k] = r.at[v[k]];
  // The hand of the corners: the linear wedge's Jacobian at its centre.
  {
    const Vec3 cr = 0.5 * ((p[1] - p[0]) + (p[4] - p[3])), cs = 0.5 * ((p[2] - p[0]) + (p[5] - p[3]));
    const Vec3 cz = (1.0 / 6.0) * ((p[3] + p[4] + p[5]) - (p[0] + p[1] + p[2]));
    if (dot(cr, cross(cs, cz)) < 0.0) {
      std::swap(v[1], v[2]);
      std::swap(v[4], v[5]);
      std::swap(p[1], p[2]);
      std::swap(p[4], p[5]);
    }
  }
  // The mid-sides: of the triangles' edges 1-2, 2-3, 3-1 at each end, and
  // of the edges between them.
  constexpr int tri[3][2] = {{0, 1}, {1, 2}, {2, 0}};
  Vec3 mb[3], mt[3], mv[3];
  for (int k = 0; k < 3; ++k) {
    mb[k] = c[r.mid[v[tri[k][0]]][v[tri[k][1]]]];
    mt[k] = c[r.mid[v[3 + tri[k][0]]][v[3 + tri[k][1]]]];
    mv[k] = c[r.mid[v[k]][v[3 + k]]];
  }
  constexpr double g = 1.0 / 6.0, h = 2.0 / 3.0, z = 0.5773502691896258;
  double pts[21][3] = {{g, g, -z}, {h, g, -z}, {g, h, -z}, {g, g, z}, {h, g, z}, {g, h, z}};
  int n = 6;
  // The nodes: (r, s, zeta) of the corners and mid-sides.
  constexpr double tr[6][2] = {{0, 0}, {1, 0}, {0, 1}, {0.5, 0}, {0.5, 0.5}, {0, 0.5}};
  for (const double zeta : {-1.0, 0.0, 1.0})
    for (int k = 0; k < 6; ++k) {
      if (zeta == 0.0 && k >= 3) continue;
      pts[n][0] = tr[k][0], pts[n][1] = tr[k][1], pts[n][2] = zeta;
      ++n;
    }
  for (int q = 0; q < n; ++q) {
    const double L[3] = {1.0 - pts[q][0] - pts[q][1], pts[q][0], pts[q][1]}, s = pts[q][2];
    Vec3 dl[3], dz;
    for (int i = 0; i < 3; ++i) {
      // The corners at each end.
      dl[i] = dl[i] + 0.5 * ((4.0 * L[i] - 1.0) * (1.0 - s) - (1.0 - s * s)) * p[i];
      dz = dz + 0.5 * L[i] * (-(2.0 * L[i] - 1.0) + 2.0 * s) * p[i];
      dl[i] = dl[i] + 0.5 * ((4.0 * L[i] - 1.0) * (1.0 + s) - (1.0 - s * s)) * p[3 + i];
      dz = dz + 0.5 * L[i] * ((2.0 * L[i] - 1.0) + 2.0 * s) * p[3 + i];
      // The mid-sides between the ends.
      dl[i] = dl[i] + (1.0 - s * s) * mv[i];
      dz = dz + (-2.0 * L[i] * s) * mv[i];
    }
    for (int k = 0; k < 3; ++k) {
      const int a = tri[k][0], b = tri[k][1];
      dl[a] = dl[a] + 2.0 * L[b] * (1.0 - s) * mb[k] + 2.0 * L[b] * (1.0 + s) * mt[k];
      dl[b] = dl[b] + 2.0 * L[a] * (1.0 - s) * mb[k] + 2.0 * L[a] * (1.0 + s) * mt[k];
      dz = dz + (-2.0 * L[a] * L[b]) * mb[k] + (2.0 * L[a] * L[b]) * mt[k];
    }
    const Vec3 col[3] = {dl[1] - dl[0], dl[2] - dl[0], dz};
    if (foldedat(col, 1.0)) return true;
  }
  return false;
}

}  // namespace

bool quadreducedfolded(const hxint id[20], const Vec3 c[20]) {
  Reduced r;
  if (!reduce(id, r)) return false;
  for (int k = 0; k < 8; ++k) {
    int j = 0;
    while (r.ids[j] != id[k]) ++j;
    r.at[j] = c[k];
  }
  if (r.corners == 4) return tetfolded(r, c);
  if (r.corners == 6) return wedgefolded(r, c);
  return false;
}

}  // namespace hx
