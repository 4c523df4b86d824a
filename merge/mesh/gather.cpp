// The merged mesh: see gather.h.
#include "merge/mesh/gather.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "core/elemgeom.h"
#include "merge/mesh/flowview.h"
#include "merge/mesh/seams.h"
#include "core/matrec.h"
#include "core/parchunks.h"
#include "core/nodescratch.h"
#include "core/realarr.h"
#include "core/runmode.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "analysis/materials/mattable.h"
#include "core/workspace.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/view/projscene.h"
#include "graphics/display/redraw.h"
#include "graphics/view/scenebox.h"
#include "graphics/view/viewstate.h"
#include "analysis/options/dynaopts.h"
#include "analysis/features/failnodes.h"
#include "analysis/features/featdefs.h"
#include "analysis/features/features.h"
#include "analysis/features/jointdefs.h"
#include "analysis/features/loadcurves.h"
#include "analysis/features/springelems.h"
#include "merge/loop/mergecmds.h"
#include "core/nodetable.h"
#include "merge/quality/massprops.h"
#include "merge/quality/quality.h"
#include "merge/mesh/deckview.h"
#include "merge/mesh/alltets.h"
#include "merge/mesh/tolerance.h"
#include "part/exclparts.h"
#include "part/facerecs.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/parttable.h"
#include "partphase/commands/runflags.h"

namespace hx {

namespace {

// The parts whose records exist: never more than the part table holds.
hxint recordedparts() {
  return std::min({parmget(parm::nparts), walen(wa::parttab44) / partintwords,
                   walen(wa::parttab25) / partrealwords});
}

Partreal boxmin(hxint a) { return static_cast<Partreal>(static_cast<hxint>(Partreal::minx) + a); }
Partreal boxmax(hxint a) { return static_cast<Partreal>(static_cast<hxint>(Partreal::maxx) + a); }

// A part whose box is still empty gets the box of its nodes (those whose
// three coordinates are all below bigreal in magnitude).
void partboxes(hxint n) {
  const hxint parts = recordedparts();
  for (hxint p = 1; p <= parts; ++p) {
    if (partreal(p, Partreal::minx) <= partreal(p, Partreal::maxx)) continue;
    double lo[3] = {bigreal, bigreal, bigreal};
    double hi[3] = {-bigreal, -bigreal, -bigreal};
    const hxint first = std::max<hxint>(partint(p, Partint::firstnode), 1);
    const hxint last = std::min(partint(p, Partint::lastnode), n);
    for (hxint i = first; i <= last; ++i) {
      double c[3];
      bool inside = true;
      for (int a = 0; a < 3; ++a) {
        c[a] = wareal(wa::work7, nodecolpos(n, coordcol(a), i));
        inside = inside && std::fabs(c[a]) < bigreal;
      }
      if (!inside) continue;
      for (int a = 0; a < 3; ++a) {
        lo[a] = std::min(lo[a], c[a]);
        hi[a] = std::max(hi[a], c[a]);
      }
    }
    for (hxint a = 0; a < 3; ++a) {
      setpartreal(p, boxmin(a), lo[a]);
      setpartreal(p, boxmax(a), hi[a]);
    }
  }
}

// The bits from0 .. to0 - 1 of a table of bits (from 0), a word at a
// time: f(w, mask), mask the bits of word w inside the range.
template <class F>
void wordslices(hxint from0, hxint to0, F f) {
  for (hxint i = from0; i < to0;) {
    const auto u = static_cast<std::uint64_t>(i);
    const auto take = std::min<std::uint64_t>(64 - u % 64, static_cast<std::uint64_t>(to0 - i));
    const std::uint64_t ones = take < 64 ? (std::uint64_t{1} << take) - 1 : ~std::uint64_t{0};
    f(u / 64, ones << (u % 64));
    i += static_cast<hxint>(take);
  }
}

// The nodes made since node from0 that the build of a part numbered block
// by block gave twice (a node of two blocks, once in each) or that no
// element of the part holds (the face and cell centres of a grid of
// 20-node bricks): not active, so that no deck writes them and no merge
// joins them. A copy of a node of two blocks keeps the row of its twin,
// the node at its place that the part's elements hold, for the view: the
// grid writers, which read the blocks row by row, take it for its twin.
void gridcopiesoff(hxint from0) {
  const hxint n = mesh.nnode;
  for (hxint p = 1; p <= recordedparts(); ++p) {
    if (partint(p, Partint::gridcopies) != 1) continue;
    const hxint a = partint(p, Partint::firstnode), e = partint(p, Partint::lastnode);
    if (a <= from0 || e < a || e > n) continue;
    std::vector<char> held(static_cast<std::size_t>(e - a + 1), 0);
    const auto hold = [&](hxint v) {
      if (v >= a && v <= e) held[static_cast<std::size_t>(v - a)] = 1;
    };
    const struct {
      Partint first, last;
      hxint count, words, nodes[2][2];
      void (*copy)(hxint, hxint, hxint*);
    } files[] = {{Partint::firstbrick8, Partint::lastbrick8, scrstate.br8.count, 10, {{0, 8}, {0, 0}}, scrbr8copy},
                 {Partint::firstbrick20, Partint::lastbrick20, scrstate.br20.count, 29, {{0, 20}, {22, 29}}, scrbr20copy}};
    constexpr hxint chunk = 4096;
    std::vector<hxint> recs(static_cast<std::size_t>(chunk * 29));
    for (const auto& f : files) {
      const hxint last = std::min(partint(p, f.last), f.count);
      for (hxint r0 = std::max<hxint>(partint(p, f.first), 1); r0 <= last; r0 += chunk) {
        const hxint m = std::min(chunk, last - r0 + 1);
        f.copy(r0, m, recs.data());
        // A 20-node brick's record holds no centres: words 22 on are 0.
        for (hxint r = 0; r < m; ++r)
          for (const auto& span : f.nodes)
            for (hxint q = span[0]; q < span[1]; ++q) hold(recs[static_cast<std::size_t>(r * f.words + q)]);
      }
    }
    const std::int64_t* t = wordptr(wabase(wa::work7));
    const auto at = [&](hxint i) {
      std::array<std::int64_t, 3> k{};
      for (int c = 0; c < 3; ++c) k[static_cast<std::size_t>(c)] = t[nodecolpos(n, coordcol(c), i) - 1];
      return k;
    };
    std::map<std::array<std::int64_t, 3>, hxint> holders;
    for (hxint i = a; i <= e; ++i)
      if (held[static_cast<std::size_t>(i - a)] != 0) holders.emplace(at(i), i);
    std::int64_t* bits = wordptr(wabase(wa::activenodes));
    for (hxint i = a; i <= e; ++i) {
      if (held[static_cast<std::size_t>(i - a)] != 0) continue;
      bits[(i - 1) / 64] = static_cast<std::int64_t>(static_cast<std::uint64_t>(bits[(i - 1) / 64]) &
                                                     ~(std::uint64_t{1} << ((i - 1) % 64)));
      if (const auto twin = holders.find(at(i)); twin != holders.end())
        merge::mrgviewstore.gridtwins.emplace_back(i, twin->second);
    }
  }
}

}  // namespace

bool nodeactive(hxint i) {
  const hxint w = waint(wa::activenodes, (i - 1) / 64 + 1);
  return ((static_cast<std::uint64_t>(w) >> ((i - 1) % 64)) & 1u) != 0;
}

hxint activecount(const std::int64_t* bits, hxint from0, hxint to0) {
  hxint c = 0;
  wordslices(from0, to0, [&](std::uint64_t w, std::uint64_t mask) {
    c += std::popcount(static_cast<std::uint64_t>(bits[w]) & mask);
  });
  return c;
}

void mrgloadnodes() {
  const hxint n = mesh.nnode;
  wasetlenmin(wa::work7, nodecols * n);
  wacommit();
  if (parmget(parm::nodepages) >= scrnodes.pages || n <= 0) return;
  const hxint first = parmget(parm::nodepages) + 1;
  const hxint old = parmget(parm::nodesize);
  const Wapin pin;
  std::int64_t* t = wordptr(wabase(wa::work7));
  // The table is filled below row after row, on several processors by the
  // work threads a run of rows each: its fresh pages come in on the work
  // threads first, a large page a thread, where threads writing rows of the
  // same large pages would fault them in together and wait on each other.
  // The words of the table loaded before are in memory already, but for
  // pages that held only zeros (a move of the work space leaves those out):
  // of them, those that the new rows of a column will take.
  auto bringin = [t](hxint from, hxint to) {
    if (to > from) prefault(t + from, static_cast<std::size_t>(to - from) * 8, workthreads());
  };
  const hxint held = old > 0 ? std::min(nodecols * old, nodecols * n) : 0;
  bringin(held, nodecols * n);
  for (hxint c = 1; c <= nodecols && held > 0; ++c) bringin((c - 1) * n + old, std::min(c * n, held));
  // The columns move from the old stride to the new one, the last first, so
  // that nothing is overwritten before it moved; column x stays.
  if (old != n && old > 0) {
    for (hxint c = nodecols; c >= 2; --c) {
      const auto col = static_cast<Nodecol>(c);
      std::memmove(t + nodecolpos(n, col, 1) - 1, t + nodecolpos(old, col, 1) - 1,
                   sizeof(std::int64_t) * static_cast<std::size_t>(old));
    }
  }
  auto rows = [&](Nodecol c) { return t + nodecolpos(n, c, old + 1) - 1; };
  scrndreadall(Realout(rows(Nodecol::x)), Realout(rows(Nodecol::y)), Realout(rows(Nodecol::z)),
               rows(Nodecol::code), first);
  pin.check();
  parmset(parm::nodesize, n);
  parmset(parm::nodepages, scrnodes.pages);
}

void mrgload() {
  const hxint n = mesh.nnode;
  const hxint parts = parmget(parm::nparts);
  // The materials the elements name have their records, as a part's "mate"
  // brings its own: an aquad region or a beam part names a number that
  // nothing else brings, and a deck would take it for a material past
  // those it knows (one past the records' limit stays without).
  if (mesh.maxmat > matnums.maxmatno) (void)raisemaxmatno(mesh.maxmat);
  // All growth first, carried out together; the arrays of the pictures only
  // where pictures are drawn.
  const bool pictures = picturesdrawn();
  wasetlenmin(wa::work7, nodecols * n);
  wasetlenmin(wa::activenodes, std::min<hxint>(n > 0 ? (n - 1) / 64 + 1 : 0, n));
  if (pictures) wasetlenmin(wa::surfpiccoord, n);
  wasetlenmin(wa::mergepartid, parts);
  wasetlenmin(wa::mergedfirst, n);
  if (pictures) {
    wasetlenmin(wa::extpoly, 6 * (mesh.nlinface + mesh.nbeam2 + mesh.nshell4));
    wasetlenmin(wa::poly2ord, 11 * mesh.nquadface);
  }
  wasetlen(wa::bitarrays, n > 0 ? (2 * n - 2) / 64 + 1 : 0);
  wasetlenmin(wa::matheader, matheaderwords * matnums.maxmatno);
  wacommit();

  // The active bits of the nodes made since the last entry, a word at a time.
  const hxint from = std::max<hxint>(parmget(parm::mergesize), 0);
  if (from < n) {
    const Wapin pin;
    std::int64_t* bits = wordptr(wabase(wa::activenodes));
    wordslices(from, n, [bits](std::uint64_t w, std::uint64_t mask) {
      bits[w] = static_cast<std::int64_t>(static_cast<std::uint64_t>(bits[w]) | mask);
    });
    pin.check();
  }
  parmset(parm::mergesize, n);

  for (hxint p = 1; p <= std::min(parts, walen(wa::parttab44) / partintwords); ++p)
    setpartint(p, Partint::display, 1);

  mrgloadnodes();
  gridcopiesoff(from);
  // The seams' nodes as the build left them, before a move of this merge
  // phase.
  seamsbuilt();
  mrgmoved();
  partboxes(n);
  for (hxint m = 1; m <= matnums.maxmatno && matintpos(m, Matint::display) <= walen(wa::matheader); ++m)
    wasetint(wa::matheader, matintpos(m, Matint::display), 1);
  {
    std::int64_t* t = wordptr(wabase(wa::work7));
    spdgather(t + nodecolpos(n, Nodecol::x, 1) - 1, t + nodecolpos(n, Nodecol::y, 1) - 1,
              t + nodecolpos(n, Nodecol::z, 1) - 1, n);
  }
  // The display lists of the pictures, where pictures are drawn.
  if (pictures) {
    mrgelemlists(merge::elemlists, parts);
    const Elemlists& l = merge::elemlists;
    setdrawpolys(l.f1, l.s1, l.t1, l.f2, l.s2, l.t2);
    // The scratch of the display lists behind the table is not wanted again
    // before the next gathering: its pages go back.
    wasetlen(wa::work7, nodecols * n);
  }
  mrgorient();
  mrgnumber();
  mrgpicbox();
  // The projection of the picture only where pictures are drawn.
  if (pictures) mrgproject();
  massbymat(1);
}

void mrgproject() {
  const hxint n = mesh.nnode;
  wasetlenmin(wa::work8, 3 * n);
  wacommit();
  const Wapin pin;
  const std::int64_t* t = wordptr(wabase(wa::work7));
  auto col = [&](Nodecol c) { return Realarr(t + nodecolpos(n, c, 1) - 1); };
  std::int64_t* w8 = wordptr(wabase(wa::work8));
  const Viewstate& v = viewstate;
  hxint count = 0;
  projscene(n, Realout(w8 + n), Realout(w8), Realout(w8 + 2 * n), col(Nodecol::x),
            col(Nodecol::y), col(Nodecol::z), v.scenemin, v.scenemax, v.axscale, v.angle, nullptr,
            v.zoom, count, 0);
  mrgnodemap();
  pin.check();
}

hxint mrgfirstrow(hxint k) {
  const hxint n = mesh.nnode;
  if (k < 1 || walen(wa::work7) < nodecols * n) return 0;
  for (hxint r = k; r <= n; ++r)
    if (waint(wa::work7, nodecolpos(n, Nodecol::merged, r)) == k) return r;
  return 0;
}

void mrgnodemap() {
  mrgpicgather();
  if (walen(wa::bitarrays) > 0) activenodemap(mrgshown(), mesh.nnode, wordptr(wabase(wa::bitarrays)));
}

Shownnodes mrgshown() {
  Shownnodes shown;
  const Elemlists& l = merge::elemlists;
  shown.rec6 = wordptr(wabase(wa::extpoly));
  shown.end3 = l.f1;
  shown.end2 = l.s1;
  shown.end1 = l.t1;
  shown.rec11 = wordptr(wabase(wa::poly2ord));
  shown.qend3 = l.f2;
  shown.qend2 = l.s2;
  shown.qend1 = l.t2;
  shown.conditions = mesh.nnodecond > 0;
  return shown;
}

void mrgpicgather() {
  if (merge::mrgstate.picgathered) return;
  merge::mrgstate.picgathered = true;
  if (picturesdrawn()) return;  // the entry gathered them
  mrgelemlists(merge::elemlists, parmget(parm::nparts));
  wasetlen(wa::work7, nodecols * mesh.nnode);
}

void mrgregather() {
  parmset(parm::facelistparts, 0);
  merge::elemlists = Elemlists{};
  setfacelists(0, 0, 0);
  mrgelemlists(merge::elemlists, parmget(parm::nparts));
  wasetlen(wa::work7, nodecols * mesh.nnode);
  merge::mrgstate.picgathered = true;
}

namespace {

// The merge phase's changes of the code column, in the order given: the
// node file keeps the parts' codes, which the column takes again after a
// deck (the writers' marks undone), and these are made over them again.
struct Codeedit {
  hxint set = 0, clear = 0;
  std::vector<hxint> rows;
};
std::vector<Codeedit> codeedits;

void applyedit(std::int64_t* col, hxint n, const Codeedit& e) {
  for (const hxint r : e.rows)
    if (r >= 1 && r <= n) col[r - 1] = (col[r - 1] & ~e.clear) | e.set;
}

}  // namespace

void mrgreloadcodes() {
  const hxint n = mesh.nnode;
  if (n <= 0) return;
  const Wapin pin;
  std::int64_t* col = wordptr(wabase(wa::work7) + nodecolpos(n, Nodecol::code, 1) - 1);
  scrndreadcode(col, 1);
  for (const Codeedit& e : codeedits) applyedit(col, n, e);
  pin.check();
}

void mrgeditcodes(std::span<const hxint> rows, hxint set, hxint clear) {
  const hxint n = mesh.nnode;
  if (n <= 0 || walen(wa::work7) < nodecols * n) return;
  Codeedit e{.set = set, .clear = clear & ~set, .rows = {}};
  for (const hxint r : rows)
    if (r >= 1 && r <= n) e.rows.push_back(r);
  if (e.rows.empty()) return;
  const Wapin pin;
  applyedit(wordptr(wabase(wa::work7) + nodecolpos(n, Nodecol::code, 1) - 1), n, e);
  pin.check();
  codeedits.push_back(std::move(e));
}

void mrgnumber() {
  const hxint n = mesh.nnode;
  waensuremin(wa::mergedfirst, n);
  hxint k = 0;
  {
    const Wapin pin;
    std::int64_t* col = wordptr(wabase(wa::work7) + nodecolpos(n, Nodecol::merged, 1) - 1);
    const std::int64_t* bits = wordptr(wabase(wa::activenodes));
    std::int64_t* first = wordptr(wabase(wa::mergedfirst));
    // The active nodes numbered in turn, in the same pass as their first
    // rows: those fill as many words as there are active nodes, one thread
    // writing them, their fresh pages brought in on the work threads first.
    prefault(first, static_cast<std::size_t>(activecount(bits, 0, n)) * 8, workthreads());
    // A word of bits at a time: a word of active nodes without a test each.
    for (hxint w0 = 0; w0 < n; w0 += 64) {
      const hxint end = std::min(n, w0 + 64);
      const auto word = static_cast<std::uint64_t>(bits[w0 / 64]);
      for (hxint i = w0; i < end; ++i) {
        if (word != ~std::uint64_t{0} && ((word >> (i - w0)) & 1u) == 0) {
          col[i] = 0;
          continue;
        }
        first[k] = i + 1;
        col[i] = ++k;
      }
    }
    pin.check();
  }
  parmset(parm::splitcount, k);
  parmset(parm::lastnode, k);
}

void mrgfirstfill() {
  const hxint n = mesh.nnode;
  waensuremin(wa::mergedfirst, n);
  const Wapin pin;
  const std::int64_t* col = wordptr(wabase(wa::work7) + nodecolpos(n, Nodecol::merged, 1) - 1);
  std::int64_t* first = wordptr(wabase(wa::mergedfirst));
  hxint h = 0;
  for (hxint i = 0; i < n; ++i)
    if (col[i] > h) first[h++] = i + 1;
  pin.check();
}

void mrgelemlists(Elemlists& l, hxint nparts) {
  const hxint np = nparts - (runmode.partphasecode > 0 ? 1 : 0);
  const hxint g = parmget(parm::facelistparts) + 1;
  if (np < g || np > recordedparts()) return;
  const hxint n = mesh.nnode;
  const hxint shells = partint(np, Partint::lastshell4) - partint(g, Partint::firstshell4);
  const hxint faces = partint(np, Partint::lastlinface) - partint(g, Partint::firstlinface);
  // The second-order records: the flagged faces of the 20-node bricks, the
  // 8-node shells and the 3-node beams.
  const hxint quads = mesh.nquadface + mesh.nshell8 + mesh.nbeam3;
  wasetlenmin(wa::extpoly, walen(wa::extpoly) + 6 * (mesh.nbeam2 + shells + faces) + 12);
  wasetlenmin(wa::work7, 6 * n + faces + 3);
  // The 20-node bricks are bucketed whether or not any of their faces is flagged.
  const bool quadcounts = quads >= 1 || mesh.nbrick20 >= 1;
  if (quadcounts) wasetlenmin(wa::work8, n + 2);
  wasetlenmin(wa::poly2ord, 12 * quads + 12);
  wacommit();
  {
    const Wapin pin;
    const std::int64_t* t = wordptr(wabase(wa::work7));
    std::int64_t* w7 = wordptr(wabase(wa::work7));
    const std::int64_t* pt = wordptr(wabase(wa::parttab44));
    const Realarr x(t + nodecolpos(n, Nodecol::x, 1) - 1), y(t + nodecolpos(n, Nodecol::y, 1) - 1),
        z(t + nodecolpos(n, Nodecol::z, 1) - 1);
    elemfacelist1(x, y, z, w7 + 5 * n, w7 + 6 * n + 2, wordptr(wabase(wa::extpoly)), l.t1, l.f1,
                  l.s1, pt, np);
    std::int64_t* q = wordptr(wabase(wa::poly2ord));
    elemfacelist2(x, y, z, q, quads, quadcounts ? wordptr(wabase(wa::work8)) : nullptr,
                  q + 11 * (quads + 1), l.f2, l.s2, l.t2, pt, np);
    pin.check();
  }
  waensure(wa::extpoly, 6 * l.t1);
  waensure(wa::poly2ord, 11 * l.t2);
}

void mrgorient() {
  // The records whose builder did not measure them, in runs read at once.
  const hxint records = scrstate.br8.count;
  const std::vector<std::uint8_t>& known = scrstate.br8orient;
  const hxint n = mesh.nnode;
  if (n <= 0 || walen(wa::work7) < nodecols * n) return;
  constexpr hxint batch = 4096;
  std::vector<Brick8> recs(static_cast<std::size_t>(batch));
  const Wapin pin;
  const std::int64_t* t = wordptr(wabase(wa::work7));
  const Realarr x(t + nodecolpos(n, Nodecol::x, 1) - 1), y(t + nodecolpos(n, Nodecol::y, 1) - 1),
      z(t + nodecolpos(n, Nodecol::z, 1) - 1);
  for (hxint r = 1; r <= records;) {
    if (r <= static_cast<hxint>(known.size()) && known[static_cast<std::size_t>(r - 1)] != 0) {
      // The run of measured records skipped at once: on to the next one not
      // measured, or past those that the file of orientations holds.
      const auto at = static_cast<std::size_t>(r - 1);
      const auto* unmeasured = static_cast<const std::uint8_t*>(std::memchr(known.data() + at, 0, known.size() - at));
      r = static_cast<hxint>(unmeasured != nullptr ? unmeasured - known.data() : std::ssize(known)) + 1;
      continue;
    }
    hxint e = r;
    while (e < records && e - r + 1 < batch &&
           (e >= static_cast<hxint>(known.size()) || known[static_cast<std::size_t>(e)] == 0))
      ++e;
    scrbr8copy(r, e - r + 1, reinterpret_cast<hxint*>(recs.data()));
    for (hxint q = r; q <= e; ++q) {
      const Brick8& b = recs[static_cast<std::size_t>(q - r)];
      if (b.mat <= 0) continue;
      double cx[8], cy[8], cz[8];
      bool inside = true;
      for (int v = 0; v < 8; ++v) {
        const hxint i = b.nodes[v];
        inside = inside && i >= 1 && i <= n;
        cx[v] = inside ? x(i) : 0.0;
        cy[v] = inside ? y(i) : 0.0;
        cz[v] = inside ? z(i) : 0.0;
      }
      if (inside) scrbr8setorient(q, hexorient(cx, cy, cz));
    }
    r = e + 1;
  }
  pin.check();
}

void mrgmoved() {
  const hxint n = mesh.nnode;
  const hxint records = walen(wa::mergemoved) / movedwords;
  for (hxint r = 1; r <= records; ++r) {
    const hxint node = waint(wa::mergemoved, movedpos(r, Moved::row));
    if (node < 1 || node > n) continue;
    for (int c = 0; c < 3; ++c) {
      const Moved w = static_cast<Moved>(static_cast<hxint>(Moved::newx) + c);
      wasetreal(wa::work7, nodecolpos(n, coordcol(c), node), wareal(wa::mergemoved, movedpos(r, w)));
    }
  }
}

void mrgpicbox() {
  // The display list and the element-set polygons of the label display are
  // not kept yet: the box is that of what the picture shows.
  viewfit(mrgscenebox(), false);
}

void mrgaddnodes(const double* x, const double* y, const double* z, hxint count, hxint code,
                 hxint& nparts) {
  if (nparts == 0) {
    nparts = 1;
    parmset(parm::nparts, 1);
    const hxint w = walen(wa::wirecoord);
    wasetlen(wa::wirecoord, w + 2);
    wasetlenmin(wa::parttab44, partintwords);
    wasetlenmin(wa::parttab25, partrealwords);
    wacommit();
    if (w > 0) wasetint(wa::wirecoord, w, 1);
    // The second node range keeps its first word: only its last one follows.
    for (const Partrange& r : partranges) {
      if (r.first != Partint::firstnode2) setpartint(1, r.first, mesh.*r.count + 1);
      setpartint(1, r.last, mesh.*r.count);
    }
    setpartint(1, Partint::display, 1);
    partemptybox(1);
  }
  const hxint p = nparts;
  for (hxint k = 0; k < count; ++k) {
    scrndaddraw(x[k], y[k], z[k], code);
    const double c[3] = {x[k], y[k], z[k]};
    for (hxint a = 0; a < 3; ++a) {
      setpartreal(p, boxmin(a), std::min(partreal(p, boxmin(a)), c[a]));
      setpartreal(p, boxmax(a), std::max(partreal(p, boxmax(a)), c[a]));
    }
    setpartint(p, Partint::lastnode, partint(p, Partint::lastnode) + 1);
    meshadd(&Meshcounts::nnode, 1);
  }
}

void nodeappend(double x, double y, double z, hxint code) { nodesappend(&x, &y, &z, 1, code); }

void nodesappend(const double* x, const double* y, const double* z, hxint count, hxint code) {
  const hxint n = mesh.nnode, n0 = n - count;
  if (count < 1 || n0 < 0) return;
  const hxint e = mesh.nlinface + mesh.nbeam2 + mesh.nshell4;
  wasetlen(wa::bitarrays, (2 * n - 2) / 64 + 1);
  wasetlen(wa::work7, nodecols * n);
  wasetlen(wa::work8, std::max<hxint>(n, 200) + 2 * n + std::max(2 * n, e) + 5);
  const hxint words = std::min((n - 1) / 64 + 1, n);
  if (walen(wa::activenodes) < words) wasetlen(wa::activenodes, words);
  wacommit();
  for (hxint r = n0 + 1; r <= n; ++r) {
    const hxint w = (r - 1) / 64 + 1;
    const auto bits = static_cast<std::uint64_t>(waint(wa::activenodes, w)) | (std::uint64_t{1} << ((r - 1) % 64));
    wasetint(wa::activenodes, w, static_cast<hxint>(bits));
  }
  parmset(parm::mergesize, std::max(parmget(parm::mergesize), n));
  {
    // The columns spread from n0 rows to n at once, the last column first:
    // a node at a time would move every column for each node.
    const Wapin pin;
    std::int64_t* t = wordptr(wabase(wa::work7));
    for (hxint c = nodecols; c >= 2; --c) {
      const auto col = static_cast<Nodecol>(c);
      std::memmove(t + nodecolpos(n, col, 1) - 1, t + nodecolpos(n0, col, 1) - 1,
                   sizeof(std::int64_t) * static_cast<std::size_t>(n0));
    }
    pin.check();
  }
  for (hxint k = 0; k < count; ++k) {
    const hxint r = n0 + 1 + k;
    wasetreal(wa::work7, nodecolpos(n, Nodecol::x, r), x[k]);
    wasetreal(wa::work7, nodecolpos(n, Nodecol::y, r), y[k]);
    wasetreal(wa::work7, nodecolpos(n, Nodecol::z, r), z[k]);
    wasetint(wa::work7, nodecolpos(n, Nodecol::merged, r), r);
    wasetint(wa::work7, nodecolpos(n, Nodecol::code, r), 3 * code);
  }
  mrgnodemap();
}

void partlastnums(hxint n) {
  for (const Partrange& r : partranges) setpartint(n, r.last, mesh.*r.count);
}

void gatherreset() {
  codeedits.clear();
  merge::elemlists = Elemlists{};
  merge::mrgviewstore = Mrgviewstore{};
  merge::alltetsmade = false;
}

}  // namespace hx

namespace hx {

Mergedmats workmats() {
  Mergedmats mats;
  const hxint count = std::min({matnums.maxmatno, walen(wa::matheader) / matheaderwords,
                                walen(wa::matparams) / matparamwords});
  if (count <= 0) return mats;
  mats.count = count;
  mats.headers = std::span<const hxint>(wordptr(wabase(wa::matheader)), static_cast<std::size_t>(count * matheaderwords));
  mats.params = std::span<const std::int64_t>(wordptr(wabase(wa::matparams)), static_cast<std::size_t>(count * matparamwords));
  mats.allparams = mats.params;
  mats.owners = matownerlist();
  mats.codes = matcodelist();
  return mats;
}

const Mergedmesh& mrgview() {
  Mrgviewstore& v = merge::mrgviewstore;
  Mergedmesh& m = v.view;
  m = Mergedmesh{};
  const hxint n = mesh.nnode;
  m.nodes.n = n;
  m.nodes.nmerged = parmget(parm::lastnode);
  m.lastnode = parmget(parm::lastnode);
  m.mergetol = tolstate.val;
  m.alltets = merge::alltetsmade;
  if (n > 0 && walen(wa::work7) >= nodecols * n) {
    const std::int64_t* t = wordptr(wabase(wa::work7));
    auto reals = [&](Nodecol c) { return Wordreals{t + nodecolpos(n, c, 1) - 1}; };
    auto ints = [&](Nodecol c) { return std::span<const hxint>(t + nodecolpos(n, c, 1) - 1, static_cast<std::size_t>(n)); };
    m.nodes.x = reals(Nodecol::x);
    m.nodes.y = reals(Nodecol::y);
    m.nodes.z = reals(Nodecol::z);
    // A node that a grid's build gave twice stands for its twin (no deck
    // writes it: it is not active).
    std::int64_t* col = wordptr(wabase(wa::work7)) + nodecolpos(n, Nodecol::merged, 1) - 1;
    for (const auto& [copy, twin] : v.gridtwins)
      if (copy <= n && twin <= n) col[copy - 1] = col[twin - 1];
    m.nodes.mergeds = ints(Nodecol::merged);
    m.nodes.codes = ints(Nodecol::code);
    const hxint firsts = std::min(m.nodes.nmerged, walen(wa::mergedfirst));
    if (firsts > 0)
      m.nodes.firsts = std::span<const hxint>(wordptr(wabase(wa::mergedfirst)), static_cast<std::size_t>(firsts));
  }
  const Meshcounts& c = mesh;
  m.counts = {.brick8recs = scrstate.br8.count, .nbrick8 = c.nbrick8, .nbrick20 = c.nbrick20, .nshell4 = c.nshell4, .nshell8 = c.nshell8,
              .nbeam2 = c.nbeam2, .nbeam3 = c.nbeam3, .nface4rec = c.nface4rec, .nnodecond = c.nnodecond,
              .npoint = c.npoint, .nlinface = c.nlinface, .nquadface = c.nquadface,
              .brick20recs = scrstate.br20.count, .face4recs = scrstate.fc4.count,
              .face8recs = scrstate.fc8.count,
              .nodecondrecs = scrstate.nc.count};
  const hxint parts = recordedparts();
  v.parts.assign(static_cast<std::size_t>(std::max<hxint>(parts, 0)), Mergedpart{});
  for (hxint p = 1; p <= parts; ++p) {
    Mergedpart& r = v.parts[static_cast<std::size_t>(p - 1)];
    r.firstnode = partint(p, Partint::firstnode);
    r.lastnode = partint(p, Partint::lastnode);
    r.firstbrick8 = partint(p, Partint::firstbrick8);
    r.lastbrick8 = partint(p, Partint::lastbrick8);
    r.firstbrick20 = partint(p, Partint::firstbrick20);
    r.lastbrick20 = partint(p, Partint::lastbrick20);
    r.firstshell4 = partint(p, Partint::firstshell4);
    r.lastshell4 = partint(p, Partint::lastshell4);
    r.firstbeam2 = partint(p, Partint::firstbeam2);
    r.lastbeam2 = partint(p, Partint::lastbeam2);
    r.firsttshell = partint(p, Partint::firsttshell);
    r.firstbeam3 = partint(p, Partint::firstbeam3);
    r.lastbeam3 = partint(p, Partint::lastbeam3);
    r.firstshell8 = partint(p, Partint::firstshell8);
    r.lastshell8 = partint(p, Partint::lastshell8);
    r.taskstep = partint(p, Partint::taskstep);
    r.excluded = partexcluded(p);
    r.temperature = partreal(p, Partreal::temp);
    r.hasvelocity = partint(p, Partint::velocity) != -1;
    for (int k = 0; k < 9; ++k) r.velocity[k] = partreal(p, partvelword(k));
  }
  m.parts = v.parts;
  m.mats = workmats();
  m.mats.highest = std::max(m.mats.count, mesh.maxmat);
  if (const hxint all = walen(wa::matheader) / matheaderwords; all > 0)
    m.mats.allheaders = std::span<const hxint>(wordptr(wabase(wa::matheader)), static_cast<std::size_t>(all * matheaderwords));
  const hxint curves = std::min(nlcrv, walen(wa::lcptr) / Mergedcurves::curvewords);
  if (curves > 0) {
    m.curves.count = curves;
    m.curves.headers = std::span<const std::int64_t>(wordptr(wabase(wa::lcptr)),
                                                     static_cast<std::size_t>(curves * Mergedcurves::curvewords));
    if (walen(wa::lcdata) > 0)
      m.curves.points = std::span<const std::int64_t>(wordptr(wabase(wa::lcdata)), static_cast<std::size_t>(walen(wa::lcdata)));
    if (walen(wa::lcreal) > 0)
      m.curves.coefficients =
          std::span<const std::int64_t>(wordptr(wabase(wa::lcreal)), static_cast<std::size_t>(walen(wa::lcreal)));
  }
  m.interfaces = featcounts.sid;
  m.fibrenodes = mesh.nshtosoedge;
  if (const hxint w = walen(wa::ptmass116) / Mergedmesh::masswords * Mergedmesh::masswords; w > 0)
    m.masses = std::span<const std::int64_t>(wordptr(wabase(wa::ptmass116)), static_cast<std::size_t>(w));
  if (const hxint w = walen(wa::ptmass117) / Mergedmesh::masswords * Mergedmesh::masswords; w > 0)
    m.masspoints = std::span<const std::int64_t>(wordptr(wabase(wa::ptmass117)), static_cast<std::size_t>(w));
  auto records = [](hxint array, hxint words) {
    const hxint w = walen(array) / words * words;
    return w > 0 ? std::span<const std::int64_t>(wordptr(wabase(array)), static_cast<std::size_t>(w))
                 : std::span<const std::int64_t>();
  };
  m.springdefs = records(wa::springs58, Mergedmesh::springdefwords);
  m.nbeamsections = std::min(featcounts.bsd, walen(wa::beamxsect) / Mergedmesh::beamsectionwords);
  if (m.nbeamsections > 0)
    m.beamsections = std::span<const std::int64_t>(wordptr(wabase(wa::beamxsect)),
                                                   static_cast<std::size_t>(m.nbeamsections * Mergedmesh::beamsectionwords));
  m.beamsectiondata = records(wa::beamxdata, 1);
  m.spotwelds = records(wa::spotweld, Mergedmesh::spotweldwords);
  m.weldprops = records(wa::spotweldarr, Mergedmesh::weldpropwords);
  if (const hxint w = walen(wa::spotweldptr) / Mergedmesh::weldwords * Mergedmesh::weldwords; w > 0)
    m.welds = std::span<const hxint>(wordptr(wabase(wa::spotweldptr)), static_cast<std::size_t>(w));
  if (const hxint w = walen(wa::spotweldnodes) / Mergedmesh::weldlinkwords * Mergedmesh::weldlinkwords; w > 0)
    m.weldlinks = std::span<const hxint>(wordptr(wabase(wa::spotweldnodes)), static_cast<std::size_t>(w));
  m.beamrules = records(wa::beamintrule, 1);
  m.abqtables = records(wa::abaqmat, 1);
  m.ansytables = records(wa::ansystemp, 1);
  m.matlists = records(wa::shmatang, 1);
  m.nodethicks = records(wa::nodethick, 1);
  m.pernodethick = runflags.shellproj == 1;
  if (const hxint w = walen(wa::rigidelem) / 2 * 2; w > 0)
    m.rigidelems = std::span<const hxint>(wordptr(wabase(wa::rigidelem)), static_cast<std::size_t>(w));
  if (const hxint w = walen(wa::rigidparm); w > 0)
    m.rigiddata = std::span<const hxint>(wordptr(wabase(wa::rigidparm)), static_cast<std::size_t>(w));
  m.abqstepptr = records(wa::abaqstepptr, 1);
  m.abqstepdata = records(wa::abaqstepdata, 1);
  m.abqrequests = records(wa::abaqoutreq, 1);
  m.nastcards = records(wa::lcint, 1);
  m.mpces = records(wa::mpcerec, 1);
  m.totalmasses = records(wa::mattotmass, 4);
  m.tiebreaks = records(wa::tiebreaks, Mergedmesh::tiebreakwords);
  // The constraint list of "mpc" and "rigid" (work array 120).
  m.constraints = records(wa::nodecond, 10);
  // The records of "spbk", "staged" and "gvst" lie after the start word
  // that dynactl keeps (the array's length before each was appended).
  const Dynactl& d = dynactl();
  if (d.spbkmatcount > 0 && d.spbkmatstart >= 0 && d.spbkmatstart + d.spbkmatcount <= walen(wa::abaqstepdata))
    m.springbackparts = std::span<const hxint>(wordptr(wabase(wa::abaqstepdata) + d.spbkmatstart),
                                               static_cast<std::size_t>(d.spbkmatcount));
  if (const hxint w = Mergedmesh::stagewords * (d.stagecount + 1);
      d.stagecount > 0 && d.stagestart >= 0 && d.stagestart + w <= walen(wa::abaqstepdata))
    m.stages = std::span<const std::int64_t>(wordptr(wabase(wa::abaqstepdata) + d.stagestart),
                                             static_cast<std::size_t>(w));
  if (d.gvstnpair > 0 && d.gvstpos >= 1 && d.gvstpos + 2 * d.gvstnpair - 1 <= walen(wa::lcdata)) {
    m.densitymats = std::span<const hxint>(d.gvstmat, static_cast<std::size_t>(std::clamp<hxint>(d.gvstnmat, 0, 13)));
    m.densitypairs = std::span<const std::int64_t>(wordptr(wabase(wa::lcdata) + d.gvstpos - 1),
                                                   static_cast<std::size_t>(2 * d.gvstnpair));
    m.densitygravity = d.gvstacc;
    m.densitydirection = d.gvstdir;
  }
  if (const hxint v = std::min(featcounts.vd, std::min(walen(wa::volint), walen(wa::volreal) / Mergedmesh::volumewords)); v > 0) {
    m.volumekinds = std::span<const hxint>(wordptr(wabase(wa::volint)), static_cast<std::size_t>(v));
    m.volumes = std::span<const std::int64_t>(wordptr(wabase(wa::volreal)), static_cast<std::size_t>(v * Mergedmesh::volumewords));
  }
  if (const hxint w = walen(wa::rigidmerge) / 2 * 2; w > 0)
    m.rigidmerges = std::span<const hxint>(wordptr(wabase(wa::rigidmerge)), static_cast<std::size_t>(w));
  static_assert(Mergedmesh::jointwords == jointwords, "the view's joint records are the joint table's");
  jointpack();
  m.joints = std::span<const hxint>(jointtable.packed.data(), static_cast<std::size_t>(jointwords * jointtable.njoints));
  v.jointpenalties.resize(static_cast<std::size_t>(jointtable.njoints));
  for (std::size_t j = 0; j < v.jointpenalties.size(); ++j)
    v.jointpenalties[j] = std::bit_cast<std::int64_t>(jointtable.penalty[2 * j]);
  m.jointpenalties = v.jointpenalties;
  if (const hxint w = walen(wa::slavemaster); w > 0)
    m.shelltosolid = std::span<const hxint>(wordptr(wabase(wa::slavemaster)), static_cast<std::size_t>(w));
  m.shellrules = records(wa::shellintrule, 1);
  m.springelems = records(wa::springs59, Mergedmesh::springelemwords);
  m.springs = records(wa::springdamp, Mergedmesh::springwords);
  if (const hxint defs = std::min(m.interfaces, walen(wa::slideif26) / Mergedmesh::interfacewords); defs > 0)
    m.interfacedefs = std::span<const std::int64_t>(wordptr(wabase(wa::slideif26)),
                                                    static_cast<std::size_t>(defs * Mergedmesh::interfacewords));
  if (walen(wa::slideif42) > 0)
    m.interfaceparts = std::span<const std::int64_t>(wordptr(wabase(wa::slideif42)), static_cast<std::size_t>(walen(wa::slideif42)));
  if (const hxint pts = walen(wa::deton) / Mergedmesh::pointwords; pts > 0)
    m.points = std::span<const std::int64_t>(wordptr(wabase(wa::deton)), static_cast<std::size_t>(pts * Mergedmesh::pointwords));
  m.nsections = std::min(runflags.maxxsect, walen(wa::xsectforce) / 2);
  if (m.nsections > 0)
    m.sections = std::span<const hxint>(wordptr(wabase(wa::xsectforce)), static_cast<std::size_t>(2 * m.nsections));
  m.nsystems = std::min(featcounts.lsys, walen(wa::lcsystems) / Mergedmesh::syswords);
  if (m.nsystems > 0)
    m.systems = std::span<const std::int64_t>(wordptr(wabase(wa::lcsystems)),
                                              static_cast<std::size_t>(m.nsystems * Mergedmesh::syswords));
  m.tempprofiles = runflags.tepro != 0;
  m.temperatures = runflags.tempgiven != 0 || repopts.tempgiven != 0;
  m.velocities = runflags.velgiven != 0 || repopts.velgiven != 0;
  for (int k = 0; k < 3; ++k) m.ctlvelocity[k] = partvel.value[k];
  m.brickorient = scrstate.br8orient;
  // A node stands for its merged number, and keeps the coordinates its
  // bricks were measured on, unless a later node is its merged number's
  // first or the merge phase moved it.
  // The words of bits on the work threads, a span of words each, then the
  // moved nodes taken out.
  const hxint words = (n + 63) / 64;
  v.standing.assign(static_cast<std::size_t>(words), 0);
  spanchunks(words, 1024, n >= 32768 ? workthreads() : 1, [&](hxint from, hxint to) {
    for (hxint w = from; w < to; ++w) {
      std::uint64_t b = 0;
      for (hxint i = 64 * w + 1, last = std::min(n, 64 * w + 64); i <= last; ++i)
        if (m.nodes.first(m.nodes.merged(i)) == i) b |= std::uint64_t{1} << ((i - 1) % 64);
      v.standing[static_cast<std::size_t>(w)] = b;
    }
  });
  auto unmoved = [&](hxint i) {
    if (i >= 1 && i <= n) v.standing[static_cast<std::size_t>((i - 1) / 64)] &= ~(std::uint64_t{1} << ((i - 1) % 64));
  };
  for (const hxint i : tolstate.moved) unmoved(i);
  for (hxint r = 1; r <= walen(wa::mergemoved) / movedwords; ++r) unmoved(waint(wa::mergemoved, movedpos(r, Moved::row)));
  m.standing = v.standing;
  static_assert(Mergedexcl::words == exclwords, "the view's excluded-part records are the work array's");
  m.excl.count = std::min(exclparts.count, walen(wa::exclparts) / exclwords);
  if (m.excl.count > 0) {
    m.excl.records = std::span<const hxint>(wordptr(wabase(wa::exclparts)), static_cast<std::size_t>(m.excl.count * exclwords));
    if (walen(wa::exclnodemap) > 0)
      m.excl.lists = std::span<const hxint>(wordptr(wabase(wa::exclnodemap)), static_cast<std::size_t>(walen(wa::exclnodemap)));
  }
  // The identifiers of a dynain file read (work array readmesh): the counts
  // of the nodes before its part, of its nodes, shells and solids, then the
  // node identifiers by node index, the shells' and the solids'.
  if (const hxint len = walen(wa::readmesh); len >= 4) {
    const std::int64_t* d = wordptr(wabase(wa::readmesh));
    const hxint nodes = d[0] + d[1], shells = d[2], solids = d[3];
    if (nodes >= 0 && shells >= 0 && solids >= 0 && 4 + nodes + shells + solids <= len) {
      m.dynain.nodes = std::span<const hxint>(d + 4, static_cast<std::size_t>(nodes));
      m.dynain.shells = std::span<const hxint>(d + 4 + nodes, static_cast<std::size_t>(shells));
      m.dynain.solids = std::span<const hxint>(d + 4 + nodes + shells, static_cast<std::size_t>(solids));
    }
  }
  failview(m.fail);
  m.elemkind = elemorder.kind;
  m.dyna = &dynactl();
  m.waymoves = arraydir.moves;
  flowview(m.flow);
  deckview(m);
  return m;
}

}  // namespace hx
