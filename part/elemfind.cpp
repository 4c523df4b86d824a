// The elements found by their number: see elemfind.h.
#include "part/elemfind.h"

#include <initializer_list>

#include "core/scratchrec.h"
#include "core/settings.h"
#include "part/meshcounts.h"
#include "part/parttable.h"

namespace hx {

bool nthbeam(bool quadratic, hxint n, hxint nodes[3]) {
  // The count is checked before the file is rewound, so a bad n leaves the read position alone.
  if (n < 1 || n > (quadratic ? mesh.nbeam3 : mesh.nbeam2)) return false;
  const hxint records = quadratic ? scrstate.bm3.count : scrstate.bm2.count;
  const int mat = quadratic ? Bm3w::mat : Bm2w::mat;
  // The buffer has 28 words because it serves both kinds of beam record.
  hxint rec[28] = {}, grp[3] = {};
  hxint read = 0;
  // The next record of the file; false at its end.
  auto next = [&] {
    // Reading is sequential from the rewind below, and this count stops it at the last record even
    // if the part ranges promise more beams.
    if (read >= records) return false;
    ++read;
    if (quadratic) scrbm3get(rec, grp);
    else scrbm2get(rec, grp);
    return true;
  };
  if (quadratic) scrbm3rew();
  else scrbm2rew();
  // seen runs on across the parts: if the first part yields 2 beams, the first beam of the second
  // part is n = 3.
  hxint seen = 0;
  const hxint parts = parmget(parm::nparts);
  for (hxint p = 1; p <= parts; ++p) {
    const hxint first = partint(p, quadratic ? Partint::firstbeam3 : Partint::firstbeam2);
    const hxint last = partint(p, quadratic ? Partint::lastbeam3 : Partint::lastbeam2);
    for (hxint place = first; place <= last; ++place) {
      do {
        // A record without material is replaced by the next one while place stays where it is.
        if (!next()) return false;
      } while (rec[mat] <= 0);
      // The record that ends a range has been consumed, so the next part continues with the one
      // after it.
      if (rec[0] <= 0) break;
      if (++seen != n) continue;
      // A linear beam fills two entries and leaves nodes[2] as the caller had it.
      for (int q = 0; q < (quadratic ? 3 : 2); ++q) nodes[q] = rec[q];
      return true;
    }
  }
  return false;
}

namespace {

// The nodes at places of the n-th live record of a file of records of W
// words.
template <int W, class Live>
hxint nthrecord(hxint n, hxint count, hxint records, void (*get)(hxint, hxint*), Live live, int places,
                hxint nodes[20]) {
  // count limits the element number and records limits the reading; they differ where the file
  // also holds records that are not elements of this kind.
  if (n < 1 || n > count) return 0;
  hxint rec[W];
  hxint seen = 0;
  for (hxint r = 1; r <= records; ++r) {
    get(r, rec);
    // The test short-circuits, so seen advances on live records only. With record 2 not live, n =
    // 2 is found in record 3.
    if (!live(rec) || ++seen != n) continue;
    for (int q = 0; q < places; ++q) nodes[q] = rec[q];
    return places;
  }
  return 0;
}

}  // namespace

hxint locatednodes(Lockind kind, hxint n, hxint nodes[20]) {
  switch (kind) {
    case Lockind::beam2:
    case Lockind::beam3: {
      const bool quadratic = kind == Lockind::beam3;
      // The zeros matter for a linear beam: its third entry, which nthbeam does not fill, is
      // copied out as 0.
      hxint b[3] = {};
      if (!nthbeam(quadratic, n, b)) return 0;
      for (int q = 0; q < 3; ++q) nodes[q] = b[q];
      return quadratic ? 3 : 2;
    }
    case Lockind::shell4:
      // W must be the full length of the kind's record, 17 words here, because the whole record is
      // read into a local buffer.
      return nthrecord<17>(n, mesh.nshell4, mesh.nface4rec, scrfc4getn, [](const hxint* r) { return r[Fc4w::mat] > 0; },
                           4, nodes);
    case Lockind::shell8:
      return nthrecord<26>(
          n, mesh.nshell8, mesh.nface8rec, scrfc8getn,
          [](const hxint* r) { return r[Fc8w::kind] == 0 && r[Fc8w::mat] > 0; }, 8, nodes);
    case Lockind::brick8:
      return nthrecord<10>(
          n, mesh.nbrick8, mesh.nbrick8, scrbr8getn,
          [](const hxint* r) {
            if (r[Br8w::mat] <= 0) return false;
            // All eight corners must be positive before the brick takes a number.
            for (int q = 0; q < 8; ++q)
              if (r[q] <= 0) return false;
            return true;
          },
          8, nodes);
    case Lockind::brick20:
      return nthrecord<29>(n, mesh.nbrick20, mesh.nbrick20, scrbr20getn,
                           [](const hxint* r) { return r[Br20w::mat] > 0; }, 20, nodes);
    case Lockind::node: break;
  }
  return 0;
}

}  // namespace hx
