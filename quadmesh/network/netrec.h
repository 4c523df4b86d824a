// The fragment network of the quadrilateral mesher: its nodes, the directed
// connectors of their rings, the side records shared by the two factors of
// a network edge, the fragment table, the segment grid over the parameter
// square, the circuit walker's state, the fragment point buffers and the
// settings of fragment generation, with the network settings reset and the
// netnode print.
//
// Records live in the vectors of one Qmnet (one network at a time) and name
// each other by index (-1: none), so that the reset and the teardown free
// them all at once and no record outlives its run by accident. The side
// records (Netedge) belong to the run and outlive the network's teardown:
// the factor code stores into them after the network is walked.
#pragma once

#include <cstdio>
#include <vector>

#include "core/types.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

struct Netnode {
  hxint nodeid = 0;
  hxint fragid = 0;  // -1 a concave outline node waiting, -2 served
  double x = 0.0, y = 0.0, z = 0.0, u = 0.0, v = 0.0;
  hxint connectors = -1;  // head of the ring, counter-clockwise in (u, v)
  hxint nconnectors = 0;
  hxint state = 0;     // 1 while on the walker's branch stack
  hxint fz = 0;        // 1 made from a boundary curve point
  hxint type = 0;      // 1 an intermediate point of a subdivided edge
  hxint freeflag = 0;  // 1 collected (or dropped by the set-up's merging); +10 a scope visit mark
};

struct Connector {
  hxint cnode = -1;
  hxint next = -1;
  hxint edge = -1;  // the shared Netedge (none on a one-way curve)
  hxint mark = 0;   // -1 never walked, else the walk parity bit
  hxint freemark = 0;
};

// The side between two factors: done once the joining has handled it, and
// the boundary node records (factor code numbering) of the two factors
// that claim it, the first empty slot taken first.
struct Netedge {
  hxint done = 0;
  hxint first = -1;
  hxint second = -1;
};

// A point of a fragment or network chain.
struct Netpoint {
  double u = 0.0, v = 0.0, x = 0.0, y = 0.0, z = 0.0;
};

// A node of a circuit in walk order (unification and refinement).
struct Circnode {
  double alpha = 0.0;  // turning angle, degrees; -180 the end of a dangling branch
  double bend = 0.0;
  hxint flag = 0;  // -1 a concave node of fragment 0
  double dist = 0.0;
  hxint target = 0;
  hxint node = -1;
};

// The segment grid: gridwidth^2 cells over [-1.001, 1.001]^2, each a list of
// the network segments that cross it (the newest first), entries never
// removed while the network lives.
struct Gridseg {
  hxint a = -1, b = -1;
  hxint next = -1;
};
struct Segrid {
  hxint gridwidth = 0;
  double gridstep = 0.0;
  std::vector<hxint> cells;
  std::vector<Gridseg> segs;
  hxint gridsegfree = -1;  // the spare entries, chained through next
  // The cell of a parameter point, clamped into the grid: traced and
  // offset points may leave the disk a little.
  hxint cellindex(double u) const;
  hxint cell(double u, double v) const { return cellindex(u) + gridwidth * cellindex(v); }
};

// The circuit walker's state: one walk at a time.
struct Walkstate {
  std::vector<hxint> stack;
  hxint cap = 0;  // 0: made anew by the next walk
  hxint parity = 0;
  hxint startnode = -1, startconn = -1;
  hxint node = -1, conn = -1;
  hxint steps = 0;  // connectors followed since walkstart: a walk is bounded by them
  hxint circsteps = 0;  // connectors followed since the circuit began
  // The walk was ended by a bound or a missing reverse: the circuits it
  // reported are not the faces of the network.
  bool broken = false;
};

// The settings of fragment generation and of the network drivers, with the
// defaults the network settings reset restores.
struct Fragsettings {
  double fragtol = 0.0001;
  double fragspacing = 0.9;
  hxint fragminseg = 1;
  hxint fragparityon = 0;
  hxint fragparity = 0;
  double wlength = 0.5;
  double wdev = 2.0;
  double wturn = 0.318309886;
  double wclear = 1.0;
  double smoothtol = 0.0001;
  hxint smoothmaxit = 100;
  hxint fragcrosscap = 0;
  hxint walkall = 0;
};

// A surface path from one node to another, kept for genfrag.
struct Scopepath {
  std::vector<Netpoint> path;
  hxint from = -1, to = -1;
};

struct Qmnet {
  std::vector<Netnode> nodes;
  std::vector<Connector> conns;
  std::vector<Netedge> edges;
  std::vector<hxint> fragtab;  // a start node per fragment, -1 once joined to fragment 0
  hxint nnetnodes = 0, nconns = 0;
  hxint netstatus = 0;
  const Qmpsurf* netsurf = nullptr;
  Segrid grid;
  Walkstate walk;
  std::vector<Circnode> circ;
  // The fragment being built, its flags, and the accepted fragment.
  std::vector<Netpoint> fragbuf;
  std::vector<hxint> fragflag;
  hxint fragcount = 0, fragcap = 0;
  std::vector<Netpoint> netcoorsv;
  hxint netncoorsv = 0;
  double netscoresv = 1e18;
  std::vector<double> cornerangle;
  std::vector<Scopepath> scopepaths;  // persists until freescopepaths
  double gridspacing = 0.0;
  hxint factorresume = -1;
  double scoperef[3] = {0.0, 0.0, 0.0};  // the side a target may not lie behind  // the first node of the next circuit to hand out
  double targetlen = 0.0;  // the target edge length of the run
  double uvstep = 0.0;     // the largest parameter step of an edge's subdivision
  hxint netcurveno = 1;
  hxint dumpsu = 0, dumpsur = 0;  // the dump files of the two dump places so far
  Fragsettings set;

  hxint nfrags() const { return static_cast<hxint>(fragtab.size()); }
  Netnode& node(hxint n) { return nodes[static_cast<std::size_t>(n)]; }
  const Netnode& node(hxint n) const { return nodes[static_cast<std::size_t>(n)]; }
  Connector& conn(hxint c) { return conns[static_cast<std::size_t>(c)]; }
  const Connector& conn(hxint c) const { return conns[static_cast<std::size_t>(c)]; }
};
namespace quadmesh {
inline Qmnet qmnet;  // the mutable instance: quadmesh/ only
}
inline const Qmnet& qmnet = quadmesh::qmnet;

// A new node at p (nodeid from the counter), and a new side record.
hxint netnewnode(Qmnet& net, const Netpoint& p, hxint fz, hxint type);
hxint netnewedge(Qmnet& net);

// The fragment buffers grown to hold n points (never shrunk); the three
// keep one capacity.
void fraggrow(Qmnet& net, hxint n);

// The network settings reset between lattice cells: the settings of
// fragment generation, the walker's stack, the buffers' capacity, the
// spare grid entries, the corner table and the curve counter back to their
// defaults, the resolution factor and the subdivision resolution with
// them; the kink and concavity limits stay.
void qmnetdefaults();
// The single node concavity limit from "qsnglcri": stored as given.
double qmsnglcri(double value);

// The network freed: nodes, connectors, the fragment table, the grid, the
// buffers and the circuit list; the counters 0 (an empty network, both
// counters 0, is left as it is). The side records stay for the factor code
// until qmnetedgesfree.
void netfree(Qmnet& net);
void qmnetedgesfree(Qmnet& net);

// One netnode printed: its numbers, position, ring size and flags and the
// nodeid of each connector's far node, in ring order.
void printnetnode(const Qmnet& net, hxint n, std::FILE* out = stdout);

// The per-run reset of the network state.
void qmnetreset();

}  // namespace hx
