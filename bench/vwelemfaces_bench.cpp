// The element faces pass of the view picture without grid lines against a
// plain loop: the exterior faces of a block of n x n x n cells (6 n^2
// faces of one part and material), turned 30 degrees about x and y and
// projected into a 1024 x 768 colour image, drawn by vwelemfaces (the item
// colour, the bounds test, every corner lit by the two lights and the
// smooth-shaded fill; back faces drawn too, and then removed, as the
// picture does by default); against the plain C++ loop filling the same
// projected quadrilaterals as two flat-lit Gouraud triangles each with a
// depth test. Sizes 50, 100, 150 by default (or those named), in one run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "bench/gouraud.h"
#include "core/hooks.h"
#include "core/matrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/hooks.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/vwfaces.h"
#include "graphics/shaded/vwraster.h"
#include "part/parttable.h"

int main(int argc, char** argv) {
  using namespace hx;
  constexpr int width = 1024, height = 768;
  // The layers' calls up that the pass makes.
  corehooks();
  graphicshooks();
  if (!wainit(20'000'000)) return 1;
  parmset(parm::nparts, 1);
  waensure(wa::parttab44, 44);
  waensure(wa::matheader, 11);
  setpartint(1, Partint::display, 1);
  setmatint(1, Matint::display, 1);
  lightingreset();
  lightmode(-3);  // the colour image: 256 levels a channel
  surfcolor(0.7, 0.75, 0.8);
  const std::uint32_t whole[1] = {0xffffffffu};
  std::printf("%6s %8s | %10s %10s %10s | %7s %7s | %9s %9s\n", "n", "faces", "vwelemfaces", "culled", "plain",
              "v/plain", "c/plain", "v ns/face", "p ns/face");
  for (const int n : hxbench::blocksizes(argc, argv, {50, 100, 150})) {
    double kappa = 0.0;
    const std::vector<hxbench::Gface> faces = hxbench::blockfaces(n, width, height, kappa);
    setnormalframe(kappa, 1.0);
    // Four points a face, the list's records naming them.
    const std::size_t nf = faces.size();
    std::vector<double> pi(4 * nf), pj(4 * nf), pz(4 * nf);
    std::vector<std::int64_t> recs(6 * nf);
    for (std::size_t f = 0; f < nf; ++f) {
      for (std::size_t k = 0; k < 4; ++k) {
        pi[4 * f + k] = faces[f].i[k], pj[4 * f + k] = faces[f].j[k], pz[4 * f + k] = faces[f].z[k];
        recs[6 * f + k] = static_cast<std::int64_t>(4 * f + k + 1);
      }
      recs[6 * f + 4] = (std::int64_t{1} << 28) + 1;
      recs[6 * f + 5] = static_cast<std::int64_t>(f + 1);
    }
    Vwpoints p;
    p.wy = Realarr(pi.data()), p.wx = Realarr(pj.data()), p.wd = Realarr(pz.data());
    p.npts = static_cast<hxint>(4 * nf);
    Vwlists l;
    l.extpoly = recs.data();
    l.nbrick = l.nface = l.ntotal = static_cast<hxint>(nf);
    Vwraster r;
    if (!vwrastermake(r, height, width, 32, whole)) return 1;
    auto pass = [&](hxint backplane) {
      Vwswitches s;
      s.backplane = backplane;
      s.orient = -1;
      return hxbench::seconds([&] {
        vwrasterclear(r, 0);
        vwelemfaces(r, p, l, s);
      });
    };
    const double tc = pass(0);
    const double tv = pass(1);

    std::vector<std::uint32_t> img(static_cast<std::size_t>(width) * height);
    std::vector<std::int16_t> dep(img.size());
    const double tp = hxbench::seconds([&] {
      std::fill(img.begin(), img.end(), 0u);
      std::fill(dep.begin(), dep.end(), std::int16_t{0});
      for (const hxbench::Gface& f : faces) hxbench::gouraudface(img, dep, width, height, f, kappa);
    });

    // The same surface both ways: the covered pixels agree but for the
    // rim of each face, which the two fills' rules draw differently.
    std::size_t vn = 0, pn = 0;
    for (std::size_t k = 0; k < img.size(); ++k) {
      const auto row = static_cast<hxint>(k / width), col = static_cast<hxint>(k % width);
      vn += r.depth[r.at(row, col)] != 0;
      pn += dep[k] != 0;
    }
    const double count = static_cast<double>(nf);
    std::printf("%6d %8zu | %9.4fs %9.4fs %9.4fs | %7.2f %7.2f | %9.1f %9.1f\n", n, nf, tv, tc, tp, tv / tp, tc / tp,
                1e9 * tv / count, 1e9 * tp / count);
    std::printf("       covered pixels: vwelemfaces %zu, plain %zu\n", vn, pn);
    hxbench::check(vn > 0 && pn > 0 && std::fabs(static_cast<double>(vn) - static_cast<double>(pn)) < 0.05 * pn,
                   "n %d: the passes cover %zu and %zu pixels", n, vn, pn);
  }
  return hxbench::answerstatus();
}
