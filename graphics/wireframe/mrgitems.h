// The element items of the merge picture's display list: the element
// numbers (placed through the label occupancy map and registered for
// picking), the local axes of the elements, the shell normals, the numbers
// of the radiation enclosure faces and the merged node numbers of the shown
// nodes. The drawers shared with the hidden-line pictures (the node labels
// of a range of parts, the located items, the grid gluings) and the surface
// the point editor fits are theirs; until those pictures and that editor
// exist they draw nothing.
#pragma once

#include <functional>
#include <string>

#include "core/types.h"
#include "graphics/wireframe/mrgctx.h"

namespace hx {

// Element numbers of class 1 (3D), 2 (2D) or 3 (1D), first and second order.
void drwelemlabels(const Mrgctx& c, hxint cls);
void drwelemlabels2(const Mrgctx& c, hxint cls);

// The axes of an axis word ("r", "st", "rts", ... in any order, each letter
// once, blank-padded to 3): r, s and t; false for any other word.
bool localaxes(const std::string& word, bool& r, bool& s, bool& t);
// The word of an "or" entry's parameter (1 "r", 2 "s", 3 "t", 4 "rs",
// 5 "st", 6 "tr", 7 "rst"; blanks otherwise).
std::string axisword(hxint which);
void drwlocaxes(const Mrgctx& c, const std::string& word);
// The 8-node bricks of the parts' brick ranges, part by part, as the brick
// reader hands them back (its layers perhaps exchanged): f(record, part)
// for each record of a material above 0.
void forpartbricks(const Mrgctx& c, const std::function<void(const hxint*, hxint)>& f);
// The 2-node beams of the parts' beam ranges likewise.
void forpartbeams(const Mrgctx& c, const std::function<void(const hxint*, hxint)>& f);
// A beam's axes: its ends e1, e2 and its third point (its orientation
// node's, or its orientation point projected) at window x, y and depth
// times the zoom; the unit vectors along the beam (u), toward the third
// point across it (v) and u x v (w). False for an end 0 or less, no third
// point, or a third point on the beam's line.
bool beamaxes(const Mrgctx& c, const hxint* rec, double e1[3], double e2[3], double u[3], double v[3], double w[3]);
void drwnormals(const Mrgctx& c);
void drwresnum(const Mrgctx& c);
void drwnodenums(const Mrgctx& c);
// The nodes whose numbers the node-number pictures show, in their order,
// f(node, why): the nodes of the shown faces of 3D and 2D elements and of
// the special polygons, the ends of 1D elements, the point masses of the
// shown parts (those of the second table marked by a cross), the SPH and
// discrete-element nodes while they are shown. The nodes of second-order
// 1D elements (qend) and of the special polygons (special) are faces'
// nodes to the pictures that do not tell them apart (nodenumface).
enum class Nodenum { face, end, mass, masscross, particle, qend, special };
inline bool nodenumface(Nodenum why) { return why == Nodenum::face || why == Nodenum::qend || why == Nodenum::special; }
void fornodenums(const Mrgctx& c, const std::function<void(hxint, Nodenum)>& f);

// The hexagons at the nodes where the parts first and second were merged
// (the display picture's drwmergenodes in its draw mode).
void drwnodelabels(const Mrgctx& c, hxint first, hxint second);
// The drawers of the hidden-line pictures that the draw picture calls in
// their draw mode: the located node or element (the point count unused: the
// class gives it) and the grid gluings of the saved comments.
void drwlocated(const Mrgctx& c, hxint points, hxint cls, hxint number);
void drwcomments(const Mrgctx& c, hxint w1, hxint w2);
// The point-set editor's fitted geometry (mode 0 the border of the fitted
// surface's grid, 1 every grid line, then its four boundaries) in colour
// 5, as the hook hands it over; nothing without the hook or the geometry.
void drawfitsurf(hxint mode);
// The geometry: the fitted surface's nu x nv grid (x, y, z a point, the
// first index fastest; nu 0 without a surface) and the boundaries as
// polylines (x, y, z a point). False when the editor shows none.
struct Fitdrawing {
  hxint nu = 0, nv = 0;
  std::vector<double> grid;
  std::vector<std::vector<double>> curves;
};
using Fitdrawhook = bool (*)(Fitdrawing& out);
void setfitdrawhook(Fitdrawhook h);
// The geometry as the hook hands it over: false without the hook or
// without geometry to show.
bool fitdrawing(Fitdrawing& out);

}  // namespace hx
