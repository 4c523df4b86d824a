// The crossings of two 2D curves: see crv2dcross.h.
#include "geometry/curves2d/crv2dcross.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves2d/crv2dcmd.h"
#include "geometry/curves2d/crv2dpts.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

// Solves start1 + t * d1 = start2 + u * d2 for the two parameters. For (0, 0)-(2, 2) and (0,
// 2)-(2, 0) det is 8, t and u are both 4 / 8 = 0.5, and the point is (1, 1). The arguments run
// both x, then both z, for each segment.
void segcrossadd(double x1a, double x1b, double z1a, double z1b, double x2a, double x2b,
                 double z2a, double z2b, hxint& flag, double& x, double& z) {
  const double dx1 = x1b - x1a, dz1 = z1b - z1a, dx2 = x2b - x2a, dz2 = z2b - z2a;
  const double det = dz1 * dx2 - dx1 * dz2;
  // Parallel segments and segments of no length have a zero determinant. They leave flag as it
  // was, so collinear segments that overlap report no crossing.
  if (std::fabs(det) < 1.0e-20) return;
  const double t = (dx2 * (z2a - z1a) - dz2 * (x2a - x1a)) / det;
  const double u = ((z2a - z1a) * dx1 - (x2a - x1a) * dz1) / det;
  const double tol = crv2dtol.t;
  // The test is written as a negated acceptance so that a NaN parameter is rejected too. A
  // parameter accepted just outside 0 to 1 is not clamped, so the point can lie slightly beyond a
  // segment's end.
  if (!(t >= -tol && t <= 1.0 + tol && u >= -tol && u <= 1.0 + tol)) return;
  flag = 1;
  x = x1a + t * dx1;
  z = z1a + t * dz1;
}

namespace {

std::vector<double> points(hxint pos, hxint n) {
  std::vector<double> p(static_cast<std::size_t>(2 * n));
  for (hxint k = 0; k < 2 * n; ++k) p[static_cast<std::size_t>(k)] = wareal(wa::c2ddef, pos + k);
  return p;
}

// A curve number read and checked; false when the command is abandoned.
bool readcurve(const char* prompt, hxint& n) {
  double r = 0.0;
  if (readreal(prompt, r, n) != Status::ok) return false;
  return crv2dexists(n);
}

// The crossing of the two curves the command reads.
bool crossing(hxint quiet, double& x, double& z, hxint& found) {
  // The return value tells only whether both numbers were read and accepted. Curves that do not
  // meet still return true, with found at 0.
  hxint n1 = 0, n2 = 0;
  if (!readcurve(" first 2D curve number:", n1)) return false;
  if (!readcurve(" second 2D curve number:", n2)) return false;
  crv2dcross(quiet, lddescword(n1, lddesc::first), lddescword(n2, lddesc::first),
             lddescword(n1, lddesc::npts), lddescword(n2, lddesc::npts), x, z, found);
  return true;
}

}  // namespace

// L1 and L2 are the lengths walked up to the start of the present segment on each curve. They
// locate each crossing along its curve, and after the loops they hold the total lengths used for
// scaling.
void crv2dcross(hxint quiet, hxint pos1, hxint pos2, hxint n1, hxint n2, double& x, double& z,
                hxint& found) {
  const std::vector<double> P = points(pos1, n1), Q = points(pos2, n2);
  Int2drec rec;
  found = 0;
  double L1 = 0.0, L2 = 0.0;
  for (hxint j = 1; j < n1; ++j) {
    const double* p0 = &P[static_cast<std::size_t>(2 * j - 2)];
    const double* p1 = p0 + 2;
    // Restarted for each segment of curve 1; the last pass leaves the full length of curve 2
    // behind for the division below.
    L2 = 0.0;
    for (hxint k = 1; k < n2; ++k) {
      const double* q0 = &Q[static_cast<std::size_t>(2 * k - 2)];
      const double* q1 = q0 + 2;
      hxint cross = 0;
      double cx = 0.0, cz = 0.0;
      segcrossadd(p0[0], p1[0], p0[1], p1[1], q0[0], q1[0], q0[1], q1[1], cross, cx, cz);
      if (cross == 1) {
        found = 1;
        // A crossing at an inner point of curve 1 was the end of its segment
        // before.
        if (!(j >= 2 && cx == p0[0] && cz == p0[1])) {
          if (rec.count == 0) {
            x = cx;
            z = cz;
          }
          ++rec.count;
          // The table holds the first int2dmax; the count goes on.
          if (rec.count <= int2dmax)
            rec.points.push_back({cx, cz, L1 + std::hypot(cx - p0[0], cz - p0[1]),
                                  L2 + std::hypot(cx - q0[0], cz - q0[1])});
        }
      }
      L2 += std::hypot(q1[0] - q0[0], q1[1] - q0[1]);
    }
    L1 += std::hypot(p1[0] - p0[0], p1[1] - p0[1]);
  }
  // Turns distances into fractions of the whole curve, 3 along a length of 12 becoming 0.25. This
  // has to wait until both totals are known; a curve of zero length keeps its distances.
  for (std::array<double, 4>& r : rec.points) {
    if (L1 > 0.0) r[2] /= L1;
    if (L2 > 0.0) r[3] /= L2;
  }
  // Taken before the record is moved away, since the warning still needs it.
  const hxint count = rec.count;
  setint2drec(std::move(rec));
  if (count >= 2 && quiet == 0)
    putmsgtext(" warning - used first of " + fmti(count, 4) + " intersections of two 2D curves");
}

// The point and the found flag are dropped; what remains is the intersection table that crv2dcross
// stores.
void crv2dit2dc() {
  double x = 0.0, z = 0.0;
  hxint found = 0;
  (void)crossing(1, x, z, found);
}

void crv2dlpil() {
  double x = 0.0, z = 0.0;
  hxint found = 0;
  if (!crossing(0, x, z, found)) return;
  // No crossing, no point: the curve and the settings stay as they were.
  if (found == 0) {
    putmsgtext(" warning - the 2D curves do not intersect, no point added");
    return;
  }
  parmsetr(parm::xprj, x);
  parmsetr(parm::yprj, z);
  parmsetr(parm::zprj, z);
  const hxint c = crv2dcur;
  // Read before the new point is counted, as it tells a first point from a continuation.
  const bool had = lddescword(c, lddesc::npts) > 0;
  crv2dputpoint(x, z);
  // The joining line starts from the curve's old end, which is still in p1x and p1z because they
  // are overwritten only at the close.
  if (had) crv2daddline(ldextword(c, ldext::p1x), ldextword(c, ldext::p1z), x, z);
  setlddescword(c, lddesc::npts, crv2dstate.ldnpt);
  const double xz[2] = {x, z};
  crv2dpolyseg(xz, 1);
  Ext2d e;
  e.add(x, z);
  crv2dmergeext(e);
  // A single point has no direction, so both tangents are zero, and it serves as start and end
  // point alike.
  if (!had) {
    setldextpair(c, ldext::t0x, 0.0, 0.0);
    setldextpair(c, ldext::t1x, 0.0, 0.0);
    setldextpair(c, ldext::p0x, x, z);
  } else {
    crv2dfillstart();
    // Element of the new point's x; the two elements before it hold the previous point, from which
    // the end tangent is taken.
    const hxint last = crv2dstate.ldfill - 2;
    double ux = 0.0, uz = 0.0;
    if (crv2dstate.ldnpt >= 2)
      unit2d(wareal(wa::c2ddef, last - 2), wareal(wa::c2ddef, last - 1), x, z, ux, uz);
    setldextpair(c, ldext::t1x, ux, uz);
  }
  setldextpair(c, ldext::p1x, x, z);
}

}  // namespace hx
