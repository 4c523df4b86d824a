// The task-block list and the task-block pass: see taskblocks.h.
#include "partphase/taskblocks/taskblocks.h"

#include <algorithm>
#include <string>

#include "core/codetable.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/xfstack.h"
#include "partphase/build/buildstate.h"
#include "partphase/build/enddriver.h"

namespace hx {

namespace {

// Cuts the current part into boxes of its reduced index space and runs the pass that orients,
// joins, fills, writes and renumbers them. Supblk seeds enter the list first, then index blocks
// grown until nothing free adjoins them, each box tested against the deletion flags and the list
// so far. The sign of i1 carries the orientation from tbinvert to tblocal, and a zero there marks
// a block for tbcompact to remove. taskblk fixes the order of the steps, since each reads what
// earlier ones left in the list or the maps.
hxint mag(hxint v) { return v < 0 ? -v : v; }

// Overlap of the tested box a with a listed box b in direction d.
bool overlapdir(const hxint a[6], const hxint b[6], int d) {
  const hxint lo = std::max(a[d], b[d]), hi = std::min(a[d + 3], b[d + 3]);
  if (hi < lo) return false;
  // A single shared plane counts only when the tested box is flat there: 3..5 against 5..8 is
  // free, 5..5 against 5..8 is taken.
  if (hi == lo) return a[d] == a[d + 3];
  return true;
}

// The Jacobian sign at the centre of the cell of corners c (the order of
// the orientation test): the determinant of the three mean edge vectors.
double centrejacobian(const double x[8], const double y[8], const double z[8]) {
  // d/dr: corners 2, 3, 7, 6 less 1, 4, 8, 5; d/ds: 4, 3, 7, 8 less 1, 2, 6, 5;
  // d/dt: 5, 6, 7, 8 less 1, 2, 3, 4 (0-based below).
  static constexpr int rp[4] = {1, 2, 6, 5}, rm[4] = {0, 3, 7, 4};
  static constexpr int sp[4] = {3, 2, 6, 7}, sm[4] = {0, 1, 5, 4};
  static constexpr int tp[4] = {4, 5, 6, 7}, tm[4] = {0, 1, 2, 3};
  double a[3] = {}, b[3] = {}, c[3] = {};
  for (int q = 0; q < 4; ++q) {
    a[0] += x[rp[q]] - x[rm[q]];
    a[1] += y[rp[q]] - y[rm[q]];
    a[2] += z[rp[q]] - z[rm[q]];
    b[0] += x[sp[q]] - x[sm[q]];
    b[1] += y[sp[q]] - y[sm[q]];
    b[2] += z[sp[q]] - z[sm[q]];
    c[0] += x[tp[q]] - x[tm[q]];
    c[1] += y[tp[q]] - y[tm[q]];
    c[2] += z[tp[q]] - z[tm[q]];
  }
  // The edge sums are left undivided by four, which scales the determinant but keeps its sign, all
  // that tbinvert uses.
  return a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
         a[2] * (b[0] * c[1] - b[1] * c[0]);
}

}  // namespace

void tbbox(const Tblist& tb, hxint t, hxint box[6]) {
  const auto q = static_cast<std::size_t>(t - 1);
  box[0] = mag(tb.i1[q]);
  box[1] = tb.j1[q];
  box[2] = tb.k1[q];
  box[3] = tb.i2[q];
  box[4] = tb.j2[q];
  box[5] = tb.k2[q];
}

void tblocal(const Tblist& tb, hxint t, const hxint f[6], const hxint lo[3], const hxint hi[3],
             hxint out[6]) {
  out[0] = lo[0] - f[0] + 1;
  out[1] = hi[0] - f[0] + 1;
  if (tbinverted(tb, t)) {
    // Counting down from the upper bound swaps the ends, so hi gives the first index: with f[4] =
    // 9, the piece 3..5 becomes 5..7.
    out[2] = f[4] - hi[1] + 1;
    out[3] = f[4] - lo[1] + 1;
  } else {
    out[2] = lo[1] - f[1] + 1;
    out[3] = hi[1] - f[1] + 1;
  }
  out[4] = lo[2] - f[2] + 1;
  out[5] = hi[2] - f[2] + 1;
}

void Tblist::append(const hxint box[6]) {
  // The narrowing relies on taskblk having turned away parts with more than 32767 nodes in a
  // direction.
  i1.push_back(static_cast<std::int16_t>(box[0]));
  j1.push_back(static_cast<std::int16_t>(box[1]));
  k1.push_back(static_cast<std::int16_t>(box[2]));
  i2.push_back(static_cast<std::int16_t>(box[3]));
  j2.push_back(static_cast<std::int16_t>(box[4]));
  k2.push_back(static_cast<std::int16_t>(box[5]));
  // Keeps triples parallel to the boxes, as tbcompact moves both by the same index.
  triples.push_back({0, 0, 0});
  ++n;
}

void Tbmaps::need(int m, hxint n) {
  auto& v = mat[m];
  // Allocates once only, so a later block of the same kind keeps the values earlier blocks stored.
  if (v.empty()) v.assign(static_cast<std::size_t>(n), 0);
}

void tbfull(const Tblist& tb, hxint t, hxint full[6]) {
  hxint box[6];
  tbbox(tb, t, box);
  for (int d = 0; d < 3; ++d) {
    full[d] = mag(idxtab.red[d][box[d] - 1]);
    full[d + 3] = mag(idxtab.red[d][box[d + 3] - 1]);
  }
}

hxint boxdim(const hxint box[6]) {
  hxint d = 0;
  // Each direction adds 0 or 1, so extents 4, 0, 7 give 2; a box with its corners reversed would
  // subtract instead.
  for (int q = 0; q < 3; ++q) d += std::min<hxint>(box[q + 3] - box[q], 1);
  return d;
}

bool tbused(const hxint box[6], const Tblist& tb) {
  if (!bfregionok(box[0], box[1], box[2], box[3], box[4], box[5])) return true;
  for (hxint t = 1; t <= tb.n; ++t) {
    hxint b[6];
    tbbox(tb, t, b);
    if (b[0] == 0) continue;
    if (overlapdir(box, b, 0) && overlapdir(box, b, 1) && overlapdir(box, b, 2)) return true;
  }
  return false;
}

bool tbaddfree(const hxint box[6], Tblist& tb) {
  if (tbused(box, tb)) return false;
  tb.append(box);
  return true;
}

void tbgrow(hxint box[6], const Tblist& tb) {
  const hxint nr[3] = {idxtab.nred[0], idxtab.nred[1], idxtab.nred[2]};
  for (bool grew = true; grew;) {
    grew = false;
    for (int d = 0; d < 3; ++d) {
      // Below, then above, in direction d.
      if (box[d] > 1) {
        // The slab spans the box as grown so far in the other two directions, so a step in i
        // widens the slabs tried next in j and k. A box at 3..5 tries 2..3 below.
        hxint slab[6] = {box[0], box[1], box[2], box[3], box[4], box[5]};
        slab[d] = box[d] - 1;
        slab[d + 3] = box[d];
        if (!tbused(slab, tb)) {
          --box[d];
          grew = true;
        }
      }
      if (box[d + 3] < nr[d]) {
        hxint slab[6] = {box[0], box[1], box[2], box[3], box[4], box[5]};
        slab[d] = box[d + 3];
        slab[d + 3] = box[d + 3] + 1;
        if (!tbused(slab, tb)) {
          ++box[d + 3];
          grew = true;
        }
      }
    }
  }
}

void tbbuild(Tblist& tb) {
  const hxint keep = partrecords.previewseq;
  setpreviewseq(0);
  for ([[maybe_unused]] const Precitem r : precwalk(Plist::supblk)) {
    hxint box[6];
    pbregion(box);
    // Seeds are listed as given, without growth, and an earlier seed wins over a later one that
    // overlaps it.
    if (tbaddfree(box, tb)) continue;
    std::string t = " warning - bad superblock seed: ";
    for (const hxint v : box) t += fmti(v, 4);
    putmsgtext(t);
    putmsgtext("         - part of block already used (or deleted)");
  }
  for ([[maybe_unused]] const Precitem r : precwalk(Plist::blocks)) {
    hxint box[6];
    pbregion(box);
    if (tbused(box, tb)) continue;
    // Growth comes before listing, so later index blocks already swallowed by this box fail the
    // used test and are skipped.
    tbgrow(box, tb);
    tb.append(box);
  }
  setpreviewseq(keep);
}

void tbinvert(const Nodegrid& g, Tblist& tb) {
  const hxint s = idxtab.nodestep;
  const double h = xfstack.handed;
  for (hxint t = 1; t <= tb.n; ++t) {
    hxint f[6];
    tbfull(tb, t, f);
    // Only boxes that extend in all three directions have cells to vote; faces and edges keep a
    // positive i1.
    if (!(f[3] > f[0] && f[4] > f[1] && f[5] > f[2])) continue;
    hxint pos = 0, neg = 0;
    for (hxint k = f[2]; k < f[5]; k += s)
      for (hxint j = f[1]; j < f[4]; j += s)
        for (hxint i = f[0]; i < f[3]; i += s) {
          const hxint c[8] = {g.at(i, j, k),         g.at(i + s, j, k),
                              g.at(i + s, j + s, k), g.at(i, j + s, k),
                              g.at(i, j, k + s),     g.at(i + s, j, k + s),
                              g.at(i + s, j + s, k + s), g.at(i, j + s, k + s)};
          const hxint w0 = g.code(c[0]);
          if (w0 < -14 || w0 > -4) continue;
          bool placed = true;
          for (int q = 1; q < 8; ++q) placed = placed && g.code(c[q]) <= -4;
          if (!placed) continue;
          double x[8], y[8], z[8];
          for (int q = 0; q < 8; ++q) {
            x[q] = g.get(0, c[q]);
            y[q] = g.get(1, c[q]);
            z[q] = g.get(2, c[q]);
          }
          // A degenerate cell with a zero determinant votes as positive.
          if (centrejacobian(x, y, z) >= 0.0) ++pos;
          else ++neg;
        }
    // With h >= 0 a tie of 4 to 4 inverts, but a block without votes does not; with h < 0 the tie
    // stays and the block without votes inverts.
    const bool invert = (neg >= pos && neg > 0 && h >= 0.0) || ((pos > neg || pos + neg == 0) && h < 0.0);
    if (invert) tb.i1[static_cast<std::size_t>(t - 1)] = static_cast<std::int16_t>(-tb.i1[static_cast<std::size_t>(t - 1)]);
  }
}

void tbcompact(Tblist& tb, hxint B) {
  // Maps old numbers to new, 0 meaning dropped: if the second of three blocks goes, entries 1 to 3
  // hold 1, 0, 2.
  std::vector<hxint> renum(static_cast<std::size_t>(tb.n) + 1, 0);
  hxint m = 0;
  for (hxint t = 1; t <= tb.n; ++t) {
    const auto q = static_cast<std::size_t>(t - 1);
    if (tb.i1[q] == 0) continue;
    // The target never lies beyond the source, so moving entries forward in place overwrites
    // nothing still to be read.
    const auto to = static_cast<std::size_t>(m);
    tb.i1[to] = tb.i1[q];
    tb.j1[to] = tb.j1[q];
    tb.k1[to] = tb.k1[q];
    tb.i2[to] = tb.i2[q];
    tb.j2[to] = tb.j2[q];
    tb.k2[to] = tb.k2[q];
    tb.triples[to] = tb.triples[q];
    renum[static_cast<std::size_t>(t)] = ++m;
  }
  for (auto* v : {&tb.i1, &tb.j1, &tb.k1, &tb.i2, &tb.j2, &tb.k2}) v->resize(static_cast<std::size_t>(m));
  tb.triples.resize(static_cast<std::size_t>(m));
  // The interfaces follow their blocks; one that names a dropped block goes.
  std::vector<std::array<hxint, 14>> kept;
  for (auto rec : tb.interfaces) {
    // Records hold global numbers, so B comes off for the lookup and goes back on after. With B =
    // 10 and block 2 dropped, the pair 11, 13 becomes 11, 12.
    const hxint a = renum[static_cast<std::size_t>(rec[6] - B)], b = renum[static_cast<std::size_t>(rec[13] - B)];
    if (a == 0 || b == 0) continue;
    rec[6] = a + B;
    rec[13] = b + B;
    kept.push_back(rec);
  }
  tb.interfaces = std::move(kept);
  tb.n = m;
}

Tblist taskblk(const Nodegrid& g) {
  Tblist tb;
  // Taken before the total grows below, so every step of the pass numbers block t as t + B.
  const hxint B = blockcount;
  // The local indices of the records are 16-bit fields.
  if (g.ni > 32767 || g.nj > 32767 || g.nk > 32767) {
    putmsgtext(" error - part" + fmti(genstate.partno, 6) +
               " has a direction of more than 32767 nodes: no task blocks are made of it");
    return tb;
  }
  const bool autodyn = codehas(genstate.code, Cap::trbbtasks);
  tbbuild(tb);
  // Must precede tbinterfaces, whose local j ranges depend on the sign set here.
  tbinvert(g, tb);
  tbinterfaces(tb, B);
  Tbmaps maps;
  tbcellvalues(g, tb, maps);
  // Needs the materials from tbcellvalues, which decide the side or rows to mark.
  if (autodyn) tbtrbbmarks(g, maps);
  tboutput(g, tb, maps);
  // Runs after tboutput, which zeroes i1 of dropped blocks, and before tbtransitions, whose blocks
  // have no box for this loop to read. The records written afterwards then carry final numbers.
  tbcompact(tb, B);
  if (autodyn) tbtransitions(g, tb, maps);
  tbintfwrite(tb);
  tbbbattach(tb, B);
  tbnamregs(tb, B);
  tbflownames(tb, B);
  partphase::blockcount += tb.n;
  return tb;
}

// Interface identifiers are incremented before use, so the next one given after this is 1.
void tbrunreset() { partphase::tbrun = Tbrun{}; }

}  // namespace hx
