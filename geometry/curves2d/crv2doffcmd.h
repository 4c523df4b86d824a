// The offset curve commands: "lod" (a constant offset), "lnof" (a constant
// normal offset that keeps the source's end tangents) and "lo" (an offset
// from a first to a last given point), each a polyline appended to the
// current curve.
#pragma once

namespace hx {

void crv2dlod();
void crv2dlnof();
void crv2dlo();

}  // namespace hx
