// The projection commands of the part phase: "sf" and "sfi" (a region or a
// progression onto a surface), "ssf" and "ssfi" (shells onto a polygon
// surface), "ms" (one surface per index position across a region). They
// record surface-attachment records in list 8 (30 words: the region, the
// surface type in word 7, its parameters in words 8-27, the number of a
// surface given by "sd" in word 28, 0 in words 29 and 30), "ssf" also the
// shell record of list 19; the end-of-part passes project at "endpart".
#pragma once

#include "partphase/parseframe.h"

namespace hx {

// Words of a surface-attachment record and of a shell-projection record.
inline constexpr hxint sfrecwords = 30;
inline constexpr hxint ssfrecwords = 29;
inline constexpr hxint ssflist = 19;

// "sf" (form 0) and "sfi" (form 1): status 0 recorded, 1 a selection that
// cannot be projected, 2 the input ended or the surface was refused, 3 an
// unknown surface type.
void pcsf(Pcall& c);
// "ssf" (form 0) and "ssfi" (form 1).
void pcssf(Pcall& c);
// "ms": status 0 recorded with ordinary surface types, 3 recorded with a
// progressive one, 2 a point region, 1 an error (the positions already
// stored stay stored).
void pcmsurf(Pcall& c);

}  // namespace hx
