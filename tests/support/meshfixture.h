// A merged mesh made in the test process as the part build leaves it: the
// scratch files open, block parts of hexahedra whose nodes go through the
// node page buffer and whose bricks go to the brick file, the part table
// filled, the mesh counts raised. Then the merge phase's services can load,
// number and merge them, and the deck writers write them.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <functional>
#include <vector>

#include "core/nodescratch.h"
#include "core/runmode.h"
#include "core/runreset.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "main/runstate.h"
#include "merge/mesh/gather.h"
#include "partphase/sets/namedsets.h"
#include "core/nodetable.h"
#include "merge/mesh/tolerance.h"
#include "part/meshcounts.h"
#include "part/partopts.h"
#include "part/parttable.h"

namespace hxtest {

struct Meshfixture {
  Meshfixture() {
    reset();
    if (!hx::wainit(2000000)) std::abort();
    struct Recfile {
      hx::hxint unit, recl;
    };
    for (const Recfile& r : {Recfile{hx::nodeunit, 4104}, Recfile{8, 27200}, Recfile{9, hx::scrstate.br8.pagebytes()},
                             Recfile{15, 72000}, Recfile{16, 232}, Recfile{14, 208},
                             Recfile{18, 20000}, Recfile{19, 74400}}) {
      hx::Fopen how{.status = hx::Fstatus::scratch, .form = hx::Fform::unformatted};
      how.access = hx::Faccess::direct;
      how.recl = r.recl;
      if (hx::unitopen(r.unit, "", how) != 0) std::abort();
    }
    hx::setsinit();
  }
  ~Meshfixture() {
    for (hx::hxint u : {hx::nodeunit, hx::hxint{8}, hx::hxint{9}, hx::hxint{14}, hx::hxint{15},
                        hx::hxint{16}, hx::hxint{18}, hx::hxint{19}})
      (void)hx::unitclose(u, true);
    reset();
  }
  // Every per-run state as a new run has it; messages to the terminal only.
  static void reset() {
    hx::runresetall();
    hx::setguiflag(0);
  }

  // A block part of ni x nj x nk cells from origin o with cell edges h (a
  // map may move each node), its bricks of material mat with the exterior
  // faces flagged.
  using Nodemap = std::function<std::array<double, 3>(double, double, double)>;
  hx::hxint block(int ni, int nj, int nk, std::array<double, 3> o, double h, hx::hxint mat,
                  const Nodemap& map = nullptr) {
    using namespace hx;
    const hxint p = newpart();
    const hxint base = mesh.nnode;
    for (int k = 0; k <= nk; ++k)
      for (int j = 0; j <= nj; ++j)
        for (int i = 0; i <= ni; ++i) {
          std::array<double, 3> c{o[0] + h * i, o[1] + h * j, o[2] + h * k};
          if (map) c = map(c[0], c[1], c[2]);
          scrndaddraw(c[0], c[1], c[2], 0);
          meshadd(&Meshcounts::nnode, 1);
        }
    scrndflushraw();
    auto id = [&](int i, int j, int k) { return base + 1 + i + (ni + 1) * (j + (nj + 1) * k); };
    for (int k = 0; k < nk; ++k)
      for (int j = 0; j < nj; ++j)
        for (int i = 0; i < ni; ++i) {
          // Face flags, face j in bit j - 1: faces 1 i+, 2 i-, 3 j+, 4 j-, 5 k+, 6 k-.
          const hxint flags = (i == ni - 1 ? 1 : 0) | (i == 0 ? 2 : 0) | (j == nj - 1 ? 4 : 0) |
                              (j == 0 ? 8 : 0) | (k == nk - 1 ? 16 : 0) | (k == 0 ? 32 : 0);
          const hxint rec[10] = {id(i, j, k),         id(i + 1, j, k),     id(i + 1, j + 1, k),
                                 id(i, j + 1, k),     id(i, j, k + 1),     id(i + 1, j, k + 1),
                                 id(i + 1, j + 1, k + 1), id(i, j + 1, k + 1), mat, flags};
          scrbr8put(rec);
          meshadd(&Meshcounts::nbrick8, 1);
          // The part build counts the faces it flags.
          meshadd(&Meshcounts::nlinface, std::popcount(static_cast<std::uint64_t>(flags)));
        }
    partlastnums(p);
    return p;
  }

  // A part of loose nodes (no elements).
  hx::hxint points(const std::vector<std::array<double, 3>>& pts) {
    using namespace hx;
    const hxint p = newpart();
    for (const auto& c : pts) {
      scrndaddraw(c[0], c[1], c[2], 0);
      meshadd(&Meshcounts::nnode, 1);
    }
    scrndflushraw();
    partlastnums(p);
    return p;
  }

  // The next part's records opened as the part-type dispatcher opens them:
  // every range starts behind the current counts, the box empty.
  static hx::hxint newpart() {
    using namespace hx;
    const hxint p = parmget(parm::nparts) + 1;
    parmset(parm::nparts, p);
    partroom(p);
    for (const Partrange& r : partranges) {
      setpartint(p, r.first, mesh.*r.count + 1);
      setpartint(p, r.last, mesh.*r.count);
    }
    partemptybox(p);
    return p;
  }

  // Loads the parts as the merge phase's entry does.
  static void load() {
    using namespace hx;
    wasetlenmin(wa::work7, nodecols * mesh.nnode);
    wacommit();
    mrgload();
  }
  static hx::hxint mergedof(hx::hxint i) {
    return hx::waint(hx::wa::work7, hx::nodecolpos(hx::mesh.nnode, hx::Nodecol::merged, i));
  }
  static double coord(hx::hxint i, int axis) {
    return hx::wareal(hx::wa::work7, hx::nodecolpos(hx::mesh.nnode, hx::coordcol(axis), i));
  }
};

}  // namespace hxtest
