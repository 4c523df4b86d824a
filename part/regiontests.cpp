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
  // The conversion comes first because the box is in full indices. A record that cannot be
  // converted matches no box.
  if (!curregfull()) return false;
  for (int d = 0; d < 3; ++d)
    if (pb(Regionw::lo + d) > box[d] || box[d + 3] > pb(Regionw::hi + d)) return false;
  return true;
}

// Walks list k, calling f for every record whose region contains the box;
// f returns false to stop.
template <class F>
void walkcontaining(Plist k, const hxint box[6], F f) {
  // The loop variable is not used: the walk brings the next record into the record buffer, and
  // contains and f both read it there through pb. When f stops the walk, the record it accepted is
  // still the current one.
  for ([[maybe_unused]] const Precitem r : precwalk(k))
    if (contains(box) && !f()) return;
}

}  // namespace

hxint indeleted(const hxint box[6]) {
  hxint inside = 0;
  walkcontaining(Plist::deletes, box, [&] {
    inside = 1;
    return false;
  });
  return inside;
}

void regsettings(const hxint box[6], hxint& material, double& thickness, double& offset,
                 double& pointval) {
  walkcontaining(Plist::props, box, [&] {
    switch (pb(Propw::kind)) {
      case propkind::mt: material = pb(Propw::mat); break;
      case propkind::th: thickness = pb(Propw::thick); break;
      case propkind::shoff: offset = pb(Propw::offset); break;
      case propkind::demp: pointval = pb(Propw::inertia); break;
      default: break;
    }
    return true;
  });
}

hxint inbcregion(const hxint box[6]) {
  hxint flag = 0;
  walkcontaining(Plist::props, box, [&] {
    // The first containing record that is not a material record ends the search. Materials 1 then
    // 2 give 1, while a thickness record before material 2 gives 0.
    if (pb(Propw::kind) != propkind::mt) return false;
    if (pb(Propw::mat) == 2) {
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
  walkcontaining(Plist::normals, box, [&] {
    found = 1;
    sign = static_cast<hxint>(pb(Normalw::mode));
    for (int d = 0; d < 3; ++d) point[d] = pb(Normalw::point + d);
    // Going on to the end of the list lets a later containing record overwrite sign and point.
    return true;
  });
}

hxint ssfkind(const hxint box[6]) {
  hxint r = 0;
  walkcontaining(Plist::shellproj, box, [&] {
    const hxint t = pb(Sfw::type);
    if (t == 10 || t == 21 || t == 61 || t == 62) {
      r = pb(Sfw::sd);
      return false;
    }
    return true;
  });
  return r;
}

hxint regpaircover(const hxint region[6]) {
  const hxint n = walen(wa::regpairtab) / pairwords;
  for (hxint e = 1; e <= n; ++e) {
    // The table's first word is skipped, so entry 1 starts at word 2 and entry 2 at word 26.
    const hxint at = pairwords * (e - 1) + 2;
    for (hxint which = 0; which < 2; ++which) {
      bool match = true;
      for (hxint d = 0; d < 3 && match; ++d) {
        // The two regions of an entry are interleaved: minimums at offsets 0, 2, 4 and maximums at
        // 6, 8, 10 for the first, one word further for the second.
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
  for ([[maybe_unused]] const Precitem rec : precwalk(Plist::surfproj)) {
    // The record is compared as recorded, without curregfull, because the face is given in reduced
    // indices too. It must be flat at the same index in direction c.
    if (pb(Regionw::lo + c) != face[c] || pb(Regionw::hi + c) != face[c]) continue;
    bool holds = true;
    for (int d = 0; d < 3 && holds; ++d)
      if (d != c) holds = pb(Regionw::lo + d) <= face[d] && face[d + 3] <= pb(Regionw::hi + d);
    if (holds) r = pb(Sfw::sd);
  }
  return r;
}

hxint facesurfsize() {
  hxint words = 0;
  for ([[maybe_unused]] const Precitem r : precwalk(Plist::sdfaces)) {
    if (!bfregionok(pb(Regionw::i1), pb(Regionw::j1), pb(Regionw::k1), pb(Regionw::i2),
                    pb(Regionw::j2), pb(Regionw::k2)))
      continue;
    // The conversion must precede the extents below, since the room depends on the count of full
    // indices. A face of 3 by 5 nodes takes 31 + 10 * 15 = 181 words.
    if (!curregfull()) continue;
    const hxint di = pb(Regionw::i2) - pb(Regionw::i1) + 1,
                dj = pb(Regionw::j2) - pb(Regionw::j1) + 1,
                dk = pb(Regionw::k2) - pb(Regionw::k1) + 1;
    if (pb(Regionw::i1) == pb(Regionw::i2))
      words += 31 + 10 * dj * dk;
    else if (pb(Regionw::j1) == pb(Regionw::j2))
      words += 31 + 10 * di * dk;
    else words += 31 + 10 * di * dj;
  }
  return words;
}

void pmsizes(hxint parts, hxint& entries116, hxint& entries117) {
  // With a trbb record present, the region form counts three entries per node: a region of 2 by 3
  // by 1 nodes asks for 18 instead of 6.
  const hxint c = precany(Plist::trbb) ? 3 : 1;
  entries116 = walen(wa::ptmass116) / 8;
  entries117 = walen(wa::ptmass117) / 8;
  for ([[maybe_unused]] const Precitem r : precwalk(Plist::pmass)) {
    if (pb(Pmassw::form) == 1) {
      if (!curregfull()) continue;
      entries116 += c * (pb(Regionw::i2) - pb(Regionw::i1) + 1) *
                    (pb(Regionw::j2) - pb(Regionw::j1) + 1) *
                    (pb(Regionw::k2) - pb(Regionw::k1) + 1);
    } else if (pb(Pmassw::form) == 2) {
      // A position beyond what the numbered table may hold is not stored.
      const hxint p = satadd(satmul(parts, pb(Pmassw::inc)), pb(Pmassw::node));
      // The position was formed with saturating arithmetic, so a huge product cannot wrap round
      // and pass this test. The largest position decides the size, not the number of records:
      // positions 5 and 9 need 9 entries.
      if (p <= wakeyedmax(8)) entries117 = std::max(entries117, p);
    }
  }
}

}  // namespace hx
