// The rigid wall cards of the keyword deck: see rigidwalls.h.
#include "output/lsdyna/rigidwalls.h"

#include <algorithm>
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
  // The type is eight characters, compared in two halves: "ston" must be followed by four blanks,
  // so a longer type that merely begins so is no stone wall.
  const char* t = planetable.plane[p].type;
  return std::memcmp(t, "ston", 4) == 0 && std::memcmp(t + 4, "    ", 4) == 0;
}

}  // namespace

Stonewalls stonewalls(const Mergedmesh& mesh) {
  Stonewalls s;
  // Indexed by plane number from 1: the plane's place in s.walls, or -1 for a plane of another
  // type.
  std::vector<hxint> at(static_cast<std::size_t>(planetable.count) + 1, -1);
  for (hxint p = 1; p <= planetable.count; ++p)
    if (stonewall(p)) {
      at[static_cast<std::size_t>(p)] = static_cast<hxint>(s.walls.size());
      s.walls.push_back({p, {}});
    }
  if (s.walls.empty()) return s;
  const hxint last = s.walls.back().plane;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != stonewallnode) continue;
    const hxint p = rec[1];
    // Tested before at[] is indexed, since p may exceed the table. With stone walls at planes 2
    // and 5 of 7, a condition naming 6 is invalid, while one naming 3 or 0 is skipped below
    // uncounted.
    if (p > last) {
      s.invalid.push_back(p);
      continue;
    }
    if (p < 1 || at[static_cast<std::size_t>(p)] < 0) continue;
    const hxint m = mesh.nodes.merged(rec[Ncw::node]);
    // Counted per condition, so a node named twice counts twice.
    if (m <= 0 || m > mesh.nodes.nmerged) ++s.lost;
    else s.walls[static_cast<std::size_t>(at[static_cast<std::size_t>(p)])].nodes.push_back(m);
  }
  for (Stonewall& w : s.walls) {
    // Nodes merged into one, or conditions repeated, give equal numbers; unique drops only
    // adjacent ones, hence the sort.
    std::sort(w.nodes.begin(), w.nodes.end());
    w.nodes.erase(std::unique(w.nodes.begin(), w.nodes.end()), w.nodes.end());
  }
  return s;
}

void rigidwallcards() {
  const Mergedmesh& mesh = deckmesh();
  const Stonewalls s = stonewalls(mesh);
  if (s.walls.empty()) return;
  Kwdeck& k = output::kwstate;
  const std::vector<hxint> names = nsetnumnames();
  hxint walls = 0;
  for (const Stonewall& sw : s.walls) {
    const double* w = planetable.plane[sw.plane].v;
    const bool finite = w[11] != 0.0 || w[12] != 0.0;
    const bool moving = w[6] != 0.0 || w[7] != 0.0;
    const double wvel = w[13] == 2.0 || w[13] == 3.0 ? w[14] : 0.0;
    // Done at the first wall even if it has no nodes; at most ten invalid planes are listed here,
    // and the closing warning gives their full count.
    if (walls == 0) {
      kwheading("RIGID WALL CARDS");
      kwcomment(18, 0);
      for (std::size_t q = 0; q < s.invalid.size() && q < 10; ++q)
        putmsgtext(" warning - invalid rigid wall " + msgi(s.invalid[q], 6));
    }
    kwcomment(18, ++walls);
    // A wall of no set would take every node of the model (NSID 0): a wall
    // no node was put on is left out, its heading and comments alone kept.
    if (sw.nodes.empty()) {
      putmsgtext(" warning - stone wall " + fmti(sw.plane, 3) + " has no nodes (sw): left out");
      continue;
    }
    // Ordinal 0 asks for a generated identifier, which steps over those in names: with offset 0,
    // counter 4 and names 4 and 5 it is 6.
    const hxint id = nsetid(0, names);
    ++k.nodesets;
    setlistcard(0, id, "NODE", nullptr, 0);
    for (const hxint m : sw.nodes) setlistcard(0, 0, "NODE", &m, 1);
    // The negative identifier flushes the members still pending: 19 nodes make cards of 8, 8 and
    // 3, and without this call the last 3 would be missing.
    setlistcard(0, -1, "NODE", nullptr, 0);
    deckput(std::string("*RIGIDWALL_PLANAR") + (finite ? "_FINITE" : "") + (moving ? "_MOVING" : ""));
    Cardline().i(id).i(0).i(0).put();
    // The second point is the first plus the vector w[3] to w[5].
    Cardline().r(w[0]).r(w[1]).r(w[2]).r(w[0] + w[3]).r(w[1] + w[4]).r(w[2] + w[5]).r(w[13]).r(wvel).put();
    if (finite) Cardline().r(w[8]).r(w[9]).r(w[10]).r(w[11]).r(w[12]).put();
    if (moving) Cardline().r(w[6]).r(w[7]).put();
  }
  if (!s.invalid.empty())
    putmsgtext(" warning - there were " + msgi(static_cast<hxint>(s.invalid.size()), 6) + " invalid rigids walls");
  if (s.lost > 0) putmsgtext(" warning - " + msgi(s.lost, 8) + " stone-wall nodes not in the deck are not written");
}

}  // namespace hx
