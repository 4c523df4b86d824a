// The base accelerations and angular velocities of the fixed-column decks:
// see d3cards.h.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/numfield.h"
#include "output/dyna/d3cards.h"
#include "output/lsdyna/bodyloads.h"

namespace hx {

Bodygroup d3baseaccel(const Mergedmesh& mesh, Deckkind kind) {
  Bodygroup b;
  const bool d3 = kind == Deckkind::dyna3d;
  const std::array<Bodydir, 6> dirs = bodydirs(mesh);
  for (int q = 0; q < 6; ++q) {
    const Bodydir& d = dirs[static_cast<std::size_t>(q)];
    if (d.sf == 0.0) continue;
    b.flags[static_cast<std::size_t>(q)] = 1;
    const hxint curve = bodycurve(mesh, q, d, !d3, true);
    // The axis letter of the heading: lower case in the DYNA3D deck.
    const char axis = d3 ? "xyz"[q % 3] : "XYZ"[q % 3];
    const std::string heading =
        q < 3 ? std::string("('*',/,'*-------------------',' BASE ACCELERATION IN ") + axis +
                    "-DIRECTION ','--------------------*',/,'*')"
              : std::string("('*',/,'*---------------------',' ANGULAR VELOCITY ABOUT ") + axis +
                    "-AXIS ','---------------------*',/,'*')";
    b.cards.add(headingfor(kind, heading), {});
    commentlines(b.cards, d.comment, 0, kind);
    if (d3) {
      b.cards.add("(1p,i5,e10.3)", {curve, d.sf});
    } else {
      // The relaxation curve in columns 16-20, blank when none is given.
      char sf[11] = {}, centre[3][11] = {};
      realfmt10(sf, d.sf);
      const bool atorigin =
          d.centre == nullptr || (d.centre[0] == 0.0 && d.centre[1] == 0.0 && d.centre[2] == 0.0);
      std::vector<Fmtval> items{curve, std::string_view(sf, 10)};
      if (d.dr > 0) items.emplace_back(d.dr);
      if (q >= 3) {
        for (int a = 0; a < 3; ++a) {
          if (atorigin) std::fill_n(centre[a], 10, ' ');
          else realfmt10(centre[a], d.centre[a]);
          items.emplace_back(std::string_view(centre[a], 10));
        }
      }
      b.cards.add(d.dr > 0 ? "(i5,a10,i5,3a10)" : "(i5,a10,5x,3a10)", std::span<const Fmtval>(items));
    }
    ++b.cards.cards;
  }
  return b;
}

}  // namespace hx
