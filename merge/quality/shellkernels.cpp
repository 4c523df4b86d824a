// The shell element kernels: see shellkernels.h.
#include "merge/quality/shellkernels.h"

#include <algorithm>
#include <cmath>

#include "merge/quality/elemderiv.h"
#include "merge/quality/qualkernels.h"
#include "merge/quality/quality.h"

namespace hx {

namespace {

constexpr double big = 3.16e18;

// The parametric positions of the quadrilaterals' nodes, in node order.
constexpr double quadat[9][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {0, -1},
                                 {1, 0},   {0, 1},  {-1, 0}, {0, 0}};
// The area coordinates of the 6-node triangle's nodes.
constexpr double triat[6][2] = {{1, 0}, {0, 1}, {0, 0}, {0.5, 0.5}, {0, 0.5}, {0.5, 0}};

// The 1-D quadratic Lagrange function of the node at a (-1, 0, 1) and its
// derivative at t.
void lagrange(double a, double t, double& f, double& df) {
  if (a < 0) f = 0.5 * t * (t - 1), df = t - 0.5;
  else if (a > 0) f = 0.5 * t * (t + 1), df = t + 0.5;
  else f = 1 - t * t, df = -2 * t;
}

// The derivatives (d/dfirst, d/dsecond) of the shape function of node k of
// the face of n nodes at (p, q).
void faceshape(hxint n, int k, double p, double q, double& dp, double& dq) {
  if (n == 6) {
    const double l[3] = {p, q, 1.0 - p - q};
    constexpr double dl[3][2] = {{1, 0}, {0, 1}, {-1, -1}};
    if (k < 3) {
      const double f = 4.0 * l[k] - 1.0;
      dp = f * dl[k][0];
      dq = f * dl[k][1];
      return;
    }
    const int a = k - 3, b = (k - 2) % 3;  // mid-nodes on 1-2, 2-3, 3-1
    dp = 4.0 * (l[a] * dl[b][0] + l[b] * dl[a][0]);
    dq = 4.0 * (l[a] * dl[b][1] + l[b] * dl[a][1]);
    return;
  }
  const double a = quadat[k][0], b = quadat[k][1];
  if (n == 9) {
    double fa = 0, dfa = 0, fb = 0, dfb = 0;
    lagrange(a, p, fa, dfa);
    lagrange(b, q, fb, dfb);
    dp = dfa * fb;
    dq = fa * dfb;
    return;
  }
  if (n == 4) {
    dp = 0.25 * a * (1 + q * b);
    dq = 0.25 * b * (1 + p * a);
    return;
  }
  // The 8-node serendipity functions.
  if (k < 4) {
    dp = 0.25 * a * (1 + q * b) * (2 * p * a + q * b);
    dq = 0.25 * b * (1 + p * a) * (p * a + 2 * q * b);
  } else if (a == 0) {
    dp = -p * (1 + q * b);
    dq = 0.5 * b * (1 - p * p);
  } else {
    dp = 0.5 * a * (1 - q * q);
    dq = -q * (1 + p * a);
  }
}

// The surface vector of the face at (p, q): the cross product of its
// tangents, whose length is the area Jacobian.
Vec3 areavec(hxint n, const Vec3* c, double p, double q) {
  Vec3 t1, t2;
  facetangents(n, c, p, q, t1, t2);
  return cross(t1, t2);
}

// The unit normal at each node of the shell of n nodes c: one for the
// 3-node triangle, at each corner of the 4-node quadrilateral from its two
// edges there, at each node of the quadratic forms the unit surface vector
// at the node's own position. A zero product gives a zero normal.
void nodenormals(hxint n, const Vec3* c, Vec3* nrm) {
  if (n == 3) {
    const Vec3 u = unit(cross(c[1] - c[0], c[2] - c[0]));
    for (int a = 0; a < 3; ++a) nrm[a] = u;
  } else if (n == 4) {
    for (int j = 0; j < 4; ++j) nrm[j] = unit(cross(c[(j + 1) % 4] - c[j], c[(j + 3) % 4] - c[j]));
  } else {
    for (int a = 0; a < n; ++a) {
      const double* at = n == 6 ? triat[a] : quadat[a];
      nrm[a] = unit(areavec(n, c, at[0], at[1]));
    }
  }
}

// The layers of the 20- or 27-node hexahedron from the bottom lo, top hi
// and middle mid of the shell's nodes (8 or 9 of each): bottom corners, top
// corners, bottom and top mid-sides, the shell's corners; for 27 the shell's
// mid-sides as the centres of the faces xi = -1, xi = 1, eta = -1, eta = 1,
// then the bottom, top and middle of the centre node.
template <class T>
void layers(hxint n, const T* lo, const T* hi, const T* mid, T* s) {
  for (int a = 0; a < 4; ++a) {
    s[a] = lo[a];
    s[a + 4] = hi[a];
    s[a + 8] = lo[a + 4];
    s[a + 12] = hi[a + 4];
    s[a + 16] = mid[a];
  }
  if (n != 9) return;
  s[20] = mid[7];
  s[21] = mid[5];
  s[22] = mid[4];
  s[23] = mid[6];
  s[24] = lo[8];
  s[25] = hi[8];
  s[26] = mid[8];
}

// The solid of the shell c of n nodes with the nodes' normals nrm, reaching
// h either side of the mid-surface (the quadratic forms keeping the shell's
// nodes as their middle layer), in the node order of the 6-node wedge,
// hexahedron, 15-node wedge, 20- or 27-node hexahedron; its kind.
hxint layered(hxint n, const Vec3* c, const Vec3* nrm, double h, Vec3* s) {
  Vec3 lo[9], hi[9];
  for (int a = 0; a < n; ++a) {
    lo[a] = c[a] - h * nrm[a];
    hi[a] = c[a] + h * nrm[a];
  }
  switch (n) {
    case 3:
    case 4:
      for (int a = 0; a < n; ++a) {
        s[a] = lo[a];
        s[a + n] = hi[a];
      }
      return n == 3 ? 6 : 8;
    case 6:
      for (int a = 0; a < 3; ++a) {
        s[a] = lo[a];
        s[a + 3] = hi[a];
        s[a + 6] = lo[a + 3];
        s[a + 9] = c[a];
        s[a + 12] = hi[a + 3];
      }
      return 15;
    default: layers(n, lo, hi, c, s); return n == 8 ? 20 : 27;
  }
}

// The half thickness of a shell of n nodes c: its corners' perimeter over
// twice their count, so that the full thickness is the mean corner-to-corner
// edge.
double halfthick(hxint n, const Vec3* c) {
  const int corners = n == 3 || n == 6 ? 3 : 4;
  double perim = 0.0;
  for (int a = 0; a < corners; ++a) perim += norm(c[(a + 1) % corners] - c[a]);
  return perim / (2.0 * corners);
}

// The solid that stands for a shell: its nodes moved by the half thickness
// along their normals below and above the mid-surface; its kind.
hxint extrude(hxint n, const Vec3* c, Vec3* s) {
  Vec3 nrm[9];
  nodenormals(n, c, nrm);
  return layered(n, c, nrm, halfthick(n, c), s);
}

// The solid that the Jacobian measures of a shell of n nodes c take: the
// extruded one, a 15-node wedge's corner nearest 90 degrees moved to the
// reference's right angle (the others taken as built); its kind.
hxint standin(hxint n, const Vec3* c, Vec3* s, const int** turned = nullptr) {
  Vec3 solid[27];
  const hxint kind = extrude(n, c, solid);
  const int* row = kind == 15 ? wedgecornerrow(c) : nullptr;
  for (int a = 0; a < static_cast<int>(kind); ++a) s[a] = row != nullptr ? solid[row[a] - 1] : solid[a];
  if (turned != nullptr) *turned = row;
  return kind;
}

// The determinant, relative Jacobian and stiffness of J into slot a of the
// nodal arrays, a measure that fails as the failed-point marker.
void nodevalues(const double J[9], hxint a, double* dets, double* rels, double* stiffs) {
  const double r = reljac(J), t = jacstiff(J);
  dets[a] = jacdet(J);
  rels[a] = r == 0.0 || r <= -big ? failedpoint : r;
  stiffs[a] = t == 0.0 || t <= -big ? failedpoint : t;
}

// The results before the first point: mode 18 starts from the widest
// range, the others from 0.
void shellstart(hxint mode, Gaussout& out) {
  out = Gaussout{};
  if (mode == 18) {
    out.res1 = big;
    out.res2 = -big;
  }
}

// The shell kernels' common loop over the rule's points.
void shellmeasure(hxint order, const Vec3* c, hxint n, hxint mode, Gaussout& out) {
  shellstart(mode, out);
  const int m = mode == 6 ? 1 : static_cast<int>(std::clamp<hxint>(order, 1, 5));
  const bool tri = n == 3 || n == 6;
  const bool area = mode == 1 || mode == 2 || mode == 6 || mode == 18;
  bool folded = false;
  // The folding reference: the surface vector at corner 1 of a
  // quadrilateral, at corner 3 of the 6-node triangle.
  const bool foldtest = (mode == 1 || mode == 18) && n != 3;
  const Vec3 aref = !foldtest ? Vec3{} : tri ? areavec(n, c, 0.0, 0.0) : areavec(n, c, -1.0, -1.0);
  Vec3 s[27];
  const hxint kind = area ? 0 : standin(n, c, s);
  const auto point = [&](double p, double q, double w) {
    if (area) {
      const Vec3 a = n == 3 ? cross(c[0] - c[2], c[1] - c[2]) : areavec(n, c, p, q);
      double A = (tri ? 0.5 * w : w) * norm(a);
      if (foldtest && dot(a, aref) < 0.0) {
        A = -A;
        folded = true;
      }
      switch (mode) {
        case 1:
        case 6: out.res1 += A; break;
        case 2: out.res2 += std::fabs(A); break;
        default:
          out.res1 = std::min(out.res1, A);
          out.res2 = std::max(out.res2, A);
          break;
      }
      return;
    }
    double J[9];
    // Triangles: columns (through-thickness, first, second); quadrilaterals
    // (xi, eta, through-thickness).
    if (tri) solidjac(kind, s, 0.0, p, q, J);
    else solidjac(kind, s, p, q, 0.0, J);
    jacpoint(J, mode, out);
  };
  if (tri) {
    for (int p = 0; p < tripoints(m); ++p) {
      double r = 0, t = 0, w = 0;
      tripoint(m, p, r, t, w);
      point(r, t, w);
    }
  } else {
    const double* gx = glpoints(m);
    const double* gw = glweights(m);
    for (int i = 0; i < m; ++i)
      for (int j = 0; j < m; ++j) point(gx[i], gx[j], gw[i] * gw[j]);
  }
  if (folded && out.res1 > 0.0) out.res1 = -out.res1;
}

// A shell kernel's entry: the shell's points gathered and measured, or
// nothing measured and nnodes 0 for a count that the kernel does not take.
void shellkernel(hxint order, Xyz x, Xyz y, Xyz z, const hxint* list, bool taken, hxint& nnodes,
                 hxint mode, Gaussout& out) {
  if (!taken) {
    shellstart(mode, out);
    nnodes = 0;
    return;
  }
  Vec3 c[9];
  for (hxint a = 0; a < nnodes; ++a) c[a] = {x[list[a]], y[list[a]], z[list[a]]};
  shellmeasure(order, c, nnodes, mode, out);
}

}  // namespace

void facetangents(hxint n, const Vec3* c, double p, double q, Vec3& t1, Vec3& t2) {
  t1 = t2 = Vec3{};
  for (int k = 0; k < n; ++k) {
    double dp = 0, dq = 0;
    faceshape(n, k, p, q, dp, dq);
    t1 = t1 + dp * c[k];
    t2 = t2 + dq * c[k];
  }
}

void eljacobian(hxint order, Xyz x, Xyz y, Xyz z, const hxint* list, hxint& nnodes, hxint mode,
                Gaussout& out) {
  shellkernel(order, x, y, z, list, nnodes == 3 || nnodes == 4, nnodes, mode, out);
}

void shjacnodes(Xyz x, Xyz y, Xyz z, const hxint* list, hxint& nnodes, double* dets, double* rels,
                double* stiffs) {
  if (nnodes != 3 && nnodes != 4) {
    nnodes = 0;
    return;
  }
  Vec3 c[4];
  for (hxint a = 0; a < nnodes; ++a) c[a] = {x[list[a]], y[list[a]], z[list[a]]};
  Vec3 solid[27];
  const hxint kind = extrude(nnodes, c, solid);
  static constexpr double at[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (hxint a = 0; a < nnodes; ++a) {
    double J[9];
    // The linear wedge's Jacobian is the same at every point.
    if (nnodes == 3) solidjac(kind, solid, 0.0, 0.0, 0.0, J);
    else solidjac(kind, solid, at[a][0], at[a][1], 0.0, J);
    nodevalues(J, a, dets, rels, stiffs);
  }
}

void qshjacnodes(Xyz x, Xyz y, Xyz z, const hxint* list, hxint& nnodes, double* dets,
                 double* rels, double* stiffs) {
  if (nnodes != 6 && nnodes != 8 && nnodes != 9) {
    nnodes = 0;
    return;
  }
  Vec3 c[9];
  for (hxint a = 0; a < nnodes; ++a) c[a] = {x[list[a]], y[list[a]], z[list[a]]};
  Vec3 s[27];
  const int* row = nullptr;
  const hxint kind = standin(nnodes, c, s, &row);
  if (kind != 15) {
    for (hxint a = 0; a < nnodes; ++a) {
      double J[9];
      solidjac(kind, s, quadat[a][0], quadat[a][1], 0.0, J);
      nodevalues(J, a, dets, rels, stiffs);
    }
    return;
  }
  // The triangle's corners as the wedge renumbered them: corner k (from 0)
  // of the shell stands at the reference corner whose row entry is k + 1;
  // a mid-side node half way between the places of its edge's corners.
  double at[6][2] = {};
  for (int k = 0; k < 3; ++k)
    for (int r = 0; r < 3; ++r)
      if (row[r] == k + 1) at[k][0] = triat[r][0], at[k][1] = triat[r][1];
  for (int k = 0; k < 3; ++k) {
    const int b = (k + 1) % 3;  // mid-nodes on 1-2, 2-3, 3-1
    at[k + 3][0] = 0.5 * (at[k][0] + at[b][0]);
    at[k + 3][1] = 0.5 * (at[k][1] + at[b][1]);
  }
  for (int a = 0; a < 6; ++a) {
    double J[9];
    solidjac(kind, s, 0.0, at[a][0], at[a][1], J);
    nodevalues(J, a, dets, rels, stiffs);
  }
}

void qeljacobian(hxint order, Xyz x, Xyz y, Xyz z, const hxint* list, hxint& nnodes, hxint mode,
                 Gaussout& out) {
  shellkernel(order, x, y, z, list, nnodes == 6 || nnodes == 8 || nnodes == 9, nnodes, mode, out);
}

void quadthickmeas(double t, const Vec3 c[4], hxint mode, Gaussout& out) {
  shellstart(mode, out);
  Vec3 nrm[4], s[8];
  nodenormals(4, c, nrm);
  if (mode == 1 || mode == 2 || mode == 18) {
    bool degenerate = false;
    for (const Vec3& v : nrm) degenerate = degenerate || dot(v, v) < 1.110223e-14;
    if (degenerate) {
      // A corner without a normal (two corners meet, or two edges run on
      // one line): the plate of the area of the diagonals' cross product.
      const double v = 2.0 * t * 0.5 * norm(cross(c[2] - c[0], c[3] - c[1]));
      if (mode == 1) out.res1 = v;
      else if (mode == 2) out.res2 = v;
      else out.res1 = out.res2 = v / 8.0;
      return;
    }
    layered(4, c, nrm, t, s);
    double x[8], y[8], z[8], values[8], moments[3] = {};
    for (int a = 0; a < 8; ++a) {
      x[a] = s[a].x;
      y[a] = s[a].y;
      z[a] = s[a].z;
    }
    static constexpr hxint nodes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    hexgauss(2, x, y, z, nodes, values, out.res1, out.res2, out.balance, moments, mode);
    return;
  }
  layered(4, c, nrm, halfthick(4, c), s);
  const double* g = glpoints(2);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      double J[9];
      solidjac(8, s, g[i], g[j], 0.0, J);
      // In the scale of the unit cube, whose parameters run half as fast.
      for (double& e : J) e *= 2.0;
      jacpoint(J, mode, out);
    }
}

void quad8thickmeas(double t, const Vec3 c[8], hxint mode, Gaussout& out) {
  shellstart(mode, out);
  const auto mid = [&](double Vec3::*k) {
    return quad8centre(c[0].*k, c[1].*k, c[2].*k, c[3].*k, c[4].*k, c[5].*k, c[6].*k, c[7].*k);
  };
  const Vec3 x9{mid(&Vec3::x), mid(&Vec3::y), mid(&Vec3::z)};
  // The four quadrilaterals about the centre, each turning as the element.
  const Vec3 quads[4][4] = {{c[0], c[4], x9, c[7]},
                            {c[4], c[1], c[5], x9},
                            {x9, c[5], c[2], c[6]},
                            {c[7], x9, c[6], c[3]}};
  std::fill(out.values, out.values + 16, failedpoint);
  for (int k = 0; k < 4; ++k) {
    Gaussout part;
    quadthickmeas(t, quads[k], mode, part);
    if (mode == 18) {
      out.res1 = std::min(out.res1, part.res1);
      out.res2 = std::max(out.res2, part.res2);
    } else {
      out.res1 += part.res1;
      out.res2 += part.res2;
    }
    out.balance += part.balance;
    for (hxint p = 0; p < part.count; ++p) out.values[4 * k + p] = part.values[p];
    out.count += part.count;
  }
}

void layerpoints(const double v[9], const double off[9], double s[27]) {
  double lo[9], hi[9];
  for (int a = 0; a < 9; ++a) {
    lo[a] = v[a] - off[a];
    hi[a] = v[a] + off[a];
  }
  layers(9, lo, hi, v, s);
}

void quad9ptnormals(const Vec3 p[9], Vec3 nrm[9]) { nodenormals(9, p, nrm); }

}  // namespace hx
