// The cause of the quad mesher's failure to cut a region out of its surface
// or lay it out: the stage that found its own data inconsistent records it in
// words (the first one met in a region stands), and the part that refuses the
// region says it, in place of a line of the mesher's own.
#pragma once

#include <string>

namespace hx {

// The first cause of the region stands; later ones follow from it.
void qmfault(const char* cause);
// The cause recorded since the last reset ("" for none).
const std::string& qmfaultcause();
// Called as each region's meshing begins.
void qmfaultreset();

}  // namespace hx
