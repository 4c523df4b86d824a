// The spacing and distribution commands of the part phase: equal spacing
// ("cpl"), a ratio ("res"), absolute first or last element sizes ("as",
// "das"), two ratios or a nodal density function ("drs", "nds"), a cubic
// spline through an edge's nodes ("splint") and the geometric properties of
// edges and faces ("geop", "geopi"). Each but "geop" stores one record per
// index line of its region along its direction: list 12 (10 words: ratio or
// first thickness in word 7, direction in 8, kind in 9 (1 ratio, 2 "as",
// 3 "das"), last thickness in 10), list 22 (12 words: the ratios in 7 and
// 8, kind in 9 (1 "drs", 2 "nds"), the function number in 10 as an
// integer, direction in 11), list 32 ("splint", 18 words). "geop" stores
// list 61 (9 words).
#pragma once

#include "partphase/parseframe.h"

namespace hx {

inline constexpr hxint spacingwords = 10;
inline constexpr hxint distwords = 12;
inline constexpr hxint splintwords = 18;
inline constexpr hxint geoplist = 61;
inline constexpr hxint geopwords = 9;

void pcequalsp(Pcall& c);  // "cpl"
void pcres(Pcall& c);      // "res": also writes its ratio into the part's edge ratios
void pcas(Pcall& c);       // "as", "das"
void pcdrs(Pcall& c);      // "drs", "nds"
void pcsplint(Pcall& c);   // "splint"
void pcgeop(Pcall& c);     // "geop" (form 0), "geopi" (form 1)

}  // namespace hx
