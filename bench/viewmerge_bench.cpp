// The merge phase's "tvv" of a merged block of n x n x n bricks (n = 50,
// 100, 150 or those named) turned by 30 degrees about two window axes, into
// a 1024 x 1024 colour image (image mode 2, the X layer's calls answered
// here; "hximage.ps" written in a scratch directory), against the plain C++
// loop filling the same projected faces as Gouraud triangles into a 32-bit
// image and a 16-bit depth buffer, in the same run. The picture is timed
// whole (set-up, depth range, faces filled and outlined, the image file)
// and without the file (the same picture for the window, put nowhere).
// Both are checked: the picture and the plain loop cover about the same
// pixels.
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "bench/gouraud.h"
#include "graphics/devices/picout.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/viewmerge.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/view/viewedit.h"
#include "graphics/wireframe/elemwire.h"
#include "graphics/wireframe/mrgctx.h"
#include "main/hooks.h"
#include "merge/mesh/gather.h"
#include "tests/support/imagelayer.h"
#include "tests/support/meshfixture.h"

namespace {

constexpr int side = 1024;

// The exterior faces of the picture's solids as it projected them, in the
// image's rows (upwards), columns and depths.
std::vector<hxbench::Gface> imagefaces(double& kappa) {
  using namespace hx;
  const Mrgctx c = mrgctx();
  const Polylists p = polylists();
  std::vector<hxbench::Gface> q;
  double zlo = 1e300, zhi = -1e300;
  for (hxint r = 0; r < p.e1; ++r) {
    const std::int64_t* w = p.rec6 + 6 * r;
    hxbench::Gface f;
    for (int k = 0; k < 4; ++k) {
      const hxint row = c.lead(w[k]);
      f.j[k] = std::bit_cast<double>(c.proj[row - 1]) * (side - 1);
      f.i[k] = std::bit_cast<double>(c.proj[c.nproj + row - 1]) * (side - 1);
      f.z[k] = std::bit_cast<double>(c.proj[2 * c.nproj + row - 1]);
      zlo = std::min(zlo, f.z[k]), zhi = std::max(zhi, f.z[k]);
    }
    q.push_back(f);
  }
  double z0 = 0.0, s = 0.0, zlim = 0.0;
  vwdepthunits(zlo, zhi, 1e6, z0, s, zlim);
  for (hxbench::Gface& f : q)
    for (double& z : f.z) z = (z - z0) * s;
  kappa = (side - 1) / s;
  return q;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace hx;
  hookinit();
  const std::filesystem::path scratch = std::filesystem::temp_directory_path() / ("hxviewbench." + std::to_string(getpid()));
  std::filesystem::create_directories(scratch);
  const std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::current_path(scratch);
  std::printf("view picture of a merged block, %d x %d colour image\n", side, side);
  std::printf("%5s %9s | %9s %9s %9s | %7s %7s | %10s\n", "n", "faces", "tvv s", "raster s", "plain s", "t/plain",
              "r/plain", "ns/face");
  for (const int n : hxbench::blocksizes(argc, argv, {50, 100, 150})) {
    hxtest::Meshfixture m;
    m.block(n, n, n, {0.0, 0.0, 0.0}, 1.0 / n, 1);
    hxtest::Meshfixture::load();
    setxpicture(hxtest::imagelayer(side, 2));
    setcolorinfohook(hxtest::imagecolours);
    vpdefine(0.0, 1.0, 0.0, 1.0, 1, 9);
    viewrotate(1, 30.0);
    viewrotate(2, 30.0);
    mrgproject();
    lightingreset();
    lightmode(-3);
    const double tv = hxbench::seconds([] { viewmerge(1); });
    const auto bytes = std::filesystem::exists("hximage.ps") ? std::filesystem::file_size("hximage.ps") : 0;
    // The same picture without the image file.
    hxtest::imagelayermode = 0;
    lightmode(-1);
    const double tr = hxbench::seconds([] { viewmerge(1); });
    const Vwraster& r = viewpic.r;
    std::size_t covered = 0;
    for (const std::int16_t d : r.depth) covered += d > 0 && d < viewreserved;

    double kappa = 0.0;
    const std::vector<hxbench::Gface> faces = imagefaces(kappa);
    lightmode(-3);
    surfcolor(0.6, 0.7, 0.9);
    std::vector<std::uint32_t> img(static_cast<std::size_t>(side) * side);
    std::vector<std::int16_t> dep(img.size());
    const double tp = hxbench::seconds([&] {
      std::fill(img.begin(), img.end(), 0u);
      std::fill(dep.begin(), dep.end(), std::int16_t{0});
      for (const hxbench::Gface& f : faces) hxbench::gouraudface(img, dep, side, side, f, kappa);
    });
    std::size_t plain = 0;
    for (const std::int16_t d : dep) plain += d != 0;
    std::printf("%5d %9zu | %9.4f %9.4f %9.4f | %7.2f %7.2f | %10.1f\n", n, faces.size(), tv, tr, tp, tv / tp,
                tr / tp, 1e9 * tr / static_cast<double>(faces.size()));
    std::printf("      covered pixels: picture %zu, plain %zu; hximage.ps %ju bytes\n", covered, plain,
                static_cast<std::uintmax_t>(bytes));
    hxbench::check(covered > 0 && std::fabs(static_cast<double>(covered) - static_cast<double>(plain)) < 0.05 * plain,
                   "n %d: the picture covers %zu pixels, the plain loop %zu", n, covered, plain);
    hxbench::check(bytes > 3u * side * side, "n %d: hximage.ps holds %ju bytes", n, static_cast<std::uintmax_t>(bytes));
    setxpicture(Xpicture{});
  }
  std::filesystem::current_path(home);
  std::filesystem::remove_all(scratch);
  return hxbench::answerstatus();
}
