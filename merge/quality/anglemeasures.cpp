// The angle measures of elements: see anglemeasures.h.
#include "merge/quality/anglemeasures.h"

#include <algorithm>
#include <cmath>

#include "merge/quality/elemderiv.h"
#include "merge/quality/shellkernels.h"

namespace hx {

namespace {

constexpr double degrees = 0.017453292519943295;  // pi / 180
// Below this squared length a warp normal is taken as missing.
constexpr double warpguard = 1.1102229999999999e-14;

Vec3 pt(Xyz x, Xyz y, Xyz z, hxint p) { return {x[p], y[p], z[p]}; }

// acos of the clamped cosine, in degrees.
double acosdeg(double c) { return std::acos(std::clamp(c, -1.0, 1.0)) / degrees; }
// The angle between two normals taken as lines: 0 to 90 degrees.
double normalangle(Vec3 a, Vec3 b) { return acosdeg(std::fabs(dot(a, b))); }

// The angle in degrees between u and v; 0 when either has no length, so
// that a collapsed corner scores as far from ideal, not as perfect.
double legsangle(Vec3 u, Vec3 v) {
  const double su = dot(u, u), sv = dot(v, v);
  if (!(su > 0.0) || !(sv > 0.0)) return 0.0;
  return acosdeg(dot(u, v) / (std::sqrt(su) * std::sqrt(sv)));
}

// The corner angles of the polygon face of n corners c less ideal, in face
// order.
void polyangles(const Vec3* c, int n, double ideal, double* values) {
  for (int i = 0; i < n; ++i)
    values[i] = legsangle(c[(i + n - 1) % n] - c[i], c[(i + 1) % n] - c[i]) - ideal;
}

// The corner angles of a quadratic face of n = 6, 8 or 9 nodes c (corners
// first, then the mid-nodes in edge order, the centre last) less ideal.
void qfaceangles(const Vec3* c, int n, double ideal, double* values) {
  if (n == 6) {
    // The derivatives of the quadratic edges at each corner, corners in the
    // order 3, 1, 2: (corner, neighbour, mid-node) twice.
    static constexpr int at[3][5] = {{3, 1, 6, 2, 5}, {1, 2, 4, 3, 6}, {2, 1, 4, 3, 5}};
    for (int k = 0; k < 3; ++k) {
      const Vec3 pc = c[at[k][0] - 1];
      const Vec3 ta = -1.0 * c[at[k][1] - 1] - 3.0 * pc + 4.0 * c[at[k][2] - 1];
      const Vec3 tb = -1.0 * c[at[k][3] - 1] - 3.0 * pc + 4.0 * c[at[k][4] - 1];
      values[k] = legsangle(ta, tb) - ideal;
    }
    return;
  }
  static constexpr double corner[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (int k = 0; k < 4; ++k) {
    Vec3 t1, t2;
    facetangents(n, c, corner[k][0], corner[k][1], t1, t2);
    // At corners 2 and 4 one tangent points out of the face: its reverse
    // gives the interior angle.
    if (k == 1 || k == 3) t1 = -t1;
    values[k] = legsangle(t1, t2) - ideal;
  }
}

// A face of a solid by list positions (from 1), up to 9 of them.
struct Face {
  int n;
  int at[9];
};

// The faces of the linear solids by selector (0 quadrilaterals, 1 triangles).
constexpr Face brickquads[] = {{4, {2, 3, 7, 6}}, {4, {4, 1, 5, 8}}, {4, {3, 4, 8, 7}},
                               {4, {1, 2, 6, 5}}, {4, {5, 6, 7, 8}}, {4, {4, 3, 2, 1}}};
constexpr Face wedgequads[] = {{4, {1, 2, 5, 4}}, {4, {2, 3, 6, 5}}, {4, {1, 4, 6, 3}}};
constexpr Face wedgetris[] = {{3, {1, 3, 2}}, {3, {4, 5, 6}}};
constexpr Face pyrquads[] = {{4, {1, 4, 3, 2}}};
constexpr Face pyrtris[] = {{3, {1, 2, 5}}, {3, {2, 3, 5}}, {3, {3, 4, 5}}, {3, {4, 1, 5}}};
constexpr Face tettris[] = {{3, {1, 3, 2}}, {3, {4, 1, 2}}, {3, {3, 4, 2}}, {3, {1, 4, 3}}};

// The faces of the quadratic solids: corners, mid-nodes in edge order, and
// the centre of a 9-node face.
constexpr Face tet10tris[] = {{6, {1, 2, 4, 5, 9, 8}}, {6, {4, 2, 3, 9, 6, 10}},
                              {6, {1, 4, 3, 8, 10, 7}}, {6, {1, 3, 2, 7, 6, 5}}};
constexpr Face pyr13tris[] = {{6, {1, 2, 5, 9, 18, 17}}, {6, {2, 3, 5, 10, 19, 18}},
                              {6, {3, 4, 5, 11, 20, 19}}, {6, {4, 1, 5, 12, 17, 20}}};
constexpr Face pyr13quads[] = {{8, {1, 4, 3, 2, 12, 11, 10, 9}}};
constexpr Face wedge15tris[] = {{6, {1, 3, 2, 9, 8, 7}}, {6, {4, 5, 6, 13, 14, 15}}};
constexpr Face wedge15quads[] = {{8, {1, 2, 5, 4, 7, 11, 13, 10}},
                                 {8, {2, 3, 6, 5, 8, 12, 14, 11}},
                                 {8, {1, 4, 6, 3, 10, 15, 12, 9}}};
constexpr Face brick20quads[] = {{8, {2, 3, 7, 6, 10, 19, 14, 18}}, {8, {4, 1, 5, 8, 12, 17, 16, 20}},
                                 {8, {3, 4, 8, 7, 11, 20, 15, 19}}, {8, {1, 2, 6, 5, 9, 18, 13, 17}},
                                 {8, {5, 6, 7, 8, 13, 14, 15, 16}}, {8, {4, 3, 2, 1, 11, 10, 9, 12}}};
constexpr Face brick27quads[] = {
    {9, {2, 3, 7, 6, 10, 19, 14, 18, 22}}, {9, {4, 1, 5, 8, 12, 17, 16, 20, 21}},
    {9, {3, 4, 8, 7, 11, 20, 15, 19, 24}}, {9, {1, 2, 6, 5, 9, 18, 13, 17, 23}},
    {9, {5, 6, 7, 8, 13, 14, 15, 16, 26}}, {9, {4, 3, 2, 1, 11, 10, 9, 12, 25}}};

struct Faces {
  const Face* f = nullptr;
  int n = 0;
};
template <int N>
constexpr Faces faces(const Face (&f)[N]) {
  return {f, N};
}

// The face's points from the element's list.
void facepoints(Xyz x, Xyz y, Xyz z, const hxint* list, const Face& f, Vec3* c) {
  for (int a = 0; a < f.n; ++a) c[a] = pt(x, y, z, list[f.at[a] - 1]);
}

// The three tangents (the columns of J) of a solid of kind at a natural point.
void tangents(hxint kind, const Vec3* c, double p0, double p1, double p2, Vec3 t[3]) {
  double J[9];
  solidjac(kind, c, p0, p1, p2, J);
  for (int q = 0; q < 3; ++q) t[q] = {J[q], J[3 + q], J[6 + q]};
}

// Normal q (1 to 3) of a corner frame: t2 x t3, t3 x t1, t1 x t2.
Vec3 framenormal(const Vec3 t[3], int q) { return unit(cross(t[q % 3], t[(q + 1) % 3])); }

}  // namespace

double cornerang(Vec3 p, Vec3 q, Vec3 r) {
  const Vec3 u = q - p, v = r - p;
  const double lu = norm(u), lv = norm(v);
  if (lu == 0.0 || lv == 0.0) return 0.0;
  return std::acos(std::clamp(dot(u, v) / (lu * lv), -1.0, 1.0));
}

void cornerdev(Xyz x, Xyz y, Xyz z, const hxint* list, hxint n, double ideal, double* values) {
  for (hxint i = 0; i < n; ++i) {
    const Vec3 p = pt(x, y, z, list[i]);
    const Vec3 q = pt(x, y, z, list[(i + n - 1) % n]);
    const Vec3 r = pt(x, y, z, list[(i + 1) % n]);
    values[i] = cornerang(p, q, r) / degrees - ideal;
  }
}

void quadwarp(Xyz x, Xyz y, Xyz z, const hxint* list, double values[2]) {
  values[0] = values[1] = 0.0;
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b)
      if (list[a] == list[b]) return;
  Vec3 c[4];
  for (int a = 0; a < 4; ++a) c[a] = pt(x, y, z, list[a]);
  const Vec3 na = unit(cross(c[1] - c[0], c[3] - c[0]));
  const Vec3 nb = unit(cross(c[3] - c[2], c[1] - c[2]));
  if (dot(na, na) < warpguard || dot(nb, nb) < warpguard) return;
  const Vec3 nc = unit(cross(c[0] - c[1], c[2] - c[1]));
  const Vec3 nd = unit(cross(c[2] - c[3], c[0] - c[3]));
  if (dot(nc, nc) < warpguard || dot(nd, nd) < warpguard) return;
  values[0] = normalangle(na, nb);
  values[1] = normalangle(nc, nd);
}

void elfacewarp(Xyz x, Xyz y, Xyz z, const hxint* list, hxint kind, double* values, hxint& count) {
  count = 0;
  static constexpr int brick[6][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {2, 3, 7, 6},
                                      {1, 5, 8, 4}, {1, 2, 6, 5}, {3, 4, 8, 7}};
  static constexpr int wedge[3][4] = {{1, 2, 5, 4}, {2, 3, 6, 5}, {3, 1, 4, 6}};
  const int (*f)[4] = kind == 8 ? brick : kind == 6 ? wedge : kind == 5 ? brick : nullptr;
  const int nf = kind == 8 ? 6 : kind == 6 ? 3 : kind == 5 ? 1 : 0;
  for (int k = 0; k < nf; ++k) {
    const hxint face[4] = {list[f[k][0] - 1], list[f[k][1] - 1], list[f[k][2] - 1], list[f[k][3] - 1]};
    quadwarp(x, y, z, face, values + count);
    count += 2;
  }
}

void qfacewarp(Xyz x, Xyz y, Xyz z, const hxint* list, hxint kind, double* values, hxint& count) {
  count = 0;
  if (kind != 10 && kind != 13 && kind != 15 && kind != 20 && kind != 27) return;
  const int n = kind == 13 ? 20 : static_cast<int>(kind);
  Vec3 c[27];
  for (int a = 0; a < n; ++a) c[a] = pt(x, y, z, list[a]);
  // N[p][q]: normal q (1 to 3) of corner or point p (1 to 10).
  Vec3 N[11][4] = {};
  const auto put = [&](double v) { values[count++] = v; };
  if (kind == 10) {
    // Four corner frames, each the tetrahedron renumbered so that its
    // corner sits at the natural origin.
    static constexpr int frames[4][10] = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                          {4, 2, 1, 3, 9, 5, 8, 10, 6, 7},
                                          {3, 4, 1, 2, 10, 8, 7, 6, 9, 5},
                                          {2, 4, 3, 1, 9, 10, 6, 5, 8, 7}};
    for (int f = 0; f < 4; ++f) {
      Vec3 r[10], t[3];
      for (int a = 0; a < 10; ++a) r[a] = c[frames[f][a] - 1];
      tangents(10, r, 0.0, 0.0, 0.0, t);
      for (int q = 1; q <= 3; ++q) N[f + 1][q] = framenormal(t, q);
    }
    // (qa, frame a, qb, frame b).
    static constexpr int pairs[12][4] = {{1, 2, 3, 3}, {3, 3, 3, 4}, {3, 4, 1, 2}, {3, 1, 3, 2},
                                         {3, 2, 1, 4}, {1, 4, 3, 1}, {2, 1, 1, 3}, {1, 3, 2, 4},
                                         {2, 4, 2, 1}, {1, 1, 2, 2}, {2, 2, 2, 3}, {2, 3, 1, 1}};
    for (const auto& p : pairs) put(normalangle(N[p[1]][p[0]], N[p[3]][p[2]]));
    return;
  }
  if (kind == 15) {
    static constexpr double at[6][3] = {{-1, 1, 0}, {-1, 0, 1}, {-1, 0, 0},
                                        {1, 1, 0},  {1, 0, 1},  {1, 0, 0}};
    for (int k = 0; k < 6; ++k) {
      Vec3 t[3];
      tangents(15, c, at[k][0], at[k][1], at[k][2], t);
      for (int q = 1; q <= 3; ++q) N[k + 1][q] = framenormal(t, q);
    }
    // The face (1, 2, 5, 4) through the wedge turned by one corner.
    static constexpr int turned[15] = {3, 1, 2, 6, 4, 5, 9, 7, 8, 12, 10, 11, 15, 13, 14};
    static constexpr double extra[4][3] = {{-1, 0, 0}, {-1, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    Vec3 r[15];
    for (int a = 0; a < 15; ++a) r[a] = c[turned[a] - 1];
    for (int k = 0; k < 4; ++k) {
      Vec3 t[3];
      tangents(15, r, extra[k][0], extra[k][1], extra[k][2], t);
      N[k + 7][2] = framenormal(t, 2);
    }
    static constexpr int pairs[12][3] = {{1, 2, 1}, {1, 3, 1}, {2, 3, 1}, {4, 5, 1},
                                         {4, 6, 1}, {5, 6, 1}, {3, 5, 2}, {2, 6, 2},
                                         {1, 6, 3}, {3, 4, 3}, {8, 9, 2}, {7, 10, 2}};
    for (const auto& p : pairs) put(normalangle(N[p[0]][p[2]], N[p[1]][p[2]]));
    return;
  }
  static constexpr double corner[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                          {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
  const hxint form = kind == 27 ? 27 : 20;
  Vec3 t[9][3];
  for (int k = 0; k < 8; ++k) {
    tangents(form, c, corner[k][0], corner[k][1], corner[k][2], t[k + 1]);
    for (int q = 1; q <= 3; ++q) N[k + 1][q] = framenormal(t[k + 1], q);
  }
  if (kind == 13) {
    // The apex: corners 5-8 of the brick all lie there; its normals come
    // from the slant tangents of neighbouring corners.
    N[5][2] = unit(cross(t[5][2], t[6][2]));
    N[6][1] = unit(cross(t[6][2], t[7][2]));
    N[7][2] = unit(cross(t[7][2], t[8][2]));
    N[8][1] = unit(cross(t[8][2], t[5][2]));
    static constexpr int pairs[14][3] = {{1, 3, 3}, {2, 4, 3}, {1, 2, 2}, {2, 3, 1}, {3, 4, 2},
                                         {1, 4, 1}, {5, 1, 2}, {5, 2, 2}, {6, 2, 1}, {6, 3, 1},
                                         {7, 3, 2}, {7, 4, 2}, {8, 4, 1}, {8, 1, 1}};
    for (const auto& p : pairs) put(normalangle(N[p[0]][p[2]], N[p[1]][p[2]]));
    return;
  }
  static constexpr int pairs[12][3] = {{1, 3, 3}, {2, 4, 3}, {5, 7, 3}, {6, 8, 3},
                                       {1, 6, 2}, {2, 5, 2}, {4, 7, 2}, {3, 8, 2},
                                       {1, 8, 1}, {4, 5, 1}, {2, 7, 1}, {3, 6, 1}};
  for (const auto& p : pairs) put(normalangle(N[p[0]][p[2]], N[p[1]][p[2]]));
}

void qshellwarp(Xyz x, Xyz y, Xyz z, const hxint* list, hxint n, double* values, hxint& count) {
  count = 0;
  if (n != 6 && n != 8 && n != 9) return;
  Vec3 c[9];
  for (hxint a = 0; a < n; ++a) c[a] = pt(x, y, z, list[a]);
  static constexpr double quadat[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  static constexpr double triat[3][2] = {{0, 0}, {1, 0}, {0, 1}};
  Vec3 N[4];
  const int k = n == 6 ? 3 : 4;
  for (int a = 0; a < k; ++a) {
    const double* at = n == 6 ? triat[a] : quadat[a];
    Vec3 t1, t2;
    facetangents(n, c, at[0], at[1], t1, t2);
    N[a] = unit(cross(t1, t2));
  }
  if (n == 6) {
    values[0] = normalangle(N[0], N[1]);
    values[1] = normalangle(N[1], N[2]);
    values[2] = normalangle(N[0], N[2]);
    count = 3;
  } else {
    values[0] = normalangle(N[0], N[2]);
    values[1] = normalangle(N[1], N[3]);
    count = 2;
  }
}

void elfaceangles(hxint selector, Xyz x, Xyz y, Xyz z, const hxint* list, hxint kind,
                  double* values, hxint& count) {
  count = 0;
  Faces fs;
  const bool quads = selector == 0;
  switch (kind) {
    case 8: fs = quads ? faces(brickquads) : Faces{}; break;
    case 6: fs = quads ? faces(wedgequads) : faces(wedgetris); break;
    case 5: fs = quads ? faces(pyrquads) : faces(pyrtris); break;
    case 4: fs = quads ? Faces{} : faces(tettris); break;
    default: break;
  }
  for (int k = 0; k < fs.n; ++k) {
    Vec3 c[4];
    facepoints(x, y, z, list, fs.f[k], c);
    polyangles(c, fs.f[k].n, quads ? 90.0 : 60.0, values + count);
    count += fs.f[k].n;
  }
}

void qelcornerang(hxint selector, Xyz x, Xyz y, Xyz z, const hxint* list, hxint kind,
                  double* values, hxint& count) {
  count = 0;
  const bool quads = selector == 0;
  const double ideal = quads ? 90.0 : 60.0;
  if (kind == 6 || kind == 8 || kind == 9) {
    // A quadratic face: the face itself, when the selector names its shape.
    if ((kind == 6) == quads) return;
    Vec3 c[9];
    for (hxint a = 0; a < kind; ++a) c[a] = pt(x, y, z, list[a]);
    qfaceangles(c, static_cast<int>(kind), ideal, values);
    count = kind == 6 ? 3 : 4;
    return;
  }
  Faces fs;
  switch (kind) {
    case 10: fs = quads ? Faces{} : faces(tet10tris); break;
    case 13: fs = quads ? faces(pyr13quads) : faces(pyr13tris); break;
    case 15: fs = quads ? faces(wedge15quads) : faces(wedge15tris); break;
    case 20: fs = quads ? faces(brick20quads) : Faces{}; break;
    case 27: fs = quads ? faces(brick27quads) : Faces{}; break;
    default: break;
  }
  for (int k = 0; k < fs.n; ++k) {
    Vec3 c[9];
    facepoints(x, y, z, list, fs.f[k], c);
    qfaceangles(c, fs.f[k].n, ideal, values + count);
    count += fs.f[k].n == 6 ? 3 : 4;
  }
}

}  // namespace hx
