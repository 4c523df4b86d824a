// The projection commands of the part phase: "sf" and "sfi" (a region or a
// progression onto a surface), "ssf" and "ssfi" (shells onto a polygon
// surface), "ms" (one surface per index position across a region). They
// record surface attachments (Plist::surfproj, Sfw: the region, the surface
// type and parameters, the number of a surface given by "sd"), "ssf" also
// the shell records (Plist::shellproj); the end-of-part passes project at
// "endpart".
#pragma once

#include "partphase/commands/parseframe.h"

namespace hx {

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
