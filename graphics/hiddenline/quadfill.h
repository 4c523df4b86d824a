// The fill of one projected quadrilateral face into the visibility raster:
// every cell inside the face whose stored depth is less than the face's
// depth there takes it, with a clear line bit. The cells the face's own
// edges pass through are left to the lines. Convex faces take one span a
// row; faces that fold over themselves (concave, or with crossing opposite
// edges and corner 3 above corner 2) are classified for the fold-aware fills.
#pragma once

#include "core/types.h"
#include "graphics/hiddenline/visraster.h"

namespace hx::hl {

struct Faceedges;

// Raster column, raster row and raster depth of the four corners in
// boundary order; quadfill leaves them normalised (corner 1 of least row,
// then least column; Y2 <= Y4).
struct Quad {
  double X[4] = {0, 0, 0, 0}, Y[4] = {0, 0, 0, 0}, Z[4] = {0, 0, 0, 0};
};

// What quadfill does with a face.
enum class Quadkind {
  convex,    // one span a row
  nothing,   // along a line: nothing is filled
  twist,     // opposite edges cross, Y3 < Y2
  foldlow,   // corners 1 and 3 on one side of the diagonal 2-4, Y3 < Y2
  foldfill,  // a fold with one or two spans a row (configurations 1-4)
  foldside,  // corners 2 and 4 on one side of the diagonal 1-3, Y3 < Y2
};

// Corner 1 the least row (ties: least column), then corners 2 and 4
// exchanged when Y2 > Y4 (or equal with X2 > X4).
void quadnormalise(Quad& q);
// The rows a face from ymin to ymax fills: int(ymin + 1) (at least 0) to
// int(ymax) - 1 (at most h - 1).
void quadrows(const Visraster& r, double ymin, double ymax, hxint& first, hxint& last);
// The class of a normalised face; code is the start code (1-4) of a
// twisted face or the configuration (1-4) of a fold.
Quadkind quadclass(const Quad& q, hxint& code);
// flag bit 0 clear: bilinear depth with the degenerate, twist and
// concavity tests; set: planar depth. flag becomes -1 for a degenerate face
// (filled with planar depth). Rows int(ymin + 1) .. int(ymax) - 1.
void quadfill(Visraster& r, Quad& q, hxint& flag, double ymin, double ymax);
// The same for a face q already normalised, edges its edge set-up, which
// the convex path fills by and the caller writes its sides from.
void quadfill(Visraster& r, Quad& q, hxint& flag, double ymin, double ymax, const Faceedges& edges);
// The fill of the index-line display: bilinear depth without the
// degenerate test by edge sizes; a degenerate face (two corners the same
// node) is filled by the convex path without the classification.
void quadfillidx(Visraster& r, Quad& q, bool degenerate, double ymin, double ymax);
// 1 when segment a-b crosses segment c-d, else 0.
hxint segcross(double xa, double ya, double xb, double yb, double xc, double yc, double xd, double yd);

}  // namespace hx::hl
