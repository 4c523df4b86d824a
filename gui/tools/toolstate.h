// What the tool windows share with the pickers: the marked point (the last
// point picked or accepted, with the one before it) and the routing of a
// picked point to the active point list.
#pragma once

#include "core/types.h"

namespace hx {

// mode 1: the current point becomes the previous one and (x, y, z) the
// current one; 0: the same, the current one then unset (its coordinates
// kept); -1: mode := the current point's set flag (1 or 0) and x, y, z its
// coordinates; -2: the same of the previous one; other modes nothing.
void markpoint(hxint& mode, double& x, double& y, double& z);
// A picked point handed to the active point list: the point-list tool
// when its window is open, else the point-set editor's when its window is;
// neither window can be open yet, so the point goes nowhere.
void addpickpoint(double x, double y, double z, hxint force);

// The per-run reset.
void toolstatereset();

}  // namespace hx
