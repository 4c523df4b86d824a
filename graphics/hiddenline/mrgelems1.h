// The merged mesh's first-order elements in the "display" picture: the fill
// sweep writes the faces of 3D elements and the 2D elements (and their
// edges) into the visibility raster, the draw sweep walks every edge of
// them, the 1D elements and the four-node special polygons across it and
// draws the visible pieces. The mesh at its place takes the nodes the
// picture projected; the exploded display moves every element by its
// material's and part's explode offsets and projects its corners itself.
#pragma once

#include <cstdint>
#include <functional>

#include "core/types.h"
#include "graphics/hiddenline/hlwalk.h"
#include "graphics/hiddenline/visraster.h"
#include "graphics/view/zrange.h"

namespace hx::hl {

// The element records of the picture (6 words each: corners 1-4, the
// packed word, the element number): records 1..F faces of 3D elements,
// F+1..S 2D elements, S+1..B 1D elements (corners a, b, b, a); the class
// switches ("3dl", "2dl", "1dl"); the selection by material and part
// (nullptr: every record); the depth mapping Z = (d - zoff) zscale; the
// back-plane flag (0: faces of 3D elements turned away are removed); the
// line-width setting of the pictures.
struct Elemscene {
  const std::int64_t* rec6 = nullptr;
  hxint F = 0, S = 0, B = 0;
  bool l3 = true, l2 = true, l1 = true;
  bool (*shown)(hxint mat, hxint part) = nullptr;
  double zoff = 0.0, zscale = 1.0;
  hxint backplane = 0;
  double linewidth = 0.0;
};
// The window x, y and projected depth of a record's node in the exploded
// display (the element's material and part give the offsets).
using Xplpoint = std::function<void(hxint node, hxint mat, hxint part, double& x, double& y, double& d)>;

// The mesh at its place: p gives a record node's window x, y and depth.
void hlfillelems1(Visraster& r, const Elemscene& s, const Projpts& p);
// The 1D elements in pen 5; then, when n4 >= 1, the four-node entries of
// spec4 (4 node numbers each, no selection) in pen 2 at twice the width,
// hidden pieces dashed.
void hldrawelems1(Visraster& r, const Elemscene& s, const Projpts& p, const std::int64_t* spec4, hxint n4,
                  Hlsink& out);
// The exploded display.
void hlfillxpl1(Visraster& r, const Elemscene& s, const Xplpoint& p);
void hldrawxpl1(Visraster& r, const Elemscene& s, const Xplpoint& p, Hlsink& out);

}  // namespace hx::hl
