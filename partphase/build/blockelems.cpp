// The element phase of a part build: see blockelems.h.
#include "partphase/build/blockelems.h"

#include "geometry/projection/quadclosest.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "core/codetable.h"
#include "core/elemgeom.h"
#include "core/parchunks.h"
#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "part/partidx.h"
#include "core/elemgeom.h"
#include "partphase/endsteps/bcfaces.h"
#include "partphase/build/brickmake.h"
#include "partphase/endsteps/elemconds.h"
#include "partphase/endsteps/linearonly.h"
#include "partphase/holes/holemark.h"
#include "partphase/holes/holemesh.h"
#include "partphase/endsteps/nodesets.h"
#include "partphase/build/buildstate.h"
#include "part/regiontests.h"
#include "part/meshcounts.h"
#include "partphase/build/numbering.h"
#include "partphase/endsteps/orientremap.h"
#include "part/precstore.h"
#include "partphase/build/shellmake.h"
#include "partphase/build/wirechains.h"
#include "partphase/build/trservices.h"
#include "transition/driver/trdriver.h"
#include "transition/driver/trfacenodes.h"

namespace hx {

namespace {


// The solids of a solid block: cells k slowest, i fastest, by the node step
// up to the last cell indices; a layer, row or cell on a face that a
// transition occupies is left out.
void solids(const Nodegrid& g, const hxint box[6], const hxint last[3], const hxint tr[6],
            hxint& first) {
  const hxint s = idxtab.nodestep;
  const hxint mode = genstate.remap;
  std::int64_t* map = scratchstretch(0);
  // The cells of the meshed hole groups are left out, cell by cell.
  const bool cut = holemeshes.cut;
  // A linear part without remapping or cut cells makes its bricks row by
  // row, a large block's rows on the work threads.
  const bool rows = s == 1 && mode == 0 && !cut;
  std::vector<Brickrowat> rowlist;
  for (hxint k = box[2]; k <= last[2]; k += s) {
    if ((k == box[2] && tr[2] != 0) || (k == last[2] && tr[5] != 0)) continue;
    Cellfaces f;
    f.klow = k == box[2] ? 1 : mode;
    f.khigh = k >= last[2] ? 1 : mode;
    for (hxint j = box[1]; j <= last[1]; j += s) {
      if ((j == box[1] && tr[1] != 0) || (j == last[1] && tr[4] != 0)) continue;
      f.jlow = j == box[1] ? 1 : mode;
      f.jhigh = j >= last[1] ? 1 : mode;
      if (rows) {
        rowlist.push_back({j, k, f});
        continue;
      }
      for (hxint i = box[0]; i <= last[0]; i += s) {
        if ((i == box[0] && tr[0] != 0) || (i == last[0] && tr[3] != 0)) continue;
        f.ilow = i == box[0] ? 1 : mode;
        f.ihigh = i >= last[0] ? 1 : mode;
        if (cut && inhole(holestate.groups, i, j, k, 0)) continue;
        elemmake(g, map, i, j, k, f, genstate.mat, first);
      }
    }
  }
  if (rows) {
    const hxint ia = tr[0] != 0 ? box[0] + 1 : box[0];
    const hxint ib = tr[3] != 0 ? last[0] - 1 : last[0];
    brickrows(g, map, rowlist, ia, ib, ia == box[0] ? 1 : 0, ib >= last[0] ? 1 : 0, genstate.mat, first);
  }
}

// One point element per cell of the block (kind 2, or 4 with the face
// distance), a new node at each cell centre.
void pointelems(const Nodegrid& g, const hxint box[6]) {
  const hxint firstnode = mesh.nnode + 1;
  const bool kind4 = genstate.elemkind == 4;
  for (hxint i = box[0]; i < box[3]; ++i)
    for (hxint j = box[1]; j < box[4]; ++j)
      for (hxint k = box[2]; k < box[5]; ++k) {
        const hxint corner[8][3] = {{i, j, k},     {i + 1, j, k},     {i + 1, j + 1, k},
                                    {i, j + 1, k}, {i, j, k + 1},     {i + 1, j, k + 1},
                                    {i + 1, j + 1, k + 1}, {i, j + 1, k + 1}};
        double x[8], y[8], z[8];
        for (int n = 0; n < 8; ++n) {
          const hxint p = g.at(corner[n][0], corner[n][1], corner[n][2]);
          x[n] = g.get(0, p);
          y[n] = g.get(1, p);
          z[n] = g.get(2, p);
        }
        hxint mat = genstate.mat;
        bool cartesian = false;
        if (genstate.remap != 0) {
          cartesian = matremap(x, y, z, i, j, k, mat, 0);
          if (mat == 0) continue;
        }
        // The geometry in Cartesian coordinates.
        if (genstate.coordkind == 2 && !cartesian) cyl2cartloc(Realout(x), Realout(y), Realout(z), 8);
        const hxint nodes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        double vol = 0.0;
        hxint net = 0;
        hexmeasures.hex8(1, x, y, z, nodes, vol, net, 1);
        vol = std::fabs(vol);
        double c[3] = {};
        for (int n = 0; n < 8; ++n) {
          c[0] += x[n] / 8.0;
          c[1] += y[n] / 8.0;
          c[2] += z[n] / 8.0;
        }
        double dist = 0.0;
        if (kind4) dist = hexfacedist(x, y, z, c[0], c[1], c[2]);
        // The node page converts cylindrical coordinates itself: the centre
        // goes back to the part's coordinates first.
        if (genstate.coordkind == 2) tocylloc(Realout(&c[0]), Realout(&c[1]), Realout(&c[2]), 1);
        const hxint node = pagenode(c[0], c[1], c[2], 0);
        hxint rec[10] = {node, 0, mat, 0, 0, 0, 70, 0, 0, 0};
        double value = 0.0;
        if (kind4) {
          value = genstate.pointval;
          if (value < 0.0) {
            vol = -vol;
          }
          rec[6] = 72;
          rec[3] = std::bit_cast<hxint>(value);
          rec[4] = std::bit_cast<hxint>(dist);
          partphase::genstate.point72 = 1;
        } else {
          partphase::genstate.point70 = 1;
        }
        rec[1] = std::bit_cast<hxint>(vol);
        scrncput(rec);
        meshadd(&Meshcounts::nnodecond);
        meshadd(&Meshcounts::npoint);
      }
  // The node sets whose regions overlap the block take its new nodes.
  if (mesh.nnode >= firstnode) nsetcentres(firstnode, mesh.nnode, box);
}

}  // namespace


void indexblockloop(const Nodegrid& g0, hxint& wirewords) {
  const Outcode code = genstate.code;
  // The grid is taken anew after anything that grows an array.
  Nodegrid g = g0;
  const hxint s = idxtab.nodestep;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::blocks)) {
    const hxint exempt = pb(Blockw::keep);
    const hxint red[3] = {pb(Regionw::i1), pb(Regionw::j1), pb(Regionw::k1)};
    const hxint redbox[6] = {red[0], red[1], red[2], pb(Regionw::i2), pb(Regionw::j2), pb(Regionw::k2)};
    if (!curregfull()) continue;
    hxint box[6];
    pbregion(box);
    if (exempt != 1 && indeleted(box) != 0) continue;
    partphase::genstate.mat = genstate.defmat;
    partphase::genstate.offset = 0.0;
    partphase::genstate.intset = genstate.defintset;
    partphase::genstate.thick = genstate.defthick;
    regsettings(box, partphase::genstate.mat, partphase::genstate.thick, partphase::genstate.offset,
                partphase::genstate.pointval);
    if (genstate.mat >= 1 && regpaircover(box) != 0) partphase::genstate.mat = 0;
    meshset(&Meshcounts::maxmat, std::max(mesh.maxmat, genstate.mat));
    if (genstate.mat < 1 && genstate.remap == 0) continue;
    if (genstate.elemkind == 2 || genstate.elemkind == 4) {
      if (genstate.elemkind == 4) {
        partphase::genstate.pointval = 0.0;
        regsettings(box, partphase::genstate.mat, partphase::genstate.thick, partphase::genstate.offset,
                partphase::genstate.pointval);
      }
      pointelems(g, box);
      continue;
    }
    const hxint orient = elemorient(box);
    unsetclear(g, box);
    hxint tr[6] = {};
    if (genstate.rule == 0 && !codehas(code, Cap::noblocktrans)) {
      trdriver(trcontext(g), box, red,
               tr);
      trwrfacenodes(g, partphase::genstate.facebits, redbox, box, tr, partphase::genstate.trcount[2]);
      if (!codehas(code, Cap::ownnumbering) && genstate.remap == 0 && genstate.structured == 0)
        blocknumber(g, box);
    } else {
      trunmadesides();
    }
    blockinfo(genstate.partno, box);
    g = partgrid(g0.ni, g0.nj, g0.nk);
    hxint first = 1;
    const hxint last[3] = {box[3] == box[0] ? box[0] : box[3] - s,
                           box[4] == box[1] ? box[1] : box[4] - s,
                           box[5] == box[2] ? box[2] : box[5] - s};
    const bool flat = box[0] == box[3] || box[1] == box[4] || box[2] == box[5];
    if (!flat) {
      // Codes whose structured pass makes the solids get none here, so that
      // every element is written once.
      const bool excluded = genstate.structured != 0 || (s == 1 && codehas(code, Cap::taskblocks)) ||
                            codehas(code, Cap::nosolids);
      if (genstate.rule == 0 && !excluded) solids(g, box, last, tr, first);
      elcondvhg(box);
      // A heat generation by expressions takes its values at the linear
      // cells' centres: a quadratic part leaves it out (and says so).
      if (s == 1) elcondvvhg(g, box, 3);
      if (s == 1) {
        elcondprint(box, 0, genstate.mat);
        elcondmdep(box, genstate.mat);
      }
    } else {
      if (genstate.structured == 0) shellblock(g, box, last, tr, first);
      if (s == 1) elcondvhg(box);
      else vhgsover(box, linearonlyshellvhgs());
      if (s == 1) elcondvvhg(g, box, 2);
      // The shells of the flat direction, k before j before i.
      const int flatdir = box[2] == box[5] ? 3 : (box[1] == box[4] ? 2 : 1);
      if (s == 1) elcondprint(box, flatdir, genstate.mat);
      bcfaces(g, box, box, tr, orient);
      if (codehas(code, Cap::triquadratic)) l60faces(g, box, box, tr, orient);
    }
    // The block's wire-frame chains (the task blocks made their own).
    if (genstate.structured == 0) {
      wirewords += regionchains(g, box);
      g = partgrid(g0.ni, g0.nj, g0.nk);
    }
  }
}

}  // namespace hx
