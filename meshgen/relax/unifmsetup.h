// What both forms of the uniform relaxation ("unifm", "unifmi": records of
// sub-type 6 of list 10) share: the regions of a record, the marks of the
// same-part interface nodes inside them before and after a pass
// (bbmarkfree), the numbering and work area in work array 7, and unifmsize,
// the words the passes need, which the part's set-up asks for before the
// build.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/hookcheck.h"
#include "core/types.h"
#include "meshgen/interp/nodegrid.h"
#include "meshgen/relax/unifmarea.h"
#include "part/precstore.h"

namespace hx {

// The block-boundary scan that the part build keeps (the held marks of the
// interface sides, the first sides of matched pairs given code); the part
// phase registers it at start-up.
using Bbscanhook = void (*)(const Nodegrid& g, hxint code, hxint withcurves);
void setbbscanhook(Bbscanhook hook);
void bbscanhookmissing(Hooknames& missing);

// The regions (reduced indices) of the relaxation record rec: its region,
// then the rest of its joined regions in array 161 when it names them.
std::vector<Regbox> unifmregions(const Precrec& rec);
// The number of extended directions of a region.
hxint regionextent(const Regbox& r);

// The regions of a record in full indices, checked: each must have dim
// extended directions after the conversion (else false, silently) and no
// deleted entity (else false after " warning - unifm smoothing on deleted
// regions").
bool unifmcheck(const std::vector<Regbox>& reduced, hxint dim, std::vector<Regbox>& full);
// Buffer B := buffer A at the nodes of the regions (node step s), or with
// back A := B.
void unifmcopy(const Nodegrid& g, const Realout second[3], const std::vector<Regbox>& full,
               hxint s, bool back = false);

// The end of a record's passes: the interface nodes held again
// (bbmarkfree mode 0) and, for node step 2, the mid-side marks of the
// regions cleared.
void unifmfinish(const Nodegrid& g, const std::vector<Regbox>& full, hxint s);

// Mode 1 before a pass: the nodes of the same-part interfaces (list 49 and
// its first sides, both with the identity) inside the regions (full
// indices) become -4, free; mode 0 after it: -5, held again, and the
// interface scan marks the first sides of matched pairs -12.
void bbmarkfree(hxint mode, const Nodegrid& g, const std::vector<Regbox>& regions, hxint s);

// The numbering over the part and the work area behind it in work array 7
// (behind the merged node table's 5 N words); ok false when the array does
// not hold the numbering.
struct Uwork {
  Unumbers nums;
  Uarea area;
  bool ok = false;
};
Uwork unifmwork(hxint ni, hxint nj, hxint nk);
// The warning of a record whose structures did not fit the work area.
void unifmnoroom();

// The blocks both forms lay out first in the work area: the interface
// items of at least dim - 1 extended directions with their codes, the
// numbering (of volume regions for dim 3, of face regions for dim 2), the
// node or group of each number, the group starts and the members. False
// when they do not fit.
struct Ushared {
  hxint n = 0;
  std::span<std::int64_t> D, G, members;
};
bool unifmlayout(const Nodegrid& g, hxint s, hxint coordkind, Uwork& work,
                 const std::vector<Regbox>& full, hxint dim, Ushared& out);
// The largest move between A and B over the free nodes of the regions: the
// square root of the largest squared distance, or that value when it is
// not positive.
double unifmchange(const Nodegrid& g, const Realout second[3], const std::vector<Regbox>& full,
                   hxint s);

// The record of sub-type 6 in the record buffer when its first region has
// dim extended directions and its regions pass unifmcheck: its words, its
// regions in reduced and full indices and its three numbers; false (the
// record passed over) otherwise. The record buffer is kept.
struct Urecord {
  Precrec words;
  std::vector<Regbox> reduced, full;
  hxint iterations = 0;
  double tol = 0.0, weight = 0.0;
};
bool unifmrecord(hxint dim, Urecord& r);

// The words of work area that the largest record of sub-type 6 of the part
// needs (0 when there is none), counted by the passes' own counting steps
// over a part whose nodes are all free: no record built later needs more.
hxint unifmsize();

}  // namespace hx
