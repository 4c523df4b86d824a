// The merged mesh: the merged node table that the merge phase loads from
// the node file (layout in merge/nodetable.h), its numbering, the part
// boxes, the scene box of the merge picture, the free nodes that merge-phase
// commands add, and the last numbers of a finished part.
//
// Row n of the merged node table is node n, the nodes of part 1 first, each
// part's nodes consecutive. Whether node n is in use is bit n - 1 of the
// active-nodes bit vector (work array activenodes).
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "core/mergedmesh.h"
#include "core/types.h"
#include "graphics/view/projscene.h"

namespace hx {

// True when node i (1..N) is in use.
bool nodeactive(hxint i);
// The bits set among bits from0 .. to0 - 1 (from 0) of a bit vector such as
// the active nodes' (bit i - 1 for node i).
hxint activecount(const std::int64_t* bits, hxint from0, hxint to0);

// The node file's pages that the merged node table does not mirror yet are
// read into it: the columns move from the old stride (parm::nodesize) to
// the node count, then the new rows are read; parm::nodesize and
// parm::nodepages take the node and page counts.
void mrgloadnodes();

// The entry set-up of the merge phase that builds the merged mesh: sizes
// the arrays, sets the active bits of the new nodes, marks every part and
// material shown, loads the nodes of the new pages at the new stride, puts
// the moved nodes at their new places, gives empty part boxes the box of
// their nodes, gathers the springs and dampers and the element display
// lists, numbers the nodes one by one, fits the merge picture and projects
// the nodes.
void mrgload();
// Every node projected to picture coordinates (work array work8: window x,
// window y and depth, N words each) with the scene's axis box, and the
// nodes that the picture shows marked in the node map (work array
// bitarrays, bit n - 1 for node n).
void mrgproject();
// The first row of the merged node table that carries merged number k; 0
// when none does (k below 1, or a table too short for its rows). A row's
// number never exceeds the row, so the search starts at row k.
hxint mrgfirstrow(hxint k);
// The node map of the shown nodes made again (after the shown parts,
// materials or element classes changed), from the display lists gathered
// first when they were not.
void mrgnodemap();
// The display lists and node lists of the merge picture, as gathered
// (pointers into the work space, valid until it next grows).
Shownnodes mrgshown();
// The display lists gathered for the pictures once in a stay in the merge
// phase, also where no picture is drawn: the view fits and the depth
// re-centring read them.
void mrgpicgather();
// The display lists gathered again from every part after the element
// records changed (materials, deletions), marked gathered for this stay.
void mrgregather();
// The node codes of every row, read again from the node file, with the
// merge phase's own changes of them (mrgeditcodes) made again in order.
void mrgreloadcodes();
// A merge-phase change of the constraint codes of rows of the merged node
// table ("b" without a set id): the bits set (set) and cleared (clear) in
// the code column now, and again each time the column is read back from
// the node file, which holds the codes the parts gave, so that every deck
// written after it keeps the change. Rows outside 1..N are passed over.
void mrgeditcodes(std::span<const hxint> rows, hxint set, hxint clear);

// Every active node takes the next merged number (1, 2, ... in node order),
// every inactive node 0; parm::splitcount and parm::lastnode take their
// count and work array mergedfirst is filled (as mrgfirstfill fills it).
void mrgnumber();
// Work array mergedfirst, entry k: the lowest node whose merged number is k.
void mrgfirstfill();

// The element display lists of the pictures (first order in work array
// extpoly, 6 words a record; second order in work array poly2ord, 11 words):
// the ends of their three groups, brick faces (f), shells (s) and beams (t).
struct Elemlists {
  hxint f1 = 0, s1 = 0, t1 = 0;
  hxint f2 = 0, s2 = 0, t2 = 0;
};
namespace merge {
inline Elemlists elemlists;  // the mutable instance: merge/ only
}
inline const Elemlists& elemlists = merge::elemlists;
// Brings the display lists up to date with the parts built since they were
// last gathered (parm::facelistparts), parts 1..nparts, the part being
// built left out while the part phase runs.
void mrgelemlists(Elemlists& l, hxint nparts);

// The nodes that the merge phase moved take their new coordinates in the
// merged node table.
void mrgmoved();
// Every 8-node brick whose builder did not measure its orientation
// (scratch-record file br8orient) is measured on the merged node table.
void mrgorient();

// The scene box of the merge picture, with the view centre and fit scale
// (graphics/view/scenebox).
void mrgpicbox();

// Adds count free nodes (one code for all) to the node file and to the last
// part, making part 1 when there is none yet (nparts in and out). The
// merged node table is left to the caller.
void mrgaddnodes(const double* x, const double* y, const double* z, hxint count, hxint code,
                 hxint& nparts);

// The merged node table takes the node that mrgaddnodes added last (row
// N, N the node count): the work arrays of N nodes sized, its active bit
// set, the columns spread to N rows, the row given its coordinates,
// merged number N and the code three times c; the node map made again.
void nodeappend(double x, double y, double z, hxint c);

// The last count nodes of the mesh (added to its part by mrgaddnodes) made
// rows of the node table at once, as nodeappend makes one.
void nodesappend(const double* x, const double* y, const double* z, hxint count, hxint c);

// The last-number words of part n's record := the current mesh counts.
void partlastnums(hxint n);

// The per-run reset of the state of this file (registered at start-up by
// merge/hooks).
void gatherreset();

// What the gathering keeps for the view of the merged mesh: the part ranges,
// the nodes that stand for their merged numbers (Mergedmesh::standing) and
// the joints' penalties.
struct Mrgviewstore {
  std::vector<Mergedpart> parts;
  std::vector<std::uint64_t> standing;
  std::vector<std::int64_t> jointpenalties;  // the joints' penalties by bit pattern
  // The rows of the nodes that a grid's build gave twice, each with its
  // twin's (gridcopies of part/parttable.h): not active, numbered as the
  // twin in the view.
  std::vector<std::pair<hxint, hxint>> gridtwins;
  Mergedmesh view;
};
namespace merge {
inline Mrgviewstore mrgviewstore;  // the mutable instance: merge/ only
}
// The material records of the work space as a view (count, headers,
// parameters, owners and codes; no highest number): valid until the work
// space next grows.
Mergedmats workmats();

// The view of the merged mesh as the gathering and the renumbering left it
// (core/mergedmesh.h), made anew at each call; valid until the work space
// next grows.
const Mergedmesh& mrgview();

}  // namespace hx
