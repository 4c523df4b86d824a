// The shaded fills against a plain loop: the surface of a block of n x n x n
// cells (6 n^2 element faces), turned 30 degrees about x and y, projected
// into a 1024 x 1024 colour image (one word a pixel) and filled through
// vwquadfill (corners lit by the two lights, bilinear depth and colour) and
// with the outlines stroked over it as the view pictures draw them, and
// through rasterpoly (corner normals from the edges, the smooth-shaded
// quadrilateral fill); against a plain C++ loop filling the same faces as
// two Gouraud triangles each (edge functions over the bounding box, depth
// and three colours interpolated, the corners lit by the same lights) into
// a 32-bit image and a 16-bit depth buffer. Sizes 50, 100, 150 by default
// (or those named), in one run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "bench/gouraud.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/rasterpoly.h"
#include "graphics/shaded/vwquadfill.h"
#include "graphics/shaded/vwraster.h"

namespace {

using namespace hx;

constexpr int side = 1024;

using Face = hxbench::Gface;

}  // namespace

int main(int argc, char** argv) {
  using namespace hx;
  lightingreset();
  lightmode(-3);  // the colour image: 256 levels a channel
  surfcolor(0.7, 0.75, 0.8);
  const std::uint32_t whole[1] = {0xffffffffu};
  std::printf("%6s %8s | %10s %10s %10s %10s | %7s %7s %7s | %9s %9s\n", "n", "faces", "vwquadfill", "+outlines",
              "rasterpoly", "plain", "q/plain", "o/plain", "r/plain", "q ns/face", "p ns/face");
  for (const int n : hxbench::blocksizes(argc, argv, {50, 100, 150})) {
    double kappa = 0.0;
    const std::vector<Face> faces = hxbench::blockfaces(n, side, side, kappa);
    setnormalframe(kappa, 1.0);
    Vwraster r;
    if (!vwrastermake(r, side, side, 32, whole)) return 1;
    // Every face through one fill, on a copy of its corners (the fills
    // reorder them in place).
    auto each = [&](auto&& draw) {
      return hxbench::seconds([&] {
        vwrasterclear(r, 0);
        for (const Face& f : faces) {
          Face w = f;
          draw(w, std::min({w.j[0], w.j[1], w.j[2], w.j[3]}), std::max({w.j[0], w.j[1], w.j[2], w.j[3]}));
        }
      });
    };
    const double tq = each([&](Face& w, double jmin, double jmax) {
      hxint mode = 0;
      Vwquadedges e;
      vwquadfill(r, w.i, w.j, w.z, jmin, jmax, mode, e);
    });
    // The view pictures outline their faces over the fill with the edge
    // results it leaves behind: the seams between faces, which a fill of
    // the pixels wholly inside leaves open, are closed so.
    vwcolortable(r, 0x202020u, r.linepix);
    const double to = each([&](Face& w, double jmin, double jmax) {
      hxint mode = 0;
      Vwquadedges e;
      vwquadfill(r, w.i, w.j, w.z, jmin, jmax, mode, e);
      for (int k = 0; k < 4; ++k) {
        const int m = (k + 1) % 4;
        vwline(r, w.i[k], w.j[k], w.z[k], w.i[m], w.j[m], w.z[m], e.kind[k], e.slope[k], e.intercept[k],
               e.invslope[k]);
      }
    });
    std::vector<std::int16_t> qdepth = r.depth;
    const double tr = each([&](Face& w, double jmin, double jmax) { rasterpoly(r, w.i, w.j, w.z, jmin, jmax); });

    std::vector<std::uint32_t> img(static_cast<std::size_t>(side) * side);
    std::vector<std::int16_t> dep(img.size());
    auto plain = [&] {
      std::fill(img.begin(), img.end(), 0u);
      std::fill(dep.begin(), dep.end(), std::int16_t{0});
      for (const Face& f : faces) {
        double lv[3];
        hxbench::gouraudlevels(f, kappa, lv);
        const double c[4][3] = {{lv[0], lv[1], lv[2]}, {lv[0], lv[1], lv[2]}, {lv[0], lv[1], lv[2]}, {lv[0], lv[1], lv[2]}};
        const double xa[3] = {f.j[0], f.j[1], f.j[2]}, ya[3] = {f.i[0], f.i[1], f.i[2]}, za[3] = {f.z[0], f.z[1], f.z[2]};
        const double xb[3] = {f.j[0], f.j[2], f.j[3]}, yb[3] = {f.i[0], f.i[2], f.i[3]}, zb[3] = {f.z[0], f.z[2], f.z[3]};
        const double ca[3][3] = {{c[0][0], c[0][1], c[0][2]}, {c[1][0], c[1][1], c[1][2]}, {c[2][0], c[2][1], c[2][2]}};
        hxbench::gouraudtri(img, dep, side, xa, ya, za, ca);
        hxbench::gouraudtri(img, dep, side, xb, yb, zb, ca);
      }
    };
    const double tp = hxbench::seconds(plain);

    // The same surface both ways: covered pixels and their depths agree
    // but for the rim of each face, which the two fills' rules draw
    // differently.
    std::size_t qn = 0, pn = 0, both = 0;
    double dsum = 0.0;
    for (std::size_t k = 0; k < img.size(); ++k) {
      const std::size_t row = k / side, col = k % side;
      const std::int16_t q = qdepth[r.at(static_cast<hxint>(row), static_cast<hxint>(col))];
      const std::int16_t p = dep[k];
      qn += q != 0;
      pn += p != 0;
      if (q != 0 && p != 0) ++both, dsum += std::fabs(static_cast<double>(q) - p);
    }
    const double nf = static_cast<double>(faces.size());
    std::printf("%6d %8zu | %9.4fs %9.4fs %9.4fs %9.4fs | %7.2f %7.2f %7.2f | %9.1f %9.1f\n", n, faces.size(), tq,
                to, tr, tp, tq / tp, to / tp, tr / tp, 1e9 * tq / nf, 1e9 * tp / nf);
    std::printf("       covered pixels: outlined fill %zu, plain %zu, both %zu, mean depth difference %.2f\n", qn,
                pn, both, both > 0 ? dsum / static_cast<double>(both) : 0.0);
    hxbench::check(qn > 0 && pn > 0 && std::fabs(static_cast<double>(qn) - static_cast<double>(pn)) < 0.05 * pn,
                   "n %d: the fills cover %zu and %zu pixels", n, qn, pn);
    hxbench::check(both > 0 && dsum / static_cast<double>(both) < 40.0, "n %d: depths differ by %g on average", n,
                   both > 0 ? dsum / static_cast<double>(both) : 0.0);
  }
  return hxbench::answerstatus();
}
