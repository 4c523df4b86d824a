// Moving mesh points of the open part by dragging in the physical window
// (the Edit choice "Move Pts."): the mesh point under the pointer, or the
// one point selected on the computational window's scales, follows the
// pointer within the "Constrain to" locks, and the release writes one
// "pb" command with the point's new coordinates. The model changes only
// through that command.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/types.h"
#include "gui/tools/picknode.h"
#include "part/partidx.h"

namespace hx {

// The "pb" line of node (i, j, k) moved to (x, y, z): "pb", the indices
// twice, "xyz" and the coordinates in the exponent form 0.150000E+01,
// blanks squeezed. An index too wide for its 3 columns is written whole.
std::string pbline(hxint i, hxint j, hxint k, double x, double y, double z);

// The locks of a "Constrain to" code on the first (x or r), second (y or
// theta) and third (z) coordinate.
void constrainlocks(hxint code, bool lock[3]);

// The reduced node of the open part nearest to the ray, k slowest, the
// first met between equal distances: place(i, j, k, p) gives a node's
// point (false: not a candidate), keep(i, j, k, p, t) says whether a point nearer
// than the best so far, its foot t along the ray, counts. False when none.
template <class Place, class Keep>
bool raynearestnode(const Ray& ray, Place&& place, Keep&& keep, hxint& i, hxint& j, hxint& k) {
  double best = raynone;
  bool found = false;
  for (hxint rk = 1; rk <= idxtab.nred[2]; ++rk)
    for (hxint rj = 1; rj <= idxtab.nred[1]; ++rj)
      for (hxint ri = 1; ri <= idxtab.nred[0]; ++ri) {
        double p[3], t = 0.0;
        if (!place(ri, rj, rk, p)) continue;
        const double d2 = raymeasure(ray, p, t);
        if (!(d2 < best) || !keep(ri, rj, rk, p, t)) continue;
        best = d2;
        i = ri;
        j = rj;
        k = rk;
        found = true;
      }
  return found;
}

// Whether a mesh edge of the open part ends at reduced node (i, j, k).
bool edgeatpoint(hxint i, hxint j, hxint k);
// The existing mesh point of the open part nearest to the ray from its far
// end a to its near end b, not beyond b, visible in the raster: reduced
// indices; false when there is none. Equal distances: the first met.
bool meshraypick(const double a[3], const double b[3], const Depthraster& raster, hxint& i, hxint& j, hxint& k);
// The mesh point under screen pixel (x, y) marked on the computational
// window's scales: 2 (nothing done) when the scales hold a selection, 1
// when a point was marked, 0 when none qualifies.
hxint pickmeshnear(hxint x, hxint y, hxint& i, hxint& j, hxint& k);
// The scales' selection is exactly one mesh point (a direction of one
// position counts as that position).
bool selonepoint(hxint& i, hxint& j, hxint& k);

// The scales drawn again with their selection, the window of slot the
// drawing target again.
void showscales(hxint slot);
// The box from the anchor to index point (i, j, k) selected and the
// scales drawn again; the bell, nothing changed, without an anchor or when
// no point was found.
void boxfromanchor(bool found, hxint i, hxint j, hxint k, hxint slot);
// An index point picked (reduced indices): the scales drawn again, the
// point shown in the region pick field and made the anchor of the boxes,
// its node's coordinates shown and handed to the tools (the marked point
// with "Move Pts.", else the active point list), or the coordinate field
// cleared when the node has none. A pick in the physical window (keep)
// shows the coordinates by the coordinate option and keeps them for the
// readers of the field (pickcoordkeep); one on the scales only shows them,
// a cylindrical part's as its own r, theta, z, so that the point picked
// before stays the one they read.
void indexpicked(hxint i, hxint j, hxint k, hxint slot, bool keep);
// F5 with "Region": the mesh point under screen pixel (x, y) of window
// slot 9 (a visible one in a picture with a depth raster) marked on the scales and made the anchor, its coordinates shown
// and handed to the tools (the marked point with "Move Pts."); nothing
// while the scales hold a selection.
void pickmeshpt(hxint x, hxint y, hxint slot);
// A press of button 1 at screen pixel (x, y) of window slot 9 with the
// "Region" pick: the mesh point under the pointer marked on the scales and
// made the anchor, its coordinates shown, then the box from it to the mesh
// point under the pointer followed until the release. Nothing while the
// scales hold a selection.
void dragmeshbox(hxint x, hxint y, hxint slot);
// The box from the anchor to the mesh point under screen pixel (x, y); the
// bell without an anchor or a point there.
void boxtomeshpt(hxint x, hxint y, hxint slot);

// The "mbi" line's moves: the letters of the axes that take part (x, y, z,
// also for r and theta) and their differences in the exponent form
// 0.150000E+01, blanks squeezed ("xz 0.150000E+01 -0.200000E+01"); ""
// when no axis takes part.
std::string mbimoves(const double diff[3], const bool lock[3]);
// The reduced index ranges of the scales' selection, by direction: the
// groups of its progression (a line, or a run of intervals, with the lines
// inside it); regions are every combination of one range a direction.
struct Idxrange {
  hxint lo = 1, hi = 1;
};
std::vector<Idxrange> selranges(int d);
// A stored node of the open part as a global Cartesian point (cyl: the
// part is cylindrical and p is r, theta, z in the active local system).
void storedcart(const double p[3], bool cyl, double out[3]);
// Every existing node of the selection's regions, region after region, k
// slowest: f gets its stored coordinates.
void selnodewalk(const std::function<void(const double p[3])>& f);
// The outline of the selection in XOR (drawn again it goes): each
// region's existing edges, a region of one point its small cross, each
// node placed where place(stored, out) puts it (global Cartesian).
void seloutline(const std::function<void(const double p[3], double q[3])>& place);
// The middle of the box of the selection's existing nodes (stored
// coordinates); false when it holds none.
bool selcentre(double c[3]);
// The drag of every selected point about centre c until button 1 is
// released; true when it wrote an "mbi" command.
bool dragpoints(const double c[3]);

// The drag of a point stored at stored (cyl: r, theta, z of a cylindrical
// part) in the physical window until button 1 is released, within the
// "Constrain to" locks, its place shown in the coordinate field on the
// way: true with its new stored coordinates in out when it moved. "Front
// View" slides the point over the valid raster front, each place at the
// depth the raster holds under the pointer (the point's own over a cell
// that holds no depth), and without front moves it in the screen plane; the other choices keep the point's depth. A point
// beyond the clipping plane is refused with its message. step, when
// given, is told each new place on the way.
bool dragnode(const double stored[3], bool cyl, double out[3],
              const std::function<void(const double p[3])>& step = nullptr, const Depthraster* front = nullptr);
// The drag of reduced node (i, j, k) until button 1 is released, "Front
// View" over the raster of the part's "display" picture; true when it
// wrote a "pb" command.
bool dragpoint(hxint i, hxint j, hxint k);
// A press of button 1 at screen pixel (x, y) of window slot 9 with "Move
// Pts.": the point picked (a visible one in a picture with a depth raster)
// or the one selected dragged, or the selected points together; with
// "Rotate" the selected region turned (regionrotate).
void planeplace(hxint x, hxint y, hxint slot);

}  // namespace hx
