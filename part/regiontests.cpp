// Region tests over the recorded part commands: see regiontests.h.
#include "part/regiontests.h"

#include "part/partidx.h"

#include <algorithm>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "part/delflags.h"
#include "part/precstore.h"

namespace hx {

namespace {

// The region-pair table: entries of 24 words behind its first word.
constexpr hxint pairwords = 24;

// True when the current record's region, in full indices, holds the box.
bool contains(const hxint box[6]) {
  if (!curregfull()) return false;
  for (int d = 0; d < 3; ++d)
    if (pbi(d + 1) > box[d] || box[d + 3] > pbi(d + 4)) return false;
  return true;
}

// Walks list k, calling f for every record whose region contains the box;
// f returns false to stop.
template <class F>
void walkcontaining(hxint k, const hxint box[6], F f) {
  precrewind(k);
  for (;;) {
    hxint end = 0;
    precnext(k, end);
    if (end == 1) return;
    if (contains(box) && !f()) return;
  }
}

}  // namespace

hxint indeleted(const hxint box[6]) {
  hxint inside = 0;
  walkcontaining(4, box, [&] {
    inside = 1;
    return false;
  });
  return inside;
}

void regsettings(const hxint box[6], hxint& material, double& thickness, double& offset,
                 double& pointval) {
  walkcontaining(7, box, [&] {
    switch (pbi(7)) {
      case 1: material = pbi(8); break;
      case 2: thickness = pbr(10); break;
      case 6: offset = pbr(12); break;
      case 7: pointval = pbr(13); break;
      default: break;
    }
    return true;
  });
}

hxint inbcregion(const hxint box[6]) {
  hxint flag = 0;
  walkcontaining(7, box, [&] {
    if (pbi(7) != 1) return false;
    if (pbi(8) == 2) {
      flag = 1;
      return false;
    }
    return true;
  });
  return flag;
}

void shellorient(const hxint box[6], hxint& found, hxint& sign, double point[3]) {
  found = 0;
  sign = 0;
  walkcontaining(15, box, [&] {
    found = 1;
    sign = pbi(7);
    for (int d = 0; d < 3; ++d) point[d] = pbr(8 + d);
    return true;
  });
}

hxint ssfkind(const hxint box[6]) {
  hxint r = 0;
  walkcontaining(19, box, [&] {
    const hxint t = pbi(7);
    if (t == 10 || t == 21 || t == 61 || t == 62) {
      r = pbi(28);
      return false;
    }
    return true;
  });
  return r;
}

hxint regpaircover(const hxint region[6]) {
  const hxint n = walen(wa::regpairtab) / pairwords;
  for (hxint e = 1; e <= n; ++e) {
    const hxint at = pairwords * (e - 1) + 2;
    for (hxint which = 0; which < 2; ++which) {
      bool match = true;
      for (hxint d = 0; d < 3 && match; ++d) {
        const hxint lo = waint(wa::regpairtab, at + 2 * d + which);
        const hxint hi = waint(wa::regpairtab, at + 6 + 2 * d + which);
        if (lo == hi) continue;
        match = region[d] >= lo && region[d + 3] <= hi;
      }
      if (match) return 1;
    }
  }
  return 0;
}

hxint facesurfnum(const hxint face[6]) {
  int c = -1;
  for (int d = 0; d < 3; ++d)
    if (face[d] == face[d + 3]) {
      c = d;
      break;
    }
  if (c < 0) return -1;
  hxint r = -1;
  precrewind(8);
  for (;;) {
    hxint end = 0;
    precnext(8, end);
    if (end == 1) break;
    if (pbi(c + 1) != face[c] || pbi(c + 4) != face[c]) continue;
    bool holds = true;
    for (int d = 0; d < 3 && holds; ++d)
      if (d != c) holds = pbi(d + 1) <= face[d] && face[d + 3] <= pbi(d + 4);
    if (holds) r = pbi(28);
  }
  return r;
}

hxint facesurfsize() {
  hxint words = 0;
  precrewind(25);
  for (;;) {
    hxint end = 0;
    precnext(25, end);
    if (end == 1) break;
    if (!bfregionok(pbi(1), pbi(2), pbi(3), pbi(4), pbi(5), pbi(6))) continue;
    if (!curregfull()) continue;
    const hxint di = pbi(4) - pbi(1) + 1, dj = pbi(5) - pbi(2) + 1, dk = pbi(6) - pbi(3) + 1;
    if (pbi(1) == pbi(4)) words += 31 + 10 * dj * dk;
    else if (pbi(2) == pbi(5)) words += 31 + 10 * di * dk;
    else words += 31 + 10 * di * dj;
  }
  return words;
}

void facesurfbuild(hxint, hxint, hxint) {
  // Face surfaces come from "sd" with the face type inside a part; the
  // surface definitions are not built, so the list holds no record yet.
  precrewind(25);
  hxint end = 0;
  precnext(25, end);
  if (end == 0) putmsgtext(" error - face surfaces of a part are not built yet");
}

void pmsizes(hxint parts, hxint& entries116, hxint& entries117) {
  precrewind(26);
  hxint end = 0;
  precnext(26, end);
  const hxint c = end == 1 ? 1 : 3;
  entries116 = walen(wa::ptmass116) / 8;
  entries117 = walen(wa::ptmass117) / 8;
  precrewind(35);
  for (;;) {
    precnext(35, end);
    if (end == 1) break;
    if (pbi(12) == 1) {
      if (!curregfull()) continue;
      entries116 += c * (pbi(4) - pbi(1) + 1) * (pbi(5) - pbi(2) + 1) * (pbi(6) - pbi(3) + 1);
    } else if (pbi(12) == 2) {
      entries117 = std::max(entries117, parts * pbi(11) + pbi(1));
    }
  }
}

}  // namespace hx
