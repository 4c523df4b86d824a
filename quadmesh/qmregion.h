// The region the quadrilateral mesher fills and the mesh it gives back: the
// closed curves that bound the region (the first its outline, whose points
// become mesh nodes 1..n in the order given; the later ones holes), the
// surface it lies on with its polygon surfaces (quadmesh/qmpsurf), and once
// filled the mesh nodes, the quads (four node numbers each) and the mesh
// nodes of every hole curve in the curve's order.
//
// The filling is the factor driver's (quadmesh/factors/factordrv): the
// fragment network over the surface, its factors meshed by the dual
// templates, joined, smoothed and numbered. Tests of the part builders may
// set a fill of their own (qmsetfill) that hands back a canned mesh in its
// place.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "input/warnlimit.h"
#include "quadmesh/qmframe.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

struct Qmcurve {
  std::vector<Vec3> pts;
  // How the network links the points: 0 and 2 closed (the last point
  // joins the first), 1 open; after the outline 0 is one way without side
  // records, 1 and 2 both ways with one.
  hxint kind = 0;
  std::vector<double> u, v;    // disk parameters, set by the network's set-up
  std::vector<hxint> nodenum;  // mesh node numbers, set by the output
};

struct Qmmesh {
  std::vector<Vec3> nodes;                  // mesh node k at place k - 1
  std::vector<std::array<hxint, 4>> quads;  // mesh node numbers (from 1)
  // The mesh nodes of each hole curve, as a fill hands them over: the
  // driver enters them in the curves' node numbers.
  std::vector<std::vector<hxint>> holes;
};

struct Qmregion {
  // The frame the region is meshed in (quadmesh/qmframe), set with its
  // surface: its curves, polygon surfaces and mesh are held in it, and
  // handed out in space.
  Qmframe frame;
  std::vector<Qmcurve> curves;
  hxint surface = 0;    // the surface the region lies on (0: none)
  Qmpsurflist psurfs;   // its members' polygon surfaces, as the driver left them
  bool hascurrent = false;
  Qmpsurf current;      // the region's one polygon surface, set up for the factor stages
  Qmmesh mesh;
  // The constrained placements of the fill whose search stayed off its
  // surfaces (qmsrfplaneproj): the first ten said as the search says them,
  // which counts their lines; the others counted, and their count said
  // when the fill ends.
  Warnlimit offsurface{Msgcount::none};
};
namespace quadmesh {
inline Qmregion qmregion;  // the mutable instance: quadmesh/ only
}
inline const Qmregion& qmregion = quadmesh::qmregion;

// A fill that stands in for the factor driver in tests of the part
// builders: the mesh of the region's curves on its surface; false when no
// network can be built for them.
using Qmfill = std::function<bool(const Qmregion& region, Qmmesh& mesh)>;
// Sets the fill (an empty function: the factor driver's own).
void qmsetfill(Qmfill fill);

// The curve list emptied (the frame back to space); one curve of n points
// and its kind appended, its points taken into the current frame.
void qmfreecurves();
void qmaddcurve(const double* x, const double* y, const double* z, hxint n, hxint kind);
// The region's surface with the polygon surfaces of its members (as
// srftopolys made them, the newest first) and its outline (x, y, z of n
// points; the first curve added): the region's frame is taken from its
// curves, which move into it with the surfaces; the surfaces get their boxes and grids,
// and the one surface of the region is set up with its disk parameters as
// the current surface, with the caller's surface number. Status 0; 1 when
// the set-up fails (its message printed, the surfaces freed).
[[nodiscard]] hxint qmpsurfdrv(Qmpsurflist psurfs, hxint surface, const double* x, const double* y, const double* z,
                               hxint n);
// The statuses of qmfactordrv: the region filled; no network whose
// circuits are all even can be built (the boundary parity: no mesh of
// quadrilaterals has an odd boundary); the mesher gave the region up for
// another cause, said on the lines it printed.
inline constexpr hxint qmfilled = 0;
inline constexpr hxint qmoddboundary = 1;
inline constexpr hxint qmgaveup = 2;
// Fills the region: nq quads and nn nodes, status qmfilled; otherwise
// (nq = nn = 0) qmoddboundary, or qmgaveup (also when the mesh does not
// keep the outline as nodes 1..n and one node list per hole). A fill set
// by qmsetfill that fails says qmoddboundary.
void qmfactordrv(hxint& nq, hxint& nn, hxint& status);
// The nodes into x, y, z (node k at place k - 1, in space) and the quads
// into quads (four words each), each sized to the mesh.
void qmnodesout(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z, std::vector<hxint>& quads);
// The curve list's node numbers, which the collapse keeps and renumbers.
// qmcurvenodeget: those of curve k (1 the first curve after the outline)
// into out, in the curve's order (empty for no such curve).
void qmcurvenodeget(hxint k, std::vector<hxint>& out);
// Every node number m of a curve after the first made map[m - 1] + 1 (map
// from 0, as the collapse builds it); a number map does not reach stays.
void qmcurverenum(const std::vector<hxint>& map);
// keep[i] set for the first curve's points (nodes 1..n) and keep[m - 1] for
// every node number m of a later curve, as far as keep reaches; the rest
// left as it is.
void qmcurvekeep(std::vector<char>& keep);
// The points of curve k (0 the outline) into x, y, z, in space (empty for
// no such curve).
void qmcurvepts(hxint k, std::vector<double>& x, std::vector<double>& y, std::vector<double>& z);
// Merges the two nodes of the shortest edge of every quad (one with a
// repeated node left alone) whose longest edge exceeds ratio times its
// shortest (ratio not above 1: any) while the shortest is at most minsize
// (minsize not above 0: any length); ratio and minsize both 0: nothing at
// all. The outline nodes 1..nkeep and the nodes of the hole curves are
// fixed: two of them never merge, and a merged node takes a fixed node's
// place, else the lower-numbered one's. The nodes are numbered again
// without gaps in their order; a quad that lost one edge stays as a
// triangle with its repeated node last, one that lost more is dropped; nn
// and nq (in/out), the arrays and the curves' node numbers follow.
void quadcollapse(double* x, double* y, double* z, hxint* quads, hxint& nn, hxint& nq, double ratio,
                  double minsize, hxint nkeep);
// The mesh given back: emptied. The mesher's lists and network freed, the
// region's surface and polygon surfaces with them (the curve list stays
// until qmfreecurves).
void qmresetout();
void qmfreelists();
void qmfreenet();

// The per-run reset of the region (the fill stays as set).
void qmregionreset();

}  // namespace hx
