// Maintenance of the recorded part commands: renumbering after a partition
// insertion, the line records of the new partition, the supersede test of
// the edge distributions, surface references, the history rows sorted by
// kind, and the character copy of the text builders.
#pragma once

#include "core/types.h"
#include "part/precstore.h"

namespace hx {

// Renumbers stored reduced indices after a partition was inserted:
// direction d = (m + 1) / 2; odd m raises every index >= q, even m every
// index > q.
void precshift(hxint m, hxint q);
// For the spacings, the distributions or the curve records, after a
// partition was inserted in direction d at reduced index m: adds the records
// of the new lines and splits line records at m.
void precsplit(Plist k, hxint d, hxint m);
// True when a record of list k after the record at (for the spacings also
// any active distribution record) has the region of the record in the
// buffer, which is kept.
[[nodiscard]] bool precsuperseded(Plist k, const Precitem& at);
// Surface n was (re)defined with the given type and 20 values: every
// surface attachment whose "sd" number names surface n takes them as its
// type and parameters; found = 1 when such a record exists or a composite
// surface of a record has n among its members. found is not cleared.
void srfrefupd(hxint n, hxint type, const double values[20], hxint& found);
// Reorders the history window's display order by the application order of
// the rows' kinds when its sort setting is on.
void histkindsort();
// Copies n characters from src position spos to dst position dpos
// (positions from 1), one at a time in ascending order.
void substrcopy(char* dst, hxint dpos, const char* src, hxint spos, hxint n);

}  // namespace hx
