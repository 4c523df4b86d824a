// Maintenance of the recorded part commands: see precmaint.h.
#include "part/precmaint.h"

#include <algorithm>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/histtable.h"
#include "part/partidx.h"
#include "part/precstore.h"

namespace hx {

namespace {

hxint words(hxint k) { return part::partrecords.reclen[k - 1] - 1; }

// Raises index v by one when it lies at or beyond the insertion.
hxint shifted(hxint v, hxint m, hxint q) { return (m % 2 == 1 ? v >= q : v > q) ? v + 1 : v; }

// Shifts the direction-d pair of a box stored from word w of array a.
void shiftbox(hxint a, hxint w, hxint d, hxint m, hxint q) {
  wasetint(a, w + d - 1, shifted(waint(a, w + d - 1), m, q));
  wasetint(a, w + d + 2, shifted(waint(a, w + d + 2), m, q));
}

// The application order of the kinds: position of kind k (1..65) when the
// history rows are sorted by kind.
struct Applorder {
  hxint pos[66] = {};
  Applorder() {
    static const hxint first[] = {4, 5, 24, 32, 11, 12, 22, 10, 8, 19, 18};
    hxint p = 0;
    for (hxint k : first) pos[k] = ++p;
    for (hxint k = 1; k <= 65; ++k)
      if (pos[k] == 0) pos[k] = ++p;
  }
};

hxint applposition(hxint k) {
  static const Applorder order;
  return k >= 1 && k <= 65 ? order.pos[k] : 66;
}

}  // namespace

void precshift(hxint m, hxint q) {
  if (m < 1 || m > 6) return;
  const hxint d = (m + 1) / 2;
  for (hxint k = 1; k <= preckinds; ++k) precrewind(k);
  for (hxint k = 3; k <= preckinds; ++k) {
    if (k == 14) continue;
    hxint& cur = part::partrecords.cursor[k - 1];
    while (cur > 0) {
      const hxint p = cur;
      cur = precreclink(k, p);
      if (k == 5 && waint(wa::command, p + 6) == 4) continue;
      if (k == 20) {
        if (waint(wa::command, p + 7) == 1)
          wasetint(wa::command, p + 7 + d, shifted(waint(wa::command, p + 7 + d), m, q));
        continue;
      }
      shiftbox(wa::command, p, d, m, q);
      if (k == 10 && words(k) >= 11) {
        const hxint at = waint(wa::command, p + 10);
        if (at >= 0) {
          const hxint c = waint(wa::multiregion, boxlistcount(at));
          for (hxint b = 0; b < c; ++b) shiftbox(wa::multiregion, boxlistbox(at, b), d, m, q);
        }
      }
    }
  }
  const hxint len = walen(wa::histtable);
  for (hxint r = 1; r + 2 <= len;) {
    const hxint L = waint(wa::histtable, r + Regw::len);
    if (L <= 0) break;
    const hxint form = waint(wa::histtable, r + Regw::form);
    if (form == 1) {
      shiftbox(wa::histtable, r + Regw::box, d, m, q);
    } else if (form == 2) {
      const hxint t = m % 2 == 1 ? q : q + 1;
      hxint at = r + Regw::lists;
      for (hxint e = 1; e < d; ++e) at += waint(wa::histtable, r + Regw::counts + e - 1);
      const hxint cnt = waint(wa::histtable, r + Regw::counts + d - 1);
      for (hxint e = 0; e < cnt; ++e) {
        const hxint v = waint(wa::histtable, at + e);
        if (v > 0 && v >= t) wasetint(wa::histtable, at + e, v + 1);
        else if (v < 0 && -v >= t) wasetint(wa::histtable, at + e, v - 1);
      }
    }
    r += L;
  }
  for (hxint k : {1, 2, 14}) precrewind(k);
}

void precsplit(hxint k, hxint d, hxint m) {
  if (!(k == 12 || k == 22 || k == 32) || d < 1 || d > 3) return;
  const hxint n = words(k);
  if (n < 0) return;
  // Phase 1: copies of the line records across the new partition.
  precrewind(k);
  hxint last = 0;
  for (;;) {
    hxint num = 0, end = 0;
    precnextrec(k, num, end);
    if (end == 1) break;
    if (num <= last) continue;
    last = num;
    hxint e = 0;
    if (k == 12) e = pbi(8);
    else if (k == 22) e = pbi(11);
    else if (pbi(8) == 6) e = pbi(17);
    else continue;
    hxint box[6];
    if (!precregionget(num, box)) continue;
    if (e == d || e < 1 || e > 3) continue;
    const hxint f = 6 - d - e;
    if (m < box[d - 1] || m > box[d + 2]) continue;
    pbseti(d, m);
    pbseti(d + 3, m);
    const hxint saved = part::partrecords.cursor[k - 1];
    for (hxint t = 1; t <= part::idxtab.nred[f - 1]; ++t) {
      if (t < box[f - 1] || t > box[f + 2] || part::idxtab.red[f - 1][t - 1] == 0) continue;
      pbseti(f, t);
      pbseti(f + 3, t);
      precaddseq(k, num, n);
    }
    part::partrecords.cursor[k - 1] = saved;
  }
  if (k != 32) return;
  // Phase 2: edge records of sub-types 1 and 4 that run across m are cut there.
  precrewind(32);
  for (;;) {
    hxint num = 0, end = 0;
    precnextrec(32, num, end);
    if (end == 1) break;
    const hxint p = part::partrecords.lastpos;
    const hxint sub = pbi(8);
    if (sub != 1 && sub != 4) continue;
    const hxint q = precregionpos(num);
    if (q == 0 || waint(wa::histtable, q + Regw::form) != 1) continue;
    const hxint lo = waint(wa::command, p + d - 1), hi = waint(wa::command, p + d + 2);
    if (!(lo < m && m < hi)) continue;
    wasetint(wa::command, p + d + 2, m);
    pbseti(d, m);
    const hxint saved = part::partrecords.cursor[31];
    if (sub == 4) {
      wasetint(wa::histtable, q + Regw::box + d + 2, m);
      precregion(1);
      precadd(32, n);
    } else {
      const hxint count = part::partrecords.cmdcount;
      part::partrecords.cmdcount = num;
      precadd(32, n);
      part::partrecords.cmdcount = count;
    }
    part::partrecords.cursor[31] = saved;
  }
}

void precsupersede(hxint k, hxint& found) {
  found = 0;
  if (k < 1 || k > preckinds) return;
  std::int64_t keep[42];
  for (int w = 0; w < 42; ++w) keep[w] = part::precbuf[w];
  const hxint cursor = part::partrecords.cursor[k - 1];
  auto scan = [&](hxint list) {
    hxint num = 0, end = 0;
    for (precnextrec(list, num, end); end == 0; precnextrec(list, num, end)) {
      bool same = true;
      for (int w = 0; w < 6; ++w) same = same && part::precbuf[w] == keep[w];
      if (same) found = 1;
    }
  };
  scan(k);
  if (k == 12 && found == 0) {
    precrewind(22);
    scan(22);
  }
  for (int w = 0; w < 42; ++w) part::precbuf[w] = keep[w];
  part::partrecords.cursor[k - 1] = cursor;
}

void srfrefupd(hxint n, hxint type, const double values[20], hxint& found) {
  if (part::partrecords.first[7] <= 0) return;
  // Word 7 the type, words 8-27 the parameters, word 28 the surface number.
  for (hxint p = part::partrecords.first[7]; p > 0; p = precreclink(8, p)) {
    const hxint s = waint(wa::command, p + 27);
    if (s == n) {
      wasetint(wa::command, p + 6, type);
      for (hxint w = 0; w < 20; ++w) wasetreal(wa::command, p + 7 + w, values[w]);
      found = 1;
    } else if (waint(wa::command, p + 6) == 10) {
      // A composite surface: its members are the elements of work array 78
      // after the offset in word 11, as many as word 12 says.
      const hxint from = static_cast<hxint>(wareal(wa::command, p + 10) + 0.5);
      const hxint count = static_cast<hxint>(wareal(wa::command, p + 11) + 0.5);
      for (hxint e = from + 1; e <= from + count; ++e)
        if (e >= 1 && e <= walen(wa::compsurf) && waint(wa::compsurf, e) == n) found = 1;
    }
  }
}

void histkindsort() {
  if (histwin.sortset != 1) return;
  const hxint R = part::histtable.nrows;
  std::vector<hxint>& order = part::histwin.order;
  if (static_cast<hxint>(order.size()) != R) {
    order.resize(static_cast<std::size_t>(R));
    for (hxint r = 0; r < R; ++r) order[static_cast<std::size_t>(r)] = r + 1;
  }
  // A stable sort by the position of each row's kind in the application order.
  std::stable_sort(order.begin(), order.end(), [](hxint a, hxint b) {
    const auto& rows = part::histtable.rows;
    return applposition(rows[static_cast<std::size_t>(a - 1)].kind) <
           applposition(rows[static_cast<std::size_t>(b - 1)].kind);
  });
}

void substrcopy(char* dst, hxint dpos, const char* src, hxint spos, hxint n) {
  for (hxint i = 0; i < n; ++i) dst[dpos - 1 + i] = src[spos - 1 + i];
}

}  // namespace hx
