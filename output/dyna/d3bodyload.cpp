// The whole-model loads of the fixed-column decks, the base accelerations
// and angular velocities and the Brode function: see d3cards.h.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/options/dynaopts.h"
#include "core/numfield.h"
#include "output/deckreals.h"
#include "output/dyna/d3cards.h"
#include "output/lsdyna/bodyloads.h"
#include "output/lsdyna/loadcards.h"

namespace hx {

// The index q serves the directions, the flags and the headings alike: 0 to 2 are accelerations
// along x, y, z and 3 to 5 angular velocities about them, with q % 3 the axis, so q = 4 is the
// angular velocity about y.
Bodygroup d3baseaccel(const Mergedmesh& mesh, Deckkind kind, hxint constant) {
  Bodygroup b;
  const bool d3 = kind == Deckkind::dyna3d;
  const std::array<Bodydir, 6> dirs = bodydirs(mesh);
  for (int q = 0; q < 6; ++q) {
    const Bodydir& d = dirs[static_cast<std::size_t>(q)];
    // A zero direction keeps its flag at 0 and adds no lines, so the flags and the cards agree.
    if (d.sf == 0.0) continue;
    b.flags[static_cast<std::size_t>(q)] = 1;
    const hxint curve = bodycurve(mesh, q, d, !d3, true, constant);
    // The axis letter of the heading: lower case in the DYNA3D deck.
    const char axis = d3 ? "xyz"[q % 3] : "XYZ"[q % 3];
    // The heading is itself a FORMAT of quoted literals: its two slashes make three lines, and it
    // takes no items.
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
      keepreal(sf, 10, d.sf, "base acceleration");
      // The null test comes first because a direction may have no centre; a centre such as (0, 0,
      // 5) is not at the origin and has all three fields written, zeros included.
      const bool atorigin =
          d.centre == nullptr || (d.centre[0] == 0.0 && d.centre[1] == 0.0 && d.centre[2] == 0.0);
      // The items must follow the FORMAT chosen below: curve, factor, then the relaxation curve
      // only if positive, then the centre only for rotations.
      std::vector<Fmtval> items{curve, std::string_view(sf, 10)};
      if (d.dr > 0) items.emplace_back(d.dr);
      if (q >= 3) {
        for (int a = 0; a < 3; ++a) {
          if (atorigin) std::fill_n(centre[a], 10, ' ');
          else realfmt10(centre[a], d.centre[a]), keepreal(centre[a], 10, d.centre[a], "base acceleration");
          items.emplace_back(std::string_view(centre[a], 10));
        }
      }
      // Either form fills columns 16-20, by i5 or by 5x, so the centre starts in column 21 with or
      // without a relaxation curve.
      b.cards.add(d.dr > 0 ? "(i5,a10,i5,3a10)" : "(i5,a10,5x,3a10)", std::span<const Fmtval>(items));
    }
    // Counts one per direction written, not its heading or comment lines.
    ++b.cards.cards;
  }
  return b;
}

Cardgroup d3brode(Deckkind kind) {
  Cardgroup g;
  // Without the option the group returns empty with cards at 0.
  if (dynaopt().brodeflag == 0) return g;
  const Dynadb& db = dynadb();
  g.add(headingfor(kind,
                   "('*',/,'*---------------------------',' BRODE FUNCTION ','---------------------------*',/,'*')"),
        {});
  commentlines(g, 13, 0, kind);
  if (kind == Deckkind::dyna3d) {
    g.add("(1p,6e10.3,2i5)", {db.yldb, db.hiteb, db.xb0, db.yb0, db.zb0, db.tb0, db.lcb1, db.lcb2});
    g.add("(1p,3e10.3)", {db.clb, db.ctb, db.cpb});
    hxint warned = 0;
    lcdcheck("DYNA BRODE", db.lcb1, warned);
    // Both checks share one counter, and the second is made only while it is below 10.
    if (warned < 10) lcdcheck("DYNA BRODE", db.lcb2, warned);
  } else {
    // These arrays keep the field order of the DYNA3D cards above; the two curve numbers follow
    // the first six as integers.
    const double first[6] = {db.yldb, db.hiteb, db.xb0, db.yb0, db.zb0, db.tb0}, second[3] = {db.clb, db.ctb, db.cpb};
    char f[6][11] = {}, c[3][11] = {};
    for (int k = 0; k < 6; ++k) realfmt10(f[k], first[k]), keepreal(f[k], 10, first[k], "Brode function");
    for (int k = 0; k < 3; ++k) realfmt10(c[k], second[k]), keepreal(c[k], 10, second[k], "Brode function");
    g.add("(6a10,2i5)", {std::string_view(f[0], 10), std::string_view(f[1], 10), std::string_view(f[2], 10),
                         std::string_view(f[3], 10), std::string_view(f[4], 10), std::string_view(f[5], 10), db.lcb1,
                         db.lcb2});
    g.add("(3a10)", {std::string_view(c[0], 10), std::string_view(c[1], 10), std::string_view(c[2], 10)});
  }
  // A flag rather than a count: it is 1 although two cards are written.
  g.cards = 1;
  return g;
}

}  // namespace hx
