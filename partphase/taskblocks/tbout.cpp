// The output of the task blocks: block by block in list order, each a
// structured grid of its own. A solid block without material is dropped;
// the others number and store their nodes in their own i, j, k order (a
// node on an interface once per block; the j order reversed in an inverted
// block), append their wire-frame chains, write their 8-node bricks (with
// the face-flag word of a block's sides and material boundaries, 128 on
// the first brick of a block) or 4-node shells (with their edge codes),
// and record their count triple and comment line. Quadratic parts walk
// their vertices. Under AUTODYN the nodes of trbb-marked cells alone are
// placeholders and the marked cells are left to the transitions.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "core/codetable.h"
#include "core/scratchrec.h"
#include "core/types.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "core/elemgeom.h"
#include "geometry/facets/orienttri.h"
#include "geometry/projection/placeline.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/regiontests.h"
#include "part/xfstack.h"
#include "partphase/build/brickmake.h"
#include "partphase/build/buildstate.h"
#include "partphase/build/numbering.h"
#include "partphase/endsteps/orientremap.h"
#include "partphase/build/shellmake.h"
#include "partphase/taskblocks/taskblocks.h"
#include "partphase/build/wirechains.h"

namespace hx {

namespace {

hxint mag(hxint v) { return v < 0 ? -v : v; }

// The value of a cell for the face flags: a marked cell differs from every
// material.
hxint cellvalue(const Tbmaps& maps, int m, hxint p) { return maps.marked(m, p) ? -1 : maps.value(m, p); }

// Stores the nodes of the block (full box f, step s, j from its upper
// bound down when inverted); dummy(p) tells a placeholder node.
template <class D>
bool blocknodes(const Nodegrid& g, const hxint f[6], hxint s, bool inverted, D dummy) {
  bool dummies = false;
  const hxint nj = (f[4] - f[1]) / s;
  for (hxint k = f[2]; k <= f[5]; k += s)
    for (hxint q = 0; q <= nj; ++q) {
      const hxint j = inverted ? f[4] - q * s : f[1] + q * s;
      for (hxint i = f[0]; i <= f[3]; i += s) {
        const hxint p = g.at(i, j, k);
        if (g.code(p) == 0) continue;
        const hxint cons = waint(wa::nodecons, p);
        if (dummy(i, j, k)) {
          const hxint n = pagenode(bigreal, bigreal, bigreal, cons);
          g.setcode(p, -n);
          dummies = true;
        } else {
          g.setcode(p, pagenode(g.get(0, p), g.get(1, p), g.get(2, p), cons));
        }
      }
    }
  return dummies;
}

// The block's wire-frame chains, closed as one part's outline: with
// placeholders the edges of each reduced cell that no material-2 region
// holds, else the edges of the block box.
void blockchains(const Nodegrid& g, const Tblist& tb, hxint t, const hxint f[6], bool dummies) {
  std::vector<hxint> words;
  if (dummies) {
    const auto q = static_cast<std::size_t>(t - 1);
    const hxint lo[3] = {mag(tb.i1[q]), tb.j1[q], tb.k1[q]};
    const hxint hi[3] = {tb.i2[q], tb.j2[q], tb.k2[q]};
    hxint up[3];
    for (int d = 0; d < 3; ++d) up[d] = hi[d] > lo[d] ? hi[d] - 1 : lo[d];
    for (hxint rk = lo[2]; rk <= up[2]; ++rk)
      for (hxint rj = lo[1]; rj <= up[1]; ++rj)
        for (hxint ri = lo[0]; ri <= up[0]; ++ri) {
          const hxint r[3] = {ri, rj, rk};
          hxint cell[6];
          for (int d = 0; d < 3; ++d) {
            cell[d] = mag(idxtab.red[d][r[d] - 1]);
            cell[d + 3] = hi[d] > lo[d] ? mag(idxtab.red[d][r[d]]) : cell[d];
          }
          if (inbcregion(cell) != 0) continue;
          regionchainwords(g, cell, words);
        }
  } else {
    regionchainwords(g, f, words);
  }
  // Gathered first: the array grows only now, and the grid is taken anew
  // by the caller.
  if (walen(wa::wirecoord) < 1) waensure(wa::wirecoord, 1);
  const hxint L = walen(wa::wirecoord);
  const hxint n = appendchainwords(words);
  wasetint(wa::wirecoord, L, n + 1);
  waensure(wa::wirecoord, walen(wa::wirecoord) + 2);
}

void solidblock(const Nodegrid& g, const hxint f[6], hxint sj, const Tbmaps& maps) {
  const hxint s = idxtab.nodestep;
  const Elemnodeoffs& o = elemnodeoffs;
  const hxint remap = genstate.remap;
  const bool autodyn = codehas(genstate.code, Cap::trbbtasks);
  std::int64_t* elems = scratchstretch(0);
  const hxint ncj = (f[4] - f[1]) / s;
  hxint first = 128;
  for (hxint k = f[2]; k < f[5]; k += s)
    for (hxint q = 0; q < ncj; ++q) {
      // The cell between U and U + sj s, its lowest corner at j.
      const hxint U = sj > 0 ? f[1] + q * s : f[4] - q * s;
      const hxint j = sj > 0 ? U : U - s;
      for (hxint i = f[0]; i < f[3]; i += s) {
        const hxint p = g.at(i, j, k);
        if (autodyn && maps.marked(2, p)) continue;
        const hxint m = maps.value(2, p);
        // The sides: neighbour outside the block, or of another value.
        auto side = [&](hxint ni, hxint nj, hxint nk) -> hxint {
          if (ni < f[0] || ni >= f[3] || nj < f[1] || nj >= f[4] || nk < f[2] || nk >= f[5]) return 1;
          return cellvalue(maps, 2, g.at(ni, nj, nk)) != cellvalue(maps, 2, p) ? 1 : remap;
        };
        const hxint iu = side(i + s, j, k), il = side(i - s, j, k);
        const hxint jn = side(i, j + sj * s, k), jp = side(i, j - sj * s, k);
        const hxint ku = side(i, j, k + s), kl = side(i, j, k - s);
        hxint rec[10];
        bool ok = true;
        for (int c = 0; c < 8; ++c) {
          rec[c] = g.code(g.at(i + o.di[c], U + sj * o.dj[c], k + o.dk[c]));
          ok = ok && isnode(rec[c]);
        }
        if (!ok) continue;
        rec[8] = m;
        rec[9] = iu + 2 * il + 4 * jn + 8 * jp + 16 * ku + 32 * kl + first;
        first = 0;
        const hxint e = meshadd(&Meshcounts::nbrick8);
        meshadd(&Meshcounts::nbrick8b);
        meshadd(&Meshcounts::nlinface, iu + il + jn + jp + ku + kl);
        elems[p - 1] = e;
        scrbr8put(rec);
      }
    }
}

}  // namespace

// Measured at each corner along its normal (the corners taken the other
// way round when the face was turned), each given to the record node at
// that corner.

void tbpairthickness(const Nodegrid& g, const hxint pos[4], bool turned, hxint pair, double t[4]) {
  static constexpr int plain[4] = {0, 1, 2, 3}, round[4] = {0, 3, 2, 1};
  const int* ord = turned ? round : plain;
  hxint nodes[4];
  for (int c = 0; c < 4; ++c) nodes[c] = pos[ord[c]];
  double nrm[4][3];
  if (genstate.coordkind == 2) cylcornorm(g.c[0], g.c[1], g.c[2], nodes, nrm);
  else facecornorm(g.c[0], g.c[1], g.c[2], nodes, nrm);
  double atcorner[4] = {};
  for (int c = 0; c < 4; ++c) {
    const hxint p = nodes[c];
    Pairpoints out;
    atcorner[ord[c]] = projsrfpair({g.get(0, p), g.get(1, p), g.get(2, p)}, {nrm[c][0], nrm[c][1], nrm[c][2]},
                                   pair, genstate.lenscale, out);
  }
  // Record node m sits at corner m, or at corner 2, 1, 4, 3 after the turn.
  static constexpr int swapped[4] = {1, 0, 3, 2};
  for (int m = 0; m < 4; ++m) t[m] = atcorner[turned ? swapped[m] : m];
}

namespace {

void shellblockfaces(const Nodegrid& g, const hxint f[6], const Tbmaps& maps) {
  const hxint s = idxtab.nodestep;
  const Elemnodeoffs& o = elemnodeoffs;
  const int flat = f[0] == f[3] ? 0 : (f[1] == f[4] ? 1 : 2);
  const bool autodyn = codehas(genstate.code, Cap::trbbtasks);
  hxint found = 0, sign = 0;
  double ref[3] = {};
  shellorient(f, found, sign, ref);
  // The heat generations of "vhg" come later, from the index-block loop:
  // it reads the shells' numbers from the element map filled here, block by
  // block as for every other code.
  const hxint pair = ssfkind(f);
  const bool settings = precany(Plist::props);
  std::int64_t* map = scratchstretch(flat);
  hxint last[3];
  for (int d = 0; d < 3; ++d) last[d] = f[d] == f[d + 3] ? f[d] : f[d + 3] - s;
  for (hxint k = f[2]; k <= last[2]; k += s)
    for (hxint j = f[1]; j <= last[1]; j += s)
      for (hxint i = f[0]; i <= last[0]; i += s) {
        const hxint at[3] = {i, j, k};
        hxint face[6];
        shellfaces(at, f, last, flat, face);
        const hxint p = g.at(i, j, k);
        if (autodyn && maps.marked(flat, p)) continue;
        const hxint m = maps.value(flat, p);
        hxint pos[4];
        hxint nodes[4];
        bool ok = true;
        for (int c = 0; c < 4; ++c) {
          pos[c] = g.at(i + o.di[c], j + o.dj[c], k + o.dk[c]);
          nodes[c] = g.code(pos[c]);
          ok = ok && isnode(nodes[c]);
        }
        if (!ok) continue;
        hxint reversed = 0;
        if (found != 0) {
          double x[3], y[3], z[3];
          for (int c = 0; c < 3; ++c) {
            x[c] = g.get(0, pos[c]);
            y[c] = g.get(1, pos[c]);
            z[c] = g.get(2, pos[c]);
          }
          orienttri(x, y, z, nodes, ref, sign, xfstack.handed, reversed);
        }
        double thick = genstate.defthick, offset = 0.0;
        if (settings) {
          hxint mat = 0;
          double pointval = 0.0;
          hxint cell[6] = {i, j, k, i, j, k};
          for (int d = 0; d < 3; ++d)
            if (d != flat) cell[d + 3] += s;
          regsettings(cell, mat, thick, offset, pointval);
        }
        double t[4] = {thick, thick, thick, thick};
        if (pair > 0) tbpairthickness(g, pos, reversed != 0, pair, t);
        const hxint e = meshadd(&Meshcounts::nshell4);
        meshadd(&Meshcounts::nface4rec);
        map[p - 1] = -e;
        hxint rec[17] = {};
        for (int c = 0; c < 4; ++c) rec[c] = nodes[c];
        rec[4] = m;
        rec[5] = genstate.defintset;
        for (int c = 0; c < 4; ++c) rec[6 + c] = std::bit_cast<hxint>(t[c]);
        rec[Fc4w::offset] = std::bit_cast<hxint>(offset);
        rec[14] = shellflags(face, 0);
        scrfc4put(rec);
      }
}

}  // namespace

void tboutput(const Nodegrid& g0, Tblist& tb, const Tbmaps& maps) {
  const hxint s = idxtab.nodestep;
  const bool autodyn = codehas(genstate.code, Cap::trbbtasks);
  const bool keepempty = codehas(genstate.code, Cap::tbkeepempty);
  for (hxint t = 1; t <= tb.n; ++t) {
    // The chains of the block before may have moved the node arrays.
    const Nodegrid g = partgrid(g0.ni, g0.nj, g0.nk);
    hxint f[6];
    tbfull(tb, t, f);
    const hxint dim = boxdim(f);
    const bool inverted = tbinverted(tb, t);
    (void)elemorient(f);
    bool dummies = false;
    if (dim == 3) {
      if (!keepempty) {
        // A block none of whose cells holds a material is dropped.
        bool any = false;
        for (hxint k = f[2]; k < f[5] && !any; k += s)
          for (hxint j = f[1]; j < f[4] && !any; j += s)
            for (hxint i = f[0]; i < f[3] && !any; i += s) {
              const hxint p = g.at(i, j, k);
              any = maps.value(2, p) >= 1 && !(autodyn && maps.marked(2, p));
            }
        if (!any) {
          tb.i1[static_cast<std::size_t>(t - 1)] = 0;
          continue;
        }
      }
      // A node is a placeholder when every cell of the block at it is marked.
      auto dummy = [&](hxint i, hxint j, hxint k) {
        if (!autodyn) return false;
        for (hxint dk = -s; dk <= 0; dk += s)
          for (hxint dj = -s; dj <= 0; dj += s)
            for (hxint di = -s; di <= 0; di += s) {
              const hxint ci = i + di, cj = j + dj, ck = k + dk;
              if (ci < f[0] || ci >= f[3] || cj < f[1] || cj >= f[4] || ck < f[2] || ck >= f[5]) continue;
              if (!maps.marked(2, g.at(ci, cj, ck))) return false;
            }
        return true;
      };
      dummies = blocknodes(g, f, s, inverted, dummy);
      blockchains(g, tb, t, f, dummies);
      solidblock(partgrid(g.ni, g.nj, g.nk), f, inverted ? -1 : 1, maps);
    } else {
      const int flat = f[0] == f[3] ? 0 : (f[1] == f[4] ? 1 : 2);
      auto dummy = [&](hxint i, hxint j, hxint k) {
        if (!autodyn || dim < 2) return false;
        const hxint at[3] = {i, j, k};
        const int a = flat == 0 ? 1 : 0, b = flat == 2 ? 1 : 2;
        for (hxint db = -s; db <= 0; db += s)
          for (hxint da = -s; da <= 0; da += s) {
            hxint c[3] = {at[0], at[1], at[2]};
            c[a] += da;
            c[b] += db;
            if (c[a] < f[a] || c[a] >= f[a + 3] || c[b] < f[b] || c[b] >= f[b + 3]) continue;
            if (!maps.marked(flat, g.at(c[0], c[1], c[2]))) return false;
          }
        return true;
      };
      dummies = blocknodes(g, f, s, false, dummy);
      blockchains(g, tb, t, f, dummies);
      if (dim == 2) shellblockfaces(partgrid(g.ni, g.nj, g.nk), f, maps);
    }
    tb.triples[static_cast<std::size_t>(t - 1)] = {mesh.nshell4, mesh.nbrick8, mesh.nface4rec};
    gridcomment(f[0], f[3], f[1], f[4], f[2], f[5]);
  }
}

}  // namespace hx
