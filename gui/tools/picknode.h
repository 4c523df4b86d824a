// Picking along the viewing ray: the node of the open part nearest to the
// line of sight through the pointer in the physical window, marked with its
// label, shown in the pick field and the coordinate field, remembered as
// the tools' marked point. The ray's measures, the squared distance of a
// point from it and the visibility of a point in a picture's depth raster,
// serve the other pickers too.
#pragma once

#include <string>

#include "core/types.h"
#include "gui/tools/transforms.h"

namespace hx {

// A ray: a point and a unit direction.
struct Ray {
  double p[3] = {0.0, 0.0, 0.0};
  double d[3] = {0.0, 0.0, 1.0};
};

// What a search found nearer to the ray than the best distance it was
// given: its number and place.
struct Rayhit {
  hxint n = 0;  // 0 nothing
  hxint i = 0, j = 0, k = 0;
  double x = 0.0, y = 0.0, z = 0.0;
};

// "Nothing found yet": the best distance a pick starts from.
inline constexpr double raynone = 3.16e18;

// The squared distance of model point q from the ray's line, and in t how
// far along the ray its foot lies.
double raymeasure(const Ray& r, const double q[3], double& t);
// The ray from a through b (its direction of length 1; a zero length
// counts as 3.16e-18), and its length.
Ray raythrough(const double a[3], const double b[3], double& length);
// The squared distance of point (a, b, c) from the ray: flag 0 Cartesian,
// 2 cylindrical (r, theta in degrees, z in the active local system); any
// other flag 0.
double raydist2(const Ray& r, double a, double b, double c, hxint flag);
// Whether the model point shows in the raster: always without a valid
// raster; not when it projects outside it, beyond the clipping plane, or
// to a value below 0 or above the picture's largest; else when it lies
// within one raster unit of the stored value. convert as worldtoscreen's.
bool rasterseen(double x, double y, double z, hxint convert, const Depthraster& r);

// Screen pixel (x, y) (y upwards) as fractions of the physical window's
// drawing area; false when the window or its picture is not there (no
// area, or a view not fitted yet).
bool pointerfractions(hxint x, hxint y, double& u, double& v);
// Fractions (u, v) of the drawing area as a pixel of the physical window
// (y upwards).
void fractionpixel(double u, double v, hxint& px, hxint& py);

// The ray through the screen point (u, v) and the points at depths -d and
// +d about it; false when the two points coincide.
bool screenray(double u, double v, double d, Ray& r);

// The point of segment p1 p2 nearest to the ray (into q) and its squared
// distance from the ray, both measured across the ray's direction.
double segraynear(const Ray& r, const double p1[3], const double p2[3], double q[3]);

// The point the "display" or "view" picture's raster shows under screen
// pixel (x, y): its coordinates shown, offered to the slicing tool in the
// merge phase, marked, its cross-hair drawn and added to the point list.
// Without such a raster " Error : Only applies to Hidden Line Picture".
void pickhlpoint(hxint x, hxint y);
// The point where the ray through screen pixel (x, y) meets the projection
// target: a surface (the ray's end projected onto it within the two planes
// through the ray), or the point of a 3D curve or surface edge nearest to
// the ray; its cross-hair drawn, coordinates shown, added to the point
// list, offered to the slicing tool and marked. " Choose surface, curve,
// or edge first" without such a target.
void pickonsurf(hxint x, hxint y);

// The node of the open part nearest to the ray and strictly nearer than
// best, among the nodes of the faces its picture draws and of the edges it
// shows, visible in the raster: its linear index (i fastest) with i, j, k
// and its coordinates as the node arrays hold them; best lowered.
Rayhit raypartnode(const Ray& r, double& best, const Depthraster& raster);

// The merged node whose picture position lies nearest to the screen point
// (u, v), within 0.6 of it in either direction (on a shaded picture's
// raster measured in its pixels, within half its diagonal), among the nodes
// the picture shows (with a raster, those that nothing of it lies in front
// of and, on a shaded picture, that its slicing plane keeps): its number
// and place, the best distance set to its squared distance from the ray.
// Nothing when the picture's projection is not there.
Rayhit raymrgnode(double u, double v, const Ray& r, double& best, const Depthraster& raster = {});

// The label text of a picked node of the open part ("4,1,7").
std::string partnodelabel(hxint i, hxint j, hxint k);

// A click at screen pixel (x, y) (y upwards) in the physical window: the
// nearest node picked (see above); d the depth half-range of the ray, on
// return the squared distance of the found node. The node's linear index,
// 0 when nothing was picked; in the merge phase the merged node of the
// picture nearest to the pointer (its number, also kept in settings slot
// 25). A point of a part built before or of a block-boundary interface
// strictly nearer to the ray wins (raysearch.h): its number, labelled
// "2,145" or "BB3.25". Not built yet: the special polygons' nodes.
hxint picknode(hxint x, hxint y, double& d);

}  // namespace hx
