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

// The two lists of the sides of mapped block-boundary interfaces ("bb" with
// its map option): the first sides, and the second sides of same-part pairs,
// which name their first side's record by its command number.
inline constexpr hxint bbsidelist = 24;
inline constexpr hxint bbpairlist = 49;

// Words of a side record of lists 24 and 49.
namespace bbw {
inline constexpr hxint region = 1;  // 1-6: i1, j1, k1, i2, j2, k2 (reduced)
inline constexpr hxint iface = 7;   // the interface number
inline constexpr hxint seq = 8;     // list 49: the command number of the first side's record
inline constexpr hxint transl = 9;  // 9-11: the translation (reals)
inline constexpr hxint matrix = 12; // 12-20: the matrix by rows (reals)
inline constexpr hxint normal = 21; // a normal offset (real); 0 for an ordinary interface
}  // namespace bbw

// 0 when the translation and the normal offset are exactly 0 and the matrix
// is the identity within 1.110223e-16, else -1.
hxint xformident(const double t[3], const double M[9], double normal);
// xformident of the side record in the record buffer.
hxint bbisidentity();
// bbisidentity of the list-24 record of interface and command number seq;
// -1 when there is none. The record buffer is kept.
hxint bbpartnerid(hxint interface, hxint seq);

// -1 when the node (reduced indices) lies in a matched second "bb" side
// (word 30 = 1), or in a paired "trbb" side (word 24 = 1); else 0.
hxint inbbside2(hxint i, hxint j, hxint k);
hxint intrbb(hxint i, hxint j, hxint k);

// The per-run reset of the state of this file (registered at start-up by
// part/hooks).
void bbstorereset();

}  // namespace hx
