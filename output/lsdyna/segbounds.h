// The boundary conditions of the keyword deck that are given on faces and
// written as a segment set with one card naming it: the symmetry planes
// with failure (*BOUNDARY_SYMMETRY_FAILURE, a set for each "syf" plane that
// carries failure faces) and the interface save segments (one set and
// *INTERFACE_COMPONENT_SEGMENT).
#pragma once

namespace hx {

void syfcards();
void savesegcards();

}  // namespace hx
