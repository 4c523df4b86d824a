// The node cards, the beams' orientation nodes and the element sections of
// the NIKE-family decks: see nksections.h.
#include <algorithm>
#include <array>
#include <memory>

#include "core/numfield.h"
#include "core/scratchrec.h"
#include "input/message.h"
#include "output/beamrecs.h"
#include "output/nike/nkcards.h"
#include "output/nike/nksections.h"

namespace hx {

namespace {

// A node card: the number, the two codes and the coordinates, in the
// deck's wide or narrow layout.
const Fmtplan& nodeplan(bool wide) { return fmtplan(wide ? "(i8,i5,3a20,i5)" : "(i5,i5,3a20,5x,i5)"); }

// The state a chunk of node cards keeps: the coordinate texts met lately
// and the card made last.
struct Nodestate {
  Coordtexts<20, 13> xyz;
  Fmtcard last;
};

constexpr hxint nodechunk = 2048;

bool unset(double v) { return v == unsetreal; }

// A beam record that is written, and one that needs an orientation node.
bool livebeam(const Beamrec& b) { return b.i(1) > 0 && b.i(4) > 0; }
bool pointbeam(const Beamrec& b) {
  return livebeam(b) && b.i(3) == 0 && !unset(b.r(18)) && !unset(b.r(19)) && !unset(b.r(20));
}

}  // namespace

Cardgroup nknodes(const Nkdeck& d) {
  Cardgroup g;
  g.cards = d.nodes;
  nkchunks<Nodestate>(g, d.nodes, nodechunk,
                      [d](hxint from, hxint to, Textbuf& text, Nodestate& s, std::vector<std::size_t>& over) {
                        const Fmtplan& plan = nodeplan(d.widenumbers());
                        const Mergednodes& nd = d.m().nodes;
                        for (hxint g = from; g <= to; ++g) {
                          const hxint i = d.first(g);
                          const hxint w = nd.code(g);
                          const Fmtval items[] = {g, nodecode(w, 0), s.xyz.at(0, d.coord(i, 0)),
                                                  s.xyz.at(1, d.coord(i, 1)), s.xyz.at(2, d.coord(i, 2)),
                                                  nodecode(w, 3)};
                          if (g > 99999 && !d.widenumbers()) over.push_back(1);
                          fmttextto(text, plan, items, s.last);
                        }
                      });
  return g;
}

hxint nkorientcount(const Mergedmesh& mesh) {
  hxint n = 0;
  for (hxint r = 1; r <= mesh.counts.nbeam2; ++r) n += pointbeam(beamrec(mesh, 2, r)) ? 1 : 0;
  return n;
}

Cardgroup nkorientnodes(const Nkdeck& d) {
  Cardgroup g;
  if (d.extra <= 0) return g;
  const Mergedmesh& mesh = d.m();
  for (hxint r = 1; r <= mesh.counts.nbeam2; ++r) {
    const Beamrec b = beamrec(mesh, 2, r);
    if (!pointbeam(b)) continue;
    ++g.cards;
    nkadd(g, d.widenumbers() ? "(1p,i8,i5,3e20.13,i5)" : "(1p,i5,i5,3e20.13,5x,i5)",
          {d.nodes + g.cards, hxint{7}, b.r(18), b.r(19), b.r(20), hxint{7}});
  }
  return g;
}

}  // namespace hx
