// Even points along a curve on a surface: see planedist.h.
#include "meshgen/attach/planedist.h"

#include <cmath>

#include "geometry/projection/placeline.h"
#include "meshgen/attach/projcurve.h"

namespace hx {

namespace {

// The point of the polyline at arc length a, and its direction there.
Vec3 alongpoly(const std::vector<Vec3>& pts, const std::vector<double>& arc, double a, Vec3& dir) {
  std::size_t i = 1;
  while (i + 1 < pts.size() && arc[i] < a) ++i;
  const double len = arc[i] - arc[i - 1];
  dir = unit(pts[i] - pts[i - 1]);
  const double f = len > 0.0 ? (a - arc[i - 1]) / len : 0.0;
  return pts[i - 1] + f * (pts[i] - pts[i - 1]);
}

// The interior points placed from their stations: with a plane, where the
// surface, that plane and the plane across the curve at the station meet;
// without, the foot of the station on the surface. The stations then move
// to equal arc lengths along the points as they lie, until no point moves
// by more than the tolerance.
void spread(hxint s, const Vec3* pp, const Vec3* pn, std::vector<Vec3>& pts) {
  const std::size_t m = pts.size();
  if (m < 3) return;
  const Vec3 a = pts.front(), b = pts.back();
  const double chord = norm(b - a);
  if (chord == 0.0) return;
  for (std::size_t i = 1; i + 1 < m; ++i) pts[i] = a + (static_cast<double>(i) / static_cast<double>(m - 1)) * (b - a);
  std::vector<Vec3> stations(pts), dirs(m, unit(b - a));
  for (int pass = 0; pass < 12; ++pass) {
    double moved = 0.0;
    for (std::size_t i = 1; i + 1 < m; ++i) {
      Vec3 q = stations[i];
      if (pp != nullptr) {
        (void)projsurftol(q, Vec3{}, s, *pp, *pn, stations[i], dirs[i], 15);
      } else {
        Vec3 nrm;
        srfprojnorm(stations[i], s, q, nrm);
      }
      moved = std::fmax(moved, norm(q - pts[i]));
      pts[i] = q;
    }
    if (pass > 0 && moved <= 0.0005 * chord) break;
    std::vector<double> arc(m, 0.0);
    for (std::size_t i = 1; i < m; ++i) arc[i] = arc[i - 1] + norm(pts[i] - pts[i - 1]);
    const std::vector<Vec3> now(pts);
    for (std::size_t i = 1; i + 1 < m; ++i)
      stations[i] = alongpoly(now, arc, arc[m - 1] * static_cast<double>(i) / static_cast<double>(m - 1), dirs[i]);
  }
}

}  // namespace

void planeedgedist(hxint s, Vec3 pp, Vec3 pn, std::vector<Vec3>& pts) { spread(s, &pp, &pn, pts); }

void srfedgedist(hxint s, std::vector<Vec3>& pts) { spread(s, nullptr, nullptr, pts); }

}  // namespace hx
