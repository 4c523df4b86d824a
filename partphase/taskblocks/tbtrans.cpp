// The transitions of AUTODYN task blocks: after the blocks are written and
// compacted, every transitional interface ("trbb") of the part runs the
// transition driver over the layer of cells its marks left without
// elements, once for a face and once for every marked shell face beside an
// edge; each run is one more task block of the part (one for each window of
// a face its generators build window by window), with its count triple and
// its closed wire-frame chains, but no box of the part's index space.
#include <array>
#include <vector>

#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/comments.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/build/buildstate.h"
#include "partphase/endsteps/orientremap.h"
#include "partphase/taskblocks/taskblocks.h"
#include "partphase/build/trservices.h"
#include "transition/driver/trdriver.h"

namespace hx {

bool trbbbelow(const Nodegrid& g, const Tbmaps& maps, const hxint box[6], int c) {
  const hxint n[3] = {g.ni, g.nj, g.nk};
  const hxint I = box[c];
  if (I == n[c]) return true;
  if (I <= 1) return false;
  hxint at[3] = {box[0], box[1], box[2]};
  at[c] = I - 1;
  return maps.value(2, g.at(at[0], at[1], at[2])) >= 1;
}

void trbbedgefaces(const hxint box[6], const hxint n[3], const Trbbface& f) {
  const int a = box[0] != box[3] ? 0 : (box[1] != box[4] ? 1 : 2);
  const int b = a == 0 ? 1 : 0, c = a == 2 ? 1 : 2;
  const int dirs[2][2] = {{b, c}, {c, b}};
  for (const auto& dm : dirs) {
    const int side = dm[0], map = dm[1];
    for (const bool up : {false, true}) {
      hxint at[3] = {box[0], box[1], box[2]};
      if (!up) {
        if (box[side] <= 1) continue;
        at[side] = box[side] - 1;
      } else if (box[side + 3] >= n[side]) {
        continue;
      }
      f(map, side, up, at);
    }
  }
}

std::vector<std::array<hxint, 6>> trbbregions(const hxint box[6], const hxint n[3], bool below,
                                              const Trbbmarked& marked) {
  std::vector<std::array<hxint, 6>> out;
  const std::array<hxint, 6> r = {box[0], box[1], box[2], box[3], box[4], box[5]};
  const hxint d = boxdim(box);
  if (d == 1) {
    trbbedgefaces(box, n, [&](int map, int side, bool up, const hxint at[3]) {
      if (!marked(map, at[0], at[1], at[2])) return;
      std::array<hxint, 6> w = r;
      if (up) w[static_cast<std::size_t>(side) + 3] += 1;
      else w[static_cast<std::size_t>(side)] -= 1;
      out.push_back(w);
    });
    return out;
  }
  // A volume's own cells are the marked ones: it is handed as it is.
  if (d == 3) {
    out.push_back(r);
    return out;
  }
  // A face onto the layer its marks took; a point toward the side with more
  // node layers (ties upward), in its first constant direction.
  const int c = box[0] == box[3] ? 0 : (box[1] == box[4] ? 1 : 2);
  const bool down = d == 2 ? below : !(box[c] - 1 <= n[c] - box[c + 3]);
  std::array<hxint, 6> w = r;
  if (down) w[static_cast<std::size_t>(c)] -= 1;
  else w[static_cast<std::size_t>(c) + 3] += 1;
  out.push_back(w);
  return out;
}

namespace {

// What a run of the transition driver can add: nodes, shells, bricks and
// face records.
std::array<hxint, 4> made() { return {mesh.nnode, mesh.nshell4, mesh.nbrick8, mesh.nface4rec}; }

}  // namespace

void tbtransitions(const Nodegrid& g, Tblist& tb, const Tbmaps& maps) {
  const hxint n[3] = {g.ni, g.nj, g.nk};
  auto marked = [&](int m, hxint i, hxint j, hxint k) {
    if (i < 1 || j < 1 || k < 1 || i > g.ni || j > g.nj || k > g.nk) return false;
    return maps.marked(m, g.at(i, j, k));
  };
  for ([[maybe_unused]] const Precitem rec : precwalk(Plist::trbb)) {
    const hxint red[3] = {pb(Regionw::i1), pb(Regionw::j1), pb(Regionw::k1)};
    if (!curregfull()) continue;
    hxint box[6];
    pbregion(box);
    const bool below = boxdim(box) == 2 &&
                       trbbbelow(g, maps, box, box[0] == box[3] ? 0 : (box[1] == box[4] ? 1 : 2));
    for (const auto& w : trbbregions(box, n, below, marked)) {
      const hxint line = meshadd(&Meshcounts::ngridcmt);
      parmset(parm::transetup, line);
      if (walen(wa::wirecoord) < 1) waensure(wa::wirecoord, 1);
      const hxint L = walen(wa::wirecoord);
      parmset(parm::transexch, 0);
      hxint flags[6] = {};
      const std::array<hxint, 4> before = made();
      // The element corners of the layer's own box, as an index block takes
      // them: not those of the block written last (a sheet's, where the
      // layer is one of bricks).
      (void)elemorient(w.data(), true);
      trdriver(trcontext(g), w.data(), red, flags);
      // A run that made nothing (its transition refused) is no block: its
      // grid line number is given back, so that the blocks after it keep
      // theirs and the writers find every one of them.
      char had[2];
      hxint st = 1;
      commentget(1, line, had, 1, st);
      if (st != 0 && made() == before && mesh.ngridcmt == line) {
        meshadd(&Meshcounts::ngridcmt, -1);
        continue;
      }
      // A face built window by window laid a structured block for each:
      // each grid line the run saved is one block more.
      for (hxint b = line; b <= mesh.ngridcmt; ++b) {
        ++tb.n;
        tb.triples.push_back({mesh.nshell4, mesh.nbrick8, mesh.nface4rec});
        tb.trregions.push_back(w);
      }
      wasetint(wa::wirecoord, L, parmget(parm::transexch) + 1);
      waensure(wa::wirecoord, walen(wa::wirecoord) + 2);
      // The further windows' blocks each an outline of no chains (the run's
      // chains are the first's), so that the outlines follow the blocks.
      for (hxint b = line + 1; b <= mesh.ngridcmt; ++b) {
        const hxint E = walen(wa::wirecoord);
        wasetint(wa::wirecoord, E, 1);
        waensure(wa::wirecoord, E + 2);
      }
    }
  }
}

}  // namespace hx
