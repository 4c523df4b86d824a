// "info" at the merge prompt: the counts of the merged model, read from
// the merged mesh. Shells are told apart by their distinct merged corners
// (quadrilateral, triangular, degenerate), bricks by their true shape
// (hexahedron, wedge, pyramid, tetrahedron or degenerate); then the
// springs and dampers, the point masses and the joints.
#pragma once

namespace hx {

void meshsummary();

}  // namespace hx
