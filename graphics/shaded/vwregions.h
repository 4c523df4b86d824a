// The boundary regions of the flow codes and the heat-generation faces in
// the shaded "view" picture: the faces of one CFX region, Kiva type,
// STAR-CD or Fluent region filled red and outlined (the collapsed faces of
// shown parts counted in the first picture after a condition command), and
// the quadrilaterals gathered for "vhg" filled red and outlined.
#pragma once

#include "core/types.h"
#include "graphics/shaded/vwnodemarks.h"

namespace hx {

// Display-list kind 38 (CFX region), 93 (Kiva type), 92 (STAR-CD region)
// or 91 (Fluent region) with the entry's value: the 4-node face records of
// that condition and region, a triangle by the face-set rules, each turned
// to a positive sense and filled red, its sides outlined in colour 47 (a
// side between one node twice left out). While setting 47 is armed, the
// faces whose merged corners repeat an edge and whose first corner's part
// is shown are counted and reported with the region's text.
void vwcfdfaces(const Vwitemctx& x, hxint kind, hxint value);
// The first count quadrilaterals of work array 122 (words 2 to 5 the
// corners), a repeated corner put last: filled red and outlined in colour
// 15 (fill style 0), or filled by the smooth polygon fill alone.
void vwvhgfaces(const Vwitemctx& x, hxint count, hxint style);

}  // namespace hx
