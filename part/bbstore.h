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
// The highest interface number recorded raised to v ("bb", "trbb").
void bbraisehighest(hxint v);

// Words of an interface's record in array 160 (12 words an interface; the 27
// real words of array 99 beside it).
namespace bbrec {
inline constexpr hxint kind = 1;    // the shown word, 1: shown and boxed in the scene box (0 for a new master)
inline constexpr hxint form = 2;    // 10 s - 9 for the node step s: modulo 10 equal to 1, a master
inline constexpr hxint m = 3;       // the grid: m by n points
inline constexpr hxint n = 4;
inline constexpr hxint offset = 5;  // x values from array-46 word offset+1, then y, then z, then the node numbers
inline constexpr hxint part = 7;    // the part that holds the master side
inline constexpr hxint words = 12;
inline constexpr hxint realwords = 27;  // of array 99
}  // namespace bbrec
hxint bbrecword(hxint v, hxint w);
void bbsetrecword(hxint v, hxint w, hxint value);

// The sides of mapped block-boundary interfaces ("bb" with its map option)
// are the records of Plist::bb (Bbw), and the second sides of same-part
// pairs those of Plist::bbpairs (Bbpairw), which name their first side's
// record by its command number.

// 0 when the translation and the normal offset are exactly 0 and the matrix
// is the identity within 1.110223e-16, else -1.
hxint xformident(const double t[3], const double M[9], double normal);
// xformident of the side record in the record buffer.
hxint bbisidentity();
// bbisidentity of the list-24 record of interface and command number seq;
// -1 when there is none. The record buffer is kept.
hxint bbpartnerid(hxint interface, hxint seq);

// -1 when the node (reduced indices) lies in a matched second "bb" side
// (Bbw::samepart2 1), or in a paired "trbb" side (Trbbw::samepart 1); else 0.
hxint inbbside2(hxint i, hxint j, hxint k);
hxint intrbb(hxint i, hxint j, hxint k);

// The per-run reset of the state of this file (registered at start-up by
// part/hooks).
void bbstorereset();

}  // namespace hx
