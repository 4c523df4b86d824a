// The store of recorded part commands: see precstore.h.
#include "part/precstore.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/endrun.h"
#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/bitfield.h"
#include "part/bitgroups.h"
#include "part/histtable.h"
#include "part/partidx.h"
#include "part/progression.h"

namespace hx {

namespace {

// Which records a walk yields: every record (lists 2, 14), active records
// (positive number), or records not yet applied to the preview.
enum class Activity { all, positive, afterpreview };

Activity activity(Plist k) {
  switch (k) {
    case Plist::blocks:
    case Plist::measure: return Activity::all;
    case Plist::nodepos:
    case Plist::surfproj:
    case Plist::relax:
    case Plist::lin:
    case Plist::spacing:
    case Plist::exprs:
    case Plist::shellproj:
    case Plist::dists:
    case Plist::trbb:
    case Plist::curves:
    case Plist::esmp:
    case Plist::tmplt:
    case Plist::spp:
    case Plist::setcons:
    case Plist::neu:
    case Plist::shtoso:
    case Plist::bludebb: return Activity::afterpreview;
    default: return Activity::positive;
  }
}

// With previewseq 10, record 10 of an afterpreview list is inactive and record 11 active; a
// negative number is inactive in the positive lists.
bool isactive(Plist k, hxint number) {
  switch (activity(k)) {
    case Activity::all: return true;
    case Activity::positive: return number > 0;
    case Activity::afterpreview: return number > part::partrecords.previewseq;
  }
  return false;
}

int index(Plist k) { return plistindex(k); }
// reclen counts the data words and the number word but not the link, so a list that has had no
// record gives -1.
hxint datawords(Plist k) { return part::partrecords.reclen[index(k)] - 1; }

// The data words a record of n words takes in list k.
hxint storelen(Plist k, hxint n) {
  // A list of two record lengths is padded to its longer one, because the number and link are
  // found from a single length per list.
  const hxint w = plistwords(static_cast<hxint>(k));
  return plisttwolengths(k) && w > n ? w : n;
}

// Appends words 1..n of the buffer to list k under number x.
void append(Plist k, hxint x, hxint n) {
  // A record is its data words, its number as a real, then the link to the next record. With 7
  // data words at p = 1 the number is word 8, the link word 9, and the next record starts at 10.
  Partrecords& pr = part::partrecords;
  const int i = index(k);
  const hxint len = storelen(k, n);
  pr.reclen[i] = len + 1;
  const hxint pos = pr.fillpos;
  // Positions count from 1, so 0 can mean an empty list or the end of a chain. Otherwise the old
  // last record's link, found with the same len, is pointed at the new one.
  if (pr.first[i] <= 0)
    pr.first[i] = pos;
  else
    wasetint(wa::command, pr.last[i] + len + 1, pos);
  pr.last[i] = pos;
  // The store grows by half its length at least, so that a part of many
  // records (an index block for every cell) is not moved again and again.
  while (walen(wa::command) < pos + len + 2)
    wagrow(wa::command, std::max<hxint>(1000, walen(wa::command) / 2));
  // Taken only after the growth above, which can move the array.
  const hxint base = wabase(wa::command) + pos - 1;
  for (hxint w = 1; w <= len; ++w) wseti(base + w - 1, w <= n ? part::precbuf[w - 1] : 0);
  wsetr(base + len, static_cast<double>(x));
  wseti(base + len + 1, 0);
  pr.fillpos = pos + len + 2;
}

// The data words of the record at p into the buffer.
void load(Plist k, hxint p) {
  // A record shorter than the buffer leaves the buffer's further words as they were.
  const hxint n = datawords(k);
  const hxint base = wabase(wa::command) + p - 1;
  for (hxint w = 1; w <= n && w <= precbufwords; ++w) part::precbuf[w - 1] = wgeti(base + w - 1);
}

// The generation passes' test of the record loaded in the buffer:
// true when the walk yields it. The region of the marking routines and the
// mode word come from the record's words as the marking of its list wants.
bool liveaccept(Plist k) {
  if (part::passstate.passmode == 0) return true;
  std::int64_t rec[precbufwords];
  for (int w = 0; w < precbufwords; ++w) rec[w] = part::precbuf[w];
  const hxint i1 = pb(Regionw::i1), j1 = pb(Regionw::j1), k1 = pb(Regionw::k1);
  const hxint i2 = pb(Regionw::i2), j2 = pb(Regionw::j2), k2 = pb(Regionw::k2);
  // The number of directions the region extends in: 1..3 by 2..2 by 1..4 gives 2. Relaxations and
  // "lin" records of dimension 3 are accepted without marking.
  const int dim = (i2 > i1) + (j2 > j1) + (k2 > k1);
  hxint x = 0;
  if ((k == Plist::relax || k == Plist::lin) && dim < 3)
    x = 0;
  else if (k == Plist::spacing)
    x = pb(Spacingw::dir);
  else if (k == Plist::dists)
    x = pb(Distw::dir);
  else if (k == Plist::vorur)
    x = 0;
  else
    return true;

  const bool lists = k == Plist::relax || k == Plist::vorur;
  Regionlists& rl = part::regionlists;
  rl.count = 1;
  rl.r[0][0] = i1;
  rl.r[1][0] = j1;
  rl.r[2][0] = k1;
  rl.r[3][0] = i2;
  rl.r[4][0] = j2;
  rl.r[5][0] = k2;
  hxint npairs = 0;
  if (lists) {
    if (dim == 3) return true;
    // The box list of the command's regions: a relaxation's joined regions
    // (-1 for one region), a "vorur" command's regions.
    const hxint at = k == Plist::relax ? pb(Relaxw::joined) : pb(Vorurw::table);
    // A negative value keeps the single region set above; otherwise the box list replaces it, up
    // to regionlistmax boxes.
    if (at >= 0) {
      const hxint c = waint(wa::multiregion, boxlistcount(at));
      rl.count = 0;
      for (hxint b = 0; b < c && rl.count < regionlistmax; ++b, ++rl.count)
        for (int w = 0; w < 6; ++w)
          rl.r[w][rl.count] = waint(wa::multiregion, boxlistbox(at, b) + w);
    }
    // These run before any test or marking, since both take the region list and the pairs in
    // zbuffer.
    relaxhooks.splitdel(rl, rl.count);
    relaxhooks.bbpairs(rl, rl.count, wa::zbuffer, npairs);
    relaxhooks.touchpairs(rl, rl.count, wa::zbuffer, npairs);
  }
  auto markrecord = [&] {
    hxint cnt = 0;
    if (lists)
      bfmarkregions(part::passstate.markgroup, rl, rl.count, 0, wa::zbuffer, npairs, cnt);
    else
      bfmarkinner(part::passstate.markgroup, i1, j1, k1, i2, j2, k2, cnt, 0, x);
    return cnt;
  };
  auto restore = [&] {
    for (int w = 0; w < precbufwords; ++w) part::precbuf[w] = rec[w];
  };
  // Mode 2 alone can reject a record, by testing testgroup; the other nonzero modes mark the
  // region and accept.
  if (part::passstate.passmode == 2) {
    const bool hit = lists
                         ? bfboundhit(rl, rl.count, part::passstate.testgroup, wa::zbuffer, npairs)
                         : bfanybound1(part::passstate.testgroup, i1, j1, k1, i2, j2, k2, x);
    if (!hit) {
      // Nothing around the record changed in the last pass: its region is
      // marked as set, and the record is not applied again.
      markrecord();
      return false;
    }
  }
  // Only accepted records add to newmarks. The buffer is then put back from rec, because the user
  // of the walk reads the record there.
  part::passstate.newmarks += markrecord();
  restore();
  return true;
}

}  // namespace

hxint precrecnumber(Plist k, hxint p) {
  return static_cast<hxint>(wareal(wa::command, p + datawords(k)));
}

// The number decides whether walks yield the record, so changing it can hide or revive the record
// without touching its data or its place in the chain.
void precsetnumber(Plist k, hxint p, hxint x) {
  wasetreal(wa::command, p + datawords(k), static_cast<double>(x));
}

hxint precreclink(Plist k, hxint p) { return waint(wa::command, p + datawords(k) + 1); }

hxint precword(hxint p, Iword w) { return waint(wa::command, p + w.n - 1); }
double precword(hxint p, Rword w) { return wareal(wa::command, p + w.n - 1); }
void precsetword(hxint p, Iword w, hxint v) { wasetint(wa::command, p + w.n - 1, v); }
void precsetword(hxint p, Rword w, double v) { wasetreal(wa::command, p + w.n - 1, v); }

// Only the bookkeeping is reset: the command array keeps its length, and the next record
// overwrites it from word 1. The history table is left alone.
void precclear() {
  Partrecords& pr = part::partrecords;
  pr.cmdcount = 0;
  for (int i = 0; i < preckinds; ++i) {
    pr.first[i] = 0;
    pr.last[i] = 0;
    pr.reclen[i] = 0;
  }
  pr.fillpos = 1;
}

// The chain is dropped but its words stay in the array, as fillpos does not go back; the next
// record added starts a new chain.
void preclistclear(Plist k) {
  part::partrecords.first[index(k)] = 0;
  part::partrecords.last[index(k)] = 0;
}

void precregion(Regform f) {
  // Even an unrecorded region uses up a number, so the history table can have gaps, but its
  // numbers ascend, which precregionpos relies on.
  ++part::partrecords.cmdcount;
  if (f == Regform::unrecorded) return;
  const hxint form = static_cast<hxint>(f);
  hxint len = 3;
  if (f == Regform::box) len = 9;
  // Three header words, three counts and the list entries: counts 2, 3 and 2 give length 13.
  if (f == Regform::progression)
    len = 6 + part::progtab.n[0] + part::progtab.n[1] + part::progtab.n[2];
  // The new record replaces the end mark, which is the last word of the array.
  const hxint q = walen(wa::histtable) >= 1 ? walen(wa::histtable) : 1;
  // The record takes words q to q + len - 1 and the new end mark word q + len. In an empty table a
  // box record fills words 1 to 9 and the mark is word 10.
  waensure(wa::histtable, q + len);
  wasetint(wa::histtable, q + Regw::len, len);
  wasetint(wa::histtable, q + Regw::number, part::partrecords.cmdcount);
  wasetint(wa::histtable, q + Regw::form, form);
  if (f == Regform::box) {
    for (hxint w = 0; w < 6; ++w) wasetint(wa::histtable, q + Regw::box + w, pb(Regionw::lo + w));
  } else if (f == Regform::progression) {
    // All three counts come before the three lists; precprogget and precshift depend on this
    // order.
    hxint p = q + Regw::counts;
    for (int d = 0; d < 3; ++d) wasetint(wa::histtable, p++, part::progtab.n[d]);
    for (int d = 0; d < 3; ++d)
      for (hxint e = 0; e < part::progtab.n[d]; ++e)
        wasetint(wa::histtable, p++, part::progtab.list[d][e]);
  }
  wasetint(wa::histtable, q + len, 0);
}

// The record takes the current command number, so precregion has to be called first for a new
// command. Several records of one command are described once.
void precadd(Plist k, hxint n) {
  append(k, part::partrecords.cmdcount, n);
  if (part::partrecords.cmdcount != part::partrecords.lastdescribed) {
    part::partrecords.lastdescribed = part::partrecords.cmdcount;
    if (histwin.open) precdescribe(Histmode::recorded);
  }
}

// Leaves the command count and the description alone. precsplit uses it to add copies under an
// earlier number, so the numbers along a chain need not ascend.
void precaddseq(Plist k, hxint x, hxint n) { append(k, x, n); }

Precwalk::iterator::iterator(Plist k, Mode m, hxint after) : list(k), mode(m) {
  next = after > 0 ? precreclink(k, after) : part::partrecords.first[index(k)];
  step();
}

void Precwalk::iterator::step() {
  credit();
  item = {};
  while (next > 0) {
    const hxint p = next;
    const hxint num = precrecnumber(list, p);
    // The link is read before the record is yielded. Records appended while the last one is being
    // handled are therefore not visited, but those appended earlier in the walk are.
    next = precreclink(list, p);
    // This mode ignores the number and does not load the buffer; the record has to be read through
    // its position.
    if (mode == Mode::every) {
      item = {num, p};
      made = precmade();
      return;
    }
    if (mode == Mode::active ? !isactive(list, num) : num <= part::partrecords.previewseq) continue;
    // The load comes first because liveaccept reads the buffer; a rejected record's words stay
    // there until the next load.
    load(list, p);
    if (mode == Mode::live && !liveaccept(list)) continue;
    item = {num, p};
    made = precmade();
    return;
  }
  done = true;
}

// Making the iterator already steps to the first record accepted, so a call can overwrite the
// buffer.
bool precany(Plist k) { return precwalk(k).begin() != std::default_sentinel; }

hxint preclivebits(Plist k, std::int64_t* bits, hxint maxbits) {
  hxint count = 0;
  for (hxint p = part::partrecords.first[index(k)]; p > 0; p = precreclink(k, p)) {
    // Bits are only ever set, so the array must come in cleared. Numbers 4, -5, 6 set bits 0 and 2
    // and return 3; records beyond maxbits are still counted.
    if (precrecnumber(k, p) > 0 && (maxbits < 0 || count < maxbits)) bfput1(bits, count, 1);
    ++count;
  }
  return count;
}

hxint precseq() { return part::partrecords.cmdcount; }

hxint precregionpos(hxint n) {
  const hxint len = walen(wa::histtable);
  hxint q = 1;
  while (q + 1 <= len) {
    const hxint l = waint(wa::histtable, q + Regw::len);
    if (l <= 0) break;
    const hxint num = waint(wa::histtable, q + Regw::number);
    if (num == n) return q;
    // Numbers ascend, so a greater one means that n was not recorded.
    if (num > n) break;
    q += l;
  }
  return 0;
}

bool precregionget(hxint n, hxint box[6]) {
  const hxint q = precregionpos(n);
  // On failure box is left unchanged; a command recorded in another form fails like a missing one.
  if (q == 0 || waint(wa::histtable, q + Regw::form) != 1) return false;
  for (hxint w = 0; w < 6; ++w) box[w] = waint(wa::histtable, q + Regw::box + w);
  return true;
}

// Success overwrites progtab, the same table precregion records from; failure leaves it as it was.
bool precprogget(hxint n) {
  const hxint q = precregionpos(n);
  if (q == 0 || waint(wa::histtable, q + Regw::form) != 2) return false;
  hxint p = q + Regw::counts;
  for (int d = 0; d < 3; ++d) part::progtab.n[d] = waint(wa::histtable, p++);
  for (int d = 0; d < 3; ++d)
    for (hxint e = 0; e < part::progtab.n[d]; ++e)
      part::progtab.list[d][e] = waint(wa::histtable, p++);
  return true;
}

namespace {
std::vector<std::uint8_t> marks;  // by command number: 1 marked
}  // namespace

hxint precmade() {
  // Only the difference between two calls tells anything: it shows whether items, warnings or
  // errors arose in between.
  const Scrstate& s = scrstate;
  return s.fc4.count + s.br8.count + s.fc8.count + s.bm2.count + s.br20.count + s.nc.count + s.bm3.count +
         runcounts.warnings + runcounts.errors;
}

void precmarkclear() { marks.clear(); }

void precmark(hxint n) {
  // The sign is dropped, so marking -7 also marks 7.
  const auto at = static_cast<std::size_t>(n < 0 ? -n : n);
  if (at >= marks.size()) marks.resize(at + 1, 0);
  marks[at] = 1;
}

bool precmarked(hxint n) {
  const auto at = static_cast<std::size_t>(n < 0 ? -n : n);
  return at < marks.size() && marks[at] != 0;
}

void precstorereset() {
  marks.clear();
  // Goes further than precclear: previewseq and lastdescribed also return to their initial values,
  // while the work arrays are not touched.
  part::partrecords = Partrecords{};
  for (std::int64_t& w : part::precbuf) w = 0;
}

}  // namespace hx
