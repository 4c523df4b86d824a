// The adaptive polylines of the smooth 2D curve segments: see crv2dadapt.h.
#include "geometry/curves2d/crv2dadapt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "core/types.h"
#include "geometry/curves/crv2dfit.h"
#include "geometry/curves/splines.h"

namespace hx {

namespace {

// The shared polyline: every point evaluated goes through q = (x, y, z)
// into the extent, and the kept ones, x and z, into out.
void sample(std::vector<double> seeds, double tolfac, Crv2dsamples& out,
            const std::function<void(double, double*)>& point) {
  out = Crv2dsamples{};
  out.xmin = out.zmin = bigreal;
  out.xmax = out.zmax = -bigreal;
  Adaptsample a;
  a.eval = [&](const std::vector<double>& par, const std::vector<char>& sel,
               std::vector<double>& xyz) {
    for (std::size_t i = 0; i < par.size(); ++i) {
      if (!sel[i]) continue;
      double* q = &xyz[3 * i];
      point(par[i], q);
      out.xmin = std::min(out.xmin, q[0]);
      out.xmax = std::max(out.xmax, q[0]);
      out.zmin = std::min(out.zmin, q[2]);
      out.zmax = std::max(out.zmax, q[2]);
    }
  };
  std::vector<double> par, xyz;
  adaptsample(a, std::move(seeds), tolfac, par, xyz);
  out.par = std::move(par);
  out.x.resize(out.par.size());
  out.z.resize(out.par.size());
  for (std::size_t i = 0; i < out.par.size(); ++i) {
    out.x[i] = xyz[3 * i];
    out.z[i] = xyz[3 * i + 2];
  }
}

// (a, b) as radius and angle to the plane.
void topolar(double& a, double& b) {
  const double r = a;
  a = r * std::cos(b);
  b = r * std::sin(b);
}

}  // namespace

void crv2dcspsample(const double* t, const double* pts, const double* d2, hxint n, double tolfac,
                    hxint mode, Crv2dsamples& out) {
  Splinterval at;
  sample(splineseeds(t, n), tolfac, out, [&](double s, double* q) {
    splintxyz(at, t, pts, d2, n, s, q);
    // The sampler works on (x, y, z); a polar point's z is its second
    // component.
    if (mode == crv2dmode::polar) {
      topolar(q[0], q[1]);
      std::swap(q[1], q[2]);
    }
  });
}

void crv2dwfsample(const double* pts, const double* angles, const double* chordangles,
                   const double* chordlengths, hxint n, double tolfac, hxint mode,
                   Crv2dsamples& out) {
  std::vector<double> knots(static_cast<std::size_t>(n));
  for (hxint k = 0; k < n; ++k) knots[k] = static_cast<double>(k);
  sample(splineseeds(knots.data(), n), tolfac, out, [&](double s, double* q) {
    double x = 0.0, z = 0.0, dx = 0.0, dz = 0.0;
    crv2deval(s, x, z, dx, dz, n, pts, angles, chordangles, chordlengths);
    if (mode == crv2dmode::polar) topolar(x, z);
    q[0] = x;
    q[1] = 0.0;
    q[2] = z;
  });
}

}  // namespace hx
