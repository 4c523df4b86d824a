// Depth ranges against a plain loop: zrpartfaces over the faces of a part of
// 100 by 100 by 100 cells (one block, six faces of 100 by 100 element faces
// and twelve edges of 100 segments), and a plain min/max loop over the same
// element-face corners (their window x, y and depth: the data zrpartfaces
// reads, without its window test), in one run.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/view/viewstate.h"
#include "graphics/view/zrange.h"
#include "main/hooks.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "tests/support/partfixture.h"

int main() {
  using namespace hx;
  hookinit();
  if (!wainit(20'000'000)) return 1;
  constexpr hxint n = 101;  // full indices a side
  hxtest::setpartlists({1, n}, {1, n}, {1, n});
  hxtest::emptystore();
  waensure(wa::delflags, bflayout());
  hxtest::recordbox(2, 8, {1, 1, 1, 2, 2, 2});
  bfbuild(0);
  const std::size_t total = static_cast<std::size_t>(n * n * n);
  std::vector<double> px(total), py(total), pz(total);
  for (hxint k = 1; k <= n; ++k)
    for (hxint j = 1; j <= n; ++j)
      for (hxint i = 1; i <= n; ++i) {
        const std::size_t q = static_cast<std::size_t>(i - 1 + n * ((j - 1) + n * (k - 1)));
        px[q] = 0.2 + 0.6 * static_cast<double>(i - 1) / (n - 1) + 0.1 * static_cast<double>(k - 1) / (n - 1);
        py[q] = 0.2 + 0.6 * static_cast<double>(j - 1) / (n - 1) + 0.05 * static_cast<double>(k - 1) / (n - 1);
        pz[q] = 0.3 + 0.4 * static_cast<double>(k - 1) / (n - 1);
      }
  Partgrid g;
  g.n1 = g.n2 = g.n3 = n;
  g.step = 1;
  graphics::depthset.slicedepth = 1.0e6;
  Zrange r;
  const Scrwin w{0.0, 1.0, 0.0, 1.0};
  const double tz = hxbench::seconds([&] {
    r = Zrange{};
    for (int rep = 0; rep < 10; ++rep) zrpartfaces(g, px.data(), py.data(), pz.data(), w, r);
  });
  // The same corners of the six faces, min and max of their depths.
  double lo = 0.0, hi = 0.0, ext[4] = {0, 0, 0, 0};
  const double tp = hxbench::seconds([&] {
    for (int rep = 0; rep < 10; ++rep) {
      lo = ext[0] = ext[2] = 3.16e18;
      hi = ext[1] = ext[3] = -3.16e18;
      auto at = [&](hxint i, hxint j, hxint k) {
        return static_cast<std::size_t>(i - 1 + n * ((j - 1) + n * (k - 1)));
      };
      auto quad = [&](std::size_t a, std::size_t b, std::size_t c, std::size_t d) {
        ext[0] = std::min({ext[0], px[a], px[b], px[c], px[d]});
        ext[1] = std::max({ext[1], px[a], px[b], px[c], px[d]});
        ext[2] = std::min({ext[2], py[a], py[b], py[c], py[d]});
        ext[3] = std::max({ext[3], py[a], py[b], py[c], py[d]});
        lo = std::min({lo, pz[a], pz[b], pz[c], pz[d]});
        hi = std::max({hi, pz[a], pz[b], pz[c], pz[d]});
      };
      for (const hxint f : {hxint{1}, n})
        for (hxint v = 1; v < n; ++v)
          for (hxint u = 1; u < n; ++u) {
            quad(at(f, u, v), at(f, u + 1, v), at(f, u + 1, v + 1), at(f, u, v + 1));
            quad(at(u, f, v), at(u + 1, f, v), at(u + 1, f, v + 1), at(u, f, v + 1));
            quad(at(u, v, f), at(u + 1, v, f), at(u + 1, v + 1, f), at(u, v + 1, f));
          }
    }
  });
  std::printf("element faces 6 x %lld x %lld, 10 passes each\n", static_cast<long long>(n - 1),
              static_cast<long long>(n - 1));
  std::printf("zrpartfaces      %8.4f s  range %.3f .. %.3f\n", tz, r.lo, r.hi);
  std::printf("plain min/max    %8.4f s  range %.3f .. %.3f\n", tp, lo, hi);
  std::printf("speed ratio (plain time / zrpartfaces time) %.2f\n", tp / tz);
  // Every face lies inside the window: the same depth range both ways.
  hxbench::check(r.lo == lo && r.hi == hi, "zrpartfaces gives %g .. %g, the plain loop %g .. %g", r.lo,
                 r.hi, lo, hi);
  return hxbench::answerstatus();
}
