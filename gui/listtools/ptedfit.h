// The point-set editor's fits: the surface members marked as boundaries 1
// to 4 ordered along each boundary and fitted with four B-spline curves,
// the surface between them fitted to the members on no boundary; both kept
// in the fitted-data trailer behind the point set, where the saves and the
// pictures find them. Boundary c runs from corner c to corner c + 1 (corner
// 1 is the point on boundaries 4 and 1, corner 2 on 1 and 2, ...).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "gui/tools/fitsurf.h"

namespace hx {

// The points a fit reads, committed points first, then pending ones; a
// mask a point: bit 0 a surface member, bit 1 + b boundary b (the maps of
// the point set).
struct Ptedcloud {
  std::vector<Vec3> p;
  std::vector<hxint> mask;
};
// The editor's points as they stand.
Ptedcloud ptedcloud();

// What gathering found: the points of boundaries 1 to 4 and the interior
// points (surface members on no boundary), the point numbers of corners 1
// to 4 (0 none), 3 sides when boundary 4 is one point, else 4.
struct Ptedgathered {
  std::array<hxint, 5> counts{};
  std::array<hxint, 4> corners{};
  hxint sides = 4;
};
// Status 0; 5 a point on every boundary, 1 to 4 a second point for that
// corner (both stop at once); else the last failing check: 11 to 14 a
// boundary empty, 21 boundary 1 of one point, 22 or 23 boundary 2 or 3 of
// one point, 31 or 32 corner 1 or 2 missing, otherwise 33 or 34 corner 3
// or 4 missing.
[[nodiscard]] hxint ptedgather(const Ptedcloud& c, Ptedgathered& g);

// Boundary i's points from its first corner to its last, in order along
// it, with their chord-length parameters (0 to 1): status 0; 1 a point
// with no neighbour; i + 10 the two corners at one place along the
// direction; i + 20 points the ordering could not place. Coordinates
// snapped to the snap step.
[[nodiscard]] hxint ptedbounddata(const Ptedcloud& c, const Ptedgathered& g, hxint i, std::vector<Vec3>& pts,
                                  std::vector<double>& par);
// The largest distance of the points from their centroid.
double ptedextent(const std::vector<Vec3>& pts);
// The tolerance used for a size measure r: 0.005 r for a value at or below
// 0, at least 1e-5 r.
double ptedfittol(double tol, double r);

// The fits on a cloud, the trailer's words in and out (integers and reals
// by their bits): the boundary block and the starting surface (status 0,
// or the gathering's or ordering's status, 3 when the curves cannot meet
// the tolerance with knots their points can fix); then the fitted surface,
// its data points and its display grid behind them (status 1 without a
// boundary fit, 2 when the tolerance is not reached within the refinement's
// limits). tol in-out: the value used. A failed fit leaves words as they
// were.
[[nodiscard]] hxint fitboundwords(const Ptedcloud& c, hxint degree, double& tol, std::vector<std::int64_t>& words);
[[nodiscard]] hxint fitsurfwords(const Ptedcloud& c, double& tol, std::vector<std::int64_t>& words);

// The same on the editor's points and trailer (mode 1 is the only surface
// fit there is).
[[nodiscard]] hxint ptedfitbound(hxint degree, double& tol);
[[nodiscard]] hxint ptedfitsurf(hxint mode, hxint degree, double& tol);

// The trailer's surface block starting at word at (from 1) read back; false
// when the words hold none there.
bool trailersurf(const std::vector<std::int64_t>& words, hxint at, Fitsurf& f);
// The trailer's display block: the fitted surface's grid (nu x nv points,
// the first index fastest); false without a fitted surface.
struct Pteddisplay {
  hxint nu = 0, nv = 0;
  std::vector<Vec3> pts;
};
bool ptedgrid(const std::vector<std::int64_t>& words, Pteddisplay& d);
// The trailer's four boundary curves; false without a boundary fit.
bool ptedcurves(const std::vector<std::int64_t>& words, Bndcurve c[4], hxint& degree);
// The editor's trailer as words.
std::vector<std::int64_t> ptedtrailerwords();

}  // namespace hx
