// The store of recorded part commands: see precstore.h.
#include "part/precstore.h"

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/bitfield.h"
#include "part/bitgroups.h"
#include "part/histtable.h"
#include "part/partidx.h"
#include "part/progression.h"

namespace hx {

namespace {

// Data words each parser stores per kind (index k-1); 0 for the kinds that
// nobody records. Kinds 7, 9 and 38 list their longer length.
constexpr hxint kindwords[preckinds] = {
    0,  8,  15, 7,  27, 14, 14, 30, 18, 34,  // 1-10
    7,  10, 11, 7,  12, 22, 41, 11, 29, 17,  // 11-20
    10, 12, 12, 31, 8,  25, 7,  7,  7,  9,   // 21-30
    14, 18, 16, 12, 20, 10, 24, 18, 9,  23,  // 31-40
    12, 17, 14, 10, 10, 11, 20, 13, 29, 11,  // 41-50
    8,  12, 15, 8,  12, 11, 8,  16, 21, 22,  // 51-60
    9,  29, 0,  0,  0};                      // 61-65

// Which records an iterator returns: every record (kinds 2, 14), active
// records (positive number), or records not yet applied to the preview.
enum class Activity { all, positive, afterpreview };

Activity activity(hxint k) {
  if (k == 2 || k == 14) return Activity::all;
  if (k == 1 || k == 5 || k == 8 || (k >= 10 && k <= 12) || k == 18 || k == 19 || k == 22 ||
      k == 26 || k == 32 || (k >= 50 && k <= 56))
    return Activity::afterpreview;
  return Activity::positive;
}

bool isactive(hxint k, hxint number) {
  switch (activity(k)) {
    case Activity::all: return true;
    case Activity::positive: return number > 0;
    case Activity::afterpreview: return number > part::partrecords.previewseq;
  }
  return false;
}

hxint datawords(hxint k) { return part::partrecords.reclen[k - 1] - 1; }

// Appends words 1..n of precbuf to list k under number x.
void append(hxint k, hxint x, hxint n) {
  Partrecords& pr = part::partrecords;
  const hxint len = precstorelen(k, n);
  pr.reclen[k - 1] = len + 1;
  const hxint pos = pr.fillpos;
  if (pr.first[k - 1] <= 0) {
    pr.first[k - 1] = pos;
  } else {
    hxint p = pr.cursor[k - 1] > 0 ? pr.cursor[k - 1] : pr.first[k - 1];
    for (hxint next = precreclink(k, p); next > 0; next = precreclink(k, p)) p = next;
    wasetint(wa::command, p + len + 1, pos);
  }
  while (walen(wa::command) < pos + len + 2) wagrow(wa::command, 1000);
  const hxint base = wabase(wa::command) + pos - 1;
  for (hxint w = 1; w <= len; ++w) wseti(base + w - 1, w <= n ? pbi(w) : 0);
  wsetr(base + len, static_cast<double>(x));
  wseti(base + len + 1, 0);
  pr.cursor[k - 1] = pos;
  pr.fillpos = pos + len + 2;
}

}  // namespace

hxint precstorelen(hxint k, hxint n) {
  if (k < 1 || k > preckinds) return n;
  const hxint w = kindwords[k - 1];
  return (k == 7 || k == 9 || k == 38) && w > n ? w : n;
}

hxint precrecnumber(hxint k, hxint p) {
  return static_cast<hxint>(wareal(wa::command, p + datawords(k)));
}

hxint precreclink(hxint k, hxint p) { return waint(wa::command, p + datawords(k) + 1); }

hxint precrecint(hxint p, hxint w) { return waint(wa::command, p + w - 1); }

void precrewind(hxint k) {
  Partrecords& pr = part::partrecords;
  if (k == 0) {
    pr.cmdcount = 0;
    for (int i = 0; i < preckinds; ++i) {
      pr.first[i] = 0;
      pr.reclen[i] = 0;
      pr.cursor[i] = 0;
    }
    pr.fillpos = 1;
  } else if (k >= -preckinds && k <= -1) {
    pr.first[-k - 1] = 0;
    pr.cursor[-k - 1] = 0;
  } else if (k >= 1 && k <= preckinds) {
    pr.cursor[k - 1] = pr.first[k - 1];
  }
}

void precregion(hxint form) {
  ++part::partrecords.cmdcount;
  if (form < 0 || form > 2) return;
  hxint len = 3;
  if (form == 1) len = 9;
  if (form == 2) len = 6 + part::progtab.n[0] + part::progtab.n[1] + part::progtab.n[2];
  // The new record replaces the end mark, which is the last word of the array.
  const hxint q = walen(wa::histtable) >= 1 ? walen(wa::histtable) : 1;
  waensure(wa::histtable, q + len);
  wasetint(wa::histtable, q + Regw::len, len);
  wasetint(wa::histtable, q + Regw::number, part::partrecords.cmdcount);
  wasetint(wa::histtable, q + Regw::form, form);
  if (form == 1) {
    for (hxint w = 1; w <= 6; ++w) wasetint(wa::histtable, q + Regw::box + w - 1, pbi(w));
  } else if (form == 2) {
    hxint p = q + Regw::counts;
    for (int d = 0; d < 3; ++d) wasetint(wa::histtable, p++, part::progtab.n[d]);
    for (int d = 0; d < 3; ++d)
      for (hxint e = 0; e < part::progtab.n[d]; ++e) wasetint(wa::histtable, p++, part::progtab.list[d][e]);
  }
  wasetint(wa::histtable, q + len, 0);
}

void precadd(hxint k, hxint n) {
  if (k < 1 || k > preckinds) return;
  append(k, part::partrecords.cmdcount, n);
  if (part::partrecords.cmdcount != part::partrecords.lastdescribed) {
    part::partrecords.lastdescribed = part::partrecords.cmdcount;
    if (histwin.open) precdescribe(0);
  }
}

void precaddseq(hxint k, hxint x, hxint n) {
  if (k < 1 || k > preckinds) return;
  append(k, x, n);
}

void precnextrec(hxint k, hxint& number, hxint& end) {
  if (k < 1 || k > preckinds) {
    end = 1;
    return;
  }
  hxint& cur = part::partrecords.cursor[k - 1];
  while (cur > 0) {
    const hxint p = cur;
    const hxint num = precrecnumber(k, p);
    cur = precreclink(k, p);
    if (!isactive(k, num)) continue;
    const hxint n = datawords(k);
    const hxint base = wabase(wa::command) + p - 1;
    for (hxint w = 1; w <= n; ++w) pbseti(w, wgeti(base + w - 1));
    number = num;
    part::partrecords.lastpos = p;
    end = 0;
    return;
  }
  end = 1;
}

void precnext(hxint k, hxint& end) {
  hxint number = 0;
  precnextrec(k, number, end);
}

hxint preclivebits(hxint k, std::int64_t* bits, hxint maxbits) {
  if (k < 1 || k > preckinds) return 0;
  precrewind(k);
  hxint count = 0;
  hxint& cur = part::partrecords.cursor[k - 1];
  while (cur > 0) {
    const hxint p = cur;
    if (precrecnumber(k, p) > 0 && (maxbits < 0 || count < maxbits)) bfput1(bits, count, 1);
    ++count;
    cur = precreclink(k, p);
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
    if (num > n) break;
    q += l;
  }
  return 0;
}

bool precregionget(hxint n, hxint box[6]) {
  const hxint q = precregionpos(n);
  if (q == 0 || waint(wa::histtable, q + Regw::form) != 1) return false;
  for (hxint w = 0; w < 6; ++w) box[w] = waint(wa::histtable, q + Regw::box + w);
  return true;
}

bool precprogget(hxint n) {
  const hxint q = precregionpos(n);
  if (q == 0 || waint(wa::histtable, q + Regw::form) != 2) return false;
  hxint p = q + Regw::counts;
  for (int d = 0; d < 3; ++d) part::progtab.n[d] = waint(wa::histtable, p++);
  for (int d = 0; d < 3; ++d)
    for (hxint e = 0; e < part::progtab.n[d]; ++e) part::progtab.list[d][e] = waint(wa::histtable, p++);
  return true;
}

void precnextlive(hxint k, hxint& end) {
  if (k < 1 || k > preckinds) {
    end = 1;
    return;
  }
  const hxint n = datawords(k);
  for (;;) {
    const hxint p = part::partrecords.cursor[k - 1];
    if (p <= 0) {
      end = 1;
      return;
    }
    const hxint link = precreclink(k, p);
    if (precrecnumber(k, p) <= part::partrecords.previewseq) {
      part::partrecords.cursor[k - 1] = link;
      continue;
    }
    std::int64_t rec[precbufwords] = {};
    const hxint base = wabase(wa::command) + p - 1;
    for (hxint w = 1; w <= n; ++w) rec[w - 1] = wgeti(base + w - 1);
    auto restore = [&] {
      for (hxint w = 1; w <= n; ++w) part::precbuf[w - 1] = rec[w - 1];
    };
    auto accept = [&] {
      part::partrecords.lastpos = p;
      part::partrecords.cursor[k - 1] = link;
      end = 0;
    };
    restore();
    if (part::passstate.passmode == 0) return accept();

    // The record's box and the mode word of the marking routines; records
    // that need no region check are accepted as they stand.
    const hxint i1 = rec[0], j1 = rec[1], k1 = rec[2], i2 = rec[3], j2 = rec[4], k2 = rec[5];
    const int dim = (i2 > i1) + (j2 > j1) + (k2 > k1);
    hxint x = 0;
    if ((k == 10 || k == 11) && dim < 3) x = 0;
    else if (k == 12) x = rec[7];
    else if (k == 22) x = rec[10];
    else if (k == 62) x = 0;
    else return accept();

    const bool lists = k == 10 || k == 62;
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
      if (dim == 3) return accept();
      const hxint at = rec[10];
      if (at >= 0) {
        const hxint c = waint(wa::multiregion, boxlistcount(at));
        rl.count = 0;
        for (hxint b = 0; b < c && rl.count < regionlistmax; ++b, ++rl.count)
          for (int w = 0; w < 6; ++w)
            rl.r[w][rl.count] = waint(wa::multiregion, boxlistbox(at, b) + w);
      }
      relaxhooks.splitdel(rl, rl.count);
      relaxhooks.bbpairs(rl, rl.count, wa::zbuffer, npairs);
      relaxhooks.touchpairs(rl, rl.count, wa::zbuffer, npairs);
    }
    auto markrecord = [&] {
      hxint cnt = 0;
      if (lists) bfmarkregions(part::passstate.markgroup, rl, rl.count, 0, wa::zbuffer, npairs, cnt);
      else bfmarkinner(part::passstate.markgroup, i1, j1, k1, i2, j2, k2, cnt, 0, x);
      return cnt;
    };
    if (part::passstate.passmode == 2) {
      const bool hit = lists ? bfboundhit(rl, rl.count, part::passstate.testgroup, wa::zbuffer, npairs)
                             : bfanybound1(part::passstate.testgroup, i1, j1, k1, i2, j2, k2, x);
      if (!hit) {
        // Nothing around the record changed in the last pass: its region is
        // marked as set, and the record is not applied again.
        markrecord();
        part::partrecords.cursor[k - 1] = link;
        continue;
      }
    }
    part::passstate.newmarks += markrecord();
    restore();
    return accept();
  }
}

void precstorereset() {
  part::partrecords = Partrecords{};
  for (std::int64_t& w : part::precbuf) w = 0;
}

}  // namespace hx
