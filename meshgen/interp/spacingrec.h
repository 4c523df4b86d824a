// A spacing record (Plist::spacing: "cpl", "res", "as", "das") or a
// distribution record (Plist::dists: "drs", "nds") copied out of the record
// buffer, so that the walks made for its line cannot change it: the words of
// both kinds by what they mean. The edge distributions along curves and the
// distributions on surfaces read their records through it.
#pragma once

#include "core/types.h"
#include "part/precwords.h"

namespace hx {

struct Spacingrec {
  Plist list = Plist::spacing;
  hxint region[6] = {};
  int d = 0;            // the direction: 0 i, 1 j, 2 k
  hxint kind = 0;       // spacing:: for a spacing, distkind:: for a distribution
  // The ratio or the first thickness ("as" of the last: negated); "drs":
  // the first ratio.
  double first = 0.0;
  double second = 0.0;  // "drs": the second ratio
  double last = 0.0;    // "das": the last thickness
  hxint ndf = 0;        // "nds": the nodal density function
  bool res() const { return list == Plist::spacing && kind == spacing::ratio; }
  bool as() const { return list == Plist::spacing && kind == spacing::as; }
  bool das() const { return list == Plist::spacing && kind == spacing::das; }
  bool drs() const { return list == Plist::dists && kind == distkind::drs; }
  bool nds() const { return list == Plist::dists && kind == distkind::nds; }
};

// The record of the list in the record buffer.
Spacingrec spacingrec(Plist list);

}  // namespace hx
