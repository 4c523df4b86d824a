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

hxint words(Plist k) { return part::partrecords.reclen[plistindex(k)] - 1; }

// Raises index v by one when it lies at or beyond the insertion.
hxint shifted(hxint v, hxint m, hxint q) { return (m % 2 == 1 ? v >= q : v > q) ? v + 1 : v; }

// Shifts the direction-d pair of a box stored from word w of array a.
void shiftbox(hxint a, hxint w, hxint d, hxint m, hxint q) {
  wasetint(a, w + d - 1, shifted(waint(a, w + d - 1), m, q));
  wasetint(a, w + d + 2, shifted(waint(a, w + d + 2), m, q));
}

// The application order of the lists: the position of list index i (0 to
// 64) when the history rows are sorted by their lists; the lists the build
// applies first, then the others in their order.
struct Applorder {
  hxint pos[preckinds] = {};
  Applorder() {
    static constexpr Plist first[] = {Plist::deletes, Plist::nodepos,  Plist::bb,
                                      Plist::curves,  Plist::lin,      Plist::spacing,
                                      Plist::dists,   Plist::relax,    Plist::surfproj,
                                      Plist::shellproj, Plist::exprs};
    hxint p = 0;
    for (Plist k : first) pos[plistindex(k)] = ++p;
    for (int i = 0; i < preckinds; ++i)
      if (pos[i] == 0) pos[i] = ++p;
  }
};

// The position of a history row's list.
hxint applposition(Plist kind) {
  static const Applorder order;
  return order.pos[plistindex(kind)];
}

}  // namespace

void precshift(hxint m, hxint q) {
  if (m < 1 || m > 6) return;
  const hxint d = (m + 1) / 2;
  const Iword lo = Regionw::lo + (d - 1), hi = Regionw::hi + (d - 1);
  // The lists after the index blocks (list 1 before them holds no records);
  // the measures keep their indices.
  for (int i = plistindex(Plist::blocks) + 1; i < preckinds; ++i) {
    const Plist k = plistat(i);
    if (k == Plist::measure) continue;
    for (const Precitem r : precrecords(k)) {
      const hxint p = r.pos;
      if (k == Plist::nodepos && precword(p, Nodeposw::kind) == nodepos::moveprog) continue;
      if (k == Plist::joints) {
        if (precword(p, Jointw::nodegiven) == 1) {
          const Iword w = Jointw::node + (d - 1);
          precsetword(p, w, shifted(precword(p, w), m, q));
        }
        continue;
      }
      precsetword(p, lo, shifted(precword(p, lo), m, q));
      precsetword(p, hi, shifted(precword(p, hi), m, q));
      if (k == Plist::relax && words(k) >= Relaxw::joined.n) {
        const hxint at = precword(p, Relaxw::joined);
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
}

void precsplit(Plist k, hxint d, hxint m) {
  if (!(k == Plist::spacing || k == Plist::dists || k == Plist::curves) || d < 1 || d > 3) return;
  const hxint n = words(k);
  if (n < 0) return;
  const Iword lo = Regionw::lo + (d - 1), hi = Regionw::hi + (d - 1);
  // Phase 1: copies of the line records across the new partition.
  hxint last = 0;
  for (const Precitem r : precwalk(k)) {
    const hxint num = r.number;
    if (num <= last) continue;
    last = num;
    hxint e = 0;
    if (k == Plist::spacing) e = pb(Spacingw::dir);
    else if (k == Plist::dists) e = pb(Distw::dir);
    else if (pb(Curvew::kind) == attkind::splint) e = pb(Curvew::dir);
    else continue;
    hxint box[6];
    if (!precregionget(num, box)) continue;
    if (e == d || e < 1 || e > 3) continue;
    const hxint f = 6 - d - e;
    if (m < box[d - 1] || m > box[d + 2]) continue;
    pbset(lo, m);
    pbset(hi, m);
    for (hxint t = 1; t <= part::idxtab.nred[f - 1]; ++t) {
      if (t < box[f - 1] || t > box[f + 2] || part::idxtab.red[f - 1][t - 1] == 0) continue;
      pbset(Regionw::lo + (f - 1), t);
      pbset(Regionw::hi + (f - 1), t);
      precaddseq(k, num, n);
    }
  }
  if (k != Plist::curves) return;
  // Phase 2: edge records of the kinds "curs" and "edge" that run across m
  // are cut there.
  for (const Precitem r : precwalk(Plist::curves)) {
    const hxint num = r.number, p = r.pos;
    const hxint sub = pb(Curvew::kind);
    if (sub != attkind::curs && sub != attkind::edge) continue;
    const hxint q = precregionpos(num);
    if (q == 0 || waint(wa::histtable, q + Regw::form) != 1) continue;
    if (!(precword(p, lo) < m && m < precword(p, hi))) continue;
    precsetword(p, hi, m);
    pbset(lo, m);
    if (sub == attkind::edge) {
      wasetint(wa::histtable, q + Regw::box + d + 2, m);
      precregion(Regform::box);
      precadd(Plist::curves, n);
    } else {
      const hxint count = part::partrecords.cmdcount;
      part::partrecords.cmdcount = num;
      precadd(Plist::curves, n);
      part::partrecords.cmdcount = count;
    }
  }
}

bool precsuperseded(Plist k, const Precitem& at) {
  const Precbufkeep keep;
  const Precrec& rec = keep.record();
  bool found = false;
  auto same = [&] {
    for (int w = 0; w < 6; ++w)
      if (pb(Regionw::lo + w) != rec[Regionw::lo + w]) return false;
    return true;
  };
  for ([[maybe_unused]] const Precitem r : precwalkafter(k, at.pos)) found = found || same();
  if (k == Plist::spacing && !found)
    for ([[maybe_unused]] const Precitem r : precwalk(Plist::dists)) found = found || same();
  return found;
}

void srfrefupd(hxint n, hxint type, const double values[20], hxint& found) {
  for (const Precitem r : precrecords(Plist::surfproj)) {
    const hxint p = r.pos;
    if (precword(p, Sfw::sd) == n) {
      precsetword(p, Sfw::type, type);
      for (hxint w = 0; w < 20; ++w) precsetword(p, Sfw::desc + w, values[w]);
      found = 1;
    } else if (precword(p, Sfw::type) == 10) {
      // A composite surface (type 10): its members are the elements of work
      // array 78 after the offset in its fourth parameter, as many as its
      // fifth says.
      const hxint from = static_cast<hxint>(precword(p, Sfw::desc + 3) + 0.5);
      const hxint count = static_cast<hxint>(precword(p, Sfw::desc + 4) + 0.5);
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
