// The records that name pieces of task blocks for the multi-block writers,
// all face records of kind -34 in a block's own local indices: the faces of
// the block-boundary interfaces ("bb") attached to every block that holds
// them whole (else a named region NO_ATTACH<n> in their place), the named
// regions ("namreg", "cfxbc", "flowint"), and the outflow and inflow
// regions of the boundary conditions, split over the blocks they meet,
// with the side codes of the flow-boundary names. Only the blocks with a box
// take them, not the transition blocks of AUTODYN.
#include <algorithm>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "part/meshcounts.h"
#include "part/notbuilt.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/taskblocks/taskblocks.h"

namespace hx {

namespace {

constexpr char escchar = 27;

hxint mag(hxint v) { return v < 0 ? -v : v; }

// The local ranges in block t of the reduced piece lo..hi.
void localpiece(const Tblist& tb, hxint t, const hxint lo[3], const hxint hi[3], hxint out[6]) {
  hxint f[6];
  tbfull(tb, t, f);
  hxint a[3], b[3];
  for (int d = 0; d < 3; ++d) {
    a[d] = mag(idxtab.red[d][lo[d] - 1]);
    b[d] = mag(idxtab.red[d][hi[d] - 1]);
  }
  tblocal(tb, t, f, a, b, out);
}

// One record of kind -34: word 1, the block, the eight name words.
void put34(hxint word1, hxint block, const hxint name[8], const hxint r[6]) {
  hxint rec[17] = {};
  rec[0] = word1;
  rec[1] = block;
  rec[2] = name[0];
  rec[3] = name[1];
  rec[4] = -34;
  for (int q = 0; q < 6; ++q) rec[5 + q] = r[q];
  for (int q = 0; q < 6; ++q) rec[11 + q] = name[2 + q];
  meshadd(&Meshcounts::nface4rec);
  ++partphase::tbrun.rec34;
  scrfc4put(rec);
}

}  // namespace

void tbnamface(const Tblist& tb, hxint B, std::vector<char> name, const hxint region[6]) {
  const hxint d = boxdim(region);
  if (d < 2) return;
  const bool flow = name.size() >= 3 && name[0] == escchar && name[2] >= 1 && name[2] <= 3;
  const char keep = flow ? name[2] : 0;
  for (hxint t = 1; t <= tb.boxed(); ++t) {
    hxint b[6];
    tbbox(tb, t, b);
    hxint lo[3], hi[3];
    bool meet = true;
    hxint dim = 0;
    for (int q = 0; q < 3; ++q) {
      lo[q] = std::max(region[q], b[q]);
      hi[q] = std::min(region[q + 3], b[q + 3]);
      meet = meet && lo[q] <= hi[q];
      dim += std::min<hxint>(hi[q] - lo[q], 1);
    }
    if (!meet || dim != d) continue;
    hxint r[6];
    localpiece(tb, t, lo, hi, r);
    int L = 0;
    if (flow) {
      bool lower = false, upper = false;
      for (int q = 0; q < 3; ++q) {
        lower = lower || (lo[q] == hi[q] && lo[q] == b[q]);
        upper = upper || (lo[q] == hi[q] && hi[q] == b[q + 3]);
      }
      if (keep == 1) {
        if (lower) continue;
        L = 1;
      } else if (keep == 2) {
        if (upper) continue;
        L = 2;
      } else {
        L = lower ? 2 : (upper ? 1 : 3);
      }
      // An inverted block's single j plane has its sides the other way.
      if (tbinverted(tb, t) && lo[1] == hi[1] && (L == 1 || L == 2)) L = 3 - L;
    }
    auto write = [&](int side) {
      if (side != 0) name[2] = static_cast<char>(side);
      hxint words[8] = {};
      packtext(name.data(), static_cast<hxint>(name.size()), words, 8);
      put34(0, t + B, words, r);
    };
    if (L == 3) {
      write(1);
      write(2);
    } else {
      write(L);
    }
    if (flow) name[2] = keep;
  }
}

void tbbbattach(const Tblist& tb, hxint B) {
  const hxint keep = partrecords.previewseq;
  setpreviewseq(0);
  for ([[maybe_unused]] const Precitem r : precwalk(Plist::bb)) {
    hxint reg[6];
    pbregion(reg);
    if (boxdim(reg) != 2) continue;
    const hxint iface = pb(Bbw::iface);
    bool held = false;
    for (hxint t = 1; t <= tb.boxed(); ++t) {
      hxint b[6];
      tbbox(tb, t, b);
      if (!(b[0] <= reg[0] && reg[3] <= b[3] && b[1] <= reg[1] && reg[4] <= b[4] && b[2] <= reg[2] &&
            reg[5] <= b[5]))
        continue;
      held = true;
      hxint loc[6];
      const hxint lo[3] = {reg[0], reg[1], reg[2]}, hi[3] = {reg[3], reg[4], reg[5]};
      localpiece(tb, t, lo, hi, loc);
      const hxint none[8] = {};
      put34(-iface, t + B, none, loc);
    }
    if (held) continue;
    std::string name = "NO_ATTACH" + fmti(iface, 7);
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    putmsgtext(" warning - interface region broken across sub-grids");
    std::string t = " warning   ignoring interface for ";
    for (const int q : {0, 3, 1, 4, 2, 5}) t += " " + fmti(reg[q], 3);
    putmsgtext(t);
    putmsgtext("           creating named region " + name + " instead");
    tbnamface(tb, B, std::vector<char>(name.begin(), name.end()), reg);
  }
  setpreviewseq(keep);
}

void tbnamregs(const Tblist& tb, hxint B) {
  const hxint keep = partrecords.previewseq;
  setpreviewseq(0);
  for (const Precitem r : precwalk(Plist::namregs)) {
    precmark(r.number);
    hxint reg[6];
    pbregion(reg);
    hxint words[4];
    for (hxint q = 0; q < 4; ++q) words[q] = pb(Namregw::name + q);
    char text[33] = {};
    hxint len = 32;
    unpacktext(words, 4, text, len);
    tbnamface(tb, B, std::vector<char>(text, text + len), reg);
  }
  setpreviewseq(keep);
}

void tbflownames(const Tblist& tb, hxint B) {
  const hxint keep = partrecords.previewseq;
  setpreviewseq(0);
  for ([[maybe_unused]] const Precitem r : precwalk(Plist::bcs)) {
    const hxint kind = pb(Bcw::kind);
    if (kind != bckind::outflow && kind != bckind::inflow) continue;
    hxint reg[6];
    pbregion(reg);
    tbnamface(tb, B, {escchar, kind == bckind::outflow ? 'O' : 'I'}, reg);
  }
  setpreviewseq(keep);
}

}  // namespace hx
