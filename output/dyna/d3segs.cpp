// The segment groups of the fixed-column decks taken from face conditions:
// the interface save segments (DYNA3D) and the nonreflecting boundary
// segments (both decks), each a card per face on the deck's nodes (failure
// copies in their place), a collapsed face turned or warned of.
#include <string>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/dyna/d3cards.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// The faces of one kind: the heading, then the cards (cards counts them).
Cardgroup facesegs(const Mergedmesh& mesh, hxint kind, std::string_view heading, const std::string& label,
                   const std::string& summary, const std::string& lostwhat, Deckkind deck) {
  Cardgroup cards;
  Warnlimit warned;
  hxint lost = 0;
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    if (f[Fc4w::mat] != kind) continue;
    hxint c[4];
    if (!facecorners(mesh, f, c)) {
      ++lost;
      continue;
    }
    const hxint s = ++cards.cards;
    degenfacewarn(c, warned, label + fmti(s, 9) + " with nodes");
    cards.add("(5i8)", {s, c[0], c[1], c[2], c[3]});
  }
  warned.close(" There were " + msgi(warned.count(), 9) + " " + summary + " warning conditions");
  if (lost > 0) putmsgtext(" warning - " + msgi(lost, 8) + " " + lostwhat + " on nodes not in the deck are not written");
  Cardgroup g;
  if (cards.cards == 0) return g;
  g.add(headingfor(deck, heading), {});
  commentlines(g, 33, -1, deck);
  g.add(std::move(cards));
  return g;
}

}  // namespace

Cardgroup d3savesegs(const Mergedmesh& mesh) {
  return facesegs(mesh, fc4saveseg, "('*',/,'*--------------------',' INTERFACE SAVE SEGMENTS ','--------------------*',/,'*')",
                  "degenerate interface save segment", "interface save segment", "interface save segments",
                  Deckkind::dyna3d);
}

Cardgroup d3nonrefl(const Mergedmesh& mesh, Deckkind kind) {
  return facesegs(mesh, fc4nonrefl,
                  "('*',/,'*--------------------',' NONREFLECTING BOUNDARY SEGMENTS ','--------------------*',/,'*')",
                  "non-relecting boundary on degenerate face", "non-relecting boundary",
                  "nonreflecting boundary segments", kind);
}

}  // namespace hx
