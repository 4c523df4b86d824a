// Points and vectors of three reals as one value type, for geometry written
// as formulas (sums, dot and cross products) rather than component loops,
// and the few plane constructions built on them.
#pragma once

#include <cmath>

namespace hx {

struct Vec3 {
  double x = 0.0, y = 0.0, z = 0.0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
inline Vec3 operator*(double s, Vec3 a) { return {s * a.x, s * a.y, s * a.z}; }
inline double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double norm2(Vec3 a) { return dot(a, a); }
inline double norm(Vec3 a) { return std::sqrt(dot(a, a)); }
// a of unit length; a zero vector stays zero.
inline Vec3 unit(Vec3 a) {
  const double l = norm(a);
  return l > 0.0 ? (1.0 / l) * a : a;
}
// The point nearest q of the line where the planes through p1 and p2 with
// the unit normals n1 and n2 meet (q moved along both normals); the planes
// must not be parallel.
inline Vec3 planesmeet(Vec3 q, Vec3 p1, Vec3 n1, Vec3 p2, Vec3 n2) {
  const double c = dot(n1, n2);
  const double r1 = dot(p1 - q, n1);
  const double r2 = dot(p2 - q, n2);
  const double det = 1.0 - c * c;
  return q + ((r1 - c * r2) / det) * n1 + ((r2 - c * r1) / det) * n2;
}
// The largest magnitude of the three components.
inline double maxabs(Vec3 a) {
  return std::fmax(std::fabs(a.x), std::fmax(std::fabs(a.y), std::fabs(a.z)));
}

}  // namespace hx
