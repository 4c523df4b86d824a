// The projection of an attached face at the end of a part: a face of
// n x n nodes attached to a sphere by one surface-attachment record, put on
// it by the face walk of the build (projsfnodes), against a plain loop
// that projects the same nodes with projentry over the same arrays.
//
//   bench_sfproject_bench [n ...]      (default 500 1000 1500)
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/surftable.h"
#include "meshgen/attach/attachpass.h"
#include "meshgen/interp/nodegrid.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/precstore.h"

namespace {

using namespace hx;
using hxbench::seconds;

// Gives each direction a list of two node numbers, 1 and the last one (2 in i, n in j and k).
// Boxes written in list positions 1 and 2 therefore fit any n: position 2 in j is node 500 when n
// is 500.
void setlists(hxint n) {
  part::idxtab = Idxtab{};
  const hxint last[3] = {2, n, n};
  for (int d = 0; d < 3; ++d) {
    part::idxtab.nred[d] = 2;
    part::idxtab.red[d][0] = 1;
    part::idxtab.red[d][1] = last[d];
  }
}

// box holds the three low list positions, then the three high ones. The buffer is cleared and
// filled before precadd stores it; only a surfproj record carries a surface, the sphere about the
// origin with radius 2.
void record(Plist k, hxint words, const hxint box[6]) {
  pbclear(Regionw::i1, precbufwords);
  pbsetregion(box);
  if (k == Plist::surfproj) {
    pbset(Sfw::type, stype::sphere);
    const double sph[4] = {0.0, 0.0, 0.0, 2.0};
    for (int w = 0; w < 4; ++w) pbset(Sfw::desc + w, sph[w]);
  }
  precregion(Regform::box);
  precadd(k, words);
}

// Two layers of m x m nodes at x = -1 and x = 1, with y and z running from -1 to 1; m must exceed
// 1, as the spacing divides by m - 1.
struct Face {
  hxint n;
  std::vector<double> x, y, z, x0, y0, z0;
  std::vector<std::int64_t> w;
  explicit Face(hxint m) : n(m) {
    const std::size_t size = static_cast<std::size_t>(2 * m * m);
    x.resize(size), y.resize(size), z.resize(size), w.assign(size, -4);
    for (hxint k = 1; k <= m; ++k)
      for (hxint j = 1; j <= m; ++j)
        for (hxint i = 1; i <= 2; ++i) {
          // i runs fastest, then j, then k: with m = 500, node (1, 2, 3) is at 0 + 2 * (1 + 500 *
          // 2) = 2002.
          const std::size_t p = static_cast<std::size_t>(i - 1 + 2 * ((j - 1) + m * (k - 1)));
          x[p] = i == 1 ? -1.0 : 1.0;
          y[p] = -1.0 + 2.0 * (j - 1) / (m - 1);
          z[p] = -1.0 + 2.0 * (k - 1) / (m - 1);
        }
    x0 = x, y0 = y, z0 = z;
  }
  // Projection overwrites the coordinates, so each timed body starts by restoring the flat face;
  // both timings include this copy.
  void reset() { x = x0, y = y0, z = z0; }
  Nodegrid grid() { return {{x.data(), y.data(), z.data()}, w.data(), 2, n, n}; }
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<hxint> sizes;
  for (int a = 1; a < argc; ++a) sizes.push_back(std::atol(argv[a]));
  if (sizes.empty()) sizes = {500, 1000, 1500};
  if (!wainit(1'000'000)) return 1;
  for (const hxint n : sizes) {
    setlists(n);
    precclear();
    waensure(wa::command, 1000);
    part::partrecords.previewseq = 0;
    // List positions: face keeps i at 1 and spans j and k, which is the layer at x = -1.
    const hxint block[6] = {1, 1, 1, 2, 2, 2}, face[6] = {1, 1, 1, 1, 2, 2};
    record(Plist::blocks, Blockw::words, block);
    record(Plist::surfproj, Sfw::words, face);
    bfbuild(0);
    Face f(n);
    // Node numbers here, not list positions.
    const hxint box[6] = {1, 1, 1, 2, n, n};
    const double tw = seconds([&] {
      f.reset();
      projsfnodes(f.grid(), box, -13);
    });
    // Interior nodes of the layer i = 1 only. Unprojected ones lie less than sqrt(3) from the
    // origin, an error above 0.13, so a walk that moved nothing fails the check.
    double worst = 0.0;
    for (hxint k = 2; k < n; ++k)
      for (hxint j = 2; j < n; ++j) {
        const std::size_t p = static_cast<std::size_t>(2 * ((j - 1) + n * (k - 1)));
        worst = std::fmax(worst, std::fabs(std::hypot(f.x[p], f.y[p], f.z[p]) - 2.0) / 2.0);
      }
    hxbench::check(worst < 1e-12, "face %ld: the walk leaves nodes %g off the sphere", static_cast<long>(n), worst);
    Srfentry e;
    e.type = stype::sphere;
    e.p[3] = 2.0;
    const double tp = seconds([&] {
      f.reset();
      hxint nwarn = 0;
      for (hxint k = 2; k < n; ++k)
        for (hxint j = 2; j < n; ++j) {
          const std::size_t p = static_cast<std::size_t>(2 * ((j - 1) + n * (k - 1)));
          Vec3 v{f.x[p], f.y[p], f.z[p]}, nrm;
          // A positive result leaves the node where it was.
          if (projentry(v, nrm, e, Projnode{1, j, k}, nwarn) <= 0) {
            f.x[p] = v.x, f.y[p] = v.y, f.z[p] = v.z;
            f.w[p] = -13;
          }
        }
    });
    // Interior nodes per pass: 498 * 498 = 248004 for n = 500. The printed ratio tp / tw exceeds 1
    // when the walk is the faster.
    const double m = static_cast<double>((n - 2) * (n - 2));
    std::printf("face %5ld x %-5ld: walk %.4f s (%.3g nodes/s), plain loop %.4f s (%.3g nodes/s), "
                "ratio %.2f, worst relative radius error %.2g\n",
                static_cast<long>(n), static_cast<long>(n), tw, m / tw, tp, m / tp, tp / tw, worst);
  }
  return hxbench::answerstatus();
}
