// The rigid wall cards of the keyword deck: see rigidwalls.h.
#include "output/lsdyna/rigidwalls.h"

#include <cstring>
#include <string>
#include <vector>

#include "analysis/features/planes.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwdeck.h"
#include "output/lsdyna/setcards.h"

namespace hx {

namespace {

constexpr hxint stonewallnode = 5;  // nodal condition: a stone-wall node, word 2 its plane

bool stonewall(hxint p) {
  const char* t = planetable.plane[p].type;
  return std::memcmp(t, "ston", 4) == 0 && std::memcmp(t + 4, "    ", 4) == 0;
}

}  // namespace

void rigidwallcards() {
  hxint last = 0;
  for (hxint p = 1; p <= planetable.count; ++p)
    if (stonewall(p)) last = p;
  if (last == 0) return;
  const Mergedmesh& mesh = deckmesh();
  Kwdeck& k = output::kwstate;
  const std::vector<hxint> names = nsetnumnames();
  hxint walls = 0, invalid = 0, lost = 0;
  std::vector<char> marks(static_cast<std::size_t>(std::max<hxint>(mesh.nodes.nmerged, 0) + 1), 0);
  hxint rec[10];
  for (hxint p = 1; p <= last; ++p) {
    if (!stonewall(p)) continue;
    const double* w = planetable.plane[p].v;
    const bool finite = w[11] != 0.0 || w[12] != 0.0;
    const bool moving = w[6] != 0.0 || w[7] != 0.0;
    const double wvel = w[13] == 2.0 || w[13] == 3.0 ? w[14] : 0.0;
    if (walls == 0) {
      kwheading("RIGID WALL CARDS");
      kwcomment(18, 0);
    }
    kwcomment(18, ++walls);
    std::fill(marks.begin(), marks.end(), 0);
    bool any = false;
    for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
      mesh.nodecond(r, rec);
      if (rec[Ncw::kind] != stonewallnode) continue;
      if (walls == 1 && rec[1] > last) {
        if (invalid < 10) putmsgtext(" warning - invalid rigid wall " + fmti(rec[1], 6));
        ++invalid;
      }
      if (rec[1] != p) continue;
      const hxint m = mesh.nodes.merged(rec[Ncw::node]);
      if (m <= 0 || m >= static_cast<hxint>(marks.size())) {
        if (walls == 1) ++lost;
        continue;
      }
      marks[static_cast<std::size_t>(m)] = 1;
      any = true;
    }
    if (!any) continue;
    const hxint s = nsetid(0, names);
    ++k.nodesets;
    setlistcard(0, s, "NODE", nullptr, 0);
    for (hxint m = 1; m < static_cast<hxint>(marks.size()); ++m)
      if (marks[static_cast<std::size_t>(m)] != 0) setlistcard(0, 0, "NODE", &m, 1);
    setlistcard(0, -1, "NODE", nullptr, 0);
    deckput(std::string("*RIGIDWALL_PLANAR") + (finite ? "_FINITE" : "") + (moving ? "_MOVING" : ""));
    Cardline().i(s).i(0).i(0).put();
    Cardline().r(w[0]).r(w[1]).r(w[2]).r(w[0] + w[3]).r(w[1] + w[4]).r(w[2] + w[5]).r(w[13]).r(wvel).put();
    if (finite) Cardline().r(w[8]).r(w[9]).r(w[10]).r(w[11]).r(w[12]).put();
    if (moving) Cardline().r(w[6]).r(w[7]).put();
  }
  if (invalid > 0) putmsgtext(" warning - there were " + fmti(invalid, 6) + " invalid rigids walls");
  if (lost > 0) putmsgtext(" warning - " + fmti(lost, 8) + " stone-wall nodes not in the deck are not written");
}

}  // namespace hx
