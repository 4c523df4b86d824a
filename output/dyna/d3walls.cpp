// The rigid wall group of the fixed-column decks: a wall for every
// stone-wall plane, its slave nodes those the stone-wall conditions name,
// each deck node once, so that the count a wall card announces is the
// number of slave cards after it.
#include <string>

#include "analysis/features/planes.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/deckreals.h"
#include "output/dyna/d3cards.h"
#include "output/lsdyna/kwmatcards.h"
#include "output/lsdyna/rigidwalls.h"

namespace hx {

// Turns the stone walls that stonewalls() gathers into one card group, with an empty group and no
// heading when there are none. Each wall gives a head card, up to two optional cards and then its
// slave list, in that order, because the flags and the slave count on the head card tell a reader
// what follows. The DYNA3D deck takes its reals as numbers through e10.3, the other as
// ten-character texts.
Cardgroup d3rigidwalls(const Mergedmesh& mesh, Deckkind kind) {
  Cardgroup g;
  const Stonewalls s = stonewalls(mesh);
  if (s.walls.empty()) return g;
  const bool d3 = kind == Deckkind::dyna3d;
  g.add(headingfor(kind, "('*',/,'*---------------------------',' RIGID WALL CARDS ','----------------------------*',/,'*')"),
        {});
  commentlines(g, 18, 0, kind);
  // At most ten invalid nodes are named one by one; the total after the loop covers them all.
  for (std::size_t q = 0; q < s.invalid.size() && q < 10; ++q)
    putmsgtext(" warning - invalid rigid wall " + msgi(s.invalid[q], 6));
  auto text = [](double v) {
    char t[11] = {};
    realfmt10(t, v);
    keepreal(t, 10, v, "rigid wall");
    return std::string(t, 10);
  };
  hxint ordinal = 0;
  for (const Stonewall& sw : s.walls) {
    const double* w = planetable.plane[sw.plane].v;
    // w[3] to w[5] are an offset from the point w[0] to w[2], and the card wants the end point:
    // (1,2,3) with offset (0,0,1) gives (1,2,4).
    const double head[3] = {w[0] + w[3], w[1] + w[4], w[2] + w[5]};
    const hxint moving = w[6] != 0.0 || w[7] != 0.0 ? 1 : 0;
    const hxint limited = w[11] != 0.0 || w[12] != 0.0 ? 1 : 0;
    const auto slaves = static_cast<hxint>(sw.nodes.size());
    ++ordinal;
    if (d3) {
      commentlines(g, 18, ordinal, kind);
      g.add("(1p,i8,6e10.3,2i5,i2)", {slaves, w[0], w[1], w[2], head[0], head[1], head[2], moving,
                                      kwhalfup(w[13]), limited});
      // Written exactly when the head card's last flag is 1, and before the w[6], w[7] card;
      // swapping the two would misplace both.
      if (limited != 0) g.add("(1p,5e10.3)", {w[8], w[9], w[10], w[11], w[12]});
      if (moving != 0) g.add("(1p,5e10.3)", {w[6], w[7]});
    } else {
      const std::string t0 = text(w[0]), t1 = text(w[1]), t2 = text(w[2]);
      const std::string h0 = text(head[0]), h1 = text(head[1]), h2 = text(head[2]);
      g.add("(i8,6a10,i5,f5.1,i2)", {slaves, t0, t1, t2, h0, h1, h2, moving, w[13], limited});
      if (limited != 0) {
        const std::string a = text(w[8]), b = text(w[9]), c = text(w[10]), d = text(w[11]), e = text(w[12]);
        g.add("(5a10)", {a, b, c, d, e});
      }
      if (moving != 0) {
        const std::string a = text(w[6]), b = text(w[7]);
        g.add("(5a10)", {a, b});
      }
    }
    // Restarts at 1 for each wall, so the last slave's number equals the count on the head card.
    hxint running = 0;
    for (const hxint n : sw.nodes) g.add("(2i8)", {++running, n});
    // Counts walls, not lines written.
    ++g.cards;
  }
  if (!s.invalid.empty())
    putmsgtext(" warning - there were " + msgi(static_cast<hxint>(s.invalid.size()), 6) +
               " nodes with invalid rigid walls");
  if (s.lost > 0) putmsgtext(" warning - " + msgi(s.lost, 8) + " stone-wall nodes not in the deck are not written");
  return g;
}

}  // namespace hx
