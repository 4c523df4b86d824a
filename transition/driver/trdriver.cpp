// The transition driver: see trdriver.h. Every refusal passes over the rest
// of its record with its warnings; the driver goes on with the next one.
#include "transition/driver/trdriver.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "meshgen/attach/facecorners.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/regiontests.h"
#include "transition/driver/trfacedisp.h"
#include "transition/driver/trvolume.h"

namespace hx {

namespace {

Trstate state;
std::vector<Trside> clashes;

bool clashing(const hxint reg[6], hxint n) {
  return std::any_of(clashes.begin(), clashes.end(),
                     [&](const Trside& s) { return s.n == n && std::equal(reg, reg + 6, s.reg); });
}

// Words per interface in work array 99.
constexpr hxint ifwords = 27;

// The running directions of each face orientation (constant i, j, k).
constexpr int runr[3] = {1, 0, 0};
constexpr int runs[3] = {2, 2, 1};

// The mapping codes whose corner order exchanges the master counts.
bool exchanges(hxint code) { return code == 2 || code == 3 || code == 6 || code == 7; }

hxint count(const hxint b[6], int d) { return b[d + 3] - b[d] + 1; }

double ifword(hxint n, hxint w) { return wareal(wa::bbif99, ifwords * (n - 1) + w); }
hxint ifcount(hxint n, hxint w) { return static_cast<hxint>(ifword(n, w) + 0.5); }

void warn(const std::string& text) { putmsgtext(text); }

// M2: the record's region as the user gave it.
void faceline() {
  const hxint* r = state.redreg;
  warn(" warning   face: i=" + fmti(r[0], 4) + "," + fmti(r[1], 4) + ", j=" + fmti(r[2], 4) + "," +
       fmti(r[3], 4) + ", k=" + fmti(r[4], 4) + "," + fmti(r[5], 4));
}
void multiple(hxint n) {
  warn(" warning - illegal multiple transitions (# " + fmti(n, 6) + ") on the same face");
  faceline();
}
void needseven(hxint n) {
  warn(" warning - 1-2 transition # " + fmti(n, 6) + " requires even number of elements");
  faceline();
}
void tooclose(hxint n) {
  warn(" warning - transition # " + fmti(n, 6) + " opposite faces require at least 2 elements");
  faceline();
}
// M4, M2, the slave line of the block (none for a volume) and the master line.
void illegal(hxint n, const hxint b[6]) {
  warn(" warning - illegal transition specification for interface " + fmti(n, 6));
  faceline();
  const hxint ci = count(b, 0), cj = count(b, 1), ck = count(b, 2);
  const bool fi = b[0] == b[3], fj = b[1] == b[4], fk = b[2] == b[5];
  const auto edge = [](const char* l, hxint c) {
    warn(std::string("   slave side is a ") + l + "-edge with " + fmti(c, 6) + " nodes");
  };
  const auto face = [](const char* l, hxint a, hxint c) {
    warn(std::string("   slave side is a ") + l + "-face," + fmti(a, 6) + " by " + fmti(c, 6));
  };
  if (fi && fj) edge("k", ck);
  else if (fk && fj) edge("i", ci);
  else if (fk && fi) edge("j", cj);
  else if (fi) face("jk", cj, ck);
  else if (fj) face("ik", ci, ck);
  else if (fk) face("ij", ci, cj);
  warn("   master side is " + fmti(ifcount(n, 14), 6) + " by " + fmti(ifcount(n, 15), 6));
}

// The ratios of direction d, slave count t against master count m: false
// when they are no exact 2 or 3 (a count of 1 against more among them).
bool ratios(hxint t, hxint m, hxint& bd, hxint& md) {
  bd = md = 1;
  if (t == m) return true;
  if (t < 2 || m < 2) return false;
  if (t < m) {
    md = (m - 1) / (t - 1);
    return (md == 2 || md == 3) && md * (t - 1) == m - 1;
  }
  bd = (t - 1) / (m - 1);
  return (bd == 2 || bd == 3) && bd * (m - 1) == t - 1;
}

// How a running direction's counts fit: by an exact ratio, by none, or by
// a ratio of 2 over an odd number of coarse elements (cells of two at node
// step 2).
enum class Fit { exact, illegal, uneven };
Fit fitdir(hxint t, hxint m, hxint nodestep, hxint& bd, hxint& md) {
  if (!ratios(t, m, bd, md)) return Fit::illegal;
  const hxint coarse = t < m ? t : m;
  if ((bd == 2 || md == 2) && (coarse - 1) % (2 * nodestep) != 0) return Fit::uneven;
  return Fit::exact;
}

// Whether the record's region (full indices) touches the block: a constant
// range lies within the block's, a running one covers it.
bool touches(const hxint r[6], const hxint b[6]) {
  for (int d = 0; d < 3; ++d) {
    if (r[d] == r[d + 3] ? (r[d] < b[d] || r[d] > b[d + 3]) : (r[d] > b[d] || r[d + 3] < b[d + 3]))
      return false;
  }
  return true;
}

using Box = Trblockbox;

// Whether the part's blocks make elements on both sides of the face of
// block b in the plane p along c: a block that runs through the plane, or
// one on each side, over the face with some area (along a direction in
// which the face has no extent, a sheet's, holding it).
bool bothsides(const hxint b[6], int c, hxint p, const std::vector<Box>& blocks) {
  bool below = false, above = false;
  for (const Box& o : blocks) {
    bool over = true;
    for (int d = 0; d < 3 && over; ++d) {
      if (d == c) continue;
      const hxint lo = std::max(o[d], b[d]), hi = std::min(o[d + 3], b[d + 3]);
      over = b[d] == b[d + 3] ? lo <= hi : lo < hi;
    }
    if (!over) continue;
    below = below || (o[c] < p && p <= o[c + 3]);
    above = above || (o[c] <= p && p < o[c + 3]);
  }
  return below && above;
}

// Whether the running counts of a region of constant direction c fit the
// master counts a and b, paired with its first and second running
// directions, as the transitions ask: an exact ratio along each (the even
// tests passed), not equal along both, and where they differ along both
// the same side finer along both (the face transitions have no case of
// mixed sides).
bool countsfit(const hxint reg[6], int c, hxint a, hxint b, hxint nodestep) {
  const hxint tr = count(reg, runr[c]), tq = count(reg, runs[c]);
  hxint bd = 1, md = 1;
  if (fitdir(tr, a, nodestep, bd, md) != Fit::exact || fitdir(tq, b, nodestep, bd, md) != Fit::exact)
    return false;
  if (tr == a || tq == b) return tr != a || tq != b;
  return (tr > a) == (tq > b);
}

int flagat(int d, bool low) { return low ? d : d + 3; }

// The regions of the part's transitional sides (full indices). The walk
// keeps the record its caller stands on.
std::vector<Box> trsideboxes() {
  const Precbufkeep keep;
  std::vector<Box> out;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::trbb)) {
    if (!curregfull()) continue;
    Box r{};
    pbregion(r.data());
    out.push_back(r);
  }
  return out;
}

// Whether a transition of region reg on block b, its face plane p of
// constant direction c, has a block of the part beyond one of b's ends
// along the running direction e that the region does not go on over, and
// whose face in plane p takes no transitional side of its own: that block
// keeps its own element layer beside the transition's, whose end faces the
// coarsening splits otherwise, so that neither face matches the other
// (their nodes hang in each other's faces). e is the running direction of
// counts equal to the master's (a volume transition), or -1 where the
// counts differ both ways (a face transition, whose layer ends are split
// along both running directions). The layer is the element beside the
// plane, nodestep indices thick.
bool besidelayer(const hxint reg[6], const hxint b[6], int c, int e, hxint p, hxint nodestep,
                 const std::vector<Box>& blocks) {
  if (e < 0)
    return besidelayer(reg, b, c, runr[c], p, nodestep, blocks) ||
           besidelayer(reg, b, c, runs[c], p, nodestep, blocks);
  const int d = 3 - c - e;
  const hxint l0 = p == b[c] ? p : p - nodestep, l1 = p == b[c] ? p + nodestep : p;
  std::vector<Box> sides;
  bool fetched = false;
  // Whether block o's face in plane p takes a transitional side of its own
  // beside reg's (the halves of a face each tied to its master): its layer
  // is split alike, and it is no block left beside.
  const auto tiedtoo = [&](const Box& o) {
    if (!fetched) sides = trsideboxes(), fetched = true;
    for (const Box& t : sides) {
      if (t[c] != p || t[c + 3] != p || std::equal(t.begin(), t.end(), reg)) continue;
      if (std::max(o[d], t[d]) < std::min(o[d + 3], t[d + 3]) && std::max(o[e], t[e]) < std::min(o[e + 3], t[e + 3]))
        return true;
    }
    return false;
  };
  for (const bool low : {true, false}) {
    if (low ? reg[e] < b[e] : reg[e + 3] > b[e + 3]) continue;
    const hxint plane = low ? b[e] : b[e + 3];
    for (const Box& o : blocks) {
      if (low ? !(o[e] < plane && plane <= o[e + 3]) : !(o[e] <= plane && plane < o[e + 3])) continue;
      if (std::max(o[d], b[d]) < std::min(o[d + 3], b[d + 3]) &&
          std::max(o[c], l0) < std::min(o[c + 3], l1) && !tiedtoo(o))
        return true;
    }
  }
  return false;
}

// One record, its buffer already converted to full indices.
void record(const Trcontext& ctx, const hxint b[6], int sheetdir, hxint n, hxint flags[6]) {
  Trstate& s = state;
  for (int d = 0; d < 6; ++d) s.trblock[d] = b[d];
  // The face orientation: the first constant direction that is not the sheet's.
  int c = -1;
  for (int d = 0; d < 3 && c < 0; ++d)
    if (s.trreg[d] == s.trreg[d + 3] && d != sheetdir) c = d;
  if (c < 0) return;
  const int r = runr[c], q = runs[c];
  const hxint w14 = ifcount(n, 14), w15 = ifcount(n, 15);
  bool bothdiff = false;
  s.mastn1 = w14;
  s.mastn2 = w15;
  s.mapcode = 0;
  if (sheetdir < 0) {
    s.mapcode = pb(Trbbw::mapflag);
    if (s.mapcode < 1 || s.mapcode > 8) {
      double corners[12];
      for (int w = 0; w < 12; ++w) corners[w] = ifword(n, 16 + w);
      double best = 0.0, second = 0.0;
      s.mapcode = facecorners(corners, s.trreg, 1, ctx.grid, ctx.coordkind, s.shift, s.matrix, best,
                              second);
    }
    if (exchanges(s.mapcode)) std::swap(s.mastn1, s.mastn2);
    if (count(s.trreg, r) == s.mastn1) {
      s.trblock[q] = s.trreg[q];
      s.trblock[q + 3] = s.trreg[q + 3];
    } else if (count(s.trreg, q) == s.mastn2) {
      s.trblock[r] = s.trreg[r];
      s.trblock[r + 3] = s.trreg[r + 3];
    } else {
      bothdiff = true;
    }
  } else {
    // A sheet: the edge direction is the third one; a master count of 1
    // pairs with the sheet's constant direction.
    const int e = 3 - c - sheetdir;
    s.trblock[e] = s.trreg[e];
    s.trblock[e + 3] = s.trreg[e + 3];
    if ((e == r ? s.mastn1 : s.mastn2) == 1) std::swap(s.mastn1, s.mastn2);
  }
  // 1. Containment along the running directions.
  for (const int d : {r, q})
    if (s.trreg[d] > b[d] || s.trreg[d + 3] < b[d + 3]) return;
  // A side that cannot be placed beside the part's other sides was left
  // where the part put it.
  if (clashing(s.trreg, n)) {
    illegal(n, b);
    return;
  }
  s.constdir = c;
  s.faceidx = s.trreg[c];
  // 2. A transition on a face of another direction already.
  for (const int d : {r, q}) {
    if (flags[d] != 0 || flags[d + 3] != 0) {
      multiple(n);
      return;
    }
  }
  // 3. The ratios, along r then q.
  const bool nearlow = s.faceidx == b[c];
  for (int d = 0; d < 3; ++d) s.bratio[d] = s.mratio[d] = 1;
  for (const int d : {r, q}) {
    const hxint m = d == r ? s.mastn1 : s.mastn2;
    const Fit fit = fitdir(count(s.trreg, d), m, ctx.nodestep, s.bratio[d], s.mratio[d]);
    if (fit == Fit::illegal) {
      illegal(n, b);
      flags[flagat(c, nearlow)] = -1;
      return;
    }
    if (fit == Fit::uneven) {
      needseven(n);
      flags[flagat(c, nearlow)] = -1;
      return;
    }
  }
  s.bratioi = c == 0 ? 1 : s.bratio[0];
  // 5. The side. A face plane inside the block, or one with the part's
  // elements beyond it as well (the face of two of its blocks), has no
  // element layer to take.
  const hxint dims[3] = {ctx.grid.ni, ctx.grid.nj, ctx.grid.nk};
  if ((s.faceidx != b[c] && s.faceidx != b[c + 3]) ||
      (s.faceidx > 1 && s.faceidx < dims[c] && bothsides(b, c, s.faceidx, trmeshblocks()))) {
    warn(" warning - illegal transition specification for interface " + fmti(n, 6));
    faceline();
    return;
  }
  s.lowside = nearlow;
  const int self = flagat(c, s.lowside), other = flagat(c, !s.lowside);
  // 6. The side checks.
  if (flags[self] != 0) {
    multiple(n);
    return;
  }
  const hxint pr = s.mratio[r] * s.bratio[r], pq = s.mratio[q] * s.bratio[q];
  if (!bothdiff && pr * pq != 2 && pr * pq != 3) {
    illegal(n, b);
    flags[self] = -1;
    return;
  }
  if (!bothdiff && ((pr == 2 && count(s.trblock, r) % 2 == 0) || (pq == 2 && count(s.trblock, q) % 2 == 0))) {
    needseven(n);
    flags[self] = -1;
    return;
  }
  // A block beside the element layer where the region does not go on over
  // it.
  if (sheetdir < 0 &&
      besidelayer(s.trreg, b, c, bothdiff ? -1 : pr == 1 ? r : q, s.faceidx, ctx.nodestep, trmeshblocks())) {
    illegal(n, b);
    flags[self] = -1;
    return;
  }
  if ((flags[other] == 1 || flags[other] == -1) && (count(s.trblock, c) - 1) / ctx.nodestep < 2) {
    tooclose(n);
    flags[self] = -1;
    return;
  }
  // 7. Counts that differ both ways: a face transition, which sets the
  // flag itself once its case's checks have passed; a refused one is an
  // illegal specification that leaves the face as it was, free for
  // another record.
  if (bothdiff) {
    if (!trfacedisp(ctx, b, flags)) illegal(n, b);
    return;
  }
  flags[self] = 1;
  // 8. A generator that fails hands the face back to the block as it was.
  if (!trvolume(ctx, b, flags)) {
    faceline();
    flags[self] = 0;
  }
}

}  // namespace

Trflag trflagof(Trbox b) {
  const int v = static_cast<int>(b);
  return static_cast<Trflag>(v / 2 + (v % 2) * 3);
}
Trbox trboxof(Trflag f) {
  const int v = static_cast<int>(f);
  return static_cast<Trbox>((v % 3) * 2 + v / 3);
}

const Trstate& trstate() { return state; }

void trboxtable(const hxint box[6], hxint boxes[8][6]) {
  for (int f = 0; f < 6; ++f) {
    const int d = f / 2;
    for (int w = 0; w < 6; ++w) boxes[f][w] = box[w];
    boxes[f][d] = boxes[f][d + 3] = f % 2 == 0 ? box[d] : box[d + 3];
  }
  for (int w = 0; w < 6; ++w) {
    boxes[6][w] = 0;
    boxes[7][w] = box[w];
  }
}

void trclashset(std::vector<Trside> sides) { clashes = std::move(sides); }

std::vector<Trblockbox> trmeshblocks() {
  const Precbufkeep keep;
  std::vector<Trblockbox> out;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::blocks)) {
    const hxint kept = pb(Blockw::keep);
    if (!curregfull()) continue;
    Trblockbox b;
    pbregion(b.data());
    if (kept == 1 || indeleted(b.data()) == 0) out.push_back(b);
  }
  return out;
}

bool trsiderefused(const hxint reg[6], hxint n, hxint nodestep) {
  if (n < 1 || n > walen(wa::bbif99) / ifwords || ifword(n, 1) <= 0.0) return false;
  if (clashing(reg, n)) return true;
  // A side of one constant direction only: an edge or a point is no face,
  // and is placed, or found incompatible with its master, as it is.
  if ((reg[0] == reg[3]) + (reg[1] == reg[4]) + (reg[2] == reg[5]) != 1) return false;
  const hxint w14 = ifcount(n, 14), w15 = ifcount(n, 15);
  for (int c = 0; c < 3; ++c) {
    if (reg[c] != reg[c + 3]) continue;
    // The running direction of equal counts of each pairing that fits (-1
    // where the counts differ both ways: a face transition).
    int equal[2] = {-1, -1};
    bool fit[2] = {false, false};
    for (int o = 0; o < 2; ++o) {
      const hxint a = o == 0 ? w14 : w15, m = o == 0 ? w15 : w14;
      fit[o] = countsfit(reg, c, a, m, nodestep);
      if (fit[o]) equal[o] = count(reg, runr[c]) == a ? runr[c] : count(reg, runs[c]) == m ? runs[c] : -1;
    }
    if (!fit[0] && !fit[1]) continue;
    const std::vector<Box> blocks = trmeshblocks();
    // Taken at a block whose face it is with no elements beyond it, nor a
    // block beside its layer that it leaves unmatched under every pairing
    // that fits.
    const auto beside = [&](const Box& b) {
      if (b[0] == b[3] || b[1] == b[4] || b[2] == b[5]) return false;
      bool all = true;
      for (int o = 0; o < 2; ++o)
        if (fit[o]) all = all && besidelayer(reg, b.data(), c, equal[o], reg[c], nodestep, blocks);
      return all;
    };
    bool touched = false;
    for (const Box& b : blocks) {
      if (!touches(reg, b.data())) continue;
      touched = true;
      if ((reg[c] == b[c] || reg[c] == b[c + 3]) && !bothsides(b.data(), c, reg[c], blocks) && !beside(b))
        return false;
    }
    if (!touched) return false;
  }
  return true;
}

void trdriver(const Trcontext& ctx, const hxint box[6], const hxint red[3], hxint flags[6]) {
  for (int f = 0; f < 6; ++f) flags[f] = 0;
  int sheetdir = -1;
  for (int d = 0; d < 3 && sheetdir < 0; ++d)
    if (box[d] == box[d + 3]) sheetdir = d;
  const hxint known = walen(wa::bbif99) / ifwords;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::trbb)) {
    const hxint n = pb(Trbbw::iface);
    if (n < 1 || n > known || ifword(n, 1) <= 0.0) continue;
    Trstate& s = state;
    // The reduced region in the order of the face line, then full indices.
    const hxint rr[6] = {pb(Regionw::i1), pb(Regionw::i2), pb(Regionw::j1),
                         pb(Regionw::j2), pb(Regionw::k1), pb(Regionw::k2)};
    if (!curregfull()) continue;
    hxint tr[6];
    pbregion(tr);
    if (!touches(tr, box)) continue;
    for (int d = 0; d < 6; ++d) {
      s.redreg[d] = rr[d];
      s.trreg[d] = tr[d];
    }
    for (int w = 0; w < 3; ++w) s.shift[w] = pb(Trbbw::shift + w);
    for (int w = 0; w < 9; ++w) s.matrix[w] = pb(Trbbw::matrix + w);
    s.iface = n;
    s.trmode = pb(Trbbw::options);
    for (int d = 0; d < 3; ++d) s.blocknum[d] = red[d];
    parmset(parm::transdriver, n);
    trboxtable(box, s.boxes);
    record(ctx, box, sheetdir, n, flags);
  }
  for (int f = 0; f < 6; ++f)
    if (flags[f] == -1) flags[f] = 0;
}

}  // namespace hx
