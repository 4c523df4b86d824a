// The lattice generator: a lattice of points, edges and faces over the
// region of a surface inside a closed boundary curve, its command file
// "dome.hx" (one 3D curve per edge, one block per face), and the tables
// that hand the lattice to the lattice part (points, beams, faces, edge
// rows). The quadrilateral growth is in latquad, the triangular rows in
// lattri.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "geometry/facets/planepolyx.h"

namespace hx {

// The parameters of one lattice: named members instead of a positional list.
struct LatticeParams {
  hxint type = 0;     // 1 triangular, 2 quadrilateral; any other is refused
  hxint shape = 0;    // 1 adds diagonal edges (quadrilateral)
  hxint mode = 0;     // 0 equal chords, 1 equal plane spacing (quadrilateral)
  hxint surface = 0;  // the surface that carries the lattice
  std::vector<Vec3> boundary;  // closed: the last point repeats the first
  double angle = 0.0;          // between the two line families, radians
  Vec3 centre;
  Vec3 normal;                 // unit normal of the row planes
  double edge = 0.0;           // edge length L
  hxint inter = 0;             // intermediate points per edge (quadrilateral)
};

// A crossing this far beyond a new node, relative to the step that reached
// it, still puts the node on the boundary (the rounding of the crossing).
inline constexpr double latonboundary = 1e-9;
// A quadrilateral lattice's point this near the boundary, as a share of
// its edge, lies on it: a crossing this near a vertex of the boundary is
// the vertex, a node this near the crossing of a line through it holds
// the crossing as a boundary node, and a node's two crossings this near
// each other are one point. The projections that place a node settle to
// a small share of its coordinates, so that the lines through a corner of
// the boundary meet it each a little off the others.
inline constexpr double latsnap = 1e-3;
// That distance for an edge and the boundary's reach from the centre: of
// the reach where the edge is longer, which the region then measures.
inline double latsnapof(double edge, double reach) { return latsnap * std::fmin(edge, reach); }

// The three positions a node may hold.
enum Latpt : int { interior = 0, colcross = 1, rowcross = 2 };

struct Latnode {
  std::array<Vec3, 3> pt{};          // by Latpt
  std::array<double, 3> bpar{};      // boundary parameters, by Latpt
  Vec3 normal;                       // unit surface normal at the interior point
  hxint status = 0;                  // 1 interior, -1 boundary, 0 unclassified
  bool hascol = false, hasrow = false;
  // The node whose diagonal the row-crossing slot's point lies on, where
  // it holds a diagonal's crossing (-1: a row crossing, or none).
  hxint diagof = -1;
  std::array<std::vector<hxint>, 3> links;  // edges at each position, list order
  hxint col = 0, row = 0;
  std::array<hxint, 3> num{};        // point numbers, by Latpt
  bool gone = false;                 // discarded by the triangular trimming
  // Its points moved off its lines by the joins at the boundary (latmend):
  // the points of its edges are spread over the surface between their ends.
  bool joined = false;
};

struct Latedge {
  hxint a = 0, b = 0;                // end nodes
  std::array<hxint, 2> face{-1, -1};  // face loops
  std::array<bool, 2> written{};
  hxint kind = 0;                    // 0 row, 1 column, 2 diagonal
  hxint boundary = 0;                // 1 unless both ends are interior
  hxint number = 0;                  // position in the edge list, from 1
  std::vector<Vec3> pts;             // ends and intermediate points (nint > 0)
  std::vector<hxint> nums;
  hxint m = 0;                       // intermediate points placed
};

struct Latface {
  std::vector<hxint> loop;  // edges in loop order
  bool kept = true;         // false: the outline, or a loop of six or more edges without intermediate points
  bool inner = true;        // false: the outline (it turns against the faces)
};

// The face walks of a lattice, as a walk goes: a state is an interior
// node with the edge it was reached by (a position in its interior list),
// and the step from it leaves by the next edge of the list. In a lattice
// whose edges stand in the lists of both their ends each state is reached
// from one state at most, so the states fall into chains, which end where
// the walk stops or is dropped, and into closed rounds: a walk from a
// state goes along its chain or round, and whether it reaches a given node
// is read from where that node's states stand on it.
struct Latwalks {
  bool built = false;
  bool regular = false;            // false: every walk is taken step by step
  std::vector<std::uint32_t> first;  // by node, its first state (one after the last node's)
  std::vector<std::uint32_t> chain, pos;  // by state: its chain or round, its place there
  std::vector<std::uint32_t> length;      // by chain
  std::vector<unsigned char> end;         // by chain: latround, latdrop or latstop
};
inline constexpr unsigned char latround = 0, latdrop = 1, latstop = 2;

// One lattice. Records are kept in creation order; the lists of the design
// hold the newest first, so they are walked from the back (nodeorder,
// edgeorder).
struct Lattice {
  // The most nodes the lattice may make (latnodecap): a node past it ends
  // the run with the work space's report.
  hxint nodecap = std::numeric_limits<hxint>::max();
  std::vector<Latnode> nodes;
  std::vector<Latedge> edges;
  std::vector<Latface> faces;
  std::vector<hxint> border;  // the boundary order, node ids
  hxint nfaces = 0, nbpoints = 0, npoints = 0;
  hxint dropped = 0;          // loops of six or more edges left out (no intermediate points)
  hxint inter = 0;
  hxint surface = 0;          // the surface the lattice lies on
  double bound = 0.0;         // the shells' quality bound (latbound)
  // The joins at the boundary changed the lattice (latmend), and the worst
  // boundary shell they foresaw.
  bool mended = false;
  double mendworst = 1.0;
  // The corners (node, edge in, edge out) of the loops left out, so that a
  // loop of many edges is traced once, not once from each of its nodes.
  std::set<std::array<hxint, 3>> leftcorners;
  // Where the rows of a triangular lattice fold back beyond the boundary,
  // at a cell that the boundary cuts, which no shell shows (trilat).
  bool rimfolded = false;
  Vec3 rimfold;
  // Where each face walk leads, made at the first latfaces (the interior
  // lists then stay as they are) and released once the faces are traced.
  Latwalks walks;

  std::vector<hxint> nodeorder() const;
  std::vector<hxint> edgeorder() const;
  hxint addnode(hxint row, hxint col);
  // An edge of kind between nodes a and b, linked into the end lists of
  // their kind and state.
  void addedge(hxint a, hxint b, hxint kind);
};

// The words of the run's memory a lattice node takes with its share of
// edges, links and faces (about 800 bytes; measured 660 on a square
// lattice, 830 on a triangular one) and the points of its two edges with
// inter intermediate points each.
hxint latnodewords(hxint inter);
// The nodes a lattice of inter intermediate points an edge may make: the
// words the work space holds beyond its arrays, so that a region that does
// not bound its lattice (rows wrapping round a closed surface) ends with
// the work space's report rather than with gigabytes; at least 1.
hxint latnodecap(hxint inter);

// The position slot of node n seen from an edge of kind k.
Latpt latslot(const Latnode& n, hxint kind);
// Whether a boundary node's two crossings are one point (its row and column
// lines meet on the boundary): one point number, one corner of the faces.
bool latshared(const Latnode& n);

// The lattice of the last domegen: the lattice part takes it over at
// "endpart" (the transfer numbers its edges and marks its faces).
Lattice& lattice();

// Builds the lattice of p and writes "dome.hx" in the working directory.
// Refused parameters give their message, an empty "dome.hx" and no
// lattice; false then, as for a lattice whose boundary shells, or the
// cells of a triangular one (which has none), fold over or are flat. A "dome.hx" that cannot be made is said, and the
// lattice is still built.
bool domegen(const LatticeParams& p);

// The lattice's bound on its nodes: the refusal (its message) of a grid
// sized by reach, the boundary's farthest point from where the growth
// starts, with inter intermediate points an edge; nullptr when it fits.
// The driver measures from the centre as given, each generator again from
// where its growth starts (the centre's foot on the surface).
const char* latsizerefusal(double reach, double edge, hxint inter);

// The largest coordinate of the lattice's centre and boundary points, the
// size its projections settle to a share of.
double latsize(const LatticeParams& p);

// The projections' accuracy level raised for the growth of one lattice, by
// a ratio (none at 1 or below; at most 1e9), and restored when the growth
// ends: a projection settles to a share of its coordinates, and an edge
// small beside them wants it held to a share of the edge instead.
class Lataccuracy {
 public:
  Lataccuracy() = default;
  ~Lataccuracy() { restore(); }
  Lataccuracy(const Lataccuracy&) = delete;
  Lataccuracy& operator=(const Lataccuracy&) = delete;
  void raise(double ratio);
  void restore();

 private:
  double saved_ = 1.0;
  bool raised_ = false;
};

// The generators, on a lattice emptied by the driver; false (the reason
// said) when the geometry gives the lattice no direction, or when the
// quadrilateral lattice's lines fold back inside the boundary. The
// quadrilateral lattice's crossings are joined at the boundary (latmend)
// unless mend is false.
[[nodiscard]] bool quadlat(const LatticeParams& p, Lattice& lat, bool mend = true);
[[nodiscard]] bool trilat(const LatticeParams& p, Lattice& lat);

// Whether the cell of corners x (three or four), in their order, turns at
// each corner counterclockwise about nrm by more than half a degree, as a
// lattice's shells must; else where, the first corner that does not.
bool latcellturns(std::span<const Vec3> x, Vec3 nrm, Vec3& where);

// The quality bound of a lattice's shells, as the sine of a corner: that of
// a tenth of the least angle of the lattice's own cells (of the angle
// between a quadrilateral lattice's rows and columns, or its supplement, and
// half that where its diagonals halve the cells; 60 degrees for a
// triangular one), so that a rhombic lattice of a small angle, whose every
// cell is narrow, is held to its own measure.
double latbound(hxint type, hxint shape, double angle);
// The shell of corners x (three or four), in their order: its least corner
// sine about nrm (the surface's normal there; its own plane's where nrm is
// zero), as the sides' cross product along nrm over their lengths, the
// scaled Jacobian: negative where a corner turns against nrm, 0 for a side
// of no length.
double latshellquality(std::span<const Vec3> x, Vec3 nrm);
// A face of five corners, turned counterclockwise about nrm, a crossing
// first and its node next, is made a triangle and a quadrilateral: the
// corner e returned is cut off with its neighbours as the triangle (e - 1,
// e, e + 1), the others the quadrilateral (e + 1 ... e - 1). Corner 4 (the
// first four, then the last with the first) unless one of those shells
// falls below the bound, else the corner whose worse shell is best.
std::size_t latfiveear(std::span<const Vec3, 5> x, Vec3 nrm, double bound);

// The steps after a generator (the driver runs them in this order).
void latsortedges(Lattice& lat, hxint node);
void latfaces(Lattice& lat, hxint node);
// The boundary curve prepared for the many nodes of one lattice: its
// points, the length of the polyline before each segment, and the index of
// the closed polyline (the first point after the last), so that a point's
// nearest segment is searched among the runs of segments near it.
struct Latboundary {
  std::vector<Vec3> pts;
  std::vector<double> before;  // n + 1 entries, the last the perimeter
  Polyindex index;
};
Latboundary latboundary(const std::vector<Vec3>& boundary);
void latbndparam(Lattice& lat, hxint node, const Latboundary& boundary);
void latbndparam(Lattice& lat, hxint node, const std::vector<Vec3>& boundary);
hxint latnumber(Lattice& lat);
// The command file's curves and blocks, handed to put in pieces of about a
// megabyte, so that the text of a large lattice is never held whole; the
// string forms return the whole text.
using Lattextsink = std::function<void(const std::string&)>;
void latcurves(const Lattice& lat, const Lattextsink& put);
void latblocks(Lattice& lat, const Lattextsink& put);
std::string latcurves(const Lattice& lat);
std::string latblocks(Lattice& lat);

// The transfer to the lattice part.
struct Latcounts {
  hxint points = 0, beams = 0, edges = 0, faces = 0, bpoints = 0;
};
Latcounts latcounts(const Lattice& lat);
// Coordinates by point number from 1 (entry 0 unused).
std::vector<Vec3> latcoords(const Lattice& lat);
std::vector<std::array<hxint, 2>> latbeams(Lattice& lat);
// A face of k corners: k point numbers (at least five words, the unused
// ones 0), then the count k, k edge numbers and 0 (at least six words).
struct Latfacerec {
  std::vector<hxint> corners = std::vector<hxint>(5, 0);
  std::vector<hxint> edges = std::vector<hxint>(6, 0);  // interior faces: k is the edges walked
};
std::vector<Latfacerec> latfacelists(Lattice& lat);
// nint + 2 words an edge: end A, the intermediate points, end B, then -1.
std::vector<hxint> latedgerows(const Lattice& lat, hxint nint);

// The per-run reset (registered at start-up by partphase/hooks).
void latgenreset();

}  // namespace hx
