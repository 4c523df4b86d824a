// The point-set editor's fitted geometry saved as command text: the four
// fitted boundaries as one 3D curve ("curd n", then for each boundary
// "bsp3", its knots five a line, ";", its control points, ";;;") and the
// fitted surface ("sd n bsps p q", the u and v knots, each list ended by
// ";", the control points, ";;"), read from the trailer of the point set
// and written in portions of 50 control points over the interface's idle
// turns. While a save is under way it holds the built command text.
#pragma once

#include "core/types.h"

namespace hx {

inline constexpr hxint ptedportion = 50;

// The trailer's blocks as words from its start (trailer word 1 on), as
// the fit lays them out: the boundary block (the degree g, the knot counts
// m1..m4, the knots, the control chain) and behind it two surface blocks
// (a, b, p, q, the u and v knots, the (a - p - 1)(b - q - 1) points); the
// fitted surface is the second. False when the trailer holds no
// consistent boundary block.
struct Ptedboundary {
  hxint g = 0, m[4] = {};
  hxint knots = 0, points = 0;  // trailer words where the knots and the chain start
  hxint words = 0;              // the block's length
};
bool ptedboundary(Ptedboundary& b);
struct Ptedsurface {
  hxint a = 0, b = 0, p = 0, q = 0;
  hxint uknots = 0, vknots = 0, points = 0, count = 0;
};
bool ptedfitsurface(Ptedsurface& s);

// A save asked for (number positive): the first portion now, the rest
// through the request bits 0x20 (curves) and 0x40 (surface). A save under
// way, or another tool's, rings the bell and asks nothing (false); so does
// a number below 1.
bool ptedsavecurves(hxint number);
bool ptedsavesurf(hxint number);
// Whether a save is under way, and the rest of one written at once (the
// editor closing).
bool ptedsaving();
void ptedsaveclose();

// The per-run reset, which registers the two portions with the tools'
// dispatcher.
void ptedsavereset();

}  // namespace hx
