// Block-boundary interface storage of the part build and the node tests over
// the recorded interface commands (first form: the part build subsystem
// replaces this file with its own and keeps these names).
//
// Per interface v: work array 99 holds 27 reals (column v: real 1 the node
// count np, reals 14 and 15 the node counts along the first and second
// direction), work array 160 holds 12 integers (0, 1, ni, nj, the position
// in work array 46 after which its nodes start), work array 46 the np x, np
// y, np z coordinates and np node numbers as reals, work array 47 three words
// per node of the largest interface read.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace hx {

inline constexpr hxint bbmaxinterfaces = 65535;

struct Bbstorage {
  std::int64_t defined[bbmaxinterfaces / 64 + 1] = {};  // bit v-1 set: interface v defined
  hxint highest = 0;                                   // highest interface number defined
  hxint ifcount = 0;  // interfaces recorded by the interface commands of the part
};
namespace part {
inline Bbstorage bbstorage;  // the mutable instance: part/ only
}
inline const Bbstorage& bbstorage = part::bbstorage;

bool bbdefined(hxint v);
void bbsetdefined(hxint v);

// True when the reduced node lies in the region of an interface record with
// the map option (list kind 24, word 8 = 2, word 30 = 1). Moves the list's
// cursor and overwrites the record buffer.
bool bbmapnodein(hxint i, hxint j, hxint k);
// The same over the transition interface records (list kind 26, word 24 = 1).
bool bbnodein(hxint i, hxint j, hxint k);

}  // namespace hx
