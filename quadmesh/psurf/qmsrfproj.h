// The maps between 3D and the unit disk of the current polygon surface
// (qmsrfproj: a point to the disk parameters of its closest point;
// qmsrfproj2: disk parameters to the surface's point there), the one road
// to the program surface a polygon surface stands for (qmprojsrf: its own
// closest point and normal when it stands for none), and the traversals
// that place a factor's cells from their disk parameters or project them
// onto the program surface.
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/psurf/qmdual.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The disk parameters of the closest point of s to p.
void qmsrfproj(const Qmpsurf& s, double& u, double& v, Vec3 p);
// The point of s at disk parameters (u, v); outside the domain its
// nearest point.
Vec3 qmsrfproj2(const Qmpsurf& s, double u, double v);

// p onto the program surface s stands for (its id), foot and unit normal;
// with an id below 1 onto s itself, with its element's normal.
void qmprojsrf(const Qmpsurf& s, Vec3 p, Vec3& foot, Vec3& normal);

// Program surface number surface (none below 1) is one whose projection
// keeps no state and prints nothing for an unnamed point, so that several
// threads may project onto it at once; a polygon surface's own closest
// points keep their search lists apart for each thread.
bool qmprojalone(hxint surface);

// The cells of a factor reachable from its nodes (those with a cell, bit 0
// clear, the cell's parity bit equal to parity) through its interior sides:
// cellsfromuv places each centre at the surface point of its (u, v);
// cellsproject projects each centre onto the program surface (nothing, and
// the parity kept, when s stands for none); cellssmooth moves each cell the
// flood added to the mean of its four side points, projected, passes
// times. Each flips parity.
// The same cells in the order of that depth-first walk (the seeds stacked
// first, a cell's eligible sides pushed in side order as it is taken off),
// both parity bits of each set to 1 - parity; parity itself is kept.
std::vector<Qmcell*> cellorder(std::vector<Qmfnode>& fnodes, hxint parity);
void cellsfromuv(const Qmpsurf& s, std::vector<Qmfnode>& fnodes, hxint& parity);
void cellsproject(const Qmpsurf& s, std::vector<Qmfnode>& fnodes, hxint& parity);
void cellssmooth(hxint passes, const Qmpsurf& s, std::vector<Qmfnode>& fnodes, hxint& parity);

// 1 + uvbindim L / 2 (L the longest triangle edge or quadrilateral side
// in the disk), truncated.
hxint psurfuvreach(const Qmpsurf& s);
// q appended to set unless it is there already.
void ptrsetadd(std::vector<const void*>& set, const void* q);
// |G'| / |E'|, negative when E'.G' < 0: the offsets of G and E from the
// line through A and B (0 when either is zero).
double sideratio(double ax, double ay, double bx, double by, double ex, double ey, double gx, double gy);

}  // namespace hx
