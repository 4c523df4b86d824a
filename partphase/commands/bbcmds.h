// The block-boundary interface commands of the part phase: "bb" records one
// side of an interface (list 24; a second side whose first side is recorded
// in the same part also a link in list 49), "trbb" a transition interface
// (list 26, and its link in list 49 when its master is a "bb" of the same
// part), "bludebb" the interface of a blude part (list 56). An interface is
// known by a number from 1 to 65,535: the first "bb" with a number that no
// earlier part defined is its master side, later ones are slaves.
#pragma once

#include "core/types.h"
#include "partphase/commands/parseframe.h"

namespace hx {

void pcbbmap(Pcall& c);    // "bb": extra gets the side, 1 master, 2 slave
void pcbbi(Pcall& c);      // "trbb"
void pcbludebb(Pcall& c);  // "bludebb"

// The slave-to-master link of list 49 under the current command number:
// the region, the interface, the command number of the master's "bb", the
// transformation (translation, matrix by rows, the five normal-offset
// words), the text position and the mapping flag; trbb 1 when "trbb" made
// it. Sets the same-part-master flag, and the normal-offset flag when the
// first normal-offset word is not 0.0.
void bbslavelink(const hxint region[6], hxint iface, hxint masterseq, const double t[3],
                 const double m[9], const double normal[5], hxint textpos, hxint mapflag,
                 hxint trbb);

}  // namespace hx
