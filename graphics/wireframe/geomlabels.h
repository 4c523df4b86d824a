// The labels of the geometry in the draw pictures of both phases: the
// defined surfaces (a label near the middle of each shown surface, the
// composites in free places), the addresses of their points, their edge and
// outline loop numbers; the numbers of the 3D curves and of their points;
// the block-boundary interface numbers. Each clears the label maps, writes
// its title when the title switch is on, projects what it needs into work
// array 47 and registers every label for picking before drawing it.
#pragma once

#include <string>

#include "core/types.h"

namespace hx {

// The label of surface s: its name up to the first blank when it has one,
// else its number.
std::string srflabel(hxint s);

void drawsrf(bool title);
void drawsrfpts(bool title);
void drawsrfedge(bool title);
void drawcrv3d(bool title);
void drawcrvpts(bool title);
void drawbb(bool title);

}  // namespace hx
