// Triangle normals, facing angles and theta curves: see trigeom.h.
#include "geometry/facets/trigeom.h"

#include <algorithm>
#include <cmath>

#include "core/vec3.h"

namespace hx {

namespace {

// Degrees a radian, as the thermal writers have always converted.
constexpr double degrees = 57.2957792130523;

}  // namespace

Vec3 trinormal(Vec3 p1, Vec3 p2, Vec3 p3) {
  Vec3 n = cross(p3 - p2, p1 - p2);
  const double len = norm(n);
  // Written as a negation so that a NaN length also gives the zero vector.
  if (!(len > 0.0)) return {0.0, 0.0, 0.0};
  n = (1.0 / len) * n;
  // The two squared lengths differ by 4 P2 . N, so this flips N exactly when P2 . N < 0.
  if (norm2(p2 - n) > norm2(p2 + n)) n = -n;
  return n;
}

double trifacing(Vec3 d, Vec3 p1, Vec3 p2, Vec3 p3) {
  // A triangle of no area has a zero normal, so it comes out at 90 degrees.
  const double c = std::clamp(dot(trinormal(p1, p2, p3), d), -1.0, 1.0);
  return std::acos(c) * degrees;
}

double thetalookup(double x, hxint n, hxint s, std::span<const double> data) {
  // The last word used is s + 2n - 1: n = 3 from s = 5 takes words 5 to 10.
  if (n < 1 || s < 1 || s + 2 * n - 1 > static_cast<hxint>(data.size())) return 0.0;
  auto X = [&](hxint i) { return data[static_cast<std::size_t>(s - 1 + 2 * (i - 1))]; };
  auto Y = [&](hxint i) { return data[static_cast<std::size_t>(s + 2 * (i - 1))]; };
  if (x <= X(1)) return Y(1);
  if (x >= X(n)) return Y(n);
  hxint i = 1;
  while (i + 1 < n && x > X(i + 1)) ++i;
  // Here X(i) < x <= X(i + 1), so the divisor is positive even where angles repeat.
  return ((x - X(i)) * Y(i + 1) + (X(i + 1) - x) * Y(i)) / (X(i + 1) - X(i));
}

}  // namespace hx
