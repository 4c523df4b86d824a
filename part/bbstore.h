// Block-boundary interface state of the run: the highest interface number
// recorded so far (nbb), and the interfaces that a built part or a block
// data file has listed. The master data themselves are in work arrays 99,
// 160 and 46 (part/bbmaster.h).
#pragma once

#include <cstdint>

#include "core/types.h"

namespace hx {

inline constexpr hxint bbmaxinterfaces = 65535;

struct Bbstorage {
  std::int64_t defined[bbmaxinterfaces / 64 + 1] = {};  // bit v-1 set: interface v listed
  hxint highest = 0;                                   // nbb: the highest interface number recorded
};
namespace part {
inline Bbstorage bbstorage;  // the mutable instance: part/ only
}
inline const Bbstorage& bbstorage = part::bbstorage;

bool bbdefined(hxint v);
void bbsetdefined(hxint v);

// -1 when the node (reduced indices) lies in a matched second "bb" side
// (word 30 = 1), or in a paired "trbb" side (word 24 = 1); else 0.
hxint inbbside2(hxint i, hxint j, hxint k);
hxint intrbb(hxint i, hxint j, hxint k);

// The per-run reset of the state of this file (registered at start-up by
// part/hooks).
void bbstorereset();

}  // namespace hx
