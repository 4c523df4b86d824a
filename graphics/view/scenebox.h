// Scene boxes and view fitting: the axis-aligned box, in model coordinates,
// of everything a picture of the merge phase or the part phase shows, the
// box operations of one kind of entity, and the fit that turns a scene box
// into the view centre and view scale. A box is six doubles: x, y, z
// minimum, then x, y, z maximum; the empty box runs from +bigreal to
// -bigreal, and widening never changes a box by nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/hookcheck.h"
#include "core/realarr.h"
#include "core/types.h"

namespace hx {

struct Box {
  double lo[3], hi[3];
  Box();
  void widen(double x, double y, double z);
  void widenxy(double x, double y);  // the x-y boxes of plates: z stays as it is
  void widen(const Box& b);
  bool empty() const { return lo[0] > hi[0]; }
};

// The merge picture: the shown parts' boxes, the shown surfaces with a
// stored box, the shown 3D curves and the block boundaries.
Box mrgscenebox();
// The exploded merge picture: every displayed element moved by the explode
// factor times the offsets of its material and part; then the surfaces,
// curves and block boundaries. rec6/rec11: the first- and second-order
// display lists with their total and face counts.
Box xplscenebox(Realarr x, Realarr y, Realarr z, const std::int64_t* rec6, hxint n6, hxint f6,
                const std::int64_t* rec11, hxint n11, hxint f11, double factor);

// The open part of the part phase as the part scene boxes read it: the
// node arrays over the full index space (first index fastest), the node
// step, the coordinate system (2 cylindrical) and whether a part is open.
struct Partgrid {
  bool open = false;
  Realarr x{static_cast<const double*>(nullptr)};
  Realarr y{static_cast<const double*>(nullptr)};
  Realarr z{static_cast<const double*>(nullptr)};
  hxint n1 = 0, n2 = 0;  // the first two full dimensions
  hxint n3 = 0;          // the third (1 for a plate)
  hxint step = 1;
  hxint coordsys = 0;
};
Box partscenebox(const Partgrid& g);
// The first sides of the open part's block-boundary records whose boundary
// is shown (its word 1 is 1), in record order: f(region, t, M) with the
// region in reduced indices and the record's transformation M p + t (M by
// rows).
void forbbregions(const std::function<void(const hxint reg[6], const double t[3], const double m[9])>& f);
// The same with the record's block-boundary interface number b.
void forbbregionsof(const std::function<void(hxint b, const hxint reg[6], const double t[3], const double m[9])>& f);
// The open part's model coordinates (work arrays 1 to 3 from their first
// word) and its counts, node step and coordinate system.
Partgrid openpartgrid();
// The x-y box of an open plate or disk part (z unused).
Box platescenebox(const Partgrid& g);
// The active triangles (7 words: word 1 positive when active, words 2-4
// nodes), then the scene objects and the shown parts 1..P-1.
Box triscenebox(const std::int64_t* tri, hxint n, Realarr x, Realarr y, Realarr z);

// The part picture's box over the reduced node grid (x, y, z at reduced node
// (i, j, k), I x J x K, first index fastest): the present faces whose list
// entries are non-zero and whose bit is clear in the face map of their
// direction, and the present edges whose bit is set in the edge map of
// theirs. Map d (1..3) starts stride words after map d - 1.
Box partpicbox(const std::int64_t* facemaps, hxint facestride, const std::int64_t* edgemaps,
               hxint edgestride, Realarr x, Realarr y, Realarr z);
// The same in the i-j plane of a plate or disk part, x and y only: one face
// map, the edge maps along i and j.
Box platepicbox(const std::int64_t* facemap, const std::int64_t* edgemaps, hxint edgestride,
                Realarr x, Realarr y);

// Widening by one kind of entity.
void boxfacelist(Realarr x, Realarr y, Realarr z, const std::int64_t* faces, hxint n4, hxint n8,
                 hxint n9, Box& b);
void boxnodelist(Realarr x, Realarr y, Realarr z, const std::int64_t* renumber, hxint nmain,
                 const std::int64_t* index, hxint n, Box& b);
void boxfaceset(Realarr x, Realarr y, Realarr z, std::string_view name8, Box& b);
void boxquads2(Realarr x, Realarr y, const std::int64_t* quads, hxint n, Box& b);
// The explode vector of an element: f (material offsets + part offsets).
void explodevec(hxint mat, hxint part, double f, double e[3]);
// The box of surface n, or the empty box.
Box surfbox(hxint n);


// The fit of the view: the scene box closed (an empty x makes every empty
// axis -1..1 and sets the empty-scene flag; a flat axis grows to its centre
// +- 3.16e-18), the view centre its middle and the view scale 1/sqrt of the
// scaled extents squared (1 in the part phase when that is 3.16e-18 or less,
// and 1 when it is 0: a single point away from the origin, whose +- 3.16e-18
// rounds away).
void viewfit(Box b, bool partphase);
// What the interface adds to the scene a picture fits (the point-set
// editor's points): the box widened, or left alone; none without it.
using Extenthook = void (*)(double lo[3], double hi[3]);
void setextenthook(Extenthook h);
// The fit of a plate picture to its x-y box: an empty x range becomes -1 to
// 1 (the scene marked empty), an empty y range too; the centre the middle,
// the scale 1 / |(dx sx, dy sy)|; z 0.
void platefit(Box b);
// The scale and centre of the computational view from the open part's
// reduced counts.
void idxviewscale(double& scale, double centre[3]);
// A projected grid to pixels: x w, (1 - y) h, (depth - offset) scale.
void projtopixels(double* x, double* y, double* depth, hxint n, double w, double h, double offset,
                  double scale);

}  // namespace hx
