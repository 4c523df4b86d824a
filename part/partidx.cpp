// Part index lists and reduced indices: see partidx.h.
#include "part/partidx.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/precstore.h"

namespace hx {

// Turns the partition lists of a part into full node indices and answers questions between reduced
// and full index for the rest of the build. A new list passes through partcheck, which validates
// it and turns lengths into positions, then partnorm, which renumbers it from 1. Entry signs carry
// meaning: a negative one is a face partition, so rebuildidx has to derive the index blocks and
// save the signed lists before idxmagnitudes drops the signs. The lookups then work on the shared
// idxtab, and idxfromsigned repeats the build from the saved copy.
Elemorder part::elemorder;

void elemorderstart() {
  Elemorder& e = part::elemorder;
  // For kinds 2 and 4 the pending pair doubles as storage for the pair of the part before, which
  // elemorderafter brings back. With order 2, kind 1 in force and kind 2 pending, the part is
  // built with order 1, kind 2, and the pending pair becomes order 2, kind 1.
  if (e.pendkind == 2 || e.pendkind == 4) {
    const hxint kind = e.kind;
    e.pendorder = e.order;
    e.order = 1;
    e.kind = e.pendkind;
    e.pendkind = kind;
  } else {
    e.order = e.pendorder;
    e.kind = e.pendkind;
  }
}

void elemorderafter() {
  Elemorder& e = part::elemorder;
  if (e.kind == 2 || e.kind == 4) {
    e.kind = e.pendkind;
    e.order = e.pendorder;
  }
}

void setpendingorder(hxint order) { part::elemorder.pendorder = order; }
void setpendingkind(hxint kind) { part::elemorder.pendkind = kind; }
void setelemkind(hxint kind) { part::elemorder.kind = kind; }

// Index 1 is the fixed point, so intervals stretch and the origin stays: with a = 3, 4 becomes 10
// and -4 becomes -10. Null entries stay 0. Only red is scaled, not the signed copy in saved.
void idxscale(hxint a) {
  for (int d = 0; d < 3; ++d) {
    for (hxint r = 0; r < part::idxtab.nred[d]; ++r) {
      hxint& f = part::idxtab.red[d][r];
      if (f > 0) f = a * (f - 1) + 1;
      else if (f < 0) f = a * (f + 1) - 1;
    }
  }
}

namespace {

hxint mag(hxint v) { return v < 0 ? -v : v; }

// red(d, r) with r outside 1..300 read as 0.
hxint redat(int d, hxint r) {
  return r >= 1 && r <= maxpartitions ? part::idxtab.red[d][r - 1] : 0;
}

// Reads a ";" or ":" found at the next token as a word; true when one was there.
// status 0, 1 when the command is abandoned.
bool taketerm(std::string_view prompt, hxint& status) {
  Status st = Status::ok;
  const bool term = peekterm(prompt, st);
  status = st == Status::ok ? 0 : 1;
  if (!term) return false;
  char w[8];
  if (readword(prompt, w) == Status::ok) return true;
  status = 1;
  return false;
}

// Gives 1 or 0, not a position. The scan can stop at the first larger magnitude because partcheck
// requires magnitudes to rise; null entries are stepped over.
hxint fullindex(int d, hxint f) {
  // f equal to a partition's full index, scanning upward.
  for (hxint r = 1; r <= part::idxtab.nred[d]; ++r) {
    const hxint v = mag(redat(d, r));
    if (v == 0) continue;
    if (v == f) return 1;
    if (v > f) return 0;
  }
  return 0;
}

hxint firstatleast(int d, hxint f, hxint dflt) {
  for (hxint r = 1; r <= part::idxtab.nred[d]; ++r)
    if (redat(d, r) != 0 && mag(redat(d, r)) >= f) return r;
  return dflt;
}

// The reduced index that starts the interval holding f, half open at the top, so the last
// partition needs its own test. A null entry is bridged by its neighbour, which works because
// partnorm leaves no two zeros together: in 1 5 0 7 11, f = 6 lies between 5 and 7 and gives 2.
hxint intervalof(int d, hxint f, hxint dflt) {
  const hxint n = part::idxtab.nred[d];
  if (n >= 1 && f == mag(redat(d, n))) return n;
  for (hxint r = 1; r < n; ++r) {
    const hxint lo = redat(d, r) != 0 ? mag(redat(d, r)) : mag(redat(d, r - 1));
    const hxint hi = redat(d, r + 1) != 0 ? mag(redat(d, r + 1)) : mag(redat(d, r + 2));
    if (lo <= f && f < hi) return r;
  }
  return dflt;
}

// Mode 0 rounds down to a partition, any other mode rounds up; an f lying on a partition gives
// that partition either way. In 1 5 0 7 11, f = 6 gives 2 in mode 0 and 4 otherwise, never the
// null entry 3.
hxint roundof(hxint mode, int d, hxint f, hxint dflt) {
  const hxint n = part::idxtab.nred[d];
  if (n >= 1 && f == mag(redat(d, n))) return n;
  // The rounding-up test needs flo < f, which the first partition itself could not meet.
  if (f == 1) return 1;
  for (hxint r = 1; r < n; ++r) {
    const hxint lo = redat(d, r) != 0 ? r : r - 1;
    const hxint hi = redat(d, r + 1) != 0 ? r + 1 : r + 2;
    const hxint flo = mag(redat(d, lo));
    const hxint fhi = mag(redat(d, hi));
    if (mode == 0 ? (flo <= f && f < fhi) : (flo < f && f <= fhi)) return mode == 0 ? lo : hi;
  }
  return dflt;
}

}  // namespace

// Mode 1 changes the list from lengths to positions and makes it one entry longer, so the caller's
// array must have room for count + 1. In the standard mode the list is only checked: magnitudes
// must strictly rise, so 1 5 -5 is refused.
void partcheck(hxint* list, hxint& count, hxint mode, hxint& status) {
  status = 0;
  for (hxint k = 0; k < count; ++k) {
    // Checked before anything is summed, since the position sums below rely on bounded entries.
    if (list[k] < -maxfullindex || list[k] > maxfullindex) {
      return listerror(" error - index too large - must not exceed " + std::to_string(maxfullindex),
                       status, 3);
    }
  }
  if (mode == 1) {
    for (hxint k = 0; k < count; ++k) {
      if (list[k] <= 0) return listerror(" error - illegal reduced index interval", status, 3);
    }
    if (count >= maxpartitions) {
      // The positions of 300 lengths would need 301 entries.
      return listerror(" error - too many indices - must not exceed " + fmti(maxpartitions, 4),
                       status, 2);
    }
    hxint p = 1;
    // Shifted from the top down so that no length is overwritten before it has moved. Lengths 3 4
    // become 1 3 4 and then the running positions 1 4 8.
    for (hxint k = count; k >= 1; --k) list[k] = list[k - 1];
    list[0] = 1;
    for (hxint k = 1; k <= count; ++k) {
      p += list[k];
      list[k] = p;
    }
    ++count;
    return;
  }
  hxint prev = 0;
  for (hxint k = 0; k < count; ++k) {
    if (list[k] == 0) continue;
    if (prev != 0 && mag(list[k]) <= prev)
      return listerror(" error - reduced index list out of order", status, 3);
    prev = mag(list[k]);
  }
}

// Renumbers a checked list so that it starts at 1 and keeps its spacings, signs and single null
// entries. For instance 3 7 0 10 12 becomes 1 5 0 7 9. The caller's count must not exceed
// maxpartitions, the size of the scratch array.
void partnorm(hxint& count, hxint& lastfull, hxint* list, hxint& status) {
  status = 0;
  hxint m = 0;
  bool any = false;
  for (hxint k = 0; k < count; ++k) any = any || list[k] != 0;
  if (!any) return listerror(" error - index sequence is empty", status, 4);
  // Leading zeros dropped, runs of zeros made single, a trailing zero dropped.
  for (hxint k = 0; k < count; ++k) {
    // Compacts in place; m never passes k, so entries not yet looked at are not overwritten.
    if (list[k] == 0 && (m == 0 || list[m - 1] == 0)) continue;
    list[m++] = list[k];
  }
  if (list[m - 1] == 0) --m;
  hxint renum[maxpartitions];
  renum[0] = list[0] > 0 ? 1 : -1;
  for (hxint k = 1; k < m; ++k) {
    const hxint v = list[k];
    if (v == 0) {
      renum[k] = 0;
      continue;
    }
    // After a null entry the gap the user gave is discarded and the next partition stands 2 beyond
    // the last one. Reading k - 2 is sound here because the first entry is nonzero and zeros stand
    // alone.
    const hxint a = list[k - 1] != 0 ? mag(renum[k - 1]) + mag(v) - mag(list[k - 1])
                                      : mag(renum[k - 2]) + 2;
    renum[k] = v < 0 ? -a : a;
  }
  if (m >= 2) {
    // A positive partition needs a neighbour without a null entry between, at the start, inside
    // and at the end of the list. So 1 0 5 is refused, while -1 0 -5 passes, as a face partition
    // can stand alone.
    bool bad = list[0] > 0 && list[1] == 0;
    for (hxint k = 1; k + 1 < m && !bad; ++k)
      bad = list[k] > 0 && list[k - 1] == 0 && list[k + 1] == 0;
    bad = bad || (list[m - 1] > 0 && list[m - 2] == 0);
    if (bad) return listerror(" error - null interval in index progression", status, 5);
  }
  if (part::idxtab.nodestep == 2 && m >= 2) {
    for (hxint k = 0; k < m; ++k) {
      if (renum[k] == 0) continue;
      // Leaves room for a mid-side index in every interval: 1 5 becomes 1 9, and index 1 stays
      // where it is.
      const hxint a = 2 * mag(renum[k]) - 1;
      renum[k] = renum[k] < 0 ? -a : a;
    }
  }
  // A single positive index spans no interval, so it becomes a face partition; otherwise
  // rebuildidx would find no cell in this direction.
  if (m == 1 && renum[0] > 0) renum[0] = -renum[0];
  for (hxint k = 0; k < m; ++k) list[k] = renum[k];
  for (hxint k = m; k < count; ++k) list[k] = 0;
  count = m;
  lastfull = mag(renum[m - 1]);
}

// All index lists are read before the coordinate lists, because the normalised partition count
// sets how many coordinates a direction takes. A failure returns at once and leaves the directions
// already read in place.
void readpartpt(hxint dim, hxint cs, hxint& lastfulli, hxint& lastfullj, hxint& lastfullk,
                hxint mode, hxint& status) {
  std::string prompts[3] = {" x-coordinate:", " y-coordinate:", " z-coordinate:"};
  if (cs == 2 || cs == 3) {
    prompts[0] = " radial-coordinate:";
    prompts[1] = " theta angular-coordinate:";
    if (cs == 3) prompts[2] = " phi angular-coordinate:";
  }
  const int ndir = dim == 2 ? 2 : 3;
  for (int d = 0; d < 3; ++d) {
    if (d < ndir) {
      part::idxtab.nred[d] = 0;
      for (hxint& v : part::idxtab.red[d]) v = 0;
    }
  }
  static const char* const indexprompts[3] = {" i-index:", " j-index:", " k-index:"};
  hxint* last[3] = {&lastfulli, &lastfullj, &lastfullk};
  for (int d = 0; d < ndir; ++d) {
    hxint n = 0;
    readnumlist(indexprompts[d], part::idxtab.red[d], maxpartitions, n, status);
    if (status != 0) return;
    partcheck(part::idxtab.red[d], n, mode, status);
    if (status != 0) return;
    partnorm(n, *last[d], part::idxtab.red[d], status);
    if (status != 0) return;
    part::idxtab.nred[d] = n;
  }
  if (dim == 2) {
    // A two-dimensional part gets one face partition in k, which makes rebuildidx produce k-face
    // blocks with no special case.
    part::idxtab.nred[2] = 1;
    for (hxint& v : part::idxtab.red[2]) v = 0;
    part::idxtab.red[2][0] = -1;
    lastfullk = 1;
  }
  for (int d = 0; d < ndir; ++d) {
    part::partcoord.given[d] = 0;
    // A terminator in place of the list means that no coordinates were given, so given stays 0. A
    // failed peek also returns false, hence the separate status test.
    if (taketerm(prompts[d], status)) continue;
    if (status != 0) return;
    hxint n = part::idxtab.nred[d];
    readnumlist(prompts[d], part::partcoord.value[d], n, n, status);
    if (status != 0) return;
    part::partcoord.given[d] = 1;
    if (d < 2) {
      (void)taketerm(prompts[d + 1], status);
      if (status != 0) return;
    }
  }
  if (dim == 2) {
    part::partcoord.given[2] = 1;
    part::partcoord.value[2][0] = 0.0;
  }
}

void inregfull(hxint& status) {
  status = 0;
  for (int w = 0; w < 6; ++w) {
    // The remainder maps minimum and maximum words alike to their direction. Signs are kept, so a
    // face partition gives a negative full index while the lists are still signed. All six words
    // are converted even after one comes out 0.
    const hxint v = redat(w % 3, part::idxtab.regin[w]);
    part::idxtab.regin[w] = v;
    if (v == 0) status = 1;
  }
  if (status == 1) putmsgtext(" warning - function applied to zero index");
}

bool curregfull() {
  bool ok = true;
  for (int d = 0; d < 3; ++d) {
    const hxint m = pb(Regionw::lo + d);
    const hxint M = pb(Regionw::hi + d);
    hxint lo = m;
    // Steps inward off a null bound, but only within the region: in 1 5 0 7 11, bounds 3 and 5
    // give full indices 7 and 11. With both bounds on entry 3 there is nowhere to step, so both
    // become 1 and the result is false.
    if (redat(d, m) == 0 && m < M) lo = m + 1;
    hxint hi = M;
    if (redat(d, M) == 0 && lo < M) hi = M - 1;
    hxint flo = redat(d, lo);
    hxint fhi = redat(d, hi);
    // A bound on a null partition (or outside the lists) names no node: the
    // nearest partition inside the part stands for it, and the caller is told.
    if (flo == 0 || fhi == 0) {
      ok = false;
      const hxint last = mag(redat(d, idxtab.nred[d]));
      if (flo == 0) flo = fhi != 0 ? fhi : 1;
      if (fhi == 0) fhi = flo;
      if (last >= 1) {
        flo = std::min(mag(flo), last);
        fhi = std::min(mag(fhi), last);
      }
    }
    pbset(Regionw::lo + d, flo);
    pbset(Regionw::hi + d, fhi);
  }
  return ok;
}

// Signed, unlike the lastfull values of readpartpt: negative when the last partition is a face
// partition and the list still has its signs.
hxint lastfulli() { return redat(0, part::idxtab.nred[0]); }
hxint lastfullj() { return redat(1, part::idxtab.nred[1]); }
hxint lastfullk() { return redat(2, part::idxtab.nred[2]); }

hxint isiindex(hxint f) { return fullindex(0, f); }
hxint isjindex(hxint f) { return fullindex(1, f); }
hxint iskindex(hxint f) { return fullindex(2, f); }

void redindex(hxint fi, hxint fj, hxint fk, hxint& ri, hxint& rj, hxint& rk) {
  // The old value of the argument is the default, so an index beyond the last partition leaves it
  // unchanged. The other two conversions below work the same way.
  ri = firstatleast(0, fi, ri);
  rj = firstatleast(1, fj, rj);
  rk = firstatleast(2, fk, rk);
}

void redinterval(hxint fi, hxint fj, hxint fk, hxint& ri, hxint& rj, hxint& rk) {
  ri = intervalof(0, fi, ri);
  rj = intervalof(1, fj, rj);
  rk = intervalof(2, fk, rk);
}

void redround(hxint mode, hxint fi, hxint fj, hxint fk, hxint& ri, hxint& rj, hxint& rk) {
  ri = roundof(mode, 0, fi, ri);
  rj = roundof(mode, 1, fj, rj);
  rk = roundof(mode, 2, fk, rk);
}

// Needs the signed lists, and adds to the block list without emptying it; idxfromsigned therefore
// clears that list first.
void rebuildidx() {
  for (int d = 0; d < 3; ++d) {
    part::idxtab.savednred[d] = part::idxtab.nred[d];
    std::memcpy(part::idxtab.saved[d], part::idxtab.red[d], sizeof part::idxtab.red[d]);
  }
  pbclear(Blockw::keep, Blockw::words);
  // Cells per direction: one fewer than the partitions, unless the last is
  // a face partition (a break stands after it).
  hxint cells[3];
  for (int d = 0; d < 3; ++d) {
    const hxint n = part::idxtab.nred[d];
    cells[d] = n >= 1 && redat(d, n) > 0 ? n - 1 : n;
  }
  const hxint room = 9 * cells[0] * cells[1] * cells[2];
  wagrow(wa::command, room);
  wagrow(wa::command, -room);
  bool first = true;
  auto block = [&](hxint a0, hxint b0, hxint c0, hxint a1, hxint b1, hxint c1) {
    // The region is opened only when the first block turns up, so a part without blocks opens
    // none.
    if (first) precregion(Regform::unrecorded);
    first = false;
    const hxint box[6] = {a0, b0, c0, a1, b1, c1};
    pbsetregion(box);
    pbclear(Blockw::keep, Blockw::words);
    precadd(Plist::blocks, Blockw::words);
  };
  for (hxint a = 1; a <= cells[0]; ++a) {
    for (hxint b = 1; b <= cells[1]; ++b) {
      for (hxint c = 1; c <= cells[2]; ++c) {
        const hxint f = redat(0, a);
        const hxint g = redat(1, b);
        const hxint l = redat(2, c);
        if (f == 0 || g == 0 || l == 0) continue;
        const hxint e = redat(0, a + 1);
        const hxint gn = redat(1, b + 1);
        const hxint m = redat(2, c + 1);
        // A face block has equal lower and upper index in its normal direction and needs non-null
        // neighbours in the other two. With i and j lists 1 5 and k list -1, the one block is 1 1
        // 1 to 2 2 1.
        auto kface = [&] {
          if (e != 0 && gn != 0) block(a, b, c, a + 1, b + 1, c);
        };
        auto jface = [&] {
          if (e == 0) return;
          if (m != 0) block(a, b, c, a + 1, b, c + 1);
          if (l < 0) kface();
        };
        // A volume block needs positive partitions at both ends of all three directions; one face
        // partition at an upper end suppresses it.
        if (f > 0 && g > 0 && l > 0) {
          if (e > 0 && gn > 0 && m > 0) block(a, b, c, a + 1, b + 1, c + 1);
        } else if (f < 0) {
          // Several face directions can meet at one position, and each adds its own block. When
          // all three are negative, jface goes on to kface, giving up to three blocks.
          if (gn != 0 && m != 0) block(a, b, c, a, b + 1, c + 1);
          if (g < 0) jface();
          else if (l < 0) kface();
        } else if (g < 0) {
          jface();
        } else {
          kface();
        }
      }
    }
  }
}

double redvalat(hxint fi, hxint fj, hxint fk, Realarr values, hxint ni, hxint nj, hxint nk) {
  hxint r[3] = {fi, fj, fk};
  const hxint n[3] = {ni, nj, nk};
  for (int d = 0; d < 3; ++d) {
    r[d] = firstatleast(d, r[d], part::idxtab.nred[d]);
    if (r[d] < 1) r[d] = 1;
    if (r[d] > n[d]) r[d] = n[d];
  }
  // One-based position with the first index fastest: for ni = 3, reduced position 2, 2, 1 is
  // element 5. The clamping above keeps it inside an array smaller than the index lists.
  const double v = values(r[0] + ni * ((r[1] - 1) + nj * (r[2] - 1)));
  return v > 0.0 ? v : 1.0;
}

void partmodecmd() {
  char w[8];
  if (readword(" Standard or Interval mode:", w) != Status::ok) return;
  if (wordin(w, {"s", "standard"})) part::partmode = 0;
  else if (wordin(w, {"i", "interval"})) part::partmode = 1;
  else inputerrtext(" error - illegal part mode");
}

void setnodestep(hxint s) { part::idxtab.nodestep = s; }

// The signed copy in saved is left alone, so face partitions can still be recovered from it.
void idxmagnitudes() {
  for (int d = 0; d < 3; ++d)
    for (hxint& v : part::idxtab.red[d]) v = v < 0 ? -v : v;
}

// from must be at least 1. With delta 2, a saved -5 becomes -7, while a negative entry of red does
// not move.
void idxshift(int d, hxint from, hxint delta) {
  Idxtab& t = part::idxtab;
  for (hxint s = from; s <= t.nred[d] && s <= maxpartitions; ++s) {
    hxint& e = t.red[d][s - 1];
    if (e > 0) e += delta;
    hxint& c = t.saved[d][s - 1];
    if (c > 0) c += delta;
    else if (c < 0) c -= delta;
  }
}

// A direction or count out of range is ignored silently. Only the signed copy and the coordinates
// change; red and the blocks follow once idxfromsigned is called.
void idxsetsigned(int d, const hxint* list, const double* values, hxint n) {
  if (d < 0 || d > 2 || n < 0 || n > maxpartitions) return;
  Idxtab& t = part::idxtab;
  t.savednred[d] = n;
  for (hxint r = 0; r < maxpartitions; ++r) {
    t.saved[d][r] = r < n ? list[r] : 0;
    part::partcoord.value[d][r] = r < n ? values[r] : 0.0;
  }
}

void idxfromsigned() {
  Idxtab& t = part::idxtab;
  for (int d = 0; d < 3; ++d) {
    t.nred[d] = t.savednred[d];
    std::memcpy(t.red[d], t.saved[d], sizeof t.red[d]);
  }
  preclistclear(Plist::blocks);
  rebuildidx();
  idxmagnitudes();
}

void setregin(const hxint box[6]) {
  for (int w = 0; w < 6; ++w) part::idxtab.regin[w] = box[w];
}

void partidxreset() {
  part::elemorder = Elemorder{};
  part::partmode = 0;
  part::idxtab = Idxtab{};
  part::partcoord = Partcoord{};
}

}  // namespace hx
