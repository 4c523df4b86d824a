// Listings of the defined geometry: the surfaces with their type and main
// parameters, the 3D curves with their size and length, the master block
// boundary interfaces ("sdinfo", "cdinfo", "bbinfo" and the info commands
// of the phases), and the commands of every phase that list the active and
// composite geometry ("lasd", "lacd", "lcsd").
#pragma once

#include "main/gcmd.h"

namespace hx {

void listsurfaces();
void listcurves3d();
void listbbmasters();

Gtable geomlisttable();

}  // namespace hx
