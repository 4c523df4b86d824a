// The curves of the edge file opened by "edgefile": "rseg" appends its next
// edge to the current 2D curve, "rln" makes the next edge a new curve and
// "rlns" every remaining one; the end of the file closes it.
#pragma once

namespace hx {

void crv2drseg();
void crv2drln();
void crv2drlns();

}  // namespace hx
