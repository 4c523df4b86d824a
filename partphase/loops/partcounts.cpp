// The present part's counts and the check of the recorded commands: see
// partcounts.h.
#include "partphase/loops/partcounts.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "core/textfmt.h"
#include "graphics/view/partwalk.h"
#include "input/message.h"
#include "input/picstate.h"
#include "part/delflags.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"

namespace hx {

namespace {

// The full indices strictly between reduced indices r and r + 1.
hxint between(int d, hxint r) { return std::max<hxint>(redfull(d, r + 1) - redfull(d, r) - 1, 0); }

// The lists the command check examines, in its order.
constexpr Plist checked[] = {Plist::nodepos, Plist::relax,  Plist::spacing, Plist::dists,
                             Plist::bb,      Plist::trbb,   Plist::curves,  Plist::spp};

// Counts of zero or less print nothing, so callers can pass a counter without testing it first.
void line(std::string_view label, hxint n) {
  if (n > 0) putmsgtext("  " + fmti(n, 10) + std::string(label));
}

}  // namespace

// Elements are counted from the block records and nodes from the index space, each after asking
// the deletion flags whether the piece is still there. The two passes share no totals.
void partinfo(hxint partno) {
  hxint shells = 0, bricks = 0, v = 0;
  for ([[maybe_unused]] const Precitem b : precwalk(Plist::blocks)) {
    const hxint i1 = pb(Regionw::i1), j1 = pb(Regionw::j1), k1 = pb(Regionw::k1);
    const hxint i2 = pb(Regionw::i2), j2 = pb(Regionw::j2), k2 = pb(Regionw::k2);
    int d = 0;
    // Equal reduced indices in a direction make the block a shell normal to it, and the first such
    // direction wins. With none equal, d stays 0 and the block is solid.
    if (i1 == i2) d = 1;
    else if (j1 == j2) d = 2;
    else if (k1 == k2) d = 3;
    // This test takes the reduced indices read above, so it must come before curregfull(). Only
    // the entity at the low corner is asked about.
    const bool present = d == 0 ? bfgetcell(i1, j1, k1) : bfgetface(d, i1, j1, k1, v);
    if (!present) continue;
    (void)curregfull();
    // The region is read again because it now holds full indices, whose differences are element
    // counts: full 1 to 5 gives 4 elements.
    const hxint di = pb(Regionw::i2) - pb(Regionw::i1), dj = pb(Regionw::j2) - pb(Regionw::j1);
    const hxint dk = pb(Regionw::k2) - pb(Regionw::k1);
    switch (d) {
      case 1: shells += dk * dj; break;
      case 2: shells += dk * di; break;
      case 3: shells += dj * di; break;
      default: bricks += di * dj * dk; break;
    }
  }
  // Vertices, open edges, open faces and open cells do not overlap, so a shared node is counted
  // once. Two partitions per direction at full 1 and 4, nothing deleted, give 8 + 12*2 + 6*4 + 8 =
  // 64 = 4^3 nodes.
  hxint nodes = 0;
  const hxint ni = idxtab.nred[0], nj = idxtab.nred[1], nk = idxtab.nred[2];
  for (hxint k = 1; k <= nk; ++k)
    for (hxint j = 1; j <= nj; ++j)
      for (hxint i = 1; i <= ni; ++i) {
        // At the last partition the interval has no upper end; the i < ni, j < nj and k < nk
        // guards below keep that value out of the sum.
        const hxint bi = between(0, i), bj = between(1, j), bk = between(2, k);
        if (bfgetnode(i, j, k, v)) nodes += 1;
        if (i < ni && bfgetedge(1, i, j, k, v)) nodes += bi;
        if (j < nj && bfgetedge(2, i, j, k, v)) nodes += bj;
        if (k < nk && bfgetedge(3, i, j, k, v)) nodes += bk;
        if (j < nj && k < nk && bfgetface(1, i, j, k, v)) nodes += bk * bj;
        if (i < ni && k < nk && bfgetface(2, i, j, k, v)) nodes += bk * bi;
        if (i < ni && j < nj && bfgetface(3, i, j, k, v)) nodes += bi * bj;
        if (i < ni && j < nj && k < nk && bfgetcell(i, j, k)) nodes += bi * bj * bk;
      }
  putmsgtext(" The present part is" + fmti(partno, 5) + " and it contains");
  if (nodes > 0) putmsgtext("   " + fmti(nodes, 9) + " nodes");
  if (shells > 0) putmsgtext("   " + fmti(shells, 9) + " shell elements");
  if (bricks > 0) putmsgtext("   " + fmti(bricks, 9) + " brick elements");
}

void badcmds() {
  // Every recorded command, also those a picture or a measure applied.
  const hxint keep = partrecords.previewseq;
  setpreviewseq(0);
  // The regions are copied out first because the inner walk loads its own records into the same
  // buffer.
  std::vector<std::array<hxint, 6>> measured;
  for ([[maybe_unused]] const Precitem r : precwalk(Plist::measure)) {
    std::array<hxint, 6> b{};
    pbregion(b.data());
    measured.push_back(b);
  }
  hxint reported = 0;
  for (const auto& m : measured)
    for (const Plist k : checked)
      for (const Precitem r : precwalk(k)) {
        hxint b[6];
        pbregion(b);
        // Strict comparisons make touching regions meet: a measure over i 1 to 3 meets a record
        // over 3 to 5, but not one over 4 to 5.
        if (m[3] < b[0] || m[0] > b[3] || m[4] < b[1] || m[1] > b[4] || m[5] < b[2] ||
            m[2] > b[5])
          continue;
        if (bfregionok(b[0], b[1], b[2], b[3], b[4], b[5])) continue;
        // The heading appears once, before the first hit. Without any measure record the count
        // stays 0 and the closing message is printed.
        if (++reported == 1) putmsgtext(" COMMANDS WITH DELETED REGIONS");
        putmsgtext("  command sequence number -" + fmti(r.number, 6));
      }
  if (reported == 0) putmsgtext(" NO BAD COMMANDS");
  // Restores the preview position set to 0 above; an early return added before this would leave it
  // changed.
  setpreviewseq(keep);
}

void modelsum() {
  // Takes exactly 80 characters, without looking for a terminator.
  putmsgtext(std::string_view(titles.picture, 80));
  hxint shown = 0;
  const auto count = [&](std::string_view label, hxint n) {
    line(label, n);
    if (n > 0) ++shown;
  };
  count(" parts", parmget(parm::nparts));
  count(" nodes after merging", parmget(parm::lastnode));
  count(" linear beams", mesh.nbeam2);
  count(" linear shells", mesh.nshell4);
  count(" linear solids", mesh.nbrick8);
  // The order changes only the labels; both cases read the same two counters.
  const bool tri = elemorder.kind == 3;
  count(tri ? " triquadratic shells" : " quadratic shells", mesh.nshell8);
  count(tri ? " triquadratic solids" : " quadratic solids", mesh.nbrick20);
  // Springs, dampers, point masses and joints: their tables are filled by
  // build steps not made yet, so none is counted.
  if (shown == 0) putmsgtext(" warning - there are no components to this model");
}

}  // namespace hx
