// The surface and curve definition commands of every phase: "sd" (a surface
// by number, with an optional name), "cosurf", "purge"; "trsd", "vpsd",
// "wfsd", "stlsd", "wrvpsd", "wrsd", "pvpn", "mvpn" and "cpcds".
#pragma once

#include "main/gcmd.h"

namespace hx {

Gtable surftable();

}  // namespace hx
