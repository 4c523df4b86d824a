// The load-curve group of the fixed-column decks: every curve number from 1
// to the highest defined, so that the numbers the other groups use keep
// their meaning.
#include <array>
#include <string>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/dyna/d3cards.h"

namespace hx {

Cardgroup d3loadcurves(const Mergedmesh& mesh, Deckkind kind) {
  Cardgroup g;
  const Mergedcurves& lc = mesh.curves;
  if (lc.count <= 0) return g;
  const bool d3 = kind == Deckkind::dyna3d;
  g.add(headingfor(kind,
                   "('*',/,'*-----------------------------',' LOAD CURVES ','----------------------------*',/,'*')"),
        {});
  commentlines(g, 14, 0, kind);
  hxint undefined = 0;
  auto text = [](double v) {
    std::array<char, 11> f{};
    realfmt10(f.data(), v);
    return std::string(f.data(), 10);
  };
  for (hxint n = 1; n <= lc.count; ++n) {
    ++g.cards;
    const hxint p = lc.word(n, Lcw::points);
    // A number never given points is the ramp from (0, 0) to (1, 1), in
    // the columns of a defined curve so that a reader takes it the same.
    const bool given = p > 0;
    if (!given && ++undefined <= 10)
      putmsgtext(" warning - load curve " + fmti(n, 8) + " is not defined: it is written as a ramp from 0 to 1");
    const hxint points = given ? p : 2;
    const hxint start = lc.word(n, Lcw::start);
    auto point = [&](hxint q, int a) { return given ? lc.point(start + 2 * q + a) : static_cast<double>(q); };
    if (d3) {
      if (given) commentlines(g, 14, n, kind);
      g.add("(3i5)", {n, points, given ? lc.word(n, Lcw::sidr) : hxint{0}});
      for (hxint q = 0; q < points; ++q) g.add("(1p,2e10.3)", {point(q, 0), point(q, 1)});
    } else {
      const std::string one = text(1.0), zero = text(0.0);
      g.add("(3i5,a10,4a10)", {n, points, hxint{0}, "2E10.0    ", one, one, zero, zero});
      for (hxint q = 0; q < points; ++q) {
        const std::string x = text(point(q, 0)), y = text(point(q, 1));
        g.add("(2a10)", {x, y});
      }
    }
  }
  if (undefined > 10)
    putmsgtext(" warning - there were " + fmti(undefined, 6) + " warnings for load curves not defined");
  return g;
}

}  // namespace hx
