// The single-point constraint cards of the NASTRAN deck: see nasspc.h.
#include "output/nastran/nasspc.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/scratchrec.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/motiondir.h"
#include "output/nastran/nascard.h"
#include "output/nastran/nasdeck.h"
#include "output/writers.h"

namespace hx {

namespace {

constexpr hxint spckind = 1, setbckind = 54;

// The record's words are integers; a real value is stored in one as its bit pattern, so it is
// reinterpreted here, not converted.
double real(const hxint* rec, int k) { return std::bit_cast<double>(rec[k]); }

}  // namespace

// A direction (3, 4, 0) with amplitude 10 gives u = (0.6, 0.8, 0) and v = (6, 8, 0); two
// components are not 0, so the motion is oblique.
Nasmotion nasmotion(const hxint* rec) {
  const double c[3] = {real(rec, 2), real(rec, 3), real(rec, 4)};
  Nasmotion m;
  m.direction = motionunit(c, m.u);
  int along = 0;
  for (int a = 0; a < 3; ++a) {
    m.v[a] = real(rec, 5) * m.u[a];
    along += m.u[a] != 0.0 ? 1 : 0;
  }
  m.oblique = along > 1;
  return m;
}

void nasobliquewarn(hxint count, std::string_view deck) {
  if (count > 0)
    putmsgtext(" warning - " + std::to_string(count) + (count == 1 ? " node moves" : " nodes move") +
               " along a direction off the axes: the " + std::string(deck) +
               " deck prescribes the motion's components on the global axes, which holds the freedoms perpendicular"
               " to the direction in the plane of those axes as well");
}

void nastspc(const Nasdeck& d) {
  const Mergedmesh& mesh = deckmesh();
  hxint rec[10];
  hxint oblique = 0;
  Motionsleft left;
  for (hxint r = 1; r <= mesh.counts.nodecondrecs && deckstate.failed == 0; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != spckind) continue;
    const hxint m = mesh.nodes.merged(rec[Ncw::node]);
    // Nodes whose merged number lies outside 1 to d.nout get no card; nastspc1 applies the same
    // test, where the number also indexes its pattern table.
    if (m < 1 || m > d.nout) continue;
    const Nasmotion mo = nasmotion(rec);
    if (!mo.direction) {
      left.add(spckind);
      continue;
    }
    if (mo.oblique) ++oblique;
    for (int a = 0; a < 3; ++a) {
      // The freedoms of the direction, each held at its share of the
      // amplitude: at 0 for an amplitude of 0.
      if (mo.u[a] == 0.0) continue;
      const double v = mo.v[a];
      // Five fields of eight columns fill the line exactly; it has no terminator, so its length is
      // passed along with it.
      char line[40];
      char* p = line;
      std::memcpy(p, "SPC     ", 8);
      p = nasint(p + 8, rec[1], 8, "the SID field", "the SPC cards");
      p = nasint(p, idoffsets.nodes + m, 8);
      p = nasint(p, a + 1, 8);
      nasreal(p, 8, v, "SPC");
      deckput(std::string_view(line, 40));
    }
  }
  nasobliquewarn(oblique, d.codename);
  left.warn();
}

// Both modes run through the same numbering, so a call that only collects the SIDs foretells those
// of a writing call that starts from the same sidbase.
void nastspc1(const Nasdeck& d, hxint& sidbase, std::vector<hxint>* cardsids) {
  const bool put = cardsids == nullptr;
  const Mergedmesh& mesh = deckmesh();
  hxint rec[10];
  // The set numbers of the constraint records, ascending.
  std::vector<hxint> sets;
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] == setbckind) sets.push_back(rec[1]);
  }
  if (sets.empty()) return;
  std::sort(sets.begin(), sets.end());
  sets.erase(std::unique(sets.begin(), sets.end()), sets.end());
  if (sets.front() < 0) return;
  // New identifiers start above the largest set number, so none can coincide with a set still to
  // be written.
  sidbase = std::max(sidbase, sets.back());
  Nascard card;
  std::vector<std::uint8_t> pattern(static_cast<std::size_t>(d.nout + 1));
  for (const hxint s : sets) {
    if (deckstate.failed != 0) return;
    // The table is shared by all the sets, so the freedoms of the set before must be cleared.
    std::fill(pattern.begin(), pattern.end(), 0);
    for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
      mesh.nodecond(r, rec);
      if (rec[Ncw::kind] != setbckind || rec[1] != s) continue;
      const hxint m = mesh.nodes.merged(rec[Ncw::node]);
      if (m < 1 || m > d.nout) continue;
      // Bit j of a pattern stands for freedom j + 1, translations first; several records of one
      // node in a set add up their freedoms.
      const hxint flags[6] = {rec[2], rec[3], rec[4], rec[7], rec[8], rec[9]};
      for (int j = 0; j < 6; ++j)
        if (flags[j] == 1) pattern[static_cast<std::size_t>(m)] |= static_cast<std::uint8_t>(1u << j);
    }
    // The patterns in the order in which they first occur among the nodes.
    hxint sidof[64] = {};
    std::vector<int> order;
    for (hxint m = 1; m <= d.nout; ++m) {
      const int p = pattern[static_cast<std::size_t>(m)];
      if (p != 0 && sidof[p] == 0) {
        order.push_back(p);
        sidof[p] = sidbase + static_cast<hxint>(order.size());
      }
    }
    const hxint n = static_cast<hxint>(order.size());
    if (!put)
      for (hxint j = 0; j < n; ++j) cardsids->push_back(n == 1 ? s : sidbase + j + 1);
    for (hxint j = 0; j < n && put; ++j) {
      const int p = order[static_cast<std::size_t>(j)];
      Nascardfill f(card, "SPC1");
      // A single pattern carries the set's own number and needs no SPCADD; several take new
      // numbers that the SPCADD gathers under the set's.
      f.add(n == 1 ? s : sidbase + j + 1);
      hxint code = 0;
      // Each freedom moves to an octal digit of its own: freedoms 1 and 3 are p = 5, which becomes
      // 1 + 64 = 65, octal 101.
      for (int q = 0; q < 6; ++q) code |= static_cast<hxint>((p >> q) & 1) << (3 * q);
      f.add(nasps(code));
      for (hxint m = 1; m <= d.nout; ++m)
        if (pattern[static_cast<std::size_t>(m)] == p) f.add(idoffsets.nodes + m);
      f.end();
    }
    if (n > 1 && put) {
      Nascardfill f(card, "SPCADD");
      f.add(s);
      for (hxint j = 1; j <= n; ++j) f.add(sidbase + j);
      f.end();
    }
    // Grows in both modes, and for a single pattern too. With sidbase 5 and sets 3 (two patterns)
    // and 7 (one), it is raised to 7, set 3 takes 8 and 9, set 7 keeps 7, and sidbase ends at 10.
    sidbase += n;
  }
}

}  // namespace hx
