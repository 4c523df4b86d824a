// The ray searches of the points a pick finds beside the nodes: the points
// of the outline chains of the parts built before, and the points of the
// block-boundary interfaces (their stored grids, and in the part phase the
// open part's regions that its records tie to an interface). Each search
// takes the best squared distance from the ray found so far, lowers it,
// and reports a point only when it found one strictly nearer (so, at equal
// distance, the point visited first wins), among the points the depth
// raster shows.
#pragma once

#include <string>

#include "core/types.h"
#include "graphics/view/scenebox.h"
#include "graphics/wireframe/bbwire.h"
#include "gui/tools/picknode.h"

namespace hx {

// Whether the grid search takes only the border rows and columns of each
// interface's grid (off at the start of a run).
bool bbpickborder();
void setbbpickborder(bool on);

// A point of a part built before: n the point (its row of the merged node
// table, the number a typed pick names it by), i the part.
// Unless the part phase's last picture was shaded: the points of the
// outline chains of the shown parts (raywireframe), in list order. In a
// shaded picture (raypolyparts) the nodes of the merged model's polygons
// that picture draws (class switched on, part and material shown): the
// four corners of each exterior face, the two ends of each beam, then the
// eight nodes (nine with a centre) of each second-order polygon, in list
// order.
Rayhit rayprevpart(const Ray& r, double& best, const Depthraster& raster);
Rayhit raywireframe(const Ray& r, double& best, const Depthraster& raster);
Rayhit raypolyparts(const Ray& r, double& best, const Depthraster& raster);

// A point of a block-boundary interface: n the point's number, i the
// interface. The grids of the interfaces in use (raybbgrid), then in the
// part phase (code 3) the open part's shown first-side records
// (raybbcmd); the last that found a point wins.
Rayhit raybbnode(const Ray& r, double& best, const Depthraster& raster);
// Interface v's stored grid, point by point in storage order (the first
// index fastest), only its border with bbpickborder; of a grid of order 2,
// unless the part is of the 9-node kind, the points whose two indices
// (from 1) are both even are passed over. n the number the grid stores
// for the point.
Rayhit raybbgrid(hxint v, const Ray& r, double& best, const Depthraster& raster);
// Region reg (reduced indices, corners in either order) of interface b
// whose every node, edge or face is present: its full nodes k, then j,
// then i, each where the part's lines put it and moved by the record's
// transformation; the face centres of a quadratic part's face region
// (both in-plane positions even) passed over. n the node's position in the
// region from 1, the first varying index fastest. A volume region has no
// points.
Rayhit raybbcmd(hxint b, const Partgrid& g, const Bbxform& f, const hxint reg[6], const Ray& r, double& best,
                const Depthraster& raster);

// The label texts of the picked points: "2,145" (part, point) and "BB3.25"
// (interface, point), every number whole.
std::string partpointlabel(hxint part, hxint point);
std::string bbpointlabel(hxint bb, hxint point);

// The per-run reset (the border option off).
void raysearchreset();

}  // namespace hx
