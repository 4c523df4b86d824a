// The spacing and distribution commands of the part phase: equal spacing
// ("cpl"), a ratio ("res"), absolute first or last element sizes ("as",
// "das"), two ratios or a nodal density function ("drs", "nds"), a cubic
// spline through an edge's nodes ("splint") and the geometric properties of
// edges and faces ("geop", "geopi"). Each but "geop" stores one record per
// index line of its region along its direction: the spacings (Spacingw),
// the distributions (Distw), the splines (Curvew). "geop" stores its
// geometric properties (Geopw).
#pragma once

#include "partphase/commands/parseframe.h"

namespace hx {

void pcequalsp(Pcall& c);  // "cpl"
void pcres(Pcall& c);      // "res": also writes its ratio into the part's edge ratios
void pcas(Pcall& c);       // "as", "das"
void pcdrs(Pcall& c);      // "drs", "nds"
void pcsplint(Pcall& c);   // "splint"
void pcgeop(Pcall& c);     // "geop" (form 0), "geopi" (form 1)

}  // namespace hx
