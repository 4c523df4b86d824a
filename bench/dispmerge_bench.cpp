// The merge phase's "display" picture of a merged block of n x n x n
// bricks (n = 50, 100, 150, or the sizes named on the command line) turned by 30 degrees about two window axes, on a
// 512 x 512 raster (the fill sweep of the exterior faces and the draw sweep
// of their edges, the X layer's calls made empty), against a plain C++
// scan-line z-buffer in the same run: the same face records, their projected
// corners looked up and the faces turned toward the viewer kept (timed, as
// the picture's own), filled row by row with planar depth,
// then the same edges stepped cell by cell against the depths, the visible
// runs counted. Both are checked: the picture draws the three visible sides
// of the block, the z-buffer finds about as many visible runs.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "bench/mergeblock.h"
#include "graphics/devices/picout.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/view/viewedit.h"
#include "graphics/wireframe/elemwire.h"
#include "graphics/wireframe/mrgctx.h"
#include "main/hooks.h"
#include "merge/mesh/gather.h"
#include "part/meshcounts.h"
#include "tests/support/meshfixture.h"

namespace {

constexpr int res = 512;

// A projected face in raster units (column, row downwards, depth toward the
// viewer).
struct Rquad {
  double X[4], Y[4], Z[4];
};

// The faces of the picture's solids that turn toward the viewer, as the
// picture projected them: looked up from the face records' nodes, turned
// into raster units and culled here, as the picture does, so that both
// sides start from the same records and the same projected nodes.
void frontquads(std::vector<Rquad>& q) {
  using namespace hx;
  const Mrgctx c = mrgctx();
  const Polylists p = polylists();
  q.clear();
  double zlo = 1e300, zhi = -1e300;
  for (hxint r = 0; r < p.e1; ++r) {
    const std::int64_t* w = p.rec6 + 6 * r;
    Rquad f;
    for (int k = 0; k < 4; ++k) {
      const hxint row = c.lead(w[k]);
      f.X[k] = std::bit_cast<double>(c.proj[row - 1]) * res;
      f.Y[k] = (1.0 - std::bit_cast<double>(c.proj[c.nproj + row - 1])) * res;
      f.Z[k] = std::bit_cast<double>(c.proj[2 * c.nproj + row - 1]);
      zlo = std::min(zlo, f.Z[k]), zhi = std::max(zhi, f.Z[k]);
    }
    // Counter-clockwise with y upwards: clockwise in raster rows.
    const double a = (f.X[1] - f.X[0]) * (f.Y[2] - f.Y[0]) - (f.Y[1] - f.Y[0]) * (f.X[2] - f.X[0]);
    if (a < 0) q.push_back(f);
  }
  const double s = 32762.0 / (1.01 * (zhi - zlo)), z0 = zlo - 0.005 * (zhi - zlo);
  for (Rquad& f : q)
    for (double& z : f.Z) z = (z - z0) * s;
}

// The plain z-buffer: fill every quadrilateral with the plane of its first
// three corners, then step every edge cell by cell and count the visible
// runs (a cell is visible when the edge is not behind the stored depth by
// more than a small bias).
long long plainzbuffer(const std::vector<Rquad>& quads, std::vector<float>& zb) {
  std::fill(zb.begin(), zb.end(), -1.0f);
  for (const Rquad& f : quads) {
    const double ux = f.X[1] - f.X[0], uy = f.Y[1] - f.Y[0], uz = f.Z[1] - f.Z[0];
    const double vx = f.X[2] - f.X[0], vy = f.Y[2] - f.Y[0], vz = f.Z[2] - f.Z[0];
    const double den = ux * vy - uy * vx;
    if (std::fabs(den) < 1e-12) continue;
    const double gx = (uz * vy - uy * vz) / den, gy = (ux * vz - uz * vx) / den;
    const double y0 = std::min({f.Y[0], f.Y[1], f.Y[2], f.Y[3]}), y1 = std::max({f.Y[0], f.Y[1], f.Y[2], f.Y[3]});
    for (int j = std::max(0, static_cast<int>(std::ceil(y0 - 0.5))); j <= std::min(res - 1, static_cast<int>(y1 - 0.5));
         ++j) {
      const double yc = j + 0.5;
      double xl = 1e300, xr = -1e300;
      for (int k = 0; k < 4; ++k) {
        const int n = (k + 1) % 4;
        const double ya = f.Y[k], yb = f.Y[n];
        if ((ya <= yc) == (yb <= yc)) continue;
        const double x = f.X[k] + (yc - ya) * (f.X[n] - f.X[k]) / (yb - ya);
        xl = std::min(xl, x), xr = std::max(xr, x);
      }
      const int i0 = std::max(0, static_cast<int>(std::ceil(xl - 0.5)));
      const int i1 = std::min(res - 1, static_cast<int>(xr - 0.5));
      float* row = zb.data() + static_cast<std::size_t>(j) * res;
      for (int i = i0; i <= i1; ++i) {
        const float z = static_cast<float>(f.Z[0] + gx * (i + 0.5 - f.X[0]) + gy * (yc - f.Y[0]));
        if (z > row[i]) row[i] = z;
      }
    }
  }
  long long runs = 0;
  for (const Rquad& f : quads)
    for (int k = 0; k < 4; ++k) {
      const int n = (k + 1) % 4;
      const double dx = f.X[n] - f.X[k], dy = f.Y[n] - f.Y[k], dz = f.Z[n] - f.Z[k];
      const int steps = std::max(1, static_cast<int>(std::max(std::fabs(dx), std::fabs(dy))));
      bool open = false;
      for (int s = 0; s <= steps; ++s) {
        const double t = static_cast<double>(s) / steps;
        const int i = static_cast<int>(f.X[k] + t * dx), j = static_cast<int>(f.Y[k] + t * dy);
        bool vis = false;
        if (i >= 0 && i < res && j >= 0 && j < res) vis = f.Z[k] + t * dz >= zb[static_cast<std::size_t>(j) * res + i] - 60.0;
        if (vis && !open) ++runs;
        open = vis;
      }
    }
  return runs;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace hx;
  hookinit();
  std::printf("display picture of a merged block, %d x %d raster\n", res, res);
  std::printf("%5s %9s %9s %10s %10s %7s %10s %10s\n", "n", "faces", "front", "display s", "zbuffer s", "ratio",
              "pieces", "runs");
  const std::vector<int> sizes = hxbench::blocksizes(argc, argv, {50, 100, 150});
  std::vector<double> per;
  for (const int n : sizes) {
    hxtest::Meshfixture m;
    hxbench::mergeblock(m, n);
    setdispres(res);
    std::vector<Rquad> quads;
    std::vector<float> zb(static_cast<std::size_t>(res) * res);
    long long runs = 0;
    const double tz = hxbench::seconds([&] {
      frontquads(quads);
      runs = plainzbuffer(quads, zb);
    });
    const double td = hxbench::seconds([&] {
      hxbench::picsegments = 0;
      dispmerge();
    });
    const long long drawn = hxbench::picsegments;
    const long long faces = polylists().e1;
    std::printf("%5d %9lld %9zu %10.4f %10.4f %7.2f %10lld %10lld\n", n, faces, quads.size(), td, tz, td / tz, drawn,
                runs);
    per.push_back(td / static_cast<double>(faces));
    // The three sides toward the viewer: half the exterior faces, and each
    // of their edges drawn in at least one piece.
    hxbench::check(quads.size() * 2 == static_cast<std::size_t>(faces), "front faces %zu of %lld", quads.size(), faces);
    hxbench::check(drawn >= static_cast<long long>(quads.size()), "the picture drew %lld pieces", drawn);
    hxbench::check(runs >= static_cast<long long>(quads.size()), "the z-buffer found %lld runs", runs);
    setxpicture(Xpicture{});
  }
  std::printf("seconds per exterior face x 1e6:");
  for (std::size_t k = 0; k < sizes.size(); ++k) std::printf("%s n=%d %.3f", k == 0 ? "" : ",", sizes[k], per[k] * 1e6);
  std::printf("\n");
  return hxbench::answerstatus();
}
