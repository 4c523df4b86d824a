// The face and slice passes of the view pictures: the element faces of the
// exterior polygon list (faces of 3D elements, then shell faces) filled
// and outlined, the special polygons, the beams; plain or exploded; and
// the slice polygons that the slicing plane cuts out of the elements.
#pragma once

#include <cstdint>

#include "core/realarr.h"
#include "core/types.h"
#include "graphics/shaded/vwraster.h"

namespace hx {

// The points of a plain pass: node n is projected row map[n - 1] (1 ..
// npts; 0 or a node outside the map: no point; without a map row n), whose window x, y and
// depth map to raster column, row and depth (picnormpts) as it is read.
struct Vwpoints {
  Realarr wx{static_cast<const double*>(nullptr)};
  Realarr wy{static_cast<const double*>(nullptr)};
  Realarr wd{static_cast<const double*>(nullptr)};
  hxint npts = 0;
  const std::int64_t* map = nullptr;
  hxint nmap = 0;
  double colorig = 0.0, roworig = 0.0, zorig = 0.0, colscale = 1.0, rowscale = 1.0, zscale = 1.0;
  // The point of node n in raster units; false when it has none.
  bool at(std::int64_t n, double& i, double& j, double& d, hxint& q) const;
  // The points of the k nodes n[0..k) at once (rows, columns, depths and
  // projected rows into i, j, d, q); false when one has none.
  bool at(const std::int64_t* n, int k, double* i, double* j, double* d, hxint* q) const;
};

// The exterior polygon list (6 words a record: four nodes, part x 2^28 +
// material, the element) with its ends: 3D faces to nbrick, shell faces
// to nface, beams to ntotal; the special polygons (groups of 4 words:
// cnt4 entries of 4 nodes, cnt8 of 8, cnt9 of 9).
struct Vwlists {
  const std::int64_t* extpoly = nullptr;
  hxint ntotal = 0, nface = 0, nbrick = 0;
  const std::int64_t* specpoly = nullptr;
  hxint cnt4 = 0, cnt8 = 0, cnt9 = 0;
};

// The switches of a pass: the element classes shown (3D, 2D, 1D), the
// back-plane removal flag (0 removes back faces), the orientation sign,
// and whether the slicing plane is on (its raster form in the raster).
struct Vwswitches {
  bool d3 = true, d2 = true, d1 = true;
  hxint backplane = 0;
  hxint orient = -1;
  bool slicing = false;
};

// How an exploded pass places a node: the model point (x, y, z) of node n
// moved by e, projected and mapped to raster row, column and depth.
struct Vwexplode {
  Realarr x{static_cast<const double*>(nullptr)};  // element n is node n's
  Realarr y{static_cast<const double*>(nullptr)};
  Realarr z{static_cast<const double*>(nullptr)};
  hxint n = 0;
  double factor = 0.0;
  // Window point (x, y, depth) of a model point.
  void (*project)(double x, double y, double z, double& wx, double& wy, double& wd) = nullptr;
  // Window point to raster column, row, depth.
  double colorig = 0.0, roworig = 0.0, zorig = 0.0, colscale = 1.0, rowscale = 1.0, zscale = 1.0;
};

// Where the plain and the exploded passes differ: how a record's points
// reach raster units (one of p and x set).
struct Vwplacer {
  const Vwpoints* p = nullptr;
  const Vwexplode* x = nullptr;
  // The points of the n nodes of rec (rows, columns, depths; their point
  // rows, or node numbers when exploded into q); false when one has none.
  bool place(const std::int64_t* rec, int n, hxint part, hxint mat, double* i, double* j, double* z,
             hxint* q) const;
  // Exploded only: a model point moved by part and material's offset.
  void point(double mx, double my, double mz, hxint part, hxint mat, double& i, double& j, double& z) const;
};

// The exploded passes cut each item where the plane cut it before it
// moved: the plane's constant follows the item's offset (its raster form
// into r), and is put back at the end.
struct Vwslicefollow {
  bool on = false;
  double d0 = 0.0;
  double last[3] = {3.16e18, 3.16e18, 3.16e18};
  void start(bool slicing);
  void item(Vwraster& r, const Vwexplode& x, hxint part, hxint mat);
  void end(Vwraster& r);
};

// One quadrilateral of the part picture in the current fill colour: the
// bounds test, then how 0 lights it smooth, 1 fills it flat and strokes
// its four sides, 2 fills it flat alone (the part's faces keep no one
// turning sense: the depth test alone hides them).
void vwpartquad(Vwraster& r, double i[4], double j[4], double z[4], hxint how);

// The item colour rule of part p and material m: false when either is
// hidden; otherwise the fill colour of the raster set (the larger colour
// stamp's colour, or the identity p + m P of equal stamps).
bool vwitemcolour(Vwraster& r, hxint p, hxint m);
// The fill colour of identity a as an item takes it: with shading the
// identity colour of a itself (0 returned); without, palette colour -c
// from c = vwidindex(a), passing over the background's (at most 63
// tries, then the first); c is returned.
hxint vwitemid(Vwraster& r, hxint a);

// The special polygons as each pass draws them: grid (red faces, lines of
// 4-node items 1 = 4, 2 = 3 or 8/9-node items 1 = 5 as wide strokes in
// colour 23, cut by the slicing plane); part (the same, a 4-node line
// item's node 3 equal to node 1, red lines, the plane not consulted);
// smooth4 and smooth8 (the 4-node, or the 8- and 9-node, items lit smooth
// and sliced, each quadrilateral culled, no line items). The lined rules
// draw an item only when all its points lie strictly inside the raster.
enum class Vwspecial { grid, part, smooth4, smooth8 };
void vwspecials(Vwraster& r, const Vwpoints& p, const Vwlists& l, const Vwswitches& s, Vwspecial rule);

// The faces of extpoly filled and outlined (in colour 15), then, when
// special is 0, the special polygons (red, outlined in colour 23, lines as
// three wide strokes), then the beams in colour 15.
void vwfacegrid(Vwraster& r, const Vwpoints& p, const Vwlists& l, const Vwswitches& s, hxint special);
// The same faces and beams of an exploded picture (no special polygons).
void vwfacegridx(Vwraster& r, const Vwexplode& x, const Vwlists& l, const Vwswitches& s);
// The first-order faces and beams without grid lines: the faces of
// vwfacegrid lit smooth at their corners (sliced by the plane), the 4-node
// special polygons red, the beams in colour 15; the exploded twin draws no
// special polygons.
void vwelemfaces(Vwraster& r, const Vwpoints& p, const Vwlists& l, const Vwswitches& s);
void vwelemfacesx(Vwraster& r, const Vwexplode& x, const Vwlists& l, const Vwswitches& s);
// The slice polygons (10 words a record) over the slice points in raster
// units, filled and, when outline is 0, outlined; the exploded twin moves
// each record's points by its explode offset. A triangular first part
// (word 4 = 0) is outlined all round.
void vwslices(Vwraster& r, hxint outline, const double* row, const double* col, const double* z, hxint npts,
              const std::int64_t* slicepoly, hxint n, const Vwswitches& s);
void vwslicesx(Vwraster& r, hxint outline, const Vwexplode& x, const std::int64_t* slicepoly, hxint n,
               const Vwswitches& s);

}  // namespace hx
