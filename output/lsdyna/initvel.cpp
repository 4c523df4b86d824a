// The initial velocity cards of the keyword deck: see initvel.h.
#include "output/lsdyna/initvel.h"

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/lsdyna/failnodes.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// Works out one velocity for each merged node and writes the non-zero ones as one keyword group.
// gatherinitvel takes the nodes' own conditions first, lets the parts fill the places that still
// hold this sentinel, and turns what remains into zeros. initvelcards then reads that one table
// twice, for the merged nodes and for the failure duplicates.
constexpr double none = 3.16e18;    // no velocity gathered yet

}  // namespace

Initvels gatherinitvel(const Mergedmesh& mesh) {
  Initvels g;
  hxint rec[10];
  const hxint n = mesh.nodes.nmerged;
  g.v.assign(static_cast<std::size_t>(3 * std::max<hxint>(n, 0)), none);
  std::vector<double>& v = g.v;
  auto store = [&](hxint m, const double w[3]) {
    hxint f[6];
    octunpack6(f, mesh.nodes.code(m));
    for (int a = 0; a < 3; ++a) v[static_cast<std::size_t>(3 * (m - 1) + a)] = f[a] == 1 ? 0.0 : w[a];
  };
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != nodevelocity) continue;
    const hxint m = mesh.nodes.merged(rec[Ncw::node]);
    if (m <= 0 || m > n) {
      ++g.lost;
      continue;
    }
    // store fills all three components together, so the x slot alone tells whether m already has a
    // velocity. The test has to come before store; a repeat is counted and then overwrites the
    // earlier value.
    if (v[static_cast<std::size_t>(3 * (m - 1))] != none) {
      if (g.twice.size() < 10) g.twice.push_back(m);
      ++g.ntwice;
    }
    const double w[3] = {std::bit_cast<double>(rec[2]), std::bit_cast<double>(rec[3]), std::bit_cast<double>(rec[4])};
    store(m, w);
  }
  for (hxint p = 1; p <= mesh.nparts(); ++p) {
    const Mergedpart& part = mesh.part(p);
    if (!part.hasvelocity) continue;
    for (hxint j = std::max<hxint>(part.firstnode, 1); j <= part.lastnode; ++j) {
      const hxint m = mesh.nodes.merged(j);
      // Filled places are skipped, so where parts 2 and 5 both have a velocity and share a merged
      // node, part 2 gives it.
      if (m <= 0 || m > n || v[static_cast<std::size_t>(3 * (m - 1))] != none) continue;
      // The part's velocity depends on position, so the coordinates come from the node first()
      // names for m, or from j itself when it names none.
      const hxint k = mesh.nodes.first(m) > 0 ? mesh.nodes.first(m) : j;
      const double x[3] = {mesh.nodes.coord(k, 0), mesh.nodes.coord(k, 1), mesh.nodes.coord(k, 2)};
      double w[3];
      pointvelocity(x, p, w);
      store(m, w);
    }
  }
  // Has to follow both passes, since each tests for the sentinel to see whether a node is still
  // free.
  for (double& w : v)
    if (w == none) w = 0.0;
  return g;
}

void initvelcards() {
  const Mergedmesh& mesh = deckmesh();
  if (!mesh.velocities) return;
  kwheading("INITIAL CONDITIONS ");
  kwcomment(20, -1);
  const hxint n = mesh.nodes.nmerged;
  const Initvels iv = gatherinitvel(mesh);
  const std::vector<double>& v = iv.v;
  for (const hxint m : iv.twice)
    putmsgtext(" warning - node " + msgi(m, 6) + " appears more than once in *INITIAL_VELOCITY_NODE.");
  const hxint lost = iv.lost;
  bool first = true;
  for (hxint m = 1; m <= n; ++m) {
    const double* w = &v[static_cast<std::size_t>(3 * (m - 1))];
    if (w[0] == 0.0 && w[1] == 0.0 && w[2] == 0.0) continue;
    if (first) deckput("*INITIAL_VELOCITY_NODE");
    first = false;
    Cardline().i(deckid(Idkind::node, m)).r(w[0]).r(w[1]).r(w[2]).text(".0 .0 .0").put();
  }
  // The duplicates of the failure nodes move with their parents.
  const Mergedfail& f = mesh.fail;
  for (hxint g = 1; f.count > 0 && g <= f.ngroups(); ++g) {
    const hxint e = f.word(g, 1);
    if (e < 1 || e > n) continue;
    // The duplicates take the parent's row, its fixed components already zeroed, and continue the
    // keyword group in which the loop above wrote the parent.
    const double* w = &v[static_cast<std::size_t>(3 * (e - 1))];
    if (w[0] == 0.0 && w[1] == 0.0 && w[2] == 0.0) continue;
    const Faildups d = faildups(g, n);
    for (hxint j = d.first; j <= d.last; ++j) {
      if (first) deckput("*INITIAL_VELOCITY_NODE");
      first = false;
      Cardline().i(deckid(Idkind::node, f.listed(j))).r(w[0]).r(w[1]).r(w[2]).text(".0 .0 .0").put();
    }
  }
  if (lost > 0)
    putmsgtext(" warning - " + msgi(lost, 8) + " initial velocities on nodes not in the deck are not written");
}

}  // namespace hx
