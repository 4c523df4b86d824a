// The surface and curve definition commands of every phase: "sd" (a surface
// by number, with an optional name), "cosurf", "purge"; "trsd", "vpsd",
// "wfsd", "stlsd", "wrvpsd", "wrsd", "pvpn", "mvpn" and "cpcds" read what
// belongs to the interpreter and say that their kinds are not built.
#pragma once

#include "main/gcmd.h"

namespace hx {

Gtable surftable();

}  // namespace hx
