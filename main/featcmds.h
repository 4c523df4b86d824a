// The analysis-feature definition commands of every phase: each numbered
// definition ("bsd", "vd", "spd", "sid", "lcd", "flcd", "spwd") has its
// number checked and its room made before its reader takes the rest;
// "lchead" saves a load curve's heading as a comment line; "tmm" (the total
// mass of a material) and "bfd" (a bulk fluid) are stored here; "bind",
// "sind", "detp", "trp", "mpc", "rigid", "mpcinfo" and "rigbm" hand over to
// their readers; "shso" takes its two lists.
#pragma once

#include "main/gcmd.h"

namespace hx {

Gtable feattable();

}  // namespace hx
