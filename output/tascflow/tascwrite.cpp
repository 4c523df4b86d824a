// The TASCflow files: see tascwrite.h.
#include "output/tascflow/tascwrite.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "analysis/options/flowopts.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "output/blockgrid.h"
#include "output/deckcheck.h"
#include "output/deckints.h"
#include "output/outfiles.h"
#include "output/patchmatch.h"
#include "output/tasclib/tasblof.h"
#include "output/tasclib/tasdb.h"
#include "output/tasclib/tasgrid.h"
#include "output/tasclib/tasinit.h"
#include "output/tasclib/tasintf.h"
#include "output/tasclib/tasregn.h"
#include "output/tasclib/tasscal.h"
#include "output/tasclib/tasstate.h"
#include "output/tasclib/tastopo.h"
#include "output/writers.h"
#include "output/writersvc.h"

namespace hx {

namespace {

constexpr hxint shortreal = tascshortreal, shortint = tascshortint;
bool pairs(double m) { return tascpairs(m); }

// (Of a box that its block holds, regionsin: no product overflows.)
hxint extentnodes(const hxint b[6]) { return (b[1] - b[0] + 1) * (b[3] - b[2] + 1) * (b[5] - b[4] + 1); }
hxint extentcells(const hxint b[6]) {
  return std::max<hxint>(b[1] - b[0], 1) * std::max<hxint>(b[3] - b[2], 1) * std::max<hxint>(b[5] - b[4], 1);
}

// The blocks of the mesh, each checked against its part: false, with the
// message, for one that is not. The library takes subgrids of cells alone:
// a sheet among them it refuses in its own terms (its dimensions invalid, or
// no block-off of a two-dimensional problem), so the sheet is named first.
bool blocksof(const Mergedmesh& mesh, std::vector<Blockgrid>& blocks) {
  blocks.clear();
  for (hxint n = 1; n <= mesh.nparts(); ++n) {
    Blockgrid g;
    if (!blockgrid(mesh, n, g)) {
      putmsgcounted(badgridcount);
      return false;
    }
    if (!gridbricks("TASCflow", n, g.ni, g.nj, g.nk)) return false;
    blocks.push_back(g);
  }
  return true;
}

// The region records whose boxes lie in their parts' blocks, the others
// counted in dropped: a record's numbers are checked before they size the
// library's arrays or index its subgrids.
std::vector<Regionrec> regionsin(const Mergedmesh& mesh, const std::vector<Blockgrid>& blocks, hxint& dropped) {
  std::vector<Regionrec> out;
  dropped = 0;
  for (Regionrec& r : regionrecs(mesh)) {
    bool held = r.part >= 1 && r.part <= static_cast<hxint>(blocks.size());
    if (held) {
      const Blockgrid& g = blocks[static_cast<std::size_t>(r.part - 1)];
      const hxint n[3] = {g.ni, g.nj, g.nk};
      for (int a = 0; a < 3 && held; ++a)
        held = std::min(r.box[2 * a], r.box[2 * a + 1]) >= 1 && std::max(r.box[2 * a], r.box[2 * a + 1]) <= n[a];
    }
    if (held) out.push_back(std::move(r));
    else ++dropped;
  }
  return out;
}

// The library started, its files named and the subgrids declared: the
// status.
hxint declare(Tasdb& db, const std::vector<Blockgrid>& blocks, hxint nr, hxint ni) {
  hxint st = TGINIT(db, nr, ni, 1);
  if (st == 0) st = TGFILE(db, "grd", sidename(".grd"), "f");
  if (st == 0) st = TGFILE(db, "bcf", sidename(".bcf"), "f");
  if (st == 0) st = TWNGBL(db, static_cast<hxint>(blocks.size()));
  for (std::size_t n = 0; n < blocks.size() && st == 0; ++n)
    st = TWGDIM(db, blocks[n].ni, blocks[n].nj, blocks[n].nk, n == 0 ? "MAIN" : " ", static_cast<hxint>(n) + 1);
  return st;
}

hxint globalnodes(Tasdb& db, hxint& st) {
  hxint gi = 0, gj = 0, gk = 0;
  std::string name;
  if (st == 0) st = TRGDIM(db, gi, gj, gk, name, 0);
  return gi * gj * gk;
}

hxint intwords(hxint g, hxint s1, hxint pairs, hxint s2) {
  return 2 * std::max({2 * g, g + 300, 13 * s1 + 8 * pairs + 12 * s2 + 8});
}

// The patches of the block-boundary interfaces with their corners.
std::vector<Patch> patchesof(const Mergedmesh& mesh, const std::vector<Regionrec>& recs,
                             const std::vector<Blockgrid>& blocks) {
  std::vector<Patch> out;
  const double tol = coordtol.zerotol;
  for (const Regionrec& r : recs) {
    if (r.iface == 0) continue;
    Patch p;
    p.iface = p.copy = r.iface;
    p.part = r.part;
    std::copy(r.box, r.box + 6, p.box);
    if (r.part >= 1 && r.part <= static_cast<hxint>(blocks.size())) {
      const Blockgrid& g = blocks[static_cast<std::size_t>(r.part - 1)];
      patchcorners(p, [&](hxint i, hxint j, hxint k, double c[3]) {
        const hxint node = g.at(i, j, k);
        for (int a = 0; a < 3; ++a) c[a] = tolcoord(mesh.nodes.coord(node, a), tol);
      });
    }
    out.push_back(p);
  }
  return out;
}

Tassubregion subregion(const Patch& p) { return {p.box[0], p.box[1], p.box[2], p.box[3], p.box[4], p.box[5], p.part}; }
Tassubregion subregion(const Regionrec& r) {
  return {r.box[0], r.box[1], r.box[2], r.box[3], r.box[4], r.box[5], r.part};
}

std::string blanksout(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

// One write: the status, and the words a short work space needs.
hxint tascwrite(const Mergedmesh& mesh, const std::vector<Blockgrid>& blocks, hxint nr, hxint ni, hxint& needr,
                hxint& needi, bool& keep) {
  needr = needi = 0;
  keep = false;
  Tasdb db;
  hxint st = declare(db, blocks, nr, ni);
  const hxint g = globalnodes(db, st);
  if (st == 0 && nr < 3 * g) {
    needr = 3 * g;
    TGCLOS(db, false);
    tasbcfclose(db, false);
    return shortreal;
  }
  const double tol = coordtol.zerotol;
  // The coordinates block by block, one axis at a time.
  std::vector<double> v;
  for (std::size_t n = 0; n < blocks.size() && st == 0; ++n) {
    const Blockgrid& b = blocks[n];
    for (int a = 0; a < 3 && st == 0; ++a) {
      v.resize(static_cast<std::size_t>(b.nodes()));
      for (hxint k = 0; k < b.nodes(); ++k) v[static_cast<std::size_t>(k)] = tolcoord(mesh.nodes.coord(b.first + k, a), tol);
      st = TWSSCL(db, a == 0 ? "X" : a == 1 ? "Y" : "Z", v, static_cast<hxint>(n) + 1);
    }
  }
  v = std::vector<double>();
  // The block-off: the first corner of each brick of the blocked-off
  // material; the last layer of each direction is never blocked.
  {
    std::vector<hxint> flags;
    hxint r = 0;
    // The bricks read in batches, in record order.
    constexpr hxint batch = 4096;
    std::vector<Brick8> recs(static_cast<std::size_t>(batch));
    hxint from = 1, held = 0;
    for (std::size_t n = 0; n < blocks.size() && st == 0; ++n) {
      const Blockgrid& b = blocks[n];
      flags.assign(static_cast<std::size_t>(b.nodes()), 0);
      for (hxint k = 1; k < b.nk; ++k)
        for (hxint j = 1; j < b.nj; ++j)
          for (hxint i = 1; i < b.ni; ++i) {
            if (++r > mesh.counts.brick8recs) continue;
            if (r >= from + held) {
              from = r;
              held = std::min(batch, mesh.counts.brick8recs - r + 1);
              mesh.bricks8(from, held, recs.data());
            }
            if (recs[static_cast<std::size_t>(r - from)].mat == tascblockedmat)
              flags[static_cast<std::size_t>(b.at(i, j, k) - b.first)] = 1;
          }
      st = TWBLOF(db, flags, static_cast<hxint>(n) + 1);
    }
  }
  hxint dropped = 0;
  const std::vector<Regionrec> recs = regionsin(mesh, blocks, dropped);
  std::vector<Patch> patches = patchesof(mesh, recs, blocks);
  const auto np = static_cast<hxint>(patches.size());
  // The pairs counted for the interface arrays' room.
  hxint npairs = 0, s1 = 0, s2 = 0;
  for (hxint d = 1; d <= np && st == 0; ++d) {
    double m = 0.0;
    hxint order = 0;
    const hxint e = patchmatch(patches, d, m, order);
    if (e <= 0 || !pairs(m)) continue;
    ++npairs;
    for (const hxint q : {d, e}) {
      Patch& p = patches[static_cast<std::size_t>(q - 1)];
      s1 += extentnodes(p.box);
      s2 += extentcells(p.box);
      p.iface = 0;
    }
  }
  for (Patch& p : patches) p.iface = p.copy;
  if (st == 0 && ni < intwords(g, s1, npairs, s2)) {
    needi = intwords(g, s1, npairs, s2);
    TGCLOS(db, false);
    tasbcfclose(db, false);
    return shortint;
  }
  if (st == 0) st = tasintsize(db, npairs, s1, s2);
  const bool regionpairs = tasintgen(-1) == 1;
  if (st == 0 && regionpairs) st = TWINTF(db);
  // A pair or a region that the library refuses is reported there, and the
  // next one is written: the status says that one failed.
  hxint failed = 0;
  hxint pairno = 0;
  for (hxint d = 1; d <= np && st == 0; ++d) {
    double m = 0.0;
    hxint order = 0;
    const hxint e = patchmatch(patches, d, m, order);
    if (e <= 0 || !pairs(m)) continue;
    Patch& p = patches[static_cast<std::size_t>(d - 1)];
    Patch& q = patches[static_cast<std::size_t>(e - 1)];
    hxint ps = 0;
    if (!regionpairs) {
      ps = TWINT1(db, {p.box[0], p.box[1], p.box[2], p.box[3], p.box[4], p.box[5]}, p.part,
                  {q.box[0], q.box[1], q.box[2], q.box[3], q.box[4], q.box[5]}, q.part);
    } else {
      const std::string name = blanksout("INTERFACE" + fmti(++pairno, 8) + "_");
      ps = TWREGN(db, name + "A", {subregion(p)}) + TWREGN(db, name + "B", {subregion(q)});
    }
    if (ps != 0) {
      failed = ps;
      p.partner = q.partner = e;
    }
    p.iface = q.iface = 0;
  }
  if (st == 0 && !regionpairs) st = TWINTF(db);
  if (st == 0) {
    hxint bad = 0;
    for (hxint d = 1; d <= np; ++d) {
      Patch& p = patches[static_cast<std::size_t>(d - 1)];
      if (p.partner <= d) continue;
      Patch& q = patches[static_cast<std::size_t>(p.partner - 1)];
      const std::string name = blanksout("BAD_MATCH" + fmti(++bad, 7));
      if (TWREGN(db, name + "A", {subregion(p)}) != 0) failed = 1;
      if (TWREGN(db, name + "B", {subregion(q)}) != 0) failed = 1;
      p.iface = q.iface = 0;
    }
    hxint unpaired = 0;
    for (Patch& p : patches) {
      if (p.iface == 0) continue;
      ++unpaired;
      const std::string name = p.iface > 0 ? blanksout("UNPAIRED" + deckfmti(p.iface, 8, "the interface number", "the UNPAIRED region names") + "_" + fmti(unpaired, 8))
                                           : blanksout("UNPAIRED_" + std::to_string(-p.iface) + "_" + fmti(unpaired, 8));
      if (const hxint rs = TWREGN(db, name, {subregion(p)}); rs != 0) failed = rs;
    }
  }
  // The named face regions, grouped by name in order of their first record.
  if (st == 0) {
    std::vector<const Regionrec*> named;
    for (const Regionrec& r : recs)
      if (r.iface == 0 && !r.internal) named.push_back(&r);
    std::vector<char> grouped(named.size(), 0);
    for (std::size_t a = 0; a < named.size(); ++a) {
      if (grouped[a] != 0) continue;
      std::vector<Tassubregion> list{subregion(*named[a])};
      for (std::size_t b = a + 1; b < named.size(); ++b)
        if (grouped[b] == 0 && named[b]->name == named[a]->name) {
          grouped[b] = 1;
          list.push_back(subregion(*named[b]));
        }
      const std::string label = named[a]->name.empty() ? std::string(" ") : named[a]->name;
      if (const hxint rs = TWREGN(db, label, list); rs != 0) failed = rs;
    }
  }
  // The library closed on every path: complete files kept, others dropped.
  // A region or pair refused leaves the files whole but for it: they are
  // kept, and the write still reports the failure.
  keep = st == 0;
  TGCLOS(db, keep);
  tasbcfclose(db, keep);
  return st != 0 ? st : failed;
}

}  // namespace

hxint tascsize(const Mergedmesh& mesh, hxint& nr, hxint& ni) {
  if (outname().empty()) return 1;
  std::vector<Blockgrid> blocks;
  if (!blocksof(mesh, blocks)) return 1;
  Tasdb db;
  hxint st = declare(db, blocks, 1, 1);
  const hxint g = globalnodes(db, st);
  hxint p0 = 0, s1 = 0, s2 = 0, dropped = 0;
  for (const Regionrec& r : regionsin(mesh, blocks, dropped)) {
    if (r.iface == 0) continue;
    ++p0;
    s1 += extentnodes(r.box);
    s2 += extentcells(r.box);
  }
  if (st == 0) {
    ni = std::max(ni, intwords(g, s1, p0, s2));
    nr = std::max(nr, 3 * g);
  }
  if (dropped > 0)
    putwarnlong(" warning - the TASCflow files leave out " + counted(dropped, "region record", "region records") +
                " whose index box its part's block does not hold");
  TGCLOS(db, false);
  return st;
}

void tascflowwrite(const Mergedmesh& mesh, Deck&) {
  putmsgtext(" creating TASCFLOW GRD and BCF files");
  deckfigures(8, nullptr, "the 8 significant figures of the GRD file change by more than a tenth: the model lies too far from the origin for its size");
  const hxint n = mesh.nodes.n;
  hxint nr = std::max<hxint>(4 * n, 4000), ni = std::max<hxint>(3 * n, 3000);
  std::vector<Blockgrid> blocks;
  hxint st = outname().empty() ? 1 : tascsize(mesh, nr, ni);
  if (st == 0 && !blocksof(mesh, blocks)) st = 1;
  // A work space still found short is grown to what it needs and the write
  // runs again.
  bool keep = false;
  if (st == 0)
    st = tascgrowruns(nr, ni, [&](hxint r, hxint i, hxint& needr, hxint& needi) {
      return tascwrite(mesh, blocks, r, i, needr, needi, keep);
    });
  if (st != 0) putmsgtext(" warning - TASCFLOW data base write failed");
  if (!keep) setdeckfailed(1);
}

}  // namespace hx
