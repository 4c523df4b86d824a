// The ring drivers of the dual templates: the cells of the region between
// an inner curve of 4, 6, 8 or 10 points and an outer curve of 12 (curves 0
// and 1 of the mesher's curve list), laid by one fixed ring template of 14
// or 16 cells, then graded by up to three level rings along the outer
// curve. They stand beside the template dispatcher; no stage calls them.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/dual/dualbound.h"
#include "quadmesh/dual/dualrec.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The five fixed ring templates, by inner point count.
enum class Ringkind { ring6, ring8a, ring8b, ring10, ring4 };

// A ring's records and cells: inner record i the segment from inner point
// i to i + 1 (number i), outer record i from outer point i to i + 1
// (number n + i, its prev and next running the other way); the cells, their
// count and the level rings added. ok false when the curve list lacks the
// two curves or their points, and nothing is made.
struct Dualring {
  std::vector<Qmfnode> inner, outer;
  Dualcells cells;
  hxint count = 0;
  hxint levels = 0;
  hxint inneratstart = 0, outeratstart = 0;  // the template's starts s and t
  bool ok = false;
};

// The inner point count and the cell count of a template.
hxint ringinner(Ringkind k);
hxint ringcells(Ringkind k);

// The inner start of the kind's template from the first corners of the
// inner curve's analysis; a rule that needs a corner beyond those found is
// not met.
hxint qmringstart(Ringkind kind, const Dualcorners& c);

// The ring of the kind on s: records, corners at 40 degrees (inner start
// by the kind's rule; a rule that needs a corner beyond those found is not
// met), the outer record nearest the reference inner record (the first of
// equal distances; the next one for ring10 and ring4), the template, the
// level rings (none for ring8b), and every cell numbered n + 12, n + 13,
// ... in the walk's order; parity flipped by that numbering.
Dualring qmringdrv(const Qmpsurf& s, Ringkind kind, hxint& parity);
inline Dualring qmringdrv6(const Qmpsurf& s, hxint& parity) { return qmringdrv(s, Ringkind::ring6, parity); }
inline Dualring qmringdrv8a(const Qmpsurf& s, hxint& parity) { return qmringdrv(s, Ringkind::ring8a, parity); }
inline Dualring qmringdrv8b(const Qmpsurf& s, hxint& parity) { return qmringdrv(s, Ringkind::ring8b, parity); }
inline Dualring qmringdrv10(const Qmpsurf& s, hxint& parity) { return qmringdrv(s, Ringkind::ring10, parity); }
inline Dualring qmringdrv4(const Qmpsurf& s, hxint& parity) { return qmringdrv(s, Ringkind::ring4, parity); }

// The template's cells between inner records from s and outer records
// from t (cell k numbered n + 12 + k, both marks bit 0 of parity), every
// record on its cell and partnered across its chord.
void qmring(Ringkind kind, std::vector<Qmfnode>& inner, std::vector<Qmfnode>& outer, hxint s, hxint t,
            Dualcells& cells, hxint parity);

// One level ring of len cells along records start .. start + len - 1 of a
// (cyclic): each new cell between its record and what the record's cell
// was, joined to its neighbours in the run (the run closed into a ring),
// numbered base + its place in the run; count grows by len. The run's
// records must all have a cell or a record held.
void qmaddring(std::vector<Qmfnode>& a, hxint& count, hxint start, hxint len, hxint base, hxint parity,
               Dualcells& cells);

// The number of level rings (0 to 3) the ring wants, from how the
// boundary's segments compare with the chords of one or two cells from
// each record; 0 when no chord gives a measure.
hxint qmlevelcount(const std::vector<Qmfnode>& bnd);

}  // namespace hx
