// Fragment generation: one new fragment across the surface from a network
// node to another, from the surface path the node scope kept for the pair
// (re-spaced to the target spacing and smoothed) or else by a search along
// the straight parameter line that passes each network obstacle it crosses
// on either side, the candidates ranked by length and the first one that
// survives re-spacing, smoothing and the crossing check kept.
#pragma once

#include "core/types.h"
#include "quadmesh/network/netrec.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The most obstacles one search passes on both sides (2^k candidates):
// a line crossing more finds no fragment.
constexpr hxint genfragmaxcross = 16;

// The fragment from start to end (a and b the nodes before and after start
// on its circuit, which bound its corner) in netcoorsv, netncoorsv points
// (and in the fragment buffer); netncoorsv 0 when none is found.
void genfrag(Qmnet& net, const Qmpsurf& s, hxint start, hxint end, hxint a, hxint b);

}  // namespace hx
