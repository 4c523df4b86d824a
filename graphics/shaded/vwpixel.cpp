// The tables of the shaded fills' pixel formation: see vwpixel.h.
#include "graphics/shaded/vwpixel.h"

namespace hx {

// Gathers borrowed pointers into the tables of l, each with its largest readable index, so the
// result must not outlive those tables; an empty table keeps its null pointer.
Vwpalette vwpalette(const Lighting& l) {
  Vwpalette p;
  p.visual = l.visual;
  for (int c = 0; c < 3; ++c) {
    const hxint top = l.levels[c] - 1;
    const auto& t = l.chantab[c];
    if (!t.empty()) {
      p.tab[c] = t.data();
      p.tabtop[c] = std::min(top, static_cast<hxint>(t.size()) - 1);
    }
    const auto& d = l.dithtab[c];
    if (d.size() >= 9) {
      p.dith[c] = d.data();
      // Each step spans nine entries: 256 levels allow step 2295, but 900 entries cap it at 99.
      p.dithtop[c] = std::min(9 * top, static_cast<hxint>(d.size()) / 9 - 1);
    }
  }
  if (!l.cube.empty()) {
    p.cube = l.cube.data();
    p.cubetop = static_cast<hxint>(l.cube.size()) - 1;
  }
  p.lr = l.levels[0];
  p.lg = l.levels[1];
  return p;
}

}  // namespace hx
