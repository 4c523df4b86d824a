// The polyline and arc segments of the 3D curve command: "lp3" (typed
// coordinates), "lp3pt" (identified points of surfaces and curves) and
// "arc3" (a circular arc or circle through three points).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/textfmt.h"
#include "geometry/curves/crvkeys.h"
#include "geometry/curves/crvquery.h"
#include "geometry/curves/ptident.h"
#include "geometry/surfaces/analytic.h"
#include "geometry/surfaces/geomset.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

constexpr double deg2rad = 3.141592653589793 / 180.0;

// The points within the repeat tolerance of the point kept before them are
// dropped. The tolerance grows with the distance from the origin, so that a
// point dropped much farther than a millionth of the segment's extent from
// the kept one is reported.
void droprepeats(std::vector<double>& pts) {
  const auto n = static_cast<hxint>(pts.size() / 3);
  if (n < 2) return;
  const Crvbox b = ptsbox3(pts.data(), n);
  double ext = 0.0, big = 0.0;
  for (int k = 0; k < 6; k += 2) ext = std::max(ext, b.v[k + 1] - b.v[k]);
  for (int k = 0; k < 6; ++k) big = std::max(big, std::fabs(b.v[k]));
  const double d = std::max(ext, big);
  const double tau = (1e-6 * d) * (1e-6 * d);
  const double warn = (1e-6 * ext) * (1e-6 * ext);
  hxint kept = 0;  // points kept so far, the last at 3 (kept - 1)
  for (hxint j = 0; j < n; ++j) {
    const double* p = pts.data() + 3 * j;
    if (kept > 0) {
      const double* q = pts.data() + 3 * (kept - 1);
      const double dx = p[0] - q[0], dy = p[1] - q[1], dz = p[2] - q[2];
      const double dd = dx * dx + dy * dy + dz * dz;
      if (dd <= tau) {
        if (dd > warn)
          putmsgtext(" warning - lp3 point" + fmti(j + 1, 8) +
                     " dropped as a repeat of the point before it");
        continue;
      }
    }
    std::copy(p, p + 3, pts.begin() + 3 * kept);
    ++kept;
  }
  pts.resize(static_cast<std::size_t>(3 * kept));
}

}  // namespace

void crvlp3(Crvcall& c) {
  std::vector<double> pts;
  if (!readptlist(pts)) return;
  droprepeats(pts);
  (void)crvcommonend(pts, c.rec, true);
}

void crvlp3pt(Crvcall& c) {
  std::vector<double> pts;
  for (;;) {
    Status st = Status::ok;
    const bool end = peekterm(" surface/curve point or ; :", st);
    if (st != Status::ok) return;
    if (end) break;
    double x = 0.0, y = 0.0, z = 0.0;
    hxint status = 0;
    ptidcoords(x, y, z, status);
    if (status != 0) {
      c.err = status;
      return;
    }
    pts.insert(pts.end(), {x, y, z});
  }
  if (!readlistterm()) return;
  (void)crvcommonend(pts, c.rec, true);
}

void crvarc3(Crvcall& c) {
  char w[8];
  if (readword(" SEQNC, CMPLT, or WHOLE option:", w) != Status::ok) return;
  const bool whole = wordis(w, "whole"), cmplt = wordis(w, "cmplt");
  if (!whole && !cmplt && !wordis(w, "seqnc")) {
    c.err = crverrrefused;
    inputerrtext(" error - illegal ARC3 option");
  }
  Vec3 p[3];
  for (Vec3& v : p) {
    const hxint st = readcoordpt(v);
    if (st == 2) return;
    if (st != 0) {
      c.err = st;
      return;
    }
  }
  Arc3 arc;
  if (arc3pt(p, arc) != 0) {
    c.err = crverrrefused;
    inputerrtext(" error - points are co-linear");
    return;
  }
  double a3 = arc.a3;
  if (whole) a3 = arc.a1 + 360.0;
  else if (cmplt) a3 = a3 > arc.a1 ? a3 - 360.0 : a3 + 360.0;
  const double step = 0.75 * std::sqrt(geomset().getol);
  const hxint n = geomcount(3, std::floor(std::fabs(a3 - arc.a1) / step) + 1.0);
  std::vector<double> pts(static_cast<std::size_t>(3 * n));
  for (hxint i = 0; i < n; ++i) {
    const double a = (arc.a1 + static_cast<double>(i) * (a3 - arc.a1) / static_cast<double>(n - 1)) * deg2rad;
    const Vec3 q = arc.centre + std::cos(a) * arc.axis1 + std::sin(a) * arc.axis2;
    pts[static_cast<std::size_t>(3 * i)] = q.x;
    pts[static_cast<std::size_t>(3 * i + 1)] = q.y;
    pts[static_cast<std::size_t>(3 * i + 2)] = q.z;
  }
  const auto last = static_cast<std::size_t>(3 * (n - 1));
  if (whole) {
    std::copy(pts.begin(), pts.begin() + 3, pts.begin() + static_cast<std::ptrdiff_t>(last));
  } else {
    pts[0] = p[0].x, pts[1] = p[0].y, pts[2] = p[0].z;
    pts[last] = p[2].x, pts[last + 1] = p[2].y, pts[last + 2] = p[2].z;
  }
  (void)crvcommonend(pts, c.rec, true);
}

}  // namespace hx
