// The transition driver: see trdriver.h. Every refusal passes over the rest
// of its record with its warnings; the driver goes on with the next one.
#include "transition/driver/trdriver.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/codetable.h"
#include "core/endrun.h"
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
#include "transition/driver/trprepare.h"
#include "transition/driver/trvolume.h"

namespace hx {

namespace {

Trstate state;

using Box = Trblockbox;

// The plan of the part's build (see trplan): the sides refused wherever
// they lie by the placing, those refused at every block because their own
// checks refuse them at one (whole), the corner mapping of each side, the
// verdict of each side at each index block it touches (true: built) and
// the sides that a dry run's own checks refused at some block.
struct Plan {
  bool made = false;
  Trunmade unmade = Trunmade::no;  // the build makes no transitions, and why
  bool told = false;               // its sides were said
  std::set<hxint> forced, whole, ownrefused;
  std::map<hxint, hxint> mapcodes;
  std::map<std::pair<hxint, Box>, bool> verdicts;

  bool accepted(hxint record, const Box& b) const {
    const auto at = verdicts.find({record, b});
    return at != verdicts.end() && at->second;
  }
  bool refusedat(hxint record, const Box& b) const {
    const auto at = verdicts.find({record, b});
    return at != verdicts.end() && !at->second;
  }
  bool judged(hxint record) const {
    const auto at = verdicts.lower_bound({record, Box{}});
    return at != verdicts.end() && at->first.first == record;
  }
  bool refusedwherever(hxint record) const {
    if (forced.count(record) != 0 || whole.count(record) != 0) return true;
    bool any = false;
    for (auto at = verdicts.lower_bound({record, Box{}}); at != verdicts.end() && at->first.first == record; ++at) {
      if (at->second) return false;
      any = true;
    }
    return any;
  }
};
Plan plan;

// The interfaces left unjoined by refused transitions, by the part whose
// build refused them.
std::map<hxint, std::set<hxint>> unjoined;

void tellunjoined() {
  std::set<hxint> all;
  for (const auto& [part, ifaces] : unjoined) all.insert(ifaces.begin(), ifaces.end());
  std::vector<std::string> lines;
  for (const hxint n : all) lines.push_back("INTERFACE" + fmti(n, 7) + " LEFT UNJOINED BY A REFUSED TRANSITION");
  setendnotes(std::move(lines));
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
// Whether interface n's master side is stored (defined, and given before).
bool mastered(hxint n) { return n >= 1 && n <= walen(wa::bbif99) / ifwords && ifword(n, 1) > 0.0; }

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

int flagat(int d, bool low) { return low ? d : d + 3; }

// A transitional side of the part: its record number and region (full
// indices).
struct Side {
  hxint record = 0;
  Box reg{};
};

// The part's transitional sides. The walk keeps the record its caller
// stands on.
std::vector<Side> trsides() {
  const Precbufkeep keep;
  std::vector<Side> out;
  for (const Precitem item : precwalk(Plist::trbb)) {
    if (!curregfull()) continue;
    Side t;
    t.record = item.number;
    pbregion(t.reg.data());
    out.push_back(t);
  }
  return out;
}

// What a judgement of a record reads beside the record and the block: the
// plan whose forced refusals and corner mappings it takes, the verdicts
// that say which sides are built at which blocks (none: every side that
// covers a block's face is taken for built there, as the first dry run
// must), and the part's blocks and sides, fetched once, when a record
// first reaches a block.
struct Judging {
  const Plan& plan;
  const Plan* built;
  mutable std::optional<std::vector<Box>> blocklist;
  mutable std::optional<std::vector<Side>> sidelist;

  const std::vector<Box>& blocks() const {
    if (!blocklist) blocklist = trmeshblocks();
    return *blocklist;
  }
  const std::vector<Side>& sides() const {
    if (!sidelist) sidelist = trsides();
    return *sidelist;
  }
  // Whether the side of record rec is built at block o: a side the plan
  // has no word on is taken for built where it covers the face.
  bool builtat(hxint rec, const Box& o) const {
    return built == nullptr || !built->judged(rec) || built->accepted(rec, o);
  }
};

// Whether a transition of region reg (record rec) on block b, its face
// plane p of constant direction c, has a block of the part beyond one of
// b's ends along the running direction e that the region does not go on
// over, and whose face in plane p takes no transitional side of its own
// that is built there: that block keeps its own element layer beside the
// transition's, whose end faces the coarsening splits otherwise, so that
// neither face matches the other (their nodes hang in each other's faces).
// e is the running direction of counts equal to the master's (a volume
// transition), or -1 where the counts differ both ways (a face transition,
// whose layer ends are split along both running directions). The layer is
// the element beside the plane, nodestep indices thick.
bool besidelayer(const hxint reg[6], hxint rec, const hxint b[6], int c, int e, hxint p, hxint nodestep,
                 const Judging& J) {
  if (e < 0)
    return besidelayer(reg, rec, b, c, runr[c], p, nodestep, J) ||
           besidelayer(reg, rec, b, c, runs[c], p, nodestep, J);
  const int d = 3 - c - e;
  const hxint l0 = p == b[c] ? p : p - nodestep, l1 = p == b[c] ? p + nodestep : p;
  // Whether block o's face in plane p takes a transitional side of its own
  // beside reg's that is built there (the halves of a face each tied to its
  // master): its layer is split alike, and it is no block left beside. A
  // side refused there leaves the block its own layer.
  const auto tiedtoo = [&](const Box& o) {
    for (const Side& s : J.sides()) {
      const Box& t = s.reg;
      if (s.record == rec || t[c] != p || t[c + 3] != p || std::equal(t.begin(), t.end(), reg)) continue;
      if (std::max(o[d], t[d]) < std::min(o[d + 3], t[d + 3]) && std::max(o[e], t[e]) < std::min(o[e + 3], t[e + 3]) &&
          J.builtat(s.record, o))
        return true;
    }
    return false;
  };
  for (const bool low : {true, false}) {
    if (low ? reg[e] < b[e] : reg[e + 3] > b[e + 3]) continue;
    const hxint plane = low ? b[e] : b[e + 3];
    for (const Box& o : J.blocks()) {
      if (low ? !(o[e] < plane && plane <= o[e + 3]) : !(o[e] <= plane && plane < o[e + 3])) continue;
      if (std::max(o[d], b[d]) < std::min(o[d + 3], b[d + 3]) &&
          std::max(o[c], l0) < std::min(o[c + 3], l1) && !tiedtoo(o))
        return true;
    }
  }
  return false;
}

// The outcome of one record at one block: passed over without a word (it
// does not reach the block's face), refused with its warnings, or to be
// built as a volume or a face transition.
enum class Verdict { passed, refused, volume, face };

// The checks of one record at block b, its buffer already converted to
// full indices and the driver state set for it: the warnings and the face
// flags of a refusal, and the verdict.
Verdict judge(const Trcontext& ctx, const hxint b[6], int sheetdir, hxint n, hxint rec, hxint flags[6],
              const Judging& J) {
  Trstate& s = state;
  for (int d = 0; d < 6; ++d) s.trblock[d] = b[d];
  // The face orientation: the first constant direction that is not the sheet's.
  int c = -1;
  for (int d = 0; d < 3 && c < 0; ++d)
    if (s.trreg[d] == s.trreg[d + 3] && d != sheetdir) c = d;
  if (c < 0) return Verdict::passed;
  const int r = runr[c], q = runs[c];
  const hxint w14 = ifcount(n, 14), w15 = ifcount(n, 15);
  bool bothdiff = false;
  s.mastn1 = w14;
  s.mastn2 = w15;
  s.mapcode = 0;
  if (sheetdir < 0) {
    // The corner mapping that the placing of the side took, which its
    // corners on the master's then give again; found as the Part's driver
    // finds it only where no plan took one.
    const auto planned = J.plan.mapcodes.find(rec);
    if (planned != J.plan.mapcodes.end()) {
      s.mapcode = planned->second;
    } else {
      s.mapcode = pb(Trbbw::mapflag);
      if (s.mapcode < 1 || s.mapcode > 8) {
        double corners[12];
        for (int w = 0; w < 12; ++w) corners[w] = ifword(n, 16 + w);
        double best = 0.0, second = 0.0;
        s.mapcode = facecorners(corners, s.trreg, 1, ctx.grid, ctx.coordkind, s.shift, s.matrix, best,
                                second);
      }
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
    if (s.trreg[d] > b[d] || s.trreg[d + 3] < b[d + 3]) return Verdict::passed;
  s.constdir = c;
  s.faceidx = s.trreg[c];
  // A side that cannot be placed beside the part's other sides was left
  // where the part put it.
  if (J.plan.forced.count(rec) != 0) {
    illegal(n, b);
    return Verdict::refused;
  }
  // 2. A transition on a face of another direction already.
  for (const int d : {r, q}) {
    if (flags[d] != 0 || flags[d + 3] != 0) {
      multiple(n);
      return Verdict::refused;
    }
  }
  // 3. The ratios, along r then q. Counts of no exact ratio 2 or 3 that
  // differ both ways have no face transition: refused as a face transition
  // is that has no case, leaving the face free for another record.
  const bool nearlow = s.faceidx == b[c];
  for (int d = 0; d < 3; ++d) s.bratio[d] = s.mratio[d] = 1;
  for (const int d : {r, q}) {
    const hxint m = d == r ? s.mastn1 : s.mastn2;
    const Fit fit = fitdir(count(s.trreg, d), m, ctx.nodestep, s.bratio[d], s.mratio[d]);
    if (fit == Fit::illegal) {
      illegal(n, b);
      if (!bothdiff) flags[flagat(c, nearlow)] = -1;
      return Verdict::refused;
    }
    if (fit == Fit::uneven) {
      needseven(n);
      flags[flagat(c, nearlow)] = -1;
      return Verdict::refused;
    }
  }
  s.bratioi = c == 0 ? 1 : s.bratio[0];
  // 5. The side. A face plane inside the block, or one with the part's
  // elements beyond it as well (the face of two of its blocks), has no
  // element layer to take.
  const hxint dims[3] = {ctx.grid.ni, ctx.grid.nj, ctx.grid.nk};
  if ((s.faceidx != b[c] && s.faceidx != b[c + 3]) ||
      (s.faceidx > 1 && s.faceidx < dims[c] && bothsides(b, c, s.faceidx, J.blocks()))) {
    warn(" warning - illegal transition specification for interface " + fmti(n, 6));
    faceline();
    return Verdict::refused;
  }
  s.lowside = nearlow;
  const int self = flagat(c, s.lowside), other = flagat(c, !s.lowside);
  // 6. The side checks.
  if (flags[self] != 0) {
    multiple(n);
    return Verdict::refused;
  }
  const hxint pr = s.mratio[r] * s.bratio[r], pq = s.mratio[q] * s.bratio[q];
  if (!bothdiff && pr * pq != 2 && pr * pq != 3) {
    illegal(n, b);
    flags[self] = -1;
    return Verdict::refused;
  }
  if (!bothdiff && ((pr == 2 && count(s.trblock, r) % 2 == 0) || (pq == 2 && count(s.trblock, q) % 2 == 0))) {
    needseven(n);
    flags[self] = -1;
    return Verdict::refused;
  }
  // A block beside the element layer where the region does not go on over
  // it.
  if (sheetdir < 0 && besidelayer(s.trreg, rec, b, c, bothdiff ? -1 : pr == 1 ? r : q, s.faceidx, ctx.nodestep, J)) {
    illegal(n, b);
    flags[self] = -1;
    return Verdict::refused;
  }
  if ((flags[other] == 1 || flags[other] == -1) && (count(s.trblock, c) - 1) / ctx.nodestep < 2) {
    tooclose(n);
    flags[self] = -1;
    return Verdict::refused;
  }
  // 7. Counts that differ both ways: a face transition, whose case and
  // generators must exist for its ratios and the block's range; one that
  // has none is an illegal specification that leaves the face as it was,
  // free for another record.
  if (bothdiff) {
    if (!trfaceready(ctx, b)) {
      illegal(n, b);
      return Verdict::refused;
    }
    return Verdict::face;
  }
  // Triquadratic cells cut by the block's range: the face is handed back
  // to the block as it was.
  if (!trwholecells(ctx, s, b)) {
    warn(" warning - illegal transition specification for interface " + fmti(n, 6));
    faceline();
    return Verdict::refused;
  }
  return Verdict::volume;
}

// The face planes of one block at which records of an interface were
// refused, and those at which one was built.
struct Faceplane {
  hxint n;
  int c;
  hxint p;
  auto operator<=>(const Faceplane&) const = default;
};

// The records of the block walked against work array 99: the region tests,
// then each record judged and, unless dry, built, its face plane kept in
// refused or joined; a dry run takes every verdict into out and sets the
// flags as a build that succeeds would.
void drive(const Trcontext& ctx, const hxint box[6], const hxint red[3], hxint flags[6], const Judging& J,
           Plan* out, std::set<Faceplane>* refused, std::set<Faceplane>* joined, std::set<hxint>* masterless) {
  for (int f = 0; f < 6; ++f) flags[f] = 0;
  int sheetdir = -1;
  for (int d = 0; d < 3 && sheetdir < 0; ++d)
    if (box[d] == box[d + 3]) sheetdir = d;
  const Box blk{box[0], box[1], box[2], box[3], box[4], box[5]};
  for (const Precitem item : precwalk(Plist::trbb)) {
    const hxint n = pb(Trbbw::iface);
    const bool samepart = pb(Trbbw::samepart) == 1;
    if (!mastered(n)) {
      // A side of an interface never defined, or given before its master,
      // is joined to nothing (one whose master comes later in its own part
      // follows it through the build's pairs).
      if (masterless != nullptr && !samepart) masterless->insert(n);
      continue;
    }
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
    if (out == nullptr) parmset(parm::transdriver, n);
    trboxtable(box, s.boxes);
    Verdict v = judge(ctx, box, sheetdir, n, item.number, flags, J);
    if (v == Verdict::passed) continue;
    if (out != nullptr && v == Verdict::refused && !samepart) out->ownrefused.insert(item.number);
    // What the plan refused here was not placed: a record that the run
    // would build after all (a generator before it failed and left the
    // face free) is refused as one that cannot be placed, and so is one
    // refused at another block it touches, which a part of its side built
    // would leave half placed.
    if (v != Verdict::refused &&
        (J.plan.whole.count(item.number) != 0 || (out == nullptr && J.plan.refusedat(item.number, blk)))) {
      illegal(n, box);
      v = Verdict::refused;
    }
    const int self = flagat(s.constdir, s.lowside);
    if (out != nullptr) {
      // A side whose master lies in the same part follows it through the
      // build's pairs, not the placing, and its master may be stored only
      // later in the build: the real run judges it alone.
      if (!samepart) out->verdicts[{item.number, blk}] = v != Verdict::refused;
      if (v != Verdict::refused) flags[self] = 1;
      continue;
    }
    bool built = false;
    if (v == Verdict::face) {
      built = trfacedisp(ctx, box, flags);
      if (!built) illegal(n, box);
    } else if (v == Verdict::volume) {
      flags[self] = 1;
      // A generator that fails hands the face back to the block as it was.
      built = trvolume(ctx, box, flags);
      if (!built) {
        faceline();
        flags[self] = 0;
      }
    }
    (built ? joined : refused)->insert({n, s.constdir, s.faceidx});
  }
  for (int f = 0; f < 6; ++f)
    if (flags[f] == -1) flags[f] = 0;
}

// One dry run of the driver over the part's blocks: the plan base with the
// verdicts of every record at every block it touches, the sides built as
// built says (none: every side taken for built).
Plan dryrun(const Trcontext& ctx, const Plan& base, const Plan* built) {
  Plan out;
  out.made = true;
  out.forced = base.forced;
  out.whole = base.whole;
  out.mapcodes = base.mapcodes;
  const Judging J{base, built, {}, {}};
  const hxint red[3] = {0, 0, 0};
  for (const Box& b : J.blocks()) {
    hxint flags[6];
    drive(ctx, b.data(), red, flags, J, &out, nullptr, nullptr, nullptr);
  }
  return out;
}

// The records whose verdicts differ between plans a and b.
std::set<hxint> changed(const Plan& a, const Plan& b) {
  std::set<hxint> out;
  for (const auto* p : {&a, &b}) {
    const Plan& other = p == &a ? b : a;
    for (const auto& [key, v] : p->verdicts) {
      const auto at = other.verdicts.find(key);
      if (at == other.verdicts.end() || at->second != v) out.insert(key.first);
    }
  }
  return out;
}

// The corner mapping that the placing of each side takes: the record's
// own, or the one its corners find against the master's first corner set
// (the placing's choice, which the driver finds again on the placed side).
// A side whose master lies in the same part is not placed so.
std::map<hxint, hxint> placedmapcodes(const Trcontext& ctx) {
  const Precbufkeep keep;
  std::map<hxint, hxint> out;
  for (const Precitem item : precwalk(Plist::trbb)) {
    const hxint n = pb(Trbbw::iface);
    if (!mastered(n) || pb(Trbbw::samepart) == 1) continue;
    hxint code = pb(Trbbw::mapflag);
    double t[3], M[9];
    for (int w = 0; w < 3; ++w) t[w] = pb(Trbbw::shift + w);
    for (int w = 0; w < 9; ++w) M[w] = pb(Trbbw::matrix + w);
    if (!curregfull()) continue;
    hxint reg[6];
    pbregion(reg);
    if (code == 0) {
      double corners[12];
      for (int w = 0; w < 12; ++w) corners[w] = ifword(n, 2 + w);
      double best = 0.0, second = 0.0;
      code = facecorners(corners, reg, 2, ctx.grid, ctx.coordkind, t, M, best, second);
    }
    out[item.number] = code < 1 || code > 8 ? 1 : code;
  }
  return out;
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


void trplan(const Trcontext& ctx, const Trclashes& clashes) {
  // The part is built anew: what its last build left unjoined is found again.
  if (unjoined.erase(parmget(parm::nparts)) != 0) tellunjoined();
  plan = Plan{};
  plan.made = true;
  if (!precany(Plist::trbb)) return;
  if (ctx.unmade != Trunmade::no) {
    // No side is made: each is left where the part puts it, as without it.
    plan.unmade = ctx.unmade;
    const Precbufkeep keep;
    for (const Precitem item : precwalk(Plist::trbb))
      if (mastered(pb(Trbbw::iface)) && pb(Trbbw::samepart) != 1) plan.forced.insert(item.number);
    (void)clashes([](hxint) { return false; });
    return;
  }
  const Trstate kept = state;
  const hxint quiet = msgstate.msgquiet;
  setmsgquiet(1);
  Plan base;
  base.made = true;
  base.mapcodes = placedmapcodes(ctx);
  // Each dry run reads the verdicts of the one before on the sides built
  // beside a layer; the first takes every side for built. The sides that
  // clash, or whose verdicts still change after a few runs, are refused
  // wherever they lie, and the runs go on until one repeats the last.
  constexpr int settleruns = 4;
  Plan last, now;
  const Plan* built = nullptr;
  for (int run = 0;; ++run) {
    now = dryrun(ctx, base, built);
    // A side that its own checks refuse at one block it touches is refused
    // at all: built at the others, it would be placed and its part left
    // neither as without it nor joined. A side refused only beside one
    // that is now refused whole is judged again.
    bool grew = now.ownrefused != base.whole;
    base.whole = now.ownrefused;
    for (const hxint rec : clashes([&](hxint r) { return !now.refusedwherever(r); }))
      grew = base.forced.insert(rec).second || grew;
    if (!grew && built != nullptr && now.verdicts == last.verdicts) break;
    if (!grew && run >= settleruns)
      for (const hxint rec : changed(now, last)) base.forced.insert(rec);
    last = std::move(now);
    built = &last;
  }
  setmsgquiet(quiet);
  state = kept;
  plan = std::move(now);
  // A side of a defined master that no block's face takes whole (an edge or
  // a point of the part, a region beside its blocks) is passed over at
  // every block without a word: it is joined to nothing, as a side without
  // a master is.
  const Precbufkeep keep;
  bool more = false;
  for (const Precitem item : precwalk(Plist::trbb)) {
    const hxint n = pb(Trbbw::iface);
    if (!mastered(n) || pb(Trbbw::samepart) == 1 || plan.judged(item.number)) continue;
    more = unjoined[parmget(parm::nparts)].insert(n).second || more;
  }
  if (more) tellunjoined();
}

bool trsiderefused(hxint record) { return plan.made && plan.refusedwherever(record); }

void trunmadesides() {
  if (plan.unmade == Trunmade::no || plan.told) return;
  plan.told = true;
  const Codedesc* code = codedesc(parmget(parm::outcode));
  const std::string why = plan.unmade == Trunmade::numbering
                              ? "the node numbering rule (nerl) is" + fmti(parmget(parm::numrule), 3)
                              : "the " + std::string(code != nullptr ? code->title : "output code's") + " deck takes none";
  const Precbufkeep keep;
  bool more = false;
  for (const Precitem item : precwalk(Plist::trbb)) {
    if (plan.forced.count(item.number) == 0) continue;
    const hxint n = pb(Trbbw::iface);
    warn(" warning - no transition is made for interface " + fmti(n, 6) + ": " + why);
    warn(" warning   face: i=" + fmti(pb(Regionw::i1), 4) + "," + fmti(pb(Regionw::i2), 4) + ", j=" +
         fmti(pb(Regionw::j1), 4) + "," + fmti(pb(Regionw::j2), 4) + ", k=" + fmti(pb(Regionw::k1), 4) + "," +
         fmti(pb(Regionw::k2), 4));
    more = unjoined[parmget(parm::nparts)].insert(n).second || more;
  }
  if (more) tellunjoined();
}

void trdriver(const Trcontext& ctx, const hxint box[6], const hxint red[3], hxint flags[6]) {
  const Judging J{plan, plan.made ? &plan : nullptr, {}, {}};
  std::set<Faceplane> refused, joined;
  std::set<hxint> masterless;
  drive(ctx, box, red, flags, J, nullptr, &refused, &joined, &masterless);
  // A face plane of the block at which an interface's records were all
  // refused is left unjoined there, and so is the interface of a side that
  // has no master.
  bool more = false;
  for (const hxint n : masterless) more = unjoined[parmget(parm::nparts)].insert(n).second || more;
  for (const Faceplane& f : refused)
    if (joined.count(f) == 0) more = unjoined[parmget(parm::nparts)].insert(f.n).second || more;
  if (more) tellunjoined();
}

void trdriverreset() {
  state = Trstate{};
  plan = Plan{};
  unjoined.clear();
}

}  // namespace hx
