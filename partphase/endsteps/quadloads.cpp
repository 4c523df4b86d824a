// Nodal loads of a pressure on a quadrilateral: see quadloads.h.
//
// The face is split into the quarters of its corners (the corner, its two
// edge mid-points, the centre) and each quarter into four triangles about
// the image of the quarter's centre; over each flat triangle the shape
// function is taken linear, so that its integral times the area vector is
// the doubled area vector times the sum of the three nodal values over 6.
#include "partphase/endsteps/quadloads.h"

namespace hx {

namespace {

// Parametric positions (xi, eta) on the unit square of the points used.
struct Uv {
  double u, v;
};
constexpr Uv p1{0, 0}, p2{1, 0}, p3{1, 1}, p4{0, 1};
constexpr Uv m12{0.5, 0}, m23{1, 0.5}, m34{0.5, 1}, m41{0, 0.5}, g{0.5, 0.5};
constexpr Uv q1{0.25, 0.25}, q2{0.75, 0.25}, q3{0.75, 0.75}, q4{0.25, 0.75};

struct Tri {
  Uv q, a, b;
};
constexpr Tri tris[16] = {
    {q1, p1, m12}, {q1, m12, g},   {q1, g, m41},   {q1, m41, p1},
    {q2, m12, p2}, {q2, p2, m23},  {q2, m23, g},   {q2, g, m12},
    {q4, m41, g},  {q4, g, m34},   {q4, m34, p4},  {q4, p4, m41},
    {q3, g, m23},  {q3, m23, p3},  {q3, p3, m34},  {q3, m34, g},
};

void shape(Uv s, double n[4]) {
  n[0] = (1 - s.u) * (1 - s.v);
  n[1] = s.u * (1 - s.v);
  n[2] = s.u * s.v;
  n[3] = (1 - s.u) * s.v;
}

void place(const double p[4][3], Uv s, double x[3]) {
  double n[4];
  shape(s, n);
  for (int c = 0; c < 3; ++c) x[c] = n[0] * p[0][c] + n[1] * p[1][c] + n[2] * p[2][c] + n[3] * p[3][c];
}

}  // namespace

void quadnodeloads(double pressure, const double p[4][3], double f[4][3]) {
  for (int a = 0; a < 4; ++a)
    for (int c = 0; c < 3; ++c) f[a][c] = 0.0;
  for (const Tri& t : tris) {
    double q[3], a[3], b[3];
    place(p, t.q, q);
    place(p, t.a, a);
    place(p, t.b, b);
    const double e1[3] = {a[0] - q[0], a[1] - q[1], a[2] - q[2]};
    const double e2[3] = {b[0] - q[0], b[1] - q[1], b[2] - q[2]};
    const double area[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                            e1[0] * e2[1] - e1[1] * e2[0]};
    double nq[4], na[4], nb[4];
    shape(t.q, nq);
    shape(t.a, na);
    shape(t.b, nb);
    for (int k = 0; k < 4; ++k) {
      const double w = pressure * (nq[k] + na[k] + nb[k]) / 6.0;
      for (int c = 0; c < 3; ++c) f[k][c] += w * area[c];
    }
  }
}

}  // namespace hx
